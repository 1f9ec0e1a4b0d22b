#pragma once

// The orifice sheet over the shipped reference data, copied into a temporary
// program folder; every message is recorded.

#include "flow_elements/ui/frm_orifice.h"
#include "properties/process_conditions.h"
#include "properties/property_request.h"
#include "support/sheet_window_test.h"

#include <QPushButton>

class OrificeSheetTest : public SheetWindowTest<FrmOrifice>
{
protected:
    void SetUp() override
    {
        ResetProcessConditions();
        gElementType = 0;
        gPropRequest.clear();
        SetOrificeSheetHooks({});
        openSheet();
    }
    void TearDown() override
    {
        SheetWindowTest::TearDown();
        SetOrificeSheetHooks({});
    }

    void selectPhase(int phase) { sheet->cbo流体->select(phase); }
    void calculate() { sheet->cmd計算->click(); }
};

// Types the liquid case (water at 80 °C, 4-inch schedule 40, flange taps;
// LiquidFlangeTaps in the sheet's units) into the sheet's boxes.
void TypeLiquidCase(FrmOrifice &sheet);
