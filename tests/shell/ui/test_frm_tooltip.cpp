// The tooltip window: one tip per rest of the mouse, hidden after its time.
#include "shell/ui/frm_tooltip.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(ToolTipTest, DefaultsAndOffsetsInPixels)
{
    frmToolTip tip;
    EXPECT_EQ(tip.ShowTime(), 5000);
    EXPECT_FALSE(tip.ShowFlag());
    EXPECT_EQ(tip.PositionX(), 0);
    EXPECT_EQ(tip.PositionY(), 24);
    EXPECT_TRUE(tip.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(tip.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(tip.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(tip.testAttribute(Qt::WA_ShowWithoutActivating));

    tip.setPositionX(10);
    tip.setPositionY(10);
    EXPECT_EQ(tip.PositionX(), 10);
    EXPECT_EQ(tip.PositionY(), 10);
    EXPECT_EQ(tip.PositionY(), 10); // reading does not change it
    if (tip.twipsPerPixelX() == 15.0) {
        EXPECT_EQ(tip.positionXTwips(), 150);
        EXPECT_EQ(tip.positionYTwips(), 150);
    }
}

TEST(ToolTipTest, ShowsBesideTheCursorWithoutTakingTheFocus)
{
    QLineEdit box;
    box.show();
    box.activateWindow();
    box.setFocus();
    QApplication::processEvents();
    QWidget *focusBefore = QApplication::focusWidget();

    frmToolTip tip;
    tip.showToolTipAt(QStringLiteral("流量の単位を選んで下さい"), QPoint(500, 400));
    EXPECT_TRUE(tip.isVisible());
    EXPECT_TRUE(tip.ShowFlag());
    EXPECT_EQ(tip.label()->text(), QStringLiteral("流量の単位を選んで下さい"));
    EXPECT_EQ(tip.size(), tip.label()->size());
    EXPECT_TRUE(tip.timer()->isActive());
    EXPECT_EQ(tip.timer()->interval(), 5000);
    // 1000 twips left of the cursor; 24 pixels less 50 twips below it.
    const double tppX = tip.twipsPerPixelX();
    const double tppY = tip.twipsPerPixelY();
    EXPECT_EQ(tip.x(), qRound(500 - 1000 / tppX));
    EXPECT_EQ(tip.y(), qRound(((400 + 24) * tppY - 50) / tppY));
    EXPECT_EQ(QApplication::focusWidget(), focusBefore);

    // While the flag is set a second tip is never shown.
    tip.showToolTipAt(QStringLiteral("二つ目"), QPoint(10, 10));
    EXPECT_EQ(tip.label()->text(), QStringLiteral("流量の単位を選んで下さい"));

    // Clearing the flag takes the tip off the screen at once.
    tip.setShowFlag(false);
    EXPECT_FALSE(tip.isVisible());
    EXPECT_FALSE(tip.timer()->isActive());
    EXPECT_LT(tip.y() + tip.height(), 0);
}

TEST(ToolTipTest, HidesAfterItsTimeAndWaitsForTheFlagToBeCleared)
{
    frmToolTip tip;
    tip.setShowTime(30);
    tip.showToolTipAt(QStringLiteral("一つ目"), QPoint(300, 300));
    EXPECT_TRUE(tip.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!tip.isVisible(), 5000);
    EXPECT_FALSE(tip.timer()->isActive());
    EXPECT_TRUE(tip.ShowFlag());

    tip.showToolTipAt(QStringLiteral("二つ目"), QPoint(300, 300));
    EXPECT_FALSE(tip.isVisible());

    tip.setShowFlag(false);
    tip.showToolTipAt(QStringLiteral("二つ目"), QPoint(300, 300));
    EXPECT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.label()->text(), QStringLiteral("二つ目"));

    // An empty text hides the tip when the flag is clear.
    tip.setShowFlag(false);
    tip.show();
    tip.showToolTipAt(QString(), QPoint(300, 300));
    EXPECT_FALSE(tip.isVisible());
    EXPECT_FALSE(tip.ShowFlag());
}

TEST(ToolTipTest, LongTextIsNotWrapped)
{
    frmToolTip tip;
    const QString text(400, QChar(0x6E2C));
    tip.showToolTipAt(text, QPoint(0, 0));
    EXPECT_EQ(tip.label()->text(), text);
    EXPECT_GT(tip.width(), tip.label()->fontMetrics().horizontalAdvance(text) - 2);
    EXPECT_LT(tip.height(), 3 * tip.label()->fontMetrics().height());
}

} // namespace
