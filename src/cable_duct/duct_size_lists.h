#pragma once

// The standard sizes the duct size dialog offers, in millimetres, and the
// entry it preselects for a box.

#include <QString>
#include <QList>
#include <QStringList>

QStringList DuctWidthEntries();     // "100" … "1000"
QStringList DuctDepthEntries();     // "50" … "400"
QStringList DuctFoldEntries();      // "15", "20", "50"
QStringList DuctThicknessEntries(); // "1.6", "2.3", "3.2"

// The first entry whose value is not smaller than the box's leading number
// (an empty or non-numeric box: the first entry); -1 when the box is larger
// than every entry.
int PreselectedEntry(const QStringList &entries, const QString &boxText);

// The standard duct dimensions the duct drawing lists: A (width), B
// (depth), C (fold) and t (plate thickness), as display texts.
struct DuctDimensionRow {
    QString width;
    QString depth;
    QString fold;
    QString thickness;
};
QList<DuctDimensionRow> DuctDimensionTable();
