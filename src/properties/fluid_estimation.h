#pragma once

// Estimation of one property of one registered liquid (gLiqProp) or gas
// (gGasProp) at the conditions of the process-condition block, in the unit
// the block's unit index names, rounded for display.
//
// Results come in three kinds, which the callers keep apart:
//   - a number;
//   - 0, which a box shows as "0" (for instance a liquid density type that is
//     not one of the known texts, or a vapour pressure outside its range);
//   - empty (std::nullopt), shown as an empty box: the procedure has shown
//     why in a message titled "物性推算".
// A record index outside 0..50 and an arithmetic failure (a division by a
// zero density, the logarithm of a zero temperature, an overflowing
// exponential) raise CalcError for the caller's handler; no procedure ever
// returns inf or NaN.
//
// Record fields are texts; a number is read with LeadingNumber (its leading
// number, else 0). Temperatures are °C unless K is said.

#include <QString>

#include <optional>

// Fields of a liquid record (gLiqProp). Coefficients a..d follow their type.
enum LiqPropField : int {
    kLiqName = 0,
    kLiqDensityType = 1,     // "1", "2", "3", "NH3", "H2O"; five leading blanks = none
    kLiqDensityCoef = 2,     // a..d in 2..5
    kLiqDensityLowest = 6,
    kLiqDensityHighest = 7,
    kLiqViscosityType = 8,   // 1, 2, 3 as a number; 0 or blank = none
    kLiqViscosityCoef = 9,   // a..d in 9..12
    kLiqViscosityLowest = 13,
    kLiqViscosityHighest = 14,
    kLiqCriticalPressure = 15, // MPa
    kLiqVapourType = 16,     // "1", "2", "H2O"
    kLiqVapourCoef = 17,     // a..d in 17..20
    kLiqVapourLowest = 21,
    kLiqVapourHighest = 22,
};

// Fields of a gas record (gGasProp).
enum GasPropField : int {
    kGasName = 0,
    kGasMolarMass = 1,         // M, kg/kmol
    kGasNormalDensity = 2,     // kg/Nm³; 0 = derive from M
    kGasCriticalPressure = 3,  // MPa
    kGasCriticalTemp = 4,      // K
    kGasNormalZ = 5,           // Zn; 0 = derive
    kGasViscosityType = 6,     // 1, 2, 3, 4 as a number; 0 = none
    kGasViscosityCoef = 7,     // a..d in 7..10
    kGasViscosityLowest = 11,
    kGasViscosityHighest = 12,
    kGasHeatType = 13,         // molar heat Cp: 1, 2, 3 as a number; 0 = none
    kGasHeatCoef = 14,         // a..d in 14..17
    kGasHeatLowest = 18,
    kGasHeatHighest = 19,
};

// When a range field counts as a bound: for the density, viscosity and
// vapour-pressure ranges when it is not the empty text; for the gas's
// specific-heat range when it is not exactly five blanks (so an empty text
// there is a bound of 0).
enum class RangeBoundRule { NotEmpty, NotFiveBlanks };

// The temperature range of a formula, read from its two fields. A bound that
// is not present does not limit; when both are present and stored in reverse
// order they are exchanged.
struct TemperatureRange {
    std::optional<double> lowest;
    std::optional<double> highest;

    bool contains(double t) const;
    // "lowest～highest" in plain numbers; a missing bound is left out.
    QString text() const;
};
TemperatureRange ReadTemperatureRange(const QString &lowestField, const QString &highestField,
                                      RangeBoundRule rule);

// Liquid density at gTempC (type "2" also gTempK): gDensUnit 0 kg/m³ to 1
// decimal, 1 specific gravity to 3 decimals, other indices empty. No formula,
// a temperature outside the range, or a type "2" record without a critical
// temperature: a message and empty. A type text not known: a message and 0.
std::optional<double> EstLiqDensity(int idx);

// Gas density by gDensUnit, to 3 decimals: 0 normal density kg/Nm³; 1 at
// operating conditions (gPress, gTempK, EstGasZRatio), 0 when the ratio is
// not positive; 2 molecular weight; 3 kg/m³ at 288.75 K; 4 specific gravity
// to air. 0 when the record has neither normal density nor molecular weight;
// empty for an index outside the list.
std::optional<double> EstGasDensity(int idx);

// Liquid viscosity at gTempC, mPa·s or, when gViscUnit is 2, cSt (with
// gDensityIn), to 3 decimals. A type 1 formula at exactly 0 °C gives its
// coefficient a unchanged. No formula or outside the range: a message and
// empty; a type not known: a message and 0.
std::optional<double> EstLiqViscosity(int idx);

// Gas viscosity at gTempC and gPress, mPa·s to 4 decimals, with a
// high-pressure factor (a message when outside its range: factor 1). Stores
// gTempK = gTempC + 273.15. Types 1..3 at exactly 0 °C give coefficient a
// unchanged. Type 4 is the corresponding-states estimate, which gives
// micropoise and is converted with kMicropoiseToMPaS. No formula, a type not
// known, a missing critical point (or, for type 4, molecular weight), or a
// temperature outside the range: a message and empty.
std::optional<double> EstGasViscosity(int idx);
inline constexpr double kMicropoiseToMPaS = 1e-4;

// Absolute compressibility Z at gPress and gTempK, to 3 decimals; 1 with a
// message above Pr = 1. A missing critical point: a message and 0.
double EstGasZ(int idx);

// Deviation factor Z / Zn at gPress and gTempK, to 3 decimals; Zn from the
// record or, when that is 0, from the generalized chart at normal conditions.
// A missing critical point: a message and 0.
double EstGasZRatio(int idx);

// Generalized compressibility Z at pressure p and critical pressure pc
// (kgf/cm² absolute), temperature t and critical temperature tc (K), not
// rounded. pc × tc = 0: empty. Above Pr = 1, and below the chart
// (Z < 0.95 - 0.5 Pr), a message and 1.
std::optional<double> CalcZFactor(double p, double t, double pc, double tc);

// Isentropic exponent Cp / (Cp - R) at gTempC from the record's molar-heat
// formula (cal/(mol K)), to 2 decimals. Stores gTempK = gTempC + 273.15. No
// formula, a type not known, or outside the range: a message and empty.
std::optional<double> EstGasKappa(int idx);
inline constexpr double kGasConstantCal = 1.9865; // cal/(mol K)

// Liquid vapour pressure at gTempC in the absolute-pressure unit
// gVapPressUnit: five significant digits, then 2 decimals above 2 and 3
// below. Outside the range (a message), no formula, a type not known (a
// message) or no pressure: 0.
double EstLiqVapourPressure(int idx);

// The liquid's critical pressure as its box shows it, in the
// absolute-pressure unit gPcUnit: in MPa the field's text exactly as stored,
// otherwise the plain number text of the converted value; an index outside the
// list gives the empty text. A field that is not a number raises CalcError
// TypeMismatch.
QString GetLiqCriticalPressure(int idx);

// F(Tr) = 1.05 - 0.52 Tr - e^(11.54 Tr) / 320000, the reduced-temperature
// factor of the liquid density formula "2".
double LiqDensityTrFactor(double tr);

// The text a box shows for a result: the plain number text, or the empty
// text for an empty result.
QString EstimateText(std::optional<double> result);
