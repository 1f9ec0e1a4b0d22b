#include "flow_piping/restriction_orifice_calc.h"

#include "common/calc_error.h"
#include "common/checked_math.h"
#include "common/number_format.h"
#include "common/number_text.h"
#include "common/numeric_helpers.h"
#include "properties/steam_properties.h"
#include "properties/unit_convert.h"

#include <cmath>

namespace {

namespace ck = checked;

constexpr double kAtmosphere = 1.03323;       // kgf/cm²
constexpr int kPressListAbsolute = 4;          // the pressure list's absolute unit (mmHgA)
constexpr double kToKgfPerMm2 = 0.101972;      // N/mm² and MPa to kgf/mm²
constexpr double kNPerKgf = 9.80665;
constexpr double kPi = 3.1415927410125732;     // π as the velocity takes it (32-bit)
constexpr double kNormalMolarVolume = 22.415;  // m³/kmol
constexpr double kCriticalPressureRatio = 0.528;
constexpr double kRadialStressFromBeta = 0.168;

double Value(const QString &text)
{
    return LeadingNumber(text);
}

double Cube(double x)
{
    return ck::mul(ck::mul(x, x), x);
}

// a x³ + b x² + c x + d.
double Cubic(double x, double a, double b, double c, double d)
{
    return ck::add(ck::add(ck::add(ck::mul(a, Cube(x)), ck::mul(b, ck::mul(x, x))), ck::mul(c, x)), d);
}

// The pieces of the liquid's flow-coefficient curve by the plate's
// thickness-to-bore ratio r; the curve steps where they meet.
enum class CoefficientPiece { Thin, Cubic, Line, Thick };

CoefficientPiece PieceOf(double r)
{
    if (r < 0.1)
        return CoefficientPiece::Thin;
    if (r < 0.9)
        return CoefficientPiece::Cubic;
    if (r < 1.0)
        return CoefficientPiece::Line;
    return CoefficientPiece::Thick;
}

// The bore of a liquid: a first guess with C = 0.8 and the specific gravity,
// then C of the plate's thickness-to-bore ratio until the bore settles on a
// coefficient of its own ratio.
double LiquidBore(const ROInputs &in, double &flowCoef)
{
    const double dp = in.diffPress;
    const double rho = in.densityOp;
    const double w = in.maxFlow;
    double c = 0.8;
    const double sg = ck::div(rho, 1000.0);
    double d = ck::sqrt(ck::div(w, ck::mul(ck::mul(40.3, c), ck::sqrt(ck::mul(dp, sg)))));
    for (int pass = 0; pass < kROMaxPasses; ++pass) {
        const double previous = d;
        const CoefficientPiece piece = PieceOf(ck::div(in.thickness, d));
        c = ROLiquidFlowCoefficient(ck::div(in.thickness, d));
        d = ck::sqrt(ck::div(w, ck::mul(ck::mul(1.2649111, c), ck::sqrt(ck::mul(dp, rho)))));
        // Settled, and with a coefficient of the final bore's own t/d: a last
        // step across 0.1 or 0.9 would otherwise show the coefficient of the
        // other side of the step.
        if (std::abs(ck::sub(ck::div(previous, d), 1.0)) < 0.0001 && PieceOf(ck::div(in.thickness, d)) == piece) {
            flowCoef = c;
            return d;
        }
    }
    throw RONoConvergence {};
}

// The bore of a gas or steam: the bore at critical flow, times the
// back-pressure correction F (1 below the critical pressure ratio).
double GasBore(const ROInputs &in, double &flowCoef, double &correction)
{
    const double k = in.kappa;
    const double p1 = in.pressure;
    const double t = in.tempK;
    const double z = in.compressibility;
    const double kPlus = ck::add(k, 1.0);
    const double kMinus = ck::sub(k, 1.0);

    flowCoef = ck::mul(2.8, ck::sqrt(ck::mul(k, ck::pow(ck::div(2.0, kPlus), ck::div(kPlus, kMinus)))));
    // The molecular weight of what flows: the operating density brought to
    // normal conditions, so that the water vapour of a humid gas counts (a
    // dry gas gives 22.415 times its normal density; steam has Z 1).
    const double m = ck::mul(
        kNormalMolarVolume, ck::mul(ck::div(ck::mul(ck::div(ck::mul(in.densityOp, t), 273.15), kAtmosphere), p1), z));
    double d = ck::sqrt(ck::div(in.maxFlow, ck::mul(ck::mul(flowCoef, p1), ck::sqrt(ck::div(m, ck::mul(z, t))))));

    const double r = ck::div(ck::sub(p1, in.diffPress), p1);
    correction = 1.0;
    if (r >= kCriticalPressureRatio) {
        const double a = ck::pow(ck::div(2.0, kPlus), ck::div(2.0, kMinus));
        const double b = ck::div(kMinus, kPlus);
        const double r1 = ck::pow(r, ck::div(2.0, k));
        const double r2 = ck::pow(r, ck::div(kPlus, k));
        correction = RoundOff(ck::pow(ck::div(ck::mul(a, b), ck::sub(r1, r2)), 0.25), 2);
    }
    return ck::mul(d, correction);
}

// Raises the division failure where a plate property of 0 or less would
// divide (a negative one from a record would give a negative result).
void RequirePositive(double value)
{
    if (!(value > 0.0))
        throw CalcError(CalcError::Kind::DivisionByZero);
}

// No flow passes a plate without an absolute pressure before it and after
// it: P1 > 0 and ΔP < P1 (kgf/cm² abs and kgf/cm²).
void RefuseImpossiblePressures(double p1, double diffPress)
{
    if (!(p1 > 0.0))
        throw ROEntriesRefused {ROEntriesRefused::Box::Pressure,
                                QStringLiteral("圧力は絶対圧で0より大きい値を入力してください。")};
    if (!(diffPress < p1))
        throw ROEntriesRefused {ROEntriesRefused::Box::DiffPressure,
                                QStringLiteral("差圧は圧力（絶対圧）より小さい値を入力してください。")};
}

} // namespace

