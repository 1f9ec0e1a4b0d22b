#pragma once

// The project data file (*.orv): the tag table on disk, one line of 51
// quoted texts per row, rows 0 (the project header) to gTagCount, Shift-JIS
// with CR LF line ends. Reading brings records of older versions up to the
// current layouts.

#include "common/bounded_array.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <optional>

// Full path of the open project file; empty for a project without a file.
extern QString gProjectFile;

// Asks the user for the file to save under (the main window's save dialog,
// given a filter such as "ORVELデータ(*.orv)"); nullopt when cancelled. The
// path is used exactly as entered.
using SavePathPrompt = std::function<std::optional<QString>(const QString &filter)>;

inline constexpr QStringView kProjectFileFilter = u"ORVELデータ(*.orv)";

struct ProjectData {
    Array2<QString> table;       // shape of gTagData
    std::int16_t tagCount = 0;
};

// The flow-element records of older versions: "Orifice" becomes "⊿P Flow";
// "Nozzle" and "Venturi" too, with their element type (field 2) moved on by
// 5 and 7. True when the row was one of them.
bool ConvertOldFlowElementType(Array2<QString> &table, int row);

// Brings one record of an older version up to the current layout, by its
// field 50. oldControlValveLayout: the file's version begins with "1".
// Raises CalcError for an old control-valve record whose pipe-size index is
// no number or lies outside the pipe table. Reads gPipeTable and
// gBodySizeNames.
void ConvertOldRecord(Array2<QString> &table, int row, bool oldControlValveLayout);

// How a reader brings a record of an older version up to date (the main
// program's ConvertOldRecord, or the converter program's own).
using RecordConversion = std::function<void(Array2<QString> &table, int row, bool oldControlValveLayout)>;

// Parses a project file into a fresh table, converting older records with
// convert (a CalcError it raises fails the read, naming the row). On a
// failure returns nullopt with the problem (Japanese) in *error. maxTags
// limits the rows a reader accepts.
std::optional<ProjectData> ParseProjectFile(const QByteArray &bytes, QString *error, int maxTags = 300,
                                            const RecordConversion &convert = ConvertOldRecord);

// The file's bytes for rows 0..tagCount of the table: the header's field 0
// becomes the running version and its field 50 empty.
QByteArray ProjectFileBytes(const Array2<QString> &table, int tagCount);

// The name part of a path (after its last separator) without its last four
// characters, the extension; a name of four characters or fewer whole.
QString ProjectTitle(const QString &path);

// Before a save: when rows lower..lastRow of a table hold characters that
// Shift-JIS cannot hold, or that it holds only as a look-alike, names them
// (with the look-alike each becomes) and asks whether to save so. True to go
// on.
bool ConfirmUnencodableText(const Array2<QString> &table, int lastRow);

// Reads the file at path. On success the table, gTagCount, gProjectFile
// (= path) are replaced, gCurTag is 0 and gDataModified false. On a failure
// a message names the file and the problem and nothing in memory changes;
// when the file does not exist, path is emptied too (pass gProjectFile at
// start-up to have a missing last file forgotten). True on success.
bool ReadProjectFile(QString &path);

// Writes the table to gProjectFile through a temporary file. Refused with a
// message when the table is empty; a failure is shown and leaves the old
// file and gDataModified as they were. True when written.
bool WriteProjectFile();

// Save as: the duct list while the cable-duct sheet is active; otherwise asks
// for a file name and writes. A cancel changes nothing; a failed write keeps
// the earlier gProjectFile.
bool SaveProjectFileAs(const SavePathPrompt &prompt);
// Save as for the tag table alone, whatever sheet is active (the save
// question at exit and before a new project).
bool SaveTagTableAs(const SavePathPrompt &prompt);

// The overwrite-save command: the duct list while the cable-duct sheet is
// active, else the project; save-as when there is no file yet.
bool SaveCurrentFile(const SavePathPrompt &prompt);
