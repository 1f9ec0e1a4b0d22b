// The cable-duct sizing sheet as printed: the body on a recording target at
// the positions of the sheet's layout, and one sheet through the printer.

#include "cable_sheet_fixture.h"

#include "sheet_kit/sheet_body_printer.h"
#include "shell/ui/print_pipeline.h"
#include "support/sheet_body_print.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr double kMm = 56.7;
constexpr double kLine = 220.0; // 11 pt on the recording target

class CablePrintTest : public CableSheetTest
{
protected:
    void SetUp() override
    {
        CableSheetTest::SetUp();
        gPrintScale = 1.0f;
        gLineHeight = std::int32_t(kLine);
        gCharWidth = 110;
    }

    // The body as the print pipeline starts it.
    RecordingPrintTarget print() const
    {
        RecordingPrintTarget target;
        target.setFontName(kMinchoFontName);
        target.setFontSize(11.0);
        target.moveTo(SheetFrame::kBodyX, SheetFrame::kBodyTop + 3 * kLine);
        sheet->PrintCableList(target);
        EXPECT_EQ(target.drawWidth(), 1);
        return target;
    }

    static QPointF at(const RecordingPrintTarget &target, const QString &text)
    {
        const RecordingPrintTarget::Text *found = target.findText(text);
        EXPECT_NE(found, nullptr) << text.toStdString();
        return found ? found->topLeft : QPointF(-1, -1);
    }

    static void expectAt(const RecordingPrintTarget &target, const QString &text, double x, double y)
    {
        const QPointF p = at(target, text);
        EXPECT_NEAR(p.x(), x, 0.01) << text.toStdString();
        EXPECT_NEAR(p.y(), y, 0.01) << text.toStdString();
    }

    // The heading line of the cable table, and the first row below the units.
    static constexpr double kHeadingY = 7 * kLine + 30 * kMm;
    static constexpr double kFirstRowY = kHeadingY + 9 * kMm;
};

TEST_F(CablePrintTest, HeadingBlockAndAnEmptyTable)
{
    sheet->txtTagNo->setText(QStringLiteral("エリアA-1"));
    const RecordingPrintTarget target = print();

    const RecordingPrintTarget::Text &title = target.texts.front();
    EXPECT_EQ(title.text, QStringLiteral("ＣＡＢＬＥ－ＤＵＣＴ　ＳＩＺＩＮＧ ＳＨＥＥＴ"));
    EXPECT_TRUE(title.underline);
    EXPECT_EQ(title.topLeft, QPointF(SheetFrame::kBodyX, SheetFrame::kBodyTop + 3 * kLine));
    const double nameY = 7 * kLine + 5 * kMm;
    expectAt(target, QStringLiteral("エリア"), 25 * kMm, nameY);
    expectAt(target, QStringLiteral("エリアA-1"), 90 * kMm, nameY);
    EXPECT_FALSE(target.findText(QStringLiteral("エリア"))->underline);
    expectAt(target, QStringLiteral("ケーブルの積算"), 25 * kMm, nameY + 10 * kMm);
    expectAt(target, QStringLiteral("ダクト支持スパン"), 35 * kMm, nameY + 15 * kMm);
    expectAt(target, QStringLiteral("         5"), 80 * kMm, nameY + 15 * kMm);
    expectAt(target, QStringLiteral("　m"), 80 * kMm + 10 * 110, nameY + 15 * kMm);

    expectAt(target, QStringLiteral("    種 類"), 30 * kMm, kHeadingY);
    expectAt(target, QStringLiteral("  重 量"), 170 * kMm, kHeadingY);
    expectAt(target, QStringLiteral("(mm)"), 95 * kMm, kHeadingY + 4 * kMm);
    expectAt(target, QStringLiteral("(kg)"), 175 * kMm, kHeadingY + 4 * kMm);
    // No row: the totals line follows the units.
    expectAt(target, QStringLiteral("合　計"), 130 * kMm, kFirstRowY);

    // The box from 1 mm above the headings to 5 mm below the totals.
    ASSERT_EQ(target.boxes.size(), 1u);
    EXPECT_EQ(target.boxes[0].width, 2);
    EXPECT_NEAR(target.boxes[0].from.y(), kHeadingY - kMm, 0.01);
    EXPECT_NEAR(target.boxes[0].to.y(), kFirstRowY + 5 * kMm, 0.01);
    EXPECT_NEAR(target.boxes[0].from.x(), 30 * kMm, 0.01);
    EXPECT_NEAR(target.boxes[0].to.x(), 190 * kMm, 0.01);
    ASSERT_EQ(target.lines.size(), 9u);
    EXPECT_EQ(target.lines[0].width, 2); // under the units
    EXPECT_NEAR(target.lines[0].from.y(), kHeadingY + 8 * kMm, 0.01);
    EXPECT_EQ(target.lines[1].width, 1); // over the totals
    EXPECT_NEAR(target.lines[1].from.y(), kFirstRowY - kMm, 0.01);
    EXPECT_NEAR(target.lines[2].to.y(), kFirstRowY - kMm, 0.01);     // 55 mm stops over the totals
    EXPECT_NEAR(target.lines[8].to.y(), kFirstRowY + 5 * kMm, 0.01); // 170 mm goes down to the bottom

    // The duct block, 10 mm below the totals line.
    const double ductY = kFirstRowY + 10 * kMm;
    expectAt(target, QStringLiteral("ケーブルダクト"), 25 * kMm, ductY);
    EXPECT_EQ(target.findText(QStringLiteral("（セパレート型)")), nullptr);
    expectAt(target, QStringLiteral("ダクト寸法"), 41 * kMm, ductY + 5 * kMm);
    expectAt(target, QStringLiteral("幅"), 60 * kMm, ductY + 10 * kMm);
    expectAt(target, QStringLiteral("板厚"), 60 * kMm, ductY + 25 * kMm);
    expectAt(target, QStringLiteral("ダクト面積"), 41 * kMm, ductY + 30 * kMm);
    expectAt(target, QStringLiteral("ダクト撓み"), 41 * kMm, ductY + 50 * kMm);
    // Workers "2" weigh 150 kg.
    expectAt(target, QStringLiteral("作業員重量"), 41 * kMm, ductY + 45 * kMm);
    expectAt(target, QStringLiteral("       150"), 80 * kMm, ductY + 45 * kMm);
}

