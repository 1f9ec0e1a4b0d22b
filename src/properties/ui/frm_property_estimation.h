#pragma once

// The property estimation sheet "簡易物性推算" (CalcType "物性推算"): the
// properties of a registered liquid, a registered gas or steam at a typed
// pressure and temperature, with standard and operating values side by side.
// It stores no tag record; the shell prints it through PrintReport.

#include "properties/process_conditions.h"
#include "properties/property_sheet_calc.h"
#include "shell/calc_form.h"

#include <QColor>
#include <QWidget>

#include <array>

class PrintTarget;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

inline const QString kPropertySheetCalcType = QStringLiteral("物性推算");

class frmPropertyEstimation : public QWidget, public CalcForm
{
    Q_OBJECT
public:
    explicit frmPropertyEstimation(QWidget *parent = nullptr);

    // The sheet's side of the calculation-form protocol: no tag box, no
    // record, a printed body.
    QString calcType() const override { return kPropertySheetCalcType; }
    bool hasTagBox() const override { return false; }
    bool printsSheet() const override { return true; }
    void printSheet(PrintTarget &target) override { PrintReport(target); }

    // The sheet became the active window: gActiveFormName, gCalcType and
    // gFluidPhase (the sheet's own phase) follow it; the shell switches the
    // commands.
    void Form_Activate();

    void opt液体_Click();
    void opt気体_Click();
    void opt蒸気_Click();
    void cmd計算_Click();

    // Prints the sheet body as the window shows it, from the body start that
    // the print pipeline set.
    void PrintReport(PrintTarget &target) const;

    FluidPhase phase() const { return m_phase; }

    QFrame *Picture1 = nullptr;
    QRadioButton *opt液体 = nullptr;
    QRadioButton *opt気体 = nullptr;
    QRadioButton *opt蒸気 = nullptr;
    QListWidget *lst流体名称 = nullptr;
    QLabel *lbl流体名 = nullptr;
    QLabel *lblPress = nullptr;
    QLineEdit *txtPress = nullptr;
    QComboBox *cboPressUnit = nullptr;
    QLabel *lblTemp = nullptr;
    QLineEdit *txtTemp = nullptr;
    QComboBox *cboTempUnit = nullptr;
    QPushButton *cmd計算 = nullptr;
    std::array<QLabel *, kPropertyRowCount> lbl物性{};
    std::array<QLabel *, kPropertyRowCount> lbl物性値{};
    std::array<QLabel *, kPropertyRowCount> lbl単位{};
    std::array<QLabel *, 2> Label4{};

    // Background of the phase panel, and of the fluid list by phase.
    static constexpr QRgb kPanelColor = 0xAABBCC; // red 170, green 187, blue 204
    static constexpr QRgb kListColor = 0xFFFFFF;
    static constexpr QRgb kSteamListColor = 0xE0E0E0;

signals:
    // The window is closing (gCalcType is emptied first): the shell enables
    // the sheet's menu item and toolbar button again.
    void unloaded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void choosePhase(FluidPhase phase);
    void fillFluidList(FluidPhase phase);
    void fluidChosen();
    void clearValues();
    void calcProperties();
    void setListColor(QRgb rgb);

    FluidPhase m_phase = kPhaseLiquid;
};
