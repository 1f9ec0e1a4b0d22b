#include "export/sheet_layout.h"

#include "shell/tag_table.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// The format calls of the layout as the sheets' description lists them: a
// format and the columns it is set on ("AA to AB" a range).
struct FormatCall {
    const char16_t *sheet;
    const char16_t *format;
    const char *columns;
};

const FormatCall kFormatCalls[] = {
    {u"⊿P Flow", u"#,##0_ ", "E, F, W, AC, AH, AQ, AR"},
    {u"⊿P Flow", u"#,##0.0_ ", "J, AA"},
    {u"⊿P Flow", u"#,##0.00_ ", "A, AD, AE, AO"},
    {u"⊿P Flow", u"#,##0.000_ ", "H, U"},
    {u"⊿P Flow", u"#,##0.0000_ ", "L, N, T, Z, AF, AK, AL"},
    {u"⊿P Flow", u"#,##0.00000_ ", "Y, AI, AJ"},
    {u"Integral", u"#,##0_ ", "E, F, W, AC, AE"},
    {u"Integral", u"#,##0.0_ ", "J"},
    {u"Integral", u"#,##0.00_ ", "A, AD, AF"},
    {u"Integral", u"#,##0.000_ ", "H, U, AA, AB"},
    {u"Integral", u"#,##0.0000_ ", "L, N, T, Z"},
    {u"Integral", u"#,##0.00000_ ", "Y"},
    {u"Vortex", u"#,##0_ ", "D, E, T, U, V"},
    {u"Vortex", u"#,##0.0_ ", "I, W"},
    {u"Vortex", u"#,##0.00_ ", "P"},
    {u"Vortex", u"#,##0.000_ ", "G"},
    {u"Vortex", u"#,##0.0000_ ", "K, M, O"},
    {u"TW", u"#,##0_ ", "N, R, S, Z, AA to AB"},
    {u"TW", u"#,##0.0_ ", "F, U, AE to AH"},
    {u"TW", u"#,##0.00_ ", "AD, AI to AL"},
    {u"TW", u"#,##0.000_ ", "D, AC, AM to AO"},
    {u"TW", u"#,##0.0000_ ", "H, J"},
    {u"CV", u"#,##0_ ", "D, AJ, AR, AT"},
    {u"CV", u"#,##0.0_ ", "K, S, AB, AK to AN, AP, AS"},
    {u"CV", u"#,##0.00_ ", "AA, AD"},
    {u"CV", u"#,##0.000_ ", "F, I, Q, V"},
    {u"CV", u"#,##0.0000_ ", "M, O"},
    {u"CV", u"#,##0.00000_ ", "W to X, AQ"},
    {u"圧力損失", u"#,##0_ ", "D, V, AM"},
    {u"圧力損失", u"#,##0.0_ ", "H, T"},
    {u"圧力損失", u"#,##0.00_ ", "U, AH, AJ, AN to AO, AU"},
    {u"圧力損失", u"#,##0.000_ ", "F, AP to AQ"},
    {u"圧力損失", u"#,##0.0000_ ", "J, L, O, AR, AS to AT, AV"},
    {u"圧力損失", u"#,##0.000000_ ", "AL"},
    {u"制限ｵﾘﾌｨｽ", u"#,##0_ ", "D, V"},
    {u"制限ｵﾘﾌｨｽ", u"#,##0.0_ ", "J, X, AB, AC"},
    {u"制限ｵﾘﾌｨｽ", u"#,##0.00_ ", "AD to AE, AH to AL"},
    {u"制限ｵﾘﾌｨｽ", u"#,##0.000_ ", "F, H, S, AF"},
    {u"制限ｵﾘﾌｨｽ", u"#,##0.0000_ ", "L, N"},
    {u"制限ｵﾘﾌｨｽ", u"#,##0.00000_ ", "AG"},
};

int columnNumber(const QString &letters)
{
    int number = 0;
    for (QChar c : letters)
        number = number * 26 + (c.unicode() - 'A' + 1);
    return number;
}

