#include "shell/ui/print_target.h"
#include "support/recording_print_target.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

TEST(PrintPicture, PainterTargetStretchesThePictureIntoItsRectangle)
{
    // One twip is one pixel: a 4 × 4 red picture into 100 × 50 twips.
    QImage page(400, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    {
        QPainter painter(&page);
        PainterPrintTarget target(painter, 1.0);
        target.paintPicture(red, QRectF(100.0, 50.0, 100.0, 50.0));
    }
    EXPECT_EQ(page.pixelColor(101, 51), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(198, 98), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(98, 48), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(202, 102), QColor(Qt::white));
}

TEST(PrintPicture, RecordingTargetKeepsPictureAndRectangle)
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    RecordingPrintTarget target;
    target.paintPicture(picture, QRectF(5670.0, 8051.4, 1134.0, 1134.0));
    ASSERT_EQ(target.pictures.size(), 1u);
    EXPECT_EQ(target.pictures[0].image, picture);
    EXPECT_EQ(target.pictures[0].rect, QRectF(5670.0, 8051.4, 1134.0, 1134.0));
}

} // namespace
