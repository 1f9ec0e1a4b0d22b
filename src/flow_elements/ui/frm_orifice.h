#pragma once

// The calculation sheet of differential-pressure flow elements: orifice
// plates, nozzles and venturi tubes. The sheet reads its boxes into the
// process-condition block and OrificeInputs, runs RunOrificeCalculation and
// shows the result texts; it stores itself as a DPFlowRecord row of a tag
// table, loads such a row back and prints its calculation sheet.

#include "common/bounded_array.h"
#include "properties/fluid_picker_client.h"
#include "properties/process_conditions.h"
#include "sheet_kit/process_boxes.h"
#include "sheet_kit/sheet_controls.h"
#include "sheet_kit/sheet_hooks.h"
#include "sheet_kit/sheet_window.h"
#include "shell/calc_form.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class PrintTarget;
class QButtonGroup;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;

// The element type of the sheet (the position of its element-type list); the
// main window presets it (0 orifice, 5 nozzle, 7 venturi) before it opens the
// sheet.
extern std::int16_t gElementType;
// The sheet's mode: true sizes the bore from the design differential
// pressure, false computes the differential pressure of a given bore.
extern bool gBoreFromDP;
// "" or "（外挿計算）" after the user agreed to calculate outside a limit of
// the standard; cleared with the sheet's results.
extern QString gExtrapolationNote;

// What the sheet needs of the main window and the fluid picker, beyond
// gCalcType and gActiveFormName, which it sets itself. Every member may be
// left empty.
struct OrificeSheetHooks : FluidSheetHooks {
    // The sheet became the active window (after gActiveFormName and
    // gCalcType were set): the print commands on, the hard copy off.
    std::function<void(const QString &formName, const QString &calcType)> activated;
    // The sheet is closing (gCalcType already emptied): its menu item and
    // toolbar button enabled again, the fluid picker closed.
    std::function<void(const QString &calcType)> unloaded;
};
void SetOrificeSheetHooks(OrificeSheetHooks hooks);
const OrificeSheetHooks &OrificeSheetHooksInUse();

// Registers the sheet with the calculation-form registry: the tag list
// stores and calls back "⊿P Flow" tags through the open sheet, and activate
// (the main window's ShowOrificeForm) opens it.
void RegisterOrificeForm(std::function<void()> activate);
// The open sheet, or nullptr.
class FrmOrifice;
FrmOrifice *OrificeFormInstance();

class FrmOrifice : public SheetWindow, public CalcForm, public FluidPickerClient
{
    Q_OBJECT
public:
    explicit FrmOrifice(QWidget *parent = nullptr);
    ~FrmOrifice() override;

    // The record protocol of the tag table (gTagData).
    // addOrifice: writes the sheet into row `row` (fields 0..50) and sets
    // gDataModified.
    void addOrifice(std::int16_t &row);
    // GetOrifice: loads row `row` when its type is gCalcType; otherwise
    // changes nothing. The sheet is cleared first and its handlers are
    // blocked while the fields go in: no calculation, look-up or message of
    // a box runs. Repairs fields 16 and 45 of the row in place (without
    // setting gDataModified). A field that cannot be loaded is left empty and
    // loading goes on; one message at the end names the tag and every field
    // that failed.
    void GetOrifice(std::int16_t &row);
    // The same on another table of the shape of gTagData.
    void addOrifice(Array2<QString> &table, std::int16_t row) const;
    void GetOrifice(Array2<QString> &table, std::int16_t row);

    // CalcForm.
    QString calcType() const override;
    QString tagNo() const override;
    bool storesRecords() const override { return true; }
    void addRecord(std::int16_t &row) override { addOrifice(row); }
    void getRecord(std::int16_t &row) override { GetOrifice(row); }
    bool printsSheet() const override { return true; }
    void printSheet(PrintTarget &target) override { PrintOrifice(target); }

    // FluidPickerClient: the picker writes txt密度, txt粘性係数, txt偏差係数,
    // txt比熱比 and txt飽和水蒸気圧 as typing would, and reads txt相対湿度.
    // The sheet is the picker's "⊿P Flow" sheet from loading or activation
    // until it closes.
    void setPropertyText(const QString &boxName, const QString &text) override;
    QString relativeHumidityText() const override;

    // PrintOrifice: the body of the calculation sheet from the position the
    // print pipeline set.
    void PrintOrifice(PrintTarget &target) const;

    // The sheet became active (also called by the window that hosts it).
    void Form_Activate() override;

