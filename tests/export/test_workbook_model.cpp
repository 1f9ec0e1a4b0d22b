#include "export/workbook_model.h"

#include "export_fixture.h"

#include <gtest/gtest.h>

namespace {

struct CellCase {
    const char *text;
    const char *expected; // as CellText shows it
};

class CellRule : public ::testing::TestWithParam<CellCase>
{
};

TEST_P(CellRule, TypesTheTextAsAPlainDecimalOrKeepsIt)
{
    const CellCase &c = GetParam();
    EXPECT_EQ(CellText(CellFromText(QString::fromUtf8(c.text))), QString::fromUtf8(c.expected)) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, CellRule,
    ::testing::Values(CellCase {"101", "#101"}, CellCase {"0", "#0"}, CellCase {"-0.25", "#-0.25"},
                      CellCase {"1,234.5", "#1234.5"}, CellCase {"12,345,678", "#12345678"},
                      CellCase {"469,954", "#469954"}, CellCase {"1E-6", "#1E-06"}, CellCase {" 40 ", "#40"},
                      CellCase {"+3.", "#3"}, CellCase {".5", "#0.5"}, CellCase {"0.05", "#0.05"}));

INSTANTIATE_TEST_SUITE_P(
    Texts, CellRule,
    ::testing::Values(CellCase {"0101", "0101"}, CellCase {"007", "007"}, CellCase {"1,23", "1,23"},
                      CellCase {" 1/2", " 1/2"}, CellCase {"3/4", "3/4"}, CellCase {"1-2", "1-2"},
                      CellCase {"1:30", "1:30"}, CellCase {"50%", "50%"}, CellCase {"FT-101", "FT-101"},
                      CellCase {"16×1E-6", "16×1E-6"}, CellCase {"1,2345", "1,2345"}, CellCase {"1E999", "1E999"},
                      CellCase {"-", "-"}, CellCase {"1 000", "1 000"}, CellCase {"", ""}));

TEST(WorkbookSheet, KeepsTheLastValueOfACellAndTitlesAsText)
{
    WorkbookSheet sheet;
    sheet.setTitle(1, QStringLiteral("101"));
    sheet.setText(2, 3, QString());
    sheet.setText(2, 3, QStringLiteral("12.5"));
    sheet.setText(2, 4, QStringLiteral("x"));
    sheet.setText(2, 4, QString());

    EXPECT_EQ(CellText(sheet.cell(1, 1)), QStringLiteral("101"));
    EXPECT_TRUE(std::holds_alternative<QString>(sheet.cell(1, 1)));
    EXPECT_EQ(CellText(sheet.cell(2, 3)), QStringLiteral("#12.5"));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(sheet.cell(2, 4)));
    EXPECT_EQ(sheet.lastRow(), 2);
    EXPECT_EQ(sheet.lastColumn(), 3);
}

TEST(WorkbookModel, HasEightSheetsNumberedFromOne)
{
    WorkbookModel model;
    EXPECT_EQ(model.sheets().size(), 8u);
    EXPECT_NO_THROW(model.sheet(8));
    EXPECT_THROW(model.sheet(0), CalcError);
    EXPECT_THROW(model.sheet(9), CalcError);
}

} // namespace
