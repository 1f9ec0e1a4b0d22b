#include "cable_duct/ui/cable_sheet_controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace {

bool IsRowMove(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
}

bool ReleasedInside(const QWidget *widget, const QMouseEvent *event)
{
    return widget->rect().contains(event->position().toPoint());
}

} // namespace

CableRowLabel::CableRowLabel(const QString &objectName, QWidget *parent)
    : QLabel(parent)
{
    setObjectName(objectName);
}

void CableRowLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (ReleasedInside(this, event))
        emit mouseUp(event->button());
}

CableSheetBox::CableSheetBox(const QString &objectName, bool selectAllOnFocus, QWidget *parent)
    : SheetTextBox(objectName, KeyFilter::AnyKey, parent)
    , m_selectAllOnFocus(selectAllOnFocus)
{
}

void CableSheetBox::mousePressEvent(QMouseEvent *event)
{
    SheetTextBox::mousePressEvent(event);
    emit mousePressed(event->button());
}

void CableSheetBox::keyPressEvent(QKeyEvent *event)
{
    // The row moves act when the key comes up; the press must not scroll
    // the grid meanwhile.
    if (IsRowMove(event)) {
        event->accept();
        return;
    }
    SheetTextBox::keyPressEvent(event);
}

void CableSheetBox::keyReleaseEvent(QKeyEvent *event)
{
    if (IsRowMove(event) && !event->isAutoRepeat()) {
        event->accept();
        emit arrowReleased(Qt::Key(event->key()));
        return;
    }
    SheetTextBox::keyReleaseEvent(event);
}

void CableSheetBox::focusInEvent(QFocusEvent *event)
{
    SheetTextBox::focusInEvent(event);
    if (!m_selectAllOnFocus)
        return;
    selectAll();
    // A click that gave the focus places the cursor after this; select again
    // once it has.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            selectAll();
    });
}

DuctFrame::DuctFrame(const QString &objectName, const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
{
    setObjectName(objectName);
}

void DuctFrame::mouseReleaseEvent(QMouseEvent *event)
{
    QGroupBox::mouseReleaseEvent(event);
    if (ReleasedInside(this, event))
        emit mouseUp(event->button());
}
