#pragma once

// The tag-table record of the orifice, nozzle and venturi sheet: 51 text
// fields holding the inputs as typed, the list positions, the result
// captions as shown, the sheet's last densities and its standard flag.

#include "shell/tag_table.h"

#include <QString>

#include <array>
#include <optional>

// The type text of the sheet and of its records (the triangle is U+22BF).
inline const QString kDPFlowType = CalcType::DPFlow.toString();
// The sheet's window name (gActiveFormName while it is active).
inline const QString kOrificeFormName = QStringLiteral("frmOrifice");

namespace DPFlowField {
enum : int {
    TagNo = 0,
    Service = 1,
    ElementTypeIdx = 2,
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
    WetBase = 16,
    VapourPressure = 17,
    VapourPressUnitIdx = 18,
    Compressibility = 19,
    IsentropicExp = 20,
    BoreMaterial = 21,
    BoreExpansion = 22,
    NominalSize = 23,
    PipeKind = 24,
    Schedule = 25,
    PipeID = 26,
    PipeExpansion = 27,
    DesignDP = 28,
    DPUnitIdx = 29,
    Bore = 30,
    Unused31 = 31,
    ReMax = 32,
    ReNormal = 33,
    DischargeCoef = 34,
    FlowCoef = 35,
    ExpansionFactor = 36,
    Beta = 37,
    QuadrantRadius = 38,
    DownstreamTap = 39,
    PermLoss = 40,
    RangeLowPct = 41,
    RangeHighPct = 42,
    OperDensity = 43,
    InputDensity = 44,
    StandardFlag = 45,
    RecordType = 50,
};
} // namespace DPFlowField

// The field's name as messages show it ("ElementTypeIdx"); "" for the
// unused fields.
QString DPFlowFieldName(int field);

// The boolean value of a stored text: "True"/"False" in any letter case, or a
// number (0 false, any other true); empty when the text has none.
std::optional<bool> StoredBoolean(const QString &text);
