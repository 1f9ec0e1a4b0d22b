#include "flow_elements/quadrant_orifice.h"

#include "common/calc_error.h"
#include "common/seq_file.h"
#include "orifice_fixture.h"
#include "properties/reference_tables.h"

#include <QFile>

#include <gtest/gtest.h>

class QuadrantOrifice : public ::testing::Test
{
protected:
    void SetUp() override { FillOrificeFixtureTables(); }
    void TearDown() override { ResetReferenceTables(); }
};

TEST_F(QuadrantOrifice, CoefficientsFromBetaTakeTheTableRows)
{
    const float d = 100.0f;
    const QuadrantCoefficients first = QuadrantCoefFromBeta(0.2, d);
    EXPECT_DOUBLE_EQ(first.s, gQuadTable2(0));
    EXPECT_DOUBLE_EQ(first.alpha, gQuadTable2(0) / 0.04);
    EXPECT_DOUBLE_EQ(first.radius, gQuadTable3(0) * 100.0);

    const QuadrantCoefficients last = QuadrantCoefFromBeta(0.7, d);
    EXPECT_DOUBLE_EQ(last.s, gQuadTable2(100));
    EXPECT_DOUBLE_EQ(last.radius, gQuadTable3(100) * 100.0);

    const QuadrantCoefficients half = QuadrantCoefFromBeta(0.2025, d);
    EXPECT_NEAR(half.s, (gQuadTable2(0) + gQuadTable2(1)) / 2.0, 1e-12);
    EXPECT_NEAR(half.radius, (gQuadTable3(0) + gQuadTable3(1)) / 2.0 * 100.0, 1e-10);

    EXPECT_THROW(QuadrantCoefFromBeta(0.199, d), CalcError);
    EXPECT_THROW(QuadrantCoefFromBeta(0.705, d), CalcError);
}

TEST_F(QuadrantOrifice, FindRowBracketsEveryRowOfTheTable)
{
    for (int i = 0; i <= 100; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(FindQuadrantRow(gQuadTable2(i)), i);
        if (i < 100) {
            EXPECT_EQ(FindQuadrantRow((gQuadTable2(i) + gQuadTable2(i + 1)) / 2.0), i);
        }
    }
    EXPECT_THROW(FindQuadrantRow(gQuadTable2(0) * 0.99), CalcError);
}

// The shipped table must suit the start row that FindQuadrantRow estimates
// from S (the search only moves downwards).
TEST(ShippedOrificeData, FindQuadrantRowBracketsEveryRow)
{
    QFile file(QStringLiteral(ORVEL_SOURCE_DATA_DIR "/Orifice.dat"));
    if (!file.exists())
        GTEST_SKIP() << "data/Orifice.dat is not in this tree";
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    SeqReader reader(file.readAll());
    ResetReferenceTables();
    for (int i = 0; i < 11 * 4 + 15; ++i)
        reader.readDouble();
    for (int i = 0; i <= 100; ++i) {
        gQuadTable1(i) = reader.readDouble();
        gQuadTable2(i) = reader.readDouble();
        gQuadTable3(i) = reader.readDouble();
    }
    for (int i = 0; i <= 100; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(FindQuadrantRow(gQuadTable2(i)), i);
        if (i < 100) {
            EXPECT_EQ(FindQuadrantRow((gQuadTable2(i) + gQuadTable2(i + 1)) / 2.0), i);
        }
    }
    ResetReferenceTables();
}

TEST_F(QuadrantOrifice, ExpansibilityFormula)
{
    // 1 − (0.41 + 0.35 β⁴) x / κ − 0.1 (1 − (1 − x)^(1/κ))^1.15 worked by hand.
    EXPECT_NEAR(CalcQuadrantExpansibility(0.5, 0.1, 1.4), 0.964261244, 1e-9);
    EXPECT_EQ(CalcQuadrantExpansibility(0.5, 0.0, 1.4), 1.0);
}

TEST_F(QuadrantOrifice, OutOfRangeReports)
{
    struct Case {
        double s;
        QString text;
    };
    const Case cases[] = {
        {0.0304, QStringLiteral("Ｓ(=0.0304)が小さすぎます。\n配管径又は差圧を小さくして下さい。")},
        {0.5031, QStringLiteral("Ｓ(=0.5031)が大きすぎます。\n配管径又は差圧を大きくして下さい。")},
        {0.2, QStringLiteral("データが異常のようです。確認してください。")},
    };
    for (const Case &k : cases) {
        RecordingMessageSink sink;
        OrificeResult state;
        state.alpha = 0.7;
        state.beta = 0.5;
        ReportQuadrantSRange(k.s, state);
        EXPECT_EQ(sink.lastText(), k.text);
        EXPECT_EQ(sink.requests().back().buttons, MessageButtons::Ok);
        EXPECT_EQ(sink.requests().back().icon, MessageIcon::None);
        EXPECT_EQ(state.alpha, 0.0);
        EXPECT_EQ(state.beta, 0.0);
    }
}

