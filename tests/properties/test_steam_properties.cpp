#include "common/message_box.h"
#include "common/numeric_helpers.h"
#include "estimation_fixture.h"
#include "properties/process_conditions.h"
#include "properties/reference_tables.h"
#include "properties/steam_properties.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

const QString kPropertyTitle = QStringLiteral("物性推算");

class SteamProperties : public EstimationTest
{
};

TEST_F(SteamProperties, SaturationTemperature)
{
    setConditions(1.03323, 0.0);
    EXPECT_EQ(SteamSatTemp().value(), 100.0);
    setConditions(10.0, 0.0);
    EXPECT_EQ(SteamSatTemp().value(), 179.04);
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(SteamProperties, SaturationTemperatureRefusesPressuresWithoutARoot)
{
    // The iteration would run on (or settle on a meaningless temperature) for
    // these: each ends with a message and an empty result.
    for (double pressure : {0.0, -1.0, 225.6, 230.0, 1e6}) {
        messages.clear();
        setConditions(pressure, 0.0);
        EXPECT_FALSE(SteamSatTemp().has_value()) << pressure;
        ASSERT_EQ(messages.requests().size(), 1u) << pressure;
        EXPECT_EQ(messages.requests()[0].title, kPropertyTitle);
    }
    gPress = BlockNumber();
    messages.clear();
    EXPECT_FALSE(SteamSatTemp().has_value());
    EXPECT_EQ(messages.requests().size(), 1u);

    messages.clear();
    setConditions(225.55764, 0.0); // the critical point itself still converges
    EXPECT_NEAR(SteamSatTemp().value(), 374.15, 0.01);
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(SteamProperties, DensityOfSuperheatedSteam)
{
    setConditions(10.0, 200.0);
    EXPECT_EQ(SteamDensity(), 4.7546);
    setConditions(0.0, 200.0);
    EXPECT_THROW(SteamDensity(), CalcError);
}

TEST_F(SteamProperties, ViscosityRegions)
{
    // Region r of the table gives r + 1 (g3 alone), so the result names the region.
    for (int region = 0; region <= 4; ++region)
        gSteamVisc(region, 3) = float(region + 1);
    struct Case {
        double pressure;
        double tempC;
        double region;
    };
    const Case cases[] = {
        {49.9, 300.0, 1}, {50.0, 300.0, 2}, {100.0, 339.9, 2}, {100.1, 300.0, 0}, {249.9, 700.0, 0},
        {80.0, 340.0, 3}, {80.0, 600.0, 3}, {80.0, 600.5, 4}, {10.0, 200.0, 1},
    };
    for (const Case &c : cases) {
        setConditions(c.pressure, c.tempC);
        EXPECT_EQ(SteamViscosity(), c.region + 1) << c.pressure << " " << c.tempC;
    }

    // μ = g0 P T + g1 P + g2 T + g3, rounded to 4 decimals.
    gSteamVisc(1, 0) = 1e-6f;
    gSteamVisc(1, 1) = 2e-4f;
    gSteamVisc(1, 2) = 4e-5f;
    gSteamVisc(1, 3) = 0.008f;
    setConditions(10.0, 200.0);
    EXPECT_NEAR(SteamViscosity(), RoundOff(1e-6f * 2000.0 + 2e-4f * 10.0 + 4e-5f * 200.0 + 0.008f, 4), 1e-12);
}

TEST_F(SteamProperties, ViscosityFromTheDensityAbove250)
{
    for (int region = 0; region <= 4; ++region)
        gSteamVisc(region, 3) = 99.0f;
    setConditions(250.0, 400.0);
    gDensityIn = 100.0;
    // 0.00804 + 4.07e-05 × 400 + 100 × (3.53e-05 + 100 × (6.765e-08 + 100 × 1.021e-11)) = 0.0285367
    EXPECT_NEAR(SteamViscosity(), 0.0285, 1e-12);
    gDensityIn = 0.0;
    EXPECT_NEAR(SteamViscosity(), 0.0243, 1e-12); // 0.00804 + 0.01628
}

TEST_F(SteamProperties, IsentropicExponent)
{
    setConditions(10.0, 200.0);
    gDensityIn = 4.7546;
    EXPECT_EQ(SteamKappa().value(), 1.3);
    EXPECT_TRUE(messages.requests().empty());

    gDensityIn = 0.0;
    EXPECT_FALSE(SteamKappa().has_value());
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.lastText(), QStringLiteral("密度データが未入力か、あるいは不適当です。"));
    EXPECT_EQ(messages.requests()[0].title, QStringLiteral("蒸気ｱｲｾﾞﾝﾄﾛﾋﾟｯｸ指数推算"));

    messages.clear();
    gDensityIn = 4.7546;
    gPress = 0.0;
    EXPECT_FALSE(SteamKappa().has_value());
    EXPECT_TRUE(messages.requests().empty()) << "other failures give empty without a message";
}

TEST_F(SteamProperties, SaturatedWaterVapourPressure)
{
    struct Case {
        double tempC;
        int unit;
        double expected;
    };
    const Case cases[] = {
        {20.0, 4, 17.657}, {20.0, 0, 2.3536}, {100.0, 2, 1.033}, {300.0, 2, 87.6},
    };
    for (const Case &c : cases) {
        setConditions(0.0, c.tempC);
        gVapPressUnit = std::int16_t(c.unit);
        EXPECT_EQ(SatWaterVapourPressure().value(), c.expected) << c.tempC << " unit " << c.unit;
    }
    EXPECT_TRUE(messages.requests().empty());

    setConditions(0.0, 374.15);
    gVapPressUnit = 2;
    EXPECT_FALSE(SatWaterVapourPressure().has_value());
    EXPECT_TRUE(messages.requests().empty());

    setConditions(0.0, -1.0);
    EXPECT_FALSE(SatWaterVapourPressure().has_value());
    EXPECT_EQ(messages.lastText(), QStringLiteral("飽和水蒸気圧推算式の適用温度範囲 は 0℃以上です。"));
    EXPECT_EQ(messages.requests().back().title, kPropertyTitle);
}

TEST_F(SteamProperties, SaturatedWaterVapourDensity)
{
    setConditions(0.0, 20.0);
    EXPECT_NEAR(SatWaterVapourDensity().value(), 0.0173, 0.00005);
    setConditions(0.0, 101.0);
    EXPECT_NEAR(SatWaterVapourDensity().value(), 0.6206, 0.00005);
    // Above the fitted bands, up to the critical point: steam tables give
    // 113.6 kg/m³ at 350 °C and the critical density 322 kg/m³ at 373.946 °C.
    setConditions(0.0, 350.0);
    EXPECT_NEAR(SatWaterVapourDensity().value(), 113.6, 0.2);
    setConditions(0.0, kWaterCriticalTempC);
    EXPECT_NEAR(SatWaterVapourDensity().value(), 322.0, 1e-9);
    EXPECT_TRUE(messages.requests().empty());

    setConditions(0.0, 374.0);
    EXPECT_FALSE(SatWaterVapourDensity().has_value());
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].title, kPropertyTitle);
}

