#include "flow_elements/orifice_solver.h"

#include "common/calc_error.h"
#include "flow_elements/discharge_coefficients.h"
#include "orifice_fixture.h"
#include "properties/reference_tables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QString kQuestion = QStringLiteral("規格範囲外で計算しますか");

// The maximum flow for which the flow equation gives β exactly (liquid).
double flowForBeta(std::int16_t type, double beta, float pipeId, double reNor, double dp, double rho)
{
    double alpha = 0.0;
    if (type <= 2)
        alpha = CalcOrificeC(type, reNor, beta, pipeId).alpha;
    else if (type == 3)
        alpha = CalcVenaContractaAlpha(reNor, beta, pipeId);
    else if (type <= 6)
        alpha = CalcNozzleC(type, reNor, beta).alpha;
    else
        alpha = CalcVenturiC(type, beta).alpha;
    const double d = pipeId;
    return kFlowConstant * alpha * beta * beta * d * d * std::sqrt(dp * rho);
}

} // namespace

class OrificeSolver : public OrificeFixtureTest
{
};

TEST_F(OrificeSolver, PipeDiameterOutsideTheTypeAsksToExtrapolate)
{
    OrificeInputs in;
    in.elementType = 0;
    in.pipeIdAt20 = 40.0;
    in.pressure = 5.0;
    in.diffPress = 1000.0;

    sink.queueAnswer(MessageAnswer::No);
    OrificeResult refused;
    PreCheckOrifice(in, refused);
    ASSERT_EQ(sink.requests().size(), 1u);
    EXPECT_EQ(sink.lastText(), QStringLiteral("配管径が規格\n（50～1000㎜）の範囲外です。\n") + kQuestion);
    EXPECT_EQ(sink.requests().back().buttons, MessageButtons::YesNo);
    EXPECT_EQ(sink.requests().back().icon, MessageIcon::Critical);
    EXPECT_TRUE(refused.calcError);
    EXPECT_TRUE(refused.extrapolationNote.isEmpty());

    sink.queueAnswer(MessageAnswer::Yes);
    OrificeResult accepted;
    PreCheckOrifice(in, accepted);
    EXPECT_FALSE(accepted.calcError);
    EXPECT_EQ(accepted.extrapolationNote, QStringLiteral("（外挿計算）"));

    sink.clear();
    in.pipeIdAt20 = 50.0; // the ends of the range are inside
    OrificeResult inside;
    PreCheckOrifice(in, inside);
    EXPECT_TRUE(sink.requests().empty());
}

TEST_F(OrificeSolver, DesignDifferentialPressureAgainstLinePressure)
{
    OrificeInputs in;
    in.elementType = 0;
    in.pipeIdAt20 = 100.0;
    in.pressure = 2.0;

    in.fluidPhase = 1; // gas: up to a quarter of p1
    in.diffPress = 5000.0;
    OrificeResult quarter;
    PreCheckOrifice(in, quarter);
    EXPECT_FALSE(quarter.calcError);
    EXPECT_TRUE(sink.requests().empty());

    in.diffPress = 5001.0;
    OrificeResult above;
    PreCheckOrifice(in, above);
    EXPECT_TRUE(above.calcError);
    EXPECT_EQ(sink.lastText(), QStringLiteral("差圧が大き過ぎます。 \n49kPa 以下に して下さい。"));
    EXPECT_EQ(sink.requests().back().icon, MessageIcon::Critical);

    in.boreFromDP = false; // computing Δp: no check of the design Δp
    sink.clear();
    OrificeResult dpMode;
    PreCheckOrifice(in, dpMode);
    EXPECT_FALSE(dpMode.calcError);
    EXPECT_TRUE(sink.requests().empty());

    in.boreFromDP = true;
    in.fluidPhase = 0; // liquid: below p1
    in.diffPress = 19999.0;
    OrificeResult below;
    PreCheckOrifice(in, below);
    EXPECT_FALSE(below.calcError);
    in.diffPress = 20000.0;
    OrificeResult equal;
    PreCheckOrifice(in, equal);
    EXPECT_TRUE(equal.calcError);
    EXPECT_EQ(sink.lastText(), QStringLiteral("流体の圧力より差圧の方が大きいですよ。 "));
    EXPECT_EQ(sink.requests().back().icon, MessageIcon::Warning);
}

