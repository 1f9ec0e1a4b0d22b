#pragma once

// Steps the project file and the duct-list file share: both hold a table of
// texts, are read whole into a fresh table that replaces the one in memory
// only when the file was sound, and are saved through a temporary file.

#include "common/bounded_array.h"
#include "common/file_io.h"
#include "shell/project_file.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <type_traits>

class SeqReader;

// Reads fields 0..lastField of one record into row of table. Returns how many
// fields were read: lastField + 1 for a whole record, fewer when the file
// ends inside it. Other read errors are raised as they come.
int ReadRecordFields(SeqReader &reader, Array2<QString> &table, int row, int lastField);

// How the messages of a table file name it: the heading line ("…のデータ
// ファイル") and what stays open when a file cannot be read.
struct TableFileWording {
    QStringView heading;
    QStringView keptNote;
};

// Before a read: true when the file exists; otherwise says it was not found
// and empties path.
bool TableFileExists(QString &path, const TableFileWording &wording);
// Says that the file at path could not be read, and why.
void ReportUnreadableTableFile(const QString &path, const TableFileWording &wording, const QString &problem);

// Reads the file at path and parses it with parse(bytes, &problem). A missing,
// unreadable or bad file is reported and gives nullopt; the caller replaces
// its table only with what comes back.
template <typename Parse, typename Parsed = std::invoke_result_t<Parse, const QByteArray &, QString *>>
Parsed LoadTableFile(QString &path, const TableFileWording &wording, Parse parse)
{
    if (!TableFileExists(path, wording))
        return std::nullopt;
    QString problem;
    const std::optional<QByteArray> bytes = ReadWholeFile(path, &problem);
    Parsed data;
    if (bytes)
        data = parse(*bytes, &problem);
    if (!data)
        ReportUnreadableTableFile(path, wording, problem);
    return data;
}

// Writes rows up to lastRow of a table to path through a temporary file, once
// the user accepted any characters Shift-JIS cannot hold; bytes() gives the
// file's contents. A missing file name and a failed write are reported and
// leave the old file. True when written.
bool WriteTableFile(const QString &path, const Array2<QString> &table, int lastRow,
                    const std::function<QByteArray()> &bytes);

// Save as: asks for a file name (filter as in the dialog), puts it in path and
// writes with write(). A cancel changes nothing; a failed write puts the
// earlier path back. True when written.
bool SaveTableFileAs(QString &path, QStringView filter, const SavePathPrompt &prompt,
                     const std::function<bool()> &write);
