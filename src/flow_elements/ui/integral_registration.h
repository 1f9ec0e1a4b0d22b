#pragma once

// The integral-orifice sheet joins the main window under "frmIntegral": its
// menu item and toolbar button open it, the tag list stores and calls back
// "Integral" tags through it, and printing prints its sheet.
void RegisterIntegralSheet();
