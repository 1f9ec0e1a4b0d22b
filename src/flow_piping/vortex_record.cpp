#include "flow_piping/vortex_record.h"

#include "common/calc_error.h"
#include "common/checked_math.h"
#include "common/number_text.h"

#include <algorithm>

namespace {

using namespace VortexField;

// The number of a stored text (an empty text or no number is 0); a number
// beyond range marks the field as failed and reads 0.
double StoredValue(const Array2<QString> &table, int row, int field, QList<int> &failed)
{
    try {
        return LeadingNumber(table(row, field));
    } catch (const CalcError &) {
        failed << field;
        return 0.0;
    }
}

} // namespace

QString VortexFieldName(int field)
{
    static const char *const inputs[] = {
        "TagNo", "Service", "PhaseIdx", "ScaleFlow", "FlowUnitIdx", "MinFlow", "Pressure", "PressureUnitIdx",
        "Temperature", "TempUnitIdx", "Density", "DensityUnitIdx", "Viscosity", "ViscosityUnitIdx",
        "Compressibility", "VapourPressure", "VapourPressUnitIdx", "MakerIdx", "FirstSizeIdx", "LastSizeIdx"};
    if (field >= 0 && field <= LastSizeIdx)
        return QString::fromLatin1(inputs[field]);
    if (field == RecordType)
        return QStringLiteral("RecordType");
    static const std::pair<int, const char *> slotFields[] = {
        {RangeLowPct, "RangeLowPct"}, {RangeHighPct, "RangeHighPct"}, {DPmmH2O, "DPmmH2O"},
        {Frequency, "Frequency"},     {Remarks, "Remarks"},
    };
    for (const auto &[first, name] : slotFields)
        if (field >= first && field < first + kVortexSlotCount)
            return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(field - first);
    return QString();
}

bool IsStoredVortexSize(const VortexSizeRange &range, const VortexCatalogue &catalogue, int maker, int i)
{
    return range.lowPct <= 95.0 && range.highPct >= 95.0 && catalogue.offers(maker, i)
           && catalogue.bore[std::size_t(maker)][std::size_t(i)] > 0.0;
}

void WriteVortexSizes(Array2<QString> &table, int row, const std::array<VortexSizeShown, kVortexSizeCount> &sizes,
                      const VortexCatalogue &catalogue, int maker)
{
    for (int f = FirstSizeIdx; f <= Remarks + kVortexSlotCount - 1; ++f)
        table(row, f) = QString();
    int count = 0;
    int first = 0;
    int sixth = -1;
    for (int i = 0; i < kVortexSizeCount; ++i) {
        const VortexSizeShown &size = sizes[std::size_t(i)];
        if (!IsStoredVortexSize(size.range, catalogue, maker, i))
            continue;
        ++count;
        if (count == 1) {
            first = i;
            table(row, FirstSizeIdx) = QString::number(i);
        }
        const int slot = i - first;
        if (slot >= kVortexSlotCount)
            break; // the record has six slots
        table(row, RangeLowPct + slot) = PlainNumberText(size.range.lowPct);
        table(row, RangeHighPct + slot) = PlainNumberText(size.range.highPct);
        table(row, DPmmH2O + slot) = PlainNumberText(size.range.lossMmH2O);
        table(row, Frequency + slot) = size.frequency;
        table(row, Remarks + slot) = size.remarks;
        if (count == kVortexSlotCount) {
            sixth = i;
            break;
        }
    }
    table(row, LastSizeIdx) = QString::number(sixth >= 0 ? sixth : kVortexSizeCount - 1);
}

VortexStoredSizes ReadVortexSizes(const Array2<QString> &table, int row)
{
    VortexStoredSizes stored;
    int first = 0;
    int last = 0;
    try {
        first = checked::toInt16(StoredValue(table, row, FirstSizeIdx, stored.failedFields));
    } catch (const CalcError &) {
        stored.failedFields << FirstSizeIdx;
    }
    try {
        last = checked::toInt16(StoredValue(table, row, LastSizeIdx, stored.failedFields));
    } catch (const CalcError &) {
        stored.failedFields << LastSizeIdx;
    }
    const int slotCount = std::min(last - first, kVortexSlotCount - 1) + 1;
    for (int k = 0; k < slotCount; ++k) {
        const int i = first + k;
        if (i < 0 || i >= kVortexSizeCount) {
            // A first size outside the table: nothing of the slots fits.
            if (!stored.failedFields.contains(FirstSizeIdx))
                stored.failedFields << FirstSizeIdx;
            break;
        }
        VortexSizeRange &range = stored.ranges[std::size_t(i)];
        range.lowPct = StoredValue(table, row, RangeLowPct + k, stored.failedFields);
        range.highPct = StoredValue(table, row, RangeHighPct + k, stored.failedFields);
        if (range.lowPct < 100.0 && range.lowPct != range.highPct)
            stored.bars.push_back({i, range.lowPct, range.highPct});
        const QString &loss = table(row, DPmmH2O + k);
        if (loss.isEmpty())
            continue;
        range.lossMmH2O = StoredValue(table, row, DPmmH2O + k, stored.failedFields);
        try {
            VortexRowTexts texts;
            texts.lossKPa = VortexLossKPaText(range.lossMmH2O);
            texts.lossMm = VortexLossMmText(range.lossMmH2O);
            texts.frequency = table(row, Frequency + k);
            texts.remarks = table(row, Remarks + k);
            stored.rows[std::size_t(i)] = texts;
        } catch (const CalcError &) {
            stored.failedFields << DPmmH2O + k;
        }
    }
    return stored;
}
