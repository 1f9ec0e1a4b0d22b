#include "sheet_kit/box_values.h"

#include "common/calc_error.h"
#include "common/number_text.h"

#include <QLineEdit>

double BoxValue(const QLineEdit *box)
{
    return LeadingNumber(box->text());
}

BlockNumber QuietConversion(const std::function<std::optional<double>()> &conversion)
{
    try {
        return BlockNumber(conversion());
    } catch (const CalcError &) {
        return BlockNumber();
    }
}

BlockNumber QuietBoxValue(const QLineEdit *box)
{
    return QuietConversion([box] { return std::optional<double>(BoxValue(box)); });
}

QString OptionalNumberText(const std::optional<double> &value)
{
    return value ? PlainNumberText(*value) : QString();
}

QStringList ListItems(const Array1<QString> &list)
{
    QStringList items;
    for (int i = list.lower(); i <= list.upper(); ++i)
        items << list(i);
    return items;
}
