#pragma once

// The editor of the unit-conversion tool: renames or inserts a category (with
// its base unit), edits or inserts a unit of the current category. A dialog
// of the tool: the tool takes no input while it is open, the rest of the
// program does. Its OK makes the edit in the unit table and reports it;
// cancel and the close box change nothing.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class SheetTextBox;

enum class UnitEditMode {
    RenameCategory, // "分類修正"
    InsertCategory, // "分類挿入"
    EditUnit,       // "単位修正"
    InsertUnit,     // "単位挿入"
};

class frmUnitEdit : public QDialog
{
    Q_OBJECT
public:
    // selectedUnit: the source unit selected in the tool (the unit edited, or
    // the one a new unit follows).
    frmUnitEdit(UnitEditMode mode, int selectedUnit, QWidget *tool);

    UnitEditMode mode() const { return m_mode; }

    // Makes the edit of the mode (an empty required box changes nothing) and
    // closes.
    void cmdOK_Click();
    void cmdCancel_Click();

    SheetTextBox *txtEditCategory = nullptr;
    SheetTextBox *txtBaseUnit = nullptr;
    SheetTextBox *txtAddUnit = nullptr;
    SheetTextBox *txtConvFactor = nullptr;
    SheetTextBox *txtConvConst = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    // The backgrounds of the boxes: grey (the button face) where a box takes
    // no part in the mode, white otherwise.
    static QColor greyBackground();
    static const QColor kWhiteBackground;

signals:
    // The table was changed by the mode's edit.
    void edited(UnitEditMode mode);

private:
    void setUpMode();
    void moveOnFrom(QWidget *box);

    UnitEditMode m_mode;
    int m_selectedUnit;
};
