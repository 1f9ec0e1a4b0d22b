#include "sheet_kit/named_boxes.h"

#include <QLineEdit>

bool SetNamedBoxText(std::initializer_list<QLineEdit *> boxes, const QString &boxName, const QString &text)
{
    for (QLineEdit *box : boxes) {
        if (box->objectName() == boxName) {
            box->setText(text);
            return true;
        }
    }
    return false;
}
