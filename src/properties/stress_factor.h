#pragma once

// The stress-concentration factor Kt at the support of a thermowell, taken as
// a stepped solid shaft whose support diameter is twice the root diameter d,
// with the fillet radius r at the step.

#include <QString>

#include <optional>

// Kt for the root diameter d and the fillet radius r (mm): with x = 2r/d (a
// 32-bit float), Kt = 1 / (1.3035 x³ − 2.5204 x² + 1.8512 x + 0.286) as a
// 32-bit float, at least 1. None when x >= 1, where the fit ends (the radius
// is half the diameter or more). A zero diameter raises CalcError.
std::optional<float> StressConcentrationFactor(float d, double r);

// The refusal of a radius beyond the fit, with its title.
inline const QString kStressFactorTitle = QStringLiteral("応力集中係数");
inline const QString kStressFactorRadiusTooLarge = QStringLiteral("面取り半径/保護管直径が0.5以上は計算できません。");
