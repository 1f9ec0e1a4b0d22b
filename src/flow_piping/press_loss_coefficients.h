#pragma once

// The loss coefficients of a pipe run: the inlet and outlet shapes, the
// fittings and the pipe friction factor.

#include "flow_piping/press_loss_record.h"

#include <array>
#include <optional>

// The inlet shapes: 0 straight pipe (no inlet loss); 1, 2 and 3 entrance
// shapes with the inlet angle 180°; 4 a reducer (a cone with an angle).
inline constexpr int kLastInletShape = 4;

// The contraction polynomial C(r) of a diameter ratio below 1:
// −0.32828 r³ + 0.174242 r² − 0.35051 r + 0.491818, a negative value taken
// as 0.
double ContractionZeta(double ratio);

// The expansion rule E(θ) of a cone angle in degrees: below 8° 0.13, below
// 40° 0.011 θ^1.22, below 120° a cubic in θ raised to at least 1.0, from
// 120° 1.0.
double ExpansionZeta(double angle);

// The inlet coefficient ζin of inlet shape `shape` (the number of the shape
// box), the diameter ratio d2/d1 and the cone angle, rounded to 3 decimals
// and kept as a 32-bit float: 0 at a ratio of 1, E(θ) at an expansion, by
// the shape at a contraction. None at a contraction whose shape is not 1, 2,
// 3 or 4 (the shape checks leave a straight pipe no contraction).
std::optional<float> InletZeta(double shape, double ratio, double angle);

// The outlet coefficient ζout of the diameter ratio d3/d2 and the cone angle,
// rounded to 3 decimals as a 32-bit float: 0 at a ratio of 1; at a
// contraction 0.1 below 40°, 0.04 below 180°, C(r) from 180°; E(θ) at an
// expansion.
float OutletZeta(double ratio, double angle);

// Σ ζ(i) × count(i) over the ten fitting kinds (ζ from gFittingZeta), not
// rounded.
double SumFittingZeta(const std::array<double, PressLossField::kFittingKinds> &counts);

// The pass limit of the friction-factor iteration; it converges within a few
// passes for every Reynolds number from 3000 and any roughness.
inline constexpr int kFrictionFactorMaxPasses = 100;

// The pipe friction factor λ at the Reynolds number re, rounded to 4
// decimals: 64/Re below 3000, else the Colebrook-White equation with 2.52
// solved by Newton's method on x = 1/√λ, with relativeRoughness = ε/D. A
// Reynolds number of 0, or an iteration that reaches the pass limit, raises
// CalcError.
double CalcFrictionFactor(double re, double relativeRoughness);
