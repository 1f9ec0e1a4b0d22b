#include "control_valve/ui/control_valve_registration.h"

#include "control_valve/control_valve_record.h"
#include "control_valve/ui/frm_cv.h"
#include "control_valve/ui/frm_edit_cv_spec.h"
#include "properties/picker_client.h"
#include "properties/ui/frm_fluid_name_display.h"
#include "shell/ui/sheet_activation.h"
#include "shell/ui/sheet_registry.h"

void RegisterControlValveWindows()
{
    RegisterSheet({
        .formName = QString::fromLatin1(FrmCV::kFormName),
        .create = [] { return new FrmCV; },
        .calcForm = {}, // the sheet is its own CalcForm
        .activated = [](QWidget *window) { static_cast<FrmCV *>(window)->Form_Activate(); },
        .presetElementType = {},
    });
    RegisterSheet({
        .formName = QString::fromLatin1(FrmEditCVspec::kFormName),
        .create = [] { return new FrmEditCVspec; },
        .calcForm = {},
        .activated = {},
        .presetElementType = {},
    });

    // The sheet asks for the fluid picker, keeps its list in step with the
    // phase and closes it when it closes; it opens the pipe and the
    // flange-rating pickers for itself.
    CvSheetHooks hooks;
    hooks.showFluidPicker = [] { ShowFluidPicker(); };
    hooks.phaseChanged = [](std::int16_t) { RefillFluidPicker(); };
    hooks.openPipePicker = [](int pipeSide) {
        OpenPicker(PickerKind::PipeSize, {kControlValveType, pipeSide});
    };
    hooks.openRatingPicker = [] { OpenPicker(PickerKind::FlangeRating, {kControlValveType}); };
    hooks.unloaded = [] { CloseFluidPicker(); };
    SetCvSheetHooks(std::move(hooks));
}
