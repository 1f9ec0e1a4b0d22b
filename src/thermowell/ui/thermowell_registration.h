#pragma once

// The thermowell sheet joins the main window under "frmTW", with the fluid
// picker it opens and keeps in step with its phase.
void RegisterThermowellSheet();
