#pragma once

// Writes a workbook model as an .xlsx file (libxlsxwriter): the sheets in
// order with their names, a number format per column that the column's
// cells take, numbers and texts, and column widths fitted to the contents.

#include "export/workbook_model.h"

#include <QString>

// The default width of a column, in characters of the default font.
inline constexpr double kDefaultColumnWidth = 8.43;
inline constexpr double kMaxColumnWidth = 255;

// A number as its column's format shows it ("1,234.50 "), or as plain digits
// in the general format.
QString ShownNumberText(double value, const QString &format);

// The width that fits a column: its longest shown text, the title included,
// a double-byte character counting two, plus one; between the default
// width and 255.
double FittedColumnWidth(const WorkbookSheet &sheet, int column);

// Writes the workbook to path through a temporary file in the same folder;
// an existing file at path is never replaced. False with the reason
// (Japanese) in *error.
bool WriteWorkbookFile(const WorkbookModel &model, const QString &path, QString *error = nullptr);
