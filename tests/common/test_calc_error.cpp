#include "common/calc_error.h"

#include <gtest/gtest.h>

TEST(CalcError, MessageNamesTheKindAndTheDetail)
{
    EXPECT_EQ(CalcError(CalcError::Kind::DivisionByZero).message(), QStringLiteral("0 で除算しました。"));
    EXPECT_EQ(CalcError(CalcError::Kind::InvalidArgument, QStringLiteral("Kaf")).message(),
              QStringLiteral("関数に渡す値が範囲外です。（Kaf）"));
    // An iteration that does not converge names the iterated value first.
    EXPECT_EQ(CalcError(CalcError::Kind::NoConvergence, QStringLiteral("膨張補正係数")).message(),
              QStringLiteral("膨張補正係数の繰り返し計算が収束しませんでした。"));
    EXPECT_EQ(CalcFailureText(CalcError(CalcError::Kind::NoConvergence)),
              QStringLiteral("繰り返し計算が収束しませんでした。\nデータを見直してください。"));
}
