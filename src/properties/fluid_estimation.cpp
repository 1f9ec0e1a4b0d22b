#include "properties/fluid_estimation.h"

#include "common/checked_math.h"
#include "common/message_box.h"
#include "common/number_text.h"
#include "common/numeric_helpers.h"
#include "properties/estimation_message.h"
#include "properties/process_conditions.h"
#include "properties/reference_tables.h"
#include "properties/steam_properties.h"
#include "properties/unit_convert.h"

#include <utility>

namespace {

namespace ck = checked;

using checked::add;
using checked::mul;
using checked::sub;

const QString kFiveBlanks = QStringLiteral("     ");

constexpr double kAbsoluteZero = 273.15;     // K at 0 °C
constexpr double kAtmosphere = 1.03323;      // kgf/cm²
constexpr double kKPaPerKgf = 98.0665;
constexpr double kNormalMolarVolume = 22.415; // Nm³/kmol
constexpr double kAirNormalDensity = 1.2928;  // kg/Nm³
constexpr double kStandardTempK = 288.75;     // reference of density unit 3

// Messages of the procedures.
const QString kDensityNotRegistered = QStringLiteral("密度推算式が登録されていません。");
const QString kViscosityNotRegistered = QStringLiteral("粘性係数推算式が登録されていません。");
const QString kVapourNotRegistered = QStringLiteral("蒸気圧推算式が登録されていません。");
const QString kKappaNotRegistered = QStringLiteral("ｱｲｾﾞﾝﾄﾛﾋﾟｯｸ指数推算式が登録されていません。");
const QString kCriticalTempMissing = QStringLiteral("臨界温度が登録されていないため推算できません。");
const QString kCriticalPointMissing = QStringLiteral("臨界圧力・臨界温度が登録されていないため推算できません。");
const QString kMolarMassMissing = QStringLiteral("分子量が登録されていないため推算できません。");
const QString kPrTooHigh = QStringLiteral("圧縮係数推算式は、Pr=1.0 以上をサポートしておりません。  Pr= ");

void tellRange(const QString &what, const TemperatureRange &range, const QString &tail)
{
    ShowEstimationMessage(what + QStringLiteral("の適用温度範囲は") + range.text() + tail);
}

// True when t lies within the temperature range of a formula, read from its
// two fields (bounds present when not empty); otherwise says which range the
// formula has.
bool withinFormulaRange(const QString &formula, const QString &lowestField, const QString &highestField, double t)
{
    const TemperatureRange range = ReadTemperatureRange(lowestField, highestField, RangeBoundRule::NotEmpty);
    if (range.contains(t))
        return true;
    tellRange(formula, range, QStringLiteral("℃です。"));
    return false;
}

double liqNumber(int idx, int field) { return LeadingNumber(gLiqProp(idx, field)); }
double gasNumber(int idx, int field) { return LeadingNumber(gGasProp(idx, field)); }

struct Coefficients {
    double a, b, c, d;
};

Coefficients liqCoefficients(int idx, int first)
{
    return {liqNumber(idx, first), liqNumber(idx, first + 1), liqNumber(idx, first + 2), liqNumber(idx, first + 3)};
}

Coefficients gasCoefficients(int idx, int first)
{
    return {gasNumber(idx, first), gasNumber(idx, first + 1), gasNumber(idx, first + 2), gasNumber(idx, first + 3)};
}

// a + b x + c x² + d x³
double cubic(const Coefficients &k, double x)
{
    const double x2 = mul(x, x);
    const double x3 = mul(x2, x);
    return add(add(add(k.a, mul(k.b, x)), mul(k.c, x2)), mul(k.d, x3));
}

// a - b T - c / (d - T): liquid density type "3".
double densityType3(const Coefficients &k, double t)
{
    return sub(sub(k.a, mul(k.b, t)), ck::div(k.c, sub(k.d, t)));
}

// c / (1 + a T + b T²): liquid viscosity type 3 and gas molar heat type 3.
double reciprocalQuadratic(const Coefficients &k, double t)
{
    return ck::div(k.c, add(add(1.0, mul(k.a, t)), mul(mul(k.b, t), t)));
}

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// The critical point of a gas record: Pc in kgf/cm² (the field holds MPa),
// Tc in K. Usable only when both are positive.
struct CriticalPoint {
    double pc;
    double tc;
    bool usable() const { return pc > 0.0 && tc > 0.0; }
};

CriticalPoint gasCriticalPoint(int idx)
{
    return {ck::div(mul(gasNumber(idx, kGasCriticalPressure), 1000.0), kKPaPerKgf),
            gasNumber(idx, kGasCriticalTemp)};
}

// Z at gPress and gTempK from the chart, 1 above Pr = 1 (rounded to 3
// decimals first) and at most 1.
double operatingZ(const CriticalPoint &cp)
{
    const double pr = RoundOff(ck::div(gPress, cp.pc), 3);
    if (pr > 1.0) {
        ShowEstimationMessage(kPrTooHigh + PlainNumberText(pr));
        return 1.0;
    }
    const double z = CalcZFactor(gPress, gTempK, cp.pc, cp.tc).value_or(0.0);
    return z > 1.0 ? 1.0 : z;
}

} // namespace

