#pragma once

// The fixed dimension sketch beside the well data: a tapered protection tube
// in section, its bore, solid tip and insertion, with the names of the
// dimensions the sheet asks for.

#include <QWidget>

class WellSketch : public QWidget
{
    Q_OBJECT
public:
    explicit WellSketch(QWidget *parent = nullptr);

    QSize sizeHint() const override { return {260, 190}; }

protected:
    void paintEvent(QPaintEvent *event) override;
};
