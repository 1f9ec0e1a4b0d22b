#pragma once

// The restriction-orifice sheet: the engineer enters the service, the plate
// and the pipe, and reads the bore of the plate with the verdicts on its
// stress, required thickness and deflection. The sheet keeps the
// process-condition block current as the user types, reads its boxes into
// ROEntries for the calculation and shows the captions, colours and tooltip
// it returns.

#include "common/bounded_array.h"
#include "flow_piping/restriction_orifice_calc.h"
#include "flow_piping/restriction_orifice_record.h"
#include "properties/fluid_picker_client.h"
#include "sheet_kit/process_boxes.h"
#include "sheet_kit/sheet_controls.h"
#include "sheet_kit/sheet_window.h"
#include "shell/calc_form.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class PrintTarget;
class QLabel;
class QPushButton;
class SheetTitleBand;

// The sheet's window name (gActiveFormName while it is active).
inline const QString kROFormName = QStringLiteral("frmRO");

class FrmRO : public SheetWindow, public CalcForm, public FluidPickerClient
{
    Q_OBJECT
public:
    explicit FrmRO(QWidget *parent = nullptr);
    ~FrmRO() override;

    // addRO: writes all 51 fields of row `row` and sets gDataModified.
    void addRO(std::int16_t &row);
    // GetRO: loads row `row` when its type is exactly gCalcType, with the
    // handlers blocked (no material estimate, pipe look-up or clearing while
    // the fields go in); each field is attempted, a damaged one is skipped
    // and named with the tag in one message at the end.
    void GetRO(std::int16_t &row);
    void addRO(Array2<QString> &table, std::int16_t row) const;
    void GetRO(const Array2<QString> &table, std::int16_t row);

    // PrintRO: the body of the calculation sheet from the position the
    // print pipeline set, as the sheet shows it.
    void PrintRO(PrintTarget &target) const;

    // CalcForm.
    QString calcType() const override { return kRestrictionOrificeType; }
    QString tagNo() const override;
    bool storesRecords() const override { return true; }
    void addRecord(std::int16_t &row) override { addRO(row); }
    void getRecord(std::int16_t &row) override { GetRO(row); }
    bool printsSheet() const override { return true; }
    void printSheet(PrintTarget &target) override { PrintRO(target); }

    // FluidPickerClient: the picker writes txt密度, txt粘性係数, txt圧縮係数
    // (the absolute factor Z), txt比熱比 and txt飽和水蒸気圧, and reads
    // txt相対湿度.
    void setPropertyText(const QString &boxName, const QString &text) override;
    QString relativeHumidityText() const override;

    void Form_Activate() override;

    void cmd計算_Click();
    void cmdデータ消去_Click();
    // Empties the result captions and the two tooltips and turns the three
    // verdicts black.
    void ClearROResults();
    // Fills txtヤング率 and txt許容応力 from the material table at the
    // sheet's temperature.
    void SetPlateProperties(int material);

    // The β of the last calculation or load, which the print's stress note
    // follows.
    double beta() const { return m_beta; }
    // The densities the last calculation used (after a load, from the
    // loaded boxes), kg/m³ and the entered density in base units.
    double densityIn() const { return m_densityIn; }
    double densityOp() const { return m_densityOp; }
    // The verdict colours as stored (0 black, 255 red).
    long long stressColor() const { return m_stressColor; }
    long long deflectionColor() const { return m_deflectionColor; }
    long long thicknessColor() const { return m_thicknessColor; }
    // The pipe inner diameter of the last look-up, mm.
    float pipeID() const { return m_pipeID; }

    // Controls, named as the sheet's definition names them ("lblβ" is the
    // object name of lblBeta).
    TagNoBox *txtTagNo = nullptr;
    SheetTextBox *txt用途 = nullptr;
    SheetTextBox *txt流量 = nullptr;
    SheetTextBox *txt圧力 = nullptr;
    SheetTextBox *txt差圧 = nullptr;
    SheetTextBox *txt温度 = nullptr;
    SheetTextBox *txt密度 = nullptr;
    SheetTextBox *txt粘性係数 = nullptr;
    SheetTextBox *txt相対湿度 = nullptr;
    SheetTextBox *txt飽和水蒸気圧 = nullptr;
    SheetTextBox *txt圧縮係数 = nullptr;
    SheetTextBox *txt比熱比 = nullptr;
    SheetTextBox *txtヤング率 = nullptr;
    SheetTextBox *txt許容応力 = nullptr;
    SheetTextBox *txt配管内径 = nullptr;
    SheetTextBox *txtThickness = nullptr;