// --- Range rule -----------------------------------------------------------------

bool TemperatureRange::contains(double t) const
{
    if (lowest && t < *lowest)
        return false;
    if (highest && t > *highest)
        return false;
    return true;
}

QString TemperatureRange::text() const
{
    return (lowest ? PlainNumberText(*lowest) : QString()) + QStringLiteral("～")
        + (highest ? PlainNumberText(*highest) : QString());
}

TemperatureRange ReadTemperatureRange(const QString &lowestField, const QString &highestField, RangeBoundRule rule)
{
    const auto present = [rule](const QString &field) {
        return rule == RangeBoundRule::NotEmpty ? !field.isEmpty() : field != kFiveBlanks;
    };
    TemperatureRange range;
    if (present(lowestField))
        range.lowest = LeadingNumber(lowestField);
    if (present(highestField))
        range.highest = LeadingNumber(highestField);
    // A single bound keeps its side; only a complete range can be reversed.
    if (range.lowest && range.highest && *range.lowest > *range.highest)
        std::swap(range.lowest, range.highest);
    return range;
}

// --- Liquids ----------------------------------------------------------------------

double LiqDensityTrFactor(double tr)
{
    return sub(sub(1.05, mul(0.52, tr)), ck::div(ck::exp(mul(11.54, tr)), 320000.0));
}

std::optional<double> EstLiqDensity(int idx)
{
    const double t = gTempC;
    const QString type = gLiqProp(idx, kLiqDensityType);
    if (type.left(5) == kFiveBlanks || isBlank(type)) {
        ShowEstimationMessage(kDensityNotRegistered);
        return std::nullopt;
    }
    if (!withinFormulaRange(QStringLiteral("密度推算式"), gLiqProp(idx, kLiqDensityLowest),
                            gLiqProp(idx, kLiqDensityHighest), t))
        return std::nullopt;

    const Coefficients k = liqCoefficients(idx, kLiqDensityCoef);
    double rho = 0.0; // kg/m³
    if (type == QLatin1String("1")) {
        rho = cubic(k, t);
    } else if (type == QLatin1String("2")) {
        // a is the density at the reference temperature b (K); c is Tc (K).
        if (!(k.c > 0.0)) {
            ShowEstimationMessage(kCriticalTempMissing);
            return std::nullopt;
        }
        const double tr = ck::div(gTempK, k.c);
        const double tr0 = ck::div(k.b, k.c);
        rho = mul(k.a, ck::div(LiqDensityTrFactor(tr), LiqDensityTrFactor(tr0)));
    } else if (type == QLatin1String("3")) {
        rho = densityType3(k, t);
    } else if (type == QLatin1String("NH3")) {
        if (t > 50.0) {
            rho = densityType3(k, t);
        } else {
            const double x = checked::toFloat(133.0 - t);
            const double root = ck::sqrt(x);
            rho = ck::div(add(add(1000.0, mul(424.805, root)), mul(15.938, x)),
                          sub(add(4.283, mul(0.813055, root)), mul(0.008286, x)));
        }
    } else if (type == QLatin1String("H2O")) {
        if (t > 230.0) {
            rho = densityType3(k, t);
        } else {
            rho = sub(sub(1006.4, mul(0.25, t)), mul(mul(0.0023, t), t));
            if (t < 61.0)
                rho = sub(rho, cubic({6.55, -0.295, 0.00471, -2.72e-05}, t));
        }
    } else {
        ShowEstimationMessage(kDensityNotRegistered);
    }

    switch (gDensUnit) {
    case 0: return RoundOff(rho, 1);
    case 1: return RoundOff(ck::div(rho, 1000.0), 3);
    default: return std::nullopt;
    }
}

