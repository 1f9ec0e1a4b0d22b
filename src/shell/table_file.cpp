#include "shell/table_file.h"

#include "common/calc_error.h"
#include "common/message_box.h"
#include "common/seq_file.h"

#include <QFileInfo>

namespace {

QString fileMessage(const QString &path, const TableFileWording &wording, const QString &what)
{
    return wording.heading.toString() + QStringLiteral("\r\n%1\r\n%2").arg(path, what);
}

} // namespace

int ReadRecordFields(SeqReader &reader, Array2<QString> &table, int row, int lastField)
{
    for (int field = 0; field <= lastField; ++field) {
        try {
            table(row, field) = reader.readText();
        } catch (const CalcError &e) {
            if (e.kind() != CalcError::Kind::EndOfFile)
                throw;
            return field;
        }
    }
    return lastField + 1;
}

bool TableFileExists(QString &path, const TableFileWording &wording)
{
    if (!path.isEmpty() && QFileInfo::exists(path))
        return true;
    ShowMessage(fileMessage(path, wording, QStringLiteral("が見つかりません。")), QString(), MessageButtons::Ok,
                MessageIcon::Warning);
    path.clear();
    return false;
}

void ReportUnreadableTableFile(const QString &path, const TableFileWording &wording, const QString &problem)
{
    ShowMessage(fileMessage(path, wording,
                            QStringLiteral("を読み込めませんでした。") + wording.keptNote.toString()
                                + QStringLiteral("\r\n") + problem),
                QString(), MessageButtons::Ok, MessageIcon::Warning);
}

bool WriteTableFile(const QString &path, const Array2<QString> &table, int lastRow,
                    const std::function<QByteArray()> &bytes)
{
    if (path.isEmpty()) {
        ShowMessage(QStringLiteral("保存先のファイル名が指定されていません。"));
        return false;
    }
    if (!ConfirmUnencodableText(table, lastRow))
        return false;
    QString problem;
    if (!SaveWholeFile(path, bytes(), &problem)) {
        ShowMessage(problem + QStringLiteral("\r\n前に保存したファイルはそのままです。"));
        return false;
    }
    return true;
}

bool SaveTableFileAs(QString &path, QStringView filter, const SavePathPrompt &prompt,
                     const std::function<bool()> &write)
{
    const std::optional<QString> chosen = prompt ? prompt(filter.toString()) : std::nullopt;
    if (!chosen || chosen->isEmpty())
        return false;
    const QString previous = path;
    path = *chosen;
    if (!write()) {
        path = previous;
        return false;
    }
    return true;
}
