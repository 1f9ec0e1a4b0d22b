#pragma once

// The windows of subsystem 2 join the main window: the property estimation
// sheet under "frm物性" and the fluid picker, which writes into the sheet of
// the active type.
void RegisterPropertyWindows();
