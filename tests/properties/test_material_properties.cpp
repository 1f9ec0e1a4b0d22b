#include "common/calc_error.h"
#include "common/message_box.h"
#include "estimation_fixture.h"
#include "properties/material_properties.h"
#include "properties/process_conditions.h"
#include "properties/reference_tables.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

class MaterialProperties : public EstimationTest
{
protected:
    // Items as the table holds them: lowest, highest temperature, a, b, c, d.
    static void setFit(int material, int fit, const QStringList &items)
    {
        for (int i = 0; i < items.size(); ++i)
            gMaterial(material, fit, i) = items[i];
    }

    static QString rangeMessage(const QString &lo, const QString &up)
    {
        return QStringLiteral("推算式適用温度は") + lo + QStringLiteral("～") + up + QStringLiteral("℃です。");
    }
};

TEST_F(MaterialProperties, DensityAtTheGivenTemperatureWithAnOpenHighRange)
{
    // Low range 0..400 °C; the high range has no upper bound.
    setFit(0, 0, {"0", "400", "7930", "0", "0", "0"});
    setFit(0, 1, {"400", "", "8000", "0", "0", "0"});
    gTempC = 1000.0; // not used by the density
    EXPECT_EQ(EstMaterialDensity(0, 20.0).value(), 7930.0);
    EXPECT_EQ(EstMaterialDensity(0, 400.0).value(), 7930.0);
    EXPECT_TRUE(messages.requests().empty());

    EXPECT_FALSE(EstMaterialDensity(0, 401.0).has_value());
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.lastText(), rangeMessage(" 0", " 400"));
    EXPECT_EQ(messages.requests()[0].title, QStringLiteral("材料密度"));
    EXPECT_EQ(messages.requests()[0].buttons, MessageButtons::Ok);
}

TEST_F(MaterialProperties, DensityWithoutALowRangeFitIsEmptyWithoutAMessage)
{
    setFit(1, 0, {"0", "400", "0", "0", "0", "0"});
    EXPECT_FALSE(EstMaterialDensity(1, 20.0).has_value());
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(MaterialProperties, TheHighRangeTakesOverAboveTheLowRange)
{
    // Young's modulus: low range to 400 °C, high range to 800 °C.
    setFit(2, 2, {"-200", "400", "20000", "-5", "0", "0"});
    setFit(2, 3, {"400", "800", "19000", "-3", "0", "0"});
    gTempC = 400.0;
    EXPECT_EQ(EstMaterialYoung(2).value(), 18000.0);   // low fit: 20000 - 5 × 400
    gTempC = 400.5;
    EXPECT_EQ(EstMaterialYoung(2).value(), 17799.0);   // high fit: 19000 - 3 × 400.5 = 17798.5, half up
    gTempC = 800.0;
    EXPECT_EQ(EstMaterialYoung(2).value(), 16600.0);
    EXPECT_TRUE(messages.requests().empty());

    gTempC = -201.0;
    EXPECT_FALSE(EstMaterialYoung(2).has_value());
    EXPECT_EQ(messages.lastText(), rangeMessage("-200", " 800"));
    EXPECT_EQ(messages.requests().back().title, QStringLiteral("ヤング率"));
}

TEST_F(MaterialProperties, TheLargerUpperBoundHoldsWhenTheLowRangeReachesFurther)
{
    setFit(3, 4, {"-200", "600", "14", "-0.01", "0", "0"});
    setFit(3, 5, {"300", "500", "99", "0", "0", "0"});
    gTempC = 550.0;
    EXPECT_DOUBLE_EQ(EstMaterialAllowStress(3).value(), 8.5); // low fit, 1 decimal
    gTempC = 601.0;
    EXPECT_FALSE(EstMaterialAllowStress(3).has_value());
    EXPECT_EQ(messages.lastText(), rangeMessage("-200", " 600"));
    EXPECT_EQ(messages.requests().back().title, QStringLiteral("許容応力"));
}

TEST_F(MaterialProperties, ExpansionCoefficientSumsTheCubic)
{
    setFit(4, 6, {"0", "500", "16.3", "0.0056", "0", "0"});
    gTempC = 100.0;
    EXPECT_DOUBLE_EQ(EstMaterialExpansion(4).value(), 16.9);
    // All four coefficients: 1 + 0.1 T + 0.001 T² + 0.00001 T³ at 10 °C = 2.11.
    setFit(4, 6, {"0", "500", "1", "0.1", "0.001", "0.00001"});
    gTempC = 10.0;
    EXPECT_DOUBLE_EQ(EstMaterialExpansion(4).value(), 2.1);
}

TEST_F(MaterialProperties, AnEmptyPropertyRefusesEveryTemperatureAndABadIndexRaises)
{
    // Material 5 holds no stress fit: 0 °C is refused like any other.
    for (const double t : {0.0, 100.0}) {
        SCOPED_TRACE(t);
        messages.clear();
        gTempC = t;
        EXPECT_FALSE(EstMaterialAllowStress(5).has_value());
        ASSERT_EQ(messages.requests().size(), 1u);
        EXPECT_EQ(messages.lastText(), rangeMessage(" 0", " 0"));
        EXPECT_EQ(messages.requests().back().title, QStringLiteral("許容応力"));
    }
    gTempC = 0.0;
    EXPECT_FALSE(EstMaterialExpansion(5).has_value());
    EXPECT_EQ(messages.requests().back().title, QStringLiteral("線膨張係数"));

    EXPECT_THROW(EstMaterialYoung(8), CalcError);
}

} // namespace