std::optional<double> EstLiqViscosity(int idx)
{
    const double t = gTempC;
    const double type = liqNumber(idx, kLiqViscosityType);
    if (type == 0.0) {
        ShowEstimationMessage(kViscosityNotRegistered);
        return std::nullopt;
    }
    const Coefficients k = liqCoefficients(idx, kLiqViscosityCoef);
    if (type == 1.0 && t == 0.0)
        return k.a;

    if (!withinFormulaRange(QStringLiteral("粘性係数推算式"), gLiqProp(idx, kLiqViscosityLowest),
                            gLiqProp(idx, kLiqViscosityHighest), t))
        return std::nullopt;

    double mu = 0.0; // mPa·s
    if (type == 1.0) {
        mu = cubic(k, t);
    } else if (type == 2.0) {
        mu = mul(k.a, ck::exp(ck::div(k.b, add(k.c, t))));
    } else if (type == 3.0) {
        mu = reciprocalQuadratic(k, t);
    } else {
        ShowEstimationMessage(kViscosityNotRegistered);
        return 0.0;
    }
    if (gViscUnit == 2)
        mu = mul(ck::div(mu, gDensityIn), 1000.0);
    return RoundOff(mu, 3);
}

double EstLiqVapourPressure(int idx)
{
    const double t = gTempC;
    const QString type = gLiqProp(idx, kLiqVapourType);
    const bool water = type == QLatin1String("H2O");
    if (!water) {
        if (!withinFormulaRange(QStringLiteral("蒸気圧推算式"), gLiqProp(idx, kLiqVapourLowest),
                                gLiqProp(idx, kLiqVapourHighest), t))
            return 0.0;
    }

    const Coefficients k = liqCoefficients(idx, kLiqVapourCoef);
    double p = 0.0; // kgf/cm² absolute
    if (type == QLatin1String("1")) {
        p = ck::pow(10.0, sub(k.a, ck::div(k.b, add(k.c, t))));
    } else if (type == QLatin1String("2")) {
        p = cubic(k, t);
    } else if (water) {
        if (t < 0.0) {
            ShowEstimationMessage(QStringLiteral("蒸気圧推算式の適用温度範囲 は 0℃以上です。"));
            return 0.0;
        }
        p = WaterVapourPressureFit(t, gTempK, kLiquidWaterMmHgPerKgf);
    } else if (!isBlank(type)) {
        ShowEstimationMessage(kVapourNotRegistered);
    }

    if (p == 0.0)
        return 0.0;
    const double y = ConvVapourPressureOut(p).value_or(0.0);
    return RoundOff(y, y > 2.0 ? 2 : 3);
}

QString GetLiqCriticalPressure(int idx)
{
    const QString field = gLiqProp(idx, kLiqCriticalPressure);
    const double pc = WholeTextNumber(field); // MPa
    switch (gPcUnit) {
    case 0: return PlainNumberText(mul(pc, 1000.0));
    case 1: return field;
    case 2: return PlainNumberText(RoundOff(mul(ck::div(pc, kKPaPerKgf), 1000.0), 2));
    case 3: return PlainNumberText(RoundOff(mul(pc, 9.869208), 2));
    case 4: return PlainNumberText(RoundOff(ck::div(mul(pc, 1000.0), 0.1333223684), 0));
    case 5: return PlainNumberText(mul(pc, 10.0));
    case 6: return PlainNumberText(RoundOff(mul(pc, 145.0), 1));
    default: return QString();
    }
}

