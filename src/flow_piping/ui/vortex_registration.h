#pragma once

// The vortex flowmeter sheet joins the main window under "frmVortex" (menu
// item mnuVortex and toolbar button 13).
void RegisterVortexSheet();
