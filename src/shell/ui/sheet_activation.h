#pragma once

// The activation procedures of the child windows (the Show…Form of each
// calculation sheet and table editor), the window mode, and the placement of
// the unit-conversion tool and the fluid picker. The sheets themselves come
// from the sheet registry (sheet_registry.h).

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringView>

class CalcForm;
class QMdiSubWindow;
class frmMDI;
struct ChildWindowEntry;

// Where the tools stand, from the main window's outer top-left corner: the
// unit-conversion tool 2720 twips right and 864 twips down (528 when the
// toolbar is hidden), the fluid picker 4800 right and 2800 down.
QPoint UnitConverterPosition(const QPoint &mainTopLeft, bool toolbarVisible);
QPoint FluidPickerPosition(const QPoint &mainTopLeft);

class SheetActivation : public QObject
{
    Q_OBJECT
public:
    // Binds to the main window (which owns this object) and registers every
    // sheet of the sheet registry with the calculation-form registry, so the
    // tag list and printing reach the open sheets. Sheets registered later are
    // not seen.
    explicit SheetActivation(frmMDI &mainWindow);
    ~SheetActivation() override;

    // The activation procedure of a window of the catalogue:
    // 1. nothing when gCalcType already is the window's type;
    // 2. in single-window mode the active child closes first (when it
    //    refuses, for unsaved edits, the new window does not open);
    // 3. the window is shown as a child (created when not open) and made the
    //    active child;
    // 4. its menu item and toolbar button are disabled, and print, preview
    //    and hard copy switched for its kind;
    // 5. gCalcType and gActiveFormName take its type and name.
    // An unregistered window name does nothing. Failures are shown, never
    // thrown.
    void Show(const QString &formName);

    void ShowOrificeForm() { Show(QStringLiteral("frmOrifice")); }
    void ShowIntegralForm() { Show(QStringLiteral("frmIntegral")); }
    void ShowVortexForm() { Show(QStringLiteral("frmVortex")); }
    void ShowTWForm() { Show(QStringLiteral("frmTW")); }
    void ShowTEForm() { Show(QStringLiteral("frmTE")); }
    void ShowCVForm() { Show(QStringLiteral("frmCV")); }
    void ShowCableForm() { Show(QStringLiteral("frmCable")); }
    void ShowPressLossForm() { Show(QStringLiteral("frmPressLoss")); }
    void ShowROForm() { Show(QStringLiteral("frmRO")); }
    void ShowPropertyForm() { Show(QStringLiteral("frm物性")); }
    void ShowEditCVspecForm() { Show(QStringLiteral("frmEditCVspec")); }
    void ShowEditPropDataForm() { Show(QStringLiteral("frmEditPropData")); }
    void ShowMaterialForm() { Show(QStringLiteral("frmMaterial")); }

    // The unit-conversion tool at its place, shown not modal; its menu item
    // and toolbar button 22 stay disabled until it closes.
    void ShowUnitConverter();
    // The fluid picker at its place, shown not modal.
    void ShowFluidPicker();

    // Closes every child but the active one (reset layout, single-window
    // mode).
    void CloseOtherChildForms();

    // The open child window of a window name, and its sheet widget.
    QMdiSubWindow *childWindow(const QString &formName) const;
    QWidget *openWindow(const QString &formName) const;
    // The calculation-form protocol of the open sheet of a CalcType.
    CalcForm *openForm(QStringView calcType) const;
    // The sheet widget of the active child (nullptr when none).
    QWidget *activeWindow() const;

    // The instance of the running main window (nullptr when none).
    static SheetActivation *current();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void childActivated(QMdiSubWindow *window);
    void childClosed(QMdiSubWindow *closing, bool wasActive);
    void applyCommandSwitches(const ChildWindowEntry &entry);
    void setOpenCommandsEnabled(const ChildWindowEntry &entry, bool enabled);
    void setUnitConverterCommandsEnabled(bool enabled);

    frmMDI &m_main;
    QPointer<QWidget> m_unitConverter;
    QStringList m_registeredTypes;
};

// The fluid picker of the running main window; the sheets' property boxes
// call it. Nothing happens while no main window runs.
void ShowFluidPicker();
