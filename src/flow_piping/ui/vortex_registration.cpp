#include "flow_piping/ui/vortex_registration.h"

#include "flow_piping/ui/frm_vortex.h"
#include "shell/ui/sheet_registry.h"

void RegisterVortexSheet()
{
    RegisterSheet({
        .formName = kVortexFormName,
        .create = [] { return new FrmVortex; },
        .calcForm = {}, // the sheet is its own CalcForm
        .activated = [](QWidget *window) { static_cast<FrmVortex *>(window)->Form_Activate(); },
        .presetElementType = {},
    });
}