TEST_F(QuadrantOrifice, BoreFromSAtTheEndsOfTheRange)
{
    OrificeInputs liquid;
    liquid.fluidPhase = 0;
    for (double s : {0.0305, 0.503}) {
        RecordingMessageSink sink;
        OrificeResult state;
        state.pipeId = 100.0f;
        QuadrantBoreFromS(liquid, state, s, 0.0);
        EXPECT_TRUE(sink.requests().empty());
        EXPECT_FALSE(state.calcError);
        EXPECT_EQ(state.epsilon, 1.0);
    }
    for (double s : {0.0304, 0.5031}) {
        RecordingMessageSink sink;
        OrificeResult state;
        state.pipeId = 100.0f;
        QuadrantBoreFromS(liquid, state, s, 0.0);
        EXPECT_EQ(sink.requests().size(), 1u);
        EXPECT_TRUE(state.calcError);
    }
}

TEST_F(QuadrantOrifice, LiquidBoreInterpolatesBetweenRows)
{
    RecordingMessageSink sink;
    OrificeInputs liquid;
    OrificeResult state;
    state.pipeId = 200.0f;
    const double s = (gQuadTable2(10) + gQuadTable2(11)) / 2.0;
    QuadrantBoreFromS(liquid, state, s, 0.0);
    EXPECT_NEAR(state.beta, (gQuadTable1(10) + gQuadTable1(11)) / 2.0, 1e-12);
    EXPECT_NEAR(state.alpha, s / (state.beta * state.beta), 1e-12);
    EXPECT_NEAR(state.radius, (gQuadTable3(10) + gQuadTable3(11)) / 2.0 * 200.0, 1e-9);
    EXPECT_EQ(state.epsilon, 1.0);
}

TEST_F(QuadrantOrifice, GasBoreSatisfiesTheDemandedCoefficient)
{
    RecordingMessageSink sink;
    OrificeInputs gas;
    gas.fluidPhase = 1;
    gas.kappa = 1.4;
    OrificeResult state;
    state.pipeId = 100.0f;
    const double m = 0.15;
    const double x = 0.1;
    QuadrantBoreFromS(gas, state, m, x);
    ASSERT_TRUE(sink.requests().empty());
    EXPECT_NEAR(state.epsilon, CalcQuadrantExpansibility(state.beta, x, 1.4), 1e-5);
    EXPECT_NEAR(state.alpha * state.epsilon * state.beta * state.beta / m, 1.0, 1e-5);
}

TEST_F(QuadrantOrifice, GasIterationLeavingTheRangeReportsWithoutStopping)
{
    // S = m / ε rises above 0.503 on the first pass.
    RecordingMessageSink sink;
    OrificeInputs gas;
    gas.fluidPhase = 1;
    gas.kappa = 1.4;
    OrificeResult state;
    state.pipeId = 100.0f;
    QuadrantBoreFromS(gas, state, 0.50, 0.2);
    ASSERT_EQ(sink.requests().size(), 1u);
    EXPECT_TRUE(sink.lastText().contains(QStringLiteral("が大きすぎます。")));
    EXPECT_FALSE(state.calcError);
    EXPECT_EQ(state.alpha, 0.0);
    EXPECT_EQ(state.beta, 0.0);
}

TEST_F(QuadrantOrifice, ReynoldsLimitsRowsStandForBetaInTenths)
{
    EXPECT_DOUBLE_EQ(QuadrantReynoldsLimits(0.2).lo, gQuadReLimit2(0));
    EXPECT_DOUBLE_EQ(QuadrantReynoldsLimits(0.2).hi, gQuadReLimit1(0));
    EXPECT_NEAR(QuadrantReynoldsLimits(0.45).hi, (gQuadReLimit1(2) + gQuadReLimit1(3)) / 2.0, 1e-9);
    EXPECT_NEAR(QuadrantReynoldsLimits(0.45).lo, (gQuadReLimit2(2) + gQuadReLimit2(3)) / 2.0, 1e-9);
    EXPECT_DOUBLE_EQ(QuadrantReynoldsLimits(0.7).hi, gQuadReLimit1(5));
    EXPECT_DOUBLE_EQ(QuadrantReynoldsLimits(0.75).lo, gQuadReLimit2(5));
    EXPECT_THROW(QuadrantReynoldsLimits(0.15), CalcError);
}

TEST_F(QuadrantOrifice, VenaContractaDownstreamTap)
{
    // β = 0.45 is row 7 exactly; β = 0.475 halfway to row 8.
    EXPECT_NEAR(CalcVCDownstreamTap(0.45, 100.0).value(), gVCTapRatio(7) * 100.0, 1e-9);
    EXPECT_NEAR(CalcVCDownstreamTap(0.475, 100.0).value(), (gVCTapRatio(7) + gVCTapRatio(8)) / 2.0 * 100.0, 1e-9);
    // β = 0.15 falls into row 1, not row 0.
    EXPECT_NEAR(CalcVCDownstreamTap(0.15, 100.0).value(), gVCTapRatio(1) * 100.0, 1e-9);
    EXPECT_THROW(CalcVCDownstreamTap(0.8, 100.0), CalcError);
    EXPECT_THROW(CalcVCDownstreamTap(0.05, 100.0), CalcError);

    // A table without ratios gives no tap, at any β.
    for (int i = gVCTapRatio.lower(); i <= gVCTapRatio.upper(); ++i)
        gVCTapRatio(i) = 0.0;
    EXPECT_FALSE(CalcVCDownstreamTap(0.45, 100.0).has_value());
    EXPECT_FALSE(CalcVCDownstreamTap(0.85, 100.0).has_value());
}
