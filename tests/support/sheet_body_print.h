#pragma once
// Golden tests of a sheet's printed body: the printer metrics they assume
// and the recording target as the print pipeline hands it to the body.
#include "shell/ui/print_pipeline.h"
#include "shell/ui/print_target.h"
#include "support/recording_print_target.h"

#include <QDate>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

// Scale 1.0, lines of 220 twips, characters of 110 twips.
inline void UseTestPrinterMetrics()
{
    gPrintScale = 1.0f;
    gLineHeight = 220;
    gCharWidth = 110;
}

// "ＭＳ 明朝" 11 pt (at the print scale) at the body start (25 mm from the
// left, 5 mm and three lines from the top).
inline RecordingPrintTarget BodyStartTarget()
{
    RecordingPrintTarget target;
    target.setFontName(kMinchoFontName);
    target.setFontSize(11.0 * gPrintScale);
    target.moveTo(SheetFrame::kBodyX, SheetFrame::kBodyTop + 3 * gLineHeight);
    return target;
}

// A body printed on the target as the pipeline hands it over.
inline RecordingPrintTarget RecordBody(const std::function<void(PrintTarget &)> &printBody)
{
    RecordingPrintTarget target = BodyStartTarget();
    printBody(target);
    return target;
}

// n half-width blanks, as a sheet's layout pads its lines.
inline QString Blanks(int n)
{
    return QString(n, u' ');
}

// The printed texts in order, empty lines left out.
inline QStringList PrintedTexts(const RecordingPrintTarget &target)
{
    QStringList lines;
    for (const auto &t : target.texts)
        if (!t.text.isEmpty())
            lines << t.text;
    return lines;
}

// The head every sheet body prints: its title underlined at the body start,
// then its first heading, not underlined, at column 13 (12 half-width
// characters of 11 pt from the page edge) 7 lines and 5 mm below the top.
inline void ExpectSheetHead(const RecordingPrintTarget &target, const QString &title, const QString &heading)
{
    const auto *titleText = target.findText(title);
    ASSERT_NE(titleText, nullptr);
    EXPECT_TRUE(titleText->underline);
    EXPECT_DOUBLE_EQ(titleText->topLeft.x(), SheetFrame::kBodyX);
    const auto *headingText = target.findText(heading);
    ASSERT_NE(headingText, nullptr);
    EXPECT_FALSE(headingText->underline);
    EXPECT_DOUBLE_EQ(headingText->topLeft.x(), 12 * target.meanCharWidth());
    EXPECT_DOUBLE_EQ(headingText->topLeft.y(), SheetFrame::kBodyTop + 7.0 * gLineHeight);
}

// A sheet's fixture for the tests of its printout: the test printer metrics
// set before each test, the print scale put back after it.
template<typename SheetFixture>
class BodyPrintTest : public SheetFixture
{
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        UseTestPrinterMetrics();
    }
    void TearDown() override
    {
        gPrintScale = 1.0f;
        SheetFixture::TearDown();
    }
};

// The whole sheet through the print pipeline on a recording target with the
// test printer metrics: the frame, then the body as the pipeline places it
// (tightened or continued on a further page where it would reach the
// footer). No issuer, so every text is the sheet's own or its head's.
inline RecordingPrintTarget RecordSheet(const QString &calcType, const QString &tagNo,
                                        const std::function<void(PrintTarget &)> &printBody)
{
    PrintJob job;
    job.calcType = calcType;
    job.tagNo = tagNo;
    job.date = QDate(2026, 12, 14);
    job.printBody = printBody;
    RecordingPrintTarget target;
    PrintSheet(target, job, PrinterMetrics {std::int32_t(gLineHeight), std::int32_t(gCharWidth)});
    return target;
}

// Whether a line or box is one of the frame's own: the outline and the
// rules that reach the footer band.
inline bool IsFrameRule(const RecordingPrintTarget::Line &line)
{
    const double footer = SheetFrame::footerRule(gLineHeight);
    return line.from.y() == footer && line.to.y() == footer && line.from.x() == SheetFrame::kX1
        && line.to.x() == SheetFrame::kX2;
}
inline bool IsFrameBox(const RecordingPrintTarget::Box &box)
{
    return box.from == QPointF(SheetFrame::kX1, SheetFrame::y1(gLineHeight))
        && box.to == QPointF(SheetFrame::kX2, SheetFrame::y2(gLineHeight));
}

