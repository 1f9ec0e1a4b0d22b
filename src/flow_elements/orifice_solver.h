#pragma once

#include "flow_elements/orifice_state.h"

#include <cstdint>
#include <optional>

// The solvers of the orifice sheet: the bore that gives the design Δp at the
// maximum scale flow, or the Δp that a given bore gives at that flow, with
// the limits of the standard around them. Limits come from Orifice.dat
// (gBetaMin, gBetaMax, gPipeDMin, gPipeDMax per element type).
//
// Every step reads the inputs and writes the state. A failed check shows its
// message and sets state.calcError; the caller stops at the first one. A
// question at a limit of the standard goes through ShowMessage (Yes/No): Yes
// sets the extrapolation note and goes on, No stops. A value the arithmetic
// cannot take raises CalcError.
//
// Pressure limits are compared in mmH2O against the absolute line pressure:
// 2500 p1 is a quarter of p1, 10000 p1 is p1 itself.

// The pipe diameter at operating temperature, kept as a 32-bit value as the
// sheet keeps gPipeID: D20 × (1 + α_D (T − 20)).
float PipeIdAtTemperature(const OrificeInputs &in);

// The bore at operating temperature: d20 × (1 + α_d (T − 20)).
double BoreAtTemperature(const OrificeInputs &in, double boreAt20);

// Limits checked before any solving: the pipe diameter of the type (a
// question), then in the bore-from-dp mode the design Δp against the line
// pressure.
void PreCheckOrifice(const OrificeInputs &in, OrificeResult &state);

// Bore from dp: solves for β at W_max and checks the bore and β. Reads
// state.pipeId and state.reNor.
void CalcBoreFromDP(const OrificeInputs &in, OrificeResult &state);

// The β iteration of CalcBoreFromDP for the demanded m = α ε β², starting at
// β = 0.67 (type 4: QuadrantBoreFromS). Leaving the loop on a coefficient out
// of range is silent; the checks of CalcBoreFromDP judge the result.
void IterateBeta(const OrificeInputs &in, OrificeResult &state, double m);

// The sized bore back at 20 °C (bore from dp only).
void CalcBoreAt20(const OrificeInputs &in, OrificeResult &state);

// Dp from bore: β from the bore at operating temperature (state.boreAtTemp),
// the coefficients, and Δp at W_max into state.diffPress (for a gas or steam
// iterated with ε).
void CalcDPFromBore(const OrificeInputs &in, OrificeResult &state);

// The Reynolds limits of the element at state.beta and the check of the
// normal-flow Reynolds number against them.
void CheckReynoldsLimits(const OrificeInputs &in, OrificeResult &state);

// The lower Reynolds limit of the vena-contracta orifice at D (mm, as the
// 32-bit pipe diameter) and β. Beyond the table (D above 750 mm, β above 0.8)
// the last band and its last entry hold.
double VenaContractaLowerReynolds(float pipeId, double beta);

// The permanent pressure loss at the differential pressure dp (any unit; the
// result is in the same unit). c is used by types 0-2, 5 and 6; type 3 forms
// it as α √(1 − β⁴), type 4 uses α. Empty for a type outside 0..10.
std::optional<double> PermDP(std::int16_t type, double dp, double alpha, double c, double beta);

// The calculation of the sheet's calculate button on inputs read from its
// boxes: the flow check, the pre-check, the Reynolds numbers, the solver of
// the mode, the Reynolds limits, the bore at 20 °C and the permanent loss.
// A run-time error (CalcError) is shown with its text and "データを見直して
// ください。" and ends the calculation with failureText set.
OrificeResult RunOrificeCalculation(const OrificeInputs &in);
