#include "shell/ui/frm_mdi.h"

#include "common/calc_error.h"
#include "common/checked_math.h"
#include "common/message_box.h"
#include "common/number_text.h"
#include "shell/child_windows.h"
#include "shell/settings_store.h"
#include "shell/shell_documents.h"
#include "shell/shell_state.h"
#include "shell/ui/shell_pictures.h"
#include "shell/ui/user_programs.h"
#include "shell/window_geometry.h"

#include <QAbstractSpinBox>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QTextEdit>
#include <QToolBar>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>

using namespace SettingsKeys;

namespace {

const QString kCaption = QStringLiteral("ORVELⅡ");
const QChar kCR = QLatin1Char('\r');
const QString kCRLF = QStringLiteral("\r\n");

// The text of a float setting, as the settings store it.
QString floatText(double value)
{
    return PlainNumberText(float(value));
}

// A setting read as a 32-bit float; nullopt when it is empty or no number.
std::optional<double> floatSetting(const SettingsStore &settings, const QString &key)
{
    try {
        const double value = WholeTextNumber(settings.value(kScreenSection, key));
        // A number a float cannot hold is as unreadable as one that is no
        // number (toFloat raises, like WholeTextNumber).
        return double(checked::toFloat(value));
    } catch (const CalcError &) {
        return std::nullopt;
    }
}

struct ToolbarButtonDefinition {
    int index;
    QString description;
    QString tooltip;
    QString glyph;
    QColor tile;
};

const QColor kFileTile(0x3b, 0x6e, 0xa5);
const QColor kSheetTile(0x2e, 0x7d, 0x5b);
const QColor kToolTile(0x8a, 0x5a, 0x2b);
const QColor kUserTile(0x6b, 0x6b, 0x6b);

// Toolbar buttons by index; the missing indices are separators.
const std::vector<ToolbarButtonDefinition> &toolbarButtonDefinitions()
{
    static const std::vector<ToolbarButtonDefinition> definitions {
        {1, QString(), QStringLiteral("新規データシート作成"), QStringLiteral("新"), kFileTile},
        {2, QStringLiteral("[ファイル]-[開く]"), QStringLiteral("既存データファイルを開く"), QStringLiteral("開"), kFileTile},
        {3, QStringLiteral("File UpDate"), QStringLiteral("上書き保存"), QStringLiteral("保"), kFileTile},
        {4, QStringLiteral("Doc Print"), QStringLiteral("印刷"), QStringLiteral("印"), kFileTile},
        {5, QStringLiteral("Data List"), QStringLiteral("データリスト"), QStringLiteral("表"), kFileTile},
        {6, QStringLiteral("データシートをEXCELに変換"), QStringLiteral("EXCELデータの生成"), QStringLiteral("XL"), kFileTile},
        {7, QString(), QStringLiteral("プレビュー"), QStringLiteral("プ"), kFileTile},
        {8, QString(), QStringLiteral("入力を修正前の値に戻す"), QStringLiteral("戻"), kFileTile},
        {11, QStringLiteral("Orifice Plate"), QStringLiteral("差圧式流量計"), QStringLiteral("ΔP"), kSheetTile},
        {12, QStringLiteral("Integral Orifice"), QStringLiteral("インテグラル オリフィス"), QStringLiteral("IO"), kSheetTile},
        {13, QStringLiteral("Vortex Flowmeter"), QStringLiteral("渦流量計"), QStringLiteral("渦"), kSheetTile},
        {14, QStringLiteral("Thermo-Well"), QStringLiteral("温度計保護管強度"), QStringLiteral("TW"), kSheetTile},
        {15, QString(), QStringLiteral("熱電対・測温抵抗体"), QStringLiteral("TE"), kSheetTile},
        {16, QStringLiteral("Control Valve"), QStringLiteral("自動調節弁"), QStringLiteral("CV"), kSheetTile},
        {17, QString(), QStringLiteral("ｹｰﾌﾞﾙﾀﾞｸﾄｻｲｼﾞﾝｸﾞ"), QStringLiteral("CD"), kSheetTile},
        {18, QStringLiteral("Press. Loss"), QStringLiteral("配管圧力損失"), QStringLiteral("PL"), kSheetTile},
        {19, QStringLiteral("Restriction Orifice"), QStringLiteral("制限オリフィス"), QStringLiteral("RO"), kSheetTile},
        {20, QString(), QStringLiteral("簡易物性推算"), QStringLiteral("物"), kSheetTile},
        {22, QString(), QStringLiteral("単位系変換"), QStringLiteral("単"), kToolTile},
        {24, QString(), QStringLiteral("調節弁カタログデータベース"), QStringLiteral("弁"), kToolTile},
        {25, QString(), QStringLiteral("物性推算用データベース"), QStringLiteral("DB"), kToolTile},
        {26, QString(), QStringLiteral("材料データベース"), QStringLiteral("材"), kToolTile},
        {29, QString(), QStringLiteral("User Program 1"), QStringLiteral("1"), kUserTile},
        {30, QString(), QStringLiteral("User Program 2"), QStringLiteral("2"), kUserTile},
        {31, QString(), QStringLiteral("User Program 3"), QStringLiteral("3"), kUserTile},
    };
    return definitions;
}

bool isEditorType(const QString &calcType)
{
    return calcType == QStringLiteral("EditCV") || calcType == QStringLiteral("EditProp")
        || calcType == QStringLiteral("Material");
}

} // namespace

