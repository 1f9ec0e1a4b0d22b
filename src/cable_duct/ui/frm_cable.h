#pragma once

// The cable-duct sheet: up to 20 cable rows, the standard duct chosen for
// their total cross-section, and the duct check (fill ratio, self weight,
// deflection against 1/1000 of the support span). The sheet reads its boxes
// and captions into CableDuctInputs; the calculation is cable_duct_calc.h.
// Rows are filled through the cable entry dialog, the duct size through the
// size dialog; finished sheets go into the duct list.

#include "cable_duct/cable_duct_calc.h"
#include "cable_duct/cable_row_state.h"
#include "cable_duct/duct_record.h"
#include "common/bounded_array.h"
#include "sheet_kit/sheet_window.h"
#include "shell/calc_form.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

class CableRowLabel;
class CableSheetBox;
class DuctFrame;
class PrintTarget;
class QDialog;
class QLabel;
class QPushButton;
class QScrollArea;
class SheetTextBox;

// The sheet's window name (gActiveFormName while it is active) and type.
inline const QString kCableFormName = QStringLiteral("frmCable");
inline const QString kCableDuctType = QStringLiteral("CableDuct");

template<typename T>
using CableRowArray = std::array<T *, kCableRowCount>;

// The six texts of a cable row the cable entry dialog edits: type, cores,
// nominal size, finished outer diameter, approximate weight, count.
using CableRowEntry = std::array<QString, 6>;

class FrmCable : public SheetWindow, public CalcForm
{
    Q_OBJECT
public:
    explicit FrmCable(QWidget *parent = nullptr);
    ~FrmCable() override;

    // CalcForm: the sheet stores no tag records; its name box is printed at
    // the top right of the sheet.
    QString calcType() const override { return kCableDuctType; }
    QString tagNo() const override;
    bool printsSheet() const override { return true; }
    void printSheet(PrintTarget &target) override { PrintCableList(target); }

    // The sheet as a duct record, and stored as duct `duct` of a table of
    // the shape of gDuctData.
    DuctRecord ductRecord() const;
    void addCableDuct(Array2<QString> &table, int duct) const;
    // Fills the sheet from duct gDuctIndex of gDuctData.
    void GetCableDuctData();
    // Fills the sheet from a duct of a table: no duct check runs and no
    // handler; the weights are recomputed from the rows, the working values
    // follow the loaded boxes. A field that cannot be loaded is named in one
    // message.
    void loadCableDuct(const Array2<QString> &table, int duct);

    // The calculation sheet's body.
    void PrintCableList(PrintTarget &target) const;

    // The sheet became active: its type and window name.
    void Form_Activate() override;

    // The calculate button: the rows, the standard duct and the duct check.
    void cmd計算_Click();
    // The reset button: every entry and result emptied, span 5 and workers 2.
    void cmdDuct初期化_Click();
    // The duct check on the current boxes and rows (no cable row is
    // recalculated).
    void CalcDuct();

    // The entries as the calculation reads them.
    CableDuctInputs inputs() const;
    // The working values of the last calculation, check or load.
    const CableDuctWork &work() const { return m_work; }
    // The deflection's text colour (blue-green-red number) as a record
    // stores it.
    long long deflectionColor() const { return m_deflectionColor; }

    // The texts of a cable row, and writing them as the cable entry dialog
    // does: the row's results and what depends on the cables are emptied.
    CableRowEntry cableRow(int row) const;
    void setCableRow(int row, const CableRowEntry &entry);
    // Highlights a row (dark blue back, white texts) while the cable entry
    // dialog edits it, or takes the highlight away.
    void MarkCableRow(int row, bool highlighted);

    // Where a click on the sheet leads (the cable entry dialog for
    // gCableRow, the duct drawing, the duct size dialog).
    void ShowCableEntry();
    enum class DrawingOwner { MainWindow, None };
    void ShowDuctDrawing(DrawingOwner owner);
    void ShowDuctSizeDialog();

    // Controls, named as the sheet's definition names them.
    SheetTextBox *txtTagNo = nullptr;
    CableSheetBox *txtSpan = nullptr;
    CableSheetBox *txt作業員 = nullptr;
    QPushButton *cmdDuct初期化 = nullptr;
    QPushButton *cmd計算 = nullptr;

    QScrollArea *Frame3 = nullptr;
    QWidget *picItemName = nullptr;
    QWidget *picCableData = nullptr;
    QWidget *picTotal = nullptr;
    CableRowArray<QLabel> Label5 {};
    CableRowArray<CableRowLabel> lblCable {};
    CableRowArray<CableRowLabel> lbl芯数 {};
    CableRowArray<CableRowLabel> lblSize {};
    CableRowArray<CableRowLabel> lblCableDia {};
    CableRowArray<CableRowLabel> lblUnitWeight {};
    CableRowArray<CableSheetBox> txt本数 {};
    CableRowArray<CableRowLabel> lblTotalArea {};
    CableRowArray<QLabel> lblWeight1 {};
    CableRowArray<CableRowLabel> lblTotalWeight {};
    CableRowArray<CableRowLabel> lblBackScreen {};
    QLabel *lblSumArea = nullptr;
    QLabel *lblUnitWeightSub = nullptr;
    QLabel *lblSumWeight = nullptr;

    DuctFrame *Frame4 = nullptr;
    CableSheetBox *txtWidth = nullptr;
    CableSheetBox *txtHeight = nullptr;
    CableSheetBox *txt折込 = nullptr;
    CableSheetBox *txtThickness = nullptr;
    CableRowLabel *lblDuctArea = nullptr;
    QLabel *lbl占積率 = nullptr;
    QLabel *lblDuctWeight = nullptr;
    QLabel *lbl撓み = nullptr;
    std::array<QLabel *, 5> Label8 {}; // captions of the duct results; 2 is that of the deflection

private:
    void buildControls();
    QWidget *buildHeader();
    QWidget *buildRows();
    QWidget *buildTotals();
    QWidget *buildDuctFrame();
    void layOutControls();
    void connectHandlers();
    void Form_Load();
    void Form_Unload() override;

    void txtSpan_Change();
    void txt本数_Change(int row);
    void txt本数_KeyUp(Qt::Key key);
    void rowLabel_MouseUp(int row, Qt::MouseButton button);
    void moveFocusOnEnter(QWidget *from);

    // The deflection label: its text, text colour and both tooltips.
    void showDeflection(const QString &text, long long color, bool overLimit);
    // Empties the deflection when what it depends on changed.
    void clearDeflection();
    void showDuctCheck(const DuctCheckResult &check);
    void showCableRows(const CableRowsResult &rows);

    // Empties a row's results, the totals, the fill ratio and the
    // deflection: the cables changed.
    void clearCableResults(int row);
    void closeDialogs();

    CableDuctWork m_work;
    long long m_deflectionColor = kDeflectionInitialColor;
    QPointer<QDialog> m_cableEntry;
    QPointer<QDialog> m_ductDrawing;
    QPointer<QDialog> m_sizeDialog;
};
