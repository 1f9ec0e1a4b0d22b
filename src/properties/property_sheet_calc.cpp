#include "properties/property_sheet_calc.h"

#include "common/checked_math.h"
#include "common/message_box.h"
#include "common/number_format.h"
#include "common/number_text.h"
#include "common/numeric_helpers.h"
#include "properties/fluid_estimation.h"
#include "properties/reference_tables.h"
#include "properties/steam_properties.h"
#include "properties/unit_convert.h"

namespace {

namespace ck = checked;

constexpr double kZeroCelsiusK = 273.15;
constexpr double kAtmosphere = 1.03323; // kgf/cm²
constexpr double kKPaPerKgf = 98.0665;

const QString kDensityKgM3 = QStringLiteral("kg/m3");
const QString kViscosityUnit = QStringLiteral("mPa･S");
const QString kKPaA = QStringLiteral("kPaA");
const QString kKappaName = QStringLiteral("比熱比（Ｃp/Ｃv）");

void setTemperatureToZero()
{
    gTempC = 0.0;
    gTempK = kZeroCelsiusK;
}

void readTemperature(const PropertySheetInputs &inputs)
{
    gTempC = ConvTemperature(LeadingNumber(inputs.temperatureText));
    gTempK = ck::finite(gTempC.value() + kZeroCelsiusK);
}

void calcLiquid(int idx, const PropertySheetInputs &inputs, PropertyValues &v)
{
    setTemperatureToZero();
    v[0] = EstimateText(EstLiqDensity(idx));
    v[2] = EstimateText(EstLiqViscosity(idx));

    readTemperature(inputs);
    v[1] = EstimateText(EstLiqDensity(idx));
    v[3] = EstimateText(EstLiqViscosity(idx));

    const double pc = ck::finite(LeadingNumber(gLiqProp(idx, kLiqCriticalPressure)) * 1000.0);
    v[4] = Format(pc, QStringLiteral("##,###,##0"));
    if (LeadingNumber(v[4]) == 0.0)
        v[4] = kUnregisteredText;

    v[5] = EstimateText(EstLiqVapourPressure(idx));
    if (v[5].isEmpty() || LeadingNumber(v[5]) == 0.0) {
        v[5].clear();
        return;
    }
    const double pv = ck::div(LeadingNumber(v[5]), kKPaPerKgf);
    if (pv > gPress.value())
        v[1] = kVapourText;
}

void calcGas(int idx, const PropertySheetInputs &inputs, PropertyValues &v)
{
    const double pc = ck::div(ck::finite(LeadingNumber(gGasProp(idx, kGasCriticalPressure)) * 1000.0), kKPaPerKgf);
    const double tc = LeadingNumber(gGasProp(idx, kGasCriticalTemp));

    v[0] = EstimateText(EstGasDensity(idx));
    gDensityIn = ConvDensity(LeadingNumber(v[0]));
    const double ratio = EstGasZRatio(idx);
    gCompressibility = ratio > 0.0 ? ratio : 1.0;
    // ρ = P ρn / Pn × Tn / T / (Z/Zn)
    double rho = ck::div(ck::finite(gPress.value() * gDensityIn.value()), kAtmosphere);
    rho = ck::div(ck::finite(rho * kZeroCelsiusK), gTempK.value());
    rho = ck::div(rho, gCompressibility.value());
    v[1] = PlainNumberText(RoundOff(rho, 3));

    setTemperatureToZero();
    v[2] = EstimateText(EstGasViscosity(idx));
    if (v[2].isEmpty())
        v[2] = QStringLiteral(" ");
    readTemperature(inputs);
    v[3] = EstimateText(EstGasViscosity(idx));

    v[4] = gGasProp(idx, kGasNormalZ);

    const std::optional<double> z = CalcZFactor(gPress.value(), gTempK.value(), pc, tc);
    v[5] = (!z || *z < 0.0) ? QString() : PlainNumberText(RoundOff(*z, 3));

    v[6] = EstimateText(EstGasKappa(idx));
}

QString saturationPressureText()
{
    const std::optional<double> pressure = SatWaterVapourPressure();
    return pressure ? Format(*pressure, QStringLiteral("#,###,##0")) : QString();
}

void calcSteam(PropertyValues &v)
{
    const std::optional<double> ts = SteamSatTemp();
    if (!ts)
        return; // SteamSatTemp has said why
    if (*ts > gTempC.value()) {
        ShowMessage(kSteamBelowSaturationText);
        v[3] = saturationPressureText();
        v[4] = PlainNumberText(*ts);
        return;
    }
    const double density = SteamDensity();
    v[0] = Format(density, QStringLiteral("###,##0.000"));
    gDensityIn = density;
    v[1] = PlainNumberText(SteamViscosity());
    v[2] = EstimateText(SteamKappa());
    v[3] = saturationPressureText();
    v[4] = PlainNumberText(*ts);
}

} // namespace

