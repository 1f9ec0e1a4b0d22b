#include "flow_piping/ui/press_loss_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

constexpr int kPictureSize = 160;
constexpr double kAxis = 80.0;       // the pipe axis
constexpr double kPipeHalf = 20.0;   // half the pipe diameter d2
constexpr double kVesselHalf = 60.0; // half the upstream diameter d1

QFont LabelFont(int pixelSize)
{
    QFont font(QStringLiteral("IPAGothic"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

// The flow arrow along the axis from x1 to x2.
void DrawFlowArrow(QPainter &painter, double x1, double x2)
{
    painter.save();
    painter.setPen(QPen(Qt::darkBlue, 1.5));
    painter.drawLine(QPointF(x1, kAxis), QPointF(x2, kAxis));
    QPainterPath head;
    head.moveTo(x2, kAxis);
    head.lineTo(x2 - 9, kAxis - 4);
    head.lineTo(x2 - 9, kAxis + 4);
    head.closeSubpath();
    painter.fillPath(head, Qt::darkBlue);
    painter.restore();
}

// The walls of the pipe d2 from x to the right edge.
void DrawPipe(QPainter &painter, double x)
{
    painter.drawLine(QPointF(x, kAxis - kPipeHalf), QPointF(kPictureSize, kAxis - kPipeHalf));
    painter.drawLine(QPointF(x, kAxis + kPipeHalf), QPointF(kPictureSize, kAxis + kPipeHalf));
}

// The upstream vessel (d1) from the left edge to its wall at x, the wall
// closing down to the pipe opening.
void DrawVessel(QPainter &painter, double x)
{
    const double top = kAxis - kVesselHalf;
    const double bottom = kAxis + kVesselHalf;
    painter.drawLine(QPointF(0, top), QPointF(x, top));
    painter.drawLine(QPointF(0, bottom), QPointF(x, bottom));
    painter.drawLine(QPointF(x, top), QPointF(x, kAxis - kPipeHalf));
    painter.drawLine(QPointF(x, kAxis + kPipeHalf), QPointF(x, bottom));
}

void DrawShape(QPainter &painter, int shape)
{
    switch (shape) {
    case 0: // straight pipe
        painter.drawLine(QPointF(0, kAxis - kPipeHalf), QPointF(kPictureSize, kAxis - kPipeHalf));
        painter.drawLine(QPointF(0, kAxis + kPipeHalf), QPointF(kPictureSize, kAxis + kPipeHalf));
        DrawFlowArrow(painter, 20, 140);
        break;
    case 1: // sharp-edged entrance
        DrawVessel(painter, 80);
        DrawPipe(painter, 80);
        DrawFlowArrow(painter, 15, 140);
        break;
    case 2: { // rounded entrance
        constexpr double r = 18.0;
        const double top = kAxis - kVesselHalf;
        const double bottom = kAxis + kVesselHalf;
        painter.drawLine(QPointF(0, top), QPointF(80, top));
        painter.drawLine(QPointF(0, bottom), QPointF(80, bottom));
        painter.drawLine(QPointF(80, top), QPointF(80, kAxis - kPipeHalf - r));
        painter.drawLine(QPointF(80, kAxis + kPipeHalf + r), QPointF(80, bottom));
        painter.drawArc(QRectF(80, kAxis - kPipeHalf - 2 * r, 2 * r, 2 * r), 180 * 16, 90 * 16);
        painter.drawArc(QRectF(80, kAxis + kPipeHalf, 2 * r, 2 * r), 90 * 16, 90 * 16);
        DrawPipe(painter, 80 + r);
        DrawFlowArrow(painter, 15, 140);
        break;
    }
    case 3: { // re-entrant entrance: the pipe reaches into the vessel
        const double top = kAxis - kVesselHalf;
        const double bottom = kAxis + kVesselHalf;
        painter.drawLine(QPointF(0, top), QPointF(110, top));
        painter.drawLine(QPointF(0, bottom), QPointF(110, bottom));
        painter.drawLine(QPointF(110, top), QPointF(110, kAxis - kPipeHalf));
        painter.drawLine(QPointF(110, kAxis + kPipeHalf), QPointF(110, bottom));
        DrawPipe(painter, 60);
        DrawFlowArrow(painter, 15, 140);
        break;
    }
    case 4: { // reducer: a cone from d1 to d2
        constexpr double upstreamHalf = 45.0;
        painter.drawLine(QPointF(0, kAxis - upstreamHalf), QPointF(50, kAxis - upstreamHalf));
        painter.drawLine(QPointF(0, kAxis + upstreamHalf), QPointF(50, kAxis + upstreamHalf));
        painter.drawLine(QPointF(50, kAxis - upstreamHalf), QPointF(110, kAxis - kPipeHalf));
        painter.drawLine(QPointF(50, kAxis + upstreamHalf), QPointF(110, kAxis + kPipeHalf));
        DrawPipe(painter, 110);
        // The cone angle between the two walls, met on the axis.
        painter.save();
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawLine(QPointF(110, kAxis - kPipeHalf), QPointF(158, kAxis));
        painter.drawLine(QPointF(110, kAxis + kPipeHalf), QPointF(158, kAxis));
        painter.restore();
        DrawFlowArrow(painter, 15, 100);
        break;
    }
    default:
        break;
    }
}

} // namespace

QImage InletShapePicture(int shape)
{
    if (shape < 0 || shape > 4)
        return QImage();
    QImage image(kPictureSize, kPictureSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::FlatCap));
    DrawShape(painter, shape);
    painter.setFont(LabelFont(16));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(4, 2, 60, 20), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Type %1").arg(shape));
    return image;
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
