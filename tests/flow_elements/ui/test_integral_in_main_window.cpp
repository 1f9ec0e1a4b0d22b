// The integral-orifice sheet as a child window of the main window,
// registered as the program registers it: its menu item and toolbar button
// open it, the tag list stores and calls back its tags, printing reaches it.
#include "integral_sheet_fixture.h"

#include "flow_elements/ui/integral_registration.h"
#include "shell/calc_form.h"
#include "shell/settings_store.h"
#include "shell/shell_state.h"
#include "shell/ui/frm_mdi.h"
#include "shell/ui/frm_tag_list.h"
#include "shell/ui/sheet_activation.h"
#include "shell/ui/sheet_registry.h"
#include "shell/ui/shell_session.h"

#include <QAction>
#include <QMdiSubWindow>

namespace {

class IntegralInMainWindowTest : public IntegralSheetTest
{
protected:
    void SetUp() override
    {
        IntegralSheetTest::SetUp();
        sheet.reset(); // the main window builds its own
        ResetTagTable();
        gCalcType.clear();
        gActiveFormName.clear();
        gMultiWindow = false;
        RegisterIntegralSheet();
        ASSERT_TRUE(m_dir.isValid());
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(QStringLiteral("settings.ini")));
        session = std::make_unique<ShellSession>();
        window = std::make_unique<frmMDI>(*m_settings, session->documents(), session->commands());
        session->attach(*window);
        window->MDIForm_Load();
        window->show();
    }

    void TearDown() override
    {
        window.reset();
        session.reset();
        ClearSheetRegistry();
        ClearCalcFormRegistry();
        ResetTagTable();
        gCalcType.clear();
        gActiveFormName.clear();
        IntegralSheetTest::TearDown();
    }

    FrmIntegral *integral()
    {
        return qobject_cast<FrmIntegral *>(session->activation()->openWindow(kIntegralFormName));
    }

    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<ShellSession> session;
    std::unique_ptr<frmMDI> window;
};

TEST_F(IntegralInMainWindowTest, MenuItemOpensTheSheet)
{
    QAction *item = window->menuItem(QStringLiteral("mnuIntegral"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(window->toolbarButton(12)->isEnabled());
    item->trigger();
    ASSERT_NE(integral(), nullptr);
    EXPECT_EQ(gCalcType, QStringLiteral("Integral"));
    EXPECT_EQ(gActiveFormName, QStringLiteral("frmIntegral"));
    EXPECT_FALSE(item->isEnabled());
    EXPECT_FALSE(window->toolbarButton(12)->isEnabled());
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
