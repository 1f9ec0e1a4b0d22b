#include "common/calc_error.h"
#include "common/number_text.h"

#include <gtest/gtest.h>

TEST(NumberText, LeadingNumber)
{
    struct Case {
        const char *text;
        double expected;
    };
    const Case cases[] = {
        {"", 0},          {"abc", 0},        {"12.5kg", 12.5},   {" 1 2 3", 123},
        {"1,234", 1},     {"-3.5", -3.5},    {"+7", 7},          {".5", 0.5},
        {"1.2.3", 1.2},   {"1E3", 1000},     {"2.5D-1", 0.25},   {"1e", 1},
        {"&HFF", 255},    {"&O17", 15},      {"50:1", 50},       {"\t4\n2", 42},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(NumberText, WholeTextNumberRejectsNonNumbers)
{
    EXPECT_DOUBLE_EQ(WholeTextNumber(QStringLiteral(" 12.5 ")), 12.5);
    EXPECT_DOUBLE_EQ(WholeTextNumber(QStringLiteral("-1E-3")), -0.001);
    for (const char *bad : {"", "  ", "12a", "abc", "1,234"}) {
        try {
            WholeTextNumber(QString::fromUtf8(bad));
            ADD_FAILURE() << "no failure for " << bad;
        } catch (const CalcError &e) {
            EXPECT_EQ(e.kind(), CalcError::Kind::TypeMismatch);
        }
    }
}

TEST(NumberText, IntegerConversionRoundsHalfToEven)
{
    EXPECT_EQ(ToInt16(2.5), 2);
    EXPECT_EQ(ToInt16(3.5), 4);
    EXPECT_EQ(ToInt16(-2.5), -2);
    EXPECT_EQ(ToInt32(2.6), 3);
    EXPECT_EQ(ToInt16(QStringLiteral(" 7.5 ")), 8);
    EXPECT_THROW(ToInt16(32767.6), CalcError);
    EXPECT_THROW(ToInt16(QStringLiteral("x")), CalcError);
    EXPECT_DOUBLE_EQ(IntFloor(-2.5), -3);
    EXPECT_DOUBLE_EQ(IntFloor(2.5), 2);
}

TEST(NumberText, PlainAndBlankLedNumberText)
{
    struct Case {
        double value;
        const char *text;
    };
    const Case cases[] = {
        {0, "0"},          {4, "4"},           {-4, "-4"},          {0.5, "0.5"},
        {98.0665, "98.0665"}, {0.0001, "0.0001"}, {0.00001, "1E-05"}, {1.5e16, "1.5E+16"},
        {1234567890123456.0, "1.23456789012346E+15"}, {123456789012345.0, "123456789012345"},
        {-0.00012, "-0.00012"}, {-0.000012, "-1.2E-05"}, {0.1 + 0.2, "0.3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PlainNumberText(c.value), QString::fromLatin1(c.text)) << c.text;
    EXPECT_EQ(PlainNumberText(2.5f), QStringLiteral("2.5"));
    EXPECT_EQ(PlainNumberText(0.1f), QStringLiteral("0.1"));
    EXPECT_EQ(PlainNumberText(1.0e7f), QStringLiteral("1E+07"));
    EXPECT_EQ(PlainNumberText(1234567.0f), QStringLiteral("1234567"));
    EXPECT_EQ(BlankLedNumberText(4.0), QStringLiteral(" 4"));
    EXPECT_EQ(BlankLedNumberText(-4.0), QStringLiteral("-4"));
    EXPECT_EQ(BlankLedNumberText(0), QStringLiteral(" 0"));
}

TEST(NumberText, PrintedNumberTextDropsTheZeroBeforeThePoint)
{
    EXPECT_EQ(PrintedNumberText(0.5f), QStringLiteral(" .5"));
    EXPECT_EQ(PrintedNumberText(0.55f), QStringLiteral(" .55"));
    EXPECT_EQ(PrintedNumberText(6.4f), QStringLiteral(" 6.4"));
    EXPECT_EQ(PrintedNumberText(0.0f), QStringLiteral(" 0"));
    EXPECT_EQ(PrintedNumberText(-0.25f), QStringLiteral("-.25"));
}

TEST(NumberText, CompareTextIsOrdinal)
{
    EXPECT_LT(CompareText(QStringLiteral("B"), QStringLiteral("a")), 0);
    EXPECT_LT(CompareText(QStringLiteral("ab"), QStringLiteral("abc")), 0);
    EXPECT_EQ(CompareText(QStringLiteral("測温体"), QStringLiteral("測温体")), 0);
    EXPECT_GT(CompareText(QStringLiteral("b"), QStringLiteral("B")), 0);
}
