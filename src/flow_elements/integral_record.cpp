#include "flow_elements/integral_record.h"

#include <array>

bool IsUnusedIntegralField(int field)
{
    using namespace IntegralField;
    return field == Unused16 || (field >= FirstUnusedBlock && field <= LastUnusedBlock)
        || (field >= FirstUnusedTail && field <= LastUnusedTail);
}

QString IntegralFieldName(int field)
{
    using namespace IntegralField;
    static const std::array<const char *, 21> inputs = {
        "TagNo", "Service", "ModelIdx", "PhaseIdx", "ScaleFlow", "FlowUnitIdx", "NormalFlow",
        "Pressure", "PressureUnitIdx", "Temperature", "TempUnitIdx", "Density", "DensityUnitIdx",
        "Viscosity", "ViscosityUnitIdx", "RelHumidity", "", "VapourPressure", "VapourPressUnitIdx",
        "Compressibility", "IsentropicExp"};
    static const std::array<const char *, 13> results = {
        "OrificeIdx", "ReNormal", "Kaf", "FlowCoef", "ExpansionFactor", "WaterEqFlow", "AirEqFlow",
        "DPmmH2O", "DPkPa", "PermLossmmH2O", "PermLosskPa", "DPmmH2OColor", "DPkPaColor"};
    if (field >= TagNo && field <= IsentropicExp)
        return QString::fromLatin1(inputs[std::size_t(field)]);
    if (field >= OrificeDPmm && field <= LastOrificeDPmm)
        return QStringLiteral("OrificeDPmm(%1)").arg(field - OrificeDPmm);
    if (field >= OrificeIdx && field <= DPkPaColor)
        return QString::fromLatin1(results[std::size_t(field - OrificeIdx)]);
    if (field == RecordType)
        return QStringLiteral("RecordType");
    return QString();
}
