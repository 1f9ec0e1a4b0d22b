#pragma once

// The temperature-element sheet over the shipped reference data, copied into
// a temporary program folder; every message is recorded.

#include "shell/tag_table.h"
#include "support/sheet_window_test.h"
#include "thermowell/temp_element.h"
#include "thermowell/temp_element_record.h"
#include "thermowell/ui/frm_te.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

class TempElementSheetTest : public SheetWindowTest<FrmTE>
{
protected:
    void SetUp() override
    {
        gCalcType = kTempElementType;
        openSheet();
    }
    void TearDown() override
    {
        SheetWindowTest::TearDown();
        gCalcType.clear();
    }

    // The instrument of the tests: a type K element on a 0–100 °C scale.
    void enterTypeK() { EnterTypeK(*sheet); }
    static void EnterTypeK(FrmTE &s)
    {
        s.txtTagNo->setText(QStringLiteral("TE-101"));
        s.txt用途->setText(QStringLiteral("反応器温度"));
        s.txtMaker->setText(QStringLiteral("オルヴェル計器"));
        s.txtModel->setText(QStringLiteral("TR-2000"));
        s.txtScale[0]->setText(QStringLiteral("0"));
        s.txtScale[1]->setText(QStringLiteral("100"));
        s.optTC[kTeK]->click();
    }
    QStringList outputs() const
    {
        QStringList texts;
        for (const QLabel *label : sheet->lblTE出力)
            texts << label->text();
        return texts;
    }
};

// The EMF in μV of type K at 0, 10 … 100 °C (IEC 60584-1).
inline const QStringList kTypeKEmf0To100 = {"0",     "397",   "798",   "1,203", "1,612", "2,023",
                                            "2,436", "2,851", "3,267", "3,682", "4,096"};
