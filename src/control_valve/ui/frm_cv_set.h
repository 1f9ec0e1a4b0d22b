#pragma once

// The Cv table picker "Cv Table": the trim sizes and rated Cv of the valve
// model chosen on the control-valve sheet. Choosing a row writes its trim
// size, rated Cv and rangeability (and for one model family the
// characteristic) into the sheet and closes the picker. Not modal, a tool
// window of the main window.

#include <QPointer>
#include <QWidget>

class CvTableTarget;
class QLabel;
class QListWidget;
class QPushButton;

class FrmCvSet : public QWidget
{
    Q_OBJECT
public:
    // owner: the main window (the picker stands above it); target: the
    // sheet the choice goes to.
    FrmCvSet(QWidget *owner, CvTableTarget *target);

    // The maker and model (catalogue positions, -1 none) whose table is
    // shown, and the model's name as the sheet shows it; fills the 22 rows.
    void fill(int maker, int model, const QString &modelText);
    // Empties the table (no model chosen on the sheet).
    void clearRows();
    int maker() const { return m_maker; }
    int model() const { return m_model; }

    // Shows the picker with row 0 selected, 2400 twips right of and below the
    // owner's top-left corner.
    void showBesideOwner();

    // Takes the selected row; nothing happens without a row, maker or model.
    void cmdCvSet_Click();
    void cmdCancel_Click();

    static constexpr double kOffsetTwips = 2400.0;

    QLabel *lblModel = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label20 = nullptr;
    QListWidget *lstCv = nullptr;
    QPushButton *cmdCvSet = nullptr;
    QPushButton *cmdCancel = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CvTableTarget *m_target;
    int m_maker = -1;
    int m_model = -1;
};
