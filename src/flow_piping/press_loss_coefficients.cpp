#include "flow_piping/press_loss_coefficients.h"

#include "common/checked_math.h"
#include "common/numeric_helpers.h"
#include "properties/reference_tables.h"

#include <cmath>

namespace {

namespace ck = checked;

using checked::add;
using checked::mul;
using checked::sub;

// log10 as the friction-factor equation writes it: 0.43429 ln.
constexpr double kLog10E = 0.43429;

float RoundedZeta(double zeta)
{
    return ck::toFloat(RoundOff(zeta, 3));
}

} // namespace

double ContractionZeta(double ratio)
{
    const double r = ratio;
    const double c = ck::finite(-0.32828 * r * r * r + 0.174242 * r * r - 0.35051 * r + 0.491818);
    return c < 0.0 ? 0.0 : c;
}

double ExpansionZeta(double angle)
{
    const double t = angle;
    if (t < 8.0)
        return 0.13;
    if (t < 40.0)
        return mul(0.011, ck::pow(t, 1.22));
    if (t < 120.0) {
        const double cubic = ck::finite(2.69e-6 * t * t * t - 0.00074 * t * t + 0.062537 * t - 0.53667);
        return cubic < 1.0 ? 1.0 : cubic;
    }
    return 1.0;
}

std::optional<float> InletZeta(double shape, double ratio, double angle)
{
    if (ratio == 1.0)
        return 0.0f;
    if (ratio > 1.0)
        return RoundedZeta(ExpansionZeta(angle));
    if (shape == 1.0)
        return RoundedZeta(ContractionZeta(ratio));
    if (shape == 2.0)
        return RoundedZeta(0.04);
    if (shape == 3.0)
        return RoundedZeta(1.0);
    if (shape == 4.0)
        return RoundedZeta(angle < 40.0 ? 0.1 : 0.04);
    return std::nullopt;
}

float OutletZeta(double ratio, double angle)
{
    if (ratio == 1.0)
        return 0.0f;
    if (ratio > 1.0)
        return RoundedZeta(ExpansionZeta(angle));
    if (angle < 40.0)
        return RoundedZeta(0.1);
    if (angle < 180.0)
        return RoundedZeta(0.04);
    return RoundedZeta(ContractionZeta(ratio));
}

double SumFittingZeta(const std::array<double, PressLossField::kFittingKinds> &counts)
{
    double sum = 0.0;
    for (int i = 0; i < PressLossField::kFittingKinds; ++i)
        sum = add(sum, mul(gFittingZeta(i), counts[std::size_t(i)]));
    return sum;
}

double CalcFrictionFactor(double re, double relativeRoughness)
{
    if (re < 3000.0)
        return RoundOff(ck::div(64.0, re), 4);

    // Colebrook-White: 1/√λ = −2 log10(ε/(3.71 D) + 2.52/(Re √λ)).
    const double a = ck::div(relativeRoughness, 3.71);
    const double b = ck::div(2.52, re);
    double x = mul(-2.0 * kLog10E, ck::log(add(a, 1e-12)));
    for (int pass = 0; pass < kFrictionFactorMaxPasses; ++pass) {
        const double inner = add(a, mul(b, x));
        const double f = add(x, mul(2.0 * kLog10E, ck::log(inner)));
        const double slope = add(1.0, ck::div(mul(kLog10E, mul(2.0, b)), inner));
        x = sub(x, ck::div(f, slope));
        if (std::abs(f) <= 0.001)
            return RoundOff(ck::div(1.0, mul(x, x)), 4);
    }
    throw CalcError(CalcError::Kind::InvalidArgument,
                    QStringLiteral("管摩擦係数λの繰り返し計算が収束しませんでした"));
}