// --- Gases ------------------------------------------------------------------------

std::optional<double> CalcZFactor(double p, double t, double pc, double tc)
{
    if (mul(pc, tc) == 0.0)
        return std::nullopt;
    const double pr = ck::div(p, pc);
    const double tr = ck::div(t, tc);
    if (pr > 1.0) {
        ShowEstimationMessage(kPrTooHigh + PlainNumberText(pr));
        return 1.0;
    }
    double z = 0.0;
    if (pr <= 0.1) {
        z = sub(1.0, mul(pr, ck::exp(sub(-1.01229, mul(3.4861, ck::log(tr))))));
    } else {
        const double b = add(sub(2.032, mul(5.17, tr)), sub(mul(mul(2.531, tr), tr), mul(0.4262, ck::pow(tr, 3.0))));
        z = sub(add(1.0, mul(pr, add(0.603, ck::div(1.0, b)))),
                mul(0.001, ck::exp(ck::div(mul(110.0, pr), ck::exp(mul(3.052, tr))))));
    }
    if (z > 1.0)
        return 1.0;
    if (z < sub(0.95, mul(0.5, pr))) {
        ShowMessage(QStringLiteral("圧縮係数推算式のサポート外です。")); // the program's title
        return 1.0;
    }
    return z;
}

double EstGasZ(int idx)
{
    const CriticalPoint cp = gasCriticalPoint(idx);
    if (!cp.usable()) {
        ShowEstimationMessage(kCriticalPointMissing);
        return 0.0;
    }
    return RoundOff(operatingZ(cp), 3);
}

double EstGasZRatio(int idx)
{
    const CriticalPoint cp = gasCriticalPoint(idx);
    if (!cp.usable()) {
        ShowEstimationMessage(kCriticalPointMissing);
        return 0.0;
    }
    const double z = operatingZ(cp);
    double zn = gasNumber(idx, kGasNormalZ);
    if (zn == 0.0)
        zn = CalcZFactor(kAtmosphere, kAbsoluteZero, cp.pc, cp.tc).value_or(1.0);
    if (zn > 1.0)
        zn = 1.0;
    return RoundOff(ck::div(z, zn), 3);
}

std::optional<double> EstGasDensity(int idx)
{
    const double m = gasNumber(idx, kGasMolarMass);
    double zn = gasNumber(idx, kGasNormalZ);
    if (zn == 0.0)
        zn = 1.0;
    double rhoN = gasNumber(idx, kGasNormalDensity); // kg/Nm³
    if (rhoN == 0.0)
        rhoN = ck::div(ck::div(m, kNormalMolarVolume), zn);
    if (rhoN == 0.0)
        return 0.0;

    double value = 0.0;
    switch (gDensUnit) {
    case 0: value = rhoN; break;
    case 1: {
        const double zr = EstGasZRatio(idx);
        if (zr > 0.0)
            value = ck::div(mul(mul(rhoN, ck::div(gPress, kAtmosphere)), ck::div(kAbsoluteZero, gTempK)), zr);
        break;
    }
    case 2: value = m; break;
    case 3: value = ck::div(mul(rhoN, kAbsoluteZero), kStandardTempK); break;
    case 4: value = ck::div(rhoN, kAirNormalDensity); break;
    default: return std::nullopt;
    }
    return RoundOff(value, 3);
}

