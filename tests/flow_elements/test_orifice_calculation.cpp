#include "flow_elements/orifice_solver.h"

#include "common/number_text.h"
#include "common/numeric_helpers.h"
#include "flow_elements/discharge_coefficients.h"
#include "flow_elements/orifice_entries.h"
#include "flow_elements/orifice_result_texts.h"
#include "flow_elements/quadrant_orifice.h"
#include "orifice_fixture.h"
#include "properties/process_conditions.h"
#include "properties/reference_tables.h"
#include "properties/steam_properties.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// W_max from the flow equation with the coefficients of the result.
double flowOf(const OrificeResult &r, const OrificeInputs &in)
{
    const double d = r.pipeId;
    return kFlowConstant * r.alpha * r.epsilon * r.beta * r.beta * d * d * std::sqrt(r.diffPress * in.densityOp);
}

OrificeInputs reversed(OrificeInputs in, const OrificeResult &sized)
{
    in.boreFromDP = false;
    in.boreAt20 = sized.boreAt20;
    in.diffPress = 0.0;
    return in;
}

} // namespace

class OrificeCalculation : public OrificeFixtureTest
{
};

TEST_F(OrificeCalculation, LiquidFlangeTapsSizedAndCheckedBack)
{
    const OrificeInputs in = LiquidFlangeTaps();
    const OrificeResult sized = RunOrificeCalculation(in);
    ASSERT_TRUE(sized.hasResults) << sized.messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(sink.requests().empty());
    EXPECT_TRUE(sized.extrapolationNote.isEmpty());

    // The pipe at 80 °C, kept as a 32-bit value.
    EXPECT_EQ(sized.pipeId, float(102.3 * (1.0 + 11e-6 * 60.0)));
    EXPECT_NEAR(sized.reNor, 353.6777 * 48000.0 / (0.355 * double(sized.pipeId)), 1e-6);
    // C and α at the normal-flow Reynolds number; the equation at W_max.
    const FlowCoefficients k = CalcOrificeC(0, sized.reNor, sized.beta, sized.pipeId);
    EXPECT_NEAR(sized.c, k.c, 1e-6);
    EXPECT_NEAR(flowOf(sized, in) / in.maxFlow, 1.0, 2e-5);
    EXPECT_EQ(sized.epsilon, 1.0);
    EXPECT_NEAR(sized.boreAt20, sized.beta * double(sized.pipeId) / (1.0 + 16e-6 * 60.0), 1e-9);
    EXPECT_DOUBLE_EQ(sized.reLo, std::max(5000.0, 170.0 * sized.beta * sized.beta * double(sized.pipeId)));
    EXPECT_NEAR(sized.permanentLoss, PermDP(0, 2500.0, sized.alpha, sized.c, sized.beta).value(), 1e-9);

    const OrificeResult back = RunOrificeCalculation(reversed(in, sized));
    ASSERT_TRUE(back.hasResults);
    EXPECT_NEAR(back.beta, sized.beta, 1e-12);
    EXPECT_NEAR(back.diffPress / 2500.0, 1.0, 5e-5);

    const OrificeResultTexts texts =
        FormatOrificeResults(in, sized, 1, QStringLiteral("old"), QStringLiteral("2500"));
    EXPECT_EQ(texts.boreBox, PlainNumberText(RoundOff(sized.boreAt20, 3)));
    EXPECT_EQ(texts.boreResult, texts.boreBox);
    EXPECT_EQ(texts.diffPressResult, QStringLiteral("2500"));
    EXPECT_EQ(texts.dischargeCoef, PlainNumberText(RoundOff(sized.c, 5)));
    EXPECT_TRUE(texts.flowCoef.isEmpty());
    EXPECT_EQ(texts.upstreamTap, QStringLiteral("25.4"));
    EXPECT_EQ(texts.downstreamTap, QStringLiteral("25.4"));
    EXPECT_TRUE(texts.usableHigh.isEmpty());
    EXPECT_TRUE(texts.quadrantRadius.isEmpty());
    EXPECT_TRUE(texts.maxReynolds.contains(u','));
}

