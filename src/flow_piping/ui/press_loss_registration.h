#pragma once

// The pipe pressure-loss sheet joins the main window under "frmPressLoss":
// its menu item and toolbar button open it, and the tag list, printing and
// the preview reach it as the "圧力損失" sheet.
void RegisterPressLossSheet();