TEST_F(OrificeSolver, LiquidBetaIterationMeetsTheFlowEquation)
{
    OrificeInputs in;
    in.elementType = 0;
    in.maxFlow = 30000.0;
    in.diffPress = 2000.0;
    in.densityOp = 998.2;
    OrificeResult state;
    state.pipeId = 102.3f;
    state.reNor = 9e4;
    CalcBoreFromDP(in, state);
    ASSERT_FALSE(state.calcError);
    EXPECT_TRUE(sink.requests().empty());
    const double alpha = CalcOrificeC(0, 9e4, state.beta, 102.3f).alpha;
    EXPECT_NEAR(alpha, state.alpha, 1e-6);
    const double d = 102.3f;
    const double flow = kFlowConstant * alpha * state.beta * state.beta * d * d * std::sqrt(2000.0 * 998.2);
    EXPECT_NEAR(flow / in.maxFlow, 1.0, 2e-5);
    EXPECT_DOUBLE_EQ(state.boreAtTemp, state.beta * d);
}

TEST_F(OrificeSolver, BoreLimits)
{
    struct Case {
        const char *name;
        std::int16_t type;
        float pipeId;
        double beta;
        QString text; // "" when the bore is accepted
    };
    const Case cases[] = {
        {"flange taps, 12.49 mm", 0, 50.0f, 12.49 / 50.0,
         QStringLiteral("絞り径が（12.49mm）になりました。\n12.5mm以上になるようにデータを変更してください。")},
        {"vena contracta, 12.49 mm", 3, 50.0f, 12.49 / 50.0,
         QStringLiteral("絞り径が（12.49mm）になりました。\n12.5mm以上になるようにデータを変更してください。")},
        {"venturi nozzle, 49.9 mm", 10, 100.0f, 0.499,
         QStringLiteral("絞り径が（49.9mm）になりました。\n50mm以上になるようにデータを変更してください。")},
        {"classical venturi, 30 mm", 7, 80.0f, 0.375, QString()},
        {"flange taps, β too small", 0, 200.0f, 0.08,
         QStringLiteral("β(=0.08)が小さすぎます。\n配管径又は差圧を小さくして下さい。")},
        {"flange taps, β too large", 0, 200.0f, 0.76,
         QStringLiteral("β(=0.76)が大きすぎます。\n配管径又は差圧を大きくして下さい。")},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        sink.clear();
        OrificeInputs in;
        in.elementType = k.type;
        in.diffPress = 1000.0;
        in.densityOp = 1000.0;
        in.maxFlow = flowForBeta(k.type, k.beta, k.pipeId, 5e5, 1000.0, 1000.0);
        OrificeResult state;
        state.pipeId = k.pipeId;
        state.reNor = 5e5;
        CalcBoreFromDP(in, state);
        EXPECT_NEAR(state.beta, k.beta, 1e-5);
        if (k.text.isEmpty()) {
            EXPECT_FALSE(state.calcError);
            EXPECT_TRUE(sink.requests().empty());
        } else {
            EXPECT_TRUE(state.calcError);
            ASSERT_EQ(sink.requests().size(), 1u);
            EXPECT_EQ(sink.lastText(), k.text);
        }
    }
}

TEST_F(OrificeSolver, DpFromBoreAsksWhenBetaIsOutsideTheType)
{
    OrificeInputs in;
    in.elementType = 0;
    in.boreFromDP = false;
    in.maxFlow = 20000.0;
    in.densityOp = 1000.0;

    sink.queueAnswer(MessageAnswer::No);
    OrificeResult refused;
    refused.pipeId = 100.0f;
    refused.reNor = 1e5;
    refused.boreAtTemp = 80.0;
    CalcDPFromBore(in, refused);
    EXPECT_TRUE(refused.calcError);
    EXPECT_EQ(sink.lastText(), QStringLiteral("βが、（0.1～0.75）の範囲外です。\n") + kQuestion);
    EXPECT_EQ(sink.requests().back().buttons, MessageButtons::YesNo);
    EXPECT_EQ(sink.requests().back().icon, MessageIcon::Warning);

    sink.queueAnswer(MessageAnswer::Yes);
    OrificeResult accepted;
    accepted.pipeId = 100.0f;
    accepted.reNor = 1e5;
    accepted.boreAtTemp = 80.0;
    CalcDPFromBore(in, accepted);
    EXPECT_FALSE(accepted.calcError);
    EXPECT_EQ(accepted.extrapolationNote, QStringLiteral("（外挿計算）"));
    EXPECT_GT(accepted.diffPress, 0.0);
}

