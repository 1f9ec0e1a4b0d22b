// The process-condition boxes taken into the block while the user types.

#include "properties/process_conditions.h"
#include "sheet_kit/process_boxes.h"
#include "sheet_kit/sheet_controls.h"

#include <QLineEdit>

#include <gtest/gtest.h>

TEST(ProcessBoxes, BoxesGoIntoTheBlockQuietly)
{
    ResetProcessConditions();
    QLineEdit box;
    SheetComboBox units(QStringLiteral("cbo圧力単位"), SheetComboBox::Keys::Silent);
    units.setItems({QStringLiteral("kPaG"), QStringLiteral("MPaG"), QStringLiteral("kgf/cm2G")});
    units.select(2);

    box.setText(QStringLiteral("5"));
    TakePressureFromBox(&box, &units);
    EXPECT_EQ(gPressUnit, 2);
    EXPECT_DOUBLE_EQ(gPress.value(), 6.03323);
    TakeTemperatureFromBox(&box, &units); // unit 2 of the temperature list: °F
    EXPECT_NEAR(gTempC.value(), -15.0, 1e-12);
    EXPECT_NEAR(gTempK.value(), 258.15, 1e-12);

    // A number beyond range leaves the block value empty, without a message.
    box.setText(QString(400, u'9'));
    TakePressureFromBox(&box, &units);
    EXPECT_TRUE(gPress.isEmpty());
    EXPECT_TRUE(QuietHumidity(&box).isEmpty());
    box.setText(QStringLiteral("60"));
    EXPECT_DOUBLE_EQ(QuietHumidity(&box).value(), 60.0);
}

TEST(ProcessBoxes, UnitListsOfAPhase)
{
    SheetComboBox l(QStringLiteral("L"), SheetComboBox::Keys::Silent), g(QStringLiteral("G"), SheetComboBox::Keys::Silent),
        s(QStringLiteral("S"), SheetComboBox::Keys::Silent);
    ProcessUnitLists lists;
    lists.flowLiquid = lists.densityLiquid = &l;
    lists.flowGas = lists.densityGas = &g;
    lists.flowSteam = lists.densitySteam = &s;
    EXPECT_EQ(lists.flowUnits(kPhaseLiquid), &l);
    EXPECT_EQ(lists.flowUnits(kPhaseGas), &g);
    EXPECT_EQ(lists.densityUnits(kPhaseSteam), &s);
    EXPECT_EQ(lists.flowUnits(3), nullptr);
    EXPECT_EQ(lists.densityUnits(-1), nullptr);
}
