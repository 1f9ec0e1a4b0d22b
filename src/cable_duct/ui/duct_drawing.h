#pragma once

// The structure drawing of the duct window "ケーブルダクト構造図": a duct
// cover, the Type-A trough (one U channel with inward top folds) and the
// Type-B separate type with its dimensions A, B, C and t. Drawn in code at
// a fixed 290 × 376 pixels.

#include <QWidget>

class DuctDrawing : public QWidget
{
    Q_OBJECT
public:
    explicit DuctDrawing(QWidget *parent = nullptr);

    static constexpr int kWidth = 290;
    static constexpr int kHeight = 376;

protected:
    void paintEvent(QPaintEvent *event) override;
};
