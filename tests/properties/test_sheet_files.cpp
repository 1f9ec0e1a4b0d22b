#include "common/number_text.h"
#include "properties/reference_loading.h"
#include "reference_folder.h"

#include "common/shift_jis.h"

#include <QFile>

#include <functional>

using SyntheticData::ValueList;

using SheetDataLoading = ReferenceFolderTest;

TEST_F(SheetDataLoading, EachFileFailsWhenMissingOrShortNamingTheFile)
{
    struct Case {
        const char *fileName;
        std::function<LoadResult()> load;
    };
    const Case cases[] = {
        {"Liqprop.dat", LoadLiquidProps}, {"Gasprop.dat", LoadGasProps},     {"Steam.dat", LoadSteam},
        {"Orifice.dat", LoadOrificeData}, {"Integral.dat", LoadIntegralData}, {"Vortex.dat", LoadVortexData},
        {"TE.dat", LoadTEData},           {"ValveSpec.dat", LoadValveSpec},   {"ValveDia.dat", LoadValveDia},
        {"PressLoss.dat", LoadPressLossData},
    };
    for (const Case &c : cases) {
        const QString fileName = QString::fromUtf8(c.fileName);
        QFile::remove(path(fileName));
        LoadResult missing = c.load();
        EXPECT_FALSE(missing.ok) << c.fileName;
        EXPECT_TRUE(missing.message.contains(fileName)) << missing.message.toStdString();
        EXPECT_TRUE(missing.message.contains(QStringLiteral("見つかりません"))) << missing.message.toStdString();

        write(fileName, shortened(fileName, 1), 5);
        LoadResult shortFile = c.load();
        EXPECT_FALSE(shortFile.ok) << c.fileName;
        EXPECT_TRUE(shortFile.message.contains(fileName)) << shortFile.message.toStdString();
        EXPECT_TRUE(shortFile.message.contains(QStringLiteral("途中で終わっています")))
            << shortFile.message.toStdString();

        write(fileName, SyntheticData::values(fileName), 5);
        EXPECT_TRUE(c.load().ok) << c.fileName;
    }
    EXPECT_TRUE(m_messages.requests().empty());
}

TEST_F(SheetDataLoading, ValuesLandInFileOrder)
{
    for (const char *name : {"Steam.dat", "Orifice.dat", "ValveDia.dat", "PressLoss.dat"}) {
        const QString fileName = QString::fromUtf8(name);
        write(fileName, SyntheticData::values(fileName), 3);
    }
    ASSERT_TRUE(LoadSteam().ok);
    ASSERT_TRUE(LoadOrificeData().ok);
    ASSERT_TRUE(LoadValveDia().ok);
    ASSERT_TRUE(LoadPressLossData().ok);

    EXPECT_EQ(gSteamVisc(0, 1), 1.5f);
    EXPECT_EQ(gSteamVisc(4, 3), 19.5f);
    // Orifice.dat value n is 0.001 (n + 1): four limits per element type, 15
    // tap ratios, 101 rows of three, six pairs of Reynolds limits.
    EXPECT_DOUBLE_EQ(gBetaMax(0), 0.002);
    EXPECT_DOUBLE_EQ(gPipeDMax(10), 0.044);
    EXPECT_DOUBLE_EQ(gVCTapRatio(14), 0.059);
    EXPECT_DOUBLE_EQ(gQuadTable3(100), 0.362);
    EXPECT_DOUBLE_EQ(gQuadReLimit1(5), 0.373);
    EXPECT_DOUBLE_EQ(gQuadReLimit2(5), 0.374);
    EXPECT_EQ(gValveBore(1, 0), 10.0f + 0.5f * 27);
    EXPECT_EQ(gValveBore(15, 26), 225.5f);
    EXPECT_EQ(gPipeKind(3, 0), QStringLiteral("管種3"));
    EXPECT_EQ(gPipeKind(3, 1), QStringLiteral("0.04"));
    EXPECT_EQ(gFittingName(9), QStringLiteral("継手9"));
    EXPECT_EQ(gFittingZeta(9), 1.0f);
}

