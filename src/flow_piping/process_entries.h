#pragma once

// The process conditions as a sheet of this subsystem shows them: the texts
// of its boxes and the positions of its unit lists (the flow and density
// lists of the phase). Each sheet's entries add their own boxes.

#include "properties/process_conditions.h"

#include <QString>

#include <cstdint>

struct ProcessEntries {
    std::int16_t phase = kPhaseLiquid;
    int flowUnit = 0;
    QString flow;
    int pressureUnit = 0;
    QString pressure;
    int tempUnit = 0;
    QString temperature;
    int densityUnit = 0;
    QString density;
    int viscosityUnit = 0;
    QString viscosity;
};

// The phase, the unit positions, the pressure (gPress, ConvPressure) and
// the temperature (gTempC, gTempK) into the process-condition block. A value
// the conversions cannot take raises CalcError.
void ReadProcessUnits(const ProcessEntries &entries);
