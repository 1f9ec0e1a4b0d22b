#include "thermowell/thermowell_record.h"

#include "common/checked_math.h"
#include "common/number_text.h"
#include "thermowell/thermowell_inputs.h"

#include <array>

QString ThermowellFieldName(int field)
{
    static const std::array<const char *, 47> names = {
        "TagNo", "Service", "PhaseIdx", "Pressure", "PressureUnitIdx", "Temperature", "TempUnitIdx", "Density",
        "DensityUnitIdx", "Viscosity", "ViscosityUnitIdx", "InstallTypeIdx", "PipeIDOrSpeedOrVelocity",
        "FlowOrImpellerDia", "FlowUnitIdx", "TankID", "WellMaterialIdx", "WellMaterial", "WellDensity",
        "YoungModulus", "YoungUnitIdx", "AllowableStress", "StressUnitIdx", "TipOD", "RootOD", "WellBore",
        "WellLength", "InsertionLength", "TipThickness", "DampingRatio", "StressConcFactor", "Velocity", "Reynolds",
        "Strouhal", "VortexFreq", "NatFreqColor", "NatFreq", "Vr", "Cn", "SyncJudgeColor", "SyncJudge",
        "DragStress", "DragJudgeColor", "DragJudge", "RandomStress", "FatigueJudgeColor", "FatigueJudge"};
    if (field == ThermowellField::RecordVersion)
        return QStringLiteral("RecordVersion");
    if (field == ThermowellField::RecordType)
        return QStringLiteral("RecordType");
    if (field < 0 || field >= int(names.size()))
        return QString();
    return QString::fromLatin1(names[std::size_t(field)]);
}

double StressFromCaption(const QString &caption, int stressUnit)
{
    const double kgfPerM2 = checked::mul(LeadingNumber(caption), 1000000.0);
    return ToKgfPerMm2(kgfPerM2, stressUnit);
}

double NumberWithoutSeparators(const QString &caption)
{
    return LeadingNumber(QString(caption).remove(u','));
}
