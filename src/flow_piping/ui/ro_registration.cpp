#include "flow_piping/ui/ro_registration.h"

#include "flow_piping/ui/frm_ro.h"
#include "shell/ui/sheet_registry.h"

void RegisterRestrictionOrificeSheet()
{
    RegisterSheet({
        .formName = kROFormName,
        .create = [] { return new FrmRO; },
        .calcForm = {}, // the sheet is its own CalcForm
        .activated = [](QWidget *window) { static_cast<FrmRO *>(window)->Form_Activate(); },
        .presetElementType = {},
    });
}
