#include "common/number_text.h"
#include "properties/reference_loading.h"
#include "reference_folder.h"

#include <QDirIterator>
#include <QFile>

namespace {

PipeTableFilePicker unexpectedPicker()
{
    return [] {
        ADD_FAILURE() << "the pipe table dialog was asked for";
        return std::optional<QString>();
    };
}

} // namespace

using StartupLoading = ReferenceFolderTest;

TEST_F(StartupLoading, ACompleteFolderLoadsWithoutAMessage)
{
    SyntheticData::writeFolder(m_dir.path());
    const LoadResult result = LoadAllReferenceData(unexpectedPicker());
    EXPECT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_TRUE(m_messages.requests().empty());
    EXPECT_EQ(gPipeTable(0, 0), 10.5f);
    EXPECT_EQ(gUnitCatLast, 3);
    EXPECT_EQ(gMaterialName(7), QStringLiteral("材料7"));
    EXPECT_EQ(gDuctSizeTable(8, 2), 360.0f);
    EXPECT_EQ(gBodySizeNames(26), QStringLiteral("名前179"));
}

TEST_F(StartupLoading, AFileTheProgramNeedsStopsTheSequenceThere)
{
    SyntheticData::writeFolder(m_dir.path());
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("Orifice.dat"))));
    const LoadResult result = LoadAllReferenceData(unexpectedPicker());
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains(QStringLiteral("Orifice.dat")));
    EXPECT_TRUE(result.message.endsWith(QStringLiteral("プログラムを終了します。"))) << result.message.toStdString();
    EXPECT_TRUE(m_messages.requests().empty());
    // The loaders before it ran, the ones after it did not.
    EXPECT_EQ(gSteamVisc(0, 0), 0.5f);
    EXPECT_TRUE(gInteSectionName(0).isEmpty());
    EXPECT_EQ(gUnitCatLast, -1);
    EXPECT_TRUE(gPhaseNames(0).isEmpty());
}

TEST_F(StartupLoading, FilesTheProgramCanDoWithoutLetItStart)
{
    SyntheticData::writeFolder(m_dir.path());
    for (const char *name : {"PipeThickness.dat", "Material.dat", "CableData.dat", "OrvelConvertData.dat"})
        ASSERT_TRUE(QFile::remove(path(QString::fromUtf8(name))));
    int pickerCalls = 0;
    const LoadResult result = LoadAllReferenceData([&pickerCalls] {
        ++pickerCalls;
        return std::optional<QString>();
    });
    EXPECT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_EQ(pickerCalls, 1);
    // The cable catalogue's message, then the name lists' message.
    ASSERT_EQ(m_messages.requests().size(), 2u);
    EXPECT_TRUE(m_messages.requests()[0].text.contains(QStringLiteral("CableData.dat")));
    EXPECT_EQ(m_messages.requests()[1].title, QStringLiteral("変換テーブル読み込み"));
    EXPECT_EQ(gUnitCatLast, 3);
}

