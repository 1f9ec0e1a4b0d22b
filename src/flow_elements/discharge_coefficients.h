#pragma once

#include <cstdint>
#include <optional>

// Coefficients of the flow equation of the orifice sheet
//     W = 0.01252 α ε β² D² √(Δp ρ)
// (W kg/h, D mm, Δp mmH2O, ρ kg/m³), after JIS Z 8762 (ISO 5167-2, -3, -4)
// and, for the vena-contracta orifice, an older inch-based form rewritten for
// millimetres. α is the flow coefficient C / √(1 − β⁴).
//
// Re is always the pipe Reynolds number at the normal flow and x the pressure
// ratio Δp / (10000 p1) at the normal flow: the coefficients describe the
// normal operating point while the solvers work at the maximum scale flow.
// All arithmetic is checked; a value the formulas cannot take (Re = 0,
// β = 1, x = 0 for the isentropic form, ...) raises CalcError.

// The constant of the flow equation: π/4 × 3600 s/h × 10⁻⁶ m²/mm² × √(2 g)
// for Δp in mmH2O.
inline constexpr double kFlowConstant = 0.01252;

struct FlowCoefficients {
    double c = 0.0;     // discharge coefficient C
    double alpha = 0.0; // flow coefficient α = C / √(1 − β⁴)
};

// Orifice plates with flange (0), D and D/2 (1) and corner (2) taps
// (Reader-Harris/Gallagher). pipeId is the pipe inner diameter at operating
// temperature in mm (a 32-bit value, as the sheet keeps it); below 71.12 mm
// the small-pipe term is added.
FlowCoefficients CalcOrificeC(std::int16_t type, double re, double beta, float pipeId);

// Vena-contracta taps (3): the flow coefficient α only; no C is defined.
double CalcVenaContractaAlpha(double re, double beta, float pipeId);

// ISA 1932 (5) and long-radius (6) nozzles. Another type raises CalcError.
FlowCoefficients CalcNozzleC(std::int16_t type, double re, double beta);

// Classical venturi tubes (7 as cast, 8 machined, 9 rough-welded) and the
// venturi nozzle (10). Another type raises CalcError.
FlowCoefficients CalcVenturiC(std::int16_t type, double beta);

// The expansibility factor ε of types 0-3 and 5-10 at the pressure ratio x
// and the isentropic exponent κ. Type 4 (quadrant edge, see
// CalcQuadrantExpansibility) and any other value give an empty value.
std::optional<double> CalcExpansibility(std::int16_t type, double beta, double x, double kappa);
