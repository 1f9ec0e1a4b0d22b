#pragma once

// The tag loop of an export: every record of a tag table into the next row
// of the sheet of its type.

#include "common/bounded_array.h"
#include "export/export_names.h"
#include "export/sheet_layout.h"
#include "export/workbook_model.h"

#include <QString>

#include <cstdint>

// The export's state for one run: the next free row of sheets 1..8
// (element 0 unused) and the table row being exported.
extern Array1<std::int16_t> gSheetNextRow; // (0..8)
extern std::int16_t gTagNo;

// Writes rows 1..tagCount of the table, each with the writer of the sheet
// whose name equals its field 50 (exact comparison), reporting progress
// tag + 9. A record of no sheet's type is skipped with "該当するカテゴリーが
// ありません。" and a line naming it; the loop goes on. Returns how many
// records were skipped.
int ExportTags(WorkbookModel &model, const Array2<QString> &table, int tagCount, const ExportNames &names,
               const ProgressReport &progress = {});