TEST_F(SteamProperties, OnlyAHumidGasAsksForTheWaterVapourDensity)
{
    struct Case {
        int phase;
        float humidity;
        double tempC;
        std::optional<double> density; // empty: the range message
    };
    // 0.0173 kg/m³ is the saturated density at 20 °C (above).
    const Case cases[] = {
        {kPhaseGas, 50.0f, 20.0, 0.0173},     {kPhaseGas, 50.0f, 400.0, std::nullopt},
        {kPhaseGas, 0.0f, 400.0, 0.0},        {kPhaseGas, -5.0f, 400.0, 0.0},
        {kPhaseLiquid, 50.0f, 400.0, 0.0},    {kPhaseSteam, 50.0f, 400.0, 0.0},
    };
    for (const Case &c : cases) {
        messages.clear();
        setConditions(0.0, c.tempC);
        const std::optional<double> density = CarriedWaterVapourDensity(c.phase, c.humidity);
        const std::string where =
            QStringLiteral("phase %1, %2 %, %3 °C").arg(c.phase).arg(c.humidity).arg(c.tempC).toStdString();
        ASSERT_EQ(density.has_value(), c.density.has_value()) << where;
        if (c.density) {
            EXPECT_NEAR(*density, *c.density, 0.00005) << where;
        }
        EXPECT_EQ(messages.requests().size(), c.density ? 0u : 1u) << where;
    }
}

