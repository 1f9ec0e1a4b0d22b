#pragma once

// The calculation sheet of the pressure loss of a pipe run: the inlet (a
// change of diameter or an entrance shape), the straight pipe with up to ten
// kinds of fittings, and the outlet. The sheet keeps its inputs in its boxes
// and keeps the process-condition block current while the user types; the
// calculate button reads the boxes into PressLossEntries, runs the
// calculation, writes back the corrected shape texts and shows the results.
// It stores itself as a PressLossRecord row of a tag table, loads such a row
// back and prints its calculation sheet.

#include "common/bounded_array.h"
#include "flow_piping/press_loss_calc.h"
#include "flow_piping/press_loss_record.h"
#include "properties/fluid_picker_client.h"
#include "properties/picker_client.h"
#include "sheet_kit/process_boxes.h"
#include "sheet_kit/sheet_controls.h"
#include "sheet_kit/sheet_window.h"
#include "shell/calc_form.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

class PipeRunDrawing;
class PrintTarget;
class QLabel;
class QPushButton;

// The inlet-shape box: takes the digits 0 to 4 only (and backspace), and
// reports a press of the right mouse button.
class InletShapeBox : public SheetTextBox
{
    Q_OBJECT
public:
    InletShapeBox(const QString &objectName, QWidget *parent = nullptr);

signals:
    void rightButtonPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};

class FrmPressLoss : public SheetWindow, public CalcForm, public FluidPickerClient, public PickerClient
{
    Q_OBJECT
public:
    explicit FrmPressLoss(QWidget *parent = nullptr);
    ~FrmPressLoss() override;

    // The record protocol of the tag table (gTagData).
    // addPressLoss: writes the sheet into row `row` (fields 0 to 34 and 37 to
    // 50; 35 and 36 keep their text) and sets gDataModified.
    void addPressLoss(std::int16_t &row);
    // GetPressLoss: loads row `row` when its type is gCalcType; otherwise
    // changes nothing. A list position that cannot be loaded leaves its list
    // as it was; one message names the tag and every such field.
    void GetPressLoss(std::int16_t &row);
    // The same on another table of the shape of gTagData.
    void addPressLoss(Array2<QString> &table, std::int16_t row) const;
    void GetPressLoss(const Array2<QString> &table, std::int16_t row);

    // CalcForm.
    QString calcType() const override;
    QString tagNo() const override;
    bool storesRecords() const override { return true; }
    void addRecord(std::int16_t &row) override { addPressLoss(row); }
    void getRecord(std::int16_t &row) override { GetPressLoss(row); }
    bool printsSheet() const override { return true; }
    void printSheet(PrintTarget &target) override { PrintPressLoss(target); }

    // FluidPickerClient: the fluid picker writes txt密度, txt粘性係数,
    // txt偏差係数 and txt飽和水蒸気圧 as typing would and reads txt相対湿度.
    void setPropertyText(const QString &boxName, const QString &text) override;
    QString relativeHumidityText() const override;

    // PickerClient: the roughness picker writes txtPipeRoughness, the
    // inlet-shape picker txtInletType, txt管径比率_0 and txt円錐角度_0, as
    // typing would.
    void setPickedText(const QString &boxName, const QString &text) override;
    QString pickerBoxText(const QString &boxName) const override;

    // PrintPressLoss: the body of the calculation sheet from the position the
    // print pipeline set.
    void PrintPressLoss(PrintTarget &target) const;

    // The sheet became active (also called by the window that hosts it).
    void Form_Activate() override;

    void cmd計算_Click();
    void cmdInitialize_Click();
    void ClearPressLossResults();

    // The inlet-shape picture the sheet shows (null for a shape outside 0 to
    // 4) and the picture of each shape, as printed.
    QImage shownInletPicture() const { return m_shownPicture; }
    std::array<QImage, 5> imgInletStyle;

