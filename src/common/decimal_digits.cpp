#include "common/decimal_digits.h"

#include <charconv>
#include <string_view>

SignificantDigits ToSignificantDigits(double magnitude, int count)
{
    // The exact decimal expansion rounded to count digits, as printf's %.*e
    // gives it, without printf's cost: d.dddde[+-]xx.
    char buffer[64];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, count - 1);
    const std::string_view text(buffer, std::size_t(written.ptr - buffer));
    const std::size_t ePos = text.find('e');
    SignificantDigits result;
    const char *exponent = buffer + ePos + 1;
    if (*exponent == '+')
        ++exponent;
    std::from_chars(exponent, written.ptr, result.exponent);
    result.digits.reserve(std::size_t(count));
    for (std::size_t i = 0; i < ePos; ++i)
        if (text[i] != '.')
            result.digits += text[i];
    return result;
}
