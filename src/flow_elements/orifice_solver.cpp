#include "flow_elements/orifice_solver.h"

#include "common/checked_math.h"
#include "common/number_text.h"
#include "common/numeric_helpers.h"
#include "flow_elements/discharge_coefficients.h"
#include "flow_elements/element_types.h"
#include "flow_elements/quadrant_orifice.h"
#include "properties/process_conditions.h"
#include "properties/reference_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr double kTolerance = 1e-5;
constexpr double kUnboundedReynolds = 1e38;

using checked::toFloat;

double thermalFactor(double expansionMicro, double tempC)
{
    return checked::finite(1.0 + expansionMicro / 1e6 * (tempC - 20.0));
}

bool isGasOrSteam(const OrificeInputs &in)
{
    return in.fluidPhase != kPhaseLiquid;
}

// The pressure ratio Δp / p1 at the normal flow, Δp given at the maximum
// scale flow in mmH2O.
double normalFlowPressureRatio(const OrificeInputs &in, double dp)
{
    return checked::div(ScaleDPByFlow(dp, in.norFlow, in.maxFlow), checked::mul(10000.0, in.pressure));
}

QString reynoldsText(double re)
{
    return PlainNumberText(RoundOff(re, 0));
}

QString boreTooSmallText(double bore, const QString &minimum)
{
    return QStringLiteral("絞り径が（") + PlainNumberText(RoundOff(bore, 2)) + QStringLiteral("mm）になりました。\n")
         + minimum + QStringLiteral("mm以上になるようにデータを変更してください。");
}

// Lower Reynolds limits of the vena-contracta orifice: per band of D (mm),
// the first entry whose β bound is not below β.
struct VenaContractaBand {
    float maxPipeId;
    std::vector<std::pair<double, double>> entries; // β bound, Re_lo
};

const std::array<VenaContractaBand, 8> &venaContractaBands()
{
    static const std::array<VenaContractaBand, 8> bands = {{
        {50.0f, {{0.375, 6000}, {0.425, 8000}, {0.5, 10000}, {0.58, 15000}, {0.68, 20000}, {0.79, 25000}, {0.8, 50000}}},
        {75.0f, {{0.35, 9000}, {0.4, 10000}, {0.475, 15000}, {0.54, 20000}, {0.68, 25000}, {0.8, 50000}}},
        {100.0f, {{0.35, 12000}, {0.4, 15000}, {0.5, 20000}, {0.6, 30000}, {0.79, 50000}, {0.8, 100000}}},
        {150.0f, {{0.35, 20000}, {0.4, 25000}, {0.475, 30000}, {0.64, 50000}, {0.8, 100000}}},
        {200.0f, {{0.375, 25000}, {0.425, 30000}, {0.56, 50000}, {0.78, 100000}, {0.8, 200000}}},
        {250.0f, {{0.375, 30000}, {0.52, 50000}, {0.7, 100000}, {0.8, 200000}}},
        {375.0f, {{0.45, 50000}, {0.6, 100000}, {0.8, 200000}}},
        {750.0f, {{0.4, 100000}, {0.45, 150000}, {0.58, 200000}, {0.68, 300000}, {0.79, 400000}, {0.8, 500000}}},
    }};
    return bands;
}

} // namespace

float PipeIdAtTemperature(const OrificeInputs &in)
{
    return toFloat(in.pipeIdAt20 * thermalFactor(in.pipeExpansion, in.tempC));
}

double BoreAtTemperature(const OrificeInputs &in, double boreAt20)
{
    return checked::finite(boreAt20 * thermalFactor(in.boreExpansion, in.tempC));
}

void PreCheckOrifice(const OrificeInputs &in, OrificeResult &state)
{
    const std::int16_t type = in.elementType;
    const double dMin = gPipeDMin(type);
    const double dMax = gPipeDMax(type);
    if (in.pipeIdAt20 < dMin || in.pipeIdAt20 > dMax) {
        const QString text = QStringLiteral("配管径が規格\n（") + PlainNumberText(dMin) + QStringLiteral("～")
                           + PlainNumberText(dMax) + QStringLiteral("㎜）の範囲外です。\n")
                           + QStringLiteral("規格範囲外で計算しますか");
        if (!AskToExtrapolate(state, text, MessageIcon::Critical))
            return;
    }

    if (!in.boreFromDP)
        return;

    const double dp = in.diffPress;
    if (isGasOrSteam(in)) {
        if (dp > checked::finite(2500.0 * in.pressure)) {
            ShowOrificeMessage(state,
                               QStringLiteral("差圧が大き過ぎます。 \n")
                                   + PlainNumberText(RoundOff(checked::mul(24.5, in.pressure), 1))
                                   + QStringLiteral("kPa 以下に して下さい。"),
                               MessageButtons::Ok, MessageIcon::Critical);
            state.calcError = true;
        }
    } else if (dp >= checked::finite(10000.0 * in.pressure)) {
        ShowOrificeMessage(state, QStringLiteral("流体の圧力より差圧の方が大きいですよ。 "), MessageButtons::Ok,
                           MessageIcon::Warning);
        state.calcError = true;
    }
}