TEST_F(OrificeSolver, DpFromBoreRefusesAQuadrantBetaOutsideTheTable)
{
    OrificeInputs in;
    in.elementType = 4;
    in.boreFromDP = false;
    in.maxFlow = 20000.0;
    in.densityOp = 1000.0;
    OrificeResult state;
    state.pipeId = 100.0f;
    state.reNor = 1e4;
    state.boreAtTemp = 65.0;
    CalcDPFromBore(in, state);
    EXPECT_TRUE(state.calcError);
    ASSERT_EQ(sink.requests().size(), 1u);
    EXPECT_EQ(sink.lastText(), QStringLiteral("β =0.65\n!! βが規格外になるので計算できません。"));
    EXPECT_EQ(sink.requests().back().buttons, MessageButtons::Ok);
}

TEST_F(OrificeSolver, DpFromBoreChecksLinePressureOnlyForGas)
{
    OrificeInputs in;
    in.elementType = 0;
    in.boreFromDP = false;
    in.maxFlow = 2000.0;
    in.norFlow = 200.0;
    in.densityOp = 5.0;
    in.pressure = 1.2;
    in.kappa = 1.4;

    // A liquid gets whatever Δp the bore gives.
    OrificeResult liquid;
    liquid.pipeId = 100.0f;
    liquid.reNor = 1e5;
    liquid.boreAtTemp = 30.0;
    CalcDPFromBore(in, liquid);
    EXPECT_FALSE(liquid.calcError);
    EXPECT_GT(liquid.diffPress, 10000.0 * in.pressure);
    EXPECT_TRUE(sink.requests().empty());

    in.fluidPhase = 1;
    OrificeResult gas;
    gas.pipeId = 100.0f;
    gas.reNor = 1e5;
    gas.boreAtTemp = 30.0;
    CalcDPFromBore(in, gas);
    EXPECT_TRUE(gas.calcError);
    EXPECT_EQ(sink.lastText(), QStringLiteral(" !!! 発生差圧が大き過ぎます。設計デ－タを  見直して下さい "));
}

TEST_F(OrificeSolver, GasDpFromBoreIteratesWithExpansibilityAtTheNormalFlow)
{
    OrificeInputs in;
    in.elementType = 2;
    in.fluidPhase = 1;
    in.boreFromDP = false;
    in.maxFlow = 3000.0;
    in.norFlow = 2400.0;
    in.densityOp = 11.6;
    in.pressure = 10.0;
    in.kappa = 1.4;
    OrificeResult state;
    state.pipeId = 100.0f;
    state.reNor = 4e5;
    state.boreAtTemp = 55.0;
    CalcDPFromBore(in, state);
    ASSERT_FALSE(state.calcError);
    const double x = state.diffPress * 0.64 / 100000.0;
    EXPECT_NEAR(state.epsilon, CalcExpansibility(2, 0.55, x, 1.4).value(), 1e-6);
    const double d = 100.0;
    const double flow =
        kFlowConstant * state.alpha * state.epsilon * 0.55 * 0.55 * d * d * std::sqrt(state.diffPress * 11.6);
    EXPECT_NEAR(flow / in.maxFlow, 1.0, 2e-5);
}

