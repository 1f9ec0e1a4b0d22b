#include "thermowell/ui/temp_element_registration.h"

#include "shell/ui/sheet_registry.h"
#include "thermowell/ui/frm_te.h"

void RegisterTempElementSheet()
{
    RegisterSheet({
        .formName = kTempElementFormName,
        .create = [] { return new FrmTE; },
        .calcForm = {}, // the sheet is its own CalcForm
        .activated = [](QWidget *window) { static_cast<FrmTE *>(window)->Form_Activate(); },
        .presetElementType = {},
    });
}