TEST_F(CablePrintTest, RowsWithACableTypeAndTheTotals)
{
    // A row with results but no type is left out; the totals still count it.
    setRow(4, QString(), QString(), QString(), QStringLiteral("8.4"), QStringLiteral("79.9"), QStringLiteral("3"));
    calculateControlCables();
    ASSERT_EQ(sheet->lblTotalArea[4]->text(), QStringLiteral("166")); // 3 × 8.4² × π / 4
    const RecordingPrintTarget withRow = print();
    expectAt(withRow, QStringLiteral("   11,323"), 150 * kMm, kFirstRowY + 10 * kMm);
    expectAt(withRow, QStringLiteral("   122.8"), 170 * kMm, kFirstRowY + 10 * kMm);
    sheet->lblSumArea->setText(QStringLiteral("12,345,678"));
    const RecordingPrintTarget target = print();

    expectAt(target, QStringLiteral("CVV-SB  "), 31 * kMm, kFirstRowY);
    expectAt(target, QStringLiteral("   30c"), 55 * kMm, kFirstRowY);
    expectAt(target, QStringLiteral("    0.9"), 70 * kMm, kFirstRowY);
    expectAt(target, QStringLiteral("   21.8"), 90 * kMm, kFirstRowY);
    expectAt(target, QStringLiteral("    746"), 110 * kMm, kFirstRowY);
    expectAt(target, QStringLiteral("     12"), 130 * kMm, kFirstRowY);
    expectAt(target, QStringLiteral("    4,479"), 150 * kMm, kFirstRowY);
    expectAt(target, QStringLiteral("    44.8"), 170 * kMm, kFirstRowY);
    expectAt(target, QStringLiteral("   3.5 "), 70 * kMm, kFirstRowY + 5 * kMm);
    EXPECT_EQ(target.findText(QStringLiteral("      166")), nullptr);
    EXPECT_EQ(target.findText(QStringLiteral("9.0")), nullptr); // the weights per metre are not printed

    const double totalsY = kFirstRowY + 10 * kMm;
    expectAt(target, QStringLiteral("合　計"), 130 * kMm, totalsY);
    // Ten characters in a nine-character field: printed whole, reaching
    // left as far as the column's rule.
    expectAt(target, QStringLiteral("12,345,678"), 150 * kMm + kColumnMargin, totalsY);
    expectAt(target, QStringLiteral("   122.8"), 170 * kMm, totalsY);

    expectAt(target, QStringLiteral("ケーブルダクト"), 25 * kMm, totalsY + 10 * kMm);
    expectAt(target, QStringLiteral("       300"), 80 * kMm, totalsY + 20 * kMm);
    expectAt(target, QStringLiteral("　mm"), 80 * kMm + 1100, totalsY + 20 * kMm);
    expectAt(target, QStringLiteral("    57,721"), 80 * kMm, totalsY + 40 * kMm);
    expectAt(target, QStringLiteral("　mm2"), 80 * kMm + 1100, totalsY + 40 * kMm);
    expectAt(target, QStringLiteral("      19.6"), 80 * kMm, totalsY + 45 * kMm); // 11 323 / 57 721
    expectAt(target, QStringLiteral("ダクト撓み"), 41 * kMm, totalsY + 60 * kMm);
}

