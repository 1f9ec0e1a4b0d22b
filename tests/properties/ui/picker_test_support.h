#pragma once

// A calculation sheet as the pickers see it: boxes by name, a body-size list
// and a flange rating, recording every write.

#include "properties/picker_client.h"

#include <QMap>
#include <QStringList>

class SheetDouble : public PickerClient
{
public:
    void setPickedText(const QString &boxName, const QString &text) override
    {
        boxes[boxName] = text;
        writes << boxName + QStringLiteral("=") + text;
    }
    QString pickerBoxText(const QString &boxName) const override { return boxes.value(boxName); }
    int pickerListIndex(const QString &listName) const override
    {
        return listName == PickedBox::kBodySizeList ? bodySize : -1;
    }
    QString flangeRatingText() const override { return rating; }
    void setFlangeRatingText(const QString &text) override
    {
        rating = text;
        writes << QStringLiteral("rating=") + text;
    }

    QMap<QString, QString> boxes;
    int bodySize = -1;
    QString rating;
    QStringList writes;
};
