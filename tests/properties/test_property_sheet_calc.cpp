#include "common/app_paths.h"
#include "common/calc_error.h"
#include "common/message_box.h"
#include "common/number_text.h"
#include "properties/process_conditions.h"
#include "properties/property_sheet_calc.h"
#include "properties/reference_loading.h"
#include "properties/reference_tables.h"
#include "properties/steam_properties.h"
#include "published_fluids.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double kAtm = 1.03323; // kgf/cm² abs

// The number a row shows, thousands separators left out.
double shown(const QString &text)
{
    QString plain = text;
    plain.remove(QLatin1Char(','));
    return LeadingNumber(plain);
}

class PropertySheetCalc : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProcessConditions();
        ResetReferenceTables();
        PublishedFluids::fill();
        // The steam viscosity fits of the shipped Steam.dat.
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVEL_SOURCE_DATA_DIR "/Steam.dat"), m_dir.filePath("Steam.dat")));
        m_savedAppPath = gAppPath;
        gAppPath = m_dir.path();
        ASSERT_TRUE(LoadSteam().ok);
    }
    void TearDown() override
    {
        gAppPath = m_savedAppPath;
        ResetProcessConditions();
        ResetReferenceTables();
    }

    static PropertyValues calc(FluidPhase phase, int idx, const char *pressure, const char *temperature,
                               std::int16_t pressureUnit = 0)
    {
        PropertySheetInputs in;
        in.phase = phase;
        in.fluidIndex = idx;
        in.pressureText = QString::fromUtf8(pressure);
        in.pressureUnit = pressureUnit;
        in.temperatureText = QString::fromUtf8(temperature);
        return CalcProperties(in);
    }

    void expectNoMessage() const
    {
        EXPECT_TRUE(messages.requests().empty()) << messages.lastText().toStdString();
    }

    RecordingMessageSink messages;
    QTemporaryDir m_dir;
    QString m_savedAppPath;
};

TEST_F(PropertySheetCalc, LiquidWaterAgainstPublishedValues)
{
    const PropertyValues v = calc(kPhaseLiquid, PublishedFluids::kWater, "0", "20");
    // IAPWS-95 and IAPWS 2008 at 0.1 MPa: 999.84 kg/m³ and 1.7914 mPa·s at
    // 0 °C, 998.21 kg/m³ and 1.0016 mPa·s at 20 °C; vapour pressure at 20 °C
    // 2.3393 kPa; critical pressure 22.064 MPa. The viscosity fit is within
    // 2.5 % at 0 °C, the vapour-pressure fit within 1 %.
    EXPECT_NEAR(shown(v[0]), 999.84, 0.15);
    EXPECT_NEAR(shown(v[1]), 998.21, 0.15);
    EXPECT_NEAR(shown(v[2]), 1.7914, 0.045);
    EXPECT_NEAR(shown(v[3]), 1.0016, 0.005);
    EXPECT_EQ(v[4], QStringLiteral("22,064"));
    EXPECT_NEAR(shown(v[5]), 2.3393, 0.025);
    EXPECT_TRUE(v[6].isEmpty());
    expectNoMessage();
    // The block holds the entered state, in base units.
    EXPECT_DOUBLE_EQ(gPress.value(), kAtm);
    EXPECT_DOUBLE_EQ(gTempC.value(), 20.0);
    EXPECT_EQ(gDensUnit, 0);
    EXPECT_EQ(gVapPressUnit, 0);
}

TEST_F(PropertySheetCalc, LiquidAboveItsVapourPressureIsShownAsVapour)
{
    // Water at 120 °C boils below 198.67 kPa (IAPWS-95).
    PropertyValues v = calc(kPhaseLiquid, PublishedFluids::kWater, "0", "120");
    EXPECT_EQ(v[1], kVapourText);
    EXPECT_NEAR(shown(v[5]), 198.67, 2.0);

    // At 1 MPaG it is a liquid of 943.1 kg/m³.
    v = calc(kPhaseLiquid, PublishedFluids::kWater, "1", "120", 1);
    EXPECT_NEAR(shown(v[1]), 943.1, 0.5);
    EXPECT_NE(v[1], kVapourText);

    // An absolute entry: 100 mmHgA (13.33 kPa) at 60 °C, where the vapour
    // pressure is 19.95 kPa.
    v = calc(kPhaseLiquid, PublishedFluids::kWater, "100", "60", 4);
    EXPECT_EQ(v[1], kVapourText);
    EXPECT_NEAR(gPress.value(), 100.0 / 735.559, 1e-4);
}

TEST_F(PropertySheetCalc, UnregisteredCriticalPressureAndNoVapourPressureFormula)
{
    const PropertyValues v = calc(kPhaseLiquid, PublishedFluids::kWaterNoVapourPressure, "0", "120");
    EXPECT_EQ(v[4], kUnregisteredText);
    EXPECT_TRUE(v[5].isEmpty());
    EXPECT_NE(v[1], kVapourText) << "no vapour pressure, no vapour test";
    EXPECT_FALSE(v[1].isEmpty());
}

