#pragma once

// The cable-duct sheet joins the main window under "frmCable" (menu item
// mnuCableDuct and toolbar button 17).
void RegisterCableDuctSheet();
