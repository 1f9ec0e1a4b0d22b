#pragma once

// The pipe weight table "配管重量": for a schedule and a material, the outer
// and inner diameter, the weight per metre and the weight of a length of
// every nominal size. Not modal, owned by the main window; one at a time. It
// writes nothing.

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;
class SheetComboBox;
class SheetTextBox;

class frmPipeWeight : public QWidget
{
    Q_OBJECT
public:
    explicit frmPipeWeight(QWidget *owner = nullptr);

    // Rebuilds the table from the lists and the length; an empty material or
    // no schedule leaves it empty.
    void BuildPipeWeightTable();
    void cmdCancel_Click();

    // Column widths in twips, as the table is laid out.
    static constexpr int kColumnTwips[] = {1000, 1000, 1000, 1200, 1200};

    QLabel *lbl配管材質 = nullptr;
    SheetComboBox *cbo配管材質 = nullptr;
    QLabel *lblSchedule = nullptr;
    SheetComboBox *cboSchedule = nullptr;
    QLabel *Label1 = nullptr;
    SheetTextBox *txtPipeLength = nullptr;
    QLabel *Label2 = nullptr;
    QTableWidget *MSFlexGrid1 = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

private:
    void clearTable();
};

// The open table, or a new one owned by mainWindow; the caller shows it.
frmPipeWeight *PipeWeightWindow(QWidget *mainWindow);