    SheetComboBox *cbo流体 = nullptr;
    SheetComboBox *cbo流量単位L = nullptr;
    SheetComboBox *cbo流量単位G = nullptr;
    SheetComboBox *cbo流量単位S = nullptr;
    SheetComboBox *cbo圧力単位 = nullptr;
    SheetComboBox *cbo差圧単位 = nullptr;
    SheetComboBox *cbo温度単位 = nullptr;
    SheetComboBox *cbo密度単位L = nullptr;
    SheetComboBox *cbo密度単位G = nullptr;
    SheetComboBox *cbo密度単位S = nullptr;
    SheetComboBox *cbo粘性係数単位 = nullptr;
    SheetComboBox *cbo飽和水蒸気圧単位 = nullptr;
    SheetComboBox *cboRO材質 = nullptr;
    SheetComboBox *cboヤング率単位 = nullptr;
    SheetComboBox *cbo許容応力単位 = nullptr;
    SheetComboBox *cbo配管呼称径 = nullptr;
    SheetComboBox *cboSchedule = nullptr;

    ClickLabel *lbl温度 = nullptr;
    ClickLabel *lbl密度 = nullptr;
    ClickLabel *lbl粘性係数 = nullptr;
    ClickLabel *lbl飽和水蒸気圧 = nullptr;
    ClickLabel *lbl圧縮係数 = nullptr;
    ClickLabel *lbl比熱比 = nullptr;
    ClickLabel *lblヤング率 = nullptr;
    ClickLabel *lbl許容応力 = nullptr;
    ClickLabel *lbl配管内径 = nullptr;

    QPushButton *cmd計算 = nullptr;
    QPushButton *cmdデータ消去 = nullptr;
    QPushButton *cmd表題 = nullptr;
    SheetTitleBand *picタイトル枠 = nullptr;
    QWidget *pic結果表示枠 = nullptr;

    QLabel *lbl流速1 = nullptr;
    QLabel *lbl流量係数 = nullptr;
    QLabel *lbl背圧補正 = nullptr;
    QLabel *lblBeta = nullptr; // "lblβ"
    QLabel *lbl絞り径 = nullptr;
    QLabel *lbl応力係数 = nullptr;
    QLabel *lblたわみ係数 = nullptr;
    QLabel *lbl最大応力 = nullptr;
    QLabel *lbl変形量 = nullptr;
    QLabel *lblMinThickness = nullptr;
    std::array<QLabel *, 2> Label5 {}; // 0 the stress direction, 1 "最大応力"
    std::array<QLabel *, 5> Label4 {}; // units: 0 bore, 1 thickness, 2 deflection, 4 stress

protected:
    void Form_Unload() override;

private:
    void buildControls();
    void layOutControls();
    void connectHandlers();
    void Form_Load();

    void cbo流体_Click();
    // The controls of a phase: which boxes are in use, the visible lists,
    // the viscosity list's tooltip.
    void showPhase(int phase);
    void densityUnit_Click(SheetComboBox *list);
    void cbo粘性係数単位_Click();
    void txt相対湿度_Change();
    // The water-vapour box is in use for a gas with a humidity other than 0.
    void showHumidity();
    void cboRO材質_Click();
    void pipeList_Click();

    void txt温度_DblClick();
    void txt密度_DblClick();
    void txt粘性係数_DblClick();
    void txt比熱比_DblClick();
    void txt飽和水蒸気圧_DblClick();
    void txtヤング率_DblClick();
    void txt許容応力_DblClick();
    void txt配管内径_DblClick();
    // A plate property of the material chosen, in the unit of its list
    // (kgf/mm² × 9.80665 for N/mm² and MPa), rounded; the box is emptied
    // when the table has none at the temperature.
    void estimatePlateProperty(SheetTextBox *box, const SheetComboBox *units,
                               const std::function<std::optional<double>(int)> &estimate, int decimals);
    // The double-click of a plate box: a chosen, registered material first.
    bool materialChosen(SheetTextBox *box);

    void moveFocusOnEnter(QWidget *from);
    // Puts the sheet's conditions back into the shared block, which another
    // sheet may have filled meanwhile; the results stay.
    void takeConditionsFromBoxes();
    // Brings the densities of the boxes into the sheet (a loaded record).
    void takeDensitiesFromBoxes();
    ROEntries entries() const;
    void showCalculation(const ROCalculation &calc);
    void setVerdictColor(QLabel *label, long long &stored, long long bgr);

    ProcessUnitLists m_units;
    float m_pipeID = 0.0f;
    double m_beta = 0.0;
    double m_densityIn = 0.0;
    double m_densityOp = 0.0;
    long long m_stressColor = 0;
    long long m_deflectionColor = 0;
    long long m_thicknessColor = 0;
};
