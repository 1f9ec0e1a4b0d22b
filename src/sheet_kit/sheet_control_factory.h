#pragma once

// Makes the controls of a sheet's window, each named and owned by the window:
// its boxes, lists, captions and result labels, the result labels in the look
// every sheet gives them.

#include "sheet_kit/sheet_controls.h"

#include <QString>

class QLabel;
class QWidget;

// A result label: a sunken panel, the number to the right, at least
// minimumWidth wide.
void ShowAsResult(QLabel *label, int minimumWidth);
// A sunken panel at least minimumWidth wide (a result that is a sentence).
void ShowAsPanel(QLabel *label, int minimumWidth);

class SheetControlFactory
{
public:
    // resultWidth: the least width of the window's result labels.
    SheetControlFactory(QWidget *owner, int resultWidth);

    SheetTextBox *box(const QString &name, KeyFilter filter) const;
    SheetComboBox *list(const QString &name, SheetComboBox::Keys keys = SheetComboBox::Keys::Pass) const;
    QLabel *label(const QString &name, const QString &caption = QString()) const;
    ClickLabel *clickLabel(const QString &name, const QString &caption) const;
    // A label in the result look.
    QLabel *result(const QString &name) const;
    // Gives a label made otherwise the result look.
    template <typename Label>
    Label *asResult(Label *label) const
    {
        ShowAsResult(label, m_resultWidth);
        return label;
    }

private:
    QWidget *m_owner;
    int m_resultWidth;
};
