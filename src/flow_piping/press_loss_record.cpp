#include "flow_piping/press_loss_record.h"

#include <array>

QString PressLossFieldName(int field)
{
    using namespace PressLossField;
    static const std::array<const char *, 22> leading = {
        "TagNo", "Service", "PhaseIdx", "Flow", "FlowUnitIdx", "Pressure", "PressureUnitIdx", "Temperature",
        "TempUnitIdx", "Density", "DensityUnitIdx", "Viscosity", "ViscosityUnitIdx", "RelHumidity",
        "VapourPressure", "VapourPressUnitIdx", "Compressibility", "NominalSize", "Schedule", "PipeID",
        "Roughness", "PipeLength"};
    static const std::array<const char *, 11> results = {
        "RelRoughness", "Reynolds", "VelocityIn", "VelocityOut", "ZetaIn", "ZetaOut",
        "InletLoss", "OutletLoss", "FrictionFactor", "FittingZeta", "TotalLoss"};
    if (field >= TagNo && field < FittingCount0)
        return QString::fromLatin1(leading[std::size_t(field)]);
    if (field >= FittingCount0 && field < FittingCount0 + kFittingKinds)
        return QStringLiteral("FittingCount(%1)").arg(field - FittingCount0);
    switch (field) {
    case InletShape:
        return QStringLiteral("InletShape");
    case InletDiaRatio:
        return QStringLiteral("InletDiaRatio");
    case InletConeAngle:
        return QStringLiteral("InletConeAngle");
    case OutletDiaRatio:
        return QStringLiteral("OutletDiaRatio");
    case OutletConeAngle:
        return QStringLiteral("OutletConeAngle");
    case RecordType:
        return QStringLiteral("RecordType");
    default:
        break;
    }
    if (field >= RelRoughness && field <= TotalLoss)
        return QString::fromLatin1(results[std::size_t(field - RelRoughness)]);
    return QString();
}
