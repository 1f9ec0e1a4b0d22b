#include "flow_piping/restriction_orifice_record.h"

#include <array>

QString ROFieldName(int field)
{
    static const std::array<const char *, 43> names = {
        "TagNo", "Service", "", "PhaseIdx", "Flow", "FlowUnitIdx", "Pressure", "PressureUnitIdx", "DiffPressure",
        "DPUnitIdx", "Temperature", "TempUnitIdx", "Density", "DensityUnitIdx", "Viscosity", "ViscosityUnitIdx",
        "RelHumidity", "VapourPressure", "VapourPressUnitIdx", "Compressibility", "IsentropicExp", "PlateMaterial",
        "YoungModulus", "YoungUnitIdx", "AllowableStress", "StressUnitIdx", "NominalSize", "Schedule", "PipeID",
        "PlateThickness", "Velocity", "FlowCoef", "BackPressCorr", "Beta", "OrificeDia", "StressCoef",
        "DeflectionCoef", "MaxStressColor", "MaxStress", "DeflectionColor", "Deflection", "MinThicknessColor",
        "MinThickness"};
    if (field == ROField::RecordType)
        return QStringLiteral("RecordType");
    if (field < 0 || field >= int(names.size()))
        return QString();
    return QString::fromLatin1(names[std::size_t(field)]);
}
