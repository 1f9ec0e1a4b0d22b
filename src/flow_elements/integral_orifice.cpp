#include "flow_elements/integral_orifice.h"

#include "common/checked_math.h"
#include "common/numeric_helpers.h"
#include "properties/process_conditions.h"
#include "properties/reference_tables.h"

#include <array>
#include <cmath>

namespace {

using checked::toFloat;

// Operating-pressure shares in mmH2O per kgf/cm² abs: 75 % (models 0 and 2,
// a liquid with model 1) and 15 % (a gas or steam with model 1).
constexpr double kLiquidDPShare = 0.75 * 10000.0;
constexpr double kGasDPShare = 1500.0;
constexpr double kEpsilonTolerance = 0.0001;

// A model's limits on the equivalent flows, l/min, per phase (0 liquid, 1
// gas): the equivalent-flow factor, the highest scale and the lowest normal
// flow.
struct EquivalentFlowLimits {
    double factor;
    double maxScale;
    double minNormal;
};

EquivalentFlowLimits equivalentFlowLimits(int model, int phase)
{
    const bool liquid = phase == kPhaseLiquid;
    if (model == 0)
        return liquid ? EquivalentFlowLimits {0.03162, 33.0, 0.016} : EquivalentFlowLimits {0.8794, 910.0, 0.45};
    return liquid ? EquivalentFlowLimits {0.03164, 67.0, 0.012} : EquivalentFlowLimits {0.9042, 1940.0, 0.42};
}

// Water- or air-equivalent flow in l/min of a volume flow q in m³/h.
double equivalentFlow(double factor, double q, double density)
{
    return checked::finite(factor * q * checked::sqrt(density) * 1000.0 / 60.0);
}

// The measuring range of a model-0 variant, mmH2O, and its Kaf set.
struct VariantRange {
    double low;
    double high;
    int kafSet;
};

VariantRange variantRange(int variant)
{
    switch (variant) {
    case 0:
        return {500.0, 21000.0, 0};
    case 1:
        return {120.0, 640.0, 0};
    case 2:
        return {100.0, 21000.0, 1};
    default:
        throw CalcError(CalcError::Kind::IndexOutOfRange);
    }
}

// Start of models 0 and 2: equivalent flows and their limits. Returns false
// when a status ends the orifice.
bool checkEquivalentFlows(const IntegralInputs &in, IntegralOrificeDP &result, double &scaleEquivalent)
{
    const EquivalentFlowLimits limits = equivalentFlowLimits(in.model, in.phase);
    scaleEquivalent = equivalentFlow(limits.factor, in.scaleVolumeFlow, in.densityOp);
    const double normalEquivalent = equivalentFlow(limits.factor, in.normalVolumeFlow, in.densityOp);
    result.equivalentScaleFlow = scaleEquivalent;
    if (scaleEquivalent > limits.maxScale) {
        result.status = IntegralStatus::ScaleFlowTooLarge;
        return false;
    }
    if (normalEquivalent < limits.minNormal) {
        result.status = IntegralStatus::NormalFlowTooSmall;
        return false;
    }
    return true;
}

// Kaf/Ka of model 0 between the Reynolds limits: c0 x² + c1 x + c2 with
// x = ln Re, at most 1.
double kafPolynomial(int kafSet, int orifice, double reynolds)
{
    const double x = checked::log(reynolds);
    const double kaf = checked::finite(gInteKafCoef(kafSet, orifice, 0) * x * x + gInteKafCoef(kafSet, orifice, 1) * x
                                       + gInteKafCoef(kafSet, orifice, 2));
    // A fit that leaves the positive numbers would divide by zero or turn
    // the correction upside down.
    if (kaf <= 0.0)
        throw CalcError(CalcError::Kind::InvalidArgument, QStringLiteral("流量係数比 Kaf"));
    return kaf > 1.0 ? 1.0 : kaf;
}

void modelZero(const IntegralInputs &in, int i, IntegralOrificeDP &result)
{
    double scaleEquivalent = 0.0;
    if (!checkEquivalentFlows(in, result, scaleEquivalent))
        return;
    const int variant = in.modelEntry;
    const VariantRange range = variantRange(variant);
    float dp = toFloat(checked::finite(gInteDpCoef(variant, in.phase, i)
                                       * checked::pow(scaleEquivalent, gInteDpExp(variant, in.phase, i))));
    result.dp = dp;

    result.reLowLimit = gInteReLow(range.kafSet, i);
    result.reHighLimit = gInteReHigh(range.kafSet, i);
    const double re = result.normalReynolds;
    double kaf = 1.0;
    if (re < result.reLowLimit) {
        result.status = IntegralStatus::ReynoldsBelowLimit;
        return;
    }
    if (re <= result.reHighLimit)
        kaf = kafPolynomial(range.kafSet, i, re);
    result.kaf = kaf;

    dp = toFloat(checked::div(dp, kaf * kaf));
    result.dp = dp;
    if (dp > checked::finite(kLiquidDPShare * in.pressure)) {
        result.status = IntegralStatus::DPTooLarge;
        return;
    }
    if (dp < range.low || dp > range.high)
        result.status = IntegralStatus::OutOfRange;
    result.dp = toFloat(RoundOff(dp, 0));
}

// The square of the bore's growth with temperature (SUS 316).
double boreExpansionFactor(double tempC)
{
    const double alphaT = (16.06 - 0.00177 * tempC + 8.2e-6 * tempC * tempC) * 1e-6;
    const double growth = checked::finite(1.0 + alphaT * (tempC - 20.0));
    return checked::finite(growth * growth);
}

void modelOne(const IntegralInputs &in, int i, IntegralOrificeDP &result)
{
    const double scaleMass = checked::mul(in.scaleVolumeFlow, in.densityOp);
    const double normalMass = checked::mul(in.normalVolumeFlow, in.densityOp);
    result.normalReynolds = checked::div(25.2 * normalMass, in.viscosity);
    if (result.normalReynolds < gInteReMin(i)) {
        result.status = IntegralStatus::ReynoldsBelowLimit;
        return;
    }
    const double fa = boreExpansionFactor(in.tempC);
    const double k = gInteFlowCoef(i);
    const double rootDensity = checked::sqrt(in.densityOp);
    auto dpAt = [&](double epsilon) {
        const double root = checked::div(scaleMass, checked::finite(2.457 * fa * epsilon * k * rootDensity));
        return toFloat(checked::mul(root, root));
    };

    float dp = 0.0f;
    double epsilon = 1.0;
    if (in.phase == kPhaseLiquid) {
        dp = dpAt(epsilon);
        result.dp = dp;
        result.epsilon = epsilon;
        if (dp > checked::finite(kLiquidDPShare * in.pressure)) {
            result.status = IntegralStatus::DPTooLarge;
            return;
        }
    } else {
        // ε at the normal flow's differential pressure, from a first scale
        // differential pressure of 1000 mmH2O.
        const double beta = gInteBeta(1, i);
        const double flowRatio = checked::div(normalMass, scaleMass);
        const double pressureMmH2O = checked::finite(10000.0 * in.pressure);
        auto ratioAt = [&](double scaleDP) {
            return checked::div(checked::finite(scaleDP * flowRatio * flowRatio), pressureMmH2O);
        };
        epsilon = IntegralExpansionFactor(ratioAt(1000.0), beta, in.kappa);
        for (int pass = 0;; ++pass) {
            if (pass == kMaxExpansionPasses)
                throw CalcError(CalcError::Kind::NoConvergence, QStringLiteral("膨張補正係数"));
            const double previous = epsilon;
            dp = dpAt(epsilon);
            result.dp = dp;
            result.epsilon = epsilon;
            if (dp > checked::finite(kGasDPShare * in.pressure)) {
                result.status = IntegralStatus::DPTooLarge;
                return;
            }
            epsilon = IntegralExpansionFactor(ratioAt(dp), beta, in.kappa);
            if (checked::div(std::fabs(epsilon - previous), epsilon) < kEpsilonTolerance)
                break;
        }
        result.epsilon = epsilon;
    }

    if (dp > 200000.0) {
        result.status = IntegralStatus::OutOfRange;
        return;
    }
    result.alpha = IntegralModelOneAlpha(i);
    result.dp = toFloat(RoundOff(dp, 0));
}

void modelTwo(const IntegralInputs &in, int i, IntegralOrificeDP &result)
{
    double scaleEquivalent = 0.0;
    if (!checkEquivalentFlows(in, result, scaleEquivalent))
        return;
    float dp = toFloat(checked::div(1000.0 * scaleEquivalent * scaleEquivalent, gInteDpCoef(3, in.phase, i)));
    result.dp = dp;

    result.reLowLimit = in.phase == kPhaseLiquid ? 450.0 : 1220.0;
    if (result.normalReynolds < result.reLowLimit) {
        result.status = IntegralStatus::ReynoldsBelowLimit;
        return;
    }
    if (dp > checked::finite(kLiquidDPShare * in.pressure)) {
        result.status = IntegralStatus::DPTooLarge;
        return;
    }
    if (dp < 100.0 || dp > 40000.0)
        result.status = IntegralStatus::OutOfRange;
    result.dp = toFloat(RoundOff(dp, 0));
}

} // namespace

