#pragma once

// The name lists the row writers turn stored list positions into: the phase,
// unit and type lists of the conversion data file, the integral orifice
// names and the vortex meter sizes. The main program fills them from its
// reference tables, the converter from its own reading of the files.

#include "common/bounded_array.h"

#include <QString>

struct ExportNames {
    Array1<QString> phaseNames {{{0, 2}}};
    Array1<QString> flowUnitsLiquid {{{0, 4}}};
    Array1<QString> flowUnitsGas {{{0, 6}}};
    Array1<QString> flowUnitsSteam {{{0, 1}}};
    Array1<QString> pressUnits {{{0, 6}}};
    Array1<QString> pressUnitsShort {{{0, 6}}};
    Array1<QString> tempUnits {{{0, 2}}};
    Array1<QString> densUnitsLiquid {{{0, 1}}};
    Array1<QString> densUnitsGas {{{0, 4}}};
    QString densUnitSteam;
    Array1<QString> viscUnits {{{0, 2}}};
    Array1<QString> vapPressUnits {{{0, 6}}};
    Array1<QString> diffPressUnits {{{0, 5}}};
    Array1<QString> elementTypeNames {{{0, 10}}};
    Array1<QString> inteModelNames {{{0, 4}}};
    // (integral model 0..2, orifice 0..6)
    Array2<QString> inteOrificeNames {{{{0, 2}, {0, 6}}}};
    Array1<QString> installTypeNames {{{0, 2}}};
    Array1<QString> stressUnits {{{0, 2}}};
    Array1<QString> sensorTypeNames {{{0, 9}}};
    // The meter sizes in mm as number texts at positions 0..9; position 10
    // stays empty.
    Array1<QString> vortexSizes {{{0, 10}}};

    bool operator==(const ExportNames &) const = default;
};

// The names as the main program holds them: the lists of
// OrvelConvertData.dat, the orifice names of Integral.dat and the sizes of
// Vortex.dat.
ExportNames ExportNamesFromReferenceTables();
