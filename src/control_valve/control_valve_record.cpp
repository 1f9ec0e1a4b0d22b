#include "control_valve/control_valve_record.h"

#include <array>

QString ControlValveFieldName(int field)
{
    static const std::array<const char *, 51> names = {
        "TagNo", "Service", "PhaseIdx", "Flow", "FlowUnitIdx", "Pressure", "PressureUnitIdx",
        "DPIsOutletPressure", "DPLabel", "DPOrOutletPressure", "DPUnitIdx", "Temperature", "TempUnitIdx",
        "Density", "DensityUnitIdx", "Viscosity", "ViscosityUnitIdx", "VapourPressure", "VapourPressUnitIdx",
        "CriticalPressure", "CriticalPressUnitIdx", "Compressibility", "IsentropicExp", "CvFCI", "CvISA",
        "Maker", "ValveBore", "ValveModel", "FlangeRating", "FL", "NoiseCoefN", "TrimSize", "Fd", "RatedCv",
        "Rangeability", "Characteristic", "CharacteristicIdx", "BodySize", "UpPipeOD", "UpPipeThick",
        "DownPipeOD", "DownPipeThick", "PipeMaterial", "PipeMaterialIdx", "WallWeight", "SizingCv", "Opening",
        "Velocity", "Noise", "VelocityColor", "RecordType"};
    if (field < 0 || field >= int(names.size()))
        return QString();
    return QString::fromLatin1(names[std::size_t(field)]);
}

QString CatalogueMakerName(const QString &storedMaker)
{
    return storedMaker == QStringLiteral("丁社") ? QStringLiteral("丁社計装") : storedMaker;
}
