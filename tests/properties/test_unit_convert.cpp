#include "common/calc_error.h"
#include "properties/process_conditions.h"
#include "properties/unit_convert.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class UnitConvert : public ::testing::Test
{
protected:
    void SetUp() override { ResetProcessConditions(); }
    void TearDown() override { ResetProcessConditions(); }

    // Air as a gas of the block: normal density 1.2928 kg/Nm³.
    static void setAir(double pressure, double tempC, float humidity = 0.0f, double satVapPress = 0.0,
                       double satVapDensity = 0.0)
    {
        gFluidPhase = kPhaseGas;
        gPress = pressure;
        gTempC = tempC;
        gTempK = tempC + 273.15;
        gCompressibility = 1.0;
        gDensityIn = 1.2928;
        gRelHumidity = humidity;
        gSatVapPress = satVapPress;
        gSatVapDensity = satVapDensity;
    }
};

struct PressureCase {
    double value;
    int unit;
    double expected;     // kgf/cm² abs
    double relTolerance; // the lists' own factors against textbook ones
};

TEST_F(UnitConvert, PressureEntriesBecomeAbsoluteKgfPerCm2)
{
    const double atm = 1.03323;
    const PressureCase cases[] = {
        {0.0, 2, 1.03323, 0.0},
        {1.0, 3, 1.03333, 1e-12},
        {760.0, 4, 760.0 / 735.72, 1e-15},           // absolute, no atmosphere added
        {98.0665, 0, 1.0 + atm, 1e-15},              // 1 kgf/cm² = 98.0665 kPa
        {1.0, 1, 10.19716 + atm, 1e-6},              // 1 MPa = 10.19716 kgf/cm²
        {1.0, 5, 1.019716 + atm, 1e-6},              // 1 bar = 1.019716 kgf/cm²
        {14.2233, 6, 1.0 + atm, 3e-4},               // 14.22 in the list, 14.2233 psi textbook
    };
    for (const PressureCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " unit " << c.unit);
        const std::optional<double> result = ConvPressure(c.value, c.unit);
        ASSERT_TRUE(result.has_value());
        EXPECT_NEAR(*result, c.expected, c.expected * c.relTolerance + 1e-15);
    }
    EXPECT_FALSE(ConvPressure(1.0, 7).has_value());
    EXPECT_FALSE(ConvPressure(1.0, -1).has_value());
}

TEST_F(UnitConvert, PressureDifferenceOutInTheBlocksPressureUnit)
{
    EXPECT_FALSE(ConvPressureOut(0.0).has_value()) << "0 is empty, not 0";
    const double expected[] = {98.0665, 0.0980665, 1.0, 10000.0, 735.72, 0.980665, 14.22};
    for (int unit = 0; unit <= 6; ++unit) {
        gPressUnit = std::int16_t(unit);
        const std::optional<double> result = ConvPressureOut(1.0);
        ASSERT_TRUE(result.has_value()) << unit;
        EXPECT_DOUBLE_EQ(*result, expected[unit]) << unit;
    }
    gPressUnit = 7;
    EXPECT_FALSE(ConvPressureOut(1.0).has_value());
}

TEST_F(UnitConvert, DifferentialPressureToMmH2OOverwritesTheArgument)
{
    double mbar = 1.0;
    EXPECT_DOUBLE_EQ(DPToMmH2O(5, mbar), 10.0 / 0.9807);
    EXPECT_DOUBLE_EQ(mbar, 10.0 / 0.9807);

    double mmH2O = 123.4;
    EXPECT_EQ(DPToMmH2O(1, mmH2O), 123.4);
    EXPECT_EQ(mmH2O, 123.4);
    double outside = 5.0;
    EXPECT_EQ(DPToMmH2O(6, outside), 5.0);

    double kPa = 9.80665; // 1 mmH2O = 9.80665 Pa
    EXPECT_NEAR(DPToMmH2O(0, kPa), 1000.0, 1e-9);
    double kgf = 0.25;
    EXPECT_DOUBLE_EQ(DPToMmH2O(2, kgf), 2500.0);
    double mmHg = 735.72;
    EXPECT_NEAR(DPToMmH2O(3, mmHg), 10000.0, 1e-9);
    double psi = 14.22;
    EXPECT_NEAR(DPToMmH2O(4, psi), 10000.0, 1e-9);
}