TEST_F(CablePrintTest, TwentyRowsMoveTheDuctBlockDown)
{
    for (int row = 0; row < kCableRowCount; ++row)
        setRow(row, QStringLiteral("R%1").arg(row + 1), QStringLiteral(" 2c"), QStringLiteral("0.9"),
               QStringLiteral("8.4"), QStringLiteral("79.9"), QStringLiteral("1"));
    const RecordingPrintTarget target = print();
    expectAt(target, QStringLiteral("R1"), 31 * kMm, kFirstRowY);
    expectAt(target, QStringLiteral("R20"), 31 * kMm, kFirstRowY + 19 * 5 * kMm);
    const double totalsY = kFirstRowY + 20 * 5 * kMm;
    expectAt(target, QStringLiteral("合　計"), 130 * kMm, totalsY);
    EXPECT_NEAR(target.boxes[0].to.y(), totalsY + 5 * kMm, 0.01);
    expectAt(target, QStringLiteral("ケーブルダクト"), 25 * kMm, totalsY + 10 * kMm);
}

TEST_F(CablePrintTest, TheSeparateTypeIsNotedAndItsBlockOneLineLower)
{
    // 30 × KX-G(VV) 20P 1.3 and 30 × 20P 2.3 over 3 m: 800 × 400, class 2.
    sheet->txtSpan->setText(QStringLiteral("3"));
    setRow(0, QStringLiteral("KX-G(VV)"), QStringLiteral("20P"), QStringLiteral("1.3"), QStringLiteral("41.2"),
           QStringLiteral("1560"), QStringLiteral("30"));
    setRow(1, QStringLiteral("KX-G(VV)"), QStringLiteral("20P"), QStringLiteral("2.3"), QStringLiteral("47.4"),
           QStringLiteral("2220"), QStringLiteral("30"));
    sheet->cmd計算->click();
    ASSERT_EQ(sheet->work().mDuctClass, DuctClass::Separate);
    const RecordingPrintTarget separate = print();
    const double ductY = kFirstRowY + 10 * kMm + 10 * kMm;
    expectAt(separate, QStringLiteral("ケーブルダクト"), 25 * kMm, ductY);
    expectAt(separate, QStringLiteral("（セパレート型)"), 25 * kMm + 14 * 110, ductY);
    expectAt(separate, QStringLiteral("ダクト寸法"), 41 * kMm, ductY + kLine + 5 * kMm);
    expectAt(separate, QStringLiteral("      30.0"), 80 * kMm, ductY + kLine + 35 * kMm);

    // The same rows in a class-0 duct: no note, one line higher.
    sheet->txtWidth->setText(QStringLiteral("100"));
    sheet->txtHeight->setText(QStringLiteral("50"));
    ASSERT_EQ(sheet->work().mDuctClass, DuctClass::Small);
    const RecordingPrintTarget small = print();
    EXPECT_EQ(small.findText(QStringLiteral("（セパレート型)")), nullptr);
    expectAt(small, QStringLiteral("ダクト寸法"), 41 * kMm, ductY + 5 * kMm);
}

