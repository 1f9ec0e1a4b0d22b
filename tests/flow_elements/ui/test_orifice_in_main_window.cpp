// The orifice sheet as a child window of the main window, registered as the
// program registers it: the menu items preset the element type, gCalcType
// follows the active child although the sheet empties it when it closes, and
// the tag list stores the sheet.
#include "orifice_sheet_fixture.h"

#include "shell/calc_form.h"
#include "shell/settings_store.h"
#include "shell/shell_state.h"
#include "shell/tag_table.h"
#include "shell/ui/frm_mdi.h"
#include "shell/ui/frm_tag_list.h"
#include "shell/ui/sheet_activation.h"
#include "shell/ui/sheet_registry.h"
#include "shell/ui/shell_session.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class OrificeInMainWindowTest : public OrificeSheetTest
{
protected:
    void SetUp() override
    {
        OrificeSheetTest::SetUp();
        sheet.reset(); // the main window builds its own
        ResetTagTable();
        gCalcType.clear();
        gActiveFormName.clear();
        gMultiWindow = false;
        RegisterSheet({QStringLiteral("frmOrifice"), [] { return new FrmOrifice; }, {},
                       [](QWidget *window) { static_cast<FrmOrifice *>(window)->Form_Activate(); },
                       [](std::int16_t type) { gElementType = type; }});
        RegisterSheet({QStringLiteral("frmEditCVspec"), [] { return new QWidget; }, {}, {}, {}});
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
        gMultiWindow = false;
        OrificeSheetTest::TearDown();
    }

    FrmOrifice *orifice()
    {
        return qobject_cast<FrmOrifice *>(session->activation()->openWindow(QStringLiteral("frmOrifice")));
    }

    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<ShellSession> session;
    std::unique_ptr<frmMDI> window;
};

TEST_F(OrificeInMainWindowTest, VenturiItemPresetsTheTypeAndOpensTheSheet)
{
    window->menuItem(QStringLiteral("mnuVenturi"))->trigger();
    ASSERT_NE(orifice(), nullptr);
    EXPECT_EQ(gElementType, 7);
    EXPECT_EQ(gCalcType, QStringLiteral("\u22BFP Flow"));
    EXPECT_EQ(gActiveFormName, QStringLiteral("frmOrifice"));
    EXPECT_FALSE(window->menuItem(QStringLiteral("mnuDP"))->isEnabled());
    EXPECT_TRUE(window->toolbarButton(4)->isEnabled());
}

TEST_F(OrificeInMainWindowTest, ClosingTheSheetBehindAnotherKeepsTheActiveType)
{
    window->mnuMulti_Click();
    session->activation()->ShowOrificeForm();
    session->activation()->ShowEditCVspecForm();
    ASSERT_EQ(gCalcType, QStringLiteral("EditCV"));
    // The sheet empties gCalcType when it closes; the editor is still the
    // active child, so its type stays.
    session->activation()->childWindow(QStringLiteral("frmOrifice"))->close();
    EXPECT_EQ(gCalcType, QStringLiteral("EditCV"));
    EXPECT_TRUE(window->menuItem(QStringLiteral("mnuDP"))->isEnabled());
    EXPECT_TRUE(window->toolbarButton(11)->isEnabled());
}

TEST_F(OrificeInMainWindowTest, TagListStoresTheSheet)
{
    session->activation()->ShowOrificeForm();
    ASSERT_NE(orifice(), nullptr);
    orifice()->txtTagNo->setText(QStringLiteral("FE-501"));
    session->tagList()->cmd追加_Click();
    ASSERT_EQ(gTagCount, 1);
    EXPECT_EQ(gTagData(1, kTagNoField), QStringLiteral("FE-501"));
    EXPECT_EQ(gTagData(1, kRecordTypeField), QStringLiteral("\u22BFP Flow"));
    EXPECT_EQ(session->tagList()->rowTexts(), QStringList {TagListRowText(1)});
}

} // namespace