    // Controls, named as the sheet's definition names them (elements of the
    // arrays carry "_i" in their object names).
    TagNoBox *txtTagNo = nullptr;
    SheetTextBox *txt用途 = nullptr;
    SheetTextBox *txt流量 = nullptr;
    SheetTextBox *txt圧力 = nullptr;
    SheetTextBox *txt温度 = nullptr;
    SheetTextBox *txt密度 = nullptr;
    SheetTextBox *txt粘性係数 = nullptr;
    SheetTextBox *txt相対湿度 = nullptr;
    SheetTextBox *txt飽和水蒸気圧 = nullptr;
    SheetTextBox *txt偏差係数 = nullptr;
    SheetTextBox *txt配管内径 = nullptr;
    SheetTextBox *txtPipeRoughness = nullptr;
    SheetTextBox *txtPipeLength = nullptr;
    std::array<SheetTextBox *, PressLossField::kFittingKinds> txt付属品数 {};
    InletShapeBox *txtInletType = nullptr;
    std::array<SheetTextBox *, 2> txt管径比率 {};
    std::array<SheetTextBox *, 2> txt円錐角度 {};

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
    SheetComboBox *cbo配管呼称径 = nullptr;
    SheetComboBox *cboSchedule = nullptr;

    QPushButton *cmd計算 = nullptr;
    QPushButton *cmdInitialize = nullptr;

    ClickLabel *lbl密度 = nullptr;
    ClickLabel *lbl粘性係数 = nullptr;
    ClickLabel *lbl飽和水蒸気圧 = nullptr;
    ClickLabel *lbl偏差係数 = nullptr;
    ClickLabel *Label9 = nullptr;  // "配管内面粗さε": the roughness picker
    ClickLabel *Label29 = nullptr; // "流入部　配管形状": the inlet-shape picker

    QWidget *picタイトル枠 = nullptr;
    std::array<QLabel *, 2> Label1 {};
    std::array<QLabel *, PressLossField::kFittingKinds> Label16 {};
    QLabel *Image2 = nullptr;
    QLabel *lblAngle = nullptr;
    PipeRunDrawing *picPipeRun = nullptr;

    QLabel *lblRefRoughness = nullptr;
    QLabel *lblレイノルズ数 = nullptr;
    QLabel *lblVelosityIn = nullptr;
    QLabel *lblVelosityOut = nullptr;
    QLabel *lblζin = nullptr;
    QLabel *lblζout = nullptr;
    std::array<QLabel *, 2> lblTerminalLoss {};
    QLabel *lblλ = nullptr;
    QLabel *lblAccessoryζ = nullptr;
    QLabel *lblPressLoss = nullptr;
    std::array<QLabel *, 5> lblLossUnit {};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void layOutControls();
    void connectHandlers();
    void Form_Load();
    void Form_Unload() override;
    void registerWithPickers();

    // Lists.
    void cbo流体_Click();
    void cbo圧力単位_Click();
    void cbo温度単位_Click();
    void densityUnit_Click(SheetComboBox *combo);
    void cbo粘性係数単位_Click();
    void cbo飽和水蒸気圧単位_Click();
    void pipeSize_Click();

    // Changes of the boxes.
    void txt圧力_Change();
    void txt温度_Change();
    void txt密度_Change();
    void txt偏差係数_Change();
    void txt相対湿度_Change();
    void txtInletType_Change();

    // Double-clicks and the pickers.
    void txt温度_DblClick();
    void txt密度_DblClick();
    void txt粘性係数_DblClick();
    void txt飽和水蒸気圧_DblClick();
    void txt偏差係数_DblClick();
    void txt配管内径_DblClick();
    void showInletShapePicker();
    void showRoughnessPicker();

    // Keys.
    void moveFocusOnEnter(QWidget *from);
    void moveAmongFittings(int from, int step);

    // The appearance of a phase: the boxes only a gas uses, the unit lists
    // shown, the viscosity list's tip.
    void showPhase(int phase);
    // The vapour-pressure box by the humidity: enabled above 0, else emptied
    // and disabled.
    void showVapourPressureByHumidity();
    void showInletPicture();
    void showLossUnits();

    SheetComboBox *flowUnitList(int phase) const;
    SheetComboBox *densityUnitList(int phase) const;
    // Converts the density box into gDensityIn, leaving the results.
    void takeDensityFromBox();
    // Puts this sheet's conditions back into the shared process-condition
    // block, which another sheet may have filled meanwhile.
    void takeConditionsFromBoxes();
    PressLossEntries readEntries() const;

    SheetTextBox *pickedBox(const QString &boxName) const;

    ProcessUnitLists m_units;
    QImage m_shownPicture;
};
