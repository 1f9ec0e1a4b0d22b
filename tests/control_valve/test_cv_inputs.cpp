#include "common/app_paths.h"
#include "control_valve/cv_inputs.h"
#include "cv_fixture.h"
#include "properties/reference_loading.h"
#include "properties/reference_tables.h"
#include "properties/steam_properties.h"
#include "properties/unit_convert.h"

#include <gtest/gtest.h>

using CvInputs = CvTest;

TEST_F(CvInputs, PressureDropIsTakenOffTheInletPressure)
{
    const CvBoxDefaults defaults = ReadProcessInputs(WaterEntries(), work);
    EXPECT_DOUBLE_EQ(work.inletPressure, 6.03323);
    EXPECT_DOUBLE_EQ(gDiffPress.value(), 1.0);
    EXPECT_DOUBLE_EQ(work.outletPressure, 5.03323);
    EXPECT_DOUBLE_EQ(work.massFlow, 10000.0);
    EXPECT_DOUBLE_EQ(work.liquidSG, 1.0);
    EXPECT_DOUBLE_EQ(work.vapourPressure, 0.0433);
    EXPECT_DOUBLE_EQ(gCritPressure.value(), 225.5);
    EXPECT_TRUE(defaults.isEmpty()); // a liquid has no Z or κ to default
}

TEST_F(CvInputs, DropInMmHgGetsNoAtmosphereTakenOff)
{
    CvProcessEntries e = WaterEntries();
    e.secondPressure = QStringLiteral("735.72");
    e.diffPressUnit = kMmHgUnit;
    ReadProcessInputs(e, work);
    EXPECT_DOUBLE_EQ(gDiffPress.value(), 1.0);
}

TEST_F(CvInputs, OutletPressureIsReadInTheInletUnit)
{
    CvProcessEntries e = WaterEntries();
    e.outletPressureMode = true;
    e.secondPressure = QStringLiteral("4");
    e.diffPressUnit = 0; // kPa: not the outlet pressure's unit
    ReadProcessInputs(e, work);
    EXPECT_DOUBLE_EQ(work.outletPressure, 5.03323);
    EXPECT_NEAR(gDiffPress.value(), 1.0, 1e-12);
}

TEST_F(CvInputs, SteamBelowTwoKelvinOfSuperheatCountsAsSaturated)
{
    CvProcessEntries e = WaterEntries();
    e.phase = kPhaseSteam;
    e.vapourPressure.clear();
    e.criticalPressure.clear();
    e.kappa = QStringLiteral("1.3");
    gPress = ConvPressure(5.0, kKgfGauge);
    const double saturation = SteamSatTemp().value();

    struct Case {
        double above;
        bool saturated;
        double superheat;
    };
    for (const Case c : {Case {1.5, true, 0.0}, Case {2.5, false, 2.5}, Case {1.0, true, 0.0}, Case {30.0, false, 30.0}}) {
        e.temperature = QString::number(saturation + c.above, 'f', 6);
        ReadProcessInputs(e, work);
        EXPECT_EQ(work.saturatedMark, c.saturated) << c.above;
        EXPECT_NEAR(work.superheat, c.superheat, 1e-6) << c.above;
    }
}

TEST_F(CvInputs, GasWithoutZAndKappaTakesOneAndOnePointFour)
{
    // A humidity another sheet left in the block does not make this gas wet.
    gRelHumidity = 60.0f;
    gSatVapPress = 0.3;
    gSatVapDensity = 0.2;
    const CvBoxDefaults defaults = ReadProcessInputs(AirEntries(), work);
    EXPECT_EQ(defaults.compressibility, QStringLiteral("1.0"));
    EXPECT_EQ(defaults.kappa, QStringLiteral("1.4"));
    EXPECT_DOUBLE_EQ(gCompressibility.value(), 1.0);
    EXPECT_DOUBLE_EQ(gKappa.value(), 1.4);
    EXPECT_DOUBLE_EQ(work.kappaRatio, 1.0);
    EXPECT_DOUBLE_EQ(work.gasSG, 1.293 / 1.2928);
    EXPECT_EQ(gRelHumidity, 0.0f);
    EXPECT_NEAR(gDensityOp.value(), 1.293 * 6.03323 / 1.03323 * 273.15 / 293.15, 1e-9);
}

