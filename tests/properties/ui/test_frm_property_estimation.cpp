// The property estimation sheet: loading, the phase options, the entry keys,
// the estimation through the window and the printed sheet.
#include "../published_fluids.h"
#include "common/calc_error.h"
#include "common/message_box.h"
#include "common/number_text.h"
#include "properties/process_conditions.h"
#include "properties/reference_tables.h"
#include "properties/ui/frm_property_estimation.h"
#include "shell/shell_state.h"
#include "shell/ui/frm_preview.h"
#include "shell/ui/print_pipeline.h"
#include "support/recording_print_target.h"
#include "support/sheet_body_print.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

class PropertySheetWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProcessConditions();
        ResetReferenceTables();
        PublishedFluids::fill();
        sheet = std::make_unique<frmPropertyEstimation>();
        sheet->show();
    }
    void TearDown() override
    {
        sheet.reset();
        gCalcType.clear();
        gActiveFormName.clear();
        gPrintScale = 1.0f;
        ResetProcessConditions();
        ResetReferenceTables();
    }

    QStringList values() const
    {
        QStringList texts;
        for (QLabel *label : sheet->lbl物性値)
            texts << label->text();
        return texts;
    }
    bool valuesEmpty() const
    {
        for (QLabel *label : sheet->lbl物性値)
            if (!label->text().isEmpty())
                return false;
        return true;
    }

    RecordingMessageSink messages;
    std::unique_ptr<frmPropertyEstimation> sheet;
};

TEST_F(PropertySheetWindow, LoadsWithTheFirstLiquid)
{
    EXPECT_EQ(sheet->objectName(), QStringLiteral("frm物性"));
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("簡易物性推算"));
    EXPECT_EQ(sheet->Picture1->palette().color(QPalette::Window), QColor(170, 187, 204));
    EXPECT_TRUE(sheet->opt液体->isChecked());
    EXPECT_EQ(gFluidPhase, kPhaseLiquid);
    ASSERT_EQ(sheet->lst流体名称->count(), 50);
    EXPECT_EQ(sheet->lst流体名称->currentRow(), 0);
    EXPECT_EQ(sheet->lbl流体名->text(), QStringLiteral(" 水"));
    EXPECT_EQ(sheet->cmd計算->text(), QStringLiteral("液体物性推算"));
    EXPECT_EQ(sheet->lbl物性[4]->text(), QStringLiteral("臨界圧力(Ｐc)"));
    EXPECT_EQ(sheet->lbl単位[0]->text(), QStringLiteral("kg/m3"));

    const QStringList pressureUnits = {"kPaG", "MPaG", "kgf/cm2G", "mmH2O", "mmHgA", "barG", "psiG"};
    ASSERT_EQ(sheet->cboPressUnit->count(), pressureUnits.size());
    for (int i = 0; i < pressureUnits.size(); ++i)
        EXPECT_EQ(sheet->cboPressUnit->itemText(i), pressureUnits[i]);
    ASSERT_EQ(sheet->cboTempUnit->count(), 3);
    EXPECT_EQ(sheet->cboTempUnit->itemText(1), QStringLiteral("ﾟＫ"));
    EXPECT_EQ(sheet->cboPressUnit->currentIndex(), 0);
    EXPECT_EQ(gPressUnit, 0);
    EXPECT_EQ(gTempUnit, 0);
}