TEST_F(UnitConvert, DifferentialPressureFromMmH2OKeepsFourSignificantDigits)
{
    struct Case {
        int unit;
        double value;
        double expected;
    };
    const Case cases[] = {
        {1, 1234.5, 1235.0},     // RoundOff half up, 0 decimals
        {1, 999.4, 999.0},       // ln/2.3 just above 3: no decimal (log10 would keep one)
        {1, 12.344, 12.34},
        {1, 0.123456, 0.1235},
        {0, 10000.0, 98.07},     // 1 kgf/cm² = 98.0665 kPa
        {2, 12345.0, 1.235},
        {3, 10000.0, 735.7},
        {4, 10000.0, 14.22},
        {5, 10000.0, 980.7},     // mbar with 0.9807
        {9, 1234.5, 1235.0},     // an index outside the list keeps mmH2O
    };
    for (const Case &c : cases)
        EXPECT_NEAR(DPFromMmH2O(c.unit, c.value), c.expected, 1e-9) << c.unit << " " << c.value;
    for (int unit = 0; unit <= 5; ++unit)
        EXPECT_EQ(DPFromMmH2O(unit, 0.0), 0.0);
    EXPECT_THROW(DPFromMmH2O(1, -1.0), CalcError);
}

TEST_F(UnitConvert, SignificantRoundingUsesTheDivisorTwoPointThree)
{
    EXPECT_DOUBLE_EQ(RoundSignificant(12.34, 3), 12.34);
    EXPECT_DOUBLE_EQ(RoundSignificant(0.5, 3), 0.5);
    EXPECT_DOUBLE_EQ(RoundSignificant(0.123456, 3), 0.1235); // 4 decimals at 0.5 and below 1
    EXPECT_DOUBLE_EQ(RoundSignificant(999.0, 3), 999.0);
    EXPECT_DOUBLE_EQ(RoundSignificant(999.6, 3), 1000.0);
    EXPECT_DOUBLE_EQ(RoundSignificant(17.65728, 4), 17.657);
}

TEST_F(UnitConvert, TemperatureByTheBlocksUnit)
{
    gTempUnit = 2;
    EXPECT_DOUBLE_EQ(ConvTemperature(212.0).value(), 100.0);
    EXPECT_DOUBLE_EQ(ConvTemperature(-40.0).value(), -40.0);
    gTempUnit = 1;
    EXPECT_NEAR(ConvTemperature(373.15).value(), 100.0, 1e-12);
    gTempUnit = 0;
    EXPECT_EQ(ConvTemperature(25.0).value(), 25.0);
    gTempUnit = 3;
    EXPECT_FALSE(ConvTemperature(25.0).has_value());
}

TEST_F(UnitConvert, AbsolutePressureInAndOut)
{
    EXPECT_DOUBLE_EQ(ConvAbsPressure(1.0, 3).value(), 1.03323);
    EXPECT_DOUBLE_EQ(ConvAbsPressure(98.0665, 0).value(), 1.0);
    EXPECT_NEAR(ConvAbsPressure(0.1, 1).value(), 1.019716, 1e-6); // 0.1 MPa
    EXPECT_DOUBLE_EQ(ConvAbsPressure(735.72, 4).value(), 1.0);
    EXPECT_FALSE(ConvAbsPressure(1.0, 7).has_value());

    EXPECT_FALSE(ConvVapourPressureOut(0.0).has_value());
    gVapPressUnit = 3;
    EXPECT_DOUBLE_EQ(ConvVapourPressureOut(1.03323).value(), 1.0);
    gVapPressUnit = 4;
    EXPECT_DOUBLE_EQ(ConvVapourPressureOut(0.024).value(), 17.657);
    gVapPressUnit = 0;
    EXPECT_DOUBLE_EQ(ConvVapourPressureOut(0.024).value(), 2.3536);
    gVapPressUnit = 7;
    EXPECT_FALSE(ConvVapourPressureOut(1.0).has_value());
    gVapPressUnit = 2;
    EXPECT_THROW(ConvVapourPressureOut(-1.0), CalcError);
}

