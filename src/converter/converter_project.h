#pragma once

// The project data file as Orvelconv reads it: the main program's reader
// with the converter's conversion of older records.

#include "common/bounded_array.h"
#include "shell/project_file.h"

#include <QString>

#include <optional>

// The converter's conversion of an older record: the old flow-element types
// as the main program converts them; in a file of version 1 a "CV" record
// loses its bore (26) and flange rating (28), and its body size index (37)
// becomes the name of bodySizeNames (no bore is computed); thermowell
// records stay as stored.
void ConvertRecordForExport(Array2<QString> &table, int row, bool oldControlValveLayout,
                            const Array1<QString> &bodySizeNames);

// Reads the project file at path into a table of its own (at most 300
// tags). A failure shows the reader's text titled "ORVEL-Data FileRead" and
// gives nullopt.
std::optional<ProjectData> ReadDataFile(const QString &path, const Array1<QString> &bodySizeNames);