frmMDI::frmMDI(SettingsStore &settings, ShellDocuments &documents, MainWindowCommands commands, QWidget *parent)
    : QMainWindow(parent)
    , m_settings(settings)
    , m_documents(documents)
    , m_commands(std::move(commands))
    , m_openUrl([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(kCaption);

    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("MDIClient"));
    m_mdiArea->setBackground(QColor(0x80, 0x80, 0x80));
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdiArea);

    buildMenus();
    buildToolbar();

    // The help key opens the help file, as the help menu item does.
    auto *helpKey = new QShortcut(QKeySequence::HelpContents, this);
    connect(helpKey, &QShortcut::activated, this, &frmMDI::mnuORVELHelp_Click);

    setWindowIcon(AnimationFrame(0));
    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, &frmMDI::Timer1_Timer);
    Timer1.start();

    setGeometry(WindowGeometry::defaultGeometry());
}

frmMDI::~frmMDI() = default;

QRect frmMDI::defaultGeometry()
{
    return WindowGeometry::defaultGeometry();
}

// --- menus -------------------------------------------------------------

QAction *frmMDI::addMenuItem(QMenu *menu, const QString &name, const QString &caption, const QKeySequence &shortcut)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    m_menuItems.insert(name, action);
    return action;
}

QAction *frmMDI::addCommandItem(QMenu *menu, const QString &name, const QString &caption,
                                const std::function<void()> &command, const QKeySequence &shortcut)
{
    QAction *action = addMenuItem(menu, name, caption, shortcut);
    action->setEnabled(bool(command));
    if (command)
        connect(action, &QAction::triggered, this, [this, command] { runGuarded(command); });
    return action;
}

