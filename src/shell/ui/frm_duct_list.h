#pragma once

#include "shell/duct_file.h"

#include <QWidget>

class QListWidget;
class QPushButton;

// The duct list window "Duct List": the list of the ducts of the duct table
// (the name, field 0, of each) with its caption, and the buttons 挿入 (store
// the cable-duct sheet), 呼出 (call the selected duct back, also a
// double-click), 削除, ▲ and ▼ (duct_list_operations.h). A window of its own
// beside the main window, without owner.
class frmDuctList : public QWidget, public DuctListView
{
    Q_OBJECT
public:
    explicit frmDuctList(QWidget *parent = nullptr);

    // DuctListView: fills the list, selects a row, sets the caption, shows.
    void showDucts(const QStringList &names, int selectedRow, const QString &caption) override;
    int selectedRow() const override;
    void selectRow(int row) override;
    void insertRow(int row, const QString &name) override;
    void removeRow(int row) override;
    void setRowText(int row, const QString &name) override;

    // Rewrites the rows from gDuctData (0..gDuctCount-1), replacing rows in
    // place, and shows the window with the caption.
    void showTable(const QString &caption);
    void clearList();

    QStringList rowTexts() const;

    QListWidget *lstDuct = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdSend = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdUp = nullptr;
    QPushButton *cmdDown = nullptr;
};