void CheckRestrictionOrificePlate(const ROInputs &in, ROCalculation &calc)
{
    const double beta = calc.beta.value_or(0.0);
    const double d = calc.bore.value_or(0.0);
    const double q = ck::div(in.diffPress, 100.0); // kgf/mm²
    const double a = ck::div(in.pipeID, 2.0);
    const double t = in.thickness;

    double k = Cubic(beta, 1.4394, -1.8268, 0.3321, 0.1686);
    if (k < 0.0 || beta > 0.8)
        k = 0.0;
    calc.texts.deflectionCoef = Format(k, QStringLiteral("#0.00"));

    double s = 0.0;
    if (beta < kRadialStressFromBeta) {
        s = Cubic(beta, 0.0991, 0.5052, -1.6054, 0.995);
        calc.texts.stressDirection = QStringLiteral("(円周方向)"); // at the bore edge
    } else {
        s = Cubic(beta, 2.8114, -5.0119, 1.6278, 0.5704);
        calc.texts.stressDirection = QStringLiteral("(半径方向)"); // at the pipe wall
    }
    calc.texts.stressCoef = Format(s, QStringLiteral("##0.00"));

    const double sigma = ck::div(ck::mul(ck::mul(s, q), ck::mul(a, a)), ck::mul(t, t));
    calc.stressRed = sigma > in.allowStress;
    calc.texts.maxStress = in.stressUnit == 0 ? Format(sigma, QStringLiteral("##0.00"))
                                              : Format(ck::mul(sigma, kNPerKgf), QStringLiteral("##0.0"));

    RequirePositive(in.allowStress);
    const double required = ck::add(RoundOff(ck::mul(a, ck::sqrt(ck::div(ck::mul(s, q), in.allowStress))), 1), 0.1);
    calc.texts.minThickness = PlainNumberText(required);
    calc.thicknessTip = QStringLiteral("板厚は") + calc.texts.minThickness + QStringLiteral("mm以上必要です。");

    RequirePositive(in.youngModulus);
    const double a2 = ck::mul(a, a);
    const double y = ck::div(ck::mul(ck::mul(k, q), ck::mul(a2, a2)), ck::mul(in.youngModulus, Cube(t)));
    // One per cent of the ring between bore and pipe wall.
    calc.deflectionRed = y > ck::mul(0.01, ck::div(ck::sub(in.pipeID, d), 2.0));
    calc.texts.deflection = Format(y, QStringLiteral("##0.00"));
}

double ROLiquidFlowCoefficient(double r)
{
    switch (PieceOf(r)) {
    case CoefficientPiece::Thin: return 0.61;
    case CoefficientPiece::Cubic: return Cubic(r, 1.285, -2.15, 1.21, 0.516);
    case CoefficientPiece::Line: return ck::sub(ck::mul(2.0, r), 1.0);
    case CoefficientPiece::Thick: break;
    }
    return 1.0;
}

