#pragma once

// Conversions between the units of the sheets' lists and the base units of
// the process-condition block. None of them shows a message. A unit index or
// fluid phase outside its list gives an empty result; an arithmetic failure
// (division by a zero pressure, temperature, compressibility or density)
// raises CalcError for the caller's calculation to report.

#include <optional>

// Pressure entry to kgf/cm² absolute (pressure list, gauge entries plus the
// atmosphere 1.03323; mmHgA absolute). Value first, unit index second.
std::optional<double> ConvPressure(double value, int unit);

// A pressure difference in kgf/cm² into the unit gPressUnit names (the
// pressure list without the atmosphere). A value of 0 gives empty.
std::optional<double> ConvPressureOut(double value);

// A differential-pressure entry to mmH2O (differential-pressure list). Unit
// index first; the caller's value is overwritten with the result. Index 1
// (mmH2O) or an index outside the list leaves the value as it is.
double DPToMmH2O(int unit, double &value);

// mmH2O into the unit of the differential-pressure list, rounded to four
// significant digits (RoundSignificant with k = 3). 0 gives 0; a negative
// value raises CalcError InvalidArgument.
double DPFromMmH2O(int unit, double value);

// A temperature entry to °C by gTempUnit.
std::optional<double> ConvTemperature(double value);

// An absolute-pressure entry to kgf/cm² (absolute-pressure list).
std::optional<double> ConvAbsPressure(double value, int unit);

// kgf/cm² absolute into the absolute-pressure unit gVapPressUnit, rounded to
// five significant digits (RoundSignificant with k = 4). 0 gives empty; a
// negative value raises CalcError InvalidArgument.
std::optional<double> ConvVapourPressureOut(double value);

// A density entry to the base density by gFluidPhase and gDensUnit: liquid
// and steam kg/m³, gas kg/Nm³ (unit 1 needs gPress, gTempK and
// gCompressibility).
std::optional<double> ConvDensity(double value);

// A viscosity entry to mPa·s by gViscUnit; cSt (index 2) is converted with
// gDensityOp and the caller's value overwritten with the result.
std::optional<double> ConvViscosity(double &value);

// The operating density kg/m³ by gFluidPhase: liquid and steam gDensityIn; a
// gas brought from normal to operating conditions, its humidity included.
std::optional<double> CalcOperatingDensity();

// A flow entry to kg/h by gFluidPhase and gFlowUnit, for a gas on wet or dry
// basis (gWetBase). A gas call stores the humid operating density in
// gDensityOp first.
std::optional<double> ConvFlow(double value);

// y rounded with RoundOff to k - Int(ln y / 2.3) decimals: k + 1 significant
// digits, with the divisor 2.3 standing for ln 10 (so 999 under k = 3 keeps
// no decimal). y must be positive.
double RoundSignificant(double y, int k);
