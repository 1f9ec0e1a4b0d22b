#include "sheet_kit/sheet_actions.h"

#include "common/calc_error.h"
#include "common/message_box.h"
#include "common/number_text.h"
#include "sheet_kit/handler_guard.h"
#include "sheet_kit/sheet_controls.h"

#include <QLineEdit>

void RunEstimation(const std::function<void()> &estimation)
{
    RunHandler(estimation);
}

void ConnectEnterChain(QWidget *sheet, const std::function<void(QWidget *from)> &moveOn)
{
    for (SheetTextBox *box : sheet->findChildren<SheetTextBox *>())
        QObject::connect(box, &SheetTextBox::enterPressed, sheet, [moveOn, box] { moveOn(box); });
    for (SheetComboBox *list : sheet->findChildren<SheetComboBox *>())
        QObject::connect(list, &SheetComboBox::enterPressed, sheet, [moveOn, list] { moveOn(list); });
}

bool CheckRequiredBoxes(std::initializer_list<RequiredBox> boxes)
{
    for (const RequiredBox &required : boxes) {
        if (!required.needed)
            continue;
        const QString text = required.box->text().trimmed();
        if (text.isEmpty())
            return RefuseBox(required.box, QStringLiteral("%1を入力してください。").arg(required.name));
        try {
            if (!(LeadingNumber(text) > required.above))
                return RefuseBox(required.box, QStringLiteral("%1は%2より大きい値を入力してください。")
                                                   .arg(required.name, QString::number(required.above)));
        } catch (const CalcError &) {
            // Beyond range: the calculation names the overflow.
        }
    }
    return true;
}

bool RefuseBox(QLineEdit *box, const QString &message)
{
    ShowMessage(message, QString(), MessageButtons::Ok, MessageIcon::Warning);
    box->setFocus();
    return false;
}
