// Tags stored through their sheets, exported by the export window and read
// back from the workbook file: each lands in row 2 of its own sheet.

#include "common/app_paths.h"
#include "common/message_box.h"
#include "common/number_text.h"
#include "export/ui/frm_orvel2excel.h"
#include "flow_elements/dp_flow_record.h"
#include "flow_elements/ui/frm_orifice.h"
#include "properties/reference_loading.h"
#include "properties/reference_tables.h"
#include "shell/project_file.h"
#include "shell/tag_table.h"
#include "workbook_readback.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ExportEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QDir source(QStringLiteral(ORVEL_SOURCE_DATA_DIR));
        for (const QString &name : source.entryList({QStringLiteral("*.dat")}, QDir::Files))
            QFile::copy(source.filePath(name), QDir(dir.path()).filePath(name));
        gAppPath = dir.path();
        ResetReferenceTables();
        const LoadResult loaded = LoadAllReferenceData();
        ASSERT_TRUE(loaded.ok) << loaded.message.toStdString();
        ResetTagTable();
        gProjectFile = dir.filePath(QStringLiteral("プラント.orv"));
        messages.clear();
    }

    void TearDown() override
    {
        ResetTagTable();
        ResetReferenceTables();
        gProjectFile.clear();
        gCalcType.clear();
    }

    // Stores a sheet as the tag list's add command does, in the next row.
    template <typename Sheet>
    void store(Sheet &sheet, const QString &type)
    {
        gCalcType = type;
        std::int16_t row = std::int16_t(gTagCount + 1);
        sheet.addRecord(row);
        gTagCount = row;
    }

    QTemporaryDir dir;
    RecordingMessageSink messages;
};

TEST_F(ExportEndToEnd, StoredTagsLandInRowTwoOfTheirSheets)
{
    // The orifice sheet: water at 80 °C in a 4-inch pipe, flange taps.
    FrmOrifice orifice;
    orifice.txtTagNo->setText(QStringLiteral("FE-101"));
    orifice.txt用途->setText(QStringLiteral("冷却水"));
    orifice.txt目盛流量->setText(QStringLiteral("60000"));
    orifice.txt常用流量->setText(QStringLiteral("48000"));
    orifice.cbo圧力単位->select(2);
    orifice.txt圧力->setText(QStringLiteral("3.96677"));
    orifice.txt温度->setText(QStringLiteral("80"));
    orifice.txt密度->setText(QStringLiteral("971.8"));
    orifice.txt粘性係数->setText(QStringLiteral("0.355"));
    orifice.txt絞り部膨張率->setText(QStringLiteral("16"));
    orifice.txt配管内径->setText(QStringLiteral("102.3"));
    orifice.txt配管線膨張率->setText(QStringLiteral("11"));
    orifice.cbo設計差圧単位->select(1);
    orifice.txt設計差圧->setText(QStringLiteral("2500"));
    orifice.cmd計算->click();
    ASSERT_TRUE(messages.requests().empty()) << messages.lastText().toStdString();
    ASSERT_FALSE(orifice.txt絞り径->text().isEmpty());
    store(orifice, kDPFlowType);

    frmOrvel2Excel exportWindow;
    QString written;
    exportWindow.setOpener([&](const QString &path) {
        written = path;
        return true;
    });
    exportWindow.cmdExchangeStart_Click();
    ASSERT_FALSE(written.isEmpty()) << messages.lastText().toStdString();

    QString error;
    const auto sheets = ReadWorkbook(written, &error);
    ASSERT_TRUE(sheets) << error.toStdString();
    const ReadSheet &dpFlow = (*sheets)[0];
    const auto text = [&](int column) { return dpFlow.cell(2, column).value.toString(); };
    const auto number = [&](int column) {
        EXPECT_EQ(dpFlow.cell(2, column).type, QStringLiteral("number")) << column;
        return dpFlow.cell(2, column).value.toDouble();
    };
    EXPECT_EQ(text(1), QStringLiteral("FE-101"));
    EXPECT_EQ(text(2), QStringLiteral("冷却水"));
    EXPECT_EQ(text(3), gElementTypeNames(0));
    EXPECT_EQ(text(4), gPhaseNames(0));
    EXPECT_EQ(number(5), 60000);
    EXPECT_EQ(number(6), 48000);
    EXPECT_EQ(text(7), gFlowUnitsLiquid(0));
    EXPECT_EQ(number(8), 3.96677);
    EXPECT_EQ(text(9), QStringLiteral("kgf/cm2G"));
    EXPECT_EQ(number(10), 80);
    EXPECT_EQ(text(23), QStringLiteral("16×1E-6"));
    EXPECT_EQ(number(27), 102.3);
    EXPECT_EQ(number(29), 2500);
    EXPECT_EQ(text(30), QStringLiteral("mmH2O"));
    EXPECT_EQ(text(42), QStringLiteral("mmH2O"));
    EXPECT_EQ(number(31), LeadingNumber(orifice.txt絞り径->text()));
    EXPECT_EQ(dpFlow.cell(2, 31).format, QStringLiteral("#,##0.00_ "));
    EXPECT_TRUE(dpFlow.cell(3, 1).type.isEmpty());
    for (std::size_t s = 1; s < sheets->size(); ++s)
        EXPECT_TRUE((*sheets)[s].cell(2, 1).type.isEmpty()) << s;
}

} // namespace