TEST_F(PropertySheetWindow, PhaseOptionsChangeListCaptionsAndRows)
{
    QTest::mouseClick(sheet->opt蒸気, Qt::LeftButton);
    EXPECT_EQ(gFluidPhase, kPhaseSteam);
    EXPECT_EQ(sheet->lst流体名称->count(), 0);
    EXPECT_EQ(sheet->lst流体名称->palette().color(QPalette::Base), QColor(224, 224, 224));
    EXPECT_EQ(sheet->cmd計算->text(), QStringLiteral("蒸気物性推算"));
    EXPECT_EQ(sheet->lbl流体名->text(), QStringLiteral("水蒸気"));
    EXPECT_EQ(sheet->lbl物性[1]->text(), QStringLiteral("使用状態粘性係数"));
    EXPECT_EQ(sheet->lbl単位[4]->text(), QStringLiteral("℃"));

    QTest::mouseClick(sheet->opt気体, Qt::LeftButton);
    EXPECT_EQ(gFluidPhase, kPhaseGas);
    EXPECT_EQ(sheet->lbl流体名->text(), QStringLiteral(" 窒素"));
    EXPECT_EQ(sheet->lbl単位[0]->text(), QStringLiteral("kg/Nm3"));
    EXPECT_EQ(sheet->lbl物性[6]->text(), QStringLiteral("比熱比（Ｃp/Ｃv）"));

    // Back to liquid: the list is refilled and the first liquid chosen.
    sheet->cmd計算_Click();
    EXPECT_FALSE(valuesEmpty());
    QTest::mouseClick(sheet->opt液体, Qt::LeftButton);
    EXPECT_TRUE(valuesEmpty());
    EXPECT_EQ(sheet->lst流体名称->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(sheet->lst流体名称->count(), 50);
    EXPECT_EQ(sheet->lst流体名称->currentRow(), 0);
    EXPECT_EQ(sheet->lbl流体名->text(), QStringLiteral(" 水"));

    // Activation hands the sheet's own phase to the block; closing empties
    // the active type.
    gFluidPhase = kPhaseSteam;
    gCalcType = QStringLiteral("CV");
    sheet->Form_Activate();
    EXPECT_EQ(gFluidPhase, kPhaseLiquid);
    EXPECT_EQ(gCalcType, kPropertySheetCalcType);
    EXPECT_EQ(gActiveFormName, QStringLiteral("frm物性"));
    sheet->close();
    EXPECT_TRUE(gCalcType.isEmpty());
}

TEST_F(PropertySheetWindow, EstimatesFromTheBoxesAndEmptiesOnChange)
{
    // Empty boxes become "0": water at 0 °C and atmospheric pressure,
    // 999.84 kg/m³ (IAPWS-95).
    QTest::mouseClick(sheet->cmd計算, Qt::LeftButton);
    EXPECT_EQ(sheet->txtPress->text(), QStringLiteral("0"));
    EXPECT_EQ(sheet->txtTemp->text(), QStringLiteral("0"));
    EXPECT_NEAR(LeadingNumber(sheet->lbl物性値[1]->text()), 999.84, 0.15);
    EXPECT_EQ(sheet->lbl物性値[4]->text(), QStringLiteral("22,064"));

    // A unit change keeps the values; typing empties them.
    sheet->cboTempUnit->setCurrentIndex(1);
    EXPECT_EQ(gTempUnit, 1);
    EXPECT_FALSE(valuesEmpty());
    QTest::keyClick(sheet->txtTemp, Qt::Key_5);
    EXPECT_TRUE(valuesEmpty());

    // 273.155 K is water at 0 °C again; a double-click on a fluid estimates.
    sheet->txtTemp->setText(QStringLiteral("273.15"));
    QListWidget *list = sheet->lst流体名称;
    const QPoint row = list->visualItemRect(list->item(0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
    EXPECT_NEAR(LeadingNumber(sheet->lbl物性値[1]->text()), 999.84, 0.15);

    // Choosing another fluid names it and empties the values.
    list->setCurrentRow(PublishedFluids::kWaterNoVapourPressure);
    EXPECT_EQ(sheet->lbl流体名->text(), QStringLiteral(" 水(蒸気圧なし)"));
    EXPECT_TRUE(valuesEmpty());
    EXPECT_TRUE(messages.requests().empty()) << messages.lastText().toStdString();
}

TEST_F(PropertySheetWindow, EntryKeys)
{
    QLineEdit *press = sheet->txtPress;
    QTest::keyClicks(press, QStringLiteral("1a2/-.9x"));
    EXPECT_EQ(press->text(), QStringLiteral("12/-.9"));
    QTest::keyClick(press, Qt::Key_Backspace);
    EXPECT_EQ(press->text(), QStringLiteral("12/-."));

    // Enter moves on: pressure to temperature, temperature to the button.
    sheet->activateWindow();
    QApplication::setActiveWindow(sheet.get());
    press->setFocus();
    QTest::keyClick(press, Qt::Key_Return);
    EXPECT_TRUE(sheet->txtTemp->hasFocus());
    QTest::keyClick(sheet->txtTemp, Qt::Key_Return);
    EXPECT_TRUE(sheet->cmd計算->hasFocus());
    EXPECT_EQ(sheet->txtTemp->text(), QString());
}

TEST_F(PropertySheetWindow, GasAtAbsoluteZeroIsReportedAsAFailure)
{
    QTest::mouseClick(sheet->opt気体, Qt::LeftButton);
    sheet->txtTemp->setText(QStringLiteral("-273.15"));
    sheet->cmd計算_Click();
    // The failure's text and the calculate buttons' request to check the data.
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_TRUE(messages.lastText().endsWith(QStringLiteral("データを見直してください。")))
        << messages.lastText().toStdString();
    EXPECT_TRUE(valuesEmpty());
}

// --- The printed sheet ----------------------------------------------------------------

struct PrintedText {
    QString text;
    double x;
    double y;
    double size;
};

// The sheet as the print pipeline draws it.
RecordingPrintTarget PrintedSheet(frmPropertyEstimation &sheet)
{
    RecordingPrintTarget target;
    PrintJob job;
    job.calcType = kPropertySheetCalcType;
    job.date = QDate(2026, 12, 14);
    // Through the calculation-form protocol, as the shell calls it.
    CalcForm &form = sheet;
    EXPECT_FALSE(form.hasTagBox());
    EXPECT_TRUE(form.printsSheet());
    job.printBody = [&form](PrintTarget &t) { form.printSheet(t); };
    gPrintScale = 1.0f;
    EXPECT_TRUE(PrintSheet(target, job, PrinterMetrics{220, 110}));
    return target;
}

// The body as the print pipeline draws it, frame texts left out: everything
// from the heading "【...】" to the last row.
std::vector<PrintedText> PrintedBody(frmPropertyEstimation &sheet)
{
    const RecordingPrintTarget target = PrintedSheet(sheet);
    std::vector<PrintedText> body;
    bool inBody = false;
    for (const RecordingPrintTarget::Text &t : target.texts) {
        inBody = inBody || t.text.startsWith(QStringLiteral("【"));
        if (inBody)
            body.push_back({t.text, t.topLeft.x(), t.topLeft.y(), t.fontSize});
    }
    return body;
}

TEST_F(PropertySheetWindow, PrintoutWithoutEstimation)
{
    // Line steps: 220 twips at 11 pt, 240 at 12 pt (one em); columns: 110
    // twips a character at 11 pt, 120 at 12 pt; the body starts at
    // x 1417.5, y 283.5 + 3 x 220, and the results at 7 x 220 + 283.5.
    const std::vector<PrintedText> expected = {
        {QStringLiteral("【液体物性推算】"), 1417.5, 943.5, 11},
        {QStringLiteral("入 力 デ ー タ"), 1440, 1823.5, 12},
        {QStringLiteral("流　　体"), 2640, 2283.5, 11},
        {QStringLiteral(" 水"), 7654.5, 2283.5, 11},
        {QStringLiteral("圧　　力"), 2640, 2723.5, 11},
        {QStringLiteral("kPaG"), 7654.5, 2723.5, 11},
        {QStringLiteral("温　　度"), 2640, 3163.5, 11},
        {QStringLiteral("℃"), 7654.5, 3163.5, 11},
        {QStringLiteral("計 算 結 果"), 1440, 3823.5, 12},
        {QStringLiteral("標準状態密度"), 2640, 4283.5, 11},
        {QStringLiteral("kg/m3"), 7654.5, 4283.5, 11},
        {QStringLiteral("使用状態密度"), 2640, 4723.5, 11},
        {QStringLiteral("kg/m3"), 7654.5, 4723.5, 11},
        {QStringLiteral("標準状態粘性係数"), 2640, 5163.5, 11},
        {QStringLiteral("mPa･S"), 7654.5, 5163.5, 11},
        {QStringLiteral("使用状態粘性係数"), 2640, 5603.5, 11},
        {QStringLiteral("mPa･S"), 7654.5, 5603.5, 11},
        {QStringLiteral("臨界圧力(Ｐc)"), 2640, 6043.5, 11},
        {QStringLiteral("kPaA"), 7654.5, 6043.5, 11},
        {QStringLiteral("飽和蒸気圧"), 2640, 6483.5, 11},
        {QStringLiteral("kPaA"), 7654.5, 6483.5, 11},
    };
    const std::vector<PrintedText> body = PrintedBody(*sheet);
    ASSERT_EQ(body.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(body[i].text, expected[i].text) << i;
        EXPECT_DOUBLE_EQ(body[i].x, expected[i].x) << body[i].text.toStdString();
        EXPECT_DOUBLE_EQ(body[i].y, expected[i].y) << body[i].text.toStdString();
        EXPECT_DOUBLE_EQ(body[i].size, expected[i].size) << body[i].text.toStdString();
    }
}

TEST_F(PropertySheetWindow, ALongFluidNameIsCutAtTheFrame)
{
    // A registered name of 30 full-width characters: from 135 mm there is
    // room for 14.
    const QString name = QStringLiteral("トリクロロエチレン・テトラクロロエチレン混合液（回収系統Ａ）");
    sheet->lbl流体名->setText(name);
    const RecordingPrintTarget target = PrintedSheet(*sheet);
    ExpectPlacedTextCutAtTheFrame(target, name);
    ExpectInsideTheFrame(target);
    EXPECT_EQ(sheet->lbl流体名->text(), name);
}

TEST_F(PropertySheetWindow, PrintoutShowsTheWindowAsItIs)
{
    sheet->opt蒸気_Click();
    sheet->txtPress->setText(QStringLiteral("0.5"));
    sheet->cboPressUnit->setCurrentIndex(1);
    sheet->txtTemp->setText(QStringLiteral("200"));
    sheet->cmd計算_Click();
    const QString density = sheet->lbl物性値[0]->text();
    ASSERT_FALSE(density.isEmpty());

    const std::vector<PrintedText> body = PrintedBody(*sheet);
    auto find = [&body](const QString &text) -> const PrintedText * {
        for (const PrintedText &t : body)
            if (t.text == text)
                return &t;
        return nullptr;
    };
    EXPECT_NE(find(QStringLiteral("【蒸気物性推算】")), nullptr);
    EXPECT_NE(find(QStringLiteral("水蒸気")), nullptr);
    EXPECT_NE(find(QStringLiteral("0.5MPaG")), nullptr);
    EXPECT_NE(find(QStringLiteral("200℃")), nullptr);
    const PrintedText *value = find(density + QStringLiteral("kg/m3"));
    ASSERT_NE(value, nullptr);
    EXPECT_DOUBLE_EQ(value->x, 7654.5);
    EXPECT_DOUBLE_EQ(value->y, 4283.5);
    // Typing afterwards empties the window, and the printout follows it.
    sheet->txtTemp->setText(QStringLiteral("210"));
    EXPECT_EQ(PrintedBody(*sheet).back().text, QStringLiteral("℃"));
}

TEST_F(PropertySheetWindow, PreviewDrawsTheSheet)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    AppPrinter().setOutputFormat(QPrinter::PdfFormat);
    AppPrinter().setOutputFileName(dir.filePath(QStringLiteral("preview.pdf")));
    PrintJob job;
    job.calcType = kPropertySheetCalcType;
    job.printBody = [this](PrintTarget &t) { sheet->PrintReport(t); };
    frmPreview preview(job);
    EXPECT_FLOAT_EQ(gPrintScale, 0.8f);
    EXPECT_FALSE(preview.page()->page().isNull());
    EXPECT_TRUE(messages.requests().empty()) << messages.lastText().toStdString();
}

} // namespace
