// The cable-duct sheet as a child window of the main window, registered as
// the program registers it.

#include "cable_sheet_fixture.h"

#include "cable_duct/ui/cable_duct_registration.h"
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
#include <QTemporaryDir>

class CableInMainWindowTest : public CableSheetTest
{
protected:
    void SetUp() override
    {
        CableSheetTest::SetUp();
        sheet.reset(); // the main window builds its own
        ResetTagTable();
        ResetDuctTable();
        gCalcType.clear();
        gActiveFormName.clear();
        gMultiWindow = false;
        RegisterCableDuctSheet();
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
        ResetDuctTable();
        gCalcType.clear();
        gActiveFormName.clear();
        CableSheetTest::TearDown();
    }

    FrmCable *cable() const
    {
        return qobject_cast<FrmCable *>(session->activation()->openWindow(kCableFormName));
    }

    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<ShellSession> session;
    std::unique_ptr<frmMDI> window;
};

TEST_F(CableInMainWindowTest, OpensFromItsMenuItemAndButton)
{
    QAction *item = window->menuItem(QStringLiteral("mnuCableDuct"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(window->toolbarButton(17)->isEnabled());

    item->trigger();
    ASSERT_NE(cable(), nullptr);
    EXPECT_EQ(gCalcType, QStringLiteral("CableDuct"));
    EXPECT_EQ(gActiveFormName, QStringLiteral("frmCable"));
    EXPECT_FALSE(item->isEnabled());
    EXPECT_FALSE(window->toolbarButton(17)->isEnabled());
    EXPECT_TRUE(window->toolbarButton(4)->isEnabled());
    EXPECT_TRUE(window->toolbarButton(7)->isEnabled());
    CalcForm *form = CalcFormInstance(u"CableDuct");
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->storesRecords());
    EXPECT_TRUE(form->hasTagBox());
    cable()->txtTagNo->setText(QStringLiteral("A-1"));
    EXPECT_EQ(form->tagNo(), QStringLiteral("A-1"));

    session->activation()->childWindow(kCableFormName)->close();
    EXPECT_EQ(cable(), nullptr);
    EXPECT_EQ(gCalcType, QString());
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(window->toolbarButton(17)->isEnabled());
    window->toolbarButton(17)->trigger();
    EXPECT_NE(cable(), nullptr);
    EXPECT_EQ(gCalcType, QStringLiteral("CableDuct"));
}

TEST_F(CableInMainWindowTest, TheEntryDialogAndTheDrawingHoldTheProgramWhileOpen)
{
    session->activation()->ShowCableForm();
    FrmCable *sheet = cable();
    ASSERT_NE(sheet, nullptr);
    QTest::mouseClick(sheet->lblCable[0], Qt::LeftButton);
    QWidget *entry = QApplication::activeModalWidget();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->objectName(), QStringLiteral("frmDataInput"));
    EXPECT_EQ(entry->parentWidget(), window.get());
    entry->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(window->isEnabled());

    QTest::mouseClick(sheet->lblCable[0], Qt::RightButton);
    QWidget *drawing = QApplication::activeModalWidget();
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->objectName(), QStringLiteral("frmDuctDraw"));
    // Closing the sheet closes the drawing and frees the program.
    session->activation()->childWindow(kCableFormName)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(window->isEnabled());
}
