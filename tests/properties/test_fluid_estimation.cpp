#include "common/calc_error.h"
#include "common/message_box.h"
#include "common/numeric_helpers.h"
#include "estimation_fixture.h"
#include "properties/fluid_estimation.h"
#include "properties/process_conditions.h"
#include "properties/reference_tables.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

namespace {

const QString kTitle = QStringLiteral("物性推算");
constexpr double kAtm = 1.03323; // kgf/cm² abs

using Fields = std::initializer_list<std::pair<int, const char *>>;

class FluidEstimation : public EstimationTest
{
protected:
    static void setLiquid(int idx, Fields fields)
    {
        for (const auto &[field, text] : fields)
            gLiqProp(idx, field) = QString::fromUtf8(text);
    }
    static void setGas(int idx, Fields fields)
    {
        for (const auto &[field, text] : fields)
            gGasProp(idx, field) = QString::fromUtf8(text);
    }

    // Exactly one message, with this text and the estimation title.
    void expectMessage(const QString &text, const QString &title = kTitle)
    {
        ASSERT_EQ(messages.requests().size(), 1u) << messages.lastText().toStdString();
        EXPECT_EQ(messages.requests()[0].text, text);
        EXPECT_EQ(messages.requests()[0].title, title);
        messages.clear();
    }
    void expectNoMessage()
    {
        EXPECT_TRUE(messages.requests().empty()) << messages.lastText().toStdString();
    }
};

// Fixture records with published constants. Liquids:
//  0 water: density formula "H2O"; viscosity a × e^(b / (c + T)) converted from
//    the Vogel form μ = 0.02414 mPa·s × 10^(247.8 K / (T - 140 K))
//    (Al-Shemmeri, Engineering Fluid Mechanics, 2012): a = 0.02414,
//    b = 247.8 ln 10 = 570.58, c = 273.15 - 140 = 133.15; vapour pressure "H2O";
//    critical pressure 22.064 MPa (IAPWS).
//  1 ammonia: density formula "NH3".
//  2 ammonia: density formula "2" from 638.6 kg/m³ at 273.15 K (Merck Index)
//    and Tc = 405.56 K.
//  3 benzene: vapour pressure type "1" from the Antoine constants of the NIST
//    Chemistry WebBook (log10 p/bar = 4.01814 - 1203.835 / (T/K - 53.226),
//    287.7 to 354.07 K) brought to kgf/cm² and °C: a = 4.01814 + log10 1.0197162,
//    c = 273.15 - 53.226.
//  4 water: viscosity type 3, Poiseuille's formula 1.78 / (1 + 0.0337 T + 0.000221 T²).
void fillPublishedLiquids()
{
    auto set = [](int idx, Fields fields) {
        for (const auto &[field, text] : fields)
            gLiqProp(idx, field) = QString::fromUtf8(text);
    };
    set(0, {{kLiqName, "水"}, {kLiqDensityType, "H2O"}, {kLiqViscosityType, "2"},
            {kLiqViscosityCoef, "0.02414"}, {kLiqViscosityCoef + 1, "570.58"}, {kLiqViscosityCoef + 2, "133.15"},
            {kLiqViscosityLowest, "0"}, {kLiqViscosityHighest, "100"}, {kLiqCriticalPressure, "22.064"},
            {kLiqVapourType, "H2O"}});
    set(1, {{kLiqName, "アンモニア"}, {kLiqDensityType, "NH3"}, {kLiqVapourType, "     "}});
    set(2, {{kLiqName, "アンモニア"}, {kLiqDensityType, "2"}, {kLiqDensityCoef, "638.6"},
            {kLiqDensityCoef + 1, "273.15"}, {kLiqDensityCoef + 2, "405.56"}});
    set(3, {{kLiqName, "ベンゼン"}, {kLiqVapourType, "1"}, {kLiqVapourCoef, "4.0266195"},
            {kLiqVapourCoef + 1, "1203.835"}, {kLiqVapourCoef + 2, "219.924"}, {kLiqVapourLowest, "14.55"},
            {kLiqVapourHighest, "80.92"}});
    set(4, {{kLiqName, "水"}, {kLiqViscosityType, "3"}, {kLiqViscosityCoef, "0.0337"},
            {kLiqViscosityCoef + 1, "0.000221"}, {kLiqViscosityCoef + 2, "1.78"}});
}

// Gases: critical constants and molar masses of the NIST Chemistry WebBook.
//  0 nitrogen: M 28.0134, Pc 3.3958 MPa, Tc 126.19 K; viscosity type 4; molar
//    heat type 1 from Reid, Prausnitz and Poling, The Properties of Gases and
//    Liquids (Cp = 31.15 - 1.357e-2 T + 2.680e-5 T² - 1.168e-8 T³ J/(mol K))
//    divided by 4.184 to cal/(mol K).
//  1 methane: M 16.043, Pc 4.599 MPa, Tc 190.56 K; viscosity type 4.
//  2 nitrogen: viscosity type 2 (Sutherland) with 0.0166 mPa·s at 0 °C (CRC
//    Handbook) and the Sutherland constant 111 K (Crane, Technical Paper 410).
void fillPublishedGases()
{
    auto set = [](int idx, Fields fields) {
        for (const auto &[field, text] : fields)
            gGasProp(idx, field) = QString::fromUtf8(text);
    };
    set(0, {{kGasName, "窒素"}, {kGasMolarMass, "28.0134"}, {kGasNormalDensity, "0"},
            {kGasCriticalPressure, "3.3958"}, {kGasCriticalTemp, "126.19"}, {kGasNormalZ, "0"},
            {kGasViscosityType, "4"}, {kGasHeatType, "1"}, {kGasHeatCoef, "7.44503"},
            {kGasHeatCoef + 1, "-3.24331e-3"}, {kGasHeatCoef + 2, "6.40535e-6"}, {kGasHeatCoef + 3, "-2.79159e-9"},
            {kGasHeatLowest, "     "}, {kGasHeatHighest, "     "}});
    set(1, {{kGasName, "メタン"}, {kGasMolarMass, "16.043"}, {kGasNormalDensity, "0"},
            {kGasCriticalPressure, "4.599"}, {kGasCriticalTemp, "190.56"}, {kGasNormalZ, "0"},
            {kGasViscosityType, "4"}});
    set(2, {{kGasName, "窒素"}, {kGasMolarMass, "28.0134"}, {kGasCriticalPressure, "3.3958"},
            {kGasCriticalTemp, "126.19"}, {kGasViscosityType, "2"}, {kGasViscosityCoef, "0.0166"},
            {kGasViscosityCoef + 1, "111"}});
}

// --- Range rule -------------------------------------------------------------------

TEST_F(FluidEstimation, RangeRuleExchangesReversedBoundsAndSkipsMissingOnes)
{
    const TemperatureRange reversed = ReadTemperatureRange("100", "-20", RangeBoundRule::NotEmpty);
    EXPECT_TRUE(reversed.contains(0.0));
    EXPECT_FALSE(reversed.contains(150.0));
    EXPECT_EQ(reversed.text(), QStringLiteral("-20～100"));

    // An empty text is no bound for density, viscosity and vapour pressure,
    // but a bound of 0 for the specific heat, where five blanks mean none.
    EXPECT_TRUE(ReadTemperatureRange("", "", RangeBoundRule::NotEmpty).contains(1e6));
    EXPECT_FALSE(ReadTemperatureRange("-50", "", RangeBoundRule::NotFiveBlanks).contains(10.0));
    EXPECT_TRUE(ReadTemperatureRange("-50", "     ", RangeBoundRule::NotFiveBlanks).contains(10.0));
    EXPECT_FALSE(ReadTemperatureRange("     ", "     ", RangeBoundRule::NotEmpty).contains(10.0));

    // A lone lowest bound stays the lowest bound (no exchange with a missing 0).
    const TemperatureRange fromHundred = ReadTemperatureRange("100", "", RangeBoundRule::NotEmpty);
    EXPECT_FALSE(fromHundred.contains(50.0));
    EXPECT_TRUE(fromHundred.contains(150.0));
    EXPECT_EQ(fromHundred.text(), QStringLiteral("100～"));
}

// --- Liquid density ---------------------------------------------------------------

TEST_F(FluidEstimation, LiquidDensityWorkedValues)
{
    setLiquid(0, {{kLiqDensityType, "1"}, {kLiqDensityCoef, "1000"}});
    setLiquid(1, {{kLiqDensityType, "NH3"}});
    setLiquid(2, {{kLiqDensityType, "H2O"}});
    struct Case {
        int idx;
        double tempC;
        int unit;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {0, 25.0, 0, 1000.0}, {0, 25.0, 1, 1.0},   {0, 25.0, 2, std::nullopt},
        {1, 0.0, 0, 638.6},   {2, 20.0, 0, 998.2}, {2, 20.0, 1, 0.998},
    };
    for (const Case &c : cases) {
        setConditions(kAtm, c.tempC);
        gDensUnit = std::int16_t(c.unit);
        EXPECT_EQ(EstLiqDensity(c.idx), c.expected) << c.idx << " at " << c.tempC << " unit " << c.unit;
    }
    expectNoMessage();
}

TEST_F(FluidEstimation, LiquidDensityAgreesWithPublishedValues)
{
    fillPublishedLiquids();
    struct Case {
        int idx;
        double tempC;
        double published; // kg/m³
        double tolerance;
    };
    const Case cases[] = {
        {0, 20.0, 998.21, 0.1},  // water, IAPWS-95
        {0, 80.0, 971.79, 0.2},  // water, IAPWS-95
        {1, 15.0, 617.5, 1.0},   // ammonia, saturated liquid, Merck Index
        {1, 35.0, 587.5, 1.0},   // ammonia, Merck Index
        {2, 15.0, 617.5, 6.0},   // ammonia by the reduced-temperature formula, within 1 %
        {2, -33.35, 681.8, 6.8}, // ammonia at its normal boiling point, Merck Index
        {2, 35.0, 587.5, 5.9},
    };
    for (const Case &c : cases) {
        setConditions(kAtm, c.tempC);
        EXPECT_NEAR(EstLiqDensity(c.idx).value(), c.published, c.tolerance) << c.idx << " at " << c.tempC;
    }
    expectNoMessage();
}

TEST_F(FluidEstimation, LiquidDensityTypeTwoGivesTheReferenceDensityAtItsReferenceTemperature)
{
    fillPublishedLiquids();
    setConditions(kAtm, 0.0); // 273.15 K, the reference temperature of record 2
    EXPECT_EQ(EstLiqDensity(2), 638.6);
    EXPECT_DOUBLE_EQ(LiqDensityTrFactor(0.0), 1.05 - 1.0 / 320000.0);
}

TEST_F(FluidEstimation, LiquidDensityRefusals)
{
    setLiquid(0, {{kLiqDensityType, "     "}});
    setLiquid(1, {{kLiqDensityType, "1"}, {kLiqDensityCoef, "1000"}, {kLiqDensityLowest, "100"},
                  {kLiqDensityHighest, "-20"}});
    setLiquid(2, {{kLiqDensityType, "4"}, {kLiqDensityCoef, "1000"}});
    setLiquid(3, {{kLiqDensityType, "2"}, {kLiqDensityCoef, "638.6"}, {kLiqDensityCoef + 1, "273.15"}});

    setConditions(kAtm, 0.0);
    EXPECT_EQ(EstLiqDensity(0), std::nullopt);
    expectMessage(QStringLiteral("密度推算式が登録されていません。"));

    EXPECT_EQ(EstLiqDensity(1), 1000.0); // 0 °C lies inside the reversed range
    expectNoMessage();
    setConditions(kAtm, 150.0);
    EXPECT_EQ(EstLiqDensity(1), std::nullopt);
    expectMessage(QStringLiteral("密度推算式の適用温度範囲は-20～100℃です。"));

    // A type that is not known keeps its result 0, but says why.
    EXPECT_EQ(EstLiqDensity(2), 0.0);
    expectMessage(QStringLiteral("密度推算式が登録されていません。"));

    // Type "2" without a critical temperature: a message, never inf.
    EXPECT_EQ(EstLiqDensity(3), std::nullopt);
    expectMessage(QStringLiteral("臨界温度が登録されていないため推算できません。"));

    EXPECT_THROW(EstLiqDensity(51), CalcError);
}

// --- Liquid viscosity -------------------------------------------------------------

TEST_F(FluidEstimation, LiquidViscosityAgreesWithPublishedValues)
{
    fillPublishedLiquids();
    // Water at 0.1 MPa, IAPWS 2008 viscosity formulation: 1.0016 mPa·s at
    // 20 °C, 0.3544 mPa·s at 80 °C.
    for (int idx : {0, 4}) {
        setConditions(kAtm, 20.0);
        EXPECT_NEAR(EstLiqViscosity(idx).value(), 1.0016, 0.02) << idx;
        setConditions(kAtm, 80.0);
        EXPECT_NEAR(EstLiqViscosity(idx).value(), 0.3544, 0.0071) << idx;
    }
    // In cSt with the density 971.79 kg/m³: 0.3647 cSt.
    gViscUnit = 2;
    gDensityIn = 971.79;
    EXPECT_NEAR(EstLiqViscosity(0).value(), 0.3647, 0.0073);
    expectNoMessage();
}

TEST_F(FluidEstimation, LiquidViscosityTypeOneAtZeroGivesCoefficientAUnchanged)
{
    setLiquid(0, {{kLiqViscosityType, "1"}, {kLiqViscosityCoef, "1.79215"}, {kLiqViscosityLowest, "10"},
                  {kLiqViscosityHighest, "90"}});
    setConditions(kAtm, 0.0);
    gViscUnit = 2; // cSt, with no density entered
    EXPECT_EQ(EstLiqViscosity(0), 1.79215);
    expectNoMessage();
}

TEST_F(FluidEstimation, LiquidViscosityRefusals)
{
    setLiquid(0, {{kLiqViscosityType, "     "}});
    setLiquid(1, {{kLiqViscosityType, "2"}, {kLiqViscosityCoef, "0.02414"}, {kLiqViscosityCoef + 1, "570.58"},
                  {kLiqViscosityCoef + 2, "133.15"}, {kLiqViscosityLowest, "100"}, {kLiqViscosityHighest, "-20"}});
    setLiquid(2, {{kLiqViscosityType, "7"}, {kLiqViscosityCoef, "1"}});

    setConditions(kAtm, 20.0);
    EXPECT_EQ(EstLiqViscosity(0), std::nullopt);
    expectMessage(QStringLiteral("粘性係数推算式が登録されていません。"));

    setConditions(kAtm, 120.0);
    EXPECT_EQ(EstLiqViscosity(1), std::nullopt);
    expectMessage(QStringLiteral("粘性係数推算式の適用温度範囲は-20～100℃です。"));

    EXPECT_EQ(EstLiqViscosity(2), 0.0);
    expectMessage(QStringLiteral("粘性係数推算式が登録されていません。"));

    // cSt with no density: the division fails for the caller to report.
    setConditions(kAtm, 20.0);
    gViscUnit = 2;
    EXPECT_THROW(EstLiqViscosity(1), CalcError);
}

// --- Liquid vapour pressure and critical pressure ---------------------------------

TEST_F(FluidEstimation, VapourPressureAgreesWithPublishedValues)
{
    fillPublishedLiquids();
    struct Case {
        int idx;
        double tempC;
        double published; // kPa absolute
        double tolerance;
    };
    const Case cases[] = {
        {0, 20.0, 2.3393, 0.005},  // water, IAPWS-95
        {0, 100.0, 101.42, 0.3},   // water, IAPWS-95
        {3, 20.0, 10.0, 0.1},      // benzene, CRC Handbook
        {3, 80.09, 101.325, 0.5},  // benzene, normal boiling point
    };
    for (const Case &c : cases) {
        setConditions(kAtm, c.tempC);
        EXPECT_NEAR(EstLiqVapourPressure(c.idx), c.published, c.tolerance) << c.idx << " at " << c.tempC;
    }
    // The same pressure in mmHg: 101.325 kPa is 760 mmHg.
    gVapPressUnit = 4;
    EXPECT_NEAR(EstLiqVapourPressure(3), 760.0, 4.0);
    expectNoMessage();
}

TEST_F(FluidEstimation, VapourPressureRefusalsGiveZero)
{
    fillPublishedLiquids();
    setLiquid(5, {{kLiqVapourType, "3"}});

    setConditions(kAtm, 120.0);
    EXPECT_EQ(EstLiqVapourPressure(3), 0.0);
    expectMessage(QStringLiteral("蒸気圧推算式の適用温度範囲は14.55～80.92℃です。"));

    setConditions(kAtm, -1.0);
    EXPECT_EQ(EstLiqVapourPressure(0), 0.0);
    expectMessage(QStringLiteral("蒸気圧推算式の適用温度範囲 は 0℃以上です。"));

    setConditions(kAtm, 380.0); // above the critical point of water
    EXPECT_EQ(EstLiqVapourPressure(0), 0.0);
    setConditions(kAtm, 20.0);
    EXPECT_EQ(EstLiqVapourPressure(1), 0.0); // no formula stored
    expectNoMessage();

    EXPECT_EQ(EstLiqVapourPressure(5), 0.0);
    expectMessage(QStringLiteral("蒸気圧推算式が登録されていません。"));
}

TEST_F(FluidEstimation, CriticalPressureInEachUnit)
{
    fillPublishedLiquids();
    gLiqProp(1, kLiqCriticalPressure) = QStringLiteral("22.0640");
    // 22.064 MPa = 224.99 kgf/cm² = 217.75 atm = 220.64 bar.
    struct Case {
        int unit;
        QString expected;
    };
    const Case cases[] = {
        {0, QStringLiteral("22064")}, {1, QStringLiteral("22.064")}, {2, QStringLiteral("224.99")},
        {3, QStringLiteral("217.75")}, {5, QStringLiteral("220.64")}, {7, QString()},
    };
    for (const Case &c : cases) {
        gPcUnit = std::int16_t(c.unit);
        EXPECT_EQ(GetLiqCriticalPressure(0), c.expected) << c.unit;
    }
    gPcUnit = 1;
    EXPECT_EQ(GetLiqCriticalPressure(1), QStringLiteral("22.0640")); // the text as stored
    gLiqProp(2, kLiqCriticalPressure) = QStringLiteral("不明");
    EXPECT_THROW(GetLiqCriticalPressure(2), CalcError);
    expectNoMessage();
}

// --- Compressibility --------------------------------------------------------------

TEST_F(FluidEstimation, GeneralizedCompressibility)
{
    const double pc = 40.0;
    const double tc = 150.0;
    const double expected = 1.0 - 0.05 * std::exp(-1.01229 - 3.4861 * std::log(2.0));
    EXPECT_NEAR(CalcZFactor(0.05 * pc, 2.0 * tc, pc, tc).value(), expected, 1e-12);
    EXPECT_NEAR(expected, 0.998378, 5e-7);
    expectNoMessage();

    EXPECT_EQ(CalcZFactor(1.2 * pc, 2.0 * tc, pc, tc), 1.0);
    expectMessage(QStringLiteral("圧縮係数推算式は、Pr=1.0 以上をサポートしておりません。  Pr= 1.2"));

    // Below the chart (Pr 0.8, Tr 0.9, a liquid): the message with the
    // program's title, and 1.
    EXPECT_EQ(CalcZFactor(0.8 * pc, 0.9 * tc, pc, tc), 1.0);
    expectMessage(QStringLiteral("圧縮係数推算式のサポート外です。"), QString());

    EXPECT_EQ(CalcZFactor(10.0, 300.0, 0.0, tc), std::nullopt);
    EXPECT_EQ(CalcZFactor(10.0, 300.0, pc, 0.0), std::nullopt);
    expectNoMessage();
}

TEST_F(FluidEstimation, CompressibilityOfARecord)
{
    fillPublishedGases();
    const double pc = 4.599 * 1000.0 / 98.0665; // methane, kgf/cm²
    setConditions(20.0, 0.0);
    const double z = CalcZFactor(20.0, 273.15, pc, 190.56).value();
    const double zn = CalcZFactor(kAtm, 273.15, pc, 190.56).value();
    EXPECT_LT(zn, 1.0);
    EXPECT_EQ(EstGasZ(1), RoundOff(z, 3));
    EXPECT_EQ(EstGasZRatio(1), RoundOff(z / zn, 3));

    setGas(1, {{kGasNormalZ, "0.998"}});
    EXPECT_EQ(EstGasZRatio(1), RoundOff(z / 0.998, 3));
    expectNoMessage();

    setConditions(1.2 * pc, 0.0);
    EXPECT_EQ(EstGasZ(1), 1.0);
    expectMessage(QStringLiteral("圧縮係数推算式は、Pr=1.0 以上をサポートしておりません。  Pr= 1.2"));
}

TEST_F(FluidEstimation, MissingCriticalPointGivesAMessageNeverInf)
{
    setGas(0, {{kGasMolarMass, "28.0134"}, {kGasCriticalPressure, "3.3958"}, {kGasCriticalTemp, ""},
               {kGasViscosityType, "4"}});
    setConditions(kAtm, 20.0);
    const QString missing = QStringLiteral("臨界圧力・臨界温度が登録されていないため推算できません。");
    EXPECT_EQ(EstGasZ(0), 0.0);
    expectMessage(missing);
    EXPECT_EQ(EstGasZRatio(0), 0.0);
    expectMessage(missing);
    EXPECT_EQ(EstGasViscosity(0), std::nullopt);
    expectMessage(missing);
    // The operating density needs the deviation factor: 0 after its message.
    gDensUnit = 1;
    EXPECT_EQ(EstGasDensity(0), 0.0);
    expectMessage(missing);
}

// --- Gas density ------------------------------------------------------------------

TEST_F(FluidEstimation, GasDensityInEachUnit)
{
    fillPublishedGases();
    setConditions(kAtm, 0.0);
    struct Case {
        int unit;
        double published;
        double tolerance;
    };
    // Methane at 1 atm (NIST Chemistry WebBook): 0.7175 kg/m³ at 0 °C, 0.6785
    // kg/m³ at 15.6 °C; molar mass 16.043; specific gravity to air
    // 16.043 / 28.96 = 0.554.
    const Case cases[] = {
        {0, 0.7175, 0.003}, {3, 0.6785, 0.003}, {2, 16.043, 0.0}, {4, 0.554, 0.003},
    };
    for (const Case &c : cases) {
        gDensUnit = std::int16_t(c.unit);
        EXPECT_NEAR(EstGasDensity(1).value(), c.published, c.tolerance) << c.unit;
    }
    gDensUnit = 5;
    EXPECT_EQ(EstGasDensity(1), std::nullopt);

    // Nitrogen at 1 MPa and 300 K: 11.25 kg/m³ (NIST Chemistry WebBook).
    gDensUnit = 1;
    setConditions(1000.0 / 98.0665, 26.85);
    EXPECT_NEAR(EstGasDensity(0).value(), 11.25, 0.06);

    // A record with neither normal density nor molecular weight.
    gDensUnit = 0;
    EXPECT_EQ(EstGasDensity(10), 0.0);
    expectNoMessage();
}

// --- Gas viscosity ----------------------------------------------------------------

TEST_F(FluidEstimation, GasViscosityAgreesWithPublishedValues)
{
    fillPublishedGases();
    struct Case {
        int idx;
        double tempC;
        double published; // mPa·s at 0.1 MPa, CRC Handbook
    };
    const Case cases[] = {
        {0, 26.85, 0.0179},  {0, 126.85, 0.0222}, // nitrogen 300 K, 400 K (corresponding states)
        {1, 26.85, 0.0112},  {1, 126.85, 0.0141}, // methane 300 K, 400 K
        {2, 26.85, 0.0179},  {2, 126.85, 0.0222}, // nitrogen by Sutherland
    };
    for (const Case &c : cases) {
        setConditions(kAtm, c.tempC);
        // Within 3 %: the corresponding-states value is micropoise before
        // conversion, 10 000 times larger.
        EXPECT_NEAR(EstGasViscosity(c.idx).value(), c.published, 0.03 * c.published)
            << c.idx << " at " << c.tempC;
    }
    expectNoMessage();
}

TEST_F(FluidEstimation, SutherlandWorkedValues)
{
    setGas(0, {{kGasCriticalPressure, "3.3958"}, {kGasCriticalTemp, "126.19"}, {kGasViscosityType, "2"},
               {kGasViscosityCoef, "0.0171"}, {kGasViscosityCoef + 1, "110"}, {kGasViscosityLowest, "20"},
               {kGasViscosityHighest, "300"}});
    setConditions(kAtm, 0.0);
    EXPECT_EQ(EstGasViscosity(0), 0.0171); // a itself, even outside the range
    setConditions(kAtm, 100.0);
    gTempK = BlockNumber();
    EXPECT_EQ(EstGasViscosity(0), RoundOff(0.0171 * 383.15 / 483.15 * std::pow(373.15 / 273.15, 1.5), 4));
    EXPECT_DOUBLE_EQ(gTempK, 373.15); // stored for the caller
    expectNoMessage();

    // At high pressure the factor 0.85 + 0.108 Pr / (Tr - 1) raises it.
    const double pc = 3.3958 * 1000.0 / 98.0665;
    const double pr = 10.0;
    const double tr = 373.15 / 126.19;
    setConditions(pr * pc, 100.0);
    const double mu = 0.0171 * 383.15 / 483.15 * std::pow(373.15 / 273.15, 1.5);
    EXPECT_EQ(EstGasViscosity(0), RoundOff(mu * (0.85 + 0.108 * pr / (tr - 1.0)), 4));
    expectNoMessage();

    setConditions(kAtm, 310.0);
    EXPECT_EQ(EstGasViscosity(0), std::nullopt);
    expectMessage(QStringLiteral("粘性係数推算式の適用温度範囲は20～300℃です。"));
}

TEST_F(FluidEstimation, GasViscosityRefusalsAndPressureFactorMessage)
{
    fillPublishedGases();
    setGas(3, {{kGasViscosityType, "0"}});
    setGas(4, {{kGasCriticalPressure, "3.3958"}, {kGasCriticalTemp, "126.19"}, {kGasViscosityType, "5"},
               {kGasViscosityCoef, "0.0171"}});
    setGas(5, {{kGasCriticalPressure, "3.3958"}, {kGasCriticalTemp, "126.19"}, {kGasViscosityType, "4"}});
    // Propane (NIST: M 44.097, Pc 4.2512 MPa, Tc 369.89 K) at 20 °C: Tr 0.79.
    setGas(6, {{kGasMolarMass, "44.097"}, {kGasCriticalPressure, "4.2512"}, {kGasCriticalTemp, "369.89"},
               {kGasViscosityType, "4"}});
    const QString notRegistered = QStringLiteral("粘性係数推算式が登録されていません。");

    setConditions(kAtm, 20.0);
    EXPECT_EQ(EstGasViscosity(3), std::nullopt);
    expectMessage(notRegistered);
    EXPECT_EQ(EstGasViscosity(4), std::nullopt);
    expectMessage(notRegistered);
    EXPECT_EQ(EstGasViscosity(5), std::nullopt);
    expectMessage(QStringLiteral("分子量が登録されていないため推算できません。"));

    // Outside the high-pressure correction: the message, and the estimate
    // still comes back (propane vapour at 20 °C: 0.0080 mPa·s, CRC Handbook).
    const std::optional<double> propane = EstGasViscosity(6);
    expectMessage(QStringLiteral("粘性係数推算で高圧補正式の範囲外なので\n圧力補正係数を１とします。"));
    ASSERT_TRUE(propane.has_value());
    EXPECT_NEAR(*propane, 0.0080, 0.0008);
}

// --- Isentropic exponent ----------------------------------------------------------

TEST_F(FluidEstimation, IsentropicExponent)
{
    fillPublishedGases();
    setGas(3, {{kGasHeatType, "1"}, {kGasHeatCoef, "8.96"}, {kGasHeatLowest, "     "},
               {kGasHeatHighest, "     "}});
    setConditions(kAtm, 20.0);
    gTempK = BlockNumber();
    EXPECT_EQ(EstGasKappa(3), 1.28);
    EXPECT_DOUBLE_EQ(gTempK, 293.15); // stored for the caller

    // Nitrogen: Cp 29.12 J/(mol K) at 300 K and 32.70 at 1000 K (NIST
    // Chemistry WebBook), so Cp / (Cp - R) = 1.40 and 1.34.
    setConditions(kAtm, 26.85);
    EXPECT_NEAR(EstGasKappa(0).value(), 1.40, 0.005);
    setConditions(kAtm, 726.85);
    EXPECT_NEAR(EstGasKappa(0).value(), 1.34, 0.005);
    expectNoMessage();
}

TEST_F(FluidEstimation, IsentropicExponentRefusals)
{
    setGas(0, {{kGasHeatType, "0"}});
    setGas(1, {{kGasHeatType, "1"}, {kGasHeatCoef, "8.96"}, {kGasHeatLowest, "-50"}, {kGasHeatHighest, ""}});
    setGas(2, {{kGasHeatType, "1"}, {kGasHeatCoef, "8.96"}, {kGasHeatLowest, "500"}, {kGasHeatHighest, "0"}});
    setGas(3, {{kGasHeatType, "9"}, {kGasHeatCoef, "8.96"}});
    const QString notRegistered = QStringLiteral("ｱｲｾﾞﾝﾄﾛﾋﾟｯｸ指数推算式が登録されていません。");

    setConditions(kAtm, 10.0);
    EXPECT_EQ(EstGasKappa(0), std::nullopt);
    expectMessage(notRegistered);
    // An empty highest bound is a bound of 0.
    EXPECT_EQ(EstGasKappa(1), std::nullopt);
    expectMessage(QStringLiteral("ｱｲｾﾞﾝﾄﾛﾋﾟｯｸ指数推算式の適用温度範囲は-50～0(ﾟC)の範囲です。"));
    setConditions(kAtm, 600.0);
    EXPECT_EQ(EstGasKappa(2), std::nullopt);
    expectMessage(QStringLiteral("ｱｲｾﾞﾝﾄﾛﾋﾟｯｸ指数推算式の適用温度範囲は0～500(ﾟC)の範囲です。"));
    EXPECT_EQ(EstGasKappa(3), std::nullopt);
    expectMessage(notRegistered);
}

TEST_F(FluidEstimation, ResultTexts)
{
    EXPECT_EQ(EstimateText(std::nullopt), QString());
    EXPECT_EQ(EstimateText(0.0), QStringLiteral("0"));
    EXPECT_EQ(EstimateText(998.2), QStringLiteral("998.2"));
}

} // namespace
