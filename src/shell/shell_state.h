#pragma once

#include "common/bounded_array.h"

#include <QString>

// gCalcType, the type of the active sheet, is kept with the tag table.
#include "shell/tag_table.h"

// Process-wide state of the shell that the windows share.

// The issuer name printed at the foot of every sheet ("Company" of the
// "User" settings section).
extern QString gIssuerName;

// False: single-window mode, opening a sheet closes the active one first;
// true: several sheets stay open side by side. False at every start.
extern bool gMultiWindow;

// The window name ("frmOrifice", "frm物性", ...) of the child window
// activated last; stored at exit and restored at the next start.
extern QString gActiveFormName;

// The help file in the program folder.
extern QString gHelpFile;

// The user programs the toolbar can start: row i (0..2) holds the title
// (column 0) and the full path (column 1) of program i + 1.
extern Array2<QString> gUserProgram;
