#include "common/shift_jis.h"
#include "shell/tag_table.h"

#include <gtest/gtest.h>

TEST(TagTable, TypeStringsAreStoredExactly)
{
    EXPECT_EQ(CalcType::DPFlow.at(0).unicode(), 0x22BF);
    // 制限ｵﾘﾌｨｽ is half-width katakana: 2 + 2 + 5 bytes.
    EXPECT_EQ(ShiftJis::byteLength(CalcType::RestrictionOrifice.toString()), 9);
    for (QStringView type : CalcType::RecordTypes)
        EXPECT_TRUE(IsRecordType(type)) << type.toString().toStdString();
    for (QStringView type : {CalcType::CableDuct, CalcType::PropertyEstimation, CalcType::EditCV,
                             CalcType::EditProp, CalcType::Material, QStringView(u"Orifice"),
                             QStringView(u"cv"), QStringView(u"CV "), QStringView()})
        EXPECT_FALSE(IsRecordType(type)) << type.toString().toStdString();
}

TEST(TagTable, ListRowPadsTagNumberTo28Bytes)
{
    struct Case {
        QString tag;
        int blanks;
    };
    const Case cases[] = {
        {QString(26, u'A'), 2},                 // the longest a sheet's tag box gives
        {QString(13, u'計'), 2},                 // 13 double-byte characters are 26 bytes too
        {QString(27, u'A'), 1},                 // LeftAnsiBytes may return 27 bytes
        {QString(12, u'計') + u'A' + u'計', 1}, // 27 bytes, the last character crossing 26
        {QStringLiteral("ﾀｸﾞ"), 25},           // half-width katakana: one byte each
        {QString(), 28},
        {QString(28, u'A'), 1},                 // from a file written elsewhere
        {QString(40, u'A'), 1},
    };
    for (const Case &c : cases) {
        const QString text = TagListRowText(c.tag, QStringLiteral("CV"));
        EXPECT_EQ(text, c.tag + QString(c.blanks, u' ') + QStringLiteral("CV")) << c.tag.toStdString();
    }
}

TEST(TagTable, RowOperationsMoveAllFiftyOneFields)
{
    Array2<QString> table = NewTagTable();
    for (int field = 0; field <= kTagLastField; ++field) {
        table(1, field) = QStringLiteral("a%1").arg(field);
        table(2, field) = QStringLiteral("b%1").arg(field);
    }
    SwapTagRows(table, 1, 2);
    EXPECT_EQ(table(1, 50), QStringLiteral("b50"));
    EXPECT_EQ(table(2, 0), QStringLiteral("a0"));
    CopyTagRow(table, 1, 3);
    EXPECT_EQ(table(3, 50), QStringLiteral("b50"));
    ClearTagRow(table, 1);
    for (int field = 0; field <= kTagLastField; ++field)
        EXPECT_TRUE(table(1, field).isEmpty());
    EXPECT_THROW(table(301, 0), CalcError);
}
