#pragma once

#include "shell/ui/frm_user_program.h"

// The user programs of the toolbar, kept in gUserProgram (see
// frm_user_program.h for the file and the dialog).

// Reads UserProgram.dat of the program folder into gUserProgram. A missing
// file or one with fewer than six texts leaves all six texts empty and
// returns false; nothing is reported.
bool LoadUserPrograms();

// Starts user program `index` (0..2) of gUserProgram directly, without a
// shell. An empty path does nothing; a program that cannot be started is
// reported.
bool StartUserProgram(int index);
