#pragma once

// The thermowell sheet: a protection tube in a flow (a pipe, a stirred tank
// or a given velocity), its material and its geometry. The sheet reads its
// boxes into TwInputs, runs RunThermowellCalculation and shows the captions,
// colours and tips of the result; it explains them with the drag-coefficient
// note, the combined-stress tip and two judgement windows, stores itself as a
// ThermowellRecord row and prints its calculation sheet.

#include "common/bounded_array.h"
#include "properties/fluid_picker_client.h"
#include "properties/picker_client.h"
#include "sheet_kit/process_boxes.h"
#include "sheet_kit/sheet_controls.h"
#include "sheet_kit/sheet_hooks.h"
#include "sheet_kit/sheet_window.h"
#include "shell/calc_form.h"
#include "thermowell/thermowell_calc.h"
#include "thermowell/thermowell_record.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class PrintTarget;
class QGroupBox;
class QLabel;
class QPushButton;
class SheetTitleBand;
class frmToolTip;

// The sheet's window name (gActiveFormName while it is active).
inline const QString kThermowellFormName = QStringLiteral("frmTW");

// What the sheet needs of the main window's fluid picker. Every member may
// be left empty. (The pipe-size and stress-factor pickers are reached with
// OpenPicker.)
struct ThermowellSheetHooks : FluidSheetHooks {
    // The sheet is closing: the fluid picker closes.
    std::function<void()> unloaded;
};
void SetThermowellSheetHooks(ThermowellSheetHooks hooks);

class FrmTW : public SheetWindow, public CalcForm, public FluidPickerClient, public PickerClient
{
    Q_OBJECT
public:
    explicit FrmTW(QWidget *parent = nullptr);
    ~FrmTW() override;

    // CalcForm.
    QString calcType() const override;
    QString tagNo() const override;
    bool storesRecords() const override { return true; }
    void addRecord(std::int16_t &row) override { addTW(row); }
    void getRecord(std::int16_t &row) override { GetTW(row); }
    bool printsSheet() const override { return true; }
    void printSheet(PrintTarget &target) override { PrintTW(target); }

    // The record protocol of the tag table (gTagData).
    // addTW: writes the sheet into row `row` (fields 0..46, 49, 50; 47 and
    // 48 keep their text) and sets gDataModified.
    void addTW(std::int16_t &row);
    // GetTW: loads row `row` when its type is gCalcType, runs no handler and
    // shows no message but one naming the fields that could not be loaded.
    void GetTW(std::int16_t &row);
    // The same on another table of the shape of gTagData.
    void addTW(Array2<QString> &table, std::int16_t row) const;
    void GetTW(const Array2<QString> &table, std::int16_t row);

    // PrintTW: the body of the calculation sheet from the position the print
    // pipeline set.
    void PrintTW(PrintTarget &target) const;

    // FluidPickerClient: the picker writes txt密度 and txt粘性係数 as typing
    // would.
    void setPropertyText(const QString &boxName, const QString &text) override;

    // PickerClient: the pipe-size picker writes txt配管内径, the
    // stress-factor picker reads txt根元外径 and writes txt応力集中係数, as
    // typing would.
    void setPickedText(const QString &boxName, const QString &text) override;
    QString pickerBoxText(const QString &boxName) const override;

    // The sheet became active (also called by the window that hosts it).
    void Form_Activate() override;

    void cmd計算_Click();
    void cmdデータ消去_Click();
    // Empties every result caption, colour and tip, and the result state.
    void ClearResults();
    void ShowCdNote();
    void ShowShapeFactor();
    // Puts σc into the unit of cbo許容応力単位 (the printed and tip value).
    void ConvCombinedStress();

    // The state of the last calculation or load.
    const TwResultState &resultState() const { return m_state; }
    // True while the results on view come from a calculation or a stored
    // calculation (not cleared since).
    bool hasResults() const { return m_hasResults; }
    // The sheet as plain texts and positions, as the calculation reads it.
    TwSheetEntries entries() const;

    // Controls, named as the sheet's definition names them (object names
    // too).
    TagNoBox *txtTagNo = nullptr;
    SheetTextBox *txt用途 = nullptr;
    SheetTextBox *txt圧力 = nullptr;
    SheetTextBox *txt温度 = nullptr;
    SheetTextBox *txt密度 = nullptr;
    SheetTextBox *txt粘性係数 = nullptr;
    SheetTextBox *txt配管内径 = nullptr;
    SheetTextBox *txt流量 = nullptr;
    SheetTextBox *txt攪拌槽内径 = nullptr;
    SheetTextBox *txt保護管密度 = nullptr;
    SheetTextBox *txtヤング率 = nullptr;
    SheetTextBox *txt許容応力 = nullptr;
    SheetTextBox *txt先端外径 = nullptr;
    SheetTextBox *txt根元外径 = nullptr;
    SheetTextBox *txt保護管内径 = nullptr;
    SheetTextBox *txt保護管長 = nullptr;
    SheetTextBox *txt挿入長 = nullptr;
    SheetTextBox *txtWellT = nullptr;
    SheetTextBox *txt臨界減衰率 = nullptr;
    SheetTextBox *txt応力集中係数 = nullptr;

