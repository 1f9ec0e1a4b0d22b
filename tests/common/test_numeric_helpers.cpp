#include "common/calc_error.h"
#include "common/checked_math.h"
#include "common/numeric_helpers.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(RoundOff, WorkedValues)
{
    struct Case {
        double x;
        int n;
        double expected;
    };
    const Case cases[] = {
        {2.5, 0, 3},          {-2.5, 0, -2},          {0.125, 2, 0.13},   {-0.125, 2, -0.12},
        {1234.5, -2, 1200},   {1.005, 2, 1},          {1234.5678, 2, 1234.57},
        {1234.5678, -1, 1230}, {0, 3, 0},             {0, -3, 0},         {2.4999, 0, 2},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(RoundOff(c.x, c.n), c.expected) << c.x << " " << c.n;
}

TEST(NumericHelpers, WorkedValues)
{
    EXPECT_DOUBLE_EQ(Interpolate(10, 20, 0, 5, 10), 15);
    EXPECT_DOUBLE_EQ(Interpolate(10, 20, 0, 15, 10), 25);
    EXPECT_DOUBLE_EQ(ScaleDPByFlow(100, 50, 100), 25);
    EXPECT_NEAR(CalcReynolds(3600, 100, 1), 12732.3972, 1e-9);
    EXPECT_NEAR(Sinh(1), std::sinh(1.0), 1e-15);
    EXPECT_NEAR(Cosh(1), std::cosh(1.0), 1e-15);
}

TEST(NumericHelpers, FailuresRaiseTypedErrorsNotInfinity)
{
    auto kindOf = [](auto &&call) {
        try {
            call();
        } catch (const CalcError &e) {
            return e.kind();
        }
        ADD_FAILURE() << "no failure";
        return CalcError::Kind::TypeMismatch;
    };
    using K = CalcError::Kind;
    EXPECT_EQ(kindOf([] { CalcReynolds(3600, 0, 1); }), K::DivisionByZero);
    EXPECT_EQ(kindOf([] { Interpolate(1, 2, 3, 4, 3); }), K::DivisionByZero);
    EXPECT_EQ(kindOf([] { ScaleDPByFlow(100, 50, 0); }), K::DivisionByZero);
    EXPECT_EQ(kindOf([] { Sinh(710); }), K::Overflow);
    EXPECT_EQ(kindOf([] { Cosh(-710); }), K::Overflow);
    EXPECT_EQ(kindOf([] { RoundOff(1e308, 2); }), K::Overflow);
}

TEST(CheckedMath, DivisionByZeroRaisesWithItsMessage)
{
    try {
        const double flow = 10.0;
        const double area = 0.0;
        checked::div(flow, area);
        FAIL() << "division by zero gave a number";
    } catch (const CalcError &e) {
        EXPECT_EQ(e.kind(), CalcError::Kind::DivisionByZero);
        EXPECT_EQ(e.message(), QStringLiteral("0 で除算しました。"));
        EXPECT_EQ(CalcFailureText(e), QStringLiteral("0 で除算しました。\nデータを見直してください。"));
    }
}

TEST(CheckedMath, OperationsRefuseWhatHasNoRealResult)
{
    using K = CalcError::Kind;
    auto kindOf = [](auto &&call) {
        try {
            call();
        } catch (const CalcError &e) {
            return e.kind();
        }
        return K::TypeMismatch;
    };
    EXPECT_EQ(kindOf([] { checked::sqrt(-1); }), K::NegativeSquareRoot);
    EXPECT_EQ(kindOf([] { checked::log(0); }), K::LogOfNonPositive);
    EXPECT_EQ(kindOf([] { checked::log10(-2); }), K::LogOfNonPositive);
    EXPECT_EQ(kindOf([] { checked::exp(1000); }), K::Overflow);
    EXPECT_EQ(kindOf([] { checked::pow(-8, 1.0 / 3); }), K::InvalidArgument);
    EXPECT_EQ(kindOf([] { checked::pow(0, -1); }), K::DivisionByZero);
    EXPECT_EQ(kindOf([] { checked::toInt16(40000); }), K::Overflow);
    EXPECT_EQ(kindOf([] { checked::toInt32(std::nan("")); }), K::Overflow);
    EXPECT_DOUBLE_EQ(checked::pow(-2, 3), -8);
    EXPECT_DOUBLE_EQ(checked::sqrt(0), 0);
}
