#pragma once

// The restriction-orifice sheet over the shipped reference data.

#include "flow_piping/ro_fixture.h"
#include "flow_piping/ui/frm_ro.h"
#include "shipped_reference_data.h"

#include <QLabel>
#include <QPushButton>

class ROSheetTest : public SheetTestOf<FrmRO>
{
protected:
    // Enters the entries as the user would set them: the phase and lists
    // first, then the boxes.
    static void Enter(FrmRO &sheet, const ROEntries &e)
    {
        sheet.cbo流体->select(e.phase);
        const std::pair<SheetComboBox *, int> lists[] = {
            {e.phase == 0 ? sheet.cbo流量単位L : e.phase == 1 ? sheet.cbo流量単位G : sheet.cbo流量単位S, e.flowUnit},
            {sheet.cbo圧力単位, e.pressureUnit},
            {sheet.cbo差圧単位, e.diffPressureUnit},
            {sheet.cbo温度単位, e.tempUnit},
            {e.phase == 0 ? sheet.cbo密度単位L : e.phase == 1 ? sheet.cbo密度単位G : sheet.cbo密度単位S, e.densityUnit},
            {sheet.cbo粘性係数単位, e.viscosityUnit},
            {sheet.cbo飽和水蒸気圧単位, e.vapourPressureUnit},
            {sheet.cboヤング率単位, e.youngUnit},
            {sheet.cbo許容応力単位, e.stressUnit},
        };
        for (const auto &[list, position] : lists)
            list->select(position);
        const std::pair<SheetTextBox *, QString> boxes[] = {
            {sheet.txt流量, e.flow},
            {sheet.txt圧力, e.pressure},
            {sheet.txt差圧, e.diffPressure},
            {sheet.txt温度, e.temperature},
            {sheet.txt相対湿度, e.relHumidity},
            {sheet.txt飽和水蒸気圧, e.vapourPressure},
            {sheet.txt圧縮係数, e.compressibility},
            {sheet.txt密度, e.density},
            {sheet.txt粘性係数, e.viscosity},
            {sheet.txt比熱比, e.kappa},
            {sheet.txtヤング率, e.youngModulus},
            {sheet.txt許容応力, e.allowStress},
            {sheet.txt配管内径, e.pipeID},
            {sheet.txtThickness, e.thickness},
        };
        for (const auto &[box, text] : boxes)
            box->setText(text);
    }

    // A case entered under a tag and service, and calculated.
    void calculate(const ROEntries &e, const QString &tag = QStringLiteral("RO-101"))
    {
        sheet->txtTagNo->setText(tag);
        sheet->txt用途->setText(QStringLiteral("ﾐﾆﾏﾑﾌﾛｰ"));
        Enter(*sheet, e);
        sheet->cmd計算->click();
    }
};