TEST_F(SheetDataLoading, IntegralBoreTextGivesItsLeadingNumber)
{
    ValueList values = SyntheticData::values(QStringLiteral("Integral.dat"));
    values[2] = QStringLiteral("12.5 mm"); // model 0, orifice 0: section title, name, bore text
    write(QStringLiteral("Integral.dat"), values, 2);
    ASSERT_TRUE(LoadIntegralData().ok);
    EXPECT_EQ(gInteBoreText(0, 0), QStringLiteral("12.5 mm"));
    EXPECT_EQ(gInteBore(0, 0), 12.5f);
    EXPECT_EQ(gInteBeta(0, 0), 12.5f / 14.0f);
    EXPECT_EQ(gInteBeta(2, 0), 1.5f / 13.0f);
    // Model 1 takes its diameter ratios from the file.
    EXPECT_EQ(gInteBore(1, 5), 7.0f);
    EXPECT_EQ(gInteBeta(1, 5), 0.6f);
    EXPECT_EQ(gInteReMin(5), 6000.0f);
    EXPECT_EQ(gInteReHigh(1, 5), 15.0f);
    EXPECT_EQ(gInteDpCoef(3, 1, 6), 36.0f);
    EXPECT_EQ(gInteDpExp(3, 1, 6), 37.0f);
}

TEST_F(SheetDataLoading, TemperatureElementKeepsTheNameOfTheThirdSubRange)
{
    ValueList values = SyntheticData::values(QStringLiteral("TE.dat"));
    const std::size_t firstOfType4 = 18 + 4 * 3 * 18;
    values[firstOfType4] = QStringLiteral("K 第1");
    values[firstOfType4 + 18] = QStringLiteral("K 第2");
    values[firstOfType4 + 36] = QStringLiteral("K 第3");
    write(QStringLiteral("TE.dat"), values, 18);
    ASSERT_TRUE(LoadTEData().ok);
    EXPECT_EQ(gTeName(4), QStringLiteral("K 第3"));
    EXPECT_EQ(gTeTmin(4, 2), 400.0f);
    EXPECT_EQ(gTeTmax(4, 2), 700.0f);
    EXPECT_DOUBLE_EQ(gTeCoef(9, 2, 14), 9.214);
}

TEST_F(SheetDataLoading, EmptyVortexBoreReadsAsEmpty)
{
    // Ten sizes, then per maker a name, ten bores and ten K-factors: the
    // fourth bore of maker 1 is value 35; it is left bare and empty.
    const ValueList values = SyntheticData::values(QStringLiteral("Vortex.dat"));
    const ValueList before(values.begin(), values.begin() + 35);
    const ValueList after(values.begin() + 36, values.end());
    write(QStringLiteral("Vortex.dat"),
          SyntheticData::encode(before) + "," + SyntheticData::encode(after));
    ASSERT_TRUE(LoadVortexData().ok);
    EXPECT_TRUE(gVortexBore(1, 3).isEmpty());
    EXPECT_EQ(LeadingNumber(gVortexBore(1, 2)), 35.0);
    EXPECT_EQ(gVortexBore(1, 4), QStringLiteral("55"));
    EXPECT_EQ(gVortexKFactor(1, 0), QStringLiteral("101"));
    EXPECT_EQ(gVortexMaker(3), QStringLiteral("渦メーカー3"));
    EXPECT_TRUE(gVortexSize(10).isEmpty());
}

TEST_F(SheetDataLoading, CableCatalogueEndingInsideTheTubesKeepsWhatWasReadAndGoesOn)
{
    write(QStringLiteral("CableData.dat"), shortened(QStringLiteral("CableData.dat"), 5), 5); // 294 records
    write(QStringLiteral("CableDuct.dat"), SyntheticData::values(QStringLiteral("CableDuct.dat")), 3);
    ASSERT_TRUE(LoadCableData().ok);
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests().front().icon, MessageIcon::Warning);
    EXPECT_TRUE(m_messages.lastText().contains(QStringLiteral("CableData.dat")));
    EXPECT_TRUE(m_messages.lastText().contains(QStringLiteral("途中で終わっています")));
    // Record r holds 5 + 0.1 r and 50 + r.
    EXPECT_EQ(gCtrlCableTable(0, 0, 0, 0), 5.0f);
    EXPECT_EQ(gCtrlCableTable(2, 11, 3, 1), 193.0f);
    EXPECT_EQ(gCtrlCableTable(2, 12, 3, 1), 0.0f);
    EXPECT_EQ(gCompCableTable(2, 11, 3, 1), 337.0f);
    EXPECT_EQ(gTubeTable(5, 1), 343.0f);
    EXPECT_EQ(gTubeTable(6, 0), 0.0f);
    // The duct file comes after the cable file and is not read.
    EXPECT_EQ(gDuctSizeTable(0, 0), 0.0f);
}

