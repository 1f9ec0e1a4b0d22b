#include "flow_piping/ui/vortex_range_chart.h"

#include <QPainter>
#include <QPen>

namespace {

constexpr double kUserSize = 100.0;
constexpr int kGridDivisions = 10;
// The sizes the rows are labelled with; fixed, as on the sheet's design.
const char *const kRowCaptions[] = {"15", "25", "40", "50", "80", "100", "150", "200", "250", "300"};

} // namespace

VortexRangeChart::VortexRangeChart(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture4"));
    setMinimumSize(240, 160);
}

QSize VortexRangeChart::sizeHint() const
{
    // 3420 by 1956 twips at 15 twips a pixel, with room for the captions.
    return QSize(228 + 48, 130 + 40);
}

void VortexRangeChart::clear()
{
    m_items.clear();
    update();
}

void VortexRangeChart::addLine(const QPointF &from, const QPointF &to, const QColor &color)
{
    m_items.push_back({Item::Kind::Line, from, to, color});
    update();
}

void VortexRangeChart::addBox(const QPointF &from, const QPointF &to, const QColor &color)
{
    m_items.push_back({Item::Kind::Box, from, to, color});
    update();
}

void VortexRangeChart::draw(const VortexChartPicture &picture)
{
    if (picture.minFlowLineX)
        addLine({*picture.minFlowLineX, 0.0}, {*picture.minFlowLineX, kUserSize}, QColor(255, 0, 0));
    for (const VortexBar &bar : picture.bars)
        addBox({bar.lowPct, bar.top()}, {bar.highPct, bar.bottom()}, QColor(0, 0, 255));
}

QRectF VortexRangeChart::plotArea() const
{
    const QFontMetrics metrics(font());
    const double left = metrics.horizontalAdvance(QStringLiteral("ﾒｰﾀｰ0")) + 8.0;
    const double bottom = 2.0 * metrics.height() + 6.0;
    const double right = metrics.horizontalAdvance(QStringLiteral("100")) / 2.0 + 2.0;
    return QRectF(left, 2.0, width() - left - right, height() - bottom - 2.0);
}

QPointF VortexRangeChart::toWidget(const QPointF &user) const
{
    const QRectF area = plotArea();
    return {area.left() + user.x() / kUserSize * area.width(), area.top() + user.y() / kUserSize * area.height()};
}

void VortexRangeChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF area = plotArea();
    painter.fillRect(area, palette().base());

    // Grid of tenths and the frame.
    QPen grid(palette().mid().color(), 1.0, Qt::DotLine);
    painter.setPen(grid);
    for (int k = 1; k < kGridDivisions; ++k) {
        const double x = area.left() + area.width() * k / kGridDivisions;
        const double y = area.top() + area.height() * k / kGridDivisions;
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    painter.setPen(palette().dark().color());
    painter.drawRect(area);

    // Captions: the sizes of the rows at the left, the scale under the chart.
    painter.setPen(palette().windowText().color());
    const QFontMetrics metrics(font());
    for (int i = 0; i < kVortexSizeCount; ++i) {
        const QRectF row(0.0, area.top() + area.height() * i / kGridDivisions, area.left() - 4.0,
                         area.height() / kGridDivisions);
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, QString::fromLatin1(kRowCaptions[i]));
    }
    for (int k = 0; k <= kGridDivisions; ++k) {
        const QString text = QString::number(k * 10);
        const double x = area.left() + area.width() * k / kGridDivisions;
        painter.drawText(QPointF(x - metrics.horizontalAdvance(text) / 2.0, area.bottom() + metrics.ascent() + 2.0),
                         text);
    }
    const QString axis = QStringLiteral("目盛(%)");
    painter.drawText(QPointF(area.center().x() - metrics.horizontalAdvance(axis) / 2.0,
                             area.bottom() + metrics.height() + metrics.ascent() + 2.0),
                     axis);
    // The axis title of the rows, clear of the scale caption "0".
    painter.drawText(QRectF(0.0, area.bottom() + 2.0, area.left() - metrics.horizontalAdvance(u'0') - 2.0,
                            2.0 * metrics.height()),
                     Qt::AlignRight | Qt::AlignTop, QStringLiteral("ﾒｰﾀｰ\nｻｲｽﾞ"));

    // What the sheet drew, clipped to the picture (a bar may run off its
    // right edge).
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Item &item : m_items) {
        const QPointF from = toWidget(item.from);
        const QPointF to = toWidget(item.to);
        if (item.kind == Item::Kind::Line) {
            painter.setPen(QPen(item.color, 1.0));
            painter.drawLine(from, to);
        } else {
            painter.fillRect(QRectF(from, to).normalized(), item.color);
        }
    }
}
