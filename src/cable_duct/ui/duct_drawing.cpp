#include "cable_duct/ui/duct_drawing.h"

#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace {

// A dimension between two points with arrow heads at both ends and its
// letter beside the middle.
void Dimension(QPainter &painter, QPointF from, QPointF to, const QString &letter, QPointF letterOffset)
{
    painter.drawLine(from, to);
    const QLineF line(from, to);
    for (const auto &[tip, direction] : {std::pair {from, line.unitVector()}, std::pair {to, QLineF(to, from).unitVector()}}) {
        const QPointF along = direction.p2() - direction.p1();
        const QPointF across(-along.y(), along.x());
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(tip + along * 6 + across * 3);
        head.lineTo(tip + along * 6 - across * 3);
        head.closeSubpath();
        painter.fillPath(head, painter.pen().color());
    }
    painter.drawText(line.center() + letterOffset, letter);
}

void Caption(QPainter &painter, const QRectF &box, const QString &text)
{
    painter.drawText(box, Qt::AlignCenter, text);
}

} // namespace

DuctDrawing::DuctDrawing(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picDuctDraw"));
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void DuctDrawing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen plate(Qt::black, 2.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const QPen thin(Qt::black, 1.0);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);

    // The cover: a plate whose edges are bent down.
    painter.setPen(plate);
    painter.drawPolyline(QPolygonF({{50, 42}, {50, 30}, {240, 30}, {240, 42}}));
    painter.setPen(thin);
    Caption(painter, QRectF(0, 46, kWidth, 16), QStringLiteral("カバー"));

    // Type-A: one U channel, its top edges folded inwards.
    painter.setPen(plate);
    painter.drawPolyline(QPolygonF({{82, 90}, {60, 90}, {60, 170}, {230, 170}, {230, 90}, {208, 90}}));
    painter.setPen(thin);
    Caption(painter, QRectF(0, 176, kWidth, 16), QStringLiteral("Type-A"));

    // Type-B: two channels of depth B with flanges C, joined by the bottom.
    painter.setPen(plate);
    painter.drawPolyline(QPolygonF({{84, 232}, {60, 232}, {60, 320}, {84, 320}}));
    painter.drawPolyline(QPolygonF({{206, 232}, {230, 232}, {230, 320}, {206, 320}}));
    painter.drawLine(QPointF(84, 316), QPointF(206, 316));
    painter.setPen(thin);
    Dimension(painter, {60, 338}, {230, 338}, QStringLiteral("A"), {-4, 14});
    Dimension(painter, {40, 232}, {40, 320}, QStringLiteral("B"), {-16, 4});
    painter.drawLine(QPointF(44, 232), QPointF(58, 232));
    painter.drawLine(QPointF(44, 320), QPointF(58, 320));
    Dimension(painter, {60, 218}, {84, 218}, QStringLiteral("C"), {-4, -4});
    painter.drawLine(QPointF(84, 214), QPointF(84, 230));
    painter.drawLine(QPointF(230, 276), QPointF(256, 262));
    painter.drawText(QPointF(258, 264), QStringLiteral("t"));
    Caption(painter, QRectF(0, 354, kWidth, 16), QStringLiteral("Type-B（ｾﾊﾟﾚｰﾄ型）"));
}
