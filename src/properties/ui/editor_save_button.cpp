#include "properties/ui/editor_save_button.h"

#include <QPushButton>

void ShowUnsavedEdits(QPushButton *saveButton, bool unsaved)
{
    if (!unsaved) {
        saveButton->setPalette(QPalette());
        return;
    }
    QPalette palette = saveButton->palette();
    palette.setColor(QPalette::Button, kUnsavedEditsColor);
    saveButton->setPalette(palette);
}
