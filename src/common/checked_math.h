#pragma once

#include "common/calc_error.h"

#include <cmath>
#include <cstdint>

// Checked arithmetic for every calculation: each operation either returns a
// finite number or raises CalcError, so inf and NaN never reach a screen, a
// file or a printout.
namespace checked {

// Raises Overflow when x is not finite; returns x otherwise. Wrap products
// and sums that may grow beyond the range of a double.
inline double finite(double x)
{
    if (!std::isfinite(x))
        throw CalcError(CalcError::Kind::Overflow);
    return x;
}

inline double add(double a, double b) { return finite(a + b); }
inline double sub(double a, double b) { return finite(a - b); }
inline double mul(double a, double b) { return finite(a * b); }

inline double div(double a, double b)
{
    if (b == 0.0)
        throw CalcError(CalcError::Kind::DivisionByZero);
    return finite(a / b);
}

inline double sqrt(double x)
{
    if (x < 0.0)
        throw CalcError(CalcError::Kind::NegativeSquareRoot);
    return finite(std::sqrt(x));
}

inline double log(double x)
{
    if (!(x > 0.0))
        throw CalcError(CalcError::Kind::LogOfNonPositive);
    return finite(std::log(x));
}

inline double log10(double x)
{
    if (!(x > 0.0))
        throw CalcError(CalcError::Kind::LogOfNonPositive);
    return finite(std::log10(x));
}

inline double exp(double x)
{
    return finite(std::exp(x));
}

// x raised to y. A negative base needs a whole exponent; a zero base a
// non-negative one.
inline double pow(double x, double y)
{
    if (x == 0.0 && y < 0.0)
        throw CalcError(CalcError::Kind::DivisionByZero);
    if (x < 0.0 && y != std::floor(y))
        throw CalcError(CalcError::Kind::InvalidArgument);
    return finite(std::pow(x, y));
}

inline double atan(double x) { return finite(std::atan(x)); }

inline double asin(double x)
{
    if (x < -1.0 || x > 1.0)
        throw CalcError(CalcError::Kind::InvalidArgument);
    return std::asin(x);
}

inline double acos(double x)
{
    if (x < -1.0 || x > 1.0)
        throw CalcError(CalcError::Kind::InvalidArgument);
    return std::acos(x);
}

// The value as a 32-bit float; raises Overflow when it does not fit.
float toFloat(double x);

// Rounds to the nearest integer, a half to the even neighbour, and raises
// Overflow outside the target range.
std::int16_t toInt16(double x);
std::int32_t toInt32(double x);

} // namespace checked
