#include "sheet_kit/sheet_window.h"

#include <QCloseEvent>
#include <QEvent>

void SheetWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Inside the main window the hosting sub-window reports the activation;
    // as a window of its own the sheet does.
    if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow())
        Form_Activate();
}

void SheetWindow::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    QWidget::closeEvent(event);
}
