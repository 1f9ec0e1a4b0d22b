#include "flow_piping/process_entries.h"

#include "common/checked_math.h"
#include "common/number_text.h"
#include "properties/unit_convert.h"

void ReadProcessUnits(const ProcessEntries &entries)
{
    gFluidPhase = entries.phase;
    gFlowUnit = std::int16_t(entries.flowUnit);
    gPressUnit = std::int16_t(entries.pressureUnit);
    gPress = ConvPressure(LeadingNumber(entries.pressure), gPressUnit);
    gTempUnit = std::int16_t(entries.tempUnit);
    gTempC = ConvTemperature(LeadingNumber(entries.temperature));
    gTempK = checked::add(gTempC, 273.15);
    gDensUnit = std::int16_t(entries.densityUnit);
    gViscUnit = std::int16_t(entries.viscosityUnit);
}
