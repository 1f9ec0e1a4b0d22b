// The sheet frame, the dispatcher to the sheet's body and the print fills,
// drawn on a recording surface whose letter "A" is 110 x 220 twips (11 pt).
#include "common/message_box.h"
#include "shell/ui/print_pipeline.h"
#include "support/recording_print_target.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

constexpr PrinterMetrics kMetrics {220, 110};
constexpr double kLine = 220.0;
constexpr double kY1 = 2 * kLine + 113.4; // 553.4
constexpr double kY2 = kY1 + 15309.0;     // 15862.4

// A tag number of 26 Shift-JIS bytes and an issuer name of 40.
const QString kTag26 = QStringLiteral("FIC-1001A-ﾌﾛｰ計測-ABCDEFGH");
const QString kIssuer40 = QStringLiteral("オルヴェル計装設計株式会社　技術本部計装");

struct BodyProbe {
    int calls = 0;
    QPointF start;
    double fontSize = 0;
    QString fontName;
};

PrintJob TestJob(const QString &calcType, BodyProbe *probe)
{
    PrintJob job;
    job.calcType = calcType;
    job.tagNo = kTag26;
    job.issuerName = kIssuer40;
    job.date = QDate(2026, 12, 14);
    job.printBody = [probe](PrintTarget &target) {
        // The pipeline measures a body before it prints it.
        if (target.measuringOnly())
            return;
        ++probe->calls;
        probe->start = QPointF(target.currentX(), target.currentY());
        probe->fontSize = target.fontSize();
        probe->fontName = target.fontName();
    };
    return job;
}

// A body in the manner of the sheets: an underlined title, then lines
// numbered from 1 at column 18, each followed by a spacer of spacerSize
// points (6 points: 340 twips a line at 11 pt); the last line bold.
PrintJob LinesJob(int count, double spacerSize = 6)
{
    PrintJob job;
    job.calcType = QStringLiteral("TW");
    job.tagNo = QStringLiteral("TW-101");
    job.issuerName = kIssuer40;
    job.date = QDate(2026, 12, 14);
    job.printBody = [count, spacerSize](PrintTarget &target) {
        target.setFontUnderline(true);
        target.print(QStringLiteral("ＴＩＴＬＥ"));
        target.setFontUnderline(false);
        target.setCurrentY(SheetFrame::bodyLinesTop(gLineHeight));
        for (int k = 1; k <= count; ++k) {
            target.setFontBold(k == count);
            target.tab(18);
            target.print(QStringLiteral("Line %1").arg(k));
            PrintSpacer(target, spacerSize);
        }
    };
    return job;
}

// The recorded texts that start with "Line ", in order.
std::vector<RecordingPrintTarget::Text> BodyLines(const RecordingPrintTarget &target)
{
    std::vector<RecordingPrintTarget::Text> lines;
    for (const auto &t : target.texts)
        if (t.text.startsWith(QStringLiteral("Line ")))
            lines.push_back(t);
    return lines;
}

constexpr double kRuleTop = kY2 - 3 * kLine - 4 * 1440.0 / 600.0; // the footer rule's top side: 15192.8
constexpr double kBodyBottom = kRuleTop - kLine / 4;                  // a quarter line above it: 15137.8

class PrintFrameTest : public ::testing::Test
{
protected:
    void TearDown() override { gPrintScale = 1.0f; }
    RecordingMessageSink messages;
    RecordingPrintTarget target;
    BodyProbe probe;
};

void ExpectPoint(const QPointF &actual, double x, double y)
{
    EXPECT_NEAR(actual.x(), x, 1e-6);
    EXPECT_NEAR(actual.y(), y, 1e-6);
}