int IntegralOrificeCount(int model)
{
    return model == 2 ? 7 : 6;
}

double IntegralModelOneAlpha(int orifice)
{
    static constexpr std::array<double, 6> alpha = {0.8887445, 0.8022436, 0.8107588,
                                                    0.8201471, 0.8157833, 0.8544329};
    return orifice >= 0 && orifice < int(alpha.size()) ? alpha[std::size_t(orifice)] : 0.0;
}

double IntegralReynolds(const IntegralInputs &in, double massFlow, double bore)
{
    switch (in.model) {
    case 0:
        return checked::div(354.0 * massFlow, checked::mul(in.viscosity, bore));
    case 1:
        return checked::div(25.2 * massFlow, in.viscosity);
    case 2:
        return checked::div(354.0 * massFlow, checked::mul(in.viscosity, 13.0));
    default:
        return 0.0;
    }
}

double IntegralExpansionFactor(double x, double beta, double kappa)
{
    if (x >= 1.0)
        throw CalcError(CalcError::Kind::InvalidArgument, QStringLiteral("差圧比 ≥ 1"));
    const double r = 1.0 - x;
    const double beta4 = checked::pow(beta, 4.0);
    const double r2k = checked::pow(r, checked::div(2.0, kappa));
    const double energy =
        checked::finite(checked::div(kappa, kappa - 1.0) * (1.0 - checked::pow(r, checked::div(kappa - 1.0, kappa))));
    const double area = checked::div(1.0 - beta4, 1.0 - beta4 * r2k);
    return checked::sqrt(checked::finite(r2k * checked::div(energy, x) * area));
}

double IntegralPermLoss(double dp, double k)
{
    if (dp == 0.0)
        return 0.0;
    return checked::finite(dp * checked::div(1.0 - k, 1.0 + k));
}

IntegralOrificeDP CalDP(const IntegralInputs &in, int orifice, double normalReynolds)
{
    IntegralOrificeDP result;
    result.normalReynolds = normalReynolds;
    switch (in.model) {
    case 0:
        if (in.phase != kPhaseSteam)
            modelZero(in, orifice, result);
        break;
    case 1:
        modelOne(in, orifice, result);
        break;
    case 2:
        if (in.phase != kPhaseSteam)
            modelTwo(in, orifice, result);
        break;
    default:
        break;
    }
    return result;
}

double IntegralOrificeLoss(const IntegralInputs &in, int orifice, float dp)
{
    if (in.model == 1)
        return IntegralPermLoss(dp, gInteFlowCoef(orifice));
    return toFloat(checked::finite((1.0f - gInteBeta(in.model, orifice)) * dp));
}
