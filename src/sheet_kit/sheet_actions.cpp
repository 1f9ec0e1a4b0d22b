#include "sheet_kit/sheet_actions.h"

#include "common/calc_error.h"
#include "common/message_box.h"
#include "sheet_kit/sheet_controls.h"

void RunEstimation(const std::function<void()> &estimation)
{
    try {
        estimation();
    } catch (const CalcError &error) {
        ShowMessage(CalcFailureText(error), QString(), MessageButtons::Ok, MessageIcon::Warning);
    }
}

void ConnectEnterChain(QWidget *sheet, const std::function<void(QWidget *from)> &moveOn)
{
    for (SheetTextBox *box : sheet->findChildren<SheetTextBox *>())
        QObject::connect(box, &SheetTextBox::enterPressed, sheet, [moveOn, box] { moveOn(box); });
    for (SheetComboBox *list : sheet->findChildren<SheetComboBox *>())
        QObject::connect(list, &SheetComboBox::enterPressed, sheet, [moveOn, list] { moveOn(list); });
}
