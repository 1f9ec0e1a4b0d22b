#pragma once

// The process-condition block: the conditions of the active calculation
// sheet, converted into base units as the user types, and read by the
// property estimations. Base units: pressure kgf/cm² absolute, differential
// pressure mmH2O (orifice sheets) or kgf/cm² (valve and restriction-orifice
// sheets), temperature °C, mass flow kg/h, density kg/m³ (a gas's entered
// density in kg/Nm³), viscosity mPa·s, lengths mm. Index 0 of every unit
// list is its base display unit. Only the active sheet writes the block.

#include <cstdint>
#include <optional>

// A number of the block that may be empty (never entered, or the empty result
// of a conversion). An empty number reads as 0 in arithmetic and as an empty
// text when shown in a box.
class BlockNumber
{
public:
    BlockNumber() = default;
    BlockNumber(double value) : m_value(value) {}
    BlockNumber(std::optional<double> value) : m_value(value) {}

    bool isEmpty() const { return !m_value.has_value(); }
    double value() const { return m_value.value_or(0.0); }
    operator double() const { return value(); }
    std::optional<double> toOptional() const { return m_value; }

private:
    std::optional<double> m_value;
};

enum FluidPhase : std::int16_t { kPhaseLiquid = 0, kPhaseGas = 1, kPhaseSteam = 2 };

extern std::int16_t gFluidPhase;      // 0 liquid, 1 gas, 2 steam
extern BlockNumber gPress;            // operating pressure, kgf/cm² abs
extern BlockNumber gDiffPress;        // mmH2O (orifice sheets) or kgf/cm²
extern BlockNumber gTempC;            // operating temperature, °C
extern BlockNumber gTempK;            // gTempC + 273.15
extern BlockNumber gDensityIn;        // entered density: kg/m³, a gas kg/Nm³
extern BlockNumber gDensityOp;        // density at operating conditions, kg/m³
extern BlockNumber gViscosity;        // mPa·s
extern BlockNumber gSatVapPress;      // saturated vapour pressure, kgf/cm² abs
extern BlockNumber gCritPressure;     // critical pressure, kgf/cm²
extern BlockNumber gCompressibility;  // Z/Zn (Z on the restriction-orifice sheet)
extern BlockNumber gKappa;            // isentropic exponent
extern float gRelHumidity;            // relative humidity of a gas, percent
extern BlockNumber gSatVapDensity;    // saturated water-vapour density, kg/m³
extern bool gWetBase;                 // a gas flow on wet (true) or dry basis
extern BlockNumber gVelocity;         // m/s
extern std::int16_t gFlowUnit;        // flow list of the current phase
extern std::int16_t gPressUnit;       // pressure list
extern std::int16_t gDiffPressUnit;   // differential-pressure (or pressure) list
extern std::int16_t gTempUnit;        // temperature list
extern std::int16_t gDensUnit;        // density list of the current phase
extern std::int16_t gViscUnit;        // viscosity list
extern std::int16_t gVapPressUnit;    // absolute-pressure list, vapour pressure
extern std::int16_t gPcUnit;          // absolute-pressure list, critical pressure

// Every field back to its state at program start: indices 0, numbers empty,
// humidity 0, dry basis.
void ResetProcessConditions();

// Reynolds number of a pipe flow with the block's viscosity gViscosity:
// w mass flow kg/h, d inner diameter mm.
double CalcReynolds(double w, double d);
