#include "flow_piping/ui/press_loss_pictures.h"

#include "properties/ui/frm_inlet_type.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

QFont LabelFont(int pixelSize)
{
    QFont font(QStringLiteral("IPAGothic"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

QImage PressLossInletPicture(int shape)
{
    if (shape < 0 || shape >= kInletShapeCount)
        return QImage();
    return InletShapePicture(shape, QSize(120, 120)).toImage();
}

PipeRunDrawing::PipeRunDrawing(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picPipeRun"));
    setMinimumSize(300, 100);
}

void PipeRunDrawing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().base());
    const double w = width();
    const double h = height();
    const double axis = h * 0.5;
    const double pipe = h * 0.12;    // half of d2
    const double large = h * 0.3;    // half of d1 and d3
    const double coneStart = w * 0.10;
    const double coneEnd = w * 0.22;
    const double outlet = w * 0.86;

    painter.setPen(QPen(palette().text().color(), 1.5));
    const std::array<QLineF, 12> walls = {
        QLineF(0, axis - large, coneStart, axis - large),          QLineF(0, axis + large, coneStart, axis + large),
        QLineF(coneStart, axis - large, coneEnd, axis - pipe),     QLineF(coneStart, axis + large, coneEnd, axis + pipe),
        QLineF(coneEnd, axis - pipe, outlet, axis - pipe),         QLineF(coneEnd, axis + pipe, outlet, axis + pipe),
        QLineF(outlet, axis - pipe, outlet, axis - large),         QLineF(outlet, axis + pipe, outlet, axis + large),
        QLineF(outlet, axis - large, w, axis - large),             QLineF(outlet, axis + large, w, axis + large),
        QLineF(coneEnd, axis - pipe, coneEnd, axis + pipe),        QLineF(outlet, axis - pipe, outlet, axis + pipe),
    };
    for (std::size_t i = 0; i < walls.size() - 2; ++i)
        painter.drawLine(walls[i]);
    // The inlet and outlet points.
    painter.setPen(QPen(Qt::red, 1, Qt::DashLine));
    painter.drawLine(walls[10]);
    painter.drawLine(walls[11]);

    // A valve among the fittings.
    const double valve = w * 0.55;
    QPainterPath bowtie;
    bowtie.moveTo(valve - 12, axis - pipe - 10);
    bowtie.lineTo(valve + 12, axis + pipe - 14);
    bowtie.lineTo(valve + 12, axis - pipe - 10);
    bowtie.lineTo(valve - 12, axis + pipe - 14);
    bowtie.closeSubpath();
    painter.setPen(QPen(palette().text().color(), 1));
    painter.drawPath(bowtie.translated(0, 12));

    painter.setFont(LabelFont(12));
    painter.setPen(palette().text().color());
    auto label = [&](double x, double y, const QString &text) {
        painter.drawText(QRectF(x - 40, y - 9, 80, 18), Qt::AlignCenter, text);
    };
    label(coneStart * 0.5, axis, QStringLiteral("d1"));
    label((coneEnd + valve) * 0.5, axis, QStringLiteral("d2"));
    label((outlet + w) * 0.5, axis, QStringLiteral("d3"));
    label(coneStart + 12, axis - large + 14, QStringLiteral("θ"));
    label(coneEnd, h - 9, QStringLiteral("流入点"));
    label(outlet, h - 9, QStringLiteral("流出点"));
    label(valve, 9, QStringLiteral("付属品"));
    label((valve + outlet) * 0.5, 9, QStringLiteral("配管"));
}