TEST_F(PrintFrameTest, PaperFrameGeometry)
{
    ASSERT_EQ(ShiftJis::byteLength(kTag26), 26);
    ASSERT_EQ(ShiftJis::byteLength(kIssuer40), 40);
    gPrintScale = 1.0f;
    ASSERT_TRUE(PrintSheet(target, TestJob(QStringLiteral("⊿P Flow"), &probe), kMetrics));
    EXPECT_EQ(gLineHeight, 220);
    EXPECT_EQ(gCharWidth, 110);

    // The frame: one outline, 8 pixels wide on paper.
    ASSERT_EQ(target.boxes.size(), 1u);
    ExpectPoint(target.boxes[0].from, 1134.0, kY1);
    ExpectPoint(target.boxes[0].to, 10943.1, kY2);
    EXPECT_EQ(target.boxes[0].width, 8);
    EXPECT_EQ(target.boxes[0].style, PrintTarget::BoxStyle::Outline);

    // Heading and footer rules at 8 pixels, divider and date-box rule at 4.
    ASSERT_EQ(target.lines.size(), 4u);
    ExpectPoint(target.lines[0].from, 1134.0, kY1 + 4.5 * kLine);
    ExpectPoint(target.lines[0].to, 10943.1, kY1 + 4.5 * kLine);
    ExpectPoint(target.lines[1].from, 1134.0, kY2 - 3 * kLine);
    ExpectPoint(target.lines[1].to, 10943.1, kY2 - 3 * kLine);
    EXPECT_EQ(target.lines[0].width, 8);
    EXPECT_EQ(target.lines[1].width, 8);
    ExpectPoint(target.lines[2].from, 9072.0, kY1);
    ExpectPoint(target.lines[2].to, 9072.0, kY1 + 4.5 * kLine);
    ExpectPoint(target.lines[3].from, 9072.0, kY1 + 2.25 * kLine);
    ExpectPoint(target.lines[3].to, 10943.1, kY1 + 2.25 * kLine);
    EXPECT_EQ(target.lines[2].width, 4);
    EXPECT_EQ(target.lines[3].width, 4);

    // The tag number on line 1, ending exactly at X2.
    const auto *tag = target.findText(kTag26);
    ASSERT_NE(tag, nullptr);
    ExpectPoint(tag->topLeft, 10943.1 - 26 * 110.0, kLine);
    EXPECT_NEAR(tag->topLeft.x() + 26 * 110.0, 10943.1, 1e-6);

    const auto *label = target.findText(QStringLiteral("日   付"));
    ASSERT_NE(label, nullptr);
    ExpectPoint(label->topLeft, 9639.0, 3.2 * kLine);
    const auto *date = target.findText(QStringLiteral("2026年12月14日"));
    ASSERT_NE(date, nullptr);
    ExpectPoint(date->topLeft, 9242.1, 5.3 * kLine);

    // The issuer centred by 40 bytes of the 11 pt width, printed at 14 pt.
    const auto *issuer = target.findText(kIssuer40);
    ASSERT_NE(issuer, nullptr);
    ExpectPoint(issuer->topLeft, (10943.1 - 40 * 110.0) / 2, 2 * kLine + 14968.8);
    EXPECT_DOUBLE_EQ(issuer->fontSize, 14.0);

    // The body starts 25 mm from the left, 5 mm and three lines from the top,
    // in "ＭＳ 明朝" 11 pt.
    EXPECT_EQ(probe.calls, 1);
    ExpectPoint(probe.start, 1417.5, 283.5 + 3 * kLine);
    EXPECT_DOUBLE_EQ(probe.fontSize, 11.0);
    EXPECT_EQ(probe.fontName, kMinchoFontName);
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(PrintFrameTest, PreviewClearsThePageAndDrawsThinnerRulesAndSmallerType)
{
    gPrintScale = 0.8f;
    ASSERT_TRUE(PrintSheet(target, TestJob(QStringLiteral("CV"), &probe), kMetrics));
    ASSERT_EQ(target.boxes.size(), 2u);
    EXPECT_EQ(target.boxes[0].style, PrintTarget::BoxStyle::Filled);
    EXPECT_EQ(target.boxes[0].color, QColor(Qt::white));
    ExpectPoint(target.boxes[0].from, 0, 0);
    ExpectPoint(target.boxes[0].to, 11907, 16840);
    EXPECT_EQ(target.boxes[1].width, 3);
    ASSERT_EQ(target.lines.size(), 4u);
    EXPECT_EQ(target.lines[0].width, 3);
    EXPECT_EQ(target.lines[1].width, 3);
    EXPECT_EQ(target.lines[2].width, 2);
    EXPECT_EQ(target.lines[3].width, 2);
    // Positions stay in page twips; only the type is smaller.
    ExpectPoint(target.boxes[1].from, 1134.0, kY1);
    const auto *issuer = target.findText(kIssuer40);
    ASSERT_NE(issuer, nullptr);
    EXPECT_NEAR(issuer->fontSize, 14.0 * 0.8, 1e-5);
    EXPECT_NEAR(target.findText(kTag26)->fontSize, 11.0 * 0.8, 1e-5);
    EXPECT_NEAR(probe.fontSize, 11.0 * 0.8, 1e-5);
}

TEST_F(PrintFrameTest, OmittedTexts)
{
    // An empty tag number and issuer: the frame as usual, no texts for them.
    PrintJob job = TestJob(QStringLiteral("TW"), &probe);
    job.tagNo.clear();
    job.issuerName.clear();
    ASSERT_TRUE(PrintSheet(target, job, kMetrics));
    EXPECT_EQ(target.boxes.size(), 1u);
    EXPECT_EQ(target.lines.size(), 4u);
    ASSERT_EQ(target.texts.size(), 2u); // the date label and the date
    EXPECT_EQ(target.texts[0].text, QStringLiteral("日   付"));

    // The property sheet prints no tag number even when one is given.
    RecordingPrintTarget property;
    ASSERT_TRUE(PrintSheet(property, TestJob(QStringLiteral("物性推算"), &probe), kMetrics));
    EXPECT_EQ(property.findText(kTag26), nullptr);
    EXPECT_NE(property.findText(kIssuer40), nullptr);
    EXPECT_EQ(probe.calls, 2);
}

TEST_F(PrintFrameTest, DispatchByCalcType)
{
    const QStringList withBody = {"⊿P Flow", "Integral", "Vortex", "TW", "CV", "圧力損失", "制限ｵﾘﾌｨｽ",
                                  "測温体", "物性推算", "CableDuct"};
    for (const QString &type : withBody) {
        RecordingPrintTarget sheet;
        BodyProbe body;
        PrintSheet(sheet, TestJob(type, &body), kMetrics);
        EXPECT_EQ(body.calls, 1) << type.toStdString();
    }
    // Other types (the table editors, a near miss) get the frame alone.
    for (const QString &type : {QStringLiteral("EditCV"), QStringLiteral("Material"), QStringLiteral("⊿P flow")}) {
        RecordingPrintTarget sheet;
        BodyProbe body;
        EXPECT_TRUE(PrintSheet(sheet, TestJob(type, &body), kMetrics));
        EXPECT_EQ(body.calls, 0) << type.toStdString();
        EXPECT_EQ(sheet.boxes.size(), 1u);
    }
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(PrintFrameTest, NoActiveSheetShowsTheMessageAndDrawsNothing)
{
    EXPECT_FALSE(PrintSheet(target, TestJob(QString(), &probe), kMetrics));
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].text, QStringLiteral("印刷対象がありません。"));
    EXPECT_EQ(messages.requests()[0].title, QStringLiteral("印刷"));
    EXPECT_EQ(messages.requests()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(messages.requests()[0].icon, MessageIcon::None);
    EXPECT_TRUE(target.texts.empty());
    EXPECT_TRUE(target.boxes.empty());
    EXPECT_EQ(probe.calls, 0);
}

TEST_F(PrintFrameTest, SpacerPrintsOneEmptyLineInItsSizeAndRestoresElevenPoints)
{
    for (const float scale : {1.0f, 0.8f}) {
        gPrintScale = scale;
        RecordingPrintTarget sheet;
        sheet.moveTo(1417.5, 1000.0);
        PrintSpacer(sheet, 6);
        EXPECT_NEAR(sheet.currentY(), 1000.0 + 6 * scale * 20.0, 1e-4);
        EXPECT_DOUBLE_EQ(sheet.currentX(), 0.0);
        EXPECT_NEAR(sheet.fontSize(), 11.0 * scale, 1e-5);
        EXPECT_TRUE(sheet.texts.empty());
    }
}

TEST_F(PrintFrameTest, ABodyThatFitsKeepsItsSpacing)
{
    // 39 lines: the last ends at 1823.5 + 38 x 340 + 220 = 14963.5.
    ASSERT_TRUE(PrintSheet(target, LinesJob(39), kMetrics));
    const auto lines = BodyLines(target);
    ASSERT_EQ(lines.size(), 39u);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        EXPECT_DOUBLE_EQ(lines[k].topLeft.y(), 283.5 + 7 * kLine + 340.0 * double(k));
        EXPECT_DOUBLE_EQ(lines[k].topLeft.x(), 17 * 110.0);
    }
    EXPECT_EQ(target.pages, 1);
    EXPECT_EQ(target.boxes.size(), 1u);
    EXPECT_DOUBLE_EQ(target.spacerScale(), 1.0);
}

