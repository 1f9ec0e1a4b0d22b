#pragma once

// The restriction-orifice sheet joins the main window under "frmRO" (menu
// item mnuRO and toolbar button 19).
void RegisterRestrictionOrificeSheet();
