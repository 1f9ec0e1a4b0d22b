#pragma once

// The windows of subsystem 2 join the main window: the property estimation
// sheet under "frm物性", the fluid and material table editors, the
// unit-conversion tool, the fluid picker, which writes into the sheet of the
// active type, the small pickers, which write into the sheet that opened
// them, and the pipe weight table.
void RegisterPropertyWindows();
