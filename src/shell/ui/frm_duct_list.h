#pragma once

#include "shell/duct_file.h"

#include <QWidget>

class QListWidget;

// The frame of the duct list window "Duct List": the list of the ducts of the
// duct table (the name, field 0, of each) with its caption. A window of its
// own beside the main window, without owner. The cable-duct sheet adds the
// buttons that add, replace, delete and move ducts.
class frmDuctList : public QWidget, public DuctListView
{
    Q_OBJECT
public:
    explicit frmDuctList(QWidget *parent = nullptr);

    // DuctListView: fills the list, selects a row, sets the caption, shows.
    void showDucts(const QStringList &names, int selectedRow, const QString &caption) override;

    // Rewrites the rows from gDuctData (0..gDuctCount-1), replacing rows in
    // place, and shows the window with the caption.
    void showTable(const QString &caption);
    void clearList();

    QStringList rowTexts() const;
    int selectedRow() const;

    QListWidget *lstDuct = nullptr;
};
