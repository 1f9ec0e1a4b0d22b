#pragma once

#include <QString>

// The list of up to three user programs that the toolbar starts, kept in
// "UserProgram.dat" in the program folder: title 1, path 1, title 2, path 2,
// title 3, path 3, as quoted texts.

inline const QString kUserProgramFile = QStringLiteral("UserProgram.dat");
constexpr int kUserProgramCount = 3;

// Reads the list into gUserProgram. A missing file or one with fewer than six
// texts leaves all six texts empty and returns false; nothing is reported.
bool LoadUserPrograms();

// Starts user program `index` (0..2) directly, without a shell, in its own
// folder. An empty path does nothing and returns true; a program that cannot
// be started is reported with the warning icon and returns false.
bool StartUserProgram(int index);