TEST_F(UnitConvert, DensityByPhaseAndUnit)
{
    gFluidPhase = kPhaseLiquid;
    gDensUnit = 1;
    EXPECT_DOUBLE_EQ(ConvDensity(0.8).value(), 800.0);
    gDensUnit = 2;
    EXPECT_FALSE(ConvDensity(0.8).has_value());

    setAir(1.03323, 20.0);
    gDensUnit = 2;
    EXPECT_DOUBLE_EQ(ConvDensity(28.97).value(), 28.97 / 22.415);
    gDensUnit = 4;
    EXPECT_DOUBLE_EQ(ConvDensity(1.0).value(), 1.2928);
    // Dry air at 20 °C and 1 atm weighs 1.2041 kg/m³; its normal density is 1.2928 kg/Nm³.
    gDensUnit = 1;
    EXPECT_NEAR(ConvDensity(1.2041).value(), 1.2928, 1.2928 * 1e-3);
    gDensUnit = 3;
    EXPECT_DOUBLE_EQ(ConvDensity(273.15).value(), 288.75);
    gDensUnit = 5;
    EXPECT_FALSE(ConvDensity(1.0).has_value());

    gFluidPhase = kPhaseSteam;
    gDensUnit = 4;
    EXPECT_EQ(ConvDensity(4.7546).value(), 4.7546);
    gFluidPhase = 3;
    EXPECT_FALSE(ConvDensity(1.0).has_value());
}

TEST_F(UnitConvert, KinematicViscosityUsesTheOperatingDensity)
{
    gViscUnit = 2;
    gDensityOp = 800.0;
    double cSt = 10.0;
    EXPECT_DOUBLE_EQ(ConvViscosity(cSt).value(), 8.0);
    EXPECT_DOUBLE_EQ(cSt, 8.0);

    gViscUnit = 1;
    double mPas = 3.0;
    EXPECT_EQ(ConvViscosity(mPas).value(), 3.0);
    gViscUnit = 3;
    EXPECT_FALSE(ConvViscosity(mPas).has_value());
}

TEST_F(UnitConvert, OperatingDensityOfDryAndHumidAir)
{
    gFluidPhase = kPhaseLiquid;
    gDensityIn = 998.2;
    EXPECT_EQ(CalcOperatingDensity().value(), 998.2);
    gFluidPhase = kPhaseSteam;
    gDensityIn = BlockNumber();
    EXPECT_FALSE(CalcOperatingDensity().has_value()) << "an empty entered density stays empty";

    // Published densities of air at 20 °C and 101.325 kPa: dry 1.2041 kg/m³,
    // 50 % relative humidity 1.1988 kg/m³ (saturation pressure 2.339 kPa =
    // 0.02385 kgf/cm², saturated vapour density 0.01731 kg/m³).
    setAir(1.03323, 20.0);
    EXPECT_NEAR(CalcOperatingDensity().value(), 1.2041, 1.2041 * 1e-3);
    setAir(1.03323, 20.0, 50.0f, 0.02385, 0.01731);
    EXPECT_NEAR(CalcOperatingDensity().value(), 1.1988, 1.1988 * 1e-3);

    gFluidPhase = 3;
    EXPECT_FALSE(CalcOperatingDensity().has_value());
    setAir(1.03323, 20.0);
    gTempK = 0.0;
    EXPECT_THROW(CalcOperatingDensity(), CalcError);
}

TEST_F(UnitConvert, LiquidAndSteamFlowsUseTheEnteredDensity)
{
    gFluidPhase = kPhaseLiquid;
    gDensityIn = 1000.0;
    gDensityOp = 5.0;
    const double expected[] = {60.0, 60000.0, 60.0, 3600.0, 60000.0};
    for (int unit = 0; unit <= 4; ++unit) {
        gFlowUnit = std::int16_t(unit);
        EXPECT_DOUBLE_EQ(ConvFlow(60.0).value(), expected[unit]) << unit;
    }
    EXPECT_EQ(double(gDensityOp), 5.0) << "a liquid leaves the operating density alone";
    gFlowUnit = 5;
    EXPECT_FALSE(ConvFlow(60.0).has_value());

    gFluidPhase = kPhaseSteam;
    gFlowUnit = 1;
    EXPECT_DOUBLE_EQ(ConvFlow(2.5).value(), 2500.0);
    gFlowUnit = 2;
    EXPECT_FALSE(ConvFlow(2.5).has_value());
}