TEST_F(OrificeCalculation, GasWithExpansibilityAtTheNormalFlow)
{
    OrificeInputs in;
    in.elementType = 0;
    in.fluidPhase = 1;
    in.maxFlow = 3000.0;
    in.norFlow = 2500.0;
    in.pressure = 8.0;
    in.tempC = 20.0;
    in.densityOp = 9.6;
    in.viscosity = 0.0182;
    in.kappa = 1.4;
    in.diffPress = 5000.0;
    in.pipeIdAt20 = 102.3;
    const OrificeResult sized = RunOrificeCalculation(in);
    ASSERT_TRUE(sized.hasResults) << sized.messages.join(QStringLiteral(" | ")).toStdString();

    const double x = 5000.0 * (2500.0 / 3000.0) * (2500.0 / 3000.0) / 80000.0;
    EXPECT_NEAR(sized.epsilon, CalcExpansibility(0, sized.beta, x, 1.4).value(), 1e-6);
    EXPECT_LT(sized.epsilon, 1.0);
    EXPECT_NEAR(flowOf(sized, in) / in.maxFlow, 1.0, 2e-5);

    const OrificeResult back = RunOrificeCalculation(reversed(in, sized));
    ASSERT_TRUE(back.hasResults);
    EXPECT_NEAR(back.diffPress / 5000.0, 1.0, 1e-4);
    EXPECT_NEAR(back.epsilon, sized.epsilon, 1e-5);
}

TEST_F(OrificeCalculation, SteamThroughAnIsaNozzle)
{
    // Superheated steam at 1.0 MPa abs and 250 °C, its density and κ from the
    // steam properties as the sheet's property requests give them. The
    // viscosity fit needs the coefficients of Steam.dat; the test takes about
    // 0.0176 mPa·s from the steam tables instead.
    ResetProcessConditions();
    gFluidPhase = kPhaseSteam;
    gPress = 1000.0 / 98.0665;
    gTempC = 250.0;
    gTempK = 523.15;
    gDensityIn = SteamDensity();
    gViscosity = 0.0176;
    gKappa = SteamKappa();
    ASSERT_FALSE(gKappa.isEmpty());
    // IAPWS-IF97: v = 0.23275 m³/kg.
    EXPECT_NEAR(gDensityIn.value(), 1.0 / 0.23275, 0.05);

    OrificeInputs in;
    in.elementType = 5;
    in.fluidPhase = gFluidPhase;
    in.maxFlow = 12000.0;
    in.norFlow = 10000.0;
    in.pressure = gPress;
    in.tempC = gTempC;
    in.densityOp = gDensityIn;
    in.viscosity = gViscosity;
    in.kappa = gKappa;
    in.diffPress = 4000.0;
    in.pipeIdAt20 = 154.1;
    in.pipeExpansion = 11.7;
    in.boreExpansion = 17.3;
    ResetProcessConditions();
    const OrificeResult sized = RunOrificeCalculation(in);
    ASSERT_TRUE(sized.hasResults) << sized.messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(sink.requests().empty());

    const FlowCoefficients k = CalcNozzleC(5, sized.reNor, sized.beta);
    EXPECT_NEAR(sized.c, k.c, 1e-6);
    const double x = 4000.0 * (10000.0 / 12000.0) * (10000.0 / 12000.0) / (10000.0 * in.pressure);
    EXPECT_NEAR(sized.epsilon, CalcExpansibility(5, sized.beta, x, in.kappa).value(), 1e-6);
    EXPECT_NEAR(flowOf(sized, in) / in.maxFlow, 1.0, 2e-5);
    EXPECT_EQ(sized.reLo, sized.beta < 0.44 ? 70000.0 : 20000.0);
    EXPECT_EQ(sized.reHi, 1e7);

    const OrificeResultTexts texts = FormatOrificeResults(in, sized, 1, QString(), QStringLiteral("4000"));
    EXPECT_EQ(texts.usableLow, PlainNumberText(RoundOff(sized.reLo / sized.reMax, 2) * 100.0));
    EXPECT_EQ(texts.usableHigh, PlainNumberText(RoundOff(1e7 / sized.reMax, 2) * 100.0));
    EXPECT_EQ(texts.upstreamTap, QStringLiteral("       "));
}

TEST_F(OrificeCalculation, PipeOutsideTheStandardAnsweredBothWays)
{
    OrificeInputs in = LiquidFlangeTaps();
    in.pipeIdAt20 = 40.0;
    in.maxFlow = 12000.0;
    in.norFlow = 10000.0;

    sink.queueAnswer(MessageAnswer::No);
    const OrificeResult refused = RunOrificeCalculation(in);
    EXPECT_FALSE(refused.hasResults);
    EXPECT_TRUE(refused.calcError);
    EXPECT_EQ(sink.requests().size(), 1u);

    sink.clear();
    sink.queueAnswer(MessageAnswer::Yes);
    const OrificeResult accepted = RunOrificeCalculation(in);
    ASSERT_TRUE(accepted.hasResults) << accepted.messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(sink.requests().size(), 1u);
    EXPECT_EQ(accepted.extrapolationNote, QStringLiteral("（外挿計算）"));
    EXPECT_FALSE(accepted.calcError);
}

