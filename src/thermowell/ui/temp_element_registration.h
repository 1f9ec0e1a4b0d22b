#pragma once

// The temperature-element sheet joins the main window under "frmTE".
void RegisterTempElementSheet();
