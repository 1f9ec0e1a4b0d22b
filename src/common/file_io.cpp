#include "common/file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

std::optional<QByteArray> ReadWholeFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QFileInfo::exists(path)
                         ? QStringLiteral("ファイル %1 を開けません。（%2）").arg(path, file.errorString())
                         : QStringLiteral("ファイル %1 が見つかりません。").arg(path);
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = QStringLiteral("ファイル %1 を読み込めません。（%2）").arg(path, file.errorString());
        return std::nullopt;
    }
    return bytes;
}

bool SaveWholeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    // The bytes are buffered: a failure to write them (a full disk) shows
    // only in the flush, which the commit would not report.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        if (error)
            *error = QStringLiteral("ファイル %1 に保存できません。（%2）").arg(path, file.errorString());
        return false;
    }
    return true;
}