TEST_F(PrintFrameTest, ABodyAlittleTooLongHasItsSpacersTightenedToEndAGapAboveTheFooter)
{
    // 40 lines would end at 15303.5, 110.7 twips below the footer rule's top
    // side and 165.7 below the quarter line kept clear above it: the 39
    // spacers give up that much between them.
    ASSERT_TRUE(PrintSheet(target, LinesJob(40), kMetrics));
    const auto lines = BodyLines(target);
    ASSERT_EQ(lines.size(), 40u);
    EXPECT_EQ(target.pages, 1);
    EXPECT_LE(lines.back().topLeft.y() + kLine, kBodyBottom + 1e-6);
    EXPECT_GT(lines.back().topLeft.y() + kLine, kBodyBottom - 1.0);
    const double step = lines[1].topLeft.y() - lines[0].topLeft.y();
    EXPECT_LT(step, 340.0);
    EXPECT_GT(step, kLine + 0.5 * 120.0);
    for (std::size_t k = 1; k < lines.size(); ++k) {
        EXPECT_NEAR(lines[k].topLeft.y() - lines[k - 1].topLeft.y(), step, 1e-6);
        EXPECT_DOUBLE_EQ(lines[k].fontSize, 11.0);
    }
    EXPECT_EQ(lines.front().topLeft.y(), 283.5 + 7 * kLine);
    // Only the body is tightened, and only for this sheet.
    EXPECT_DOUBLE_EQ(target.spacerScale(), 1.0);
    RecordingPrintTarget spacer;
    PrintSpacer(spacer, 6);
    EXPECT_DOUBLE_EQ(spacer.currentY(), 120.0);
}