TEST_F(OrificeSolver, ReynoldsLimitsByType)
{
    struct Case {
        const char *name;
        std::int16_t type;
        double beta;
        float pipeId;
        double lo;
        double hi;
    };
    const Case cases[] = {
        {"flange taps, 170 β² D", 0, 0.6, 500.0f, 30600.0, 1e38},
        {"flange taps, 5000", 0, 0.5, 100.0f, 5000.0, 1e38},
        {"D-D/2 taps, β 0.5", 1, 0.5, 100.0f, 5000.0, 1e38},
        {"corner taps, 16000 β²", 2, 0.6, 50.0f, 5760.0, 1e38},
        {"corner taps, 170 β² D", 2, 0.6, 200.0f, 12240.0, 1e38},
        {"vena contracta, table", 3, 0.55, 100.0f, 30000.0, 1e6},
        {"vena contracta, 120 D", 3, 0.3, 100.0f, 12000.0, 1e6},
        {"vena contracta, D 130", 3, 0.5, 130.0f, 50000.0, 1e7},
        {"vena contracta, D beyond the table", 3, 0.5, 800.0f, 200000.0, 1e7},
        {"vena contracta, β beyond the table", 3, 0.85, 100.0f, 100000.0, 1e6},
        {"ISA nozzle, β 0.44", 5, 0.44, 100.0f, 20000.0, 1e7},
        {"ISA nozzle, β 0.43", 5, 0.43, 100.0f, 70000.0, 1e7},
        {"long-radius nozzle", 6, 0.5, 100.0f, 10000.0, 1e7},
        {"venturi, as cast", 7, 0.5, 200.0f, 200000.0, 2e6},
        {"venturi, machined", 8, 0.5, 200.0f, 200000.0, 2e6},
        {"venturi, rough welded", 9, 0.5, 200.0f, 200000.0, 2e6},
        {"venturi nozzle", 10, 0.5, 200.0f, 150000.0, 2e6},
        {"quadrant edge, between rows", 4, 0.45, 100.0f, 550.0, 45000.0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        OrificeInputs in;
        in.elementType = k.type;
        OrificeResult state;
        state.beta = k.beta;
        state.pipeId = k.pipeId;
        state.reNor = std::sqrt(k.lo * std::min(k.hi, 1e9)); // inside the limits
        CheckReynoldsLimits(in, state);
        EXPECT_FALSE(state.calcError);
        EXPECT_NEAR(state.reLo, k.lo, k.lo * 1e-12);
        EXPECT_NEAR(state.reHi, k.hi, k.hi * 1e-12);
    }
    EXPECT_TRUE(sink.requests().empty());
}

TEST_F(OrificeSolver, ReynoldsLimitBeyondTheRangeIsAnOverflowNotInfinity)
{
    // 120 D of a small vena-contracta bore in a pipe whose diameter grew to
    // 3E+37 mm (an expansion coefficient of 4.5E+43) is beyond a float.
    for (const float pipeId : {3e37f, -3e37f}) {
        OrificeInputs in;
        in.elementType = 3;
        OrificeResult state;
        state.beta = 0.3;
        state.pipeId = pipeId;
        state.reNor = 1e5;
        try {
            CheckReynoldsLimits(in, state);
            ADD_FAILURE() << "limit " << state.reLo << " for D " << pipeId;
        } catch (const CalcError &error) {
            EXPECT_EQ(error.kind(), CalcError::Kind::Overflow);
        }
    }
}

TEST_F(OrificeSolver, ReynoldsTooLowStopsAnOrificeAndAsksForAQuadrant)
{
    const QString tooLow = QStringLiteral("常用流量でのレイノルズ数（ =4000）が 小さ過ぎます。\n"
                                          "絞り機構のタイプを変更するか、データを見直して下さい。");
    OrificeInputs orifice;
    orifice.elementType = 0;
    OrificeResult stopped;
    stopped.beta = 0.5;
    stopped.pipeId = 100.0f;
    stopped.reNor = 4000.0;
    CheckReynoldsLimits(orifice, stopped);
    EXPECT_TRUE(stopped.calcError);
    ASSERT_EQ(sink.requests().size(), 1u);
    EXPECT_EQ(sink.lastText(), tooLow);

    OrificeInputs quadrant;
    quadrant.elementType = 4;
    for (MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
        sink.clear();
        sink.queueAnswer(MessageAnswer::Ok);
        sink.queueAnswer(answer);
        OrificeResult state;
        state.beta = 0.6;
        state.pipeId = 100.0f;
        state.reNor = 3000.4;
        CheckReynoldsLimits(quadrant, state);
        ASSERT_EQ(sink.requests().size(), 2u);
        EXPECT_EQ(sink.requests()[0].text, QStringLiteral("常用流量でのレイノルズ数（ =3000）が 小さ過ぎます。\n"
                                                          "絞り機構のタイプを変更するか、データを見直して下さい。"));
        EXPECT_EQ(sink.requests()[1].text, kQuestion);
        EXPECT_EQ(sink.requests()[1].icon, MessageIcon::Question);
        EXPECT_EQ(state.calcError, answer == MessageAnswer::No);
        EXPECT_EQ(state.extrapolationNote.isEmpty(), answer == MessageAnswer::No);
    }
}

TEST_F(OrificeSolver, ReynoldsTooHighAsksExceptForAQuadrant)
{
    const QString tooHigh = QStringLiteral("常用流量でのレイノルズ数（ =3000000）が 大き過ぎます。\n"
                                           "絞り機構のタイプを変更するか、データを見直して下さい。");
    OrificeInputs venturi;
    venturi.elementType = 7;
    sink.queueAnswer(MessageAnswer::Ok);
    sink.queueAnswer(MessageAnswer::Yes);
    OrificeResult accepted;
    accepted.beta = 0.5;
    accepted.pipeId = 200.0f;
    accepted.reNor = 3e6;
    CheckReynoldsLimits(venturi, accepted);
    ASSERT_EQ(sink.requests().size(), 2u);
    EXPECT_EQ(sink.requests()[0].text, tooHigh);
    EXPECT_FALSE(accepted.calcError);
    EXPECT_EQ(accepted.extrapolationNote, QStringLiteral("（外挿計算）"));

    sink.clear();
    OrificeInputs quadrant;
    quadrant.elementType = 4;
    OrificeResult stopped;
    stopped.beta = 0.5;
    stopped.pipeId = 100.0f;
    stopped.reNor = 3e6;
    CheckReynoldsLimits(quadrant, stopped);
    ASSERT_EQ(sink.requests().size(), 1u);
    EXPECT_EQ(sink.lastText(), tooHigh);
    EXPECT_TRUE(stopped.calcError);

    // Orifice plates with pipe taps have no upper limit to check.
    sink.clear();
    OrificeInputs orifice;
    orifice.elementType = 2;
    OrificeResult unlimited;
    unlimited.beta = 0.5;
    unlimited.pipeId = 100.0f;
    unlimited.reNor = 1e9;
    CheckReynoldsLimits(orifice, unlimited);
    EXPECT_TRUE(sink.requests().empty());
}

TEST(PermanentLoss, ByElementType)
{
    // Orifice, nozzle: (X − C β²) / (X + C β²) with X = √(1 − β⁴ (1 − C²)).
    EXPECT_NEAR(PermDP(0, 1000.0, 0.0, 0.6, 0.5).value(), 734.4653129, 1e-6);
    EXPECT_NEAR(PermDP(5, 1000.0, 0.0, 0.6, 0.5).value(), 734.4653129, 1e-6);
    // Vena contracta: C formed from α (no C of its own).
    EXPECT_NEAR(PermDP(3, 1000.0, 0.6 / std::sqrt(1.0 - 0.0625), 0.0, 0.5).value(), 734.4653129, 1e-6);
    // Quadrant edge: (1 − α β²) / (1 + α β²).
    EXPECT_NEAR(PermDP(4, 1000.0, 0.8, 0.0, 0.5).value(), 1000.0 * 2.0 / 3.0, 1e-9);
    // Classical venturi: K = 0.085 β^−0.3463, at least 0.1.
    EXPECT_NEAR(PermDP(7, 1000.0, 0.0, 0.0, 0.5).value(), 108.0601617, 1e-6);
    EXPECT_NEAR(PermDP(8, 1000.0, 0.0, 0.0, 0.9).value(), 100.0, 1e-9);
    // Venturi nozzle: K = 0.0924 β^−0.7422, at least 0.11.
    EXPECT_NEAR(PermDP(10, 1000.0, 0.0, 0.0, 0.5).value(), 154.5597598, 1e-6);
    EXPECT_NEAR(PermDP(10, 1000.0, 0.0, 0.0, 0.9).value(), 110.0, 1e-9);
    EXPECT_FALSE(PermDP(11, 1000.0, 0.6, 0.6, 0.5).has_value());
}

// The gas Δp iteration Δp = Δp1 / ε(Δp)² of a vena-contracta orifice with a
// small κ: ε = 1 − a c Δp is linear in Δp, and Δp1 is chosen so that the map
// has slope 0.995 at its fixed point. It then needs far more passes than the
// limit allows, and the calculation stops with a message instead of looping.
TEST_F(OrificeSolver, GasDpIterationStopsAtThePassLimit)
{
    OrificeInputs in;
    in.elementType = 3;
    in.fluidPhase = 1;
    in.boreFromDP = false;
    in.maxFlow = 1000.0;
    in.norFlow = 1000.0;
    in.pressure = 1.0;
    in.kappa = 0.1;

    const double beta = 0.5;
    const float pipeId = 100.0f;
    const double reNor = 1e5;
    const double a = (0.41 + 0.35 * std::pow(beta, 4)) / in.kappa;
    const double c = 1.0 / (10000.0 * in.pressure);
    const double slope = 0.995;
    const double fixedPoint = slope / (2.0 + slope) / (a * c);
    const double dp1 = fixedPoint * std::pow(1.0 - a * c * fixedPoint, 2);
    const double alpha = CalcVenaContractaAlpha(reNor, beta, pipeId);
    const double root = in.maxFlow / (kFlowConstant * alpha * beta * beta * 100.0 * 100.0);
    in.densityOp = root * root / dp1;

    OrificeResult state;
    state.pipeId = pipeId;
    state.reNor = reNor;
    state.boreAtTemp = beta * 100.0;
    CalcDPFromBore(in, state);
    EXPECT_TRUE(state.calcError);
    ASSERT_EQ(sink.requests().size(), 1u);
    EXPECT_EQ(sink.lastText(), QStringLiteral("差圧の繰り返し計算が収束しませんでした。\nデータを見直して下さい。"));
}
