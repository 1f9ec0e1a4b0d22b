#include "control_valve/cv_operating_point.h"
#include "cv_fixture.h"

#include <gtest/gtest.h>

using CvOperatingPoint = CvTest;

TEST_F(CvOperatingPoint, OpeningByCharacteristic)
{
    // Cv 10, 20, 0.4 and 5 of a valve of rated Cv 20 and rangeability 50.
    struct Case {
        int characteristic;
        const char *texts[4];
    };
    const Case cases[] = {
        {kEqualPercent, {"82", "100", "----", "65"}},
        {kLinear, {"49", "100", "----", "23"}},
        {kButterfly60, {"76", "100", "18", "54"}},
        {kModifiedParabolic, {"62", "100", "----", "42"}},
        {kQuickOpen, {"16", "100", "----", "6"}},
        {kOtherCharacteristic, {"----", "----", "----", "----"}},
        {-1, {"----", "----", "----", "----"}},
    };
    const double cvs[] = {10.0, 20.0, 0.4, 5.0};
    for (const Case &c : cases) {
        for (int i = 0; i < 4; ++i) {
            work.characteristic = c.characteristic;
            work.rangeability = 50.0;
            work.sizingCv = cvs[i];
            EXPECT_EQ(OpeningText(CalcOpening(work, 20.0)), QString::fromUtf8(c.texts[i]))
                << "characteristic " << c.characteristic << ", Cv " << cvs[i];
        }
    }
}

TEST_F(CvOperatingPoint, ButterflyNeedsNoRangeability)
{
    work.characteristic = kButterfly60;
    work.rangeability = 0.0;
    work.sizingCv = 10.0;
    EXPECT_EQ(OpeningText(CalcOpening(work, 20.0)), QStringLiteral("76"));
}

TEST_F(CvOperatingPoint, VelocityTextAndWarningColours)
{
    struct Case {
        double v;
        int phase;
        bool saturated;
        const char *text;
        long long color;
    };
    const Case cases[] = {
        {6.0, kPhaseLiquid, false, "6", kVelocityBlack},
        {6.05, kPhaseLiquid, false, "6.1", kVelocityRed},
        {0.05, kPhaseLiquid, false, "0.1 以下", kVelocityBlack},
        {150.0, kPhaseGas, false, "150", kVelocityBlack},
        {150.5, kPhaseGas, false, "150.5", kVelocityMagenta},
        {200.5, kPhaseGas, false, "200.5", kVelocityRed},
        {60.0, kPhaseSteam, true, "60", kVelocityMagenta},
        {81.0, kPhaseSteam, true, "81", kVelocityRed},
        {81.0, kPhaseSteam, false, "81", kVelocityMagenta},
        {121.0, kPhaseSteam, false, "121", kVelocityRed},
    };
    for (const Case &c : cases) {
        const VelocityDisplay shown = VelocityText(c.v, c.phase, c.saturated);
        EXPECT_EQ(shown.text, QString::fromUtf8(c.text)) << c.v;
        EXPECT_EQ(shown.color, c.color) << c.v;
    }
}

TEST_F(CvOperatingPoint, SteamOutletDensityAndVelocity)
{
    EXPECT_NEAR(SteamOutletDensity(10.0, 473.15), 4.7546, 5e-5);
    gFluidPhase = kPhaseSteam;
    gTempK = 473.15;
    work.outletPressure = 10.0;
    work.massFlow = 1000.0;
    work.boreDia = 50.0;
    const double v = CalcOutletVelocity(work);
    EXPECT_EQ(VelocityText(v, kPhaseSteam, false).text, QStringLiteral("29.8"));
    EXPECT_EQ(gVelocity.value(), v);
}

TEST_F(CvOperatingPoint, GasNoiseWithAndWithoutTheWall)
{
    const double p1 = 11.03323;
    const double p2 = 6.03323;
    const double bare = AerodynamicNoiseLevel(0.9, 10.0, p1, p2, 28.97, 1.4, 0.0);
    EXPECT_NEAR(bare, 124.47, 5e-3);
    EXPECT_EQ(NoiseText(bare), QStringLiteral("124"));
    EXPECT_NEAR(WallTransmissionLoss(1.4, 40.0, 0.9, 10.0), 44.89, 5e-3);
    EXPECT_EQ(NoiseText(AerodynamicNoiseLevel(0.9, 10.0, p1, p2, 28.97, 1.4, 40.0)), QStringLiteral("80"));

    // Through the sized valve: a gas's molecular weight from its normal density.
    gFluidPhase = kPhaseGas;
    gDensityIn = 28.97 / 22.415;
    work.sizingCv = 10.0;
    work.valveFL = 0.9;
    work.inletPressure = p1;
    work.outletPressure = p2;
    work.noiseN = 1.4;
    EXPECT_NEAR(CalcNoiseLevel(work), 124.47, 5e-3);
}

TEST_F(CvOperatingPoint, LiquidNoiseOnlyWhileCavitating)
{
    gFluidPhase = kPhaseLiquid;
    work.sizingCv = 10.0;
    work.valveFL = 0.9;
    work.inletPressure = 11.03323;
    work.outletPressure = 2.0;
    work.vapourPressure = 0.0433;
    EXPECT_EQ(NoiseText(CalcNoiseLevel(work)), QStringLiteral("73"));
    EXPECT_NEAR(work.recoveryPressure, 2.131, 5e-4);
    EXPECT_TRUE(sink.requests().empty());

    work.outletPressure = 6.03323; // above the recovery pressure
    EXPECT_EQ(CalcNoiseLevel(work), 0.0);
    EXPECT_EQ(NoiseText(0.0), QStringLiteral("計算式適用不能  "));
    EXPECT_TRUE(sink.requests().empty());

    work.vapourPressure = 0.0;
    EXPECT_EQ(CalcNoiseLevel(work), 0.0);
    EXPECT_EQ(sink.lastText(), QStringLiteral("飽和蒸気圧力が入力されていないので\n騒音計算は出来ません。"));
    EXPECT_EQ(sink.requests().back().title, QStringLiteral("騒音計算"));
}

TEST_F(CvOperatingPoint, NoiseOfFiftyOrLess)
{
    EXPECT_EQ(NoiseText(50.0), QStringLiteral("50以下"));
    EXPECT_EQ(NoiseText(12.0), QStringLiteral("50以下"));
    EXPECT_EQ(NoiseText(50.4), QStringLiteral("50"));
}
