#include "common/bounded_array.h"

#include <gtest/gtest.h>

TEST(BoundedArray, IndexesWithinDeclaredBoundsAndRefusesOthers)
{
    Array2<int> table({{{1, 3}, {0, 1}}}, 7);
    table(1, 0) = 10;
    table(3, 1) = 31;
    EXPECT_EQ(table(1, 0), 10);
    EXPECT_EQ(table(3, 1), 31);
    EXPECT_EQ(table(2, 1), 7);
    EXPECT_EQ(table.lower(0), 1);
    EXPECT_EQ(table.upper(1), 1);
    EXPECT_THROW(table(0, 0), CalcError);
    EXPECT_THROW(table(4, 0), CalcError);
    EXPECT_THROW(table(1, 2), CalcError);
    EXPECT_FALSE(table.contains({1, -1}));
}