void frmMDI::buildMenus()
{
    QMenuBar *bar = menuBar();
    const auto submenu = [this](QMenu *parent, const QString &name, const QString &caption) {
        QMenu *menu = parent->addMenu(caption);
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        m_menuItems.insert(name, menu->menuAction());
        return menu;
    };
    const auto topMenu = [this, bar](const QString &name, const QString &caption) {
        QMenu *menu = bar->addMenu(caption);
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        m_menuItems.insert(name, menu->menuAction());
        return menu;
    };
    const auto activator = [this](const QString &formName) -> std::function<void()> {
        const auto found = m_commands.activateChild.find(formName);
        return found == m_commands.activateChild.end() ? std::function<void()>() : found->second;
    };

    // File
    QMenu *file = topMenu(QStringLiteral("mnuFile"), QStringLiteral("ファイル(&F)"));
    addCommandItem(file, QStringLiteral("mnuNewFileOpen"), QStringLiteral("新規ファイル作成(&N)"), m_commands.newFile,
                   QKeySequence(Qt::CTRL | Qt::Key_N));
    addCommandItem(file, QStringLiteral("mnuOpen"), QStringLiteral("開く(&O)"), m_commands.openFile,
                   QKeySequence(Qt::CTRL | Qt::Key_O));
    file->addSeparator();
    addCommandItem(file, QStringLiteral("mnuUpdate"), QStringLiteral("上書き保存(&S)"), m_commands.saveCurrentFile,
                   QKeySequence(Qt::CTRL | Qt::Key_S));
    addCommandItem(file, QStringLiteral("mnuSave"), QStringLiteral("名前を付けて保存(&S)"), m_commands.saveFileAs);
    addCommandItem(file, QStringLiteral("mnuExcel"), QStringLiteral("EXCELデータ生成(&E)"), m_commands.exportWorkbook,
                   QKeySequence(Qt::CTRL | Qt::Key_E));
    file->addSeparator();
    // Print and hard copy start disabled; opening a sheet or an editor
    // switches them.
    addCommandItem(file, QStringLiteral("mnuPrint"), QStringLiteral("印刷(&P)"), m_commands.printWithDialog,
                   QKeySequence(Qt::CTRL | Qt::Key_P))
        ->setEnabled(false);
    addCommandItem(file, QStringLiteral("mnuHCopy"), QStringLiteral("画面ハードコピー"), m_commands.hardCopy)->setEnabled(false);
    file->addSeparator();
    connect(addMenuItem(file, QStringLiteral("mnuExit"), QStringLiteral("終了(&X)")), &QAction::triggered, this,
            &frmMDI::mnuExit_Click);

    // Edit
    QMenu *edit = topMenu(QStringLiteral("mnuEdit"), QStringLiteral("編集(&E)"));
    connect(addMenuItem(edit, QStringLiteral("mnuUndo"), QStringLiteral("入力を直前値に戻す(&U)"),
                        QKeySequence(Qt::CTRL | Qt::Key_Z)),
            &QAction::triggered, this, &frmMDI::mnuUndo_Click);
    addCommandItem(edit, QStringLiteral("mnuCVcatalog"), QStringLiteral("調節弁カタログデータベース"),
                   activator(QStringLiteral("frmEditCVspec")));
    addCommandItem(edit, QStringLiteral("mnuEditPropData"), QStringLiteral("物性推算用データベース"),
                   activator(QStringLiteral("frmEditPropData")));
    addCommandItem(edit, QStringLiteral("mnuMaterial"), QStringLiteral("材料データベース"),
                   activator(QStringLiteral("frmMaterial")));
    addCommandItem(edit, QStringLiteral("mnuCompany"), QStringLiteral("発行者名の編集"), m_commands.editIssuerName);
    addCommandItem(edit, QStringLiteral("mnuUserProgram"), QStringLiteral("ユーザープログラム登録"),
                   m_commands.editUserPrograms);

    // Display
    QMenu *display = topMenu(QStringLiteral("mnuDisplay"), QStringLiteral("表示(&V)"));
    QMenu *dataList = submenu(display, QStringLiteral("mnuDataList"), QStringLiteral("データリスト"));
    addCommandItem(dataList, QStringLiteral("mnuTagList"), QStringLiteral("Ｔａｇ　Ｌｉｓｔ"), m_commands.showTagList);
    addCommandItem(dataList, QStringLiteral("mnuDuct"), QStringLiteral("ケーブルダクトリスト"), m_commands.showDuctList);
    QMenu *layout = submenu(display, QStringLiteral("mnuDiaplay"), QStringLiteral("表示設定(&V)"));
    connect(addMenuItem(layout, QStringLiteral("mnuInitialize"), QStringLiteral("表示サイズ・位置初期化(&I)"),
                        QKeySequence(Qt::CTRL | Qt::Key_I)),
            &QAction::triggered, this, &frmMDI::mnuInitialize_Click);
    QAction *single = addMenuItem(layout, QStringLiteral("mnuSingle"), QStringLiteral("シングルウィンドウ(&S)"));
    QAction *multi = addMenuItem(layout, QStringLiteral("mnuMulti"), QStringLiteral("マルチウインドウ(&M)"));
    single->setCheckable(true);
    multi->setCheckable(true);
    single->setChecked(true);
    m_windowModeGroup = new QActionGroup(this);
    m_windowModeGroup->addAction(single);
    m_windowModeGroup->addAction(multi);
    connect(single, &QAction::triggered, this, &frmMDI::mnuSingle_Click);
    connect(multi, &QAction::triggered, this, &frmMDI::mnuMulti_Click);
    connect(addMenuItem(display, QStringLiteral("mnuPreview"), QStringLiteral("プレビュー")), &QAction::triggered, this,
            &frmMDI::mnuPreview_Click);
    QAction *toolbarItem = addMenuItem(display, QStringLiteral("mnuToolBar"), QStringLiteral("ツールバーの表示(&T)"));
    toolbarItem->setCheckable(true);
    toolbarItem->setChecked(true);
    connect(toolbarItem, &QAction::triggered, this, &frmMDI::mnuToolBar_Click);

    // Design calculations
    QMenu *program = topMenu(QStringLiteral("mnuProgram"), QStringLiteral("設計計算(&R)"));
    QMenu *dp = submenu(program, QStringLiteral("mnuDP"), QStringLiteral("差圧式流量計"));
    const std::function<void()> showOrifice = activator(QStringLiteral("frmOrifice"));
    const auto orificeItem = [&](const QString &name, const QString &caption, std::int16_t elementType) {
        std::function<void()> command;
        if (showOrifice && m_commands.presetElementType) {
            command = [this, showOrifice, elementType] {
                m_commands.presetElementType(elementType);
                showOrifice();
            };
        }
        addCommandItem(dp, name, caption, command);
    };
    orificeItem(QStringLiteral("mnuOrifice"), QStringLiteral("オリフィス　プレート"), 0);
    orificeItem(QStringLiteral("mnuFlownozzle"), QStringLiteral("フローノズル"), 5);
    orificeItem(QStringLiteral("mnuVenturi"), QStringLiteral("ベンチュリー管"), 7);
    addCommandItem(program, QStringLiteral("mnuIntegral"), QStringLiteral("インテグラルオリフィス"),
                   activator(QStringLiteral("frmIntegral")));
    addCommandItem(program, QStringLiteral("mnuVortex"), QStringLiteral("渦流量計"), activator(QStringLiteral("frmVortex")));
    program->addSeparator();
    addCommandItem(program, QStringLiteral("mnuThermowell"), QStringLiteral("温度計保護管"), activator(QStringLiteral("frmTW")));
    addCommandItem(program, QStringLiteral("mnuTC"), QStringLiteral("熱電対・測温抵抗体"), activator(QStringLiteral("frmTE")));
    program->addSeparator();
    addCommandItem(program, QStringLiteral("mnuControlValve"), QStringLiteral("自動調節弁"), activator(QStringLiteral("frmCV")));
    program->addSeparator();
    addCommandItem(program, QStringLiteral("mnuCableDuct"), QStringLiteral("ｹｰﾌﾞﾙﾀﾞｸﾄｻｲｼﾞﾝｸﾞ"),
                   activator(QStringLiteral("frmCable")));
    addCommandItem(program, QStringLiteral("mnuPressLoss"), QStringLiteral("配管圧力損失"),
                   activator(QStringLiteral("frmPressLoss")));
    addCommandItem(program, QStringLiteral("mnuRO"), QStringLiteral("制限オリフィス"), activator(QStringLiteral("frmRO")));
    program->addSeparator();
    addCommandItem(program, QStringLiteral("mnuBussei"), QStringLiteral("簡易物性推算"), activator(QStringLiteral("frm物性")));

    // Calculation aids
    QMenu *assist = topMenu(QStringLiteral("mnuAssist"), QStringLiteral("計算補助"));
    addCommandItem(assist, QStringLiteral("mnuUnit"), QStringLiteral("単位系変換"), m_commands.showUnitConverter);
    addCommandItem(assist, QStringLiteral("mnuPipeWeight"), QStringLiteral("配管重量"), m_commands.showPipeWeight);

    // Window list
    m_windowMenu = topMenu(QStringLiteral("mnuWindow"), QStringLiteral("ウィンドウ(&W)"));
    connect(m_windowMenu, &QMenu::aboutToShow, this, &frmMDI::refreshWindowMenu);

    // Help
    QMenu *help = topMenu(QStringLiteral("mnuHelp"), QStringLiteral("ヘルプ(&H)"));
    connect(addMenuItem(help, QStringLiteral("mnuORVELHelp"), QStringLiteral("ヘルプ(&H)")), &QAction::triggered, this,
            &frmMDI::mnuORVELHelp_Click);
    QMenu *version = submenu(help, QStringLiteral("mnuVersion"), QStringLiteral("バージョン情報"));
    addCommandItem(version, QStringLiteral("mnuSystemVersion"), QStringLiteral("ｼｽﾃﾑのバージョン情報"), m_commands.showAbout);
    connect(addMenuItem(version, QStringLiteral("mnuDataVersion"), QStringLiteral("ORVEL Data File のバージョン")),
            &QAction::triggered, this, &frmMDI::mnuDataVersion_Click);
}

