#pragma once

// The cable-duct sheet over the shipped reference data; every message is
// recorded.

#include "cable_duct/cable_row_state.h"
#include "cable_duct/ui/cable_sheet_controls.h"
#include "cable_duct/ui/frm_cable.h"
#include "support/sheet_window_test.h"

#include <QLabel>
#include <QPushButton>

class CableSheetTest : public SheetWindowTest<FrmCable>
{
protected:
    void SetUp() override
    {
        gCableRow = 0;
        openSheet(QSize(820, 640));
    }

    // A catalogue row as the cable entry dialog writes it.
    void setRow(int row, const QString &type, const QString &cores, const QString &size, const QString &diameter,
                const QString &weight, const QString &count)
    {
        const auto k = std::size_t(row);
        sheet->lblCable[k]->setText(type);
        sheet->lbl芯数[k]->setText(cores);
        sheet->lblSize[k]->setText(size);
        sheet->lblCableDia[k]->setText(diameter);
        sheet->lblUnitWeight[k]->setText(weight);
        sheet->txt本数[k]->setText(count);
    }

    // 12 × CVV-SB 30c 0.9 mm² and 8 × CVV-SB 30c 3.5 mm² of the shipped
    // catalogue, span 5 m, 2 workers, calculated.
    void calculateControlCables()
    {
        setRow(0, QStringLiteral("CVV-SB  "), QStringLiteral("30c"), QStringLiteral("0.9"), QStringLiteral("21.8"),
               QStringLiteral("746"), QString());
        setRow(1, QStringLiteral("CVV-SB  "), QStringLiteral("30c"), QStringLiteral("3.5 "), QStringLiteral("32.6"),
               QStringLiteral("1920"), QString());
        TypeKeys(sheet->txt本数[0], QStringLiteral("12"));
        TypeKeys(sheet->txt本数[1], QStringLiteral("8"));
        sheet->txtTagNo->setText(QStringLiteral("エリアA-1"));
        QTest::mouseClick(sheet->cmd計算, Qt::LeftButton);
    }

    static QColor textColor(const QLabel *label) { return label->palette().color(QPalette::WindowText); }
};
