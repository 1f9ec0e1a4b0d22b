#include "flow_elements/discharge_coefficients.h"

#include "common/checked_math.h"

namespace {

double velocityOfApproach(double beta4)
{
    return checked::sqrt(1.0 - beta4);
}

} // namespace

FlowCoefficients CalcOrificeC(std::int16_t type, double re, double beta, float pipeId)
{
    const double d = pipeId;

    double l1 = 0.0;
    double l2 = 0.0;
    switch (type) {
    case 0:
        l1 = l2 = checked::div(25.4, d);
        break;
    case 1:
        l1 = 1.0;
        l2 = 0.47;
        break;
    case 2:
        break;
    default:
        throw CalcError(CalcError::Kind::InvalidArgument);
    }

    const double beta2 = beta * beta;
    const double beta4 = beta2 * beta2;
    const double m2 = checked::div(2.0 * l2, 1.0 - beta);
    const double a = checked::pow(checked::div(19000.0 * beta, re), 0.8);

    double c = 0.5961 + 0.0261 * beta2 - (0.216 * beta4) * beta4
             + 0.000521 * checked::pow(checked::div(1e6 * beta, re), 0.7)
             + checked::finite((0.0188 + 0.0063 * a) * checked::pow(beta, 3.5) * checked::pow(checked::div(1e6, re), 0.3))
             + checked::finite((0.043 + 0.080 * checked::exp(-10.0 * l1) - 0.123 * checked::exp(-7.0 * l1)) * (1.0 - 0.11 * a)
                      * checked::div(beta4, 1.0 - beta4))
             - checked::finite(0.031 * (m2 - 0.8 * checked::pow(m2, 1.1)) * checked::pow(beta, 1.3));
    c = checked::finite(c);

    if (pipeId < 71.12f)
        c = checked::finite(c + 0.011 * (0.75 - beta) * (2.8 - d / 25.4));

    return {c, checked::div(c, velocityOfApproach(beta4))};
}

double CalcVenaContractaAlpha(double re, double beta, float pipeId)
{
    const double d = pipeId;
    const double beta2 = beta * beta;
    const double beta4 = beta2 * beta2;
    const double alpha =
        0.5922 + 0.4252 * (checked::div(0.3871, checked::finite(checked::pow(d, 2.0) * beta2 + 0.254 * d)) + beta4 + 1.25 * checked::pow(beta, 16.0))
        + (0.00025 + 0.002325 * (beta + 1.75 * beta4 + 10.0 * checked::pow(beta, 12.0) + 0.07874 * d * checked::pow(beta, 16.0)))
              * checked::sqrt(checked::div(1e6, re));
    return checked::finite(alpha);
}

FlowCoefficients CalcNozzleC(std::int16_t type, double re, double beta)
{
    const double beta2 = beta * beta;
    const double beta4 = beta2 * beta2;
    double c = 0.0;
    switch (type) {
    case 5:
        c = 0.99 - 0.2262 * checked::pow(beta, 4.1) - (0.00175 * beta2 - 0.0033 * checked::pow(beta, 4.15)) * checked::pow(checked::div(1e6, re), 1.15);
        break;
    case 6:
        c = 0.9965 - 0.00653 * checked::sqrt(checked::div(1e6 * beta, re));
        break;
    default:
        throw CalcError(CalcError::Kind::InvalidArgument);
    }
    c = checked::finite(c);
    return {c, checked::div(c, velocityOfApproach(beta4))};
}

FlowCoefficients CalcVenturiC(std::int16_t type, double beta)
{
    const double beta4 = beta * beta * beta * beta;
    double c = 0.0;
    switch (type) {
    case 7: c = 0.984; break;
    case 8: c = 0.995; break;
    case 9: c = 0.985; break;
    case 10: c = 0.9858 - 0.196 * checked::pow(beta, 4.5); break;
    default: throw CalcError(CalcError::Kind::InvalidArgument);
    }
    return {c, checked::div(c, velocityOfApproach(beta4))};
}

std::optional<double> CalcExpansibility(std::int16_t type, double beta, double x, double kappa)
{
    const double beta4 = beta * beta * beta * beta;
    const double tau = 1.0 - x;
    if (type >= 0 && type <= 2) {
        const double beta8 = beta4 * beta4;
        return checked::finite(1.0 - (0.351 + 0.256 * beta4 + 0.93 * beta8) * (1.0 - checked::pow(tau, checked::div(1.0, kappa))));
    }
    if (type == 3)
        return checked::finite(1.0 - checked::div((0.41 + 0.35 * beta4) * x, kappa));
    if (type >= 5 && type <= 10) {
        const double tau2k = checked::pow(tau, checked::div(2.0, kappa));
        const double energy = checked::div(kappa * tau2k, kappa - 1.0);
        const double area = checked::div(1.0 - beta4, checked::finite(1.0 - beta4 * tau2k));
        const double work = checked::div(1.0 - checked::pow(tau, checked::div(kappa - 1.0, kappa)), x);
        return checked::sqrt(checked::finite(energy * area * work));
    }
    return std::nullopt;
}
