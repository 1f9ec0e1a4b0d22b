#include "properties/unit_convert.h"

#include "common/checked_math.h"
#include "common/number_text.h"
#include "common/numeric_helpers.h"
#include "properties/process_conditions.h"

namespace {

namespace ck = checked;

// Normal conditions of a gas and the factors of the unit lists.
constexpr double kAtmosphere = 1.03323;    // kgf/cm²
constexpr double kKPaPerKgf = 98.0665;
constexpr double kMmHgPerKgf = 735.72;
constexpr double kBarPerKgf = 0.980665;
constexpr double kPsiPerKgf = 14.22;
constexpr double kMmH2OPerKgf = 10000.0;
constexpr double kMbarFactor = 0.9807;     // mbar of the differential-pressure list
constexpr double kNormalTempK = 273.15;


using checked::add;
using checked::mul;
using checked::sub;

// The dry part of a humid gas: φ (as the 32-bit humidity / 100), the dry
// partial pressure and the factor from normal to operating density.
struct HumidGas {
    double phi;
    double dryFactor;
};

HumidGas humidGas()
{
    const float phi = gRelHumidity / 100.0f;
    const double dryPressure = sub(gPress, mul(gSatVapPress, phi));
    const double dryFactor =
        ck::div(ck::div(mul(ck::div(dryPressure, kAtmosphere), kNormalTempK), gTempK), gCompressibility);
    return {phi, dryFactor};
}

// A volume flow at operating conditions (m³/h) to normal m³/h.
double toNormalVolume(double q)
{
    return ck::div(ck::div(mul(ck::div(mul(q, gPress), kAtmosphere), kNormalTempK), gTempK), gCompressibility);
}

std::optional<double> convLiquidFlow(double v)
{
    switch (gFlowUnit) {
    case 0: return v;
    case 1: return mul(v, gDensityIn);
    case 2: return mul(ck::div(v, 1000.0), gDensityIn);
    case 3: return mul(mul(ck::div(v, 1000.0), 60.0), gDensityIn);
    case 4: return mul(v, 1000.0);
    default: return std::nullopt;
    }
}

std::optional<double> convSteamFlow(double v)
{
    switch (gFlowUnit) {
    case 0: return v;
    case 1: return mul(v, 1000.0);
    default: return std::nullopt;
    }
}

std::optional<double> convGasFlow(double v)
{
    const HumidGas gas = humidGas();
    const double dryDensity = mul(gDensityIn, gas.dryFactor);
    gDensityOp = add(dryDensity, mul(gSatVapDensity, gas.phi));
    const double densityOp = gDensityOp;

    double q = 0.0; // operating volume flow of the humid gas, m³/h
    if (gWetBase) {
        switch (gFlowUnit) {
        case 0: return v;
        case 1: q = v; break;
        case 2: q = ck::div(v, 1000.0); break;
        case 3: q = mul(ck::div(v, 1000.0), 60.0); break;
        case 4: return mul(v, 1000.0);
        case 5:
            q = mul(ck::div(mul(ck::div(mul(v, kAtmosphere), gPress), gTempK), kNormalTempK), gCompressibility);
            break;
        case 6:
            q = mul(v, kNormalTempK);
            q = mul(ck::div(mul(ck::div(mul(ck::div(q, 288.15), kAtmosphere), gPress), gTempK), kNormalTempK),
                    gCompressibility);
            break;
        default: return std::nullopt;
        }
    } else {
        switch (gFlowUnit) {
        case 0: q = ck::div(v, dryDensity); break;
        case 1: q = ck::div(toNormalVolume(v), gas.dryFactor); break;
        case 2: q = ck::div(toNormalVolume(ck::div(v, 1000.0)), gas.dryFactor); break;
        case 3: q = ck::div(toNormalVolume(mul(ck::div(v, 1000.0), 60.0)), gas.dryFactor); break;
        case 4: q = ck::div(mul(v, 1000.0), dryDensity); break;
        case 5: q = ck::div(v, gas.dryFactor); break;
        case 6: q = ck::div(ck::div(mul(v, kNormalTempK), 288.15), gas.dryFactor); break;
        default: return std::nullopt;
        }
    }
    return mul(q, densityOp);
}

} // namespace

double RoundSignificant(double y, int k)
{
    if (y < 0.0)
        throw CalcError(CalcError::Kind::InvalidArgument);
    const double decimals = sub(k, IntFloor(ck::div(ck::log(y), 2.3)));
    return RoundOff(y, ck::toInt16(decimals));
}

std::optional<double> ConvPressure(double value, int unit)
{
    const double v = value;
    switch (unit) {
    case 0: return add(ck::div(v, kKPaPerKgf), kAtmosphere);
    case 1: return add(ck::div(mul(v, 1000.0), kKPaPerKgf), kAtmosphere);
    case 2: return add(v, kAtmosphere);
    case 3: return add(ck::div(v, kMmH2OPerKgf), kAtmosphere);
    case 4: return ck::div(v, kMmHgPerKgf);
    case 5: return add(ck::div(v, kBarPerKgf), kAtmosphere);
    case 6: return add(ck::div(v, kPsiPerKgf), kAtmosphere);
    default: return std::nullopt;
    }
}

