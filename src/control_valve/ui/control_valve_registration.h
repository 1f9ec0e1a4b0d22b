#pragma once

// The control-valve windows join the main window: the sheet under "frmCV"
// with the fluid picker it opens, and the valve catalogue editor under
// "frmEditCVspec".
void RegisterControlValveWindows();
