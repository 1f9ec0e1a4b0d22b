#include "common/calc_error.h"
#include "properties/reference_tables.h"
#include "shell/cv_rangeability.h"

#include <gtest/gtest.h>

TEST(CvRangeability, ModelFamilyRules)
{
    struct Case {
        const char *model;
        const char *catalogue;
        double cv;
        double expected;
    };
    const Case cases[] = {
        {"VSM-1", "50", 0.16, 30},  {"VSM-1", "50", 0.1599, 25}, {"VSM-1", "50", 0.02, 25},
        {"VSM-1", "50", 0.015, 50}, {"VSM-1", "50", 0.01, 20},   {"VSM-1", "50", 0, 20},
        {"81 A", "35", 0.15, 10},   {"81 A", "35", 0.5, 15},     {"81 A", "35", 0.8, 15},
        {"81 A", "35", 1.5, 25},    {"81 A", "35", 1.0, 35},     {"81 A", "35", 2.0, 35},
        {"81-A", "35", 0.1, 35},    {"VS10", "35", 0.1, 35},     {"X", "50:1", 0.1, 50},
        {"X", "", 0.1, 0},          {"VSM", "12.5", 0.015, 12.5},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(CvRangeabilityRule(QString::fromUtf8(c.model), QString::fromUtf8(c.catalogue), c.cv),
                         c.expected)
            << c.model << " " << c.cv;
}

TEST(CvRangeability, ReadsTheChosenCatalogueModel)
{
    ResetReferenceTables();
    gCvModelName(1, 2) = QStringLiteral("VSM-2");
    gCvRangeability(1, 2) = QStringLiteral("50");
    gCvModelName(0, 0) = QStringLiteral("10 GLOBE");
    gCvRangeability(0, 0) = QStringLiteral("30:1");
    EXPECT_DOUBLE_EQ(GetCvRangeability(1, 2, 0.2), 30);
    EXPECT_DOUBLE_EQ(GetCvRangeability(1, 2, 0.015), 50);
    EXPECT_DOUBLE_EQ(GetCvRangeability(0, 0, 0.2), 30);
    EXPECT_THROW(GetCvRangeability(6, 0, 0.2), CalcError);
    ResetReferenceTables();
}
