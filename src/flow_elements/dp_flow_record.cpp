#include "flow_elements/dp_flow_record.h"

#include "common/number_text.h"


QString DPFlowFieldName(int field)
{
    static const std::array<const char *, 46> names = {
        "TagNo", "Service", "ElementTypeIdx", "PhaseIdx", "ScaleFlow", "FlowUnitIdx", "NormalFlow",
        "Pressure", "PressureUnitIdx", "Temperature", "TempUnitIdx", "Density", "DensityUnitIdx",
        "Viscosity", "ViscosityUnitIdx", "RelHumidity", "WetBase", "VapourPressure",
        "VapourPressUnitIdx", "Compressibility", "IsentropicExp", "BoreMaterial", "BoreExpansion",
        "NominalSize", "PipeKind", "Schedule", "PipeID", "PipeExpansion", "DesignDP", "DPUnitIdx",
        "Bore", "", "ReMax", "ReNormal", "DischargeCoef", "FlowCoef", "ExpansionFactor", "Beta",
        "QuadrantRadius", "DownstreamTap", "PermLoss", "RangeLowPct", "RangeHighPct", "OperDensity",
        "InputDensity", "StandardFlag"};
    if (field == DPFlowField::RecordType)
        return QStringLiteral("RecordType");
    if (field < 0 || field >= int(names.size()))
        return QString();
    return QString::fromLatin1(names[std::size_t(field)]);
}

std::optional<bool> StoredBoolean(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    try {
        return WholeTextNumber(trimmed) != 0.0;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}
