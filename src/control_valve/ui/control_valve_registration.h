#pragma once

// The control-valve windows join the main window: the valve catalogue
// editor under "frmEditCVspec".
void RegisterControlValveWindows();
