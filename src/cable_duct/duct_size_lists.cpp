#include "cable_duct/duct_size_lists.h"

#include "common/calc_error.h"
#include "common/number_text.h"

QStringList DuctWidthEntries()
{
    return {QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("250"), QStringLiteral("300"),
            QStringLiteral("400"), QStringLiteral("500"), QStringLiteral("600"), QStringLiteral("800"),
            QStringLiteral("1000")};
}

QStringList DuctDepthEntries()
{
    return {QStringLiteral("50"),  QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("200"),
            QStringLiteral("250"), QStringLiteral("300"), QStringLiteral("400")};
}

QStringList DuctFoldEntries()
{
    return {QStringLiteral("15"), QStringLiteral("20"), QStringLiteral("50")};
}

QStringList DuctThicknessEntries()
{
    return {QStringLiteral("1.6"), QStringLiteral("2.3"), QStringLiteral("3.2")};
}

int PreselectedEntry(const QStringList &entries, const QString &boxText)
{
    double value = 0.0;
    try {
        value = LeadingNumber(boxText);
    } catch (const CalcError &) {
        return -1; // beyond every entry
    }
    for (int i = 0; i < entries.size(); ++i)
        if (value <= LeadingNumber(entries[i]))
            return i;
    return -1;
}

QList<DuctDimensionRow> DuctDimensionTable()
{
    const char *rows[][4] = {
        {"100", "50", "20", "1.6"},   {"200", "100", "20", "2.3"}, {"250", "150", "20", "2.3"},
        {"300", "200", "20", "2.3"},  {"400", "250", "20", "2.3"}, {"500", "300", "20", "2.3"},
        {"600", "400", "50", "3.2"},  {"800", "400", "50", "3.2"}, {"1,000", "400", "50", "3.2"},
    };
    QList<DuctDimensionRow> table;
    for (const auto &row : rows)
        table.append({QString::fromLatin1(row[0]), QString::fromLatin1(row[1]), QString::fromLatin1(row[2]),
                      QString::fromLatin1(row[3])});
    return table;
}