TEST_F(PrintFrameTest, ABodyTooLongForOnePageGoesOnUnderTheSameFrame)
{
    // At full spacing the page holds lines 1 to 39 (tops up to 14743.5);
    // tightened to half it would still need 1823.5 + 69 x 280 + 220 twips.
    ASSERT_TRUE(PrintSheet(target, LinesJob(70), kMetrics));
    const auto lines = BodyLines(target);
    ASSERT_EQ(lines.size(), 70u);
    ASSERT_EQ(target.pages, 2);
    EXPECT_EQ(lines[38].page, 0);
    EXPECT_DOUBLE_EQ(lines[38].topLeft.y(), 283.5 + 7 * kLine + 38 * 340.0);
    EXPECT_EQ(lines[39].page, 1);
    EXPECT_DOUBLE_EQ(lines[39].topLeft.y(), 283.5 + 7 * kLine);
    EXPECT_DOUBLE_EQ(lines[39].topLeft.x(), 17 * 110.0);
    EXPECT_DOUBLE_EQ(lines[40].topLeft.y() - lines[39].topLeft.y(), 340.0);
    for (const auto &line : lines)
        EXPECT_LE(line.topLeft.y() + kLine, kBodyBottom + 1e-6) << line.text.toStdString();
    // The body's own font goes on: the last line is bold, the others not,
    // none underlined, all at 11 pt.
    EXPECT_TRUE(lines.back().bold);
    EXPECT_FALSE(lines[39].bold);
    EXPECT_FALSE(lines[39].underline);
    EXPECT_DOUBLE_EQ(lines[39].fontSize, 11.0);

    // The second page has the frame, the tag number, the date and the
    // issuer of the first.
    for (int page = 0; page < 2; ++page) {
        int frames = 0;
        for (const auto &box : target.boxes)
            frames += box.page == page && box.from == QPointF(1134.0, kY1) && box.to == QPointF(10943.1, kY2);
        EXPECT_EQ(frames, 1) << page;
        int rules = 0;
        for (const auto &line : target.lines)
            rules += line.page == page;
        EXPECT_EQ(rules, 4) << page;
        for (const QString &text : {QStringLiteral("TW-101"), QStringLiteral("日   付"), QStringLiteral("2026年12月14日"), kIssuer40}) {
            int found = 0;
            for (const auto &t : target.texts)
                found += t.page == page && t.text == text;
            EXPECT_EQ(found, 1) << page << " " << text.toStdString();
        }
    }
    const auto *issuer = target.findText(kIssuer40);
    EXPECT_DOUBLE_EQ(issuer->fontSize, 14.0);
}

