#pragma once

// The orifice, nozzle and venturi sheet joins the main window: its window
// under "frmOrifice", the element-type preset of its three menu items, and
// the fluid picker it opens and keeps in step with its phase.
void RegisterOrificeSheet();
