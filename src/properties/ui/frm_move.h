#pragma once

// The reorder dialog of the unit-conversion tool: the categories, or the
// units of the current category, moved one place at a time with the arrow
// buttons or the arrow keys; OK puts the table in the new order, cancel and
// the close box change nothing. A dialog of the tool: the tool takes no
// input while it is open, the rest of the program does.

#include "properties/unit_table_editing.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

class frmMove : public QDialog
{
    Q_OBJECT
public:
    // selected: the current category, or the selected source unit.
    frmMove(UnitOrderEdit::Kind kind, int selected, const QString &caption, const QString &comment,
            QWidget *tool);

    void cmdUp_Click();
    void cmdDown_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    const UnitOrderEdit &order() const { return m_order; }

    QListWidget *lstMove = nullptr;
    QLabel *lblMoveComment = nullptr;
    QToolButton *cmdUp = nullptr;
    QToolButton *cmdDown = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    // Where the dialog stands from the tool's top-left corner, twips.
    static constexpr double kLeftOffsetTwips = 950.0;
    static constexpr double kTopOffsetTwips = 1390.0;

signals:
    // OK put the table in the new order (changed: an entry was moved).
    void reordered(bool changed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showEntries(int selected);

    UnitOrderEdit m_order;
};
