#pragma once
// The main window as the program builds it, for a sheet's tests in the main
// window: the sheets registered first (the activation reads the registry
// when it is built), a settings file of its own, empty tag and duct tables;
// all of it undone when the harness goes.
#include "shell/calc_form.h"
#include "shell/duct_file.h"
#include "shell/settings_store.h"
#include "shell/shell_state.h"
#include "shell/tag_table.h"
#include "shell/ui/frm_mdi.h"
#include "shell/ui/frm_tag_list.h"
#include "shell/ui/sheet_activation.h"
#include "shell/ui/sheet_registry.h"
#include "shell/ui/shell_session.h"

#include <QAction>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class MainWindowHarness
{
public:
    explicit MainWindowHarness(const std::function<void()> &registerSheets)
    {
        ResetTagTable();
        ResetDuctTable();
        gCalcType.clear();
        gActiveFormName.clear();
        gMultiWindow = false;
        registerSheets();
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(QStringLiteral("settings.ini")));
        session = std::make_unique<ShellSession>();
        window = std::make_unique<frmMDI>(*m_settings, session->documents(), session->commands());
        session->attach(*window);
        window->MDIForm_Load();
        window->show();
    }
    ~MainWindowHarness()
    {
        window.reset();
        session.reset();
        ClearSheetRegistry();
        ClearCalcFormRegistry();
        ResetTagTable();
        ResetDuctTable();
        gCalcType.clear();
        gActiveFormName.clear();
        gMultiWindow = false;
    }
    MainWindowHarness(const MainWindowHarness &) = delete;
    MainWindowHarness &operator=(const MainWindowHarness &) = delete;

    // The open window of a sheet, as its class, or nullptr.
    template<typename Sheet>
    Sheet *open(const QString &formName) const
    {
        return qobject_cast<Sheet *>(session->activation()->openWindow(formName));
    }

    // A file in the harness's own folder, gone with it.
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    std::unique_ptr<ShellSession> session;
    std::unique_ptr<frmMDI> window;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;
};

// A sheet's test fixture with the main window built over it: the sheet the
// fixture made is dropped (the main window builds its own) and the sheets of
// registerSheets() are registered as the program registers them.
template<typename SheetFixture>
class InMainWindowTest : public SheetFixture
{
protected:
    virtual void registerSheets() = 0;

    void SetUp() override
    {
        SheetFixture::SetUp();
        if constexpr (requires { this->sheet.reset(); })
            this->sheet.reset();
        m_main = std::make_unique<MainWindowHarness>([this] { registerSheets(); });
        session = m_main->session.get();
        window = m_main->window.get();
    }
    void TearDown() override
    {
        session = nullptr;
        window = nullptr;
        m_main.reset();
        SheetFixture::TearDown();
    }

    // The open window of a sheet, as its class, or nullptr.
    template<typename Sheet>
    Sheet *openSheet(const QString &formName) const
    {
        return m_main->open<Sheet>(formName);
    }

    // A sheet as the main window knows it: the menu item and toolbar button
    // that open it, its form and its calculation type.
    struct SheetCommands {
        QString menuItem;
        int button;
        QString formName;
        QString calcType;
    };

    // The sheet is closed and its menu item and button are enabled.
    void expectClosed(const SheetCommands &sheet) const
    {
        EXPECT_EQ(session->activation()->openWindow(sheet.formName), nullptr);
        QAction *item = window->menuItem(sheet.menuItem);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled());
        EXPECT_TRUE(window->toolbarButton(sheet.button)->isEnabled());
    }
    // The sheet is open and the active child; its menu item and button are
    // disabled.
    void expectOpen(const SheetCommands &sheet) const
    {
        ASSERT_NE(session->activation()->openWindow(sheet.formName), nullptr);
        EXPECT_EQ(gCalcType, sheet.calcType);
        EXPECT_EQ(gActiveFormName, sheet.formName);
        EXPECT_FALSE(window->menuItem(sheet.menuItem)->isEnabled());
        EXPECT_FALSE(window->toolbarButton(sheet.button)->isEnabled());
    }
    // Closing the sheet leaves no active type and gives its commands back.
    void expectClosesCleanly(const SheetCommands &sheet) const
    {
        EXPECT_TRUE(session->activation()->childWindow(sheet.formName)->close());
        EXPECT_TRUE(gCalcType.isEmpty());
        expectClosed(sheet);
    }

    std::unique_ptr<MainWindowHarness> m_main;
    ShellSession *session = nullptr;
    frmMDI *window = nullptr;
};