// Reference values of IAPWS-IF97, written by tools/make_steam_fixture.py.
struct ReferenceRow {
    QString kind;
    std::vector<double> values;
};

std::vector<ReferenceRow> readSteamReference()
{
    QFile file(QStringLiteral(ORVEL_TEST_FIXTURE_DIR "/steam_if97.csv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    std::vector<ReferenceRow> rows;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u',');
        ReferenceRow row{fields[0], {}};
        for (qsizetype i = 1; i < fields.size(); ++i)
            row.values.push_back(fields[i].toDouble());
        rows.push_back(row);
    }
    return rows;
}

TEST_F(SteamProperties, AgreesWithIapwsIf97OverTheWorkingRange)
{
    const std::vector<ReferenceRow> rows = readSteamReference();
    ASSERT_FALSE(rows.empty());
    for (const ReferenceRow &row : rows) {
        SCOPED_TRACE(testing::Message() << row.kind.toStdString() << " " << row.values[0] << " " << row.values[1]);
        if (row.kind == u"sat") {
            // IFC-67 and IF97 saturation lines differ by less than 0.05 K
            // between 1 and 150 kgf/cm²; the result is rounded to 0.01 K.
            setConditions(row.values[0], 0.0);
            EXPECT_NEAR(SteamSatTemp().value(), row.values[1], 0.06);
        } else if (row.kind == u"density") {
            // The superheated-steam density fit agrees with IF97 within 0.5 %
            // from saturation to 550 °C up to 150 kgf/cm².
            setConditions(row.values[0], row.values[1]);
            EXPECT_NEAR(SteamDensity(), row.values[2], row.values[2] * 0.005);
        } else if (row.kind == u"psat") {
            // The vapour-pressure fits agree with IF97 within 0.2 %; the result
            // is rounded to 0.001 kgf/cm² (0.01 above 2), so half a step more.
            setConditions(0.0, row.values[0]);
            gVapPressUnit = 2;
            const double step = row.values[1] > 2.0 ? 0.005 : 0.0005;
            EXPECT_NEAR(SatWaterVapourPressure().value(), row.values[1], row.values[1] * 0.002 + step);
        } else if (row.kind == u"vapdens") {
            // The fitted bands (to 301 °C) and the auxiliary equation above
            // them agree with IF97 within 0.5 % up to 370 °C; close to the
            // critical point IF97 itself departs from the auxiliary equation
            // (1 % at 373 °C).
            setConditions(0.0, row.values[0]);
            const double tolerance = row.values[0] <= 370.0 ? 0.005 : 0.01;
            EXPECT_NEAR(SatWaterVapourDensity().value(), row.values[1], row.values[1] * tolerance);
        }
    }
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(SteamProperties, DensityAtAPressureAndTemperatureOfTheCaller)
{
    struct Case {
        double pressure; // kgf/cm² abs
        double tempK;
        double density;  // kg/m³
    };
    for (const Case &c : {Case {1.03323, 373.15, 0.5979}, Case {10.0, 473.15, 4.7546}, Case {40.0, 673.15, 13.3355},
                          Case {100.0, 773.15, 29.8669}})
        EXPECT_EQ(SteamDensityAt(c.pressure, c.tempK), c.density) << c.pressure << " " << c.tempK;
    EXPECT_THROW(SteamDensityAt(0.0, 473.15), CalcError);

    // The block's form is the same correlation, to the last digit.
    for (const ReferenceRow &row : readSteamReference()) {
        if (row.kind != u"density")
            continue;
        setConditions(row.values[0], row.values[1]);
        EXPECT_EQ(SteamDensityAt(row.values[0], row.values[1] + 273.15), SteamDensity());
    }
}

} // namespace
