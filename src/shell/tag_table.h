#pragma once

// The tag table: the project held in memory, one text record per instrument
// tag. Row 0 is the project header of the project data file; rows 1 to
// gTagCount are the tags in the order of the tag list (list row k shows table
// row k + 1). Every field is text, whatever it means.

#include "common/bounded_array.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

// Table shape.
inline constexpr int kTagFieldCount = 51;   // fields 0..50
inline constexpr int kTagLastField = 50;
inline constexpr int kTagLastRow = 300;     // rows 0..300
inline constexpr int kMaxTagCount = 300;    // tags in rows 1..300

// The record frame shared by every record type.
inline constexpr int kTagNoField = 0;       // TagNo, the key of a store
inline constexpr int kServiceField = 1;     // Service
inline constexpr int kRecordTypeField = 50; // RecordType, a CalcType

// The tag list row: the tag number padded with blanks to this many Shift-JIS
// bytes, then the type.
inline constexpr int kTagListTypeColumn = 28;

// The type strings of the sheets, exactly as stored in field 50 (the triangle
// is U+22BF; 制限ｵﾘﾌｨｽ is written with half-width katakana).
namespace CalcType {
inline constexpr QStringView DPFlow = u"\u22BFP Flow";
inline constexpr QStringView Integral = u"Integral";
inline constexpr QStringView Vortex = u"Vortex";
inline constexpr QStringView Thermowell = u"TW";
inline constexpr QStringView TempElement = u"測温体";
inline constexpr QStringView ControlValve = u"CV";
inline constexpr QStringView PressLoss = u"圧力損失";
inline constexpr QStringView RestrictionOrifice = u"制限ｵﾘﾌｨｽ";
// Sheets and table editors that store no records.
inline constexpr QStringView CableDuct = u"CableDuct";
inline constexpr QStringView PropertyEstimation = u"物性推算";
inline constexpr QStringView EditCV = u"EditCV";
inline constexpr QStringView EditProp = u"EditProp";
inline constexpr QStringView Material = u"Material";

// The eight record types in the order of the store and load dispatch.
inline constexpr std::array<QStringView, 8> StoreOrder = {
    DPFlow, Integral, Vortex, Thermowell, ControlValve, PressLoss, RestrictionOrifice, TempElement};
// The same types in the order of the activation dispatch (also the order of
// the workbook's sheets).
inline constexpr std::array<QStringView, 8> RecordTypes = {
    DPFlow, Integral, Vortex, Thermowell, TempElement, ControlValve, PressLoss, RestrictionOrifice};
} // namespace CalcType

// True for the eight types stored in records (exact, case-sensitive).
bool IsRecordType(QStringView type);

// The version of the writing program: field 0 of the project header and the
// first line of a duct-list file.
QString FileVersion();

// The table (0..300, 0..50) and its state, owned by the shell for the life of
// the process.
extern Array2<QString> gTagData;
extern std::int16_t gTagCount;   // tags in use, 0..300
extern std::int16_t gCurTag;     // current row (1-based), 0 when none
extern bool gTagOverwrite;       // the running store replaces a record
extern bool gDataModified;       // the table differs from the project file
extern std::int16_t gLastDataNo; // the row last called back
// The CalcType of the active sheet; empty when none is active.
extern QString gCalcType;

// A table of the shape of gTagData with every field empty.
Array2<QString> NewTagTable();
// Empties the table and its state (start-up, a new project, tests).
void ResetTagTable();

// Row operations on a table of the shape of gTagData.
void ClearTagRow(Array2<QString> &table, int row);
void CopyTagRow(Array2<QString> &table, int from, int to);
void SwapTagRows(Array2<QString> &table, int a, int b);

// The tag list's row text: the tag number, blanks up to 28 Shift-JIS bytes,
// then the type. A tag number of 28 bytes or more (only from a file written
// elsewhere) is followed by one blank, so the type stays readable.
QString TagListRowText(const QString &tagNo, const QString &type);
// The row text of table row `row` of gTagData.
QString TagListRowText(int row);
