#include "properties/estimation_message.h"

#include "common/message_box.h"

void ShowEstimationMessage(const QString &text)
{
    ShowMessage(text, QStringLiteral("物性推算"));
}
