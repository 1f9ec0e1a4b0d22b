#include "thermowell/ui/thermowell_registration.h"

#include "properties/ui/frm_fluid_name_display.h"
#include "shell/ui/sheet_activation.h"
#include "shell/ui/sheet_registry.h"
#include "thermowell/ui/frm_tw.h"

void RegisterThermowellSheet()
{
    RegisterSheet({
        .formName = kThermowellFormName,
        .create = [] { return new FrmTW; },
        .calcForm = {}, // the sheet is its own CalcForm
        .activated = [](QWidget *window) { static_cast<FrmTW *>(window)->Form_Activate(); },
        .presetElementType = {},
    });

    ThermowellSheetHooks hooks;
    hooks.showFluidPicker = [] { ShowFluidPicker(); };
    hooks.phaseChanged = [](std::int16_t) { RefillFluidPicker(); };
    hooks.unloaded = [] { CloseFluidPicker(); };
    SetThermowellSheetHooks(std::move(hooks));
}