std::optional<double> ConvPressureOut(double value)
{
    const double v = value;
    if (v == 0.0)
        return std::nullopt;
    switch (gPressUnit) {
    case 0: return mul(v, kKPaPerKgf);
    case 1: return ck::div(mul(v, kKPaPerKgf), 1000.0);
    case 2: return v;
    case 3: return mul(v, kMmH2OPerKgf);
    case 4: return mul(v, kMmHgPerKgf);
    case 5: return mul(v, kBarPerKgf);
    case 6: return mul(v, kPsiPerKgf);
    default: return std::nullopt;
    }
}

double DPToMmH2O(int unit, double &value)
{
    const double v = value;
    switch (unit) {
    case 0: value = mul(ck::div(v, kKPaPerKgf), kMmH2OPerKgf); break;
    case 2: value = mul(v, kMmH2OPerKgf); break;
    case 3: value = mul(ck::div(v, kMmHgPerKgf), kMmH2OPerKgf); break;
    case 4: value = mul(ck::div(v, kPsiPerKgf), kMmH2OPerKgf); break;
    case 5: value = mul(ck::div(v, kMbarFactor), 10.0); break;
    default: break; // 1 is mmH2O already
    }
    return value;
}

double DPFromMmH2O(int unit, double value)
{
    double y = value;
    switch (unit) {
    case 0: y = ck::div(mul(value, kKPaPerKgf), kMmH2OPerKgf); break;
    case 2: y = ck::div(value, kMmH2OPerKgf); break;
    case 3: y = ck::div(mul(value, kMmHgPerKgf), kMmH2OPerKgf); break;
    case 4: y = ck::div(mul(value, kPsiPerKgf), kMmH2OPerKgf); break;
    case 5: y = ck::div(mul(value, kMbarFactor), 10.0); break;
    default: break;
    }
    if (y == 0.0)
        return 0.0;
    return RoundSignificant(y, 3);
}

std::optional<double> ConvTemperature(double value)
{
    switch (gTempUnit) {
    case 0: return value;
    case 1: return sub(value, 273.15);
    case 2: return mul(sub(value, 32.0), 5.0 / 9.0);
    default: return std::nullopt;
    }
}

std::optional<double> ConvAbsPressure(double value, int unit)
{
    const double v = value;
    switch (unit) {
    case 0: return ck::div(v, kKPaPerKgf);
    case 1: return ck::div(mul(v, 1000.0), kKPaPerKgf);
    case 2: return v;
    case 3: return mul(v, kAtmosphere);
    case 4: return ck::div(v, kMmHgPerKgf);
    case 5: return ck::div(v, kBarPerKgf);
    case 6: return ck::div(v, kPsiPerKgf);
    default: return std::nullopt;
    }
}

std::optional<double> ConvVapourPressureOut(double value)
{
    const double v = value;
    if (v == 0.0)
        return std::nullopt;
    double y = 0.0;
    switch (gVapPressUnit) {
    case 0: y = mul(v, kKPaPerKgf); break;
    case 1: y = ck::div(mul(v, kKPaPerKgf), 1000.0); break;
    case 2: y = v; break;
    case 3: y = ck::div(v, kAtmosphere); break;
    case 4: y = mul(v, kMmHgPerKgf); break;
    case 5: y = mul(v, kBarPerKgf); break;
    case 6: y = mul(v, kPsiPerKgf); break;
    default: return std::nullopt;
    }
    return RoundSignificant(y, 4);
}

std::optional<double> ConvDensity(double value)
{
    const double v = value;
    switch (gFluidPhase) {
    case kPhaseLiquid:
        switch (gDensUnit) {
        case 0: return v;
        case 1: return mul(v, 1000.0);
        default: return std::nullopt;
        }
    case kPhaseGas:
        switch (gDensUnit) {
        case 0: return v;
        case 1: return mul(ck::div(mul(ck::div(mul(v, gTempK), kNormalTempK), kAtmosphere), gPress), gCompressibility);
        case 2: return ck::div(v, 22.415);
        case 3: return ck::div(mul(v, 288.75), kNormalTempK);
        case 4: return mul(v, 1.2928);
        default: return std::nullopt;
        }
    case kPhaseSteam:
        return v;
    default:
        return std::nullopt;
    }
}

std::optional<double> ConvViscosity(double &value)
{
    switch (gViscUnit) {
    case 0:
    case 1: return value;
    case 2: value = ck::div(mul(value, gDensityOp), 1000.0); return value;
    default: return std::nullopt;
    }
}

std::optional<double> CalcOperatingDensity()
{
    switch (gFluidPhase) {
    case kPhaseLiquid:
    case kPhaseSteam:
        return gDensityIn.toOptional();
    case kPhaseGas: {
        const HumidGas gas = humidGas();
        return add(mul(gDensityIn, gas.dryFactor), mul(gSatVapDensity, gas.phi));
    }
    default:
        return std::nullopt;
    }
}

std::optional<double> ConvFlow(double value)
{
    switch (gFluidPhase) {
    case kPhaseLiquid: return convLiquidFlow(value);
    case kPhaseGas: return convGasFlow(value);
    case kPhaseSteam: return convSteamFlow(value);
    default: return std::nullopt;
    }
}
