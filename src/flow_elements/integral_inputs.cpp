#include "flow_elements/integral_inputs.h"

#include "common/checked_math.h"
#include "common/number_text.h"
#include "properties/process_conditions.h"
#include "properties/steam_properties.h"
#include "properties/unit_convert.h"

#include <algorithm>

int IntegralModelOf(int modelEntry)
{
    return std::max(modelEntry - 2, 0);
}

IntegralInputs ReadIntegralInputs(const IntegralEntries &entries)
{
    gFluidPhase = entries.phase;
    gFlowUnit = std::int16_t(entries.flowUnit);

    gPressUnit = std::int16_t(entries.pressureUnit);
    gPress = ConvPressure(LeadingNumber(entries.pressure), gPressUnit);

    gTempUnit = std::int16_t(entries.tempUnit);
    gTempC = ConvTemperature(LeadingNumber(entries.temperature));
    gTempK = checked::add(gTempC.value(), 273.15);

    gDensUnit = std::int16_t(entries.densityUnit);
    gViscUnit = std::int16_t(entries.viscosityUnit);

    gRelHumidity = checked::toFloat(LeadingNumber(entries.relHumidity));
    gCompressibility = LeadingNumber(entries.compressibility);
    gKappa = LeadingNumber(entries.kappa);

    gVapPressUnit = std::int16_t(entries.vapourPressureUnit);
    gSatVapPress = ConvAbsPressure(LeadingNumber(entries.vapourPressure), gVapPressUnit);

    gSatVapDensity = CarriedWaterVapourDensity(entries.phase, gRelHumidity);

    gDensityIn = ConvDensity(LeadingNumber(entries.density));
    gDensityOp = CalcOperatingDensity();
    double viscosity = LeadingNumber(entries.viscosity);
    gViscosity = ConvViscosity(viscosity);

    // The flows of this sheet count a humid gas with its water vapour.
    gWetBase = true;

    IntegralInputs in;
    in.modelEntry = entries.modelEntry;
    in.model = IntegralModelOf(entries.modelEntry);
    in.phase = entries.phase;
    in.scaleMassFlow = ConvFlow(LeadingNumber(entries.scaleFlow)).value_or(0.0);
    in.normalMassFlow = ConvFlow(LeadingNumber(entries.normalFlow)).value_or(0.0);
    in.pressure = gPress.value();
    in.tempC = gTempC.value();
    in.densityOp = gDensityOp.value();
    in.viscosity = gViscosity.value();
    in.kappa = gKappa.value();
    return in;
}

void SetIntegralVolumeFlows(IntegralInputs &in)
{
    in.scaleVolumeFlow = checked::div(in.scaleMassFlow, in.densityOp);
    in.normalVolumeFlow = checked::div(in.normalMassFlow, in.densityOp);
}