TEST_F(SheetDataLoading, CableAndDuctFilesLoadWhole)
{
    write(QStringLiteral("CableData.dat"), SyntheticData::values(QStringLiteral("CableData.dat")), 5);
    write(QStringLiteral("CableDuct.dat"), SyntheticData::values(QStringLiteral("CableDuct.dat")), 3);
    ASSERT_TRUE(LoadCableData().ok);
    EXPECT_TRUE(m_messages.requests().empty());
    EXPECT_EQ(gTubeTable(6, 1), 344.0f);
    EXPECT_EQ(gDuctSizeTable(8, 2), 360.0f);
}

TEST_F(SheetDataLoading, MissingCableFileShowsAMessageAndLeavesTheDuctsEmpty)
{
    write(QStringLiteral("CableDuct.dat"), SyntheticData::values(QStringLiteral("CableDuct.dat")), 3);
    ASSERT_TRUE(LoadCableData().ok);
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_TRUE(m_messages.lastText().contains(QStringLiteral("CableData.dat")));
    EXPECT_EQ(gDuctSizeTable(0, 0), 0.0f);
}

class ValveCatalogue : public ReferenceFolderTest
{
protected:
    void SetUp() override
    {
        ReferenceFolderTest::SetUp();
        write(QStringLiteral("ValveSpec.dat"), SyntheticData::values(QStringLiteral("ValveSpec.dat")), 7);
        ASSERT_TRUE(LoadValveSpec().ok);
    }
};

TEST_F(ValveCatalogue, WriterPutsEveryValueQuotedOneLinePerMakerModelAndRow)
{
    gCvFL(2, 3) = QStringLiteral("0.85");
    gCvRatedCv(0, 0, 22) = QStringLiteral("99"); // row 22 is not part of the file
    QString error;
    ASSERT_TRUE(SaveValveSpec(&error)) << error.toStdString();

    QFile file(path(QStringLiteral("ValveSpec.dat")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    const QList<QByteArray> lines = bytes.chopped(2).split('\n');
    ASSERT_EQ(lines.size(), 1155);
    for (const QByteArray &line : lines) {
        const QByteArray body = line.endsWith('\r') ? line.chopped(1) : line;
        EXPECT_TRUE(body.startsWith('"') && body.endsWith('"')) << body.toStdString();
    }
    EXPECT_EQ(lines[0], QByteArray("\"") + ShiftJis::encode(QStringLiteral("メーカー0")) + "\"\r");
    EXPECT_EQ(lines[1], QByteArray("\"M0-0\",\"0.9\",\"1\",\"4\",\"50\",\"0\"\r"));
    EXPECT_EQ(lines[2], QByteArray("\"1mm\",\"0.5\"\r"));
    EXPECT_EQ(lines[1154], QByteArray("\"22mm\",\"11\""));

    ResetReferenceTables();
    ASSERT_TRUE(LoadValveSpec().ok);
    EXPECT_EQ(gCvFL(2, 3), QStringLiteral("0.85"));
    EXPECT_EQ(gCvRatedCv(4, 9, 21), QStringLiteral("11"));
    EXPECT_TRUE(gCvRatedCv(0, 0, 22).isEmpty());
}

TEST_F(ValveCatalogue, ReadingBackDropsEditsButLeavesRowTwentyTwo)
{
    gCvModelName(1, 1) = QStringLiteral("変更");
    gCvTrimSize(1, 1, 22) = QStringLiteral("入力中");
    ASSERT_TRUE(LoadValveSpec().ok);
    EXPECT_EQ(gCvModelName(1, 1), QStringLiteral("M1-1"));
    EXPECT_EQ(gCvTrimSize(1, 1, 22), QStringLiteral("入力中"));
}

TEST_F(ValveCatalogue, FailedReadBackLeavesTheCatalogueAsItWas)
{
    gCvModelName(0, 0) = QStringLiteral("編集中");
    write(QStringLiteral("ValveSpec.dat"), shortened(QStringLiteral("ValveSpec.dat"), 1000), 7);
    const LoadResult result = LoadValveSpec();
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains(QStringLiteral("ValveSpec.dat")));
    EXPECT_EQ(gCvModelName(0, 0), QStringLiteral("編集中"));
    EXPECT_EQ(gCvMakerName(4), QStringLiteral("メーカー4"));
}

TEST_F(ValveCatalogue, SaveFailureIsReportedAndKeepsTheFile)
{
    gAppPath = path(QStringLiteral("no-such-folder"));
    QString error;
    EXPECT_FALSE(SaveValveSpec(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("ValveSpec.dat"))) << error.toStdString();
}
