// The sheet as a duct record: storing it into the duct list and calling a
// duct back.

#include "cable_duct/duct_record.h"
#include "cable_duct/ui/cable_sheet_controls.h"
#include "cable_duct/ui/frm_cable.h"
#include "common/calc_error.h"
#include "common/checked_math.h"
#include "common/message_box.h"
#include "common/number_format.h"
#include "common/number_text.h"
#include "sheet_kit/record_loading.h"
#include "shell/duct_file.h"

#include <QLabel>

#include <algorithm>

namespace {

const QString kRowWeightPattern = QStringLiteral("###,##0.0");
const QString kSumWeightPattern = QStringLiteral("#,##0.0");

QString PositiveText(double value, const QString &pattern)
{
    return value > 0.0 ? Format(value, pattern) : QString();
}

} // namespace

DuctRecord FrmCable::ductRecord() const
{
    DuctRecord record;
    record.name = txtTagNo->text();
    record.span = txtSpan->text();
    for (int r = 0; r < kCableRowCount; ++r) {
        const CableRowEntry entry = cableRow(r);
        auto &row = record.rows[std::size_t(r)];
        std::copy(entry.begin(), entry.end(), row.begin());
        row[DuctField::RowArea] = lblTotalArea[std::size_t(r)]->text();
    }
    record.totalArea = lblSumArea->text();
    record.workers = txt作業員->text();
    record.width = txtWidth->text();
    record.depth = txtHeight->text();
    record.fold = txt折込->text();
    record.thickness = txtThickness->text();
    record.ductArea = lblDuctArea->text();
    record.fillRatio = lbl占積率->text();
    record.ductWeight = lblDuctWeight->text();
    record.deflectionColor = DeflectionColorText(m_deflectionColor);
    record.deflection = lbl撓み->text();
    return record;
}

void FrmCable::addCableDuct(Array2<QString> &table, int duct) const
{
    StoreDuctRecord(table, duct, ductRecord());
}

void FrmCable::GetCableDuctData()
{
    loadCableDuct(gDuctData, gDuctIndex);
}

void FrmCable::loadCableDuct(const Array2<QString> &table, int duct)
{
    const DuctRecord record = LoadDuctRecord(table, duct);
    RecordLoad load(record.name, DuctFieldName);
    long long color = kDeflectionBlack;
    {
        const HandlersBlocked blocked(this);
        txtTagNo->setText(record.name);
        txtSpan->setText(record.span);
        double span = 0.0;
        load.field(DuctField::Span, record.span, [&](const QString &text) { span = LeadingNumber(text); });

        float sumWeight = 0.0f;
        double perMetreSum = 0.0;
        for (int r = 0; r < kCableRowCount; ++r) {
            const auto k = std::size_t(r);
            const auto &row = record.rows[k];
            lblCable[k]->setText(row[DuctField::CableType]);
            lbl芯数[k]->setText(row[DuctField::Cores]);
            lblSize[k]->setText(row[DuctField::NominalSize]);
            lblCableDia[k]->setText(row[DuctField::OuterDia]);
            lblUnitWeight[k]->setText(row[DuctField::UnitWeight]);
            txt本数[k]->setText(row[DuctField::CableCount]);
            lblTotalArea[k]->setText(row[DuctField::RowArea]);
            lblWeight1[k]->clear();
            lblTotalWeight[k]->clear();
            // The weights are not stored: they follow from the row and the
            // span.
            load.field(DuctField::Row(r, DuctField::UnitWeight), row[DuctField::UnitWeight], [&](const QString &) {
                const double perMetre = checked::div(checked::mul(LeadingNumber(row[DuctField::UnitWeight]),
                                                                  LeadingNumber(row[DuctField::CableCount])),
                                                     1000.0);
                const double overSpan = checked::mul(perMetre, span);
                const float newSum = checked::toFloat(double(sumWeight) + overSpan);
                perMetreSum = checked::add(perMetreSum, perMetre);
                sumWeight = newSum;
                lblWeight1[k]->setText(PositiveText(perMetre, kRowWeightPattern));
                lblTotalWeight[k]->setText(PositiveText(overSpan, kRowWeightPattern));
            });
        }
        lblSumArea->setText(record.totalArea);
        lblUnitWeightSub->setText(Format(perMetreSum, kSumWeightPattern));
        lblSumWeight->setText(Format(sumWeight, kSumWeightPattern));

        txt作業員->setText(record.workers);
        txtWidth->setText(record.width);
        txtHeight->setText(record.depth);
        txt折込->setText(record.fold);
        txtThickness->setText(record.thickness);
        lblDuctArea->setText(record.ductArea);
        lbl占積率->setText(record.fillRatio);
        lblDuctWeight->setText(record.ductWeight);
        load.field(DuctField::DeflectionColor, record.deflectionColor, [&](const QString &text) {
            const std::optional<long long> stored = StoredDeflectionColor(text);
            if (!stored)
                throw RecordFieldError {};
            color = *stored;
        });
    }
    // The warning follows the colour; a colour that could not be read is
    // black.
    showDeflection(record.deflection, color, color == kDeflectionRed);
    // The working values of the duct as loaded, so that printing it shows
    // this duct's class; no check runs.
    m_work = DuctWorkValues(inputs());

    if (!load.failed())
        return;
    QString text = QStringLiteral("ダクト「%1」の次の項目は読み込めませんでした。").arg(record.name);
    for (int field : load.failedFields()) {
        text += QStringLiteral("\n%1：「%2」").arg(DuctFieldName(field), table(duct, field));
        if (field == DuctField::DeflectionColor)
            text += QStringLiteral("（黒で表示します）");
        else if (field != DuctField::Span)
            text += QStringLiteral("（重量は空欄です）");
    }
    ShowMessage(text, QString(), MessageButtons::Ok, MessageIcon::Warning);
}
