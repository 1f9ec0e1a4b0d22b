#pragma once

// The layout of the exported workbook: the eight sheets named after the
// record types, in their order, the title of every column in row 1 and the
// number format of every column.

#include "export/workbook_model.h"

#include <QString>

#include <functional>

// Reports the progress of an export (the value of its progress bar).
using ProgressReport = std::function<void(int value)>;

// The number format with the given decimals, 0..6: "#,##0_ ",
// "#,##0.0_ " … "#,##0.000000_ " (thousands separator, the decimals, one
// blank's width at the right edge); "" (general) for a negative count.
QString NumberFormatText(int decimals);

// The columns of sheet s = 1..8 and, for column 1..count, its title and the
// decimals of its format (negative: the general format). A number outside
// raises CalcError.
int SheetColumnCount(int s);
QString SheetColumnTitle(int s, int column);
int SheetColumnDecimals(int s, int column);

// Names the eight sheets of the model, writes their titles and sets their
// column formats, reporting progress 2..9 (sheet s gives s + 1). A failure
// shows its text titled "XLS-Sheet Column Title" and ends the preparation;
// the sheets before it are complete and the export goes on.
void PrepareSheets(WorkbookModel &model, const ProgressReport &progress = {});
