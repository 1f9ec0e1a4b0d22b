#pragma once

// Small numeric procedures every calculation sheet calls. All arithmetic is
// checked: a division by zero or an overflow raises CalcError.

// x rounded half up (toward plus infinity) to n decimals; n <= 0 rounds to a
// multiple of 10 to the power -n. Representation errors are not corrected:
// RoundOff(1.005, 2) is 1.
double RoundOff(double x, int n);

// Reynolds number 4W / (pi D mu) of a pipe flow: w mass flow in kg/h, d inner
// diameter in mm, viscosity in mPa·s. (The process-condition block offers the
// two-argument form that takes gViscosity.)
double CalcReynolds(double w, double d, double viscosity);

// y at x on the straight line through (x1, y1) and (x2, y2); no clamping.
double Interpolate(double y1, double y2, double x1, double x, double x2);

// The differential pressure at flow q2, given dp at flow q1 (square law).
double ScaleDPByFlow(double dp, double q2, double q1);

double Sinh(double x);
double Cosh(double x);

// The Reynolds factor: 4e6 / (3600 pi) to 7 significant digits.
inline constexpr double kReynoldsFactor = 353.6777;