void IterateBeta(const OrificeInputs &in, OrificeResult &state, double m)
{
    const std::int16_t type = in.elementType;
    double x = 0.0;
    if (isGasOrSteam(in))
        x = normalFlowPressureRatio(in, in.diffPress);

    if (type == ElementType::QuadrantEdge) {
        QuadrantBoreFromS(in, state, m, x);
        return;
    }
    if (type < 0 || type > ElementType::Last)
        throw CalcError(CalcError::Kind::InvalidArgument);

    state.beta = 0.67;
    state.epsilon = 1.0;
    double previous = 0.0;
    for (int pass = 0; std::fabs(checked::div(previous, state.beta) - 1.0) > kTolerance; ++pass) {
        if (pass == kMaxSolverPasses) {
            ReportNoConvergence(state, QStringLiteral("β"));
            return;
        }
        previous = state.beta;
        const double beta = state.beta;

        if (IsTappedOrifice(type)) {
            const FlowCoefficients k = CalcOrificeC(type, state.reNor, beta, state.pipeId);
            state.c = k.c;
            state.alpha = k.alpha;
            if (state.alpha <= 0.0 || state.alpha > 1.0)
                break;
        } else if (type == ElementType::VenaContractaTaps) {
            state.alpha = CalcVenaContractaAlpha(state.reNor, beta, state.pipeId);
            if (state.alpha <= 0.0 || state.alpha > 1.0)
                break;
        } else {
            const FlowCoefficients k = type <= ElementType::LongRadiusNozzle
                                           ? CalcNozzleC(type, state.reNor, beta)
                                           : CalcVenturiC(type, beta);
            state.c = k.c;
            state.alpha = k.alpha;
            if (state.c <= 0.0)
                break;
        }

        if (isGasOrSteam(in)) {
            state.epsilon = CalcExpansibility(type, beta, x, in.kappa).value_or(0.0);
            if (state.epsilon <= 0.0)
                break;
        }

        state.beta = checked::sqrt(checked::div(m, checked::finite(state.alpha * state.epsilon)));
        if (state.beta <= 0.0 || state.beta > 1.0)
            break;
    }
}

void CalcBoreFromDP(const OrificeInputs &in, OrificeResult &state)
{
    const std::int16_t type = in.elementType;
    const double d = state.pipeId;
    const double m = checked::div(in.maxFlow, checked::finite(kFlowConstant * d * d
                                                              * checked::sqrt(checked::finite(in.diffPress * in.densityOp))));
    IterateBeta(in, state, m);
    if (state.calcError)
        return;

    const double bore = checked::finite(state.beta * d);
    state.boreAtTemp = bore;
    QString text;
    MessageIcon icon = MessageIcon::None;
    if (type >= 0 && type <= 3 && bore < 12.5) {
        text = boreTooSmallText(bore, QStringLiteral("12.5"));
        icon = MessageIcon::Warning;
    } else if (type == ElementType::VenturiNozzle && bore < 50.0) {
        text = boreTooSmallText(bore, QStringLiteral("50"));
        icon = MessageIcon::Warning;
    } else if (state.alpha < 0.0 || state.epsilon < 0.0) {
        text = QStringLiteral("データが不適当です。");
    } else if (state.beta < gBetaMin(type)) {
        text = QStringLiteral("β(=") + PlainNumberText(RoundOff(state.beta, 4)) + QStringLiteral(")が小さすぎます。\n")
             + QStringLiteral("配管径又は差圧を小さくして下さい。");
    } else if (state.beta > gBetaMax(type)) {
        text = QStringLiteral("β(=") + PlainNumberText(RoundOff(state.beta, 4)) + QStringLiteral(")が大きすぎます。\n")
             + QStringLiteral("配管径又は差圧を大きくして下さい。");
    }
    if (!text.isEmpty()) {
        ShowOrificeMessage(state, text, MessageButtons::Ok, icon);
        state.calcError = true;
    }
}

void CalcBoreAt20(const OrificeInputs &in, OrificeResult &state)
{
    state.boreAtTemp = checked::finite(state.beta * double(state.pipeId));
    state.boreAt20 = checked::div(state.boreAtTemp, thermalFactor(in.boreExpansion, in.tempC));
}

