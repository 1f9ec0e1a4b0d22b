#pragma once

// The tag-table record of the restriction-orifice sheet (type "制限ｵﾘﾌｨｽ"):
// the inputs as typed, list positions as digits ("-1" for none), the plate
// material, nominal size and schedule as their list texts, and the result
// captions as shown, each verdict's colour ("0" black, "255" red) before its
// caption. Fields 2 and 43 to 49 are always empty.

#include "shell/tag_table.h"

#include <QString>

namespace ROField {
enum : int {
    TagNo = 0,
    Service = 1,
    Unused2 = 2,
    PhaseIdx = 3,
    Flow = 4,
    FlowUnitIdx = 5,
    Pressure = 6,
    PressureUnitIdx = 7,
    DiffPressure = 8,
    DPUnitIdx = 9,
    Temperature = 10,
    TempUnitIdx = 11,
    Density = 12,
    DensityUnitIdx = 13,
    Viscosity = 14,
    ViscosityUnitIdx = 15,
    RelHumidity = 16,
    VapourPressure = 17,
    VapourPressUnitIdx = 18,
    Compressibility = 19, // the absolute compressibility factor Z
    IsentropicExp = 20,
    PlateMaterial = 21,
    YoungModulus = 22,
    YoungUnitIdx = 23,
    AllowableStress = 24,
    StressUnitIdx = 25,
    NominalSize = 26,
    Schedule = 27,
    PipeID = 28,
    PlateThickness = 29,
    Velocity = 30,
    FlowCoef = 31,
    BackPressCorr = 32,
    Beta = 33,
    OrificeDia = 34,
    StressCoef = 35,
    DeflectionCoef = 36,
    MaxStressColor = 37,
    MaxStress = 38,
    DeflectionColor = 39,
    Deflection = 40,
    MinThicknessColor = 41,
    MinThickness = 42,
    RecordType = 50,
};
} // namespace ROField

// The type text of the sheet and its records (half-width katakana).
inline const QString kRestrictionOrificeType = CalcType::RestrictionOrifice.toString();

// The field's name as messages show it ("StressUnitIdx"); "" for the empty
// fields.
QString ROFieldName(int field);

// The colours of a verdict as stored.
inline constexpr long long kROBlack = 0;
inline constexpr long long kRORed = 255;