std::vector<int> columnList(const char *text)
{
    std::vector<int> columns;
    for (const QString &item : QString::fromLatin1(text).split(QStringLiteral(", "))) {
        const QStringList range = item.split(QStringLiteral(" to "));
        for (int column = columnNumber(range.first()); column <= columnNumber(range.last()); ++column)
            columns.push_back(column);
    }
    return columns;
}

int sheetNumber(QStringView name)
{
    for (std::size_t i = 0; i < CalcType::RecordTypes.size(); ++i)
        if (CalcType::RecordTypes[i] == name)
            return int(i) + 1;
    return 0;
}

TEST(SheetLayout, ColumnFormatsAgreeWithTheFormatCalls)
{
    // (sheet, column) -> format, from the calls; a column set twice fails.
    std::map<std::pair<int, int>, QString> called;
    for (const FormatCall &call : kFormatCalls) {
        const int s = sheetNumber(QStringView(call.sheet));
        ASSERT_GT(s, 0) << QString::fromUtf16(call.sheet).toStdString();
        for (int column : columnList(call.columns)) {
            const bool fresh = called.emplace(std::pair(s, column), QString::fromUtf16(call.format)).second;
            EXPECT_TRUE(fresh) << "sheet " << s << " column " << column << " has two formats";
        }
    }
    for (int s = 1; s <= 8; ++s) {
        for (int column = 1; column <= SheetColumnCount(s); ++column) {
            const auto found = called.find({s, column});
            const QString expected = found == called.end() ? QString() : found->second;
            EXPECT_EQ(NumberFormatText(SheetColumnDecimals(s, column)), expected) << "sheet " << s << " column " << column;
        }
    }
    for (const auto &[position, format] : called)
        EXPECT_LE(position.second, SheetColumnCount(position.first)) << "a format beyond the titled columns";
}

TEST(SheetLayout, ColumnCountsAndTheSevenFormats)
{
    const int counts[] = {44, 32, 24, 44, 30, 46, 49, 38};
    for (int s = 1; s <= 8; ++s)
        EXPECT_EQ(SheetColumnCount(s), counts[s - 1]) << s;
    EXPECT_EQ(NumberFormatText(0), QStringLiteral("#,##0_ "));
    EXPECT_EQ(NumberFormatText(6), QStringLiteral("#,##0.000000_ "));
    EXPECT_EQ(NumberFormatText(-1), QString());
    EXPECT_THROW(SheetColumnCount(9), CalcError);
    EXPECT_THROW(SheetColumnTitle(1, 45), CalcError);
}

TEST(SheetLayout, PreparedSheetsCarryNamesTitlesAndFormats)
{
    WorkbookModel model;
    std::vector<int> progress;
    PrepareSheets(model, [&](int value) { progress.push_back(value); });

    EXPECT_EQ(progress, (std::vector<int> {2, 3, 4, 5, 6, 7, 8, 9}));
    for (int s = 1; s <= 8; ++s)
        EXPECT_EQ(model.sheet(s).name(), CalcType::RecordTypes[std::size_t(s - 1)].toString());
    const WorkbookSheet &dpFlow = model.sheet(1);
    EXPECT_EQ(std::get<QString>(dpFlow.cell(1, 1)), QStringLiteral("Tag No."));
    EXPECT_EQ(std::get<QString>(dpFlow.cell(1, 38)), QStringLiteral("β"));
    EXPECT_EQ(dpFlow.columnFormat(1), QStringLiteral("#,##0.00_ "));
    EXPECT_EQ(dpFlow.columnFormat(26), QStringLiteral("#,##0.0000_ "));
    // "Integral" column Q has no title; every later title stands over its data.
    const WorkbookSheet &integral = model.sheet(2);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(integral.cell(1, 17)));
    EXPECT_EQ(std::get<QString>(integral.cell(1, 18)), QStringLiteral("飽和水蒸気圧"));
    EXPECT_EQ(std::get<QString>(model.sheet(8).cell(1, 38)), QStringLiteral("変形量(mm)"));
    EXPECT_TRUE(model.sheet(5).columnFormats().empty());
    EXPECT_EQ(model.sheet(5).lastColumn(), 30);
}

} // namespace
