#include "shell/ui/sheet_activation.h"

#include "common/calc_error.h"
#include "common/message_box.h"
#include "shell/calc_form.h"
#include "shell/child_windows.h"
#include "shell/shell_state.h"
#include "shell/ui/frm_mdi.h"
#include "shell/ui/sheet_registry.h"
#include "shell/ui/storable_text.h"
#include "shell/window_geometry.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>

#include <algorithm>
#include <exception>
#include <functional>
#include <new>

namespace {

const char *const kFormNameProperty = "orvelFormName";

SheetActivation *&currentActivation()
{
    static SheetActivation *instance = nullptr;
    return instance;
}

// A child window of the main window holding one sheet; it reports its
// closing once the sheet agreed to close.
class ChildFormWindow : public QMdiSubWindow
{
public:
    ChildFormWindow(const QString &formName, std::function<void(QMdiSubWindow *, bool)> closed)
        : m_closed(std::move(closed))
    {
        setProperty(kFormNameProperty, formName);
        setAttribute(Qt::WA_DeleteOnClose);
    }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        QMdiArea *area = mdiArea();
        const bool wasActive = area && area->currentSubWindow() == this;
        QMdiSubWindow::closeEvent(event);
        if (event->isAccepted() && m_closed)
            m_closed(this, wasActive);
    }

private:
    std::function<void(QMdiSubWindow *, bool)> m_closed;
};

QString formNameOf(const QMdiSubWindow *window)
{
    return window ? window->property(kFormNameProperty).toString() : QString();
}

CalcForm *calcFormOf(const SheetRegistration &sheet, QWidget *window)
{
    if (!window)
        return nullptr;
    if (sheet.calcForm)
        return sheet.calcForm(window);
    return dynamic_cast<CalcForm *>(window);
}

} // namespace

QPoint UnitConverterPosition(const QPoint &mainTopLeft, bool toolbarVisible)
{
    const double down = toolbarVisible ? 864.0 : 864.0 - 336.0;
    return mainTopLeft + QPoint(WindowGeometry::toPixels(2720.0), WindowGeometry::toPixels(down));
}

QPoint FluidPickerPosition(const QPoint &mainTopLeft)
{
    return mainTopLeft + QPoint(WindowGeometry::toPixels(4800.0), WindowGeometry::toPixels(2800.0));
}

SheetActivation::SheetActivation(frmMDI &mainWindow)
    : QObject(&mainWindow)
    , m_main(mainWindow)
{
    currentActivation() = this;
    connect(m_main.mdiArea(), &QMdiArea::subWindowActivated, this, &SheetActivation::childActivated);

    for (const SheetRegistration &sheet : RegisteredSheets()) {
        const ChildWindowEntry *entry = FindChildWindow(sheet.formName);
        if (!entry)
            continue;
        const QString formName = sheet.formName;
        RegisterCalcForm({entry->calcType, [this, formName] { Show(formName); },
                          [this, formName]() -> CalcForm * {
                              const SheetRegistration *registered = FindSheet(formName);
                              return registered ? calcFormOf(*registered, openWindow(formName)) : nullptr;
                          }});
        m_registeredTypes.append(entry->calcType);
    }
}

SheetActivation::~SheetActivation()
{
    for (const QString &type : std::as_const(m_registeredTypes))
        UnregisterCalcForm(type);
    if (currentActivation() == this)
        currentActivation() = nullptr;
}

SheetActivation *SheetActivation::current()
{
    return currentActivation();
}

QMdiSubWindow *SheetActivation::childWindow(const QString &formName) const
{
    for (QMdiSubWindow *window : m_main.mdiArea()->subWindowList())
        if (formNameOf(window) == formName)
            return window;
    return nullptr;
}

QWidget *SheetActivation::openWindow(const QString &formName) const
{
    QMdiSubWindow *child = childWindow(formName);
    return child ? child->widget() : nullptr;
}

CalcForm *SheetActivation::openForm(QStringView calcType) const
{
    for (const ChildWindowEntry &entry : ChildWindowCatalog()) {
        if (entry.calcType != calcType)
            continue;
        const SheetRegistration *sheet = FindSheet(entry.formName);
        return sheet ? calcFormOf(*sheet, openWindow(entry.formName)) : nullptr;
    }
    return nullptr;
}

QWidget *SheetActivation::activeWindow() const
{
    QMdiSubWindow *child = m_main.mdiArea()->currentSubWindow();
    return child ? child->widget() : nullptr;
}

void SheetActivation::Show(const QString &formName)
{
    const ChildWindowEntry *entry = FindChildWindow(formName);
    const SheetRegistration *sheet = FindSheet(formName);
    if (!entry || !sheet)
        return;
    if (gCalcType == entry->calcType)
        return;
    try {
        QMdiArea *area = m_main.mdiArea();
        if (!gMultiWindow) {
            QMdiSubWindow *active = area->currentSubWindow();
            if (active && formNameOf(active) != formName && !active->close())
                return; // the active window keeps its unsaved edits open
        }
        QMdiSubWindow *child = childWindow(formName);
        if (!child) {
            QWidget *window = sheet->create();
            if (!window)
                return;
            InstallStorableTextFilter(window);
            auto *frame = new ChildFormWindow(formName, [self = QPointer<SheetActivation>(this)](
                                                            QMdiSubWindow *closing, bool wasActive) {
                if (self)
                    self->childClosed(closing, wasActive);
            });
            frame->setWidget(window);
            area->addSubWindow(frame);
            child = frame;
        }
        child->show();
        area->setActiveSubWindow(child);
        m_main.showChildWhole(child->geometry());
        // A sheet larger than the area was placed scrolled off its corner;
        // it starts from the corner, its first boxes in view.
        if (child->x() < 0 || child->y() < 0)
            child->move(std::max(0, child->x()), std::max(0, child->y()));
        setOpenCommandsEnabled(*entry, false);
        applyCommandSwitches(*entry);
        gCalcType = entry->calcType;
        gActiveFormName = formName;
        if (entry->bringToFront)
            child->raise();
    } catch (const std::bad_alloc &error) {
        ShowMessage(ExceptionText(error), QString(), MessageButtons::Ok, MessageIcon::Warning);
    } catch (const std::exception &error) {
        ShowMessage(QStringLiteral("画面を開けませんでした。\r\n") + ExceptionText(error), QString(),
                    MessageButtons::Ok, MessageIcon::Warning);
    }
}