void CalcDPFromBore(const OrificeInputs &in, OrificeResult &state)
{
    const std::int16_t type = in.elementType;
    const double d = state.pipeId;
    state.beta = checked::div(state.boreAtTemp, d);
    state.epsilon = 1.0;
    const double beta = state.beta;
    const double betaMin = gBetaMin(type);
    const double betaMax = gBetaMax(type);

    if (type == ElementType::QuadrantEdge) {
        if (beta < betaMin || beta > betaMax) {
            ShowOrificeMessage(state, QStringLiteral("β =") + PlainNumberText(RoundOff(beta, 4))
                                          + QStringLiteral("\n!! βが規格外になるので計算できません。"));
            state.calcError = true;
            return;
        }
    } else if (beta < betaMin || beta > betaMax) {
        const QString text = QStringLiteral("βが、（") + PlainNumberText(betaMin) + QStringLiteral("～")
                           + PlainNumberText(betaMax) + QStringLiteral("）の範囲外です。\n")
                           + QStringLiteral("規格範囲外で計算しますか");
        if (!AskToExtrapolate(state, text, MessageIcon::Warning))
            return;
    }

    if (IsTappedOrifice(type)) {
        const FlowCoefficients k = CalcOrificeC(type, state.reNor, beta, state.pipeId);
        state.c = k.c;
        state.alpha = k.alpha;
    } else if (type == ElementType::VenaContractaTaps) {
        state.alpha = CalcVenaContractaAlpha(state.reNor, beta, state.pipeId);
    } else if (type == ElementType::QuadrantEdge) {
        const QuadrantCoefficients q = QuadrantCoefFromBeta(beta, state.pipeId);
        state.s = q.s;
        state.alpha = q.alpha;
        state.radius = q.radius;
    } else if (type <= ElementType::LongRadiusNozzle) {
        const FlowCoefficients k = CalcNozzleC(type, state.reNor, beta);
        state.c = k.c;
        state.alpha = k.alpha;
    } else {
        const FlowCoefficients k = CalcVenturiC(type, beta);
        state.c = k.c;
        state.alpha = k.alpha;
    }

    const double root = checked::div(in.maxFlow, checked::finite(kFlowConstant * state.alpha * beta * beta * d * d));
    const double dp1 = checked::div(checked::finite(root * root), in.densityOp);
    state.diffPress = dp1;
    if (!isGasOrSteam(in))
        return;

    double dp = dp1;
    double previous = 0.0;
    for (int pass = 0;; ++pass) {
        if (std::fabs(checked::div(previous, dp) - 1.0) <= kTolerance)
            break;
        if (pass == kMaxSolverPasses) {
            ReportNoConvergence(state, QStringLiteral("差圧"));
            return;
        }
        previous = dp;
        const double x = normalFlowPressureRatio(in, dp);
        state.epsilon = type == ElementType::QuadrantEdge ? CalcQuadrantExpansibility(beta, x, in.kappa)
                                                          : CalcExpansibility(type, beta, x, in.kappa).value_or(0.0);
        if (dp > checked::finite(2500.0 * in.pressure) || state.epsilon < 0.0) {
            ShowOrificeMessage(state, QStringLiteral(" !!! 発生差圧が大き過ぎます。設計デ－タを  見直して下さい "));
            state.calcError = true;
            return;
        }
        dp = checked::div(dp1, state.epsilon * state.epsilon);
        state.diffPress = dp;
    }
}

double VenaContractaLowerReynolds(float pipeId, double beta)
{
    const auto &bands = venaContractaBands();
    const VenaContractaBand *band = &bands.back();
    for (const VenaContractaBand &candidate : bands) {
        if (pipeId <= candidate.maxPipeId) {
            band = &candidate;
            break;
        }
    }
    for (const auto &[betaBound, reLo] : band->entries) {
        if (beta <= betaBound)
            return reLo;
    }
    return band->entries.back().second;
}

