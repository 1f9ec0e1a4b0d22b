#pragma once

// The unit-conversion tool "単位換算" (window name frm単位換算): converts a
// number between two units of a category of the unit table, and keeps the
// table: sorting, deleting, inserting, editing and reordering units and
// categories, and saving it to 単位変換.dat. Not modal, owned by the main window; the table and its
// unsaved edits outlive the window (unit_table_editing.h).

#include "properties/ui/frm_unit_edit.h"
#include "properties/unit_table_editing.h"

#include <QPointer>
#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabBar;
class SheetTextBox;
class ClickLabel;

class frmUnitConverter : public QWidget
{
    Q_OBJECT
public:
    explicit frmUnitConverter(QWidget *owner = nullptr);

    // Converts the number of txtLeft from the unit of lstLeft to the unit of
    // lstRight into lblRight; a result too long to show or a failed
    // conversion is reported and leaves lblRight as it was.
    void Convert();

    void txtLeft_Change();
    // Opens or closes the category pick list.
    void lblCategory_Click();
    // Makes category k current: label, tab, unit lists (the first unit left,
    // the base right); the pick list closes.
    void lstCategory_Click(int k);
    void TabStrip1_Click(int tab);
    void cmdSort_Click();
    void cmdDelete_Click();
    void cmdCategory削除_Click();
    // Saves the table; false (after saying why) when the file could not be
    // written.
    bool cmdSave_Click();
    void cmd分類修正_Click();
    void cmd単位修正_Click();
    void cmd分類挿入_Click();
    void cmd単位挿入_Click();
    void cmdMoveCategory_Click();
    void cmdMoveUnit_Click();

    // The dialog open over the tool, or nullptr; while one is open, the tool
    // takes no input.
    QDialog *openDialog() const { return m_dialog; }
    bool takesInput() const;

    QTabBar *TabStrip1 = nullptr;
    QFrame *Picture2 = nullptr;
    ClickLabel *lblCategory = nullptr;
    QListWidget *lstCategory = nullptr;
    QLabel *Label1 = nullptr;
    SheetTextBox *txtLeft = nullptr;
    QListWidget *lstLeft = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *lblRight = nullptr;
    QListWidget *lstRight = nullptr;
    QFrame *Picture1 = nullptr;
    QPushButton *cmdMoveUnit = nullptr;
    QPushButton *cmdSort = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmd単位挿入 = nullptr;
    QPushButton *cmd単位修正 = nullptr;
    QPushButton *cmdCategory削除 = nullptr;
    QPushButton *cmd分類挿入 = nullptr;
    QPushButton *cmd分類修正 = nullptr;
    QPushButton *cmdMoveCategory = nullptr;

    // The first size of the tool, twips.
    static constexpr double kWidthTwips = 4056.0;
    static constexpr double kHeightTwips = 5472.0;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showCategoryNames();
    void showUnits(int leftRow, int rightRow);
    void setPickListOpen(bool open);
    void enableCommands();
    void tableChanged();
    void openEditor(UnitEditMode mode);
    void editorApplied(UnitEditMode mode, int selectedUnit);
    void openReorder(UnitOrderEdit::Kind kind);
    void showDialog(QDialog *dialog);

    QWidget *m_content = nullptr;
    QStackedWidget *m_listPages = nullptr;
    QPointer<QDialog> m_dialog;
    bool m_pickListOpen = false;
    bool m_refreshing = false;
};

// The open tool, or a new one owned by mainWindow; the shell places and shows
// it.
frmUnitConverter *UnitConverterWindow(QWidget *mainWindow);
