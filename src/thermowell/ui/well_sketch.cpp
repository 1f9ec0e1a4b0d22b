#include "thermowell/ui/well_sketch.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// An arrowed dimension line between two points, its name beside it.
void dimension(QPainter &p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    const QPointF along = (to - from) / std::max(1.0, std::hypot(to.x() - from.x(), to.y() - from.y())) * 5.0;
    const QPointF across(-along.y() * 0.6, along.x() * 0.6);
    p.drawLine(from, from + along + across);
    p.drawLine(from, from + along - across);
    p.drawLine(to, to - along + across);
    p.drawLine(to, to - along - across);
}

} // namespace

WellSketch::WellSketch(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setMinimumSize(sizeHint());
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void WellSketch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    const double h = height();
    // The well lies horizontally: the root (flange side) on the left, the
    // tip on the right.
    const double rootX = w * 0.12;
    const double tipX = w * 0.84;
    const double axis = h * 0.45;
    const double rootHalf = h * 0.13;
    const double tipHalf = h * 0.09;
    const double boreHalf = h * 0.04;
    const double solidX = tipX - w * 0.08;

    // Outline, bore and solid tip.
    QPainterPath outline;
    outline.moveTo(rootX, axis - rootHalf);
    outline.lineTo(tipX, axis - tipHalf);
    outline.lineTo(tipX, axis + tipHalf);
    outline.lineTo(rootX, axis + rootHalf);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(0xD8, 0xD8, 0xD8));
    p.drawPath(outline);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(rootX, axis - boreHalf, solidX - rootX, 2 * boreHalf));
    // The wall of the pipe or tank the well stands in.
    const double wallX = rootX + (tipX - rootX) * 0.4;
    p.setPen(QPen(Qt::darkGray, 3));
    p.drawLine(QPointF(wallX, h * 0.08), QPointF(wallX, h * 0.70));

    p.setPen(QPen(Qt::blue, 1));
    p.setFont(QFont(font().family(), 8));
    const QFontMetricsF metrics(p.font());
    auto label = [&](const QString &text, QPointF centre) {
        const QRectF box(centre.x() - metrics.horizontalAdvance(text) / 2, centre.y() - metrics.height() / 2,
                         metrics.horizontalAdvance(text), metrics.height());
        p.fillRect(box, Qt::white);
        p.drawText(box, Qt::AlignCenter, text);
    };

    const double lengthY = h * 0.86;
    dimension(p, {rootX, lengthY}, {tipX, lengthY});
    label(QStringLiteral(" 保護管長 L "), {(rootX + tipX) / 2, lengthY});
    const double insertY = h * 0.74;
    dimension(p, {wallX, insertY}, {tipX, insertY});
    label(QStringLiteral(" 挿入長 Le "), {(wallX + tipX) / 2, insertY});
    const double tipY = h * 0.12;
    dimension(p, {solidX, tipY}, {tipX, tipY});
    label(QStringLiteral("先端厚さ"), {(solidX + tipX) / 2, tipY - metrics.height() * 0.7});
    dimension(p, {rootX - 10, axis - rootHalf}, {rootX - 10, axis + rootHalf});
    label(QStringLiteral("根元外経"), {rootX + 2, axis + rootHalf + metrics.height()});
    dimension(p, {tipX + 10, axis - tipHalf}, {tipX + 10, axis + tipHalf});
    label(QStringLiteral("先端外経"), {tipX - 6, axis + tipHalf + metrics.height()});
    const double boreX = rootX + (wallX - rootX) * 0.5;
    dimension(p, {boreX, axis - boreHalf}, {boreX, axis + boreHalf});
    label(QStringLiteral("保護管内径"), {boreX, axis - rootHalf - metrics.height() * 0.8});
}