    // Handlers and procedures of the calculation.
    void cmd計算_Click();
    void cmdデータ消去_Click();
    void ClearOrificeResults();
    void SetOrificeSheetTitle();

    QString standardFlag() const { return m_standardFlag; }
    // The element-type names of the printed sheet, by list position.
    std::array<QString, 11> SheetElementNames;
    // The sheet's own last densities (the record's fields 43 and 44).
    BlockNumber lastDensityIn() const { return m_densityIn; }
    BlockNumber lastDensityOp() const { return m_densityOp; }

    // Controls, named as the sheet's definition names them (object names
    // too, "→" kept there).
    TagNoBox *txtTagNo = nullptr;
    SheetTextBox *txt用途 = nullptr;
    SheetTextBox *txt目盛流量 = nullptr;
    SheetTextBox *txt常用流量 = nullptr;
    SheetTextBox *txt圧力 = nullptr;
    SheetTextBox *txt温度 = nullptr;
    SheetTextBox *txt密度 = nullptr;
    SheetTextBox *txt粘性係数 = nullptr;
    SheetTextBox *txt相対湿度 = nullptr;
    SheetTextBox *txt飽和水蒸気圧 = nullptr;
    SheetTextBox *txt偏差係数 = nullptr;
    SheetTextBox *txt比熱比 = nullptr;
    SheetTextBox *txt絞り部膨張率 = nullptr;
    SheetTextBox *txt配管内径 = nullptr;
    SheetTextBox *txt配管線膨張率 = nullptr;
    SheetTextBox *txt設計差圧 = nullptr;
    SheetTextBox *txt絞り径 = nullptr;

    SheetComboBox *cbo絞り機構種類 = nullptr;
    SheetComboBox *cbo流体 = nullptr;
    SheetComboBox *cbo流量単位L = nullptr;
    SheetComboBox *cbo流量単位G = nullptr;
    SheetComboBox *cbo流量単位S = nullptr;
    SheetComboBox *cbo圧力単位 = nullptr;
    SheetComboBox *cbo温度単位 = nullptr;
    SheetComboBox *cbo密度単位L = nullptr;
    SheetComboBox *cbo密度単位G = nullptr;
    SheetComboBox *cbo密度単位S = nullptr;
    SheetComboBox *cbo粘性係数単位 = nullptr;
    SheetComboBox *cbo飽和水蒸気圧単位 = nullptr;
    SheetComboBox *cbo設計差圧単位 = nullptr;
    SheetComboBox *cbo絞り部材質 = nullptr;
    SheetComboBox *cbo配管呼称径 = nullptr;
    SheetComboBox *cbo配管種類 = nullptr;
    SheetComboBox *cboSchedule = nullptr;

    QRadioButton *optWetBase = nullptr;
    QRadioButton *optDryBase = nullptr;
    QRadioButton *opt差圧To絞り径 = nullptr; // "opt差圧→絞り径"
    QRadioButton *opt絞り径To差圧 = nullptr; // "opt絞り径→差圧"

    QPushButton *cmd計算 = nullptr;
    QPushButton *cmdデータ消去 = nullptr;

    ClickLabel *lbl密度 = nullptr;
    ClickLabel *lbl粘性係数 = nullptr;
    ClickLabel *lbl偏差係数 = nullptr;
    ClickLabel *lbl比熱比 = nullptr;
    ClickLabel *lbl飽和水蒸気圧 = nullptr;
    ClickLabel *lblオリフィス線膨張係数 = nullptr;
    ClickLabel *lbl配管線膨張係数 = nullptr;
    ClickLabel *lbl配管内径 = nullptr;

    QWidget *picタイトル枠 = nullptr;
    std::array<QLabel *, 2> lblタイトル {};
    QLabel *lbl常用流量単位 = nullptr;
    QLabel *lbl設計差圧 = nullptr;
    QLabel *lbl絞り径 = nullptr;
    QLabel *lbl絞り径単位 = nullptr;

