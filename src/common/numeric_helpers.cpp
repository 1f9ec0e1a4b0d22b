#include "common/numeric_helpers.h"

#include "common/checked_math.h"

#include <cmath>
#include <cstdlib>

double RoundOff(double x, int n)
{
    const double p = std::pow(10.0, std::abs(n));
    if (n > 0)
        return checked::div(std::floor(checked::finite(x * p) + 0.5), p);
    return checked::finite(std::floor(checked::div(x, p) + 0.5) * p);
}

double CalcReynolds(double w, double d, double viscosity)
{
    return checked::div(checked::finite(w * kReynoldsFactor), checked::finite(viscosity * d));
}

double Interpolate(double y1, double y2, double x1, double x, double x2)
{
    const double fraction = checked::div(x - x1, x2 - x1);
    return checked::finite(y1 + checked::finite((y2 - y1) * fraction));
}

double ScaleDPByFlow(double dp, double q2, double q1)
{
    const double ratio = checked::div(q2, q1);
    return checked::finite(dp * ratio * ratio);
}

double Sinh(double x)
{
    return checked::finite((checked::exp(x) - checked::exp(x * -1.0)) / 2.0);
}

double Cosh(double x)
{
    return checked::finite((checked::exp(x) + checked::exp(x * -1.0)) / 2.0);
}