TEST_F(PrintFrameTest, ALineThatWouldEndInTheGapGoesOnTheNextPage)
{
    // Lines 320 twips apart: line 42 would end at 15163.5, under the footer
    // rule's top side but inside the quarter line kept clear above it.
    ASSERT_TRUE(PrintSheet(target, LinesJob(90, 5), kMetrics));
    const auto lines = BodyLines(target);
    ASSERT_EQ(lines.size(), 90u);
    ASSERT_GE(target.pages, 2);
    EXPECT_EQ(lines[40].page, 0);
    EXPECT_DOUBLE_EQ(lines[40].topLeft.y() + kLine, 14843.5);
    EXPECT_EQ(lines[41].page, 1);
    EXPECT_DOUBLE_EQ(lines[41].topLeft.y(), 283.5 + 7 * kLine);
}

TEST_F(PrintFrameTest, OnATargetOfOnePageALongBodyRunsOn)
{
    target.onePage = true;
    ASSERT_TRUE(PrintSheet(target, LinesJob(70), kMetrics));
    const auto lines = BodyLines(target);
    ASSERT_EQ(lines.size(), 70u);
    EXPECT_DOUBLE_EQ(lines[69].topLeft.y(), 283.5 + 7 * kLine + 69 * 340.0);
    EXPECT_EQ(target.boxes.size(), 1u);
}

TEST_F(PrintFrameTest, AFailureWhileMeasuringLeavesTheTargetDrawing)
{
    PrintJob job = LinesJob(3);
    job.printBody = [](PrintTarget &) { throw std::runtime_error("broken body"); };
    EXPECT_THROW(PrintSheet(target, job, kMetrics), std::runtime_error);
    EXPECT_FALSE(target.measuringOnly());
    EXPECT_DOUBLE_EQ(target.spacerScale(), 1.0);
    target.print(QStringLiteral("after"));
    EXPECT_NE(target.findText(QStringLiteral("after")), nullptr);
}

TEST(PrintTargetTest, LinesAndColumns)
{
    RecordingPrintTarget sheet;
    sheet.setFontSize(11);
    sheet.moveTo(500, 1000);
    sheet.printOn(QStringLiteral("ab"));
    EXPECT_DOUBLE_EQ(sheet.currentX(), 500 + 2 * 110.0);
    sheet.print(QStringLiteral("c"));
    EXPECT_DOUBLE_EQ(sheet.currentX(), 0.0);
    EXPECT_DOUBLE_EQ(sheet.currentY(), 1220.0);
    // Column c starts (c - 1) half-width characters from the page edge.
    sheet.tab(18);
    EXPECT_DOUBLE_EQ(sheet.currentX(), 17 * 110.0);
    EXPECT_DOUBLE_EQ(sheet.currentY(), 1220.0);
    // A position past the column goes to the column on the next line.
    sheet.setCurrentX(3000);
    sheet.tab(13);
    EXPECT_DOUBLE_EQ(sheet.currentX(), 12 * 110.0);
    EXPECT_DOUBLE_EQ(sheet.currentY(), 1440.0);
}

