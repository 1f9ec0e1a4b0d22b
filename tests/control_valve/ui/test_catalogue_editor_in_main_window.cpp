// The valve catalogue editor as the program registers it: a child window of
// the editor kind, opened from its menu item and toolbar button.
#include "catalogue_folder.h"

#include "control_valve/ui/control_valve_registration.h"
#include "control_valve/ui/frm_edit_cv_spec.h"
#include "shell/calc_form.h"
#include "shell/settings_store.h"
#include "shell/shell_state.h"
#include "shell/tag_table.h"
#include "shell/ui/frm_mdi.h"
#include "shell/ui/sheet_activation.h"
#include "shell/ui/sheet_registry.h"
#include "shell/ui/shell_session.h"

#include <QAction>
#include <QMdiSubWindow>

#include <memory>

namespace {

class CatalogueEditorInMainWindowTest : public CatalogueFolderTest
{
protected:
    void SetUp() override
    {
        CatalogueFolderTest::SetUp();
        gCalcType.clear();
        gActiveFormName.clear();
        gMultiWindow = false;
        RegisterControlValveWindows();
        ASSERT_TRUE(m_settingsDir.isValid());
        m_settings = std::make_unique<SettingsStore>(m_settingsDir.filePath(QStringLiteral("settings.ini")));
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
        gCalcType.clear();
        gActiveFormName.clear();
        CatalogueFolderTest::TearDown();
    }

    QTemporaryDir m_settingsDir;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<ShellSession> session;
    std::unique_ptr<frmMDI> window;
};

} // namespace

TEST_F(CatalogueEditorInMainWindowTest, OpensAsAnEditorAndGivesItsCommandBack)
{
    QAction *item = window->menuItem(QStringLiteral("mnuCVcatalog"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(window->toolbarButton(24)->isEnabled());

    window->toolbarButton(24)->trigger();
    auto *editor = qobject_cast<FrmEditCVspec *>(session->activation()->openWindow(QStringLiteral("frmEditCVspec")));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(gCalcType, QStringLiteral("EditCV"));
    EXPECT_EQ(gActiveFormName, QStringLiteral("frmEditCVspec"));
    EXPECT_FALSE(item->isEnabled());
    EXPECT_FALSE(window->toolbarButton(24)->isEnabled());
    EXPECT_FALSE(window->toolbarButton(4)->isEnabled());
    EXPECT_FALSE(window->toolbarButton(7)->isEnabled());
    EXPECT_FALSE(window->menuItem(QStringLiteral("mnuPrint"))->isEnabled());
    EXPECT_FALSE(window->menuItem(QStringLiteral("mnuPreview"))->isEnabled());
    EXPECT_TRUE(window->menuItem(QStringLiteral("mnuHCopy"))->isEnabled());

    ASSERT_TRUE(session->activation()->childWindow(QStringLiteral("frmEditCVspec"))->close());
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(window->toolbarButton(24)->isEnabled());
    EXPECT_TRUE(gCalcType.isEmpty());
    EXPECT_TRUE(sink.requests().empty());
}
