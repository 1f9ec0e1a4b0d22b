#pragma once

#include <QString>

// The program folder: the folder of the running program, where the reference
// data files, the user-program list and the help file are. Start-up sets it;
// tests point it at a temporary copy of the data files.
extern QString gAppPath;

// The full path of a file in the program folder.
QString ProgramFilePath(const QString &fileName);

// Where the program proposes a file the user has not placed yet (a printout
// to a PDF file, the workbook of a project without a file): documentsFolder,
// or homeFolder where there is no such folder.
QString DocumentsOrHomeFolder(const QString &documentsFolder, const QString &homeFolder);
// The same for the user's own documents and home folders.
QString DocumentsOrHomeFolder();

// The folder a file dialog for one kind of file (project, duct list) opens
// in: that of the current file of that kind while it has one and its folder
// is still there, else DocumentsOrHomeFolder(); never the folder the program
// happened to be started from.
QString FileDialogFolder(const QString &currentFile);
