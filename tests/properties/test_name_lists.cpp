#include "properties/reference_loading.h"
#include "reference_folder.h"

namespace {

const QString kConvertFile = QStringLiteral("OrvelConvertData.dat");

} // namespace

using NameListLoading = ReferenceFolderTest;

TEST_F(NameListLoading, AFileOfAllNamesFillsEveryList)
{
    copyFixture(QStringLiteral("convert_180_names.dat"), kConvertFile);
    ASSERT_TRUE(LoadConvertTables().ok);
    EXPECT_TRUE(m_messages.requests().empty());

    EXPECT_EQ(gPhaseNames(2), QStringLiteral("蒸気"));
    EXPECT_EQ(gFlowUnitsLiquid(4), QStringLiteral("t/h"));
    EXPECT_EQ(gFlowUnitsGas(6), QStringLiteral("Sm3/h"));
    EXPECT_EQ(gFlowUnitsSteam(1), QStringLiteral("t/h"));
    EXPECT_EQ(gPressUnits(0), QStringLiteral("kPaG"));
    EXPECT_EQ(gTempUnits(0), QStringLiteral("℃"));
    EXPECT_EQ(gDensUnitsLiquid(1), QStringLiteral("G"));
    EXPECT_EQ(gDensUnitsGas(4), QStringLiteral("g/L"));
    EXPECT_EQ(gDensUnitSteam, QStringLiteral("kg/m3"));
    EXPECT_EQ(gViscUnits(0), QStringLiteral("mPa・s"));
    EXPECT_EQ(gVapPressUnits(6), QStringLiteral("PaA"));
    EXPECT_EQ(gDiffPressUnits(5), QStringLiteral("inH2O"));
    EXPECT_EQ(gNominalSizeNames(0), QStringLiteral("6A"));
    EXPECT_EQ(gNominalSizeNames(24), QStringLiteral("650A"));
    EXPECT_EQ(gScheduleNames(13), QStringLiteral("STD"));
    EXPECT_EQ(gElementTypeNames(10), QStringLiteral("ベンチュリノズル"));
    EXPECT_EQ(gInteModelNames(4), QStringLiteral("C"));
    EXPECT_EQ(gInstallTypeNames(2), QStringLiteral("溶接"));
    EXPECT_EQ(gStressUnits(2), QStringLiteral("MPa"));
    // Blocks 17 and 18 are skipped; the sensor types start at the fourth
    // value after the installation types.
    EXPECT_EQ(gSensorTypeNames(0), QStringLiteral("K"));
    EXPECT_EQ(gSensorTypeNames(9), QStringLiteral("JPt100"));
    EXPECT_EQ(gBodySizeNames(0), QStringLiteral("1/2B"));
    EXPECT_EQ(gBodySizeNames(26), QStringLiteral("40B"));

    const QString shortNames[] = {QStringLiteral("kPa"), QStringLiteral("MPa"), QStringLiteral("kgf/cm2"),
                                  QStringLiteral("bar"), QStringLiteral("mmH2O"), QStringLiteral("kPa"),
                                  QStringLiteral("MPa")};
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(gPressUnitsShort(i), shortNames[i]) << i;
}

TEST_F(NameListLoading, AFileOfFortyNamesFillsWhatItHoldsAndGoesOnAfterItsMessage)
{
    copyFixture(QStringLiteral("convert_40_names.dat"), kConvertFile);
    ASSERT_TRUE(LoadConvertTables().ok);
    ASSERT_EQ(m_messages.requests().size(), 1u);
    const MessageRequest &message = m_messages.requests().front();
    EXPECT_EQ(message.title, QStringLiteral("変換テーブル読み込み"));
    EXPECT_EQ(message.icon, MessageIcon::Warning);
    EXPECT_TRUE(message.text.contains(kConvertFile));
    EXPECT_TRUE(message.text.contains(QStringLiteral("41 個目の値がありません"))) << message.text.toStdString();

    // Blocks 1 to 10 hold 38 names; two more reach into block 11.
    EXPECT_EQ(gViscUnits(2), QStringLiteral("Pa・s"));
    EXPECT_EQ(gPressUnitsShort(1), QStringLiteral("MPa"));
    EXPECT_EQ(gVapPressUnits(1), QStringLiteral("MPaA"));
    EXPECT_TRUE(gVapPressUnits(2).isEmpty());
    EXPECT_TRUE(gDiffPressUnits(0).isEmpty());
    EXPECT_TRUE(gBodySizeNames(26).isEmpty());
}

TEST_F(NameListLoading, AnEmptyPressureNameEndsTheLoaderWithItsMessage)
{
    SyntheticData::ValueList values = SyntheticData::values(kConvertFile);
    values[17 + 2] = QString(); // the third pressure name
    write(kConvertFile, values, 10);
    ASSERT_TRUE(LoadConvertTables().ok);
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests().front().title, QStringLiteral("変換テーブル読み込み"));
    EXPECT_EQ(gPressUnitsShort(1), QStringLiteral("MPa"));
    EXPECT_TRUE(gPressUnitsShort(2).isEmpty());
    EXPECT_TRUE(gTempUnits(0).isEmpty());
}

TEST_F(NameListLoading, MissingFileShowsItsMessageAndGoesOn)
{
    ASSERT_TRUE(LoadConvertTables().ok);
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests().front().title, QStringLiteral("変換テーブル読み込み"));
    EXPECT_TRUE(m_messages.lastText().contains(kConvertFile));
    EXPECT_TRUE(gPhaseNames(0).isEmpty());
}
