#pragma once

// The tag-table record of the integral-orifice sheet: 51 text fields holding
// the inputs as typed, the list positions, the grid's differential pressures
// in mmH2O (or the statuses in their place) and the details of the chosen
// orifice as shown. The export and the converter read the same layout.

#include "shell/tag_table.h"

#include <QString>

// The type text of the sheet and of its records.
inline const QString kIntegralType = CalcType::Integral.toString();
// The sheet's window name (gActiveFormName while it is active).
inline const QString kIntegralFormName = QStringLiteral("frmIntegral");

namespace IntegralField {
enum : int {
    TagNo = 0,
    Service = 1,
    ModelIdx = 2,
    PhaseIdx = 3,
    ScaleFlow = 4,
    FlowUnitIdx = 5,
    NormalFlow = 6,
    Pressure = 7,
    PressureUnitIdx = 8,
    Temperature = 9,
    TempUnitIdx = 10,
    Density = 11,
    DensityUnitIdx = 12,
    Viscosity = 13,
    ViscosityUnitIdx = 14,
    RelHumidity = 15,
    Unused16 = 16,
    VapourPressure = 17,
    VapourPressUnitIdx = 18,
    Compressibility = 19,
    IsentropicExp = 20,
    FirstUnusedBlock = 21,  // 21 to 23 always empty
    LastUnusedBlock = 23,
    OrificeDPmm = 24,       // 24 to 30: orifices 0 to 6
    LastOrificeDPmm = 30,
    OrificeIdx = 31,
    ReNormal = 32,
    Kaf = 33,
    FlowCoef = 34,
    ExpansionFactor = 35,
    WaterEqFlow = 36,
    AirEqFlow = 37,
    DPmmH2O = 38,
    DPkPa = 39,
    PermLossmmH2O = 40,
    PermLosskPa = 41,
    DPmmH2OColor = 42,
    DPkPaColor = 43,
    FirstUnusedTail = 44,   // 44 to 49 always empty
    LastUnusedTail = 49,
    RecordType = 50,
};
} // namespace IntegralField

// Whether the layout leaves the field empty (16, 21 to 23, 44 to 49).
bool IsUnusedIntegralField(int field);

// The field's name as messages show it ("ModelIdx", "OrificeDPmm(3)"); ""
// for the fields the layout leaves empty.
QString IntegralFieldName(int field);
