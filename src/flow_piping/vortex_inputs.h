#pragma once

// The vortex sheet's entries as it shows them, read into the
// process-condition block and the conditions of a sizing, as its calculate
// button does.

#include "flow_piping/process_entries.h"
#include "flow_piping/vortex_sizing.h"

#include <QString>

// The vortex sheet's entries: the process conditions (flow: the scale
// flow) and its own boxes.
struct VortexEntries : ProcessEntries {
    QString minFlow;
    QString deviationFactor;   // Z/Zn of a gas; an empty box reads 0
    int vapourPressureUnit = 0;
    QString vapourPressure;    // a liquid's vapour pressure (the cavitation check)
    int maker = 0;
};

// Fills the block in the sheet's reading order (units, pressure, temperature,
// deviation factor, density, a gas at zero humidity, operating density,
// viscosity, flows on the wet basis) and returns the conditions: the flows
// also per operating volume (mass flow / ρ), the vapour pressure converted
// from the entries' own box. A value the arithmetic cannot take (a zero
// density, a gas without deviation factor) raises CalcError.
VortexConditions ReadVortexInputs(const VortexEntries &entries);

// The calculate button's work: reads the entries and sizes the meters of
// the catalogue. A failure of the reading is shown as SizeVortexMeters shows
// its own and gives a sizing with nothing filled.
VortexSizing RunVortexSizing(const VortexEntries &entries, const VortexCatalogue &catalogue);
