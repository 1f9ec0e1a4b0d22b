#pragma once

// The vortex sheet over the shipped reference data.

#include "flow_piping/ui/frm_vortex.h"
#include "flow_piping/vortex_fixture.h"
#include "shipped_reference_data.h"

#include <QLabel>
#include <QPushButton>

class VortexSheetTest : public SheetTestOf<FrmVortex>
{
protected:
    // Enters the sheet's entries as the user would set them.
    static void Enter(FrmVortex &sheet, const VortexEntries &entries)
    {
        sheet.cbo流体->select(entries.phase);
        sheet.cboMaker->select(entries.maker);
        const std::pair<SheetComboBox *, int> lists[] = {
            {entries.phase == 0 ? sheet.cbo流量単位L : entries.phase == 1 ? sheet.cbo流量単位G : sheet.cbo流量単位S,
             entries.flowUnit},
            {sheet.cbo圧力単位, entries.pressureUnit},
            {sheet.cbo温度単位, entries.tempUnit},
            {entries.phase == 0 ? sheet.cbo密度単位L : entries.phase == 1 ? sheet.cbo密度単位G : sheet.cbo密度単位S,
             entries.densityUnit},
            {sheet.cbo粘性係数単位, entries.viscosityUnit},
            {sheet.cbo飽和蒸気圧単位, entries.vapourPressureUnit},
        };
        for (const auto &[list, position] : lists)
            list->select(position);
        const std::pair<SheetTextBox *, QString> boxes[] = {
            {sheet.txt目盛流量, entries.flow}, {sheet.txt最少流量, entries.minFlow},
            {sheet.txt圧力, entries.pressure},      {sheet.txt温度, entries.temperature},
            {sheet.txt密度, entries.density},       {sheet.txt粘性係数, entries.viscosity},
            {sheet.txt偏差係数, entries.deviationFactor}, {sheet.txt飽和蒸気圧, entries.vapourPressure},
        };
        for (const auto &[box, text] : boxes)
            box->setText(text);
    }

    // The water case typed into the sheet and calculated.
    void calculateWaterCase(const QString &tag = QStringLiteral("FI-101"))
    {
        sheet->txtTagNo->setText(tag);
        sheet->txt用途->setText(QStringLiteral("冷却水供給"));
        Enter(*sheet, VortexWaterCase());
        sheet->cmd計算->click();
    }
};
