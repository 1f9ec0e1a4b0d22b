#pragma once

// The duct size dialog "Cableduct Size Set": picks a standard width, depth,
// fold width and plate thickness for the cable-duct sheet's four size boxes.
// Not modal; it closes with the sheet, and writes nothing once the sheet has
// gone.

#include <QDialog>
#include <QPointer>

class FrmCable;
class QComboBox;
class QPushButton;

class FrmSetDuctSize : public QDialog
{
    Q_OBJECT
public:
    FrmSetDuctSize(FrmCable &sheet, QWidget *parent = nullptr);

    // Preselects each list from the sheet's box (Form_Load).
    void preselect();

    void cmdOK_Click();
    void cmdCancel_Click();

    QComboBox *cboWidth = nullptr;
    QComboBox *cboHeight = nullptr;
    QComboBox *cbo折込 = nullptr;
    QComboBox *cboThickness = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

private:
    QPointer<FrmCable> m_sheet;
};
