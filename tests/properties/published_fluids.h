#pragma once

// Registered-fluid records built from published constants, for the tests of
// the fluid picker and the property estimation sheet.

#include "properties/fluid_estimation.h"
#include "properties/reference_tables.h"

#include <QString>

#include <initializer_list>
#include <utility>

namespace PublishedFluids {

using Fields = std::initializer_list<std::pair<int, const char *>>;

inline void setLiquid(int idx, Fields fields)
{
    for (const auto &[field, text] : fields)
        gLiqProp(idx, field) = QString::fromUtf8(text);
}

inline void setGas(int idx, Fields fields)
{
    for (const auto &[field, text] : fields)
        gGasProp(idx, field) = QString::fromUtf8(text);
}

// Liquids:
//  0 water: density formula "H2O"; viscosity from the Vogel form
//    μ = 0.02414 mPa·s × 10^(247.8 K / (T - 140 K)) (Al-Shemmeri, Engineering
//    Fluid Mechanics, 2012) as a e^(b / (c + t)); vapour pressure "H2O";
//    critical pressure 22.064 MPa (IAPWS).
//  1 water without vapour-pressure formula and critical pressure.
//  2 a record with an empty name.
// Gases (NIST Chemistry WebBook constants):
//  0 nitrogen: M 28.0134, Pc 3.3958 MPa, Tc 126.19 K; viscosity type 4; molar
//    heat from Reid, Prausnitz and Poling (Cp = 31.15 - 1.357e-2 T
//    + 2.680e-5 T² - 1.168e-8 T³ J/(mol K)) in cal/(mol K).
//  1 methane: M 16.043, Pc 4.599 MPa, Tc 190.56 K; no viscosity formula.
// Both lists end at record 49, as after loading.
inline void fill()
{
    setLiquid(0, {{kLiqName, "水"}, {kLiqDensityType, "H2O"}, {kLiqViscosityType, "2"},
                  {kLiqViscosityCoef, "0.02414"}, {kLiqViscosityCoef + 1, "570.58"},
                  {kLiqViscosityCoef + 2, "133.15"}, {kLiqViscosityLowest, "0"}, {kLiqViscosityHighest, "100"},
                  {kLiqCriticalPressure, "22.064"}, {kLiqVapourType, "H2O"}});
    setLiquid(1, {{kLiqName, "水(蒸気圧なし)"}, {kLiqDensityType, "H2O"}, {kLiqViscosityType, "2"},
                  {kLiqViscosityCoef, "0.02414"}, {kLiqViscosityCoef + 1, "570.58"},
                  {kLiqViscosityCoef + 2, "133.15"}, {kLiqVapourType, "     "}});
    setGas(0, {{kGasName, "窒素"}, {kGasMolarMass, "28.0134"}, {kGasNormalDensity, "0"},
               {kGasCriticalPressure, "3.3958"}, {kGasCriticalTemp, "126.19"}, {kGasNormalZ, "0"},
               {kGasViscosityType, "4"}, {kGasHeatType, "1"}, {kGasHeatCoef, "7.44503"},
               {kGasHeatCoef + 1, "-3.24331e-3"}, {kGasHeatCoef + 2, "6.40535e-6"},
               {kGasHeatCoef + 3, "-2.79159e-9"}, {kGasHeatLowest, "     "}, {kGasHeatHighest, "     "}});
    setGas(1, {{kGasName, "メタン"}, {kGasMolarMass, "16.043"}, {kGasNormalDensity, "0"},
               {kGasCriticalPressure, "4.599"}, {kGasCriticalTemp, "190.56"}, {kGasNormalZ, "0"},
               {kGasViscosityType, "0"}});
    gFluidLast(0) = 49;
    gFluidLast(1) = 49;
}

inline constexpr int kWater = 0;
inline constexpr int kWaterNoVapourPressure = 1;
inline constexpr int kNamelessLiquid = 2;
inline constexpr int kNitrogen = 0;
inline constexpr int kMethane = 1;

} // namespace PublishedFluids