std::optional<double> EstGasViscosity(int idx)
{
    const double type = gasNumber(idx, kGasViscosityType);
    if (type == 0.0) {
        ShowEstimationMessage(kViscosityNotRegistered);
        return std::nullopt;
    }
    if (type != 1.0 && type != 2.0 && type != 3.0 && type != 4.0) {
        ShowEstimationMessage(kViscosityNotRegistered);
        return std::nullopt;
    }
    const Coefficients k = gasCoefficients(idx, kGasViscosityCoef);
    if (type != 4.0 && gTempC == 0.0)
        return k.a;

    const CriticalPoint cp = gasCriticalPoint(idx);
    if (!cp.usable()) {
        ShowEstimationMessage(kCriticalPointMissing);
        return std::nullopt;
    }
    gTempK = add(gTempC, kAbsoluteZero);
    const double t = gTempC;
    const double tempK = gTempK;
    const double pr = ck::div(gPress, cp.pc);
    const double tr = ck::div(tempK, cp.tc);

    if (!withinFormulaRange(QStringLiteral("粘性係数推算式"), gGasProp(idx, kGasViscosityLowest),
                            gGasProp(idx, kGasViscosityHighest), t))
        return std::nullopt;

    double mu = 0.0; // mPa·s
    if (type == 1.0) {
        mu = cubic(k, t);
    } else if (type == 2.0) {
        // Sutherland: a at 273.15 K, b the Sutherland constant.
        mu = mul(ck::div(mul(k.a, add(kAbsoluteZero, k.b)), add(tempK, k.b)),
                 ck::pow(ck::div(tempK, kAbsoluteZero), 1.5));
    } else if (type == 3.0) {
        mu = mul(k.a, ck::pow(ck::div(tempK, kAbsoluteZero), k.b));
    } else {
        // Type 4, corresponding states from M, Pc (kgf/cm²) and Tc: micropoise.
        const double m = gasNumber(idx, kGasMolarMass);
        if (!(m > 0.0)) {
            ShowEstimationMessage(kMolarMassMissing);
            return std::nullopt;
        }
        const double group = ck::div(mul(ck::pow(m, 3.0), ck::pow(cp.pc, 4.0)), cp.tc);
        const double micropoise =
            ck::div(mul(mul(6.3, ck::pow(group, 1.0 / 6.0)), ck::pow(tr, 1.5)), add(tr, 0.8));
        mu = mul(micropoise, kMicropoiseToMPaS);
    }

    double factor = 1.0;
    if (pr > 15.0 || tr < 1.2) {
        ShowEstimationMessage(QStringLiteral("粘性係数推算で高圧補正式の範囲外なので\n圧力補正係数を１とします。"));
    } else {
        factor = add(0.85, ck::div(mul(0.108, pr), sub(tr, 1.0)));
        if (factor < 1.0)
            factor = 1.0;
    }
    return RoundOff(mul(mu, factor), 4);
}

std::optional<double> EstGasKappa(int idx)
{
    const TemperatureRange range = ReadTemperatureRange(
        gGasProp(idx, kGasHeatLowest), gGasProp(idx, kGasHeatHighest), RangeBoundRule::NotFiveBlanks);
    gTempK = add(gTempC, kAbsoluteZero);
    const double t = gTempC;
    const double tempK = gTempK;

    const double type = gasNumber(idx, kGasHeatType);
    if (type != 1.0 && type != 2.0 && type != 3.0) {
        ShowEstimationMessage(kKappaNotRegistered);
        return std::nullopt;
    }
    if (!range.contains(t)) {
        tellRange(QStringLiteral("ｱｲｾﾞﾝﾄﾛﾋﾟｯｸ指数推算式"), range, QStringLiteral("(ﾟC)の範囲です。"));
        return std::nullopt;
    }

    const Coefficients k = gasCoefficients(idx, kGasHeatCoef);
    double cp = 0.0; // cal/(mol K)
    if (type == 1.0) {
        cp = cubic(k, tempK);
    } else if (type == 2.0) {
        cp = mul(k.a, ck::exp(ck::div(k.b, sub(tempK, k.c))));
    } else {
        cp = reciprocalQuadratic(k, t);
    }
    return RoundOff(ck::div(cp, sub(cp, kGasConstantCal)), 2);
}

QString EstimateText(std::optional<double> result)
{
    return result ? PlainNumberText(*result) : QString();
}
