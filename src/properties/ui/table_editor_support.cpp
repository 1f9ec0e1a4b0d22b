#include "properties/ui/table_editor_support.h"

#include "common/message_box.h"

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

bool MayCloseEditor(bool unsaved, const QString &question, const std::function<bool()> &save)
{
    if (!unsaved)
        return true;
    if (ShowMessage(question, QString(), MessageButtons::YesNo, MessageIcon::Question) != MessageAnswer::Yes)
        return true;
    return save();
}
