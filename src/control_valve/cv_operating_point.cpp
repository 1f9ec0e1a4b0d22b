#include "control_valve/cv_operating_point.h"

#include "common/calc_error.h"
#include "common/checked_math.h"
#include "common/message_box.h"
#include "common/number_text.h"
#include "common/numeric_helpers.h"
#include "properties/process_conditions.h"

#include <cmath>

namespace ck = checked;

namespace {

// m³/h through a bore in mm to m/s: 10⁶ / (3600 π / 4).
constexpr double kVelocityFactor = 354.0;
// Pressures kgf/cm² to psi in the noise formula.
constexpr double kPsiPerKgf = 14.223;
constexpr double kNormalMolarVolume = 22.415; // Nm³/kmol
constexpr double kSteamMolecularWeight = 18.0;

double Log10(double x)
{
    return ck::log(x) / 2.302585;
}

double Cube(double x)
{
    return ck::mul(ck::mul(x, x), x);
}

} // namespace

double ValveOpening(int characteristic, double cv, double cvr, double rangeability)
{
    // The smallest controllable Cv, for the characteristics that use it (the
    // butterfly's curve needs no rangeability).
    auto normalised = [&] {
        const double minimum = ck::div(cvr, rangeability);
        return ck::div(ck::sub(cv, minimum), ck::sub(cvr, minimum));
    };
    switch (characteristic) {
    case kEqualPercent:
        return 1.0 + ck::div(ck::log(ck::div(cv, cvr)), ck::log(rangeability));
    case kLinear:
        return normalised();
    case kButterfly60: {
        const double u = ck::div(cv, cvr);
        return ck::finite(0.14032 + 2.0853 * u - 2.1879 * u * u + 0.96557 * Cube(u));
    }
    case kModifiedParabolic: {
        const double y = normalised();
        if (y < 0.25)
            return ck::finite(23.769 * Cube(y) - 15.728 * y * y + 4.1873 * y);
        return ck::finite(0.26 + 52.0 / 70.0 * y);
    }
    case kQuickOpen: {
        const double y = normalised();
        return ck::finite(1.3561 * Cube(y) - 0.7008 * y * y + 0.3459 * y);
    }
    default:
        return 0.0;
    }
}

double CalcOpening(CvWorkValues &work, double cvr)
{
    if (work.characteristic < kEqualPercent || work.characteristic >= kOtherCharacteristic)
        work.valveOpening = 0.0;
    else
        work.valveOpening = ValveOpening(work.characteristic, work.sizingCv, cvr, work.rangeability);
    return work.valveOpening;
}

QString OpeningText(double opening)
{
    if (opening <= 0.0)
        return QStringLiteral("----");
    if (opening > 1.0)
        return QStringLiteral("100");
    return PlainNumberText(RoundOff(100.0 * opening, 0));
}

double SteamOutletDensity(double p2, double tempK)
{
    const double tau = ck::div(tempK, 100.0);
    const double lnP = ck::log(p2);
    const double lnTau = ck::log(tau);
    const double s0 = ck::finite(0.004706 * ck::div(tempK, p2) - ck::div(0.668, ck::pow(tau, 2.7))
                                 - ck::div(437.0 + 63.1 * p2, ck::pow(tau, 8.4)));
    const double e1 = ck::exp(-20.4959 + 5.0 * lnP - 8.4 * lnTau);
    const double e2 = ck::exp(23.4959 + 5.0 * lnP - 30.5 * lnTau);
    const double e3 = ck::exp(132.429 + 25.0 * lnP - 147.0 * lnTau);
    const double specificVolume = ck::finite(s0 + e1 - e2 - e3);
    return RoundOff(ck::div(1.0, specificVolume), 4);
}

double CalcOutletVelocity(CvWorkValues &work)
{
    const double boreSquared = ck::mul(work.boreDia, work.boreDia);
    double velocity = 0.0;
    switch (gFluidPhase) {
    case kPhaseLiquid:
        velocity = ck::div(ck::mul(kVelocityFactor, work.volumeFlow), boreSquared);
        break;
    case kPhaseGas:
        // The inlet volume expanded to the outlet pressure at the same temperature.
        velocity = ck::mul(ck::div(ck::mul(kVelocityFactor, work.volumeFlow), boreSquared),
                           ck::div(work.inletPressure, work.outletPressure));
        break;
    case kPhaseSteam: {
        const double outletDensity = SteamOutletDensity(work.outletPressure, gTempK.value());
        velocity = ck::div(ck::mul(kVelocityFactor, ck::div(work.massFlow, outletDensity)), boreSquared);
        break;
    }
    default:
        throw CalcError(CalcError::Kind::IndexOutOfRange, QStringLiteral("流体"));
    }
    work.outletVelocity = velocity;
    gVelocity = velocity;
    return velocity;
}

