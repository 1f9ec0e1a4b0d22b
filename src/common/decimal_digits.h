#pragma once

#include <string>

// The digits behind the number texts: a positive finite value rounded to a
// number of significant decimal digits (as printf's %e rounds), and the power
// of ten of the first digit.
struct SignificantDigits {
    std::string digits; // exactly `count` digits, trailing zeros kept
    int exponent = 0;   // digits[0] has the weight 10^exponent
};

SignificantDigits ToSignificantDigits(double magnitude, int count);
