#include "common/checked_math.h"

#include <limits>

namespace checked {

namespace {

template<typename Int>
Int roundToInt(double x)
{
    if (!std::isfinite(x))
        throw CalcError(CalcError::Kind::Overflow);
    const double r = std::nearbyint(x); // default rounding mode: half to even
    if (r < double(std::numeric_limits<Int>::min()) || r > double(std::numeric_limits<Int>::max()))
        throw CalcError(CalcError::Kind::Overflow);
    return static_cast<Int>(r);
}

} // namespace

float toFloat(double x)
{
    if (!std::isfinite(x) || std::fabs(x) > double(std::numeric_limits<float>::max()))
        throw CalcError(CalcError::Kind::Overflow);
    return static_cast<float>(x);
}

std::int16_t toInt16(double x) { return roundToInt<std::int16_t>(x); }
std::int32_t toInt32(double x) { return roundToInt<std::int32_t>(x); }

} // namespace checked
