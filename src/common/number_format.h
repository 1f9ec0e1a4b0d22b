#pragma once

#include <QString>

// Renders a number with a display pattern of the sheets ("##0.00",
// "#,##0.0", "#.00", "#0.00###", "###,###,##0", ...):
//   0  a digit, shown always;  #  a digit, shown only when significant;
//   ,  thousands grouping when it stands among the integer placeholders;
//   .  the decimal point, always shown when the pattern has one;
// other characters before or after the placeholders are copied as they are.
// The value is taken to 15 significant digits, then rounded half away from
// zero to the decimals of the pattern. A value that rounds to zero shows no
// minus sign. Non-finite values raise CalcError.
QString Format(double value, const QString &pattern);
