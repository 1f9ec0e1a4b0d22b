#include "flow_piping/press_loss_shapes.h"

#include <gtest/gtest.h>

namespace {

const QString kToStraight = QStringLiteral("流入部配管形状を０型（直管）に変更します。");
const QString kStraightAngle = QStringLiteral("流入部配管形状が０型（ストレート）なので、\n角度０度に変更します。");
const QString kEntranceAngle = QStringLiteral("流入部配管形状が１～３型なので、\n角度１８０度に変更します。");
const QString kReducerRatioOne = QStringLiteral("流入部配管径の比率が１.０なので、\n") + kToStraight;
const QString kReducerNoRatio = QStringLiteral("流入部配管径の比率が未入力なので、\n") + kToStraight;
const QString kReducerAngle = QStringLiteral("流入部配管形状が４型（レデューサー）なので、\n角度３０度に変更します。");
const QString kNoShape = QStringLiteral("流入部配管形状が未入力なので、Type 0（直管)として計算します。");

QString Closed(const QString &end)
{
    return end + QStringLiteral("配管径の比率がゼロでは閉塞です。配管径の比率を１に変更します");
}
QString RatioOne(const QString &end)
{
    return end + QStringLiteral("配管径の比率が１なので、角度をゼロに変更します");
}
QString AngleZero(const QString &end)
{
    return end + QStringLiteral("配管の角度がゼロなので、配管径の比率を１に変更します");
}

const QString kIn = QStringLiteral("流入");
const QString kOut = QStringLiteral("流出");

// Shape, inlet ratio, inlet angle, outlet ratio, outlet angle.
PressLossShapeTexts Shape(const char *type, const char *r0, const char *a0, const char *r1 = "1",
                          const char *a1 = "0")
{
    return {QString::fromUtf8(type), {QString::fromUtf8(r0), QString::fromUtf8(r1)},
            {QString::fromUtf8(a0), QString::fromUtf8(a1)}};
}

TEST(PressLossShapes, CorrectionsInTheirOrder)
{
    struct Case {
        const char *name;
        PressLossShapeTexts entered;
        PressLossShapeTexts corrected;
        QStringList messages;
    };
    const Case cases[] = {
        {"the shape picker's entrance", Shape("1", "0.01", "180"), Shape("1", "0.01", "180"), {}},
        {"straight pipe with an angle and a ratio", Shape("0", "0.5", "30"), Shape("0", "1", "0"),
         {kStraightAngle, AngleZero(kIn)}},
        {"entrance shape at 30°", Shape("2", "0.5", "30"), Shape("2", "0.5", "180"), {kEntranceAngle}},
        {"reducer at the ratio 1", Shape("4", "1", "30"), Shape("0", "1", "0"), {kReducerRatioOne}},
        {"reducer without a ratio", Shape("4", "", "30"), Shape("0", "1", "0"), {kReducerNoRatio}},
        {"reducer at 180°", Shape("4", "0.5", "180"), Shape("4", "0.5", "30"), {kReducerAngle}},
        {"reducer at 0°", Shape("4", "0.5", ""), Shape("4", "0.5", "30"), {kReducerAngle}},
        {"reducer with an angle", Shape("4", "0.5", "20"), Shape("4", "0.5", "20"), {}},
        {"closed inlet and outlet", Shape("1", "0", "180", "0", "30"), Shape("1", "1", "0", "1", "0"),
         {Closed(kIn), Closed(kOut)}},
        {"outlet ratio 1 with an angle", Shape("1", "0.01", "180", "1", "30"), Shape("1", "0.01", "180", "1", "0"),
         {RatioOne(kOut)}},
        {"outlet expansion at 0°", Shape("1", "0.01", "180", "2", "0"), Shape("1", "0.01", "180", "1", "0"),
         {AngleZero(kOut)}},
        {"empty outlet boxes", Shape("1", "0.01", "180", "", ""), Shape("1", "0.01", "180", "1", "0"), {}},
        {"empty shape", Shape("", "", ""), Shape("0", "1", "0"), {kNoShape}},
        {"empty shape over the picker's entrance", Shape("", "0.01", "180"), Shape("0", "1", "0"),
         {kStraightAngle, AngleZero(kIn), kNoShape}},
        {"a shape outside 0 to 4", Shape("12", "0.5", "30"), Shape("12", "0.5", "30"), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PressLossShapeReview review = ReviewPressLossShapes(c.entered);
        EXPECT_EQ(review.texts, c.corrected);
        EXPECT_EQ(review.messages, c.messages);
    }
}

} // namespace
