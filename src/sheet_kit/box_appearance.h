#pragma once

// How a sheet shows that a box takes no entry for the current fluid.

class QLineEdit;

// Enables the box on a white ground, or disables it on the button face
// (the text stays; the sheet clears it where it should).
void SetBoxEnabled(QLineEdit *box, bool enabled);
