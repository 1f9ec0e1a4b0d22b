#include "common/app_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString gAppPath;

QString ProgramFilePath(const QString &fileName)
{
    return QDir(gAppPath).filePath(fileName);
}

QString DocumentsOrHomeFolder(const QString &documentsFolder, const QString &homeFolder)
{
    if (!documentsFolder.isEmpty() && QFileInfo(documentsFolder).isDir())
        return documentsFolder;
    return homeFolder;
}

QString DocumentsOrHomeFolder()
{
    return DocumentsOrHomeFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                 QDir::homePath());
}

QString FileDialogFolder(const QString &currentFile)
{
    if (!currentFile.isEmpty()) {
        const QFileInfo folder(QFileInfo(currentFile).absolutePath());
        if (folder.isDir())
            return folder.absoluteFilePath();
    }
    return DocumentsOrHomeFolder();
}
