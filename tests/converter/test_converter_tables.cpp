// Start-up of the converter: the conversion data file with the two blocks
// the main program takes from their own files, and the valve bores.

#include "converter_fixture.h"

#include "common/app_paths.h"
#include "common/number_text.h"
#include "properties/reference_loading.h"
#include "properties/reference_tables.h"

#include <QDir>

namespace {

TEST_F(ConverterTest, OrificeNamesAndVortexSizesAgreeWithTheirOwnDataFiles)
{
    gAppPath = QStringLiteral(ORVEL_SOURCE_DATA_DIR);
    ResetReferenceTables();
    ASSERT_TRUE(LoadIntegralData().ok);
    ASSERT_TRUE(LoadVortexData().ok);
    for (int model = 0; model <= 2; ++model)
        for (int orifice = 0; orifice <= 6; ++orifice)
            EXPECT_EQ(tables.names.inteOrificeNames(model, orifice), gInteOrificeName(model, orifice))
                << model << "/" << orifice;
    for (int i = 0; i <= 9; ++i) {
        EXPECT_FALSE(tables.names.vortexSizes(i).isEmpty());
        EXPECT_EQ(LeadingNumber(tables.names.vortexSizes(i)), LeadingNumber(gVortexSize(i))) << i;
    }
    EXPECT_TRUE(tables.names.vortexSizes(10).isEmpty());
    EXPECT_TRUE(gVortexSize(10).isEmpty());
    ResetReferenceTables();
}

TEST_F(ConverterTest, ReadsEveryBlockOfTheConversionData)
{
    EXPECT_EQ(tables.names.phaseNames(2), QStringLiteral("蒸気"));
    EXPECT_EQ(tables.names.pressUnitsShort(0), QStringLiteral("kPa"));
    EXPECT_EQ(tables.names.densUnitSteam, QStringLiteral("kg/m3"));
    EXPECT_EQ(tables.names.elementTypeNames(6), QStringLiteral("長円ノズル"));
    EXPECT_EQ(tables.names.inteOrificeNames(2, 6), QStringLiteral("No.7"));
    EXPECT_EQ(tables.names.vortexSizes(9), QStringLiteral("300"));
    EXPECT_EQ(tables.names.stressUnits(1), QStringLiteral("N/mm2"));
    EXPECT_EQ(tables.names.sensorTypeNames(9), QStringLiteral("JPt100"));
    EXPECT_EQ(tables.bodySizeNames(12), QStringLiteral("4in"));
    EXPECT_EQ(tables.bodySizeNames(26), QStringLiteral("30in"));
}

TEST_F(ConverterTest, WithoutTheConversionDataTheProgramEndsBeforeItsWindow)
{
    const std::optional<ConverterTables> started = StartConverter(dir.path(), [] { return std::nullopt; });
    EXPECT_FALSE(started);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].title, QStringLiteral("変換テーブル読み込み"));
    EXPECT_EQ(messages.requests()[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(messages.requests()[0].text.contains(QStringLiteral("OrvelConvertData.dat")));
}

TEST_F(ConverterTest, ABadVortexSizeFailsTheStartUp)
{
    QFile::copy(QStringLiteral(ORVEL_SOURCE_DATA_DIR "/OrvelConvertData.dat"), dir.filePath(QStringLiteral("x.dat")));
    QFile source(dir.filePath(QStringLiteral("x.dat")));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray bytes = source.readAll();
    bytes.replace("\"15\",\"25\"", "\"15\",\"abc\"");
    QFile target(dir.filePath(QStringLiteral("OrvelConvertData.dat")));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write(bytes);
    target.close();
    ConverterTables read;
    QString error;
    EXPECT_FALSE(LoadConvertTables(dir.path(), read, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("abc"))) << error.toStdString();
}

TEST_F(ConverterTest, MissingValveBoresAreAskedForAndStartUpGoesOn)
{
    QFile::copy(QStringLiteral(ORVEL_SOURCE_DATA_DIR "/OrvelConvertData.dat"),
                dir.filePath(QStringLiteral("OrvelConvertData.dat")));
    QTemporaryDir elsewhere;
    const QString chosen = elsewhere.filePath(QStringLiteral("ValveDia.dat"));
    QFile::copy(QStringLiteral(ORVEL_SOURCE_DATA_DIR "/ValveDia.dat"), chosen);

    int asked = 0;
    std::optional<ConverterTables> started = StartConverter(dir.path(), [&]() -> std::optional<QString> {
        ++asked;
        return chosen;
    });
    ASSERT_TRUE(started);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(messages.requests().empty());
    EXPECT_GT(started->valveBore(26), 0.0f);

    started = StartConverter(dir.path(), [&]() -> std::optional<QString> {
        ++asked;
        return std::nullopt;
    });
    ASSERT_TRUE(started);
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_TRUE(messages.requests()[0].text.contains(QStringLiteral("ValveDia.dat")));
}

} // namespace