const std::array<QString, 7> kPropertySheetPressureUnits = {
    QStringLiteral("kPaG"), QStringLiteral("MPaG"), QStringLiteral("kgf/cm2G"), QStringLiteral("mmH2O"),
    QStringLiteral("mmHgA"), QStringLiteral("barG"), QStringLiteral("psiG")};
const std::array<QString, 3> kPropertySheetTemperatureUnits = {QStringLiteral("℃"), QStringLiteral("ﾟＫ"),
                                                               QStringLiteral("ﾟＦ")};

PropertyRowCaptions PropertyRowCaptionsFor(FluidPhase phase)
{
    switch (phase) {
    case kPhaseLiquid:
        return {{{QStringLiteral("標準状態密度"), kDensityKgM3},
                 {QStringLiteral("使用状態密度"), kDensityKgM3},
                 {QStringLiteral("標準状態粘性係数"), kViscosityUnit},
                 {QStringLiteral("使用状態粘性係数"), kViscosityUnit},
                 {QStringLiteral("臨界圧力(Ｐc)"), kKPaA},
                 {QStringLiteral("飽和蒸気圧"), kKPaA},
                 {QString(), QString()}}};
    case kPhaseGas:
        return {{{QStringLiteral("標準状態密度"), QStringLiteral("kg/Nm3")},
                 {QStringLiteral("使用状態密度"), kDensityKgM3},
                 {QStringLiteral("標準状態粘性係数"), kViscosityUnit},
                 {QStringLiteral("使用状態粘性係数"), kViscosityUnit},
                 {QStringLiteral("標準状態圧縮係数"), QString()},
                 {QStringLiteral("使用状態圧縮係数"), QString()},
                 {kKappaName, QString()}}};
    case kPhaseSteam:
        break;
    }
    return {{{QStringLiteral("使用状態密度"), kDensityKgM3},
             {QStringLiteral("使用状態粘性係数"), kViscosityUnit},
             {kKappaName, QString()},
             {QStringLiteral("飽和圧力(於入力温度)"), kKPaA},
             {QStringLiteral("飽和温度(於入力圧力)"), QStringLiteral("℃")},
             {QString(), QString()},
             {QString(), QString()}}};
}

QString PropertyCalcCaption(FluidPhase phase)
{
    switch (phase) {
    case kPhaseLiquid:
        return QStringLiteral("液体物性推算");
    case kPhaseGas:
        return QStringLiteral("気体物性推算");
    case kPhaseSteam:
        break;
    }
    return QStringLiteral("蒸気物性推算");
}

PropertyValues CalcProperties(const PropertySheetInputs &inputs)
{
    PropertyValues values;
    gFluidPhase = inputs.phase;
    gPressUnit = inputs.pressureUnit;
    gTempUnit = inputs.temperatureUnit;

    gPress = ConvPressure(LeadingNumber(inputs.pressureText), gPressUnit);
    readTemperature(inputs);
    gDensUnit = 0;
    gViscUnit = 0;
    gVapPressUnit = 0;
    gPcUnit = 0;

    switch (inputs.phase) {
    case kPhaseLiquid:
        calcLiquid(inputs.fluidIndex, inputs, values);
        break;
    case kPhaseGas:
        calcGas(inputs.fluidIndex, inputs, values);
        break;
    case kPhaseSteam:
        calcSteam(values);
        break;
    }
    return values;
}
