#pragma once

// The controls of the cable-duct sheet that react to either mouse button:
// the labels of a cable row, the count and size boxes, and the duct frame.

#include "sheet_kit/sheet_controls.h"

#include <QGroupBox>
#include <QLabel>

// A label of a cable row or of the duct results: reports the button released
// over it (left: edit the row, right: the duct drawing).
class CableRowLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CableRowLabel(const QString &objectName, QWidget *parent = nullptr);

signals:
    void mouseUp(Qt::MouseButton button);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// A box of the sheet: takes any key, selects its whole text when it gets the
// focus (when asked to), reports the mouse button pressed on it and the Up
// and Down keys released in it.
class CableSheetBox : public SheetTextBox
{
    Q_OBJECT
public:
    CableSheetBox(const QString &objectName, bool selectAllOnFocus, QWidget *parent = nullptr);

signals:
    void mousePressed(Qt::MouseButton button);
    void arrowReleased(Qt::Key key);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    bool m_selectAllOnFocus;
};

// The duct frame: reports the button released over its free area.
class DuctFrame : public QGroupBox
{
    Q_OBJECT
public:
    DuctFrame(const QString &objectName, const QString &title, QWidget *parent = nullptr);

signals:
    void mouseUp(Qt::MouseButton button);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