TEST_F(CvInputs, GasDensityAtOperatingConditionsUsesTheZOfTheSameEntry)
{
    CvProcessEntries e = AirEntries();
    e.compressibility = QStringLiteral("0.9");
    e.kappa = QStringLiteral("1.4");
    e.densityUnit = 1; // kg/m³ at operating conditions
    e.density = QStringLiteral("7");
    const CvBoxDefaults defaults = ReadProcessInputs(e, work);
    EXPECT_TRUE(defaults.isEmpty());
    const double normal = 7.0 * 293.15 / 273.15 / 6.03323 * 1.03323 * 0.9;
    EXPECT_NEAR(gDensityIn.value(), normal, 1e-12);
    EXPECT_NEAR(gDensityOp.value(), 7.0, 1e-12);
}

TEST_F(CvInputs, EmptyValveFactorsTakeTheirDefaults)
{
    CvValveEntries v = WorkedValve();
    v.fl.clear();
    v.fd.clear();
    v.noiseN.clear();
    const CvBoxDefaults defaults = ReadValveInputs(v, work);
    EXPECT_EQ(work.valveFL, 0.9);
    EXPECT_EQ(work.valveFd, 1.0);
    EXPECT_EQ(work.noiseN, 1.4);
    EXPECT_EQ(defaults.fl, QStringLiteral("0.9"));
    EXPECT_EQ(defaults.fd, QStringLiteral("1.0"));
    EXPECT_EQ(defaults.noiseN, QStringLiteral("1.4"));
    EXPECT_FALSE(defaults.material);
    EXPECT_EQ(work.ratedCv, 20.0);
    EXPECT_EQ(work.rangeability, 50.0);
    EXPECT_EQ(work.characteristic, 0);
    EXPECT_EQ(work.boreDia, 50.0);
}

TEST_F(CvInputs, PipeInnerDiametersAndTheOutletWallOfAMaterial)
{
    gAppPath = QStringLiteral(ORVEL_SOURCE_DATA_DIR);
    ASSERT_TRUE(LoadMaterials().ok);
    ASSERT_FALSE(gMaterialName(0).isEmpty());
    gTempC = 20.0;
    CvValveEntries v = WorkedValve();
    v.inletPipeOD = QStringLiteral("89.1");
    v.inletPipeWall = QStringLiteral("5.5");
    v.outletPipeOD = QStringLiteral("60.5");
    v.outletPipeWall = QStringLiteral("3.9");
    v.material = gMaterialName(0); // carbon steel, 7850 kg/m³
    v.wallWeight = QStringLiteral("99");
    const CvBoxDefaults defaults = ReadValveInputs(v, work);
    EXPECT_EQ(gCvInletPipeID, float(89.1 - 11.0));
    EXPECT_EQ(gCvOutletPipeID, float(60.5 - 7.8));
    EXPECT_EQ(defaults.material, 0);
    EXPECT_EQ(work.wallDensity, 7850.0);
    EXPECT_EQ(defaults.wallWeight, QStringLiteral("30.6")); // 7850 × 3.9 / 1000
    EXPECT_EQ(work.wallWeight, 30.6);

    // No material named: the entered weight is taken as it stands.
    v.material.clear();
    const CvBoxDefaults typed = ReadValveInputs(v, work);
    EXPECT_FALSE(typed.material);
    EXPECT_FALSE(typed.wallWeight);
    EXPECT_EQ(work.wallWeight, 99.0);
    ResetReferenceTables();
}
