#include "flow_elements/ui/integral_registration.h"

#include "flow_elements/integral_record.h"
#include "flow_elements/ui/frm_integral.h"
#include "shell/ui/sheet_registry.h"

void RegisterIntegralSheet()
{
    RegisterSheet({
        .formName = kIntegralFormName,
        .create = [] { return new FrmIntegral; },
        .calcForm = {}, // the sheet is its own CalcForm
        .activated = [](QWidget *window) { static_cast<FrmIntegral *>(window)->Form_Activate(); },
        .presetElementType = {},
    });
}
