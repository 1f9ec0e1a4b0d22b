#include "control_valve/ui/control_valve_registration.h"

#include "control_valve/ui/frm_edit_cv_spec.h"
#include "shell/ui/sheet_registry.h"

void RegisterControlValveWindows()
{
    RegisterSheet({
        .formName = QString::fromLatin1(FrmEditCVspec::kFormName),
        .create = [] { return new FrmEditCVspec; },
        .calcForm = {},
        .activated = {},
        .presetElementType = {},
    });
}
