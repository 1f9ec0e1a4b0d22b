#pragma once

// The integral-orifice sheet over the shipped reference data, copied into a
// temporary program folder; every message is recorded.

#include "flow_elements/integral_record.h"
#include "flow_elements/ui/frm_integral.h"
#include "properties/process_conditions.h"
#include "properties/property_request.h"
#include "shell/tag_table.h"
#include "support/sheet_window_test.h"

#include <QLabel>
#include <QPushButton>

class IntegralSheetTest : public SheetWindowTest<FrmIntegral>
{
protected:
    void SetUp() override
    {
        ResetProcessConditions();
        gPropRequest.clear();
        gCalcType = kIntegralType;
        openSheet();
    }
    void TearDown() override
    {
        SheetWindowTest::TearDown();
        gCalcType.clear();
    }

    // The grid as shown: per row the mmH2O and the kPa caption.
    QStringList grid() const
    {
        QStringList rows;
        for (int i = 0; i < kIntegralOrificeRows; ++i)
            rows << sheet->lblDPmm[std::size_t(i)]->text() + u'|' + sheet->lblDPkPa[std::size_t(i)]->text();
        return rows;
    }

    // Types the water case of the calculation tests (60 / 40 kg/h,
    // 5 kgf/cm²G, 20 °C, 1000 kg/m³, 1 mPa·s) with a tag and a service, model
    // entry 0.
    void typeWaterCase()
    {
        sheet->txtTagNo->setText(QStringLiteral("FE-201"));
        sheet->txt用途->setText(QStringLiteral("純水供給"));
        sheet->cbo計器型式->select(0);
        sheet->cbo流体->select(0);
        type(sheet->txt目盛流量, QStringLiteral("60"));
        type(sheet->txt常用流量, QStringLiteral("40"));
        sheet->cbo圧力単位->select(2);
        type(sheet->txt圧力, QStringLiteral("5"));
        type(sheet->txt温度, QStringLiteral("20"));
        type(sheet->txt密度, QStringLiteral("1000"));
        type(sheet->txt粘性係数, QStringLiteral("1"));
    }
};
