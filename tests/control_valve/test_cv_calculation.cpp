#include "control_valve/cv_calculation.h"
#include "cv_fixture.h"
#include "properties/steam_properties.h"
#include "properties/unit_convert.h"

#include <gtest/gtest.h>

using CvStage = CvTest;

TEST_F(CvStage, WaterByBothMethods)
{
    const CvStageOutcome out = RunCvCalculation(WaterEntries(), work);
    EXPECT_TRUE(sink.requests().empty());
    EXPECT_EQ(out.fciText, QStringLiteral("11.67"));
    EXPECT_EQ(out.isaText, QStringLiteral("11.67"));
    EXPECT_FALSE(out.flashShown); // a liquid leaves the flash mark alone
    // ISA: Q = 10 m³/h, not choked (Δp 1 < 0.81 × (P1 − FF Pv) = 4.853).
    EXPECT_NEAR(work.sizingCv, 10.0 / 0.857, 1e-9);
    EXPECT_FALSE(work.chokedIsa);
    EXPECT_NEAR(work.volumeFlow, 10.0, 1e-12);
}

TEST_F(CvStage, LiquidWithoutVapourPressureIsComputedWithoutIt)
{
    CvProcessEntries e = WaterEntries();
    e.vapourPressure.clear();
    e.criticalPressure.clear();
    const CvStageOutcome out = RunCvCalculation(e, work);
    EXPECT_TRUE(sink.requests().empty());
    EXPECT_EQ(out.fciText, QStringLiteral("11.67"));
    EXPECT_EQ(out.isaText, QStringLiteral("11.67"));
}

TEST_F(CvStage, LiquidWithVapourPressureButNoCriticalPressureHasNoIsaResult)
{
    CvProcessEntries e = WaterEntries();
    e.criticalPressure.clear();
    const CvStageOutcome out = RunCvCalculation(e, work);
    EXPECT_EQ(out.fciText, QStringLiteral("11.67"));
    EXPECT_EQ(out.isaText, QString()); // shown empty, never the FCI value
    EXPECT_EQ(work.sizingCv, 0.0);
    ASSERT_EQ(sink.requests().size(), 1u);
    EXPECT_EQ(sink.lastText(), QStringLiteral("液体の飽和蒸気圧力または臨界圧力が未入力のようです。\n確認してください。"));
    EXPECT_EQ(sink.requests().back().title, QStringLiteral("Cv計算"));
}

TEST_F(CvStage, DisplayKeepsFourSignificantDigits)
{
    const std::pair<double, const char *> cases[] = {
        {0.012345, "0.01235"}, {5.6789, "5.679"}, {123.456, "123.5"}, {12345.0, "12350"}, {0.5, "0.5"},
        {11.6686, "11.67"},
    };
    for (const auto &[cv, text] : cases)
        EXPECT_EQ(CvDisplayText(cv), QString::fromUtf8(text)) << cv;
}

TEST_F(CvStage, AirByBothMethods)
{
    const CvStageOutcome out = RunCvCalculation(AirEntries(), work);
    EXPECT_EQ(out.fciText, QStringLiteral("14.58"));
    EXPECT_EQ(out.isaText, QStringLiteral("14.89"));
    EXPECT_NEAR(work.expansionYCv, 0.9342, 5e-5);
    EXPECT_EQ(out.flashShown, false);
}

TEST_F(CvStage, AirAtHalfTheInletPressureIsCritical)
{
    CvProcessEntries e = AirEntries();
    e.outletPressureMode = true;
    e.secondPressure = QStringLiteral("1.983385"); // P2 = P1 / 2
    const CvStageOutcome out = RunCvCalculation(e, work);
    EXPECT_EQ(out.fciText, QStringLiteral("9.223"));  // 238 × P1
    EXPECT_EQ(out.isaText, QStringLiteral("9.993"));
    EXPECT_EQ(out.flashShown, true);
    EXPECT_TRUE(work.chokedIsa);

    // A liquid run afterwards forgets the mark.
    RunCvCalculation(WaterEntries(), work);
    EXPECT_FALSE(work.chokedIsa);
}

TEST_F(CvStage, ExpansionFactorHasItsFloor)
{
    CvProcessEntries e = AirEntries();
    e.secondPressure = QStringLiteral("5.5"); // x = 0.91 above Fk xT = 0.84
    RunCvCalculation(e, work);
    EXPECT_EQ(work.expansionYCv, 0.667);
}

TEST_F(CvStage, SuperheatRaisesTheSteamCv)
{
    CvProcessEntries e = WaterEntries();
    e.phase = kPhaseSteam;
    e.flow = QStringLiteral("1000");
    e.density = QStringLiteral("3");
    e.vapourPressure.clear();
    e.criticalPressure.clear();
    e.kappa = QStringLiteral("1.3");
    gPress = ConvPressure(5.0, kKgfGauge);
    const double saturation = SteamSatTemp().value();

    e.temperature = QString::number(saturation, 'f', 6);
    ReadProcessInputs(e, work);
    const double saturated = CalcFciCv(work);
    e.temperature = QString::number(saturation + 100.0, 'f', 6);
    ReadProcessInputs(e, work);
    const double superheated = CalcFciCv(work);
    EXPECT_NEAR(superheated / saturated, 1.126, 1e-9);
}

TEST_F(CvStage, VapourPressureAboveTheInletPressureStopsTheStage)
{
    CvProcessEntries e = AirEntries();
    e.vapourPressure = QStringLiteral("7"); // left in the box from a liquid
    e.vapourPressureUnit = kKgfAbsolute;
    const CvStageOutcome out = RunCvCalculation(e, work);
    EXPECT_FALSE(out.fciText);
    EXPECT_FALSE(out.isaText);
    EXPECT_EQ(sink.lastText(), QStringLiteral("飽和蒸気圧力が流体圧力より高いので液体では存在できません。"));
    EXPECT_EQ(sink.requests().back().title, QStringLiteral("Cv計算"));
}

TEST_F(CvStage, EmptyFlowEndsWithTheRunTimeMessage)
{
    CvProcessEntries e = WaterEntries();
    e.flow.clear();
    const CvStageOutcome out = RunCvCalculation(e, work);
    EXPECT_FALSE(out.fciText); // the label keeps its text
    ASSERT_EQ(sink.requests().size(), 1u);
    EXPECT_TRUE(sink.lastText().endsWith(QStringLiteral("\nデータを見直してください。")));
    EXPECT_EQ(sink.requests().back().title, QStringLiteral("Cv計算"));
}

TEST_F(CvStage, DefaultsReachTheSheetBeforeTheCalculation)
{
    CvBoxDefaults seen;
    bool computedBefore = true;
    RunCvCalculation(AirEntries(), work, [&](const CvBoxDefaults &defaults) {
        seen = defaults;
        computedBefore = work.calcCv != 0.0;
    });
    EXPECT_EQ(seen.compressibility, QStringLiteral("1.0"));
    EXPECT_EQ(seen.kappa, QStringLiteral("1.4"));
    EXPECT_FALSE(computedBefore);
}
