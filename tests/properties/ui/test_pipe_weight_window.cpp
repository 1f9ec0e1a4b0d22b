// The pipe weight table as the main window opens it: its first table, its
// columns, and the rebuilding on Enter.
#include "main_window_fixture.h"

#include "properties/ui/frm_pipe_weight.h"
#include "sheet_kit/sheet_controls.h"
#include "shell/window_geometry.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

class PipeWeightWindowTest : public MainWindowTest
{
protected:
    frmPipeWeight *openFromMenu()
    {
        item("mnuPipeWeight")->trigger();
        return shownWindow<frmPipeWeight>();
    }
    QString cell(frmPipeWeight *table, int row, int column) const
    {
        const QTableWidgetItem *entry = table->MSFlexGrid1->item(row, column);
        return entry ? entry->text() : QString();
    }
};

TEST_F(PipeWeightWindowTest, OpensFromTheMenuWithSchedule40TheFirstMaterialAnd100Metres)
{
    ASSERT_TRUE(item("mnuPipeWeight")->isEnabled());
    frmPipeWeight *table = openFromMenu();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->windowTitle(), QStringLiteral("配管重量"));
    EXPECT_EQ(table->parentWidget(), window.get());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr); // the main window stays usable
    EXPECT_EQ(table->cboSchedule->currentText(), QStringLiteral("Sch40"));
    EXPECT_EQ(table->cbo配管材質->currentIndex(), 0);
    EXPECT_EQ(table->cbo配管材質->count(), 8);
    EXPECT_EQ(table->txtPipeLength->text(), QStringLiteral("100"));
    EXPECT_TRUE(messages.requests().empty());

    const QStringList headers = {QStringLiteral("呼び径"), QStringLiteral("外径(mm)"), QStringLiteral("内径(mm)"),
                                 QStringLiteral("重量(kg/m)"), QStringLiteral("総重量(kg)")};
    ASSERT_EQ(table->MSFlexGrid1->columnCount(), 5);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(table->MSFlexGrid1->horizontalHeaderItem(c)->text(), headers[c]);
        EXPECT_EQ(table->MSFlexGrid1->columnWidth(c), WindowGeometry::toPixels(frmPipeWeight::kColumnTwips[c]));
    }
    ASSERT_EQ(table->MSFlexGrid1->rowCount(), 25);
    EXPECT_EQ(cell(table, 8, 0), QStringLiteral("2"));
    EXPECT_EQ(cell(table, 8, 1), QStringLiteral("60.5"));
    EXPECT_EQ(cell(table, 8, 2), QStringLiteral("52.7"));
    EXPECT_EQ(cell(table, 8, 3), QStringLiteral("5.44"));
    EXPECT_EQ(cell(table, 8, 4), QStringLiteral("544"));
    EXPECT_EQ(cell(table, 12, 4), QStringLiteral("1,603"));
    EXPECT_EQ(table->MSFlexGrid1->item(8, 0)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(table->MSFlexGrid1->item(8, 3)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    // One table at a time.
    EXPECT_EQ(openFromMenu(), table);
}

TEST_F(PipeWeightWindowTest, EnterInTheLengthBoxRebuildsWithoutABeep)
{
    frmPipeWeight *table = openFromMenu();
    ASSERT_NE(table, nullptr);
    QApplication::setActiveWindow(table);
    ASSERT_TRUE(QTest::qWaitForWindowActive(table));
    QSignalSpy refused(table->txtPipeLength, &SheetTextBox::keyRefused);
    table->txtPipeLength->setFocus();
    table->txtPipeLength->selectAll();
    QTest::keyClicks(table->txtPipeLength, QStringLiteral("10"));
    EXPECT_EQ(cell(table, 8, 4), QStringLiteral("544")); // typing alone builds nothing
    QTest::keyClick(table->txtPipeLength, Qt::Key_Return);
    EXPECT_EQ(cell(table, 8, 4), QStringLiteral("54"));
    EXPECT_EQ(refused.count(), 0);
    EXPECT_TRUE(table->txtPipeLength->hasFocus());
    EXPECT_EQ(table->txtPipeLength->text(), QStringLiteral("10"));
}

TEST_F(PipeWeightWindowTest, AMaterialWithoutADensityFitSaysSoOnce)
{
    for (int fit = 0; fit <= 1; ++fit)
        for (int i = 0; i <= 5; ++i)
            gMaterial(2, fit, i).clear();
    frmPipeWeight *table = openFromMenu();
    ASSERT_NE(table, nullptr);
    messages.clear();
    table->cbo配管材質->select(2);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.lastText(), QStringLiteral("材料データベースに密度推算式がありません。"));
    EXPECT_EQ(messages.requests()[0].title, QStringLiteral("配管重量"));
    EXPECT_EQ(cell(table, 8, 3), QStringLiteral("0.00"));
    EXPECT_EQ(cell(table, 8, 4), QStringLiteral("0"));
}

TEST_F(PipeWeightWindowTest, AnOverflowingTotalGivesTheRunTimeMessage)
{
    frmPipeWeight *table = openFromMenu();
    ASSERT_NE(table, nullptr);
    messages.clear();
    table->txtPipeLength->setText(QStringLiteral("1E308"));
    table->cmdOK->click();
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_TRUE(messages.lastText().endsWith(QStringLiteral("データを見直してください。")));
}

} // namespace