// The shipped data folder: every file loads without a message, and every
// file holds exactly the number of values its format reads, so no value is
// shifted or left over.
TEST(ShippedReferenceData, LoadsThroughAllLoadersWithoutAMessage)
{
    const QDir source(QStringLiteral(ORVEL_SOURCE_DATA_DIR));
    QStringList absent;
    for (const char *name : kReferenceDataFileNames)
        if (!source.exists(QString::fromUtf8(name)))
            absent << QString::fromUtf8(name);
    if (!absent.isEmpty())
        GTEST_SKIP() << "data/ does not hold every reference data file yet; missing: "
                     << absent.join(QStringLiteral(", ")).toStdString();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char *name : kReferenceDataFileNames)
        ASSERT_TRUE(QFile::copy(source.filePath(QString::fromUtf8(name)), dir.filePath(QString::fromUtf8(name))));
    gAppPath = dir.path();
    ResetReferenceTables();
    RecordingMessageSink messages;

    const LoadResult result = LoadAllReferenceData(unexpectedPicker());
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    for (const MessageRequest &message : messages.requests())
        ADD_FAILURE() << message.text.toStdString();

    // The values of each file, read independently of the loaders.
    const auto valuesOf = [&dir](const char *name) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        SeqReader reader(file.readAll());
        QStringList values;
        while (!reader.atEnd())
            values << reader.readText();
        return values;
    };
    struct FixedFile {
        const char *name;
        int count;
    };
    const FixedFile fixedFiles[] = {
        {"PipeThickness.dat", 375}, {"Liqprop.dat", 1224}, {"Gasprop.dat", 1224}, {"Steam.dat", 20},
        {"Orifice.dat", 374},       {"Integral.dat", 222}, {"Vortex.dat", 94},     {"TE.dat", 558},
        {"ValveSpec.dat", 2505},    {"ValveDia.dat", 432}, {"PressLoss.dat", 28},  {"Material.dat", 392},
        {"CableData.dat", 1475},    {"CableDuct.dat", 27}, {"OrvelConvertData.dat", 180},
    };
    for (const FixedFile &file : fixedFiles)
        EXPECT_EQ(valuesOf(file.name).size(), file.count) << file.name;

    const auto lastNumber = [&](const char *name) { return LeadingNumber(valuesOf(name).constLast()); };
    const auto firstNumber = [&](const char *name) { return LeadingNumber(valuesOf(name).constFirst()); };
    EXPECT_EQ(gPipeTable(0, 0), float(firstNumber("PipeThickness.dat")));
    EXPECT_EQ(gPipeTable(24, 14), float(lastNumber("PipeThickness.dat")));
    EXPECT_EQ(gFluidName(0, 0), valuesOf("Liqprop.dat").at(24));
    EXPECT_EQ(gFluidLast(0), 49);
    EXPECT_EQ(gFluidLast(1), 49);
    EXPECT_EQ(gSteamVisc(4, 3), float(lastNumber("Steam.dat")));
    EXPECT_EQ(gBetaMin(0), firstNumber("Orifice.dat"));
    EXPECT_EQ(gQuadReLimit2(5), lastNumber("Orifice.dat"));
    EXPECT_EQ(gInteDpExp(3, 1, 6), float(lastNumber("Integral.dat")));
    EXPECT_EQ(gVortexKFactor(3, 9), valuesOf("Vortex.dat").constLast());
    EXPECT_EQ(gTeCoef(9, 2, 14), lastNumber("TE.dat"));
    EXPECT_EQ(gCvRatedCv(4, 9, 21), valuesOf("ValveSpec.dat").constLast());
    EXPECT_EQ(gValveBore(15, 26), float(lastNumber("ValveDia.dat")));
    EXPECT_EQ(gFittingZeta(9), float(lastNumber("PressLoss.dat")));
    EXPECT_EQ(gMaterial(7, 7, 5), valuesOf("Material.dat").constLast());
    EXPECT_EQ(gTubeTable(6, 1), float(lastNumber("CableData.dat")));
    EXPECT_EQ(gDuctSizeTable(8, 2), float(lastNumber("CableDuct.dat")));
    EXPECT_EQ(gBodySizeNames(26), valuesOf("OrvelConvertData.dat").constLast());
    EXPECT_GE(gUnitCatLast, 0);
    EXPECT_EQ(gUnitConst(gUnitCatLast, gUnitLast(gUnitCatLast)), lastNumber("単位変換.dat"));
    for (int i = 0; i <= 6; ++i)
        EXPECT_FALSE(gPressUnitsShort(i).isEmpty()) << i;
    ResetReferenceTables();
}

// A number too large for its table is an error of the file and the value,
// whichever loader reads it, and never escapes the start-up sequence.
TEST_F(StartupLoading, NumbersBeyondTheirTableAreFileErrorsNamingTheValue)
{
    struct Case {
        const char *fileName;
        int perLine;
        std::size_t position; // 0-based place of the bad value
        const char *value;
        bool stops;           // a file the program needs
        const char *reason;
    };
    const Case cases[] = {
        {"PipeThickness.dat", 15, 3, "1E400", false, "4 個目の値「1E400」が数値の範囲を超えています"},
        {"PipeThickness.dat", 15, 3, "4.5E+43", false, "4 個目の値「4.5E+43」が単精度実数の範囲を超えています"},
        {"CableData.dat", 5, 3, "1E400", false, "4 個目の値「1E400」が数値の範囲を超えています"},
        {"CableDuct.dat", 3, 0, "1E400", false, "1 個目の値「1E400」が数値の範囲を超えています"},
        {"Steam.dat", 4, 1, "1E400", true, "2 個目の値「1E400」が数値の範囲を超えています"},
        {"Integral.dat", 5, 2, "1E40", true, "3 個目の値「1E40」が単精度実数の範囲を超えています"},
    };
    for (const Case &c : cases) {
        SyntheticData::writeFolder(m_dir.path());
        ResetReferenceTables();
        m_messages.clear();
        const QString fileName = QString::fromUtf8(c.fileName);
        SyntheticData::ValueList values = SyntheticData::values(fileName);
        values.at(c.position) = QString::fromUtf8(c.value);
        write(fileName, values, c.perLine);

        LoadResult result;
        EXPECT_NO_THROW(result = LoadAllReferenceData(unexpectedPicker())) << c.fileName;
        const QString shown = c.stops ? result.message : m_messages.lastText();
        EXPECT_EQ(result.ok, !c.stops) << c.fileName;
        EXPECT_TRUE(shown.contains(fileName)) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.reason))) << shown.toStdString();
    }
}
