#include "flow_elements/quadrant_orifice.h"

#include "common/checked_math.h"
#include "common/number_text.h"
#include "common/numeric_helpers.h"
#include "flow_elements/element_types.h"
#include "properties/process_conditions.h"
#include "properties/reference_tables.h"

#include <cmath>

namespace {

constexpr double kSMin = 0.0305;
constexpr double kSMax = 0.503;
constexpr std::int16_t kLastQuadRow = 100;
constexpr std::int16_t kLastQuadReRow = 5;

bool outsideSRange(double s)
{
    return s < kSMin || s > kSMax;
}

double betaAtS(std::int16_t row, double s)
{
    if (row == kLastQuadRow)
        return gQuadTable1(kLastQuadRow);
    return Interpolate(gQuadTable1(row), gQuadTable1(row + 1), gQuadTable2(row), s, gQuadTable2(row + 1));
}

double radiusRatioAtS(std::int16_t row, double s)
{
    if (row == kLastQuadRow)
        return gQuadTable3(kLastQuadRow);
    return Interpolate(gQuadTable3(row), gQuadTable3(row + 1), gQuadTable2(row), s, gQuadTable2(row + 1));
}

} // namespace

QuadrantCoefficients QuadrantCoefFromBeta(double beta, float pipeId)
{
    const std::int16_t row = checked::toInt16(IntFloor(checked::finite(200.0 * beta - 40.0)));
    QuadrantCoefficients q;
    double radiusRatio = 0.0;
    if (row == kLastQuadRow) {
        q.s = gQuadTable2(kLastQuadRow);
        radiusRatio = gQuadTable3(kLastQuadRow);
    } else {
        q.s = Interpolate(gQuadTable2(row), gQuadTable2(row + 1), gQuadTable1(row), beta, gQuadTable1(row + 1));
        radiusRatio = Interpolate(gQuadTable3(row), gQuadTable3(row + 1), gQuadTable1(row), beta, gQuadTable1(row + 1));
    }
    q.alpha = checked::div(q.s, beta * beta);
    q.radius = checked::finite(radiusRatio * double(pipeId));
    return q;
}

std::int16_t FindQuadrantRow(double s)
{
    std::int16_t row = checked::toInt16(IntFloor(checked::finite(220.0 * checked::pow(s, 0.29) - 76.0)));
    if (row > kLastQuadRow)
        row = kLastQuadRow;
    while (gQuadTable2(row) > s)
        --row;
    return row;
}

double CalcQuadrantExpansibility(double beta, double x, double kappa)
{
    const double beta4 = beta * beta * beta * beta;
    const double rise = 1.0 - checked::pow(1.0 - x, checked::div(1.0, kappa));
    return checked::finite(1.0 - checked::div((0.41 + 0.35 * beta4) * x, kappa) - 0.1 * checked::pow(rise, 1.15));
}

void ReportQuadrantSRange(double s, OrificeResult &state)
{
    state.alpha = 0.0;
    state.beta = 0.0;
    QString text;
    if (s < kSMin)
        text = QStringLiteral("Ｓ(=") + PlainNumberText(RoundOff(s, 4)) + QStringLiteral(")が小さすぎます。\n")
             + QStringLiteral("配管径又は差圧を小さくして下さい。");
    else if (s > kSMax)
        text = QStringLiteral("Ｓ(=") + PlainNumberText(RoundOff(s, 4)) + QStringLiteral(")が大きすぎます。\n")
             + QStringLiteral("配管径又は差圧を大きくして下さい。");
    else
        text = QStringLiteral("データが異常のようです。確認してください。");
    ShowOrificeMessage(state, text);
}

void QuadrantBoreFromS(const OrificeInputs &in, OrificeResult &state, double m, double x)
{
    double s = m;
    state.s = s;
    if (outsideSRange(s)) {
        ReportQuadrantSRange(s, state);
        state.calcError = true;
        return;
    }

    if (in.fluidPhase == kPhaseLiquid) {
        state.epsilon = 1.0;
    } else {
        double previous = 0.0;
        for (int pass = 0;; ++pass) {
            if (std::fabs(checked::div(previous, s) - 1.0) <= 1e-5)
                break;
            if (pass == kMaxSolverPasses) {
                ReportNoConvergence(state, QStringLiteral("Ｓ"));
                return;
            }
            previous = s;
            const double beta = betaAtS(FindQuadrantRow(s), s);
            state.beta = beta;
            state.epsilon = CalcQuadrantExpansibility(beta, x, in.kappa);
            if (state.epsilon <= 0.0) {
                ReportQuadrantSRange(s, state);
                return;
            }
            s = checked::div(m, state.epsilon);
            state.s = s;
            if (outsideSRange(s)) {
                ReportQuadrantSRange(s, state);
                return;
            }
        }
    }

    const std::int16_t row = FindQuadrantRow(s);
    state.s = s;
    state.beta = betaAtS(row, s);
    state.alpha = checked::div(s, state.beta * state.beta);
    state.radius = checked::finite(radiusRatioAtS(row, s) * double(state.pipeId));
}

ReynoldsLimits QuadrantReynoldsLimits(double beta)
{
    const double tenths = IntFloor(checked::finite(10.0 * beta));
    const std::int16_t row = checked::toInt16(tenths - 2.0);
    if (row >= kLastQuadReRow)
        return {gQuadReLimit2(kLastQuadReRow), gQuadReLimit1(kLastQuadReRow)};
    const double x1 = tenths / 10.0;
    const double x2 = x1 + 0.1;
    return {Interpolate(gQuadReLimit2(row), gQuadReLimit2(row + 1), x1, beta, x2),
            Interpolate(gQuadReLimit1(row), gQuadReLimit1(row + 1), x1, beta, x2)};
}

std::optional<double> CalcVCDownstreamTap(double beta, double pipeIdAt20)
{
    // No ratio in the table: no tap position to give.
    bool filled = false;
    for (int i = gVCTapRatio.lower(); i <= gVCTapRatio.upper(); ++i)
        filled = filled || gVCTapRatio(i) != 0.0;
    if (!filled)
        return std::nullopt;
    const std::int16_t row = checked::toInt16(IntFloor(checked::finite((beta + 0.000001) * 20.0 - 2.0)));
    const double betaLo = 0.05 * row + 0.1;
    const double betaHi = 0.05 * (row + 1) + 0.1;
    const double ratio = Interpolate(gVCTapRatio(row), gVCTapRatio(row + 1), betaLo, beta, betaHi);
    return checked::finite(ratio * pipeIdAt20);
}
