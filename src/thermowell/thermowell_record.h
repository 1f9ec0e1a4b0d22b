#pragma once

// The tag-table record of the thermowell sheet: 51 text fields holding the
// inputs as typed, the list positions, the result captions as shown and the
// colours of the four judged results. The workbook export reads the same
// map.

#include "shell/tag_table.h"

#include <QString>

inline const QString kThermowellType = CalcType::Thermowell.toString();
// Field 49 of every record the sheet writes; older records are converted when
// a project file is read.
inline const QString kThermowellRecordVersion = QStringLiteral("Ver 2.2");

namespace ThermowellField {
enum : int {
    TagNo = 0,
    Service = 1,
    PhaseIdx = 2,
    Pressure = 3,
    PressureUnitIdx = 4,
    Temperature = 5,
    TempUnitIdx = 6,
    Density = 7,
    DensityUnitIdx = 8,
    Viscosity = 9,
    ViscosityUnitIdx = 10,
    InstallTypeIdx = 11,
    PipeIDOrSpeedOrVelocity = 12,
    FlowOrImpellerDia = 13,
    FlowUnitIdx = 14,
    TankID = 15,
    WellMaterialIdx = 16,
    WellMaterial = 17,
    WellDensity = 18,
    YoungModulus = 19,
    YoungUnitIdx = 20,
    AllowableStress = 21,
    StressUnitIdx = 22,
    TipOD = 23,
    RootOD = 24,
    WellBore = 25,
    WellLength = 26,
    InsertionLength = 27,
    TipThickness = 28,
    DampingRatio = 29,
    StressConcFactor = 30,
    Velocity = 31,
    Reynolds = 32,
    Strouhal = 33,
    VortexFreq = 34,
    NatFreqColor = 35,
    NatFreq = 36,
    Vr = 37,
    Cn = 38,
    SyncJudgeColor = 39,
    SyncJudge = 40,
    DragStress = 41,
    DragJudgeColor = 42,
    DragJudge = 43,
    RandomStress = 44,
    FatigueJudgeColor = 45,
    FatigueJudge = 46,
    RecordVersion = 49,
    RecordType = 50,
};
} // namespace ThermowellField

// The field's name as messages show it ("StressUnitIdx"); "" for the fields
// the record does not write (47, 48).
QString ThermowellFieldName(int field);

// A stress stored as its caption in the unit of a stress list, in kgf/m²:
// its leading number × 10⁶, × 0.101972 for "N/mm2" and "MPa". "xxxx " (no
// amplitude computed) gives 0.
double StressFromCaption(const QString &caption, int stressUnit);

// A caption with thousands separators ("1,234.56") as a number.
double NumberWithoutSeparators(const QString &caption);
