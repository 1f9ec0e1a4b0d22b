#include "properties/stress_factor.h"

#include "common/checked_math.h"

std::optional<float> StressConcentrationFactor(float d, double r)
{
    const float x = checked::toFloat(checked::div(checked::mul(2.0, r), double(d)));
    if (x >= 1.0f)
        return std::nullopt;
    const double xd = double(x);
    const double fit = checked::add(
        checked::add(checked::sub(checked::mul(1.3035, xd * xd * xd), checked::mul(2.5204, xd * xd)),
                     checked::mul(1.8512, xd)),
        0.286);
    const float kt = checked::toFloat(checked::div(1.0, fit));
    return kt < 1.0f ? 1.0f : kt;
}
