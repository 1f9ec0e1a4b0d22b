#include "cable_duct/duct_record.h"

#include "cable_duct/cable_duct_calc.h"
#include "common/calc_error.h"
#include "common/number_text.h"
#include "shell/duct_file.h"

namespace {

// The record's texts in field order (const or not with the record).
template<typename Record>
auto FieldsOf(Record &record)
{
    std::array<decltype(&record.name), kDuctFieldCount> fields {};
    fields[DuctField::Name] = &record.name;
    fields[DuctField::Span] = &record.span;
    for (int r = 0; r < kCableRowCount; ++r)
        for (int item = 0; item < DuctField::RowFieldCount; ++item)
            fields[std::size_t(DuctField::Row(r, item))] = &record.rows[std::size_t(r)][std::size_t(item)];
    fields[DuctField::TotalArea] = &record.totalArea;
    fields[DuctField::Workers] = &record.workers;
    fields[DuctField::DuctWidth] = &record.width;
    fields[DuctField::DuctDepth] = &record.depth;
    fields[DuctField::FoldWidth] = &record.fold;
    fields[DuctField::PlateThickness] = &record.thickness;
    fields[DuctField::DuctArea] = &record.ductArea;
    fields[DuctField::FillRatio] = &record.fillRatio;
    fields[DuctField::DuctWeight] = &record.ductWeight;
    fields[DuctField::DeflectionColor] = &record.deflectionColor;
    fields[DuctField::Deflection] = &record.deflection;
    return fields;
}

} // namespace

void StoreDuctRecord(Array2<QString> &table, int duct, const DuctRecord &record)
{
    const auto fields = FieldsOf(record);
    for (int f = 0; f < kDuctFieldCount; ++f)
        table(duct, f) = *fields[std::size_t(f)];
}

DuctRecord LoadDuctRecord(const Array2<QString> &table, int duct)
{
    DuctRecord record;
    const auto fields = FieldsOf(record);
    for (int f = 0; f < kDuctFieldCount; ++f)
        *fields[std::size_t(f)] = table(duct, f);
    return record;
}

QString DuctFieldName(int field)
{
    using namespace DuctField;
    if (field >= FirstRow && field < TotalArea) {
        const int row = (field - FirstRow) / RowFieldCount + 1;
        const char16_t *items[] = {u"ケーブル種類", u"線心数", u"公称サイズ", u"仕上り外径",
                                   u"概算重量",     u"数量",   u"断面積小計"};
        return QStringLiteral("%1 行目の%2").arg(row).arg(QString::fromUtf16(items[(field - FirstRow) % RowFieldCount]));
    }
    switch (field) {
    case Name: return QStringLiteral("エリア");
    case Span: return QStringLiteral("支持スパン");
    case TotalArea: return QStringLiteral("断面積合計");
    case Workers: return QStringLiteral("作業員");
    case DuctWidth: return QStringLiteral("ダクト幅");
    case DuctDepth: return QStringLiteral("ダクト深さ");
    case FoldWidth: return QStringLiteral("折込");
    case PlateThickness: return QStringLiteral("板厚");
    case DuctArea: return QStringLiteral("ダクト断面積");
    case FillRatio: return QStringLiteral("ダクト占積率");
    case DuctWeight: return QStringLiteral("ダクト自重");
    case DeflectionColor: return QStringLiteral("撓みの表示色");
    case Deflection: return QStringLiteral("ダクト撓み");
    default: return QString();
    }
}

QString DeflectionColorText(long long color)
{
    return PlainNumberText(color);
}

std::optional<long long> StoredDeflectionColor(const QString &text)
{
    if (text.trimmed().isEmpty())
        return kDeflectionBlack;
    try {
        return ToInt32(WholeTextNumber(text));
    } catch (const CalcError &) {
        return std::nullopt;
    }
}
