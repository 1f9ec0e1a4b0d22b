#include "common/decimal_digits.h"

#include <cstdio>
#include <cstdlib>

SignificantDigits ToSignificantDigits(double magnitude, int count)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, magnitude);
    // buffer: d.ddddde[+-]xx
    const std::string text(buffer);
    const std::size_t ePos = text.find('e');
    SignificantDigits result;
    result.exponent = std::atoi(text.c_str() + ePos + 1);
    for (std::size_t i = 0; i < ePos; ++i)
        if (text[i] != '.')
            result.digits += text[i];
    return result;
}
