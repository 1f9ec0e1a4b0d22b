// The duct record's field map and its stored deflection colour.

#include "cable_duct/cable_duct_calc.h"
#include "cable_duct/duct_record.h"
#include "shell/duct_file.h"

#include <gtest/gtest.h>

namespace {

TEST(DuctRecord, FieldsOfTheFirstAndLastRowAndTheDuct)
{
    DuctRecord record;
    record.name = QStringLiteral("エリアA");
    record.span = QStringLiteral("5");
    for (int item = 0; item < DuctField::RowFieldCount; ++item) {
        record.rows[0][std::size_t(item)] = QStringLiteral("r0-%1").arg(item);
        record.rows[19][std::size_t(item)] = QStringLiteral("r19-%1").arg(item);
    }
    record.totalArea = QStringLiteral("11,157");
    record.workers = QStringLiteral("2");
    record.width = QStringLiteral("300");
    record.depth = QStringLiteral("200");
    record.fold = QStringLiteral("20");
    record.thickness = QStringLiteral("2.3");
    record.ductArea = QStringLiteral("57,721");
    record.fillRatio = QStringLiteral("19.3");
    record.ductWeight = QStringLiteral("66");
    record.deflectionColor = QStringLiteral("255");
    record.deflection = QStringLiteral("4.2");

    Array2<QString> table = NewDuctTable();
    table(3, 100) = QStringLiteral("another duct");
    StoreDuctRecord(table, 2, record);
    EXPECT_EQ(table(2, 0), QStringLiteral("エリアA"));
    EXPECT_EQ(table(2, 1), QStringLiteral("5"));
    for (int item = 0; item < 7; ++item) {
        EXPECT_EQ(table(2, 2 + item), QStringLiteral("r0-%1").arg(item));
        EXPECT_EQ(table(2, 135 + item), QStringLiteral("r19-%1").arg(item));
    }
    const char *duct[] = {"11,157", "2", "300", "200", "20", "2.3", "57,721", "19.3", "66", "255", "4.2"};
    for (int f = 142; f <= 152; ++f)
        EXPECT_EQ(table(2, f), QString::fromLatin1(duct[f - 142])) << f;
    EXPECT_EQ(table(2, 9), QString()); // row 1 was empty
    EXPECT_EQ(table(3, 100), QStringLiteral("another duct"));

    const DuctRecord loaded = LoadDuctRecord(table, 2);
    EXPECT_EQ(loaded.rows, record.rows);
    EXPECT_EQ(loaded.deflection, record.deflection);
    EXPECT_EQ(loaded.name, record.name);
    EXPECT_EQ(DuctFieldName(DuctField::Row(2, DuctField::CableCount)), QStringLiteral("3 行目の数量"));
}

TEST(DuctRecord, StoredDeflectionColours)
{
    EXPECT_EQ(DeflectionColorText(kDeflectionInitialColor), QStringLiteral("-2147483630"));
    struct Case {
        const char *text;
        std::optional<long long> color;
    };
    const Case cases[] = {
        {"0", kDeflectionBlack},
        {"255", kDeflectionRed},
        {"-2147483630", kDeflectionInitialColor},
        {"", kDeflectionBlack},
        {"abc", std::nullopt},
        {"1E10", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StoredDeflectionColor(QString::fromLatin1(c.text)), c.color) << c.text;
}

} // namespace
