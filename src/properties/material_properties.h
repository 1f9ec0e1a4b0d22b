#pragma once

// Properties of the eight materials of gMaterial at a temperature, each from
// a low- and a high-range cubic fit a + b T + c T² + d T³. A temperature
// outside the fitted span shows "推算式適用温度は<lo>～<up>℃です。" with
// the property's title and gives empty; so does every temperature when the
// property's low-range fit is empty (no text in any item). A material index
// outside 0..7 raises CalcError IndexOutOfRange.

#include <optional>

// Density, kg/m³ rounded to 0 decimals, at the temperature t (°C) given.
// Empty without a message when the material has no low-range density fit.
std::optional<double> EstMaterialDensity(int material, double t);

// Young's modulus, kg/mm², at gTempC, 0 decimals.
std::optional<double> EstMaterialYoung(int material);

// Allowable stress, kg/mm², at gTempC, 1 decimal.
std::optional<double> EstMaterialAllowStress(int material);

// Linear expansion coefficient × 10⁶, at gTempC, 1 decimal.
std::optional<double> EstMaterialExpansion(int material);
