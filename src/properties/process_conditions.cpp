#include "properties/process_conditions.h"

#include "common/numeric_helpers.h"

std::int16_t gFluidPhase = 0;
BlockNumber gPress;
BlockNumber gDiffPress;
BlockNumber gTempC;
BlockNumber gTempK;
BlockNumber gDensityIn;
BlockNumber gDensityOp;
BlockNumber gViscosity;
BlockNumber gSatVapPress;
BlockNumber gCritPressure;
BlockNumber gCompressibility;
BlockNumber gKappa;
float gRelHumidity = 0.0f;
BlockNumber gSatVapDensity;
bool gWetBase = false;
BlockNumber gVelocity;
std::int16_t gFlowUnit = 0;
std::int16_t gPressUnit = 0;
std::int16_t gDiffPressUnit = 0;
std::int16_t gTempUnit = 0;
std::int16_t gDensUnit = 0;
std::int16_t gViscUnit = 0;
std::int16_t gVapPressUnit = 0;
std::int16_t gPcUnit = 0;

void ResetProcessConditions()
{
    gFluidPhase = 0;
    for (BlockNumber *number : {&gPress, &gDiffPress, &gTempC, &gTempK, &gDensityIn, &gDensityOp, &gViscosity,
                                &gSatVapPress, &gCritPressure, &gCompressibility, &gKappa, &gSatVapDensity,
                                &gVelocity})
        *number = BlockNumber();
    gRelHumidity = 0.0f;
    gWetBase = false;
    for (std::int16_t *index : {&gFlowUnit, &gPressUnit, &gDiffPressUnit, &gTempUnit, &gDensUnit, &gViscUnit,
                                &gVapPressUnit, &gPcUnit})
        *index = 0;
}

double CalcReynolds(double w, double d)
{
    return CalcReynolds(w, d, gViscosity.value());
}
