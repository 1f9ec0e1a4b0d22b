// Helpers the sheets share for their boxes and lists: a picker writes into
// the box it was named and into no other; the vapour-pressure estimate of a
// humid gas follows its humidity box; a list's position is stored as a
// number, none as -1.

#include "common/message_box.h"
#include "properties/process_conditions.h"
#include "sheet_kit/named_boxes.h"
#include "sheet_kit/record_loading.h"
#include "sheet_kit/sheet_controls.h"
#include "sheet_kit/sheet_steps.h"

#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(SetNamedBoxText, WritesOnlyTheNamedBoxAndRunsItsChangeHandling)
{
    QLineEdit density;
    density.setObjectName(QStringLiteral("txt密度"));
    QLineEdit viscosity;
    viscosity.setObjectName(QStringLiteral("txt粘性係数"));
    QSignalSpy changed(&viscosity, &QLineEdit::textChanged);

    EXPECT_TRUE(SetNamedBoxText({&density, &viscosity}, QStringLiteral("txt粘性係数"), QStringLiteral("1.2")));
    EXPECT_EQ(viscosity.text(), QStringLiteral("1.2"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(density.text().isEmpty());

    // A name the sheet does not have writes nothing.
    EXPECT_FALSE(SetNamedBoxText({&density, &viscosity}, QStringLiteral("txt比熱比"), QStringLiteral("1.4")));
    EXPECT_TRUE(density.text().isEmpty());
    EXPECT_EQ(viscosity.text(), QStringLiteral("1.2"));
}

TEST(FillWaterVapourPressure, FollowsTheHumidityBox)
{
    ResetProcessConditions();
    RecordingMessageSink sink;
    QLineEdit humidity;
    QLineEdit vapourPressure;

    // Water boils at 100 °C under one standard atmosphere, 1.033 kgf/cm² abs
    // (unit 2).
    gTempC = 100.0;
    gTempK = 373.15;
    gVapPressUnit = 2;
    humidity.setText(QStringLiteral("50"));
    FillWaterVapourPressure(&humidity, &vapourPressure);
    EXPECT_EQ(vapourPressure.text(), QStringLiteral("1.033"));

    // A gas without a humidity has no vapour pressure.
    humidity.clear();
    FillWaterVapourPressure(&humidity, &vapourPressure);
    EXPECT_TRUE(vapourPressure.text().isEmpty());

    // Below 0 °C there is no estimate: the message of the estimate, and the
    // box is emptied rather than left with a stale value.
    vapourPressure.setText(QStringLiteral("0.5"));
    humidity.setText(QStringLiteral("50"));
    gTempC = -1.0;
    gTempK = 272.15;
    FillWaterVapourPressure(&humidity, &vapourPressure);
    EXPECT_TRUE(vapourPressure.text().isEmpty());
    EXPECT_EQ(sink.requests().size(), 1u);
}

TEST(ListPositionText, TheIndexOrMinusOneForNone)
{
    SheetComboBox units(QStringLiteral("cbo圧力単位"), SheetComboBox::Keys::Pass);
    EXPECT_EQ(ListPositionText(&units), QStringLiteral("-1"));
    units.setItems({QStringLiteral("kPa"), QStringLiteral("MPa")});
    units.select(1);
    EXPECT_EQ(ListPositionText(&units), QStringLiteral("1"));
    EXPECT_EQ(ListPositionText(nullptr), QStringLiteral("-1"));
}
