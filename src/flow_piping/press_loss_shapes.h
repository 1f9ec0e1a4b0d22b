#pragma once

// The checks of the inlet and outlet shapes that the calculate button runs
// before the loss coefficients: each corrects an entry that contradicts
// another and says so.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The texts of the shape boxes: txtInletType, txt管径比率(0..1) and
// txt円錐角度(0..1) (0 the inlet, 1 the outlet).
struct PressLossShapeTexts {
    QString inletType;
    std::array<QString, 2> ratio;
    std::array<QString, 2> angle;

    bool operator==(const PressLossShapeTexts &) const = default;
};

struct PressLossShapeReview {
    PressLossShapeTexts texts; // the texts after the corrections
    QStringList messages;      // one per correction, in order
};

// In this order: the inlet angle by the inlet shape (0 → 0°, 1 to 3 → 180°,
// a reducer with a ratio of 1 or none becomes shape 0, a reducer at 0° or
// 180° gets 30°); for the inlet and then the outlet an empty ratio becomes
// "1" and an empty angle "0", a ratio of 0 becomes "1" with "0", a ratio of 1
// takes the angle 0, another ratio at the angle 0 becomes "1"; an empty shape
// becomes "0" with "1" and "0". Numbers are read as leading numbers.
PressLossShapeReview ReviewPressLossShapes(const PressLossShapeTexts &texts);

// The inlet shape a shape box names: its leading number as a whole number
// (halves to even; 0 for a text without a number); none for a number beyond
// the range of a whole number.
std::optional<int> InletShapeNumber(const QString &text);
