#pragma once

#include "shell/ui/logo_animation.h"

#include <QHash>
#include <QMainWindow>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>

class QAction;
class QActionGroup;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;
class QUrl;
class SettingsStore;
class ShellDocuments;

// The windows and procedures that other parts of the suite provide to the
// main window. A command left empty keeps its menu item and toolbar button
// visible but disabled, so nothing pretends to work before it is built.
struct MainWindowCommands {
    std::function<void()> newFile;          // New command
    std::function<void()> openFile;         // Open command
    std::function<void()> saveCurrentFile;  // Overwrite command
    std::function<void()> saveFileAs;       // Save-as command
    std::function<void()> exportWorkbook;   // shows the export window
    std::function<void()> printWithDialog;  // print menu item
    std::function<void()> printDirect;      // print button: current printer
    std::function<void()> hardCopy;         // hard copy of the active editor
    std::function<void()> preview;          // print preview of the active sheet
    std::function<void()> showTagList;
    std::function<void()> showDuctList;
    std::function<void()> showUnitConverter;
    std::function<void()> showPipeWeight;
    std::function<void()> editIssuerName;
    std::function<void()> editUserPrograms;
    std::function<void()> showAbout;
    // Presets the element type of the orifice sheet (orifice 0, nozzle 5,
    // venturi 7) before the sheet is opened.
    std::function<void(std::int16_t)> presetElementType;
    // Activation procedures of the child windows, by window name
    // ("frmOrifice", "frmCV", ...).
    std::map<QString, std::function<void()>> activateChild;
};

// The main window: a frame whose client area holds the calculation sheets
// and table editors, with the menu bar, the toolbar, the logo and the
// animated window icon. It restores its geometry, the last files, the last
// sheet and the last tag at start, and stores them at exit.
class frmMDI : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int kToolbarButtonCount = 31;
    static constexpr int kTwipsPerPixel = 15;

    frmMDI(SettingsStore &settings, ShellDocuments &documents, MainWindowCommands commands,
           QWidget *parent = nullptr);
    ~frmMDI() override;

    // The load sequence: geometry, toolbar, user programs, the last files, the
    // last sheet and its record. Call once before the window is shown.
    void MDIForm_Load();

    // Writes the settings (the files, the last tag and sheet, the layout).
    void writeSettings();

    QMdiArea *mdiArea() const { return m_mdiArea; }
    QToolBar *toolbar() const { return m_toolbar; }
    // A menu item by its name ("mnuSingle", ...), nullptr for an unknown one.
    QAction *menuItem(const QString &name) const;
    // Toolbar button 1..31; nullptr for the separators 9, 10, 21, 23, 27, 28.
    QAction *toolbarButton(int index) const;
    bool logoVisible() const;

    // The window icon animation, driven by Timer1; the random source can be
    // replaced (tests).
    void setAnimationRandomSource(LogoAnimation::RandomSource random);
    const LogoAnimation &animation() const { return m_animation; }
    int shownAnimationFrame() const { return m_shownFrame; }

    // Replaces the way URLs are opened with the desktop's default program
    // (tests).
    void setUrlOpener(std::function<bool(const QUrl &)> opener);

    // Sets the tooltips of the user-program buttons from gUserProgram.
    void refreshUserProgramTooltips();

    // Closes every child window but the active one.
    void CloseOtherChildForms();

    // On a first start (no layout in the settings) the window grows, within
    // the available screen, until a child window standing at childGeometry
    // (in the child area) shows whole. It never shrinks, and a stored layout
    // or a maximised window is left as it is.
    void showChildWhole(const QRect &childGeometry);

    // The default geometry, in pixels: 105 twips from the top and left edge,
    // 12000 × 8600 twips.
    static QRect defaultGeometry();

signals:
    // The window is closing for good (after the settings were written and
    // the child windows closed): the windows without owner close with it.
    void unloaded();

public slots:
    void Timer1_Timer();

    void mnuExit_Click();
    void mnuUndo_Click();
    void mnuPreview_Click();
    void mnuDataVersion_Click();
    void mnuORVELHelp_Click();
    void mnuInitialize_Click();
    void mnuSingle_Click();
    void mnuMulti_Click();
    void mnuToolBar_Click();
    void ShowDataList();
    void printButton_Click();
    void userProgramButton_Click(int index);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QAction *addMenuItem(QMenu *menu, const QString &name, const QString &caption,
                         const QKeySequence &shortcut = QKeySequence());
    QAction *addCommandItem(QMenu *menu, const QString &name, const QString &caption,
                            const std::function<void()> &command, const QKeySequence &shortcut = QKeySequence());
    void buildMenus();
    void buildToolbar();
    void applyLogoVisibility();
    void restoreGeometryFromSettings();
    void RestoreLastForm();
    bool confirmClose();
    bool askToSave(const QString &question, bool modified, const std::function<bool()> &save);
    void runGuarded(const std::function<void()> &command);
    void refreshWindowMenu();

    SettingsStore &m_settings;
    ShellDocuments &m_documents;
    MainWindowCommands m_commands;

    // The layout came from the settings (not a first start).
    bool m_layoutStored = false;
    QMdiArea *m_mdiArea = nullptr;
    QToolBar *m_toolbar = nullptr;
    QLabel *m_logo = nullptr;
    QAction *m_logoAction = nullptr;
    QMenu *m_windowMenu = nullptr;
    QActionGroup *m_windowModeGroup = nullptr;
    QHash<QString, QAction *> m_menuItems;
    QAction *m_buttons[kToolbarButtonCount + 1] = {};

    QTimer Timer1;
    LogoAnimation m_animation;
    int m_shownFrame = -1;
    std::function<bool(const QUrl &)> m_openUrl;
    bool m_settingsWritten = false;
};
