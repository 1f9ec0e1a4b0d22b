#pragma once

// The pressure-loss sheet over the shipped reference data, copied into a
// temporary program folder; every message is recorded.

#include "flow_piping/press_loss_calc.h"
#include "flow_piping/ui/frm_press_loss.h"
#include "properties/picker_client.h"
#include "properties/process_conditions.h"
#include "properties/property_request.h"
#include "shell/tag_table.h"
#include "support/sheet_window_test.h"

#include <QKeyEvent>
#include <QPushButton>

class PressLossSheetTest : public SheetWindowTest<FrmPressLoss>
{
protected:
    void SetUp() override
    {
        ResetProcessConditions();
        gPropRequest.clear();
        gCalcType = kPressLossType;
        openSheet();
    }
    void TearDown() override
    {
        SheetWindowTest::TearDown();
        ClearPickerOpeners();
        gCalcType.clear();
    }

    static void pressKey(QWidget *w, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }
    static void pressEnter(QWidget *w) { pressKey(w, Qt::Key_Return); }

    // Types text into an emptied box.
    static void retype(QLineEdit *box, const QString &text)
    {
        box->clear();
        type(box, text);
    }

    // Types the entries of a computed case into the sheet.
    void typeCase(const PressLossEntries &e)
    {
        FrmPressLoss &s = *sheet;
        s.cbo流体->select(e.phase);
        retype(s.txt流量, e.flow);
        retype(s.txt圧力, e.pressure);
        retype(s.txt温度, e.temperature);
        retype(s.txt密度, e.density);
        retype(s.txt粘性係数, e.viscosity);
        if (e.phase == kPhaseGas) {
            s.cbo密度単位G->select(e.densUnit);
            retype(s.txt相対湿度, e.relHumidity);
            retype(s.txt飽和水蒸気圧, e.vapourPressure);
            retype(s.txt偏差係数, e.deviationFactor);
        }
        s.cbo配管呼称径->select(s.cbo配管呼称径->findExact(QStringLiteral("2in")));
        s.cboSchedule->select(s.cboSchedule->findExact(QStringLiteral("Sch40")));
        retype(s.txtPipeRoughness, e.roughness);
        retype(s.txtPipeLength, e.pipeLength);
        for (std::size_t i = 0; i < e.fittingCounts.size(); ++i)
            retype(s.txt付属品数[i], e.fittingCounts[i]);
        retype(s.txtInletType, e.shape.inletType);
        for (std::size_t k = 0; k < 2; ++k) {
            retype(s.txt管径比率[k], e.shape.ratio[k]);
            retype(s.txt円錐角度[k], e.shape.angle[k]);
        }
    }

    void calculate() { sheet->cmd計算->click(); }

    // The eleven result captions, in the record's order.
    QStringList results() const
    {
        const FrmPressLoss &s = *sheet;
        return {s.lblRefRoughness->text(), s.lblレイノルズ数->text(), s.lblVelosityIn->text(),
                s.lblVelosityOut->text(),  s.lblζin->text(),         s.lblζout->text(),
                s.lblTerminalLoss[0]->text(), s.lblTerminalLoss[1]->text(), s.lblλ->text(),
                s.lblAccessoryζ->text(),   s.lblPressLoss->text()};
    }
    bool resultsEmpty() const
    {
        for (const QString &r : results())
            if (!r.isEmpty())
                return false;
        return true;
    }
};
