#pragma once

#include "shell/tag_list_operations.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// The tag list window "Tag List": one row per stored tag (tag number, blanks
// to 28 Shift-JIS bytes, type), with the buttons that store the active sheet
// as a tag, call a tag back into its sheet, delete tags and change their
// order. A window of its own beside the main window, without owner.
class frmTagList : public QWidget, public TagListView
{
    Q_OBJECT
public:
    explicit frmTagList(QWidget *parent = nullptr);

    // TagListView
    int selectedRow() const override;
    void selectRow(int position) override;
    void setRows(const QStringList &texts) override;
    void insertRow(int position, const QString &text) override;
    void removeRow(int position) override;
    void setRowText(int position, const QString &text) override;
    void showListNo(const QString &text) override;
    void setCaption(const QString &caption) override;

    // Rebuilds the list from the tag table and shows the window.
    void refresh();
    // Empties the list (a new project).
    void clearList();

    QStringList rowTexts() const;

    QListWidget *lstTagNo = nullptr;
    QLabel *lblListNo = nullptr;
    QPushButton *cmdTagCall = nullptr;
    QPushButton *cmd追加 = nullptr;
    QPushButton *cmdTagDelete = nullptr;
    QPushButton *cmdUp = nullptr;
    QPushButton *cmdDown = nullptr;
    QPushButton *cmdTagSort = nullptr;
    QPushButton *cmdCategorySort = nullptr;
    QGroupBox *Frame2 = nullptr; // "データ"
    QGroupBox *Frame1 = nullptr; // "移動/ソート"

    // The button handlers (plain members: the meta-object compiler does not
    // read names outside ASCII).
    void cmdTagCall_Click();
    void cmd追加_Click();
    void cmdTagDelete_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void cmdTagSort_Click();
    void cmdCategorySort_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Runs a handler; a failure is shown and the window goes on.
    void guarded(const std::function<void()> &handler);
};
