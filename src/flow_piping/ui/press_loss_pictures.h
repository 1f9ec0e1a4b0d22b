#pragma once

// The pictures of the pressure-loss sheet: the five inlet shapes, as the
// inlet-shape picker draws them, that the sheet shows beside its shape box
// and prints framed on the calculation sheet; and the drawing of the pipe
// run that names the diameters and points of the sheet.

#include <QImage>
#include <QWidget>

// The picture of inlet shape 0 to 4 (0 straight pipe; 1 sharp-edged, 2
// rounded, 3 re-entrant entrance; 4 reducer), a square; a null image for any
// other number.
QImage PressLossInletPicture(int shape);

// The pipe run between the inlet point and the outlet point: the upstream
// diameter d1, the inlet with its angle θ, the pipe d2 with its fittings,
// the outlet to d3.
class PipeRunDrawing : public QWidget
{
    Q_OBJECT
public:
    explicit PipeRunDrawing(QWidget *parent = nullptr);

    QSize sizeHint() const override { return {360, 120}; }

protected:
    void paintEvent(QPaintEvent *event) override;
};
