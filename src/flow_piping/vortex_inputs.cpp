#include "flow_piping/vortex_inputs.h"

#include "common/calc_error.h"
#include "common/checked_math.h"
#include "common/number_text.h"
#include "properties/process_conditions.h"
#include "properties/unit_convert.h"

VortexConditions ReadVortexInputs(const VortexEntries &entries)
{
    ReadProcessUnits(entries);
    gCompressibility = LeadingNumber(entries.deviationFactor);
    gVapPressUnit = std::int16_t(entries.vapourPressureUnit);
    gDensityIn = ConvDensity(LeadingNumber(entries.density));
    if (entries.phase == kPhaseGas) {
        // A dry gas: the vapour terms drop out of the operating density.
        gRelHumidity = 0.0f;
        gSatVapPress = 1.0;
        gSatVapDensity = 1.0;
    }
    gDensityOp = CalcOperatingDensity();
    double viscosity = LeadingNumber(entries.viscosity);
    gViscosity = ConvViscosity(viscosity);
    gWetBase = true;

    VortexConditions in;
    in.phase = entries.phase;
    in.maker = entries.maker;
    in.scaleFlowMass = ConvFlow(LeadingNumber(entries.flow)).value_or(0.0);
    in.minFlowMass = ConvFlow(LeadingNumber(entries.minFlow)).value_or(0.0);
    in.density = gDensityOp;
    in.scaleFlowVol = checked::div(in.scaleFlowMass, in.density);
    in.minFlowVol = checked::div(in.minFlowMass, in.density);
    in.viscosity = gViscosity;
    in.tempC = gTempC;
    in.pressure = gPress;
    // The sheet's own vapour pressure, never one another sheet left in the
    // block.
    in.vapourPressure =
        ConvAbsPressure(LeadingNumber(entries.vapourPressure), entries.vapourPressureUnit).value_or(0.0);
    if (entries.phase == kPhaseLiquid)
        gSatVapPress = in.vapourPressure;
    return in;
}

VortexSizing RunVortexSizing(const VortexEntries &entries, const VortexCatalogue &catalogue)
{
    VortexConditions in;
    try {
        in = ReadVortexInputs(entries);
    } catch (const CalcError &error) {
        VortexSizing failed;
        failed.failureText = CalcFailureText(error);
        ShowVortexFailure(error);
        return failed;
    }
    return SizeVortexMeters(in, catalogue);
}
