#pragma once

// The temperature-element sheet: the calibration table of a receiving
// instrument for a thermocouple or a resistance thermometer (temperature and
// element output at 0, 10 … 100 % of its scale) and the temperature of one
// measured output. It stores itself as a TempElementRecord row and prints its
// calculation sheet.

#include "common/bounded_array.h"
#include "sheet_kit/sheet_controls.h"
#include "sheet_kit/sheet_window.h"
#include "shell/calc_form.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

class PrintTarget;
class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

// The sheet's window name (gActiveFormName while it is active).
inline const QString kTempElementFormName = QStringLiteral("frmTE");

class FrmTE : public SheetWindow, public CalcForm
{
    Q_OBJECT
public:
    explicit FrmTE(QWidget *parent = nullptr);

    // CalcForm.
    QString calcType() const override;
    QString tagNo() const override;
    bool storesRecords() const override { return true; }
    void addRecord(std::int16_t &row) override { addTC(row); }
    void getRecord(std::int16_t &row) override { GetTC(row); }
    bool printsSheet() const override { return true; }
    void printSheet(PrintTarget &target) override { printTC(target); }

    // addTC: writes all 51 fields of row `row` and sets gDataModified.
    void addTC(std::int16_t &row);
    // GetTC: loads row `row` when its type is gCalcType: the boxes, the type
    // and the stored table, without calculating; lblTemp stays empty. A
    // type that cannot be read keeps the current one and is named in one
    // message.
    void GetTC(std::int16_t &row);
    // The same on another table of the shape of gTagData.
    void addTC(Array2<QString> &table, std::int16_t row) const;
    void GetTC(const Array2<QString> &table, std::int16_t row);

    // printTC: the body of the calculation sheet from the position the print
    // pipeline set.
    void printTC(PrintTarget &target) const;

    // The sheet became active (also called by the window that hosts it).
    void Form_Activate() override;

    void cmd計算_Click();
    void cmdInitialize_Click();
    // Selects a sensor type as a click on its option does.
    void optTC_Click(int index);
    // Empties the table and the converted temperature.
    void ClearTable();

    int sensorType() const { return m_sensorType; }

    // Controls, named as the sheet's definition names them (elements of an
    // array as "txtScale_0").
    QLabel *lblタイトル = nullptr;
    TagNoBox *txtTagNo = nullptr;
    SheetTextBox *txt用途 = nullptr;
    SheetTextBox *txtMaker = nullptr;
    SheetTextBox *txtModel = nullptr;
    std::array<SheetTextBox *, 2> txtScale {};
    std::array<QRadioButton *, 10> optTC {};
    std::array<QLabel *, 20> Label3 {}; // the standard range of each type: low, high
    QLabel *lblCouple = nullptr;
    SheetTextBox *txtEMF = nullptr;
    QLabel *label1_2 = nullptr; // caption of txtEMF: label1(2)
    QLabel *Label5_2 = nullptr; // unit of txtEMF: Label5(2)
    QLabel *lblTemp = nullptr;
    std::array<QLabel *, 3> Label2 {}; // table headings
    std::array<QLabel *, 11> lbl指示 {};
    std::array<QLabel *, 11> lbl温度 {};
    std::array<QLabel *, 11> lblTE出力 {};
    QPushButton *cmd計算 = nullptr;
    QPushButton *cmdInitialize = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void Form_Unload() override;

private:
    void buildControls();
    void layOutControls();
    void connectHandlers();
    void Form_Load();
    void moveFocusOnEnter(QWidget *from);
    // The captions of the output and lblCouple for the type.
    void showTypeCaptions(int type);

    QButtonGroup *m_types = nullptr;
    int m_sensorType = 0;
};
