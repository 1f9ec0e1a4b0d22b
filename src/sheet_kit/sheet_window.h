#pragma once

// The window of a calculation sheet: it reports becoming the active window
// (Form_Activate) and closing (Form_Unload), whether it stands alone or as a
// child of the main window, whose sub-window reports the activation itself
// through the sheet registry.

#include <QWidget>

class SheetWindow : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The sheet became active: its type and window name, its phase, its own
    // conditions back into the shared block.
    virtual void Form_Activate() = 0;

protected:
    // The sheet is closing: out of the fluid picker's reach, gCalcType
    // emptied.
    virtual void Form_Unload() = 0;

    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};
