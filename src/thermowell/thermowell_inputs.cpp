#include "thermowell/thermowell_inputs.h"

#include "common/calc_error.h"
#include "common/checked_math.h"
#include "common/message_box.h"
#include "common/number_text.h"
#include "common/numeric_helpers.h"
#include "properties/material_properties.h"
#include "properties/process_conditions.h"
#include "properties/unit_convert.h"

namespace {

constexpr double kKgfPerN = 0.101972;
constexpr double kNPerKgf = 9.80665;
constexpr double kMmPerM = 1000.0;
constexpr double kPerMm2ToPerM2 = 1000000.0;

double millimetresToMetres(const QString &text)
{
    return checked::div(LeadingNumber(text), kMmPerM);
}

bool isKnownPhase(int phase)
{
    return phase >= kPhaseLiquid && phase <= kPhaseSteam;
}

// A material property as its box shows it: empty when the tables refuse it.
QString propertyText(std::optional<double> value, double factor, int decimals)
{
    if (!value || *value == 0.0)
        return QString();
    return PlainNumberText(RoundOff(checked::mul(*value, factor), decimals));
}

TwInputs readEntries(const TwSheetEntries &e)
{
    TwInputs in;

    gFluidPhase = std::int16_t(e.phase);
    gPressUnit = std::int16_t(e.pressureUnit);
    gPress = ConvPressure(LeadingNumber(e.pressure), gPressUnit);
    gTempUnit = std::int16_t(e.tempUnit);
    gTempC = ConvTemperature(LeadingNumber(e.temperature));
    gTempK = checked::add(gTempC.value(), 273.15);

    // The sheet has no compressibility, humidity or basis of its own.
    gCompressibility = 1.0;
    gRelHumidity = 0.0f;
    gSatVapPress = 0.0;
    gSatVapDensity = 0.0;
    gWetBase = true;

    // The density list of the phase; steam's for any other phase.
    gDensUnit = std::int16_t(e.densityUnits[isKnownPhase(e.phase) ? std::size_t(e.phase) : 2]);
    gDensityIn = ConvDensity(LeadingNumber(e.density));
    gDensityOp = CalcOperatingDensity();
    gViscUnit = std::int16_t(e.viscosityUnit);
    double viscosity = LeadingNumber(e.viscosity);
    gViscosity = ConvViscosity(viscosity);

    in.installType = e.installType;
    switch (e.installType) {
    case kTwPipe:
        in.pipeId = checked::toFloat(LeadingNumber(e.pipeIdOrSpeedOrVelocity));
        if (isKnownPhase(e.phase))
            gFlowUnit = std::int16_t(e.flowUnits[std::size_t(e.phase)]);
        in.massFlow = ConvFlow(LeadingNumber(e.flowOrImpellerDia)).value_or(0.0);
        in.volFlow = checked::div(in.massFlow, gDensityOp.value());
        break;
    case kTwStirredTank:
        in.impellerSpeed = checked::div(LeadingNumber(e.pipeIdOrSpeedOrVelocity), 60.0);
        in.impellerDia = millimetresToMetres(e.flowOrImpellerDia);
        break;
    default:
        gVelocity = LeadingNumber(e.pipeIdOrSpeedOrVelocity);
        in.velocity = gVelocity.value();
        break;
    }
    in.tankDia = millimetresToMetres(e.tankDia);

    in.wellDensity = LeadingNumber(e.wellDensity);
    in.youngKgfMm2 = ToKgfPerMm2(LeadingNumber(e.young), e.youngUnit);
    in.young = checked::mul(in.youngKgfMm2, kPerMm2ToPerM2);
    in.allowStressKgfMm2 = ToKgfPerMm2(LeadingNumber(e.allowStress), e.stressUnit);
    in.allowStress = checked::mul(in.allowStressKgfMm2, kPerMm2ToPerM2);
    in.stressUnit = e.stressUnit;

    in.tipOD = millimetresToMetres(e.tipOD);
    in.rootOD = millimetresToMetres(e.rootOD);
    in.bore = millimetresToMetres(e.bore);
    in.wellLength = millimetresToMetres(e.wellLength);
    in.insertLength = millimetresToMetres(e.insertLength);
    in.tipThickness = millimetresToMetres(e.tipThickness);
    in.dampingRatio = LeadingNumber(e.dampingRatio);
    in.stressConcFactor = LeadingNumber(e.stressConcFactor);
    in.meanOD = CalcMeanOD(in.tipOD, in.rootOD);

    in.densityOp = gDensityOp.value();
    in.viscosity = gViscosity.value();
    return in;
}

} // namespace

std::optional<TwInputs> ReadTWInputs(const TwSheetEntries &entries)
{
    try {
        return readEntries(entries);
    } catch (const CalcError &) {
        ShowMessage(kTwReadFailureText);
        return std::nullopt;
    }
}

double CalcMeanOD(double tipOD, double rootOD)
{
    if (tipOD == rootOD)
        return tipOD;
    return checked::finite((tipOD + rootOD) / 2.0);
}

double ToKgfPerMm2(double value, int unit)
{
    return unit == kTwKgfPerMm2 ? value : checked::mul(value, kKgfPerN);
}

double StressDisplayFactor(int unit)
{
    return unit == kTwKgfPerMm2 ? 1.0 : kNPerKgf;
}

QString WellDensityText(int material)
{
    return propertyText(EstMaterialDensity(material, gTempC.value()), 1.0, 0);
}

QString WellYoungText(int material, int youngUnit)
{
    return propertyText(EstMaterialYoung(material), StressDisplayFactor(youngUnit), 0);
}

QString WellAllowStressText(int material, int stressUnit)
{
    return propertyText(EstMaterialAllowStress(material), StressDisplayFactor(stressUnit), 1);
}

WellMaterialTexts LookUpWellMaterial(int material, int youngUnit, int stressUnit)
{
    WellMaterialTexts texts;
    texts.density = WellDensityText(material);
    texts.young = WellYoungText(material, youngUnit);
    texts.allowStress = WellAllowStressText(material, stressUnit);
    return texts;
}
