// The pressure-loss sheet as a child window of the main window, registered
// as the program registers it: its menu item and toolbar button open it, a
// case typed in calculates, the tag list stores and calls it back.
#include "press_loss_sheet_fixture.h"

#include "flow_piping/press_loss_cases.h"
#include "flow_piping/ui/press_loss_registration.h"
#include "support/main_window_harness.h"

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>

namespace {

class PressLossInMainWindowTest : public InMainWindowTest<PressLossSheetTest>
{
protected:
    void registerSheets() override { RegisterPressLossSheet(); }

    void TearDown() override
    {
        // A sheet the test borrowed belongs to the main window.
        (void)sheet.release();
        InMainWindowTest::TearDown();
    }

    FrmPressLoss *pressLoss() const { return openSheet<FrmPressLoss>(QStringLiteral("frmPressLoss")); }
};

TEST_F(PressLossInMainWindowTest, MenuItemAndButtonOpenTheSheet)
{
    const SheetCommands commands {QStringLiteral("mnuPressLoss"), 18, QStringLiteral("frmPressLoss"), QStringLiteral("圧力損失")};
    ASSERT_NO_FATAL_FAILURE(expectClosed(commands));
    window->menuItem(commands.menuItem)->trigger();
    ASSERT_NO_FATAL_FAILURE(expectOpen(commands));
    EXPECT_TRUE(window->toolbarButton(4)->isEnabled());
    EXPECT_TRUE(window->toolbarButton(7)->isEnabled());

    // Closed, it may be opened again, from the button.
    expectClosesCleanly(commands);
    window->toolbarButton(18)->trigger();
    EXPECT_NE(pressLoss(), nullptr);
}

TEST_F(PressLossInMainWindowTest, TypedCaseCalculatesAndTheTagListStoresIt)
{
    session->activation()->ShowPressLossForm();
    ASSERT_NE(pressLoss(), nullptr);
    sheet.reset(pressLoss()); // borrowed for typeCase; released in TearDown
    typeCase(WaterPressLossCase());
    type(sheet->txtTagNo, QStringLiteral("PL-501"));
    calculate();
    EXPECT_EQ(sheet->lblPressLoss->text(), QStringLiteral("141.52"));
    EXPECT_EQ(sheet->lblレイノルズ数->text(), QStringLiteral("133,955"));

    session->tagList()->cmd追加_Click();
    ASSERT_EQ(gTagCount, 1);
    EXPECT_EQ(gTagData(1, kTagNoField), QStringLiteral("PL-501"));
    EXPECT_EQ(gTagData(1, kRecordTypeField), QStringLiteral("圧力損失"));
    EXPECT_EQ(gTagData(1, 49), QStringLiteral("141.52"));

    // Called back after the sheet was initialised.
    sheet->cmdInitialize->click();
    std::int16_t row = 1;
    CalcFormInstance(kPressLossType)->getRecord(row);
    EXPECT_EQ(sheet->txtTagNo->text(), QStringLiteral("PL-501"));
    EXPECT_EQ(sheet->lblPressLoss->text(), QStringLiteral("141.52"));
}

} // namespace
