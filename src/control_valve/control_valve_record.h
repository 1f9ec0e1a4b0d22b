#pragma once

// The tag-table record of the control-valve sheet ("CV"): 51 text fields
// holding the inputs as typed, the list positions, the pressure mode and the
// results as shown. The export and the converter read it through these
// names.

#include "shell/tag_table.h"

#include <QString>

inline const QString kControlValveType = CalcType::ControlValve.toString();

namespace ControlValveField {
enum : int {
    TagNo = 0,
    Service = 1,
    PhaseIdx = 2,
    Flow = 3,
    FlowUnitIdx = 4,
    Pressure = 5,
    PressureUnitIdx = 6,
    DPIsOutletPressure = 7,  // "True": field 9 is the outlet pressure
    DPLabel = 8,             // the caption beside field 9
    DPOrOutletPressure = 9,
    DPUnitIdx = 10,          // the inlet pressure's unit in outlet mode
    Temperature = 11,
    TempUnitIdx = 12,
    Density = 13,
    DensityUnitIdx = 14,
    Viscosity = 15,
    ViscosityUnitIdx = 16,
    VapourPressure = 17,
    VapourPressUnitIdx = 18,
    CriticalPressure = 19,
    CriticalPressUnitIdx = 20,
    Compressibility = 21,
    IsentropicExp = 22,
    CvFCI = 23,
    CvISA = 24,
    Maker = 25,
    ValveBore = 26,
    ValveModel = 27,
    FlangeRating = 28,
    FL = 29,
    NoiseCoefN = 30,
    TrimSize = 31,
    Fd = 32,
    RatedCv = 33,
    Rangeability = 34,
    Characteristic = 35,
    CharacteristicIdx = 36,
    BodySize = 37,
    UpPipeOD = 38,
    UpPipeThick = 39,
    DownPipeOD = 40,
    DownPipeThick = 41,
    PipeMaterial = 42,
    PipeMaterialIdx = 43,
    WallWeight = 44,
    SizingCv = 45,
    Opening = 46,
    Velocity = 47,
    Noise = 48,
    VelocityColor = 49,      // blue-green-red as a signed decimal number
    RecordType = 50,
};
} // namespace ControlValveField

// The field's name as messages show it ("TempUnitIdx"); "" outside 0..50.
QString ControlValveFieldName(int field);

// The maker's name as the catalogue holds it: the short name of earlier
// records, "丁社", is "丁社計装".
QString CatalogueMakerName(const QString &storedMaker);