void frmMDI::refreshWindowMenu()
{
    m_windowMenu->clear();
    const QList<QMdiSubWindow *> windows = m_mdiArea->subWindowList();
    QMdiSubWindow *current = m_mdiArea->currentSubWindow();
    int number = 1;
    for (QMdiSubWindow *window : windows) {
        QAction *action = m_windowMenu->addAction(QStringLiteral("&%1 %2").arg(number++).arg(window->windowTitle()));
        action->setCheckable(true);
        action->setChecked(window == current);
        connect(action, &QAction::triggered, this, [this, window] { m_mdiArea->setActiveSubWindow(window); });
    }
    if (windows.isEmpty())
        m_windowMenu->addAction(QStringLiteral("（開いているウィンドウはありません）"))->setEnabled(false);
}

QAction *frmMDI::menuItem(const QString &name) const
{
    return m_menuItems.value(name, nullptr);
}

// --- toolbar -------------------------------------------------------------

void frmMDI::buildToolbar()
{
    m_toolbar = addToolBar(QStringLiteral("Toolbar1"));
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setIconSize(QSize(18, 18));
    // Compact buttons, so that the 25 buttons and the logo fit the default
    // width of the window.
    m_toolbar->setStyleSheet(QStringLiteral(
        "QToolBar { spacing: 0px; }"
        "QToolBar::separator { width: 5px; }"
        "QToolButton { width: 20px; height: 20px; padding: 0px; margin: 0px; border: 1px solid transparent;"
        " border-radius: 2px; }"
        "QToolButton:hover { border-color: #7f9cc4; background: #e4ecf7; }"
        "QToolButton:pressed { background: #c8d6ea; }"));
    m_toolbar->toggleViewAction()->setEnabled(false); // the display menu switches it

    const auto activator = [this](int button) -> std::function<void()> {
        for (const ChildWindowEntry &entry : ChildWindowCatalog()) {
            if (entry.button != button)
                continue;
            const auto found = m_commands.activateChild.find(entry.formName);
            if (found != m_commands.activateChild.end())
                return found->second;
        }
        return {};
    };

    std::function<void()> commands[kToolbarButtonCount + 1];
    commands[1] = m_commands.newFile;
    commands[2] = m_commands.openFile;
    commands[3] = m_commands.saveCurrentFile;
    commands[4] = [this] { printButton_Click(); };
    commands[5] = [this] { ShowDataList(); };
    commands[6] = m_commands.exportWorkbook;
    commands[7] = [this] { mnuPreview_Click(); };
    commands[8] = [this] { mnuUndo_Click(); };
    for (int button = 11; button <= 26; ++button)
        commands[button] = activator(button);
    commands[22] = m_commands.showUnitConverter;
    for (int i = 0; i < kUserProgramCount; ++i)
        commands[29 + i] = [this, i] { userProgramButton_Click(i); };

    int next = 1;
    for (const ToolbarButtonDefinition &definition : toolbarButtonDefinitions()) {
        for (; next < definition.index; ++next)
            m_toolbar->addSeparator();
        next = definition.index + 1;
        QAction *button = m_toolbar->addAction(ToolbarGlyphIcon(definition.glyph, definition.tile),
                                               definition.description.isEmpty() ? definition.tooltip : definition.description);
        button->setObjectName(QStringLiteral("Toolbar1_Button%1").arg(definition.index));
        button->setToolTip(definition.tooltip);
        button->setStatusTip(definition.description);
        const std::function<void()> command = commands[definition.index];
        button->setEnabled(bool(command));
        if (command)
            connect(button, &QAction::triggered, this, [this, command] { runGuarded(command); });
        m_buttons[definition.index] = button;
    }
    // The data-list button needs the tag list or the duct list.
    m_buttons[5]->setEnabled(m_commands.showTagList || m_commands.showDuctList);
    // The print button starts disabled; opening a sheet switches it.
    m_buttons[4]->setEnabled(false);

    // The logo stands at the right end of the toolbar.
    auto *spacer = new QWidget(m_toolbar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolbar->addWidget(spacer);
    m_logo = new QLabel(m_toolbar);
    m_logo->setObjectName(QStringLiteral("Picture1"));
    m_logo->setPixmap(LogoPixmap());
    m_logo->setContentsMargins(0, 0, 8, 0);
    m_logoAction = m_toolbar->addWidget(m_logo);
}

QAction *frmMDI::toolbarButton(int index) const
{
    return index >= 1 && index <= kToolbarButtonCount ? m_buttons[index] : nullptr;
}

bool frmMDI::logoVisible() const
{
    return m_logoAction->isVisible();
}

void frmMDI::applyLogoVisibility()
{
    // The logo gives way to the buttons in a narrow window.
    m_logoAction->setVisible(WindowGeometry::logoFits(width()));
}

void frmMDI::refreshUserProgramTooltips()
{
    // An action without a tooltip shows its text instead, so both follow the
    // title: an empty title shows no tooltip.
    for (int i = 0; i < kUserProgramCount; ++i) {
        m_buttons[29 + i]->setText(gUserProgram(i, 0));
        m_buttons[29 + i]->setToolTip(gUserProgram(i, 0));
    }
}

// --- load and unload -------------------------------------------------------

void frmMDI::MDIForm_Load()
{
    restoreGeometryFromSettings();
    m_buttons[4]->setEnabled(false);
    LoadUserPrograms();
    refreshUserProgramTooltips();

    int lastDataNo = 0;
    try {
        lastDataNo = ToInt16(m_settings.value(kScreenSection, kDataNo));
    } catch (const CalcError &) {
        lastDataNo = 0;
    }
    m_documents.restoreSession(m_settings.value(kScreenSection, kDuctFile),
                               m_settings.value(kScreenSection, kOrvelFile), lastDataNo);

    gActiveFormName = m_settings.value(kScreenSection, kOrvelForm);
    if (!gActiveFormName.isEmpty())
        RestoreLastForm();
    m_documents.restoreLastTag(gCalcType);
}

void frmMDI::restoreGeometryFromSettings()
{
    WindowGeometry::Stored stored;
    stored.top = floatSetting(m_settings, kWinTop);
    stored.left = floatSetting(m_settings, kWinLeft);
    stored.width = floatSetting(m_settings, kWinWidth);
    stored.height = floatSetting(m_settings, kWinHeight);
    stored.topText = m_settings.value(kScreenSection, kWinTop);
    m_layoutStored = !stored.topText.isEmpty();
    const QRect wanted = WindowGeometry::fromStored(stored);

    const QScreen *screen = QGuiApplication::screenAt(wanted.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect placed = screen ? WindowGeometry::fitOnScreen(wanted, screen->availableGeometry()) : wanted;
    setGeometry(placed);

    const QString stateText = m_settings.value(kScreenSection, kWinState);
    if (WindowGeometry::stateFromText(stateText) == WindowGeometry::kMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void frmMDI::showChildWhole(const QRect &childGeometry)
{
    if (m_layoutStored || isMaximized() || isMinimized())
        return;
    // Before the window is first shown its parts are not laid out yet.
    if (!isVisible() && layout())
        layout()->activate();
    const QRect area = m_mdiArea->contentsRect();
    // A child the area scrolled into view may stand at a negative position:
    // it needs its whole size from the area's corner.
    const QSize missing(std::max(0, std::max(0, childGeometry.x()) + childGeometry.width() - area.width()),
                        std::max(0, std::max(0, childGeometry.y()) + childGeometry.height() - area.height()));
    if (missing.width() == 0 && missing.height() == 0)
        return;
    const QScreen *target = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!target)
        return;
    // The screen less the window's frame, so the title bar stays on it.
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    const QMargins decoration(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                              frame.bottom() - inner.bottom());
    const QRect available = target->availableGeometry().marginsRemoved(decoration);
    setGeometry(WindowGeometry::fitOnScreen(QRect(inner.topLeft(), inner.size() + missing), available));
}

void frmMDI::RestoreLastForm()
{
    if (!FindChildWindow(gActiveFormName))
        return;
    const auto found = m_commands.activateChild.find(gActiveFormName);
    if (found != m_commands.activateChild.end() && found->second)
        runGuarded(found->second);
}

void frmMDI::writeSettings()
{
    m_settings.setValue(kScreenSection, kDuctFile, m_documents.ductFile());
    m_settings.setValue(kScreenSection, kOrvelFile, m_documents.projectFile());
    m_settings.setValue(kScreenSection, kDataNo, QString::number(m_documents.lastDataNo()));
    m_settings.setValue(kScreenSection, kOrvelForm, gActiveFormName);
    // A minimised window is stored as normal: the next start never opens
    // minimised.
    const bool maximized = windowState() & Qt::WindowMaximized;
    m_settings.setValue(kScreenSection, kWinState,
                        QString::number(maximized ? WindowGeometry::kMaximized : WindowGeometry::kNormal));
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    m_settings.setValue(kScreenSection, kWinWidth, floatText(WindowGeometry::toTwips(normal.width())));
    m_settings.setValue(kScreenSection, kWinHeight, floatText(WindowGeometry::toTwips(normal.height())));
    m_settings.setValue(kScreenSection, kWinTop, floatText(WindowGeometry::toTwips(normal.top())));
    m_settings.setValue(kScreenSection, kWinLeft, floatText(WindowGeometry::toTwips(normal.left())));
    m_settings.sync();
}

bool frmMDI::askToSave(const QString &question, bool modified, const std::function<bool()> &save)
{
    if (!modified)
        return true;
    switch (ShowMessage(question, QStringLiteral("終了"), MessageButtons::YesNoCancel, MessageIcon::Question)) {
    case MessageAnswer::Yes:
        return save(); // a failed save has told why; the program stays open
    case MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

bool frmMDI::confirmClose()
{
    return askToSave(QStringLiteral("開いているデータシートが変更されています。") + kCR
                         + QStringLiteral("終了する前に保存しますか"),
                     m_documents.tagsModified(), [this] { return m_documents.saveTags(); })
        && askToSave(QStringLiteral("開いているダクトリストが変更されています。") + kCR
                         + QStringLiteral("終了する前に保存しますか"),
                     m_documents.ductsModified(), [this] { return m_documents.saveDucts(); });
}

void frmMDI::closeEvent(QCloseEvent *event)
{
    if (!confirmClose()) {
        event->ignore();
        return;
    }
    writeSettings();
    m_mdiArea->closeAllSubWindows();
    if (!m_mdiArea->subWindowList().isEmpty()) {
        // A sheet refused to close.
        event->ignore();
        return;
    }
    // The tools the window owns close through their own closing, which may
    // keep unsaved edits open.
    for (QWidget *tool : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (tool->isWindow() && tool->isVisible() && !tool->close()) {
            event->ignore();
            return;
        }
    }
    Timer1.stop();
    event->accept();
    emit unloaded();
}

void frmMDI::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    applyLogoVisibility();
}

void frmMDI::mnuExit_Click()
{
    close();
}

// --- commands ------------------------------------------------------------

void frmMDI::runGuarded(const std::function<void()> &command)
{
    try {
        command();
    } catch (const CalcError &error) {
        ShowMessage(error.message(), QString(), MessageButtons::Ok, MessageIcon::Warning);
    } catch (const std::exception &error) {
        ShowMessage(QString::fromUtf8(error.what()), QString(), MessageButtons::Ok, MessageIcon::Warning);
    }
}

void frmMDI::mnuUndo_Click()
{
    QMdiSubWindow *child = m_mdiArea->currentSubWindow();
    if (!child)
        return;
    QWidget *focused = child->focusWidget();
    if (!focused || !child->isAncestorOf(focused))
        return;
    if (auto *line = qobject_cast<QLineEdit *>(focused))
        line->undo();
    else if (auto *combo = qobject_cast<QComboBox *>(focused); combo && combo->lineEdit())
        combo->lineEdit()->undo();
    else if (auto *text = qobject_cast<QTextEdit *>(focused))
        text->undo();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(focused))
        plain->undo();
}

void frmMDI::mnuPreview_Click()
{
    if (gCalcType.isEmpty()) {
        ShowMessage(QStringLiteral("印刷対象がありません。"), QStringLiteral("Preview"));
        return;
    }
    if (m_commands.preview)
        runGuarded(m_commands.preview);
}

void frmMDI::printButton_Click()
{
    if (isEditorType(gCalcType)) {
        if (m_commands.hardCopy)
            runGuarded(m_commands.hardCopy);
    } else if (m_commands.printDirect) {
        runGuarded(m_commands.printDirect);
    }
}

void frmMDI::ShowDataList()
{
    const std::function<void()> &show =
        gCalcType == QStringLiteral("CableDuct") ? m_commands.showDuctList : m_commands.showTagList;
    if (show)
        runGuarded(show);
}

void frmMDI::mnuDataVersion_Click()
{
    const QString title = QStringLiteral("ORVEL Data Version");
    const QString file = m_documents.loadedProjectFile();
    if (file.isEmpty()) {
        ShowMessage(QStringLiteral("計装データファイルが読み込まれていません。"), title);
        return;
    }
    ShowMessage(QStringLiteral("表示している計装データ") + file + QStringLiteral("は") + kCRLF
                    + QStringLiteral("　ORVEL version ") + m_documents.projectFileVersion() + kCRLF
                    + QStringLiteral("で作成されました。"),
                title);
}

void frmMDI::setUrlOpener(std::function<bool(const QUrl &)> opener)
{
    m_openUrl = std::move(opener);
}

void frmMDI::mnuORVELHelp_Click()
{
    const QString title = QStringLiteral("ヘルプ");
    const QFileInfo help(gHelpFile);
    if (gHelpFile.isEmpty() || !help.isFile()) {
        ShowMessage(QStringLiteral("ヘルプファイルが見つかりません。") + QLatin1Char('\n') + gHelpFile, title,
                    MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    if (!m_openUrl(QUrl::fromLocalFile(help.absoluteFilePath())))
        ShowMessage(QStringLiteral("ヘルプを表示するプログラムを起動できませんでした。") + QLatin1Char('\n')
                        + help.absoluteFilePath(),
                    title, MessageButtons::Ok, MessageIcon::Warning);
}

void frmMDI::mnuInitialize_Click()
{
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    setGeometry(WindowGeometry::defaultGeometry());
    CloseOtherChildForms();
}

void frmMDI::mnuSingle_Click()
{
    gMultiWindow = false;
    menuItem(QStringLiteral("mnuSingle"))->setChecked(true);
    CloseOtherChildForms();
}

void frmMDI::mnuMulti_Click()
{
    menuItem(QStringLiteral("mnuMulti"))->setChecked(true);
    gMultiWindow = true;
}

void frmMDI::mnuToolBar_Click()
{
    QAction *item = menuItem(QStringLiteral("mnuToolBar"));
    const bool show = m_toolbar->isHidden();
    item->setChecked(show);
    m_toolbar->setVisible(show);
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        resize(width(), WindowGeometry::heightWithToolbar(show));
}

void frmMDI::CloseOtherChildForms()
{
    QMdiSubWindow *active = m_mdiArea->currentSubWindow();
    for (QMdiSubWindow *window : m_mdiArea->subWindowList())
        if (window != active)
            window->close();
}

void frmMDI::userProgramButton_Click(int index)
{
    StartUserProgram(index);
}

// --- icon animation --------------------------------------------------------

void frmMDI::setAnimationRandomSource(LogoAnimation::RandomSource random)
{
    m_animation = LogoAnimation(std::move(random));
}

void frmMDI::Timer1_Timer()
{
    m_shownFrame = m_animation.tick();
    setWindowIcon(AnimationFrame(m_shownFrame));
}
