#include "flow_piping/press_loss_shapes.h"

#include "common/calc_error.h"
#include "common/checked_math.h"
#include "common/number_text.h"

namespace {

const QString kZero = QStringLiteral("0");
const QString kOne = QStringLiteral("1");

QString Lines(const QString &first, const QString &second)
{
    return first + QLatin1Char('\n') + second;
}

// "流入" or "流出", the start of the messages about end k.
QString EndName(int k)
{
    return k == 0 ? QStringLiteral("流入") : QStringLiteral("流出");
}

void ReviewInletAngle(PressLossShapeReview &review)
{
    PressLossShapeTexts &t = review.texts;
    const double shape = LeadingNumber(t.inletType);
    const double angle = LeadingNumber(t.angle[0]);
    const QString toStraight = QStringLiteral("流入部配管形状を０型（直管）に変更します。");
    if (shape == 0.0) {
        if (angle != 0.0)
            review.messages << Lines(QStringLiteral("流入部配管形状が０型（ストレート）なので、"),
                                     QStringLiteral("角度０度に変更します。"));
        t.angle[0] = kZero;
    } else if (shape >= 1.0 && shape <= 3.0) {
        if (angle != 180.0)
            review.messages << Lines(QStringLiteral("流入部配管形状が１～３型なので、"),
                                     QStringLiteral("角度１８０度に変更します。"));
        t.angle[0] = QStringLiteral("180");
    } else if (shape == 4.0) {
        const double ratio = LeadingNumber(t.ratio[0]);
        if (ratio == 1.0) {
            review.messages << Lines(QStringLiteral("流入部配管径の比率が１.０なので、"), toStraight);
            t.inletType = kZero;
            t.angle[0] = kZero;
        } else if (ratio == 0.0) {
            review.messages << Lines(QStringLiteral("流入部配管径の比率が未入力なので、"), toStraight);
            t.angle[0] = kZero;
            t.inletType = kZero;
        } else if (angle == 0.0 || angle == 180.0) {
            review.messages << Lines(QStringLiteral("流入部配管形状が４型（レデューサー）なので、"),
                                     QStringLiteral("角度３０度に変更します。"));
            t.angle[0] = QStringLiteral("30");
        }
    }
}

void ReviewEnd(PressLossShapeReview &review, int k)
{
    QString &ratioText = review.texts.ratio[std::size_t(k)];
    QString &angleText = review.texts.angle[std::size_t(k)];
    if (ratioText.isEmpty())
        ratioText = kOne;
    if (angleText.isEmpty())
        angleText = kZero;

    const double ratio = LeadingNumber(ratioText);
    if (ratio == 0.0) {
        review.messages << EndName(k) + QStringLiteral("配管径の比率がゼロでは閉塞です。配管径の比率を１に変更します");
        ratioText = kOne;
        angleText = kZero;
    } else if (ratio == 1.0) {
        if (LeadingNumber(angleText) != 0.0) {
            review.messages << EndName(k) + QStringLiteral("配管径の比率が１なので、角度をゼロに変更します");
            angleText = kZero;
        }
    } else if (LeadingNumber(angleText) == 0.0) {
        review.messages << EndName(k) + QStringLiteral("配管の角度がゼロなので、配管径の比率を１に変更します");
        ratioText = kOne;
    }
}

} // namespace

PressLossShapeReview ReviewPressLossShapes(const PressLossShapeTexts &texts)
{
    PressLossShapeReview review {texts, {}};
    ReviewInletAngle(review);
    ReviewEnd(review, 0);
    ReviewEnd(review, 1);
    if (review.texts.inletType.isEmpty()) {
        review.messages << QStringLiteral("流入部配管形状が未入力なので、Type 0（直管)として計算します。");
        review.texts.inletType = kZero;
        review.texts.ratio[0] = kOne;
        review.texts.angle[0] = kZero;
    }
    return review;
}

std::optional<int> InletShapeNumber(const QString &text)
{
    try {
        return checked::toInt32(LeadingNumber(text));
    } catch (const CalcError &) {
        return std::nullopt;
    }
}
