#pragma once

// Properties of steam and of water vapour from built-in correlations. All
// read the process-condition block: P = gPress (kgf/cm² abs), T = gTempC
// (°C), gTempK (K), gDensityIn (kg/m³). The density and viscosity
// correlations are for superheated steam; the sheets check the temperature
// against SteamSatTemp before they call them.

#include <optional>

// Saturation temperature of steam at gPress (IFC-67 saturation line), °C
// rounded to 2 decimals. A pressure of 0 or less, or above the critical
// pressure 225.55764 kgf/cm², and an iteration that does not converge within
// kSteamSatTempMaxPasses, show a message (title "物性推算") and give empty.
std::optional<double> SteamSatTemp();
inline constexpr int kSteamSatTempMaxPasses = 100;
inline constexpr double kSteamCriticalPressure = 225.55764; // kgf/cm²

// Density of superheated steam at gPress and gTempK, kg/m³ rounded to 4
// decimals. A pressure of 0 or less raises CalcError.
double SteamDensity();
// The same correlation at a pressure (kgf/cm² abs) and a temperature (K) of
// the caller's, as the pressure-loss march takes it along the pipe.
double SteamDensityAt(double pressure, double tempK);

// Viscosity of steam, mPa·s rounded to 4 decimals: from P ≥ 250 a fit in
// gDensityIn, below it the region fits of gSteamVisc. The viscosity unit is
// not consulted.
double SteamViscosity();

// Isentropic exponent of steam at gPress, gTempK and gDensityIn, rounded to 3
// decimals. An empty or zero density shows "密度データが未入力か、あるいは
// 不適当です。" (title "蒸気ｱｲｾﾞﾝﾄﾛﾋﾟｯｸ指数推算") and gives empty; any other
// arithmetic failure gives empty without a message.
std::optional<double> SteamKappa();

// Saturated water-vapour pressure at gTempC in the absolute-pressure unit
// gVapPressUnit, five significant digits. Below 0 °C a message (title
// "物性推算") and empty; at 374.15 °C and above empty.
std::optional<double> SatWaterVapourPressure();

// The water saturation-pressure fit behind SatWaterVapourPressure and the
// "H2O" vapour-pressure formula of a registered liquid, kgf/cm² absolute, not
// rounded: below 71 °C an exponential in mmHg divided by mmHgPerKgf, from 71 °C
// two bands of a reduced-temperature fit, and 0 from 374.15 °C. Callers refuse
// temperatures below 0 °C themselves.
double WaterVapourPressureFit(double tempC, double tempK, double mmHgPerKgf);
inline constexpr double kSatWaterMmHgPerKgf = 735.559;   // SatWaterVapourPressure
inline constexpr double kLiquidWaterMmHgPerKgf = 735.72; // registered "H2O" formula

// Saturated water-vapour density at gTempC, kg/m³, not rounded. Up to 301 °C
// the two fitted bands; from 301 °C to the critical temperature 373.946 °C
// the IAPWS auxiliary equation of the saturated vapour density; above it a
// message (title "物性推算") and empty.
std::optional<double> SatWaterVapourDensity();
inline constexpr double kWaterCriticalTempC = 373.946;

// The water-vapour density that a fluid's operating density takes: only a gas
// with a relative humidity above 0 carries water vapour, and only it asks for
// SatWaterVapourDensity (with its range message). Anything else takes 0 and
// meets no message, whatever its temperature.
std::optional<double> CarriedWaterVapourDensity(int phase, float relHumidity);