TEST(PrintTargetTest, ZoneAdvanceGoesToTheNextFourteenColumns)
{
    RecordingPrintTarget sheet;
    sheet.setFontSize(11);
    sheet.moveTo(0, 1000);
    // From column 27 after four characters (column 31) to column 43.
    sheet.tab(27);
    sheet.printOn(QStringLiteral("No.1"));
    sheet.nextZone();
    EXPECT_DOUBLE_EQ(sheet.currentX(), 42 * 110.0);
    // At the start of a zone the advance skips to the next one.
    sheet.nextZone();
    EXPECT_DOUBLE_EQ(sheet.currentX(), 56 * 110.0);
    sheet.setCurrentX(0.0);
    sheet.nextZone();
    EXPECT_DOUBLE_EQ(sheet.currentX(), 14 * 110.0);
    EXPECT_DOUBLE_EQ(sheet.currentY(), 1000.0);
}

TEST(PrintFillTest, BlankCounts)
{
    // A value of four characters in a field of 38: 34 blanks.
    EXPECT_EQ(FillBlanks(38, QStringLiteral("1234")).size(), 34);
    // Full-width characters count one each.
    EXPECT_EQ(FillBlanks(38, QStringLiteral("流量計")).size(), 35);
    // By bytes: 10 half-width or 5 full-width characters give 33 blanks; 7
    // bytes give 34.5, so 34; 5 bytes give 35.5, so 36.
    EXPECT_EQ(FillBlanksByBytes(38, QStringLiteral("FT-1001-AB")).size(), 33);
    EXPECT_EQ(FillBlanksByBytes(38, QStringLiteral("流量計測点")).size(), 33);
    EXPECT_EQ(FillBlanksByBytes(38, QStringLiteral("FT-1001")).size(), 34);
    EXPECT_EQ(FillBlanksByBytes(38, QStringLiteral("FT-10")).size(), 36);
    EXPECT_TRUE(FillBlanks(38, QString()).size() == 38);
    // A value longer than its field is printed whole, without blanks.
    EXPECT_TRUE(FillBlanks(38, QString(45, QLatin1Char('9'))).isEmpty());
    EXPECT_TRUE(FillBlanksByBytes(38, QString(40, QChar(0x6D41))).isEmpty());
    EXPECT_TRUE(FillBlanks(0, QStringLiteral("x")).isEmpty());
    // By half the characters: 4 characters give 34; 5 give 33.5, so 34
    // (halves to even); 7 give 32.5, so 32.
    EXPECT_EQ(FillBlanksByHalfChars(36, QStringLiteral("No.1")).size(), 34);
    EXPECT_EQ(FillBlanksByHalfChars(36, QStringLiteral("No.10")).size(), 34);
    EXPECT_EQ(FillBlanksByHalfChars(36, QStringLiteral("オリフィス型")).size(), 33);
    EXPECT_EQ(FillBlanksByHalfChars(36, QStringLiteral("ABCDEFG")).size(), 32);
    EXPECT_TRUE(FillBlanksByHalfChars(2, QStringLiteral("ABCDEFG")).isEmpty());
}

TEST(PrintDateTest, LongJapaneseDate)
{
    EXPECT_EQ(LongJapaneseDate(QDate(2026, 12, 14)), QStringLiteral("2026年12月14日"));
    EXPECT_EQ(LongJapaneseDate(QDate(2027, 1, 5)), QStringLiteral("2027年1月5日"));
}

} // namespace
