#pragma once

// The windows of subsystem 2 registered as the program registers them, in a
// main window built as the program builds it, over a copy of the shipped
// reference data.

#include "../shipped_data_folder.h"

#include "properties/picker_client.h"
#include "properties/ui/property_windows_registration.h"
#include "properties/unit_table_editing.h"
#include "shell/calc_form.h"
#include "shell/settings_store.h"
#include "shell/shell_state.h"
#include "shell/tag_table.h"
#include "shell/ui/frm_mdi.h"
#include "shell/ui/sheet_activation.h"
#include "shell/ui/sheet_registry.h"
#include "shell/ui/shell_session.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <memory>

class MainWindowTest : public ShippedDataTest
{
protected:
    void SetUp() override
    {
        ShippedDataTest::SetUp();
        resetShell();
        RegisterPropertyWindows();
        m_settings = std::make_unique<SettingsStore>(path(QStringLiteral("settings.ini")));
        SetAppSettings(m_settings.get());
        session = std::make_unique<ShellSession>();
        window = std::make_unique<frmMDI>(*m_settings, session->documents(), session->commands());
        session->attach(*window);
        window->MDIForm_Load();
        window->show();
    }

    void TearDown() override
    {
        if (window && window->isVisible())
            window->close();
        window.reset();
        session.reset();
        SetAppSettings(nullptr);
        ClearSheetRegistry();
        ClearPickerOpeners();
        resetShell();
        ShippedDataTest::TearDown();
    }

    static void resetShell()
    {
        ClearCalcFormRegistry();
        ResetTagTable();
        ResetUnitToolState();
        gCalcType.clear();
        gActiveFormName.clear();
        gMultiWindow = false;
    }

    QAction *item(const char *name) const { return window->menuItem(QString::fromUtf8(name)); }
    SheetActivation &activation() const { return *session->activation(); }

    // The top-level window of a class, shown and not closed, or nullptr.
    template <typename Window>
    static Window *shownWindow()
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<Window *>(widget); found && found->isVisible())
                return found;
        return nullptr;
    }

    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<ShellSession> session;
    std::unique_ptr<frmMDI> window;
};