void SheetActivation::childActivated(QMdiSubWindow *window)
{
    // A window of the main window losing the focus to the tag list reports no
    // child; the active sheet stays the one the tag list stores.
    if (!window)
        return;
    const QString formName = formNameOf(window);
    const ChildWindowEntry *entry = FindChildWindow(formName);
    if (!entry)
        return;
    gActiveFormName = formName;
    gCalcType = entry->calcType;
    applyCommandSwitches(*entry);
    const SheetRegistration *sheet = FindSheet(formName);
    if (sheet && sheet->activated) {
        try {
            sheet->activated(window->widget());
        } catch (const std::exception &error) {
            ShowMessage(ExceptionText(error), QString(), MessageButtons::Ok, MessageIcon::Warning);
        }
    }
}

void SheetActivation::childClosed(QMdiSubWindow *closing, bool wasActive)
{
    if (const ChildWindowEntry *entry = FindChildWindow(formNameOf(closing)))
        setOpenCommandsEnabled(*entry, true);
    // gCalcType follows the active child whatever the closing sheet did to
    // it: a sheet that was not the active one leaves the active type as it
    // was.
    QMdiArea *area = m_main.mdiArea();
    QMdiSubWindow *current = area->currentSubWindow();
    if (!wasActive && current && current != closing) {
        if (const ChildWindowEntry *entry = FindChildWindow(formNameOf(current)))
            gCalcType = entry->calcType;
        return;
    }
    // The active child closed: the most recently active of the others takes
    // its place, or no sheet is active.
    const QList<QMdiSubWindow *> order = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = order.crbegin(); it != order.crend(); ++it) {
        QMdiSubWindow *next = *it;
        if (next == closing || next->isHidden())
            continue;
        area->setActiveSubWindow(next);
        childActivated(next);
        return;
    }
    gCalcType.clear();
}

void SheetActivation::applyCommandSwitches(const ChildWindowEntry &entry)
{
    const bool sheet = entry.kind == ChildKind::Sheet;
    if (QAction *print = m_main.toolbarButton(4))
        print->setEnabled(sheet);
    if (QAction *preview = m_main.toolbarButton(7))
        preview->setEnabled(sheet);
    if (QAction *item = m_main.menuItem(QStringLiteral("mnuPrint")))
        item->setEnabled(sheet);
    if (QAction *item = m_main.menuItem(QStringLiteral("mnuPreview")))
        item->setEnabled(sheet);
    if (QAction *item = m_main.menuItem(QStringLiteral("mnuHCopy")))
        item->setEnabled(!sheet);
}

void SheetActivation::setOpenCommandsEnabled(const ChildWindowEntry &entry, bool enabled)
{
    if (QAction *item = m_main.menuItem(entry.menuItem))
        item->setEnabled(enabled);
    if (QAction *button = m_main.toolbarButton(entry.button))
        button->setEnabled(enabled);
}

void SheetActivation::CloseOtherChildForms()
{
    m_main.CloseOtherChildForms();
}

void SheetActivation::setUnitConverterCommandsEnabled(bool enabled)
{
    if (QAction *item = m_main.menuItem(QStringLiteral("mnuUnit")))
        item->setEnabled(enabled);
    if (QAction *button = m_main.toolbarButton(22))
        button->setEnabled(enabled);
}

void SheetActivation::ShowUnitConverter()
{
    const ToolWindowFactory &create = UnitConverterFactory();
    if (!create)
        return;
    try {
        QWidget *tool = create(&m_main);
        if (!tool)
            return;
        // The command is disabled while the tool is open, so each opening
        // places the tool anew.
        tool->move(UnitConverterPosition(m_main.frameGeometry().topLeft(), m_main.toolbar()->isVisible()));
        if (m_unitConverter != tool) {
            m_unitConverter = tool;
            tool->installEventFilter(this);
            connect(tool, &QObject::destroyed, this, [this] { setUnitConverterCommandsEnabled(true); });
        }
        tool->show();
        setUnitConverterCommandsEnabled(false);
    } catch (const std::exception &error) {
        ShowMessage(ExceptionText(error), QString(), MessageButtons::Ok, MessageIcon::Warning);
    }
}

void SheetActivation::ShowFluidPicker()
{
    const ToolWindowFactory &create = FluidPickerFactory();
    if (!create)
        return;
    try {
        QWidget *picker = create(&m_main);
        if (!picker)
            return;
        picker->move(FluidPickerPosition(m_main.frameGeometry().topLeft()));
        picker->show();
    } catch (const std::exception &error) {
        ShowMessage(ExceptionText(error), QString(), MessageButtons::Ok, MessageIcon::Warning);
    }
}

bool SheetActivation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_unitConverter && event->type() == QEvent::Hide)
        setUnitConverterCommandsEnabled(true);
    return QObject::eventFilter(watched, event);
}

void ShowFluidPicker()
{
    if (SheetActivation *activation = SheetActivation::current())
        activation->ShowFluidPicker();
}
