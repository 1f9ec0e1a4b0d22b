#include "cable_duct/ui/cable_duct_registration.h"

#include "cable_duct/ui/frm_cable.h"
#include "shell/ui/sheet_registry.h"

void RegisterCableDuctSheet()
{
    RegisterSheet({
        .formName = kCableFormName,
        .create = [] { return new FrmCable; },
        .calcForm = {}, // the sheet is its own CalcForm
        .activated = [](QWidget *window) { static_cast<FrmCable *>(window)->Form_Activate(); },
        .presetElementType = {},
    });
}