// The clear room a printed body keeps above the footer rule: a quarter of
// its line, so that its last line never sits on the rule.
inline double FooterGap()
{
    return 0.25 * gLineHeight;
}
// The lowest a body may reach: the footer rule's top side less the gap.
inline double LowestBodyPoint()
{
    return SheetFrame::footerRule(gLineHeight) - SheetFrame::kRuleHalfWidth - FooterGap();
}

// Every text of a recorded sheet ends a gap above the footer rule and,
// inside the frame (the tag number stands above it), a millimetre clear of
// its right rule;
// every line, box and picture of its body keeps the same gap, on every
// page.
inline void ExpectInsideTheFrame(const RecordingPrintTarget &target)
{
    const double bottom = LowestBodyPoint();
    for (const auto &t : target.texts) {
        if (t.topLeft.y() >= SheetFrame::y1(gLineHeight)) {
            EXPECT_LE(t.topLeft.x() + ShiftJis::byteLength(t.text) * t.fontSize * 10.0, SheetFrame::kTextRight + 1e-6)
                << t.text.toStdString();
        }
        EXPECT_LE(t.topLeft.y() + t.fontSize * 20.0, bottom + 1e-6) << "page " << t.page << ": " << t.text.toStdString();
    }
    for (const auto &line : target.lines) {
        if (!IsFrameRule(line)) {
            EXPECT_LE(std::max(line.from.y(), line.to.y()), bottom + 1e-6);
        }
    }
    for (const auto &box : target.boxes) {
        if (!IsFrameBox(box) && box.style == PrintTarget::BoxStyle::Outline) {
            EXPECT_LE(std::max(box.from.y(), box.to.y()), bottom + 1e-6);
        }
    }
    for (const auto &picture : target.pictures)
        EXPECT_LE(picture.rect.normalized().bottom(), bottom + 1e-6);
}

// A sheet's longest body on one page: inside the frame, and the last text
// (its last line) a clear gap above the footer rule.
inline void ExpectLongestBodyOnOnePage(const RecordingPrintTarget &target)
{
    EXPECT_EQ(target.pages, 1);
    ExpectInsideTheFrame(target);
    ASSERT_FALSE(target.texts.empty());
}

// A service of 70 characters (122 Shift-JIS bytes): longer than any line of
// a sheet has room for up to the frame.
inline const QString kLongService = QStringLiteral(
    "第２冷却水系統 熱交換器 E-2101A/B 入口 主配管 流量監視用（計装設計 検討中 仮）予備ライン増設計画 第三期工事分 追加検討事項");

// A printed line that ends in printed, the start of text: no more of text
// would have fitted up to the frame's right rule.
inline void ExpectEndsAtTheFrame(const RecordingPrintTarget::Text &line, const QString &printed, const QString &text)
{
    EXPECT_TRUE(text.startsWith(printed)) << line.text.toStdString();
    ASSERT_LT(printed.size(), text.size()) << line.text.toStdString();
    const double byteWidth = line.fontSize * 10.0;
    EXPECT_LE(line.topLeft.x() + ShiftJis::byteLength(line.text) * byteWidth, SheetFrame::kTextRight);
    const QString oneMore = line.text + text.at(printed.size());
    EXPECT_GT(line.topLeft.x() + ShiftJis::byteLength(oneMore) * byteWidth, SheetFrame::kTextRight);
}

// The line that starts with label holds as much of text as fits up to the
// frame's right rule, and not one character more: a long text is cut at the
// frame, the rest of the line as laid out.
inline void ExpectCutAtTheFrame(const RecordingPrintTarget &target, const QString &label, const QString &text)
{
    const RecordingPrintTarget::Text *line = nullptr;
    for (const auto &t : target.texts)
        if (t.text.startsWith(label))
            line = &t;
    ASSERT_NE(line, nullptr) << label.toStdString();
    ExpectEndsAtTheFrame(*line, line->text.mid(label.size()).trimmed(), text);
}

// The same for a text the body places on its own, by position: the
// longest start of text printed inside the frame is all of it that fits.
inline void ExpectPlacedTextCutAtTheFrame(const RecordingPrintTarget &target, const QString &text)
{
    const RecordingPrintTarget::Text *placed = nullptr;
    for (const auto &t : target.texts)
        if (t.topLeft.y() >= SheetFrame::y1(gLineHeight) && !t.text.isEmpty() && text.startsWith(t.text)
            && (!placed || t.text.size() > placed->text.size()))
            placed = &t;
    ASSERT_NE(placed, nullptr) << text.toStdString();
    ExpectEndsAtTheFrame(*placed, placed->text, text);
}
