// The body printer every sheet's printout is written with: lines at the
// body's columns, headings that bring the body's size and an empty line, and
// no text running through the frame's right rule.

#include "sheet_kit/sheet_body_printer.h"
#include "support/sheet_body_print.h"

#include <gtest/gtest.h>

namespace {

// Half-width characters of 11 pt that fit between a column and the end of a
// cut text, a millimetre before the frame's right rule, in the recording
// target's font model (110 twips each).
int RoomAt(int column)
{
    return int((SheetFrame::kTextRight - (column - 1) * 110.0) / 110.0);
}

} // namespace

TEST(SheetBodyPrinter, CutsEveryKindOfLineAtTheFrame)
{
    UseTestPrinterMetrics();
    const int room = RoomAt(SheetBodyPrinter::kLineColumn);
    const QString fits(room, u'8');
    const QString tooLong(room + 7, u'8');
    // Full-width characters take two cells: half as many fit.
    const QString wide(room, u'８');

    RecordingPrintTarget target = BodyStartTarget();
    SheetBodyPrinter body(target);
    body.line(fits);
    body.lineWithSpacer(tooLong);
    body.line(wide);
    body.lineStart(QStringLiteral("8"));
    body.lineEnd(tooLong);

    const QStringList printed = PrintedTexts(target);
    ASSERT_EQ(printed.size(), 5);
    EXPECT_EQ(printed[0], fits);
    EXPECT_EQ(printed[1], fits);
    EXPECT_EQ(printed[2], QString(room / 2, u'８'));
    EXPECT_EQ(printed[3], QStringLiteral("8"));
    EXPECT_EQ(printed[4], QString(room - 1, u'8'));
    for (const auto &t : target.texts)
        EXPECT_LE(t.topLeft.x() + ShiftJis::byteLength(t.text) * 110.0, SheetFrame::kTextRight) << t.text.toStdString();
}

TEST(SheetBodyPrinter, ValuesInARuledColumnStayBetweenItsRules)
{
    UseTestPrinterMetrics();
    RecordingPrintTarget target = BodyStartTarget();
    // A column from 1000 to 2000 twips (9 characters of 110 and a little),
    // a field of 5 characters from 1200.
    const double left = 1000.0;
    const double right = 2000.0;
    const struct {
        QString value;
        double x;
        QString text;
    } cases[] = {
        {QStringLiteral("123"), 1200.0, QStringLiteral("  123")},                 // fits its field
        {QStringLiteral("1234567"), 1000.0 + kColumnMargin, QStringLiteral("1234567")}, // reaches left, stops at the rule
        {QStringLiteral("123456"), 1090.0, QStringLiteral("123456")},               // reaches left one character
        {QStringLiteral("123,456,789"), 1000.0 + kColumnMargin, QStringLiteral("123,456,7")}, // cut at the right rule
        {QStringLiteral("12345"), 1200.0, QStringLiteral("12345")},
    };
    for (const auto &c : cases) {
        const PlacedText placed = RightAlignedInColumn(target, 1200.0, 5, c.value, left, right);
        EXPECT_DOUBLE_EQ(placed.x, c.x) << c.value.toStdString();
        EXPECT_EQ(placed.text, c.text) << c.value.toStdString();
        EXPECT_LE(placed.x + ShiftJis::byteLength(placed.text) * 110.0, right - kColumnMargin);
    }
    // A name from the column's left side, cut before its right rule; a
    // full-width character is never split.
    EXPECT_EQ(LeftAlignedInColumn(target, 1050.0, QStringLiteral("ABCDEFGHIJKL"), right).text, QStringLiteral("ABCDEFGH"));
    EXPECT_EQ(LeftAlignedInColumn(target, 1050.0, QStringLiteral("ABCD電線管"), right).text, QStringLiteral("ABCD電線"));
    EXPECT_EQ(LeftAlignedInColumn(target, 1050.0, QStringLiteral("ABC"), right).text, QStringLiteral("ABC"));
}

TEST(SheetBodyPrinter, HeadingAtItsColumnThenTheBodySizeAndAnEmptyLine)
{
    UseTestPrinterMetrics();
    RecordingPrintTarget target = BodyStartTarget();
    target.setFontSize(14.0);
    SheetBodyPrinter body(target);
    body.heading(QStringLiteral("入 力 デ ー タ"));
    body.line(QStringLiteral("Ｔａｇ"));

    const auto *heading = target.findText(QStringLiteral("入 力 デ ー タ"));
    const auto *line = target.findText(QStringLiteral("Ｔａｇ"));
    ASSERT_NE(heading, nullptr);
    ASSERT_NE(line, nullptr);
    EXPECT_DOUBLE_EQ(heading->topLeft.x(), (SheetBodyPrinter::kHeadingColumn - 1) * 140.0);
    EXPECT_DOUBLE_EQ(line->topLeft.x(), (SheetBodyPrinter::kLineColumn - 1) * 110.0);
    EXPECT_DOUBLE_EQ(line->fontSize, 11.0);
    // The heading's line, then one empty line of the body's size between.
    EXPECT_DOUBLE_EQ(line->topLeft.y() - heading->topLeft.y(), 14.0 * 20.0 + 11.0 * 20.0);
}

TEST(SheetBodyPrinter, CentredValuesCountBytesOrCharacters)
{
    // A full-width value is two bytes a character: centred by bytes it
    // starts one blank further left for each character than by characters.
    EXPECT_EQ(CentredValue(QStringLiteral("L"), 10, QStringLiteral("ＡＢ")), QStringLiteral("L        ＡＢ"));
    EXPECT_EQ(CentredByChars(QStringLiteral("L"), 10, QStringLiteral("ＡＢ")), QStringLiteral("L         ＡＢ"));
    EXPECT_EQ(AlignedValue(QStringLiteral("L"), 5, QStringLiteral("12"), QStringLiteral(" mm")),
              QStringLiteral("L   12 mm"));
    // A value longer than its field is printed whole, with no blank.
    EXPECT_EQ(AlignedValue(QStringLiteral("L"), 2, QStringLiteral("12345")), QStringLiteral("L12345"));
}
