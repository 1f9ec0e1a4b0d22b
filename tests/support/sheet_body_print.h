#pragma once
// Golden tests of a sheet's printed body: the printer metrics they assume
// and the recording target as the print pipeline hands it to the body.
#include "shell/ui/print_pipeline.h"
#include "shell/ui/print_target.h"
#include "support/recording_print_target.h"

#include <QStringList>

#include <gtest/gtest.h>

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
