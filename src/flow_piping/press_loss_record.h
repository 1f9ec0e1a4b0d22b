#pragma once

// The tag-table record of the pipe pressure-loss sheet: 51 text fields
// holding the inputs as typed, the list positions, the pipe size and
// schedule as listed, and the result captions as shown. Fields 35 and 36 lie
// between the inlet and the outlet pair and belong to no control: the sheet
// neither writes nor reads them.

#include "shell/tag_table.h"

#include <QString>

// The type text of the sheet and of its records.
inline const QString kPressLossType = CalcType::PressLoss.toString();
// The sheet's window name (gActiveFormName while it is active).
inline const QString kPressLossFormName = QStringLiteral("frmPressLoss");

namespace PressLossField {
enum : int {
    TagNo = 0,
    Service = 1,
    PhaseIdx = 2,
    Flow = 3,
    FlowUnitIdx = 4,
    Pressure = 5,
    PressureUnitIdx = 6,
    Temperature = 7,
    TempUnitIdx = 8,
    Density = 9,
    DensityUnitIdx = 10,
    Viscosity = 11,
    ViscosityUnitIdx = 12,
    RelHumidity = 13,
    VapourPressure = 14,
    VapourPressUnitIdx = 15,
    Compressibility = 16,
    NominalSize = 17,
    Schedule = 18,
    PipeID = 19,
    Roughness = 20,
    PipeLength = 21,
    FittingCount0 = 22, // FittingCount(i) in field 22 + i, i = 0..9
    InletShape = 32,
    InletDiaRatio = 33,
    InletConeAngle = 34,
    OutletDiaRatio = 37,
    OutletConeAngle = 38,
    RelRoughness = 39,
    Reynolds = 40,
    VelocityIn = 41,
    VelocityOut = 42,
    ZetaIn = 43,
    ZetaOut = 44,
    InletLoss = 45,
    OutletLoss = 46,
    FrictionFactor = 47,
    FittingZeta = 48,
    TotalLoss = 49,
    RecordType = 50,
};

// The number of fitting kinds of the sheet and the record.
inline constexpr int kFittingKinds = 10;

// Field of the count of fitting kind i (0..9).
constexpr int FittingCount(int i) { return FittingCount0 + i; }
// Fields of the diameter ratio and the cone angle of end k (0 inlet,
// 1 outlet).
constexpr int DiaRatio(int k) { return InletDiaRatio + 4 * k; }
constexpr int ConeAngle(int k) { return InletConeAngle + 4 * k; }
} // namespace PressLossField

// The field's name as messages show it ("FlowUnitIdx", "FittingCount(3)");
// "" for fields 35 and 36 and numbers outside the record.
QString PressLossFieldName(int field);