TEST_F(CablePrintTest, TheWidestValuesStayInTheirColumns)
{
    // Every value of a row and of the totals wider than its column.
    calculateControlCables();
    setRow(1, QString(), QString(), QString(), QString(), QString(), QString());
    setRow(0, QStringLiteral("CVV-SB(難燃)ｼｰﾙﾄﾞ付"), QStringLiteral("100Px2c"), QStringLiteral("325.0x3c"),
           QStringLiteral("1,234.56"), QStringLiteral("98,765.4"), QStringLiteral("1234567"));
    sheet->lblTotalArea[0]->setText(QStringLiteral("615,752,177"));
    sheet->lblTotalWeight[0]->setText(QStringLiteral("12,345,678.9"));
    sheet->lblSumArea->setText(QStringLiteral("615,752,177"));
    sheet->lblSumWeight->setText(QStringLiteral("123,456.78"));
    const RecordingPrintTarget target = print();

    // The rules of the table, and the texts of the row and the totals line
    // between them.
    const double rules[] = {30, 55, 70, 90, 110, 130, 150, 170, 190};
    int checked = 0;
    for (const auto &t : target.texts) {
        if (t.topLeft.y() != kFirstRowY && t.topLeft.y() != kFirstRowY + 5 * kMm)
            continue;
        const double left = t.topLeft.x();
        const double right = left + ShiftJis::byteLength(t.text) * 110.0;
        const double *column = std::upper_bound(std::begin(rules), std::end(rules), left / kMm) - 1;
        EXPECT_GE(left, *column * kMm - 1e-6) << t.text.toStdString();
        EXPECT_LE(right, column[1] * kMm - kColumnMargin + 1e-6) << t.text.toStdString();
        ++checked;
    }
    EXPECT_EQ(checked, 8 + 3);
    // What fits is printed whole; the rest is cut at the column's right rule.
    expectAt(target, QStringLiteral("1234567"), 130 * kMm, kFirstRowY);
    expectAt(target, QStringLiteral("123,456.78"), 170 * kMm + kColumnMargin, kFirstRowY + 5 * kMm);
    expectAt(target, QStringLiteral("615,752,17"), 150 * kMm + kColumnMargin, kFirstRowY);
    expectAt(target, QStringLiteral("CVV-SB(難燃)"), 31 * kMm, kFirstRowY);
    // The sheet keeps its captions.
    EXPECT_EQ(sheet->lblTotalArea[0]->text(), QStringLiteral("615,752,177"));
}

// An area of 58 characters, longer than its room from 90 mm to the frame.
const QString kLongArea = QStringLiteral("AREA-2 INSTRUMENT RACK NORTH SIDE BETWEEN COLUMN 12 AND 14");

TEST_F(CablePrintTest, ALongAreaIsCutAtTheFrame)
{
    calculateControlCables();
    sheet->txtTagNo->setText(kLongArea);
    const RecordingPrintTarget target =
        RecordSheet(kCableDuctType, sheet->tagNo(), [this](PrintTarget &target) { sheet->printSheet(target); });
    // From 90 mm (5103 twips) there is room for 52 half-width characters
    // (5720 twips) up to a millimetre before the right rule's inner side at
    // 10933.5.
    expectAt(target, kLongArea.left(52), 90 * kMm, 7 * kLine + 5 * kMm);
    ExpectPlacedTextCutAtTheFrame(target, kLongArea);
    ExpectInsideTheFrame(target);
    EXPECT_EQ(sheet->txtTagNo->text(), kLongArea);

    PrintSheetToPdf(QStringLiteral("cable_duct_long_area_sheet"), kCableDuctType, sheet->tagNo(),
                    [this](PrintTarget &target) { sheet->printSheet(target); });
}

TEST_F(CablePrintTest, TheLongestBodyEndsAboveTheFooter)
{
    // Twenty rows and a separate-type duct, whose block stands a line lower.
    sheet->txtTagNo->setText(kLongArea);
    sheet->txtSpan->setText(QStringLiteral("3"));
    for (int row = 0; row < kCableRowCount; ++row)
        setRow(row, QStringLiteral("KX-G(VV)"), QStringLiteral("20P"), QStringLiteral("1.3"), QStringLiteral("41.2"),
               QStringLiteral("1560"), QStringLiteral("3"));
    sheet->cmd計算->click();
    ASSERT_EQ(sheet->work().mDuctClass, DuctClass::Separate);
    const RecordingPrintTarget target =
        RecordSheet(kCableDuctType, sheet->tagNo(), [this](PrintTarget &target) { sheet->printSheet(target); });
    EXPECT_NE(target.findText(QStringLiteral("（セパレート型)")), nullptr);
    EXPECT_EQ(std::count_if(target.texts.begin(), target.texts.end(),
                            [](const auto &t) { return t.text == QStringLiteral("KX-G(VV)"); }),
              kCableRowCount);
    ExpectLongestBodyOnOnePage(target);
}

TEST_F(CablePrintTest, OneSheetThroughThePrinter)
{
    calculateControlCables();
    sheet->txtThickness->setText(QStringLiteral("1.0"));
    PrintSheetToPdf(QStringLiteral("cable_duct_sheet"), kCableDuctType, sheet->tagNo(),
                    [this](PrintTarget &target) { sheet->printSheet(target); });
}

} // namespace