TEST_F(PropertySheetCalc, GasAtNormalConditionsHasItsStandardDensity)
{
    const PropertyValues v = calc(kPhaseGas, PublishedFluids::kNitrogen, "0", "0");
    // Nitrogen at 0 °C and 101.325 kPa (NIST): 1.2506 kg/m³, Z 0.9995,
    // 16.6 µPa·s, Cp/Cv 1.40.
    EXPECT_NEAR(shown(v[0]), 1.2506, 0.002);
    EXPECT_EQ(v[1], v[0]) << "Z/Zn is 1 at normal conditions";
    EXPECT_EQ(v[2], v[3]);
    EXPECT_NEAR(shown(v[3]), 0.0166, 0.0008);
    EXPECT_EQ(v[4], QStringLiteral("0")) << "the record's Zn as stored";
    EXPECT_NEAR(shown(v[5]), 0.9995, 0.003);
    EXPECT_NEAR(shown(v[6]), 1.40, 0.01);
    expectNoMessage();
}

TEST_F(PropertySheetCalc, GasUnderPressure)
{
    // Nitrogen at 1.1013 MPa and 20 °C (NIST): 12.68 kg/m³.
    const PropertyValues v = calc(kPhaseGas, PublishedFluids::kNitrogen, "1", "20", 1);
    EXPECT_NEAR(shown(v[1]), 12.68, 0.15);
    EXPECT_GT(shown(v[0]), 0.0);
}

TEST_F(PropertySheetCalc, GasWithoutViscosityFormulaAndAtAbsoluteZero)
{
    PropertyValues v = calc(kPhaseGas, PublishedFluids::kMethane, "0", "0");
    EXPECT_EQ(v[2], QStringLiteral(" "));
    EXPECT_TRUE(v[3].isEmpty());
    EXPECT_FALSE(v[1].isEmpty());
    EXPECT_FALSE(messages.requests().empty());

    // 0 K: the operating density would divide by zero.
    EXPECT_THROW(calc(kPhaseGas, PublishedFluids::kNitrogen, "0", "-273.15"), CalcError);
}

TEST_F(PropertySheetCalc, SteamBelowSaturationFillsOnlyTheSaturationRows)
{
    const PropertyValues v = calc(kPhaseSteam, 0, "0", "50");
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].text, kSteamBelowSaturationText);
    EXPECT_TRUE(messages.requests()[0].title.isEmpty());
    for (int k : {0, 1, 2, 5, 6})
        EXPECT_TRUE(v[k].isEmpty()) << k;
    // 12.352 kPa at 50 °C; 99.97 °C at 101.325 kPa (IAPWS-95).
    EXPECT_EQ(v[3], QStringLiteral("12"));
    EXPECT_NEAR(shown(v[4]), 99.97, 0.05);
}

TEST_F(PropertySheetCalc, SteamExactlyAtSaturationCountsAsSuperheated)
{
    gPress = kAtm;
    const double ts = SteamSatTemp().value();
    const QByteArray temperature = PlainNumberText(ts).toUtf8();
    const PropertyValues v = calc(kPhaseSteam, 0, "0", temperature.constData());
    expectNoMessage();
    // Saturated steam at 101.325 kPa: 0.5903 kg/m³ (IAPWS-95).
    EXPECT_NEAR(shown(v[0]), 0.5903, 0.01);
    EXPECT_FALSE(v[1].isEmpty());
    EXPECT_FALSE(v[2].isEmpty());
}

TEST_F(PropertySheetCalc, SuperheatedSteamAgainstPublishedValues)
{
    // 1 MPa absolute (0.898675 MPaG), 300 °C (IAPWS-IF97): 3.8792 kg/m³,
    // 20.3 µPa·s; saturation 179.88 °C at 1 MPa, 8587.9 kPa at 300 °C.
    const PropertyValues v = calc(kPhaseSteam, 0, "0.898675", "300", 1);
    expectNoMessage();
    EXPECT_NEAR(shown(v[0]), 3.8792, 0.04);
    EXPECT_NEAR(shown(v[1]), 0.0203, 0.0005);
    EXPECT_GT(shown(v[2]), 1.2);
    EXPECT_LT(shown(v[2]), 1.35);
    EXPECT_TRUE(v[3].contains(QLatin1Char(','))) << v[3].toStdString();
    EXPECT_NEAR(shown(v[3]), 8587.9, 86.0);
    EXPECT_NEAR(shown(v[4]), 179.88, 0.1);
    // The block keeps the density as a number, not as its rounded text.
    EXPECT_NEAR(gDensityIn.value(), shown(v[0]), 0.0005);
}

TEST_F(PropertySheetCalc, RowCaptionsByPhase)
{
    const PropertyRowCaptions liquid = PropertyRowCaptionsFor(kPhaseLiquid);
    const PropertyRowCaptions gas = PropertyRowCaptionsFor(kPhaseGas);
    const PropertyRowCaptions steam = PropertyRowCaptionsFor(kPhaseSteam);
    EXPECT_EQ(liquid[4].name, QStringLiteral("臨界圧力(Ｐc)"));
    EXPECT_EQ(liquid[5].unit, QStringLiteral("kPaA"));
    EXPECT_TRUE(liquid[6].name.isEmpty());
    EXPECT_EQ(gas[0].unit, QStringLiteral("kg/Nm3"));
    EXPECT_EQ(gas[6].name, QStringLiteral("比熱比（Ｃp/Ｃv）"));
    EXPECT_EQ(steam[0].name, QStringLiteral("使用状態密度"));
    EXPECT_EQ(steam[3].name, QStringLiteral("飽和圧力(於入力温度)"));
    EXPECT_EQ(steam[4].unit, QStringLiteral("℃"));
    EXPECT_TRUE(steam[5].name.isEmpty() && steam[6].unit.isEmpty());
    EXPECT_EQ(PropertyCalcCaption(kPhaseGas), QStringLiteral("気体物性推算"));
}

} // namespace