TEST_F(OrificeCalculation, FlowAndRunTimeFailures)
{
    OrificeInputs in = LiquidFlangeTaps();
    in.norFlow = in.maxFlow; // equal flows are fine
    EXPECT_TRUE(RunOrificeCalculation(in).hasResults);

    in.norFlow = in.maxFlow + 0.001;
    const OrificeResult overflow = RunOrificeCalculation(in);
    EXPECT_FALSE(overflow.hasResults);
    EXPECT_EQ(sink.lastText(), QStringLiteral("常用流量が最大目盛流量を超えています"));

    in = LiquidFlangeTaps();
    in.viscosity = 0.0;
    sink.clear();
    const OrificeResult noViscosity = RunOrificeCalculation(in);
    EXPECT_FALSE(noViscosity.hasResults);
    EXPECT_EQ(noViscosity.failureText, QStringLiteral("0 で除算しました。\nデータを見直してください。"));
    ASSERT_EQ(sink.requests().size(), 1u);
    EXPECT_EQ(sink.lastText(), noViscosity.failureText);
    EXPECT_EQ(sink.requests().back().icon, MessageIcon::Warning);
}

TEST_F(OrificeCalculation, QuadrantEdgeSizedAndCheckedBack)
{
    OrificeInputs in;
    in.elementType = 4;
    in.maxFlow = 3000.0;
    in.norFlow = 2500.0;
    in.pressure = 3.0;
    in.tempC = 20.0;
    in.densityOp = 900.0;
    in.viscosity = 20.0;
    in.diffPress = 2000.0;
    in.pipeIdAt20 = 50.0;
    const OrificeResult sized = RunOrificeCalculation(in);
    ASSERT_TRUE(sized.hasResults) << sized.messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_NEAR(flowOf(sized, in) / in.maxFlow, 1.0, 1e-9);
    EXPECT_NEAR(sized.s, sized.alpha * sized.beta * sized.beta, 1e-12);

    const OrificeResult back = RunOrificeCalculation(reversed(in, sized));
    ASSERT_TRUE(back.hasResults);
    EXPECT_NEAR(back.diffPress / 2000.0, 1.0, 1e-9);
    EXPECT_NEAR(back.radius, sized.radius, 1e-9);

    const OrificeResultTexts texts = FormatOrificeResults(in, sized, 1, QString(), QString());
    EXPECT_EQ(texts.flowCoef, PlainNumberText(RoundOff(sized.alpha, 5)));
    EXPECT_TRUE(texts.dischargeCoef.isEmpty());
    EXPECT_EQ(texts.quadrantRadius, PlainNumberText(RoundOff(sized.radius, 2)));
    EXPECT_FALSE(texts.usableHigh.isEmpty());
}

TEST_F(OrificeCalculation, VenaContractaLossAndTap)
{
    OrificeInputs in = LiquidFlangeTaps();
    in.elementType = 3;
    in.tempC = 20.0;
    in.pipeIdAt20 = 100.0;
    const OrificeResult sized = RunOrificeCalculation(in);
    ASSERT_TRUE(sized.hasResults) << sized.messages.join(QStringLiteral(" | ")).toStdString();
    // The loss is formed with C = α √(1 − β⁴): well below the whole Δp.
    const double beta4 = std::pow(sized.beta, 4);
    EXPECT_NEAR(sized.permanentLoss,
                PermDP(0, 2500.0, 0.0, sized.alpha * std::sqrt(1.0 - beta4), sized.beta).value(), 1e-9);
    EXPECT_LT(sized.permanentLoss, 2500.0);

    const OrificeResultTexts texts = FormatOrificeResults(in, sized, 1, QString(), QString());
    EXPECT_EQ(texts.upstreamTap, QStringLiteral("100"));
    EXPECT_EQ(texts.downstreamTap,
              QStringLiteral("Uf ") + PlainNumberText(RoundOff(CalcVCDownstreamTap(sized.beta, 100.0).value(), 1)));
    EXPECT_TRUE(texts.dischargeCoef.isEmpty());
    EXPECT_FALSE(texts.flowCoef.isEmpty());

    // Without tap ratios (the shipped Orifice.dat) the downstream tap is
    // empty, not a position of 0.
    for (int i = gVCTapRatio.lower(); i <= gVCTapRatio.upper(); ++i)
        gVCTapRatio(i) = 0.0;
    const OrificeResultTexts noTable = FormatOrificeResults(in, sized, 1, QString(), QString());
    EXPECT_EQ(noTable.upstreamTap, QStringLiteral("100"));
    EXPECT_TRUE(noTable.downstreamTap.isEmpty());
}