ROInputs ReadROInputs(const ROEntries &e, ROCalculation &calc, bool quiet)
{
    ROInputs in;
    in.phase = e.phase;
    ReadProcessUnits(e);
    gDiffPressUnit = std::int16_t(e.diffPressureUnit);
    double diffPress = ConvPressure(Value(e.diffPressure), gDiffPressUnit).value_or(0.0);
    if (gDiffPressUnit != kPressListAbsolute)
        diffPress = ck::sub(diffPress, kAtmosphere); // a difference: no atmosphere
    gDiffPress = diffPress;
    if (!quiet)
        RefuseImpossiblePressures(gPress.value(), diffPress);

    auto kappaOrDefault = [&] {
        gKappa = Value(e.kappa);
        if (gKappa.value() == 0.0) {
            calc.messages << QStringLiteral("ｱｲｾﾞﾝﾄﾛﾋﾟｯｸ指数が入力されていないので\n1.4として計算します");
            calc.kappaBox = QStringLiteral("1.4");
            gKappa = 1.4;
        }
    };
    if (e.phase == kPhaseGas) {
        gRelHumidity = ck::toFloat(Value(e.relHumidity));
        if (gRelHumidity != 0.0f) {
            gVapPressUnit = std::int16_t(e.vapourPressureUnit);
            gSatVapPress = ConvAbsPressure(Value(e.vapourPressure), gVapPressUnit);
        }
        gCompressibility = Value(e.compressibility);
        if (gCompressibility.value() == 0.0) {
            calc.messages << QStringLiteral("圧縮係数が入力されていないので\n1として計算します");
            calc.compressibilityBox = QStringLiteral("1");
            gCompressibility = 1.0;
        }
        kappaOrDefault();
    } else if (e.phase == kPhaseSteam) {
        gCompressibility = 1.0;
        kappaOrDefault();
    }
    in.compressibility = gCompressibility.value();
    in.kappa = gKappa.value();

    in.youngModulus = Value(e.youngModulus);
    if (e.youngUnit != 0)
        in.youngModulus = ck::mul(in.youngModulus, kToKgfPerMm2);
    in.allowStress = Value(e.allowStress);
    if (e.stressUnit != 0)
        in.allowStress = ck::mul(in.allowStress, kToKgfPerMm2);
    in.stressUnit = e.stressUnit;
    in.pipeID = Value(e.pipeID);
    in.thickness = Value(e.thickness);

    // A quiet reading (the sheet refreshing its boxes) shows no range message.
    if (quiet && gTempC.value() >= kWaterCriticalTempC)
        gSatVapDensity = 0.0;
    else
        gSatVapDensity = CarriedWaterVapourDensity(e.phase, gRelHumidity);
    gDensityIn = ConvDensity(Value(e.density));
    gDensityOp = CalcOperatingDensity();
    double viscosity = Value(e.viscosity);
    gViscosity = ConvViscosity(viscosity);
    gWetBase = true;
    in.maxFlow = ConvFlow(Value(e.flow)).value_or(0.0);

    in.pressure = gPress.value();
    in.diffPress = gDiffPress.value();
    in.tempK = gTempK.value();
    in.densityIn = gDensityIn.value();
    in.densityOp = gDensityOp.value();
    calc.densityIn = in.densityIn;
    calc.densityOp = in.densityOp;
    calc.relHumidity = e.phase == kPhaseGas ? gRelHumidity : 0.0f;
    return in;
}

void SizeRestrictionOrifice(const ROInputs &in, ROCalculation &calc)
{
    double d = 0.0;
    if (in.phase == kPhaseLiquid) {
        d = LiquidBore(in, calc.flowCoef);
    } else {
        double correction = 1.0;
        d = GasBore(in, calc.flowCoef, correction);
        calc.texts.backPressure = Format(correction, QStringLiteral("##0.00"));
    }
    calc.bore = d;

    const double pipe = ck::div(in.pipeID, 1000.0);
    const double v = ck::div(ck::div(ck::div(ck::mul(4.0, in.maxFlow), ck::mul(kPi, in.densityOp)), ck::mul(pipe, pipe)),
                             3600.0);
    calc.texts.velocity = Format(v, QStringLiteral("#,##0.00"));
    calc.texts.flowCoef = Format(calc.flowCoef, QStringLiteral("##0.00"));
    calc.beta = ck::div(d, in.pipeID);
    calc.texts.beta = Format(*calc.beta, QStringLiteral("#0.00###"));
    calc.texts.bore = Format(d, QStringLiteral("#,##0.00"));

    CheckRestrictionOrificePlate(in, calc);
}

ROCalculation CalculateRestrictionOrifice(const ROEntries &entries)
{
    ROCalculation calc;
    try {
        const ROInputs in = ReadROInputs(entries, calc);
        SizeRestrictionOrifice(in, calc);
        calc.completed = true;
    } catch (const CalcError &error) {
        calc.failureText = CalcFailureText(error);
    } catch (const ROEntriesRefused &refusal) {
        calc = ROCalculation {};
        calc.refusal = refusal;
    } catch (const RONoConvergence &) {
        calc.failureText = QStringLiteral("絞り径の繰り返し計算が %1 回で収束しません。\nデータを見直してください。")
                               .arg(kROMaxPasses);
    }
    return calc;
}