    SheetComboBox *cbo流体 = nullptr;
    SheetComboBox *cbo圧力単位 = nullptr;
    SheetComboBox *cbo温度単位 = nullptr;
    SheetComboBox *cbo密度単位L = nullptr;
    SheetComboBox *cbo密度単位G = nullptr;
    SheetComboBox *cbo密度単位S = nullptr;
    SheetComboBox *cbo粘性係数単位 = nullptr;
    SheetComboBox *cbo設置形式 = nullptr;
    SheetComboBox *cbo流量単位L = nullptr;
    SheetComboBox *cbo流量単位G = nullptr;
    SheetComboBox *cbo流量単位S = nullptr;
    SheetComboBox *cbo保護管材質 = nullptr;
    SheetComboBox *cboヤング率単位 = nullptr;
    SheetComboBox *cbo許容応力単位 = nullptr;

    ClickLabel *lbl密度 = nullptr;
    ClickLabel *lbl粘性係数 = nullptr;
    ClickLabel *lbl配管内径 = nullptr;
    ClickLabel *lbl保護管密度 = nullptr;
    ClickLabel *lbl保護管ヤング率 = nullptr;
    ClickLabel *lbl許容応力 = nullptr;
    ClickLabel *lbl応力集中 = nullptr;
    QLabel *lbl保護管材料 = nullptr;
    QLabel *lbl臨界減衰率 = nullptr;
    QLabel *lbl配管内径単位 = nullptr;
    QLabel *lbl流量 = nullptr;
    QLabel *lblインペラー直径単位 = nullptr;
    QLabel *lbl攪拌槽内径 = nullptr;
    QLabel *lbl攪拌槽内径単位 = nullptr;

    QPushButton *cmd計算 = nullptr;
    QPushButton *cmdデータ消去 = nullptr;

    SheetTitleBand *picタイトル枠 = nullptr;
    std::array<QLabel *, 2> lblタイトル {}; // the title and its shadow
    QGroupBox *fra物性入力 = nullptr;
    QGroupBox *fra材料入力 = nullptr;
    QGroupBox *fra計算メニュー = nullptr;
    QWidget *Picture1 = nullptr; // the dimension sketch
    QWidget *Picture2 = nullptr; // the result panel

    // Results and their caption labels.
    QLabel *lbl流速 = nullptr;
    QLabel *lbl流速R = nullptr;
    QLabel *lblレイノルズ数R = nullptr;
    QLabel *lblストローハル数 = nullptr;
    QLabel *lblカルマン渦周波数R = nullptr;
    ClickLabel *lblFm = nullptr;
    ClickLabel *lbl固有振動数 = nullptr;
    QLabel *lblVr = nullptr;
    QLabel *lblCn = nullptr;
    ClickLabel *lbl同期振動判定 = nullptr;
    ClickLabel *lbl曲げ応力 = nullptr;
    ClickLabel *lbl定常抗力 = nullptr;
    QLabel *Label11 = nullptr; // unit of lbl定常抗力
    QLabel *lbl定常抗力判定 = nullptr;
    QLabel *lblRundom = nullptr;
    QLabel *lbl励振力 = nullptr;
    QLabel *Label12 = nullptr; // unit of lbl励振力
    QLabel *lbl励振力判定 = nullptr;

    // The tip window of the combined stress (10000 ms, white on navy).
    frmToolTip *toolTipWindow() const { return m_toolTip; }

signals:
    // The sheet beeped (a refused temperature, a judgement window opening).
    void beeped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void Form_Unload() override;

private:
    void buildControls();
    void layOutControls();
    void connectHandlers();
    void Form_Load();
    void beep();

    // Lists.
    void cbo流体_Click();
    void cbo設置形式_Click();
    void cbo圧力単位_Click();
    void cbo温度単位_Click();
    void densityUnit_Click(SheetComboBox *combo);
    void cbo粘性係数単位_Click();
    void cbo保護管材質_Click();
    void cbo保護管材質_Change();
    void cbo許容応力単位_Click();
    // What the lists govern, without emptying or clearing anything: the
    // unit lists of the phase (false without a phase), the boxes of the
    // installation type, the unit of the stress results.
    bool showPhaseLists();
    void showInstallationLayout();
    void showStressUnit();

    // Changes of the boxes.
    void txt圧力_Change();
    void txt温度_Change();
    void txt密度_Change();

    // Double-clicks and the labels acting for them.
    void txt温度_DblClick();
    void txt密度_DblClick();
    void txt粘性係数_DblClick();
    void materialProperty_DblClick(SheetTextBox *box);
    void txt配管内径_DblClick();

    // Notes and windows.
    void lbl固有振動数_Click();
    void lbl同期振動判定_Click();
    void lbl定常抗力判定_MouseMove();
    void hideToolTip();

    void moveFocusOnEnter(QWidget *from);

    SheetComboBox *flowUnitList(int phase) const { return m_units.flowUnits(phase); }
    SheetComboBox *densityUnitList(int phase) const { return m_units.densityUnits(phase); }
    void takeDensityFromBox();
    // Puts this sheet's conditions back into the shared process-condition
    // block, which another sheet may have filled meanwhile; the results stay.
    void takeConditionsFromBoxes();
    void showResult(const TwResult &result);
    void setLabelColor(QLabel *label, long long bgr);

    ProcessUnitLists m_units;
    TwResultState m_state;
    bool m_hasResults = false;
    frmToolTip *m_toolTip = nullptr;
    PickerClientRegistration m_pickers {kThermowellType, this};
};
