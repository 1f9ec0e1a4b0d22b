#include "common/file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Why a file could not be read or saved, in our own words: the texts of the
// system and of Qt may be English.
QString FileErrorReason(const QFileDevice &file, const QString &path, bool saving)
{
    const QFileInfo info(path);
    if (saving) {
        if (info.exists() && info.isDir())
            return QStringLiteral("同じ名前のフォルダーがあります");
        if (info.exists() && !info.isWritable())
            return QStringLiteral("既存のファイルが書き込み禁止です");
        const QFileInfo folder(info.absolutePath());
        if (!folder.exists())
            return QStringLiteral("保存先のフォルダーがありません");
        if (!folder.isWritable())
            return QStringLiteral("保存先のフォルダーに書き込む権限がありません");
    } else if (info.isDir()) {
        return QStringLiteral("ファイルではなくフォルダーです");
    } else if (!info.isReadable()) {
        return QStringLiteral("読み取る権限がありません");
    }
    switch (file.error()) {
    case QFileDevice::ReadError:
        return QStringLiteral("読み取り中にエラーが発生しました");
    case QFileDevice::WriteError:
        return QStringLiteral("書き込み中にエラーが発生しました。ディスクの空き容量を確認してください");
    case QFileDevice::ResourceError:
        return QStringLiteral("ディスクの空き容量またはシステムの資源が足りません");
    case QFileDevice::PermissionsError:
        return QStringLiteral("アクセスする権限がありません");
    case QFileDevice::OpenError:
        return QStringLiteral("ファイルを開けません");
    case QFileDevice::RenameError:
    case QFileDevice::CopyError:
    case QFileDevice::RemoveError:
        return QStringLiteral("一時ファイルを置き換えられません");
    default:
        return QStringLiteral("ファイル操作でエラーが発生しました");
    }
}

} // namespace

std::optional<QByteArray> ReadWholeFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QFileInfo::exists(path)
                         ? QStringLiteral("ファイル %1 を開けません。（%2）").arg(path, FileErrorReason(file, path, false))
                         : QStringLiteral("ファイル %1 が見つかりません。").arg(path);
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = QStringLiteral("ファイル %1 を読み込めません。（%2）").arg(path, FileErrorReason(file, path, false));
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
            *error = QStringLiteral("ファイル %1 に保存できません。（%2）").arg(path, FileErrorReason(file, path, true));
        return false;
    }
    return true;
}
