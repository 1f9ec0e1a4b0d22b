#pragma once

// The duct record: one duct of the duct list (gDuctData) as 153 texts, the
// cable-duct sheet's entries and displayed results as the sheet shows them.
//
//   0        name (the list key)        143      workers
//   1        support span               144–147  width, depth, fold, thickness
//   2 + 7r … 8 + 7r  cable row r (0..19): type, cores, nominal size,
//                    diameter, unit weight, count, cross-section
//   142      total cross-section        148–150  duct area, fill ratio, duct weight
//   151      deflection colour          152      deflection
//
// Not stored: the weights per metre and over the span (recomputed on
// loading), the deflection's tooltip and the rows' kinds.

#include "cable_duct/cable_row_state.h"
#include "common/bounded_array.h"

#include <QString>

#include <array>
#include <optional>

namespace DuctField {
inline constexpr int Name = 0;
inline constexpr int Span = 1;
inline constexpr int FirstRow = 2;
inline constexpr int RowFieldCount = 7;
// The offsets within a cable row.
inline constexpr int CableType = 0;
inline constexpr int Cores = 1;
inline constexpr int NominalSize = 2;
inline constexpr int OuterDia = 3;
inline constexpr int UnitWeight = 4;
inline constexpr int CableCount = 5;
inline constexpr int RowArea = 6;
inline constexpr int TotalArea = 142;
inline constexpr int Workers = 143;
inline constexpr int DuctWidth = 144;
inline constexpr int DuctDepth = 145;
inline constexpr int FoldWidth = 146;
inline constexpr int PlateThickness = 147;
inline constexpr int DuctArea = 148;
inline constexpr int FillRatio = 149;
inline constexpr int DuctWeight = 150;
inline constexpr int DeflectionColor = 151;
inline constexpr int Deflection = 152;

// The field of an item of cable row r.
constexpr int Row(int r, int item)
{
    return FirstRow + RowFieldCount * r + item;
}
} // namespace DuctField

struct DuctRecord {
    QString name;
    QString span;
    std::array<std::array<QString, DuctField::RowFieldCount>, kCableRowCount> rows;
    QString totalArea;
    QString workers;
    QString width;
    QString depth;
    QString fold;
    QString thickness;
    QString ductArea;
    QString fillRatio;
    QString ductWeight;
    QString deflectionColor; // a signed 32-bit number in blue-green-red order
    QString deflection;
};

// Writes the record into duct `duct` of a table of the shape of gDuctData.
void StoreDuctRecord(Array2<QString> &table, int duct, const DuctRecord &record);
DuctRecord LoadDuctRecord(const Array2<QString> &table, int duct);

// The name of a field for messages ("3 行目の数量", "撓みの表示色").
QString DuctFieldName(int field);

// The colour as field 151 stores it: a signed decimal number.
QString DeflectionColorText(long long color);
// A stored colour: a whole number in the range of a 32-bit integer (an empty
// field is black); nullopt for anything else.
std::optional<long long> StoredDeflectionColor(const QString &text);
