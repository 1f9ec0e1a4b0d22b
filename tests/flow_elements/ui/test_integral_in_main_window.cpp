// The integral-orifice sheet as a child window of the main window,
// registered as the program registers it: its menu item and toolbar button
// open it, the tag list stores and calls back its tags, printing reaches it.
#include "integral_sheet_fixture.h"

#include "flow_elements/ui/integral_registration.h"
#include "support/main_window_harness.h"

#include <QAction>
#include <QMdiSubWindow>

namespace {

class IntegralInMainWindowTest : public InMainWindowTest<IntegralSheetTest>
{
protected:
    void registerSheets() override { RegisterIntegralSheet(); }

    FrmIntegral *integral() const { return openSheet<FrmIntegral>(kIntegralFormName); }
};

TEST_F(IntegralInMainWindowTest, MenuItemOpensTheSheet)
{
    const SheetCommands commands {QStringLiteral("mnuIntegral"), 12, QStringLiteral("frmIntegral"), QStringLiteral("Integral")};
    ASSERT_NO_FATAL_FAILURE(expectClosed(commands));
    window->menuItem(commands.menuItem)->trigger();
    ASSERT_NO_FATAL_FAILURE(expectOpen(commands));
    EXPECT_TRUE(window->toolbarButton(4)->isEnabled());
    EXPECT_TRUE(window->toolbarButton(7)->isEnabled());
}

TEST_F(IntegralInMainWindowTest, TagListStoresAndCallsBackTheSheet)
{
    session->activation()->ShowIntegralForm();
    ASSERT_NE(integral(), nullptr);
    integral()->txtTagNo->setText(QStringLiteral("FE-501"));
    integral()->cbo流体->select(kPhaseGas);
    integral()->txt目盛流量->setText(QStringLiteral("60"));
    session->tagList()->cmd追加_Click();
    ASSERT_EQ(gTagCount, 1);
    EXPECT_EQ(gTagData(1, kTagNoField), QStringLiteral("FE-501"));
    EXPECT_EQ(gTagData(1, kRecordTypeField), QStringLiteral("Integral"));
    EXPECT_EQ(gTagData(1, IntegralField::PhaseIdx), QStringLiteral("1"));

    integral()->cmdデータ消去->click();
    integral()->cbo流体->select(kPhaseLiquid);
    std::int16_t row = 1;
    CalcFormInstance(kIntegralType)->getRecord(row);
    EXPECT_EQ(integral()->txtTagNo->text(), QStringLiteral("FE-501"));
    EXPECT_EQ(integral()->cbo流体->currentIndex(), kPhaseGas);
    EXPECT_EQ(integral()->txt目盛流量->text(), QStringLiteral("60"));
    EXPECT_EQ(gFluidPhase, kPhaseGas);
}

} // namespace
