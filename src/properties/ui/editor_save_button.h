#pragma once

// The save button of a table editor (the unit table, the fluid tables, the
// material table) shows whether the table has unsaved edits: light orange,
// RGB (255, 224, 192), after an edit; the button face after a save.

#include "common/vb_color.h"

#include <QColor>

class QPushButton;

inline const QColor kUnsavedEditsColor = ColorFromBgr(0xC0E0FF);

void ShowUnsavedEdits(QPushButton *saveButton, bool unsaved);
