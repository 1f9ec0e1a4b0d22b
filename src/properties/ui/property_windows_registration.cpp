#include "properties/ui/property_windows_registration.h"

#include "properties/picker_client.h"
#include "properties/ui/frm_edit_prop_data.h"
#include "properties/ui/frm_fluid_name_display.h"
#include "properties/ui/frm_inlet_type.h"
#include "properties/ui/frm_material.h"
#include "properties/ui/frm_pipe_dia.h"
#include "properties/ui/frm_pipe_weight.h"
#include "properties/ui/frm_property_estimation.h"
#include "properties/ui/frm_rating.h"
#include "properties/ui/frm_roughness.h"
#include "properties/ui/frm_stress_factor.h"
#include "properties/ui/frm_unit_converter.h"
#include "shell/tag_table.h"
#include "shell/ui/sheet_registry.h"

void RegisterPropertyWindows()
{
    RegisterSheet({
        .formName = QStringLiteral("frm物性"),
        .create = [] { return new frmPropertyEstimation; },
        .calcForm = {},
        .activated = [](QWidget *window) { static_cast<frmPropertyEstimation *>(window)->Form_Activate(); },
        .presetElementType = {},
    });
    // The table editors: child windows without a record or a printout.
    RegisterSheet({QStringLiteral("frmEditPropData"), [] { return new frmEditPropData; }, {}, {}, {}});
    RegisterSheet({QStringLiteral("frmMaterial"), [] { return new frmMaterial; }, {}, {}, {}});
    // The fluid picker places itself beside the main window and writes into
    // the sheet of the active type.
    RegisterFluidPicker([](QWidget *mainWindow) -> QWidget * { return ShowFluidPickerWindow(mainWindow); });
    SetActiveCalcTypeSource([] { return gCalcType; });

    // The small pickers write into the sheet that opened them.
    RegisterPickerOpener(PickerKind::PipeSize, OpenPipeDiaPicker);
    RegisterPickerOpener(PickerKind::FlangeRating, OpenRatingPicker);
    RegisterPickerOpener(PickerKind::Roughness, OpenRoughnessPicker);
    RegisterPickerOpener(PickerKind::InletShape, OpenInletTypePicker);
    RegisterPickerOpener(PickerKind::StressFactor, OpenStressFactorPicker);

    RegisterPipeWeightTable([](QWidget *mainWindow) -> QWidget * { return PipeWeightWindow(mainWindow); });
    RegisterUnitConverter([](QWidget *mainWindow) -> QWidget * { return UnitConverterWindow(mainWindow); });
}
