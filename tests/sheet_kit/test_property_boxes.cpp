// The process-condition boxes every sheet shares: the conversions into the
// block while the user types and the steam estimations of a double-click.

#include "common/message_box.h"
#include "properties/process_conditions.h"
#include "properties/steam_properties.h"
#include "sheet_kit/property_boxes.h"
#include "sheet_kit/sheet_controls.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class PropertyBoxes : public ::testing::Test
{
protected:
    void SetUp() override { ResetProcessConditions(); }
    void TearDown() override { ResetProcessConditions(); }

    RecordingMessageSink messages;
};

TEST_F(PropertyBoxes, BoxesConvertIntoTheBlock)
{
    SheetComboBox units(QStringLiteral("cbo単位"), SheetComboBox::Keys::Pass);
    units.setItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    QLineEdit box(QStringLiteral("98.0665"));
    units.select(0); // kPaG, °C, kPaA
    TakePressureFromBox(&units, &box);
    EXPECT_NEAR(gPress.value(), 1.0 + 1.03323, 1e-12);
    TakeVapourPressureFromBox(&units, &box);
    EXPECT_NEAR(gSatVapPress.value(), 1.0, 1e-12);
    box.setText(QStringLiteral("300"));
    units.select(1); // K
    TakeTemperatureFromBox(&units, &box);
    EXPECT_EQ(gTempUnit, 1);
    EXPECT_NEAR(gTempC.value(), 26.85, 1e-12);
    EXPECT_NEAR(gTempK.value(), 300.0, 1e-12);

    // A number beyond range leaves the block value empty, quietly.
    box.setText(QString(400, u'9'));
    TakeTemperatureFromBox(&units, &box);
    EXPECT_TRUE(gTempC.isEmpty());
    EXPECT_TRUE(gTempK.isEmpty());
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(PropertyBoxes, SteamEstimationsAllowThreeKelvinBelowSaturation)
{
    gPress = 10.0; // kgf/cm² abs
    const double saturation = SteamSatTemp().value();
    QLineEdit density;
    // Down to the saturation temperature in °C plus 270 K.
    gTempK = saturation + 270.0;
    EXPECT_TRUE(FillSteamDensity(&density).has_value());
    EXPECT_FALSE(density.text().isEmpty());
    density.clear();
    gTempK = saturation + 270.0 - 0.01;
    EXPECT_FALSE(FillSteamDensity(&density).has_value());
    EXPECT_TRUE(density.text().isEmpty());
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].text, QStringLiteral("温度が低すぎます。"));
    EXPECT_EQ(messages.requests()[0].title, QStringLiteral("蒸気密度推算"));

    // The viscosity moves a cSt list to cP first.
    SheetComboBox units(QStringLiteral("cbo粘性係数単位"), SheetComboBox::Keys::Pass);
    units.setItems({QStringLiteral("mPa・s"), QStringLiteral("cP"), QStringLiteral("cSt")});
    units.select(2);
    QLineEdit viscosity;
    gTempK = saturation + 300.0;
    gTempC = saturation + 300.0 - 273.15;
    FillSteamViscosity(&viscosity, &units);
    EXPECT_EQ(units.currentIndex(), 1);
    EXPECT_FALSE(viscosity.text().isEmpty());
}

TEST_F(PropertyBoxes, SaturationTemperatureInTheUnitOfTheList)
{
    gPress = 10.0;
    const double saturation = SteamSatTemp().value(); // 179.04 °C
    QLineEdit box;
    FillSaturationTemperature(&box, 0);
    EXPECT_EQ(box.text().toDouble(), saturation);
    FillSaturationTemperature(&box, 1);
    EXPECT_NEAR(box.text().toDouble(), saturation + 273.15, 1e-9);
    FillSaturationTemperature(&box, 2);
    EXPECT_EQ(box.text(), QStringLiteral("354.3")); // 354.272 °F to one decimal
    // A unit outside the list leaves the box; no estimate empties it.
    FillSaturationTemperature(&box, 3);
    EXPECT_EQ(box.text(), QStringLiteral("354.3"));
    gPress = 0.0;
    FillSaturationTemperature(&box, 0);
    EXPECT_TRUE(box.text().isEmpty());
}

} // namespace
