#include "flow_elements/ui/orifice_registration.h"

#include "flow_elements/ui/frm_orifice.h"
#include "properties/ui/frm_fluid_name_display.h"
#include "shell/ui/sheet_activation.h"
#include "shell/ui/sheet_registry.h"

void RegisterOrificeSheet()
{
    RegisterSheet({
        .formName = QStringLiteral("frmOrifice"),
        .create = [] { return new FrmOrifice; },
        .calcForm = {}, // the sheet is its own CalcForm
        .activated = [](QWidget *window) { static_cast<FrmOrifice *>(window)->Form_Activate(); },
        .presetElementType = [](std::int16_t elementType) { gElementType = elementType; },
    });

    // The sheet asks for the fluid picker and keeps its list in step with the
    // phase, and closes it when it closes.
    OrificeSheetHooks hooks;
    hooks.showFluidPicker = [] { ShowFluidPicker(); };
    hooks.phaseChanged = [](std::int16_t) { RefillFluidPicker(); };
    hooks.unloaded = [](const QString &) { CloseFluidPicker(); };
    SetOrificeSheetHooks(std::move(hooks));
}