VelocityDisplay VelocityText(double velocity, int phase, bool saturatedSteam)
{
    if (velocity < 0.1)
        return {QStringLiteral("0.1 以下"), kVelocityBlack};
    // Warning limits of the outlet velocity, m/s (0: none).
    double magentaAbove = 0.0;
    double redAbove = 0.0;
    switch (phase) {
    case kPhaseLiquid:
        redAbove = 6.0;
        break;
    case kPhaseGas:
        magentaAbove = 150.0;
        redAbove = 200.0;
        break;
    case kPhaseSteam:
        magentaAbove = saturatedSteam ? 50.0 : 80.0;
        redAbove = saturatedSteam ? 80.0 : 120.0;
        break;
    default:
        break;
    }
    VelocityDisplay display {PlainNumberText(RoundOff(velocity, 1)), kVelocityBlack};
    if (redAbove > 0.0 && velocity > redAbove)
        display.color = kVelocityRed;
    else if (magentaAbove > 0.0 && velocity > magentaAbove)
        display.color = kVelocityMagenta;
    return display;
}

double RecoveryPressure(double p1, double fl, double pv)
{
    return ck::sub(p1, ck::mul(fl * fl, ck::sub(p1, pv)));
}

bool LiquidNoiseApplies(double p2, double recoveryPressure, double pv)
{
    return p2 < recoveryPressure && p2 > pv;
}

double LiquidNoiseLevel(double fl, double cv, double p1, double p2, double pv)
{
    const double pr = RecoveryPressure(p1, fl, pv);
    return ck::finite(65.0 + 10.0 * Log10(ck::mul(fl, cv)) + 8.0 * Log10(ck::sub(pr, p2))
                      + 20.0 * Log10(ck::sub(p2, pv)));
}

double WallTransmissionLoss(double n, double wallWeight, double fl, double cv)
{
    if (wallWeight == 0.0)
        return 0.0;
    return ck::finite(17.0 * Log10(ck::div(3072.0 * n * wallWeight, ck::sqrt(ck::mul(fl, cv)))) - 36.0);
}

double AerodynamicNoiseLevel(double fl, double cv, double p1, double p2, double molecularWeight, double n,
                             double wallWeight)
{
    const double x = ck::div(ck::sub(p1, p2), 0.47 * p1);
    const double ratio = ck::div(p1, p2);
    const double fl2 = fl * fl;
    const double fl3 = fl2 * fl;
    double k = 0.0;
    double m = 0.0;
    if (ratio > 2.8) {
        k = -19.97441 + 49.8189 * fl - 77.30038 * fl2 + 40.8892 * fl3;
        m = 0.8 + 0.02 * fl;
    } else {
        k = 1.518 - 56.04 * fl + 93.3 * fl2 - 52.99 * fl3;
        m = -14.795 + 80.55 * fl - 135.44 * fl2 + 77.99 * fl3;
    }
    const double efficiency = ck::mul(ck::exp(k), ck::pow(ratio, m));
    const double transmissionLoss = WallTransmissionLoss(n, wallWeight, fl, cv);
    const double mw = molecularWeight;
    const double weightCorrection =
        ck::finite(2.0 - ck::exp(2.430557 - 0.07553355 * mw + 0.0009282618 * mw * mw - 1.532244e-5 * mw * mw * mw));
    const double power = ck::mul(ck::mul(ck::mul(ck::mul(efficiency, x), 1e11), ck::mul(cv, fl)),
                                 ck::mul(kPsiPerKgf * p1, kPsiPerKgf * p2));
    const double noise = ck::finite(10.0 * Log10(power) - transmissionLoss + weightCorrection + 3.0);
    return noise < 0.0 ? 0.0 : noise;
}

double CalcNoiseLevel(CvWorkValues &work)
{
    const double cv = work.sizingCv;
    const double fl = work.valveFL;
    const double p1 = work.inletPressure;
    const double p2 = work.outletPressure;
    work.noiseLevel = 0.0;
    try {
        if (gFluidPhase == kPhaseLiquid) {
            const double pv = work.vapourPressure;
            if (pv == 0.0) {
                ShowMessage(QStringLiteral("飽和蒸気圧力が入力されていないので\n騒音計算は出来ません。"),
                            QStringLiteral("騒音計算"));
                return 0.0;
            }
            work.recoveryPressure = RecoveryPressure(p1, fl, pv);
            work.noiseLevel = LiquidNoiseLevel(fl, cv, p1, p2, pv);
        } else {
            const double m = gFluidPhase == kPhaseGas ? ck::mul(kNormalMolarVolume, gDensityIn.value())
                                                      : kSteamMolecularWeight;
            work.noiseLevel = AerodynamicNoiseLevel(fl, cv, p1, p2, m, work.noiseN, work.wallWeight);
        }
    } catch (const CalcError &) {
        // The formula does not apply to these conditions.
        work.noiseLevel = 0.0;
    }
    return work.noiseLevel;
}

QString NoiseText(double noise)
{
    if (noise == 0.0)
        return QStringLiteral("計算式適用不能  ");
    if (noise > 50.0)
        return PlainNumberText(RoundOff(noise, 0));
    return QStringLiteral("50以下");
}
