#include "cable_duct/ui/cable_duct_registration.h"

#include "cable_duct/ui/frm_cable.h"
#include "shell/calc_form.h"
#include "shell/duct_list_operations.h"
#include "shell/ui/sheet_activation.h"
#include "shell/ui/sheet_registry.h"

namespace {

// The open cable-duct sheet, or nullptr.
FrmCable *OpenSheet()
{
    return dynamic_cast<FrmCable *>(CalcFormInstance(kCableDuctType));
}

} // namespace

void RegisterCableDuctSheet()
{
    RegisterSheet({
        .formName = kCableFormName,
        .create = [] { return new FrmCable; },
        .calcForm = {}, // the sheet is its own CalcForm
        .activated = [](QWidget *window) { static_cast<FrmCable *>(window)->Form_Activate(); },
        .presetElementType = {},
    });
    RegisterDuctSheet({
        .name = [] {
            const FrmCable *sheet = OpenSheet();
            return sheet ? sheet->tagNo() : QString();
        },
        .store =
            [](Array2<QString> &table, int duct) {
                if (const FrmCable *sheet = OpenSheet())
                    sheet->addCableDuct(table, duct);
            },
        .load =
            [] {
                if (FrmCable *sheet = OpenSheet())
                    sheet->GetCableDuctData();
            },
        .show =
            [] {
                if (SheetActivation *activation = SheetActivation::current())
                    activation->ShowCableForm();
            },
    });
}