    QLabel *lblMaxReynolds = nullptr;
    QLabel *lblNorReynolds = nullptr;
    QLabel *lbl流出係数R = nullptr;
    QLabel *lbl流量係数R = nullptr;
    QLabel *lbl膨張補正係数R = nullptr;
    QLabel *lbl表示β = nullptr;
    QLabel *lbl絞り径結果 = nullptr;
    QLabel *lbl絞り径結果R = nullptr;
    QLabel *lbl絞り径結果単位 = nullptr;
    QLabel *lbl差圧結果 = nullptr;
    QLabel *lbl差圧結果R = nullptr;
    QLabel *lbl差圧結果単位 = nullptr;
    QLabel *lbl永久圧損R = nullptr;
    QLabel *lbl永久圧損単位 = nullptr;
    QLabel *lbl四分円半径R = nullptr;
    QLabel *lbl上流Tap位置 = nullptr;
    QLabel *lbl下流Tap位置 = nullptr;
    QLabel *lbl使用下限 = nullptr;
    QLabel *lbl使用上限 = nullptr;

private:
    void buildControls();
    void layOutControls();
    void connectHandlers();
    void Form_Load();
    void Form_Unload() override;

    // List handlers.
    void cbo絞り機構種類_Click();
    void cbo流体_Click();
    void flowUnit_Click(SheetComboBox *combo);
    void cbo設計差圧単位_Click();
    void densityUnit_Click(SheetComboBox *combo);
    void cbo圧力単位_Click();
    void cbo温度単位_Click();
    void cbo飽和水蒸気圧単位_Click();
    void cbo粘性係数単位_Click();
    void cbo絞り部材質_Click();
    void cbo配管呼称径_Click();
    void cbo配管種類_Click();
    void opt差圧To絞り径_Click();
    void opt絞り径To差圧_Click();

    // Change handlers of the boxes.
    void txt圧力_Change();
    void txt温度_Change();
    void txt飽和水蒸気圧_Change();
    void txt密度_Change();
    void txt偏差係数_Change();
    void txt比熱比_Change();
    void txt相対湿度_Change();

    // Double-click estimations.
    void txt温度_DblClick();
    void txt密度_DblClick();
    void txt粘性係数_DblClick();
    void txt偏差係数_DblClick();
    void txt比熱比_DblClick();
    void txt飽和水蒸気圧_DblClick();
    void txt絞り部膨張率_DblClick();
    void txt配管線膨張率_DblClick();
    void txt配管内径_DblClick();
    void estimateExpansion(SheetComboBox *materials, SheetTextBox *box, const QString &notRegistered);

    // The Enter chain.
    void moveFocusOnEnter(QWidget *from);

    // The calculation.
    // The boxes the calculation cannot do without are filled with numbers
    // above zero; otherwise the first one missing is named.
    bool RequiredEntriesGiven();
    bool ReadOrificeInputs(struct OrificeInputs &in);
    // A nozzle or venturi tube needs κ above 1 for a gas or steam.
    bool KappaFitsTheElement(const struct OrificeInputs &in);
    void showFluidPicker();
    SheetComboBox *flowUnitList(int phase) const { return m_units.flowUnits(phase); }
    SheetComboBox *densityUnitList(int phase) const { return m_units.densityUnits(phase); }
    void setDensities(BlockNumber densityIn, BlockNumber densityOp);
    // Each converts one box into the shared block, leaving the results.
    void takePressureFromBox();
    void takeTemperatureFromBox();
    void takeVapourPressureFromBox();
    // Converts the density box to the base density (ConvDensity: by the
    // phase and unit, a gas's unit 1 with the deviation factor) and keeps it
    // as the entered density.
    void takeDensityFromBox();
    // Puts this sheet's conditions back into the shared process-condition
    // block, which another sheet may have filled meanwhile; the results stay.
    void takeConditionsFromBoxes();
    // Shows the boxes of sizing the bore from the design differential
    // pressure (true) or of computing the differential pressure from the
    // bore (false), and sets gBoreFromDP.
    void showCalculationDirection(bool boreFromDP);

    // Loading a record: every box empty, the results cleared, wet basis.
    void clearForLoading();
    // The controls of a phase (-1: none): which boxes take entries, the unit
    // lists shown, the humid-gas options; no box is emptied.
    void arrangeForPhase(int phase);
    // The Wet/Dry options and the vapour-pressure box follow the humidity
    // of a gas; true when it is humid.
    bool showHumidityControls();
    // The unit of the design differential pressure on the result captions.
    void showDiffPressUnit();

    QString m_standardFlag = QStringLiteral("1");
    BlockNumber m_densityIn;
    BlockNumber m_densityOp;
    // Column widths of the input grid that no phase changes.
    void fixInputColumns();

    // The unit lists of the process conditions.
    ProcessUnitLists m_units;
    QGridLayout *m_inputGrid = nullptr;
    QButtonGroup *m_basisGroup = nullptr;
    QButtonGroup *m_modeGroup = nullptr;
};
