#include "common/app_paths.h"

#include <QDir>

QString gAppPath;

QString ProgramFilePath(const QString &fileName)
{
    return QDir(gAppPath).filePath(fileName);
}