TEST_F(OrificeCalculation, DecimalsFollowTheDifferentialPressureUnit)
{
    const int dpDecimals[] = {3, 1, 5, 3, 4, 2};
    const int lossDecimals[] = {2, 0, 4, 2, 3, 1};
    for (std::int16_t unit = 0; unit <= 5; ++unit) {
        EXPECT_EQ(DiffPressDecimals(unit), dpDecimals[unit]);
        EXPECT_EQ(PermanentLossDecimals(unit), lossDecimals[unit]);
    }
    EXPECT_THROW(DiffPressDecimals(6), CalcError);

    // 93.762 mmH2O is 0.13333 psi: four decimals for the Δp, three for the
    // permanent loss.
    OrificeInputs in = LiquidFlangeTaps();
    in.elementType = 1;
    in.boreFromDP = false;
    OrificeResult result;
    result.diffPress = 93.762;
    result.permanentLoss = 93.762;
    result.reMax = 1e5;
    result.reNor = 8e4;
    result.reLo = 5000;
    result.reHi = 1e38;
    const OrificeResultTexts psi = FormatOrificeResults(in, result, 4, QStringLiteral("40"), QString());
    EXPECT_EQ(psi.diffPressBox, QStringLiteral("0.1333"));
    EXPECT_EQ(psi.diffPressResult, psi.diffPressBox);
    EXPECT_EQ(psi.boreResult, QStringLiteral("40"));
    EXPECT_EQ(psi.permanentLoss, QStringLiteral("0.133"));
    EXPECT_EQ(psi.upstreamTap, QStringLiteral("102.3"));
    EXPECT_EQ(psi.downstreamTap, QStringLiteral("Uf 51.2"));
    EXPECT_EQ(psi.usableLow, QStringLiteral("5"));
    EXPECT_TRUE(psi.usableHigh.isEmpty());
}

TEST(OrificeEntries, GasAndSteamDefaultsAndTheHumidGasCheck)
{
    RecordingMessageSink sink;

    OrificeEntries liquid; // nothing entered: no message for a liquid
    EXPECT_FALSE(ReviewOrificeEntries(liquid).inputError);
    EXPECT_TRUE(sink.requests().empty());

    OrificeEntries gas;
    gas.fluidPhase = 1;
    gas.kappa = 1.3;
    const OrificeEntryReview dryGas = ReviewOrificeEntries(gas);
    ASSERT_EQ(sink.requests().size(), 1u);
    EXPECT_EQ(sink.lastText(), QStringLiteral("偏差係数が入力されていないので\n1として計算します"));
    EXPECT_TRUE(dryGas.compressibilityDefaulted);
    EXPECT_EQ(dryGas.compressibility, 1.0);
    EXPECT_FALSE(dryGas.kappaDefaulted);

    sink.clear();
    gas.relHumidity = 50.0f;
    const OrificeEntryReview humid = ReviewOrificeEntries(gas);
    EXPECT_TRUE(humid.inputError);
    ASSERT_EQ(sink.requests().size(), 1u); // reading stops before the compressibility
    EXPECT_EQ(sink.lastText(), QStringLiteral("飽和蒸気圧力が入力されていません"));

    sink.clear();
    OrificeEntries steam;
    steam.fluidPhase = 2;
    const OrificeEntryReview steamReview = ReviewOrificeEntries(steam);
    ASSERT_EQ(sink.requests().size(), 1u);
    EXPECT_EQ(sink.lastText(), QStringLiteral("ｱｲｾﾞﾝﾄﾛﾋﾟｯｸ指数が入力されていないので\n1.4として計算します"));
    EXPECT_EQ(steamReview.kappa, 1.4);
    EXPECT_FALSE(steamReview.compressibilityDefaulted);
}
