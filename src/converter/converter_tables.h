#pragma once

// What Orvelconv reads at start-up from its program folder: the name lists of
// OrvelConvertData.dat, including the integral orifice names and the vortex
// sizes the main program takes from their own files, and the valve bores of
// the first flange rating of ValveDia.dat.

#include "common/bounded_array.h"
#include "export/export_names.h"

#include <QString>

#include <functional>
#include <optional>

struct ConverterTables {
    // Blocks 1..12, 15..17 (orifice names, seven per model), 18 (vortex
    // sizes, integers), 19..21; gPressUnitsShort derived from the pressure
    // units as the main program does.
    ExportNames names;
    // Block 22: the valve body sizes, for old control-valve records.
    Array1<QString> bodySizeNames {{{0, 26}}};
    // ValveDia.dat, the first 27 bores; nothing reads them.
    Array1<float> valveBore {{{0, 26}}};
};

// Reads OrvelConvertData.dat in folder into tables. False with the reason
// (Japanese) in *error.
bool LoadConvertTables(const QString &folder, ConverterTables &tables, QString *error);

// Asks for ValveDia.dat when the program folder lacks it: the chosen file, or
// nullopt when cancelled.
using ValveDiaPicker = std::function<std::optional<QString>()>;

// Reads the first 27 values of ValveDia.dat in folder into tables.valveBore;
// a missing file asks pick once and tries the chosen one. Any failure is shown
// (warning icon) and start-up goes on.
void LoadValveDia(const QString &folder, ConverterTables &tables, const ValveDiaPicker &pick);

// Start-up: the conversion tables, then the valve bores. A failure of the
// tables is shown titled "変換テーブル読み込み" and gives nullopt: the program
// ends before its window is shown.
std::optional<ConverterTables> StartConverter(const QString &folder, const ValveDiaPicker &pick);
