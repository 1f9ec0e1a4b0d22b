#pragma once

// The fifteen loaders of the reference data files and the start-up sequence
// that runs them. Every file is read from the program folder (gAppPath) into
// the tables of reference_tables.h.
//
// A loader whose file the program cannot do without reports a failed
// LoadResult with a message naming the file and what is wrong; it never ends
// the process itself. The loaders that can go on without their file (pipe
// table, material table, cable catalogue, name lists) show their own message
// through ShowMessage where there is one and report success.

#include <QString>

#include <array>
#include <functional>
#include <optional>

class DataFileReader;

struct [[nodiscard]] LoadResult {
    bool ok = true;
    // When !ok: "基準データファイル「…」を読み込めません。" and the reason.
    QString message;

    static LoadResult success() { return {}; }
    static LoadResult failure(const QString &message) { return {false, message}; }
};

// Asks the user for PipeThickness.dat when it is missing from the program
// folder: the chosen file's full path, or nullopt when the user cancelled.
using PipeTableFilePicker = std::function<std::optional<QString>()>;

// The picker LoadPipeThickness asks when it is given none: the program's
// open-file dialog (shell/ui/desktop_dialogs.h). Without one, a missing pipe
// table is taken as cancelled.
void SetDefaultPipeTableFilePicker(PipeTableFilePicker picker);

// Start-up: runs the fifteen loaders in their order, stopping at the first
// one that fails. ok: start-up goes on. !ok: message (ending in
// "プログラムを終了します。") is to be shown and the program ended with a
// non-zero status before any window is shown. An empty picker means the
// default picker. Start-up, once gAppPath is set:
//     const LoadResult loaded = LoadAllReferenceData();
//     if (!loaded.ok) {
//         ShowMessage(loaded.message, QString(), MessageButtons::Ok, MessageIcon::Critical);
//         return EXIT_FAILURE;
//     }
LoadResult LoadAllReferenceData(const PipeTableFilePicker &pickPipeTableFile = {});

// --- The loaders, in start-up order ----------------------------------------

// PipeThickness.dat -> gPipeTable. A missing file asks pickPipeTableFile (the
// default picker when empty) and retries with the chosen path; a cancel goes on with
// the table empty. Any other failure shows its message (exclamation icon)
// and goes on with the rows not read left 0. Always succeeds.
LoadResult LoadPipeThickness(const PipeTableFilePicker &pickPipeTableFile = {});
LoadResult LoadLiquidProps();   // Liqprop.dat
LoadResult LoadGasProps();      // Gasprop.dat
LoadResult LoadSteam();         // Steam.dat
LoadResult LoadOrificeData();   // Orifice.dat
LoadResult LoadIntegralData();  // Integral.dat
LoadResult LoadVortexData();    // Vortex.dat
LoadResult LoadTEData();        // TE.dat
// ValveSpec.dat -> the valve catalogue tables (rows 0..21; row 22 is left
// alone). Also the catalogue editor's read-back: on failure the tables are
// left exactly as they were.
LoadResult LoadValveSpec();
LoadResult LoadValveDia();      // ValveDia.dat
// 単位変換.dat. More than 30 categories or 51 units in one fails without
// writing past the tables.
LoadResult LoadUnitTable();
LoadResult LoadPressLossData(); // PressLoss.dat
// Material.dat. Values missing from the file are skipped; a missing file
// leaves the table empty. Always succeeds, silently.
LoadResult LoadMaterials();
// CableData.dat, then CableDuct.dat. A failure shows its message
// (exclamation icon) and keeps what was read. Always succeeds.
LoadResult LoadCableData();
// OrvelConvertData.dat -> the name lists and gPressUnitsShort. A failure
// shows its message titled "変換テーブル読み込み" and leaves the lists after
// the failing value empty. Always succeeds.
LoadResult LoadConvertTables();

// The 22 blocks of OrvelConvertData.dat and the number of names in each:
// phases, liquid, gas and steam flow units, pressure units, temperature
// units, liquid and gas density units, the steam density unit, viscosity,
// vapour-pressure and orifice differential-pressure units, nominal sizes,
// schedules, element types, integral transmitter models, the integral
// orifice names (seven per model), the vortex meter sizes, installation
// types, stress units, sensor types and valve body sizes (180 names).
inline constexpr std::array<int, 22> kConvertDataBlockCounts = {3, 5, 7, 2, 7, 3, 2, 5, 1, 3, 7,
                                                                6, 25, 14, 11, 5, 21, 10, 3, 3, 10, 27};
inline constexpr int kConvertPressUnitsBlock = 4;
inline constexpr int kConvertOrificeNamesBlock = 16;
inline constexpr int kConvertVortexSizesBlock = 17;

// Reads the 22 blocks in file order and hands every name to store(block
// 0..21, position in the block, name) as it is read, so a failure leaves the
// names before it stored. Raises DataFileError for a missing value or an
// empty pressure unit name. Shared by the main program's loader (which skips
// the orifice names and the vortex sizes) and the converter program.
using ConvertDataStore = std::function<void(int block, int index, const QString &name)>;
void ReadConvertData(DataFileReader &reader, const ConvertDataStore &store);

// Writes the valve catalogue (makers 0..4, models 0..9, rows 0..21) to
// ValveSpec.dat in the program folder in the order LoadValveSpec reads it,
// one line per maker, per model and per row, every value quoted (1155
// lines), through a temporary file. false with a Japanese reason in *error.
bool SaveValveSpec(QString *error = nullptr);

// The writers of the table editors, in the order and layout their loaders
// read, each through a temporary file that replaces the file only when all of
// it was written; false with a Japanese reason naming the file in *error,
// leaving the file as it was.
//
// 単位変換.dat: per category a line of its name, last and base unit index,
// then a line per unit of its name, factor and constant.
bool SaveUnitTable(QString *error = nullptr);
// Liqprop.dat, then Gasprop.dat: the 24 titles on a line, then records 0..49
// of 24 quoted texts, a line each. When Liqprop.dat fails, Gasprop.dat is
// not written.
bool SavePropertyTables(QString *error = nullptr);
// Material.dat: the eight names a line each, then the 384 fits quoted, each
// followed by a comma, material, fit and item nested in that order, with no
// line end after the last.
bool SaveMaterialTable(QString *error = nullptr);

// The export's short pressure name: the name without its gauge or absolute
// mark ("kPaG" -> "kPa"); a name without one is kept ("mmH2O").
QString ShortPressureUnitName(const QString &name);

// File names of the reference data, in loading order (CableData.dat and
// CableDuct.dat both belong to LoadCableData).
inline constexpr const char *kReferenceDataFileNames[] = {
    "PipeThickness.dat", "Liqprop.dat", "Gasprop.dat", "Steam.dat", "Orifice.dat",
    "Integral.dat", "Vortex.dat", "TE.dat", "ValveSpec.dat", "ValveDia.dat",
    "単位変換.dat", "PressLoss.dat", "Material.dat", "CableData.dat", "CableDuct.dat",
    "OrvelConvertData.dat",
};
