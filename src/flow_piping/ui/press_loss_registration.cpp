#include "flow_piping/ui/press_loss_registration.h"

#include "flow_piping/press_loss_record.h"
#include "flow_piping/ui/frm_press_loss.h"
#include "shell/ui/sheet_registry.h"

void RegisterPressLossSheet()
{
    RegisterSheet({
        .formName = kPressLossFormName,
        .create = [] { return new FrmPressLoss; },
        .calcForm = {}, // the sheet is its own CalcForm
        .activated = [](QWidget *window) { static_cast<FrmPressLoss *>(window)->Form_Activate(); },
        .presetElementType = {},
    });
}
