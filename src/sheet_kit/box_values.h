#pragma once

// Reading a sheet's boxes into numbers, as the change handlers and the
// calculate buttons of every sheet do.

#include "common/bounded_array.h"
#include "properties/process_conditions.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QLineEdit;

// The box's leading number (0 for an empty box or text).
double BoxValue(const QLineEdit *box);

// A conversion made while the user types: a value the conversion cannot take
// (a zero pressure on the way, a number beyond range) leaves the block value
// empty; the calculation reads every box again and reports it there.
BlockNumber QuietConversion(const std::function<std::optional<double>()> &conversion);

// The box's number as a change handler takes it: a number beyond the range of
// a double (only digits, so every key passed the filter) leaves it empty.
BlockNumber QuietBoxValue(const QLineEdit *box);

// The text of an estimate for its box: the number, or empty when there is
// none.
QString OptionalNumberText(const std::optional<double> &value);

// The entries of a name list read from a data file, for a sheet's list.
QStringList ListItems(const Array1<QString> &list);