TEST_F(UnitConvert, GasFlowOfNormalVolumeIsIndependentOfOperatingConditions)
{
    for (const auto &[pressure, tempC] : {std::pair{1.03323, 0.0}, {8.0, 20.0}, {30.0, 250.0}}) {
        setAir(pressure, tempC);
        gFlowUnit = 5;
        for (bool wet : {true, false}) {
            gWetBase = wet;
            EXPECT_NEAR(ConvFlow(1000.0).value(), 1292.8, 1e-9) << pressure << " " << tempC << " " << wet;
        }
        gFlowUnit = 6;
        EXPECT_NEAR(ConvFlow(1000.0).value(), 1292.8 * 273.15 / 288.15, 1e-9);
    }
}

TEST_F(UnitConvert, GasFlowWithoutHumidityIsTheSameOnWetAndDryBasis)
{
    setAir(8.0, 40.0);
    for (int unit = 0; unit <= 6; ++unit) {
        gFlowUnit = std::int16_t(unit);
        gWetBase = true;
        const double wet = ConvFlow(250.0).value();
        gWetBase = false;
        const double dry = ConvFlow(250.0).value();
        EXPECT_NEAR(wet, dry, wet * 1e-12) << unit;
    }
    // The operating density of the call is stored: 1.2928 × 8 / 1.03323 × 273.15 / 313.15.
    EXPECT_NEAR(double(gDensityOp), 1.2928 * 8.0 / 1.03323 * 273.15 / 313.15, 1e-12);
    gFlowUnit = 7;
    EXPECT_FALSE(ConvFlow(250.0).has_value());
}

TEST_F(UnitConvert, HumidGasOnDryBasisCarriesItsWaterVapour)
{
    // Air at 60 °C with 80 % humidity: saturation pressure 0.2034 kgf/cm²,
    // saturated vapour density 0.1304 kg/m³.
    setAir(1.03323, 60.0, 80.0f, 0.2034, 0.1304);
    for (int unit = 0; unit <= 6; ++unit) {
        gFlowUnit = std::int16_t(unit);
        gWetBase = true;
        const double wet = ConvFlow(100.0).value();
        gWetBase = false;
        const double dry = ConvFlow(100.0).value();
        EXPECT_GT(dry, wet) << unit;
    }
    // 100 kg/h of dry air on dry basis: the humid flow adds the vapour that
    // fills the same volume, so dry-air mass / humid mass = ρ_dry / ρ_op.
    gFlowUnit = 0;
    const double humidMass = ConvFlow(100.0).value();
    const double dryDensity = 1.2928 * (1.03323 - 0.2034 * 0.8) / 1.03323 * 273.15 / 333.15;
    EXPECT_NEAR(100.0 / humidMass, dryDensity / double(gDensityOp), 1e-6);
    EXPECT_NEAR(double(gDensityOp), dryDensity + 0.1304 * 0.8, 1e-6);
}

TEST_F(UnitConvert, GasFlowWithAZeroPressureRaises)
{
    setAir(0.0, 20.0);
    gFlowUnit = 5;
    gWetBase = true;
    EXPECT_THROW(ConvFlow(100.0), CalcError);
}

TEST(ProcessConditions, ResetEmptiesTheBlockAndReynoldsReadsItsViscosity)
{
    gPress = 5.0;
    gPressUnit = 3;
    gRelHumidity = 50.0f;
    gWetBase = true;
    ResetProcessConditions();
    EXPECT_TRUE(gPress.isEmpty());
    EXPECT_EQ(double(gPress), 0.0) << "empty reads as 0";
    EXPECT_EQ(gPressUnit, 0);
    EXPECT_EQ(gRelHumidity, 0.0f);
    EXPECT_FALSE(gWetBase);

    gViscosity = 1.0;
    EXPECT_NEAR(CalcReynolds(3600.0, 100.0), 12732.3972, 1e-9);
    gViscosity = BlockNumber();
    EXPECT_THROW(CalcReynolds(3600.0, 100.0), CalcError);
    ResetProcessConditions();
}

} // namespace
