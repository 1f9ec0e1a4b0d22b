#pragma once

// The range chart of the vortex sheet ("Picture4"): a picture of 100 by 100
// user units (x from the left, y from the top) over a dotted grid of tenths,
// with the scale captions 0 to 100 % under it and the meter sizes of the ten
// rows at its left. What the sheet draws on it (the red minimum-flow line
// and the blue bars) is kept as a display list, which clearing empties; the
// grid and captions stay.

#include "flow_piping/vortex_sizing.h"

#include <QColor>
#include <QPointF>
#include <QWidget>

#include <vector>

class VortexRangeChart : public QWidget
{
    Q_OBJECT
public:
    struct Item {
        enum class Kind { Line, Box };
        Kind kind = Kind::Line;
        QPointF from;
        QPointF to;
        QColor color;
        bool operator==(const Item &) const = default;
    };

    explicit VortexRangeChart(QWidget *parent = nullptr);

    // Empties the display list (lines and bars; the grid stays).
    void clear();
    void addLine(const QPointF &from, const QPointF &to, const QColor &color);
    void addBox(const QPointF &from, const QPointF &to, const QColor &color);
    // The minimum-flow line (red, full height) and a blue bar per range.
    void draw(const VortexChartPicture &picture);

    const std::vector<Item> &items() const { return m_items; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The drawing area within the widget (the captions around it).
    QRectF plotArea() const;
    QPointF toWidget(const QPointF &user) const;

    std::vector<Item> m_items;
};
