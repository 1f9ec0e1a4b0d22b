#pragma once

#include <QString>

// The program folder: the folder of the running program, where the reference
// data files, the user-program list and the help file are. Start-up sets it;
// tests point it at a temporary copy of the data files.
extern QString gAppPath;

// The full path of a file in the program folder.
QString ProgramFilePath(const QString &fileName);