void CheckReynoldsLimits(const OrificeInputs &in, OrificeResult &state)
{
    const std::int16_t type = in.elementType;
    const double beta = state.beta;
    const double beta2 = checked::mul(beta, beta);
    const double d = state.pipeId;
    const double pipeTerm = checked::finite(170.0 * beta2 * d);

    double lo = 0.0;
    double hi = 0.0;
    switch (type) {
    case 0:
        lo = std::max(5000.0, pipeTerm);
        hi = kUnboundedReynolds;
        break;
    case 1:
    case 2:
        lo = beta <= 0.56 ? 5000.0 : checked::mul(16000.0, beta2);
        lo = std::max(lo, pipeTerm);
        hi = kUnboundedReynolds;
        break;
    case 3:
        // 120 D as a 32-bit value (the product of two floats is exact in a
        // double, so rounding it once gives the float product).
        lo = beta <= 0.325 ? double(toFloat(90000.0 / 750.0 * double(state.pipeId)))
                           : VenaContractaLowerReynolds(state.pipeId, beta);
        hi = state.pipeId <= 125.0f ? 1e6 : 1e7;
        break;
    case 4: {
        const ReynoldsLimits limits = QuadrantReynoldsLimits(beta);
        lo = limits.lo;
        hi = limits.hi;
        break;
    }
    case 5:
        lo = beta < 0.44 ? 70000.0 : 20000.0;
        hi = 1e7;
        break;
    case 6:
        lo = 10000.0;
        hi = 1e7;
        break;
    case 7:
    case 8:
    case 9:
        lo = 200000.0;
        hi = 2e6;
        break;
    case 10:
        lo = 150000.0;
        hi = 2e6;
        break;
    default:
        throw CalcError(CalcError::Kind::InvalidArgument);
    }
    state.reLo = lo;
    state.reHi = hi;

    const QString advice = QStringLiteral("\n絞り機構のタイプを変更するか、データを見直して下さい。");
    const QString question = QStringLiteral("規格範囲外で計算しますか");
    if (state.reNor > hi && type > 2) {
        ShowOrificeMessage(state, QStringLiteral("常用流量でのレイノルズ数（ =") + reynoldsText(state.reNor)
                                      + QStringLiteral("）が 大き過ぎます。") + advice);
        if (type == ElementType::QuadrantEdge) {
            state.calcError = true;
            return;
        }
        if (!AskToExtrapolate(state, question, MessageIcon::Question))
            return;
    }
    if (state.reNor < lo) {
        ShowOrificeMessage(state, QStringLiteral("常用流量でのレイノルズ数（ =") + reynoldsText(state.reNor)
                                      + QStringLiteral("）が 小さ過ぎます。") + advice);
        if (type == ElementType::QuadrantEdge) {
            AskToExtrapolate(state, question, MessageIcon::Question);
            return;
        }
        state.calcError = true;
    }
}

std::optional<double> PermDP(std::int16_t type, double dp, double alpha, double c, double beta)
{
    const double beta2 = checked::mul(beta, beta);
    const double beta4 = checked::mul(beta2, beta2);
    if ((type >= 0 && type <= 3) || type == 5 || type == 6) {
        const double coefficient = type == 3 ? checked::finite(alpha * checked::sqrt(1.0 - beta4)) : c;
        const double x = checked::sqrt(checked::finite(1.0 - beta4 * (1.0 - coefficient * coefficient)));
        const double recovered = checked::finite(coefficient * beta2);
        return checked::finite(dp * checked::div(x - recovered, x + recovered));
    }
    if (type == 4)
        return checked::finite(dp * checked::div(1.0 - alpha * beta2, checked::finite(1.0 + alpha * beta2)));
    if (type >= 7 && type <= 9)
        return checked::finite(std::max(0.085 * checked::pow(beta, -0.3463), 0.1) * dp);
    if (type == 10)
        return checked::finite(std::max(0.0924 * checked::pow(beta, -0.7422), 0.11) * dp);
    return std::nullopt;
}

OrificeResult RunOrificeCalculation(const OrificeInputs &in)
{
    OrificeResult state;
    try {
        state.pipeId = PipeIdAtTemperature(in);
        state.diffPress = in.diffPress;
        state.boreAt20 = in.boreAt20;
        state.boreAtTemp = BoreAtTemperature(in, in.boreAt20);
        state.beta = checked::div(state.boreAtTemp, double(state.pipeId));

        if (in.maxFlow < in.norFlow) {
            ShowOrificeMessage(state, QStringLiteral("常用流量が最大目盛流量を超えています"));
            return state;
        }

        PreCheckOrifice(in, state);
        if (state.calcError)
            return state;

        state.reNor = CalcReynolds(in.norFlow, state.pipeId, in.viscosity);
        state.reMax = CalcReynolds(in.maxFlow, state.pipeId, in.viscosity);

        if (in.boreFromDP) {
            CalcBoreFromDP(in, state);
            if (state.calcError)
                return state;
            CheckReynoldsLimits(in, state);
            if (state.calcError)
                return state;
            CalcBoreAt20(in, state);
        } else {
            CalcDPFromBore(in, state);
            if (state.calcError)
                return state;
            CheckReynoldsLimits(in, state);
            if (state.calcError)
                return state;
        }
        state.permanentLoss = PermDP(in.elementType, state.diffPress, state.alpha, state.c, state.beta)
                                  .value_or(0.0);
        state.hasResults = true;
    } catch (const CalcError &error) {
        state.failureText = CalcFailureText(error);
        ShowOrificeMessage(state, state.failureText, MessageButtons::Ok, MessageIcon::Warning);
    }
    return state;
}
