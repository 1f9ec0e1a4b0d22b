#pragma once

#include "flow_elements/orifice_state.h"

#include <cstdint>
#include <optional>

// The quadrant-edge orifice (type 4) and the downstream tap of the
// vena-contracta orifice (type 3), from the tables of Orifice.dat:
// gQuadTable1..3 (β, S = α β², radius / D at β = 0.200 + 0.005 i, rows
// 0..100), gQuadReLimit1/2 (upper and lower Reynolds limits) and gVCTapRatio
// (tap distance / D at β = 0.10 + 0.05 i, rows 0..14). A look-up outside a
// table's rows raises CalcError.

struct QuadrantCoefficients {
    double s = 0.0;      // α β²
    double alpha = 0.0;  // flow coefficient
    double radius = 0.0; // edge radius, mm
};

// S, α and the radius at β (from 0.200 up to 0.700; row 100 is taken as it
// stands). pipeId: D at operating temperature, mm.
QuadrantCoefficients QuadrantCoefFromBeta(double beta, float pipeId);

// The table row whose S is the largest not above s: a start row estimated
// from s, searched downwards only.
std::int16_t FindQuadrantRow(double s);

// ε of the quadrant-edge orifice at the pressure ratio x.
double CalcQuadrantExpansibility(double beta, double x, double kappa);

// Sets α and β of the state to 0 and shows why S cannot be used: too small
// (below 0.0305), too large (above 0.503), or otherwise the data look wrong.
void ReportQuadrantSRange(double s, OrificeResult &state);

// The bore from the demanded coefficient m = α ε β²: β, α, ε, S and the
// radius into the state. x is the normal-flow pressure ratio (gas and steam).
// An S outside [0.0305, 0.503] at the start stops the calculation
// (calcError); an S leaving the range in the gas iteration, or ε ≤ 0, leaves
// α = β = 0 for the caller's β check.
void QuadrantBoreFromS(const OrificeInputs &in, OrificeResult &state, double m, double x);

struct ReynoldsLimits {
    double lo = 0.0;
    double hi = 0.0;
};

// The Reynolds limits of the quadrant-edge orifice at β: row i of
// gQuadReLimit1 (upper) and gQuadReLimit2 (lower) stands for β = 0.2 + 0.1 i
// (0.2 to 0.7, the span of the quadrant table); between rows the values are
// interpolated, from row 5 on they are taken as they stand.
ReynoldsLimits QuadrantReynoldsLimits(double beta);

// Downstream tap distance of the vena-contracta orifice, mm, for β from 0.10
// up to (not including) 0.80; pipeIdAt20: D20, mm. Empty while the ratio
// table of Orifice.dat holds no value (all zero).
std::optional<double> CalcVCDownstreamTap(double beta, double pipeIdAt20);
