#include "properties/steam_properties.h"

#include "common/checked_math.h"
#include "common/message_box.h"
#include "common/numeric_helpers.h"
#include "properties/estimation_message.h"
#include "properties/process_conditions.h"
#include "properties/reference_tables.h"
#include "properties/unit_convert.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

namespace ck = checked;

using checked::add;
using checked::mul;
using checked::sub;

// --- IFC-67 saturation line --------------------------------------------------
constexpr double kK1 = -7.691234564;
constexpr double kK2 = -26.08023696;
constexpr double kK3 = -168.1706546;
constexpr double kK4 = 64.23285504;
constexpr double kK5 = -118.9646225;
constexpr double kK6 = 4.16711732;
constexpr double kK7 = 20.9750676;
constexpr double kK8 = 1e9;
constexpr double kK9 = 6.0;
constexpr double kCriticalTempK = 647.3;

struct SaturationPoint {
    double x;        // 1 - T_K / 647.3
    double residual; // β₀ - β(x)
};

SaturationPoint saturationResidual(double beta0, double tempK)
{
    const double x = sub(1.0, ck::div(tempK, kCriticalTempK));
    const double theta = sub(1.0, x);
    const double x2 = mul(x, x);
    const double x3 = mul(x2, x);
    const double x4 = mul(x3, x);
    const double x5 = mul(x4, x);
    const double numerator = ck::finite(kK1 * x + kK2 * x2 + kK3 * x3 + kK4 * x4 + kK5 * x5);
    const double denominator = mul(theta, ck::finite(1.0 + kK6 * x + kK7 * x2));
    const double lnBeta = sub(ck::div(numerator, denominator), ck::div(x, ck::finite(kK8 * x2 + kK9)));
    return {x, sub(beta0, ck::exp(lnBeta))};
}

// Coefficient sum c0 + c1 T + c2 T² + c3 T³ + c4 T⁴.
double quartic(const std::array<double, 5> &c, double t)
{
    double sum = c[0];
    double power = 1.0;
    for (std::size_t i = 1; i < c.size(); ++i) {
        power = mul(power, t);
        sum = add(sum, mul(c[i], power));
    }
    return sum;
}

// Saturated vapour density (kg/m³) by the IAPWS auxiliary equation
// ln(ρ''/ρc) = Σ cᵢ ϑ^(tᵢ), ϑ = 1 - T/Tc (Supplementary Release on Saturation
// Properties of Ordinary Water Substance, 1992).
double auxiliaryVapourDensity(double tempK)
{
    constexpr double tc = 647.096;
    constexpr double rhoc = 322.0;
    constexpr std::array<double, 6> c = {-2.03150240, -2.68302940, -5.38626492, -17.2991605, -44.7586581,
                                         -63.9201063};
    constexpr std::array<double, 6> t = {2.0 / 6.0, 4.0 / 6.0, 8.0 / 6.0, 18.0 / 6.0, 37.0 / 6.0, 71.0 / 6.0};
    const double theta = std::max(0.0, sub(1.0, ck::div(tempK, tc)));
    double sum = 0.0;
    for (std::size_t i = 0; i < c.size(); ++i)
        sum = add(sum, mul(c[i], ck::pow(theta, t[i])));
    return mul(rhoc, ck::exp(sum));
}

} // namespace

std::optional<double> SteamSatTemp()
{
    const double pressure = gPress;
    if (!(pressure > 0.0) || pressure > kSteamCriticalPressure) {
        ShowEstimationMessage(QStringLiteral("飽和温度を推算できません。\n"
                                             "圧力は 0 を超え臨界圧力 225.56 kgf/cm2 abs 以下としてください。"));
        return std::nullopt;
    }
    const double beta0 = ck::div(pressure, kSteamCriticalPressure);
    double t = 180.0;
    try {
        for (int pass = 0; pass < kSteamSatTempMaxPasses; ++pass) {
            const double tempK = add(t, 273.15);
            const SaturationPoint centre = saturationResidual(beta0, tempK);
            if (centre.residual >= -1e-6 && centre.residual <= 1e-6)
                return RoundOff(t, 2);
            const SaturationPoint below = saturationResidual(beta0, sub(tempK, 10.0));
            const SaturationPoint above = saturationResidual(beta0, add(tempK, 10.0));
            const double slope = ck::div(sub(below.residual, above.residual), sub(below.x, above.x));
            const double x = sub(centre.x, ck::div(centre.residual, slope));
            t = sub(mul(kCriticalTempK, sub(1.0, x)), 273.15);
        }
    } catch (const CalcError &) {
        // The iteration left the range of the saturation line: no root.
    }
    ShowEstimationMessage(QStringLiteral("飽和温度の推算が収束しませんでした。\n圧力を見直してください。"));
    return std::nullopt;
}

double SteamDensityAt(double pressure, double tempK)
{
    const double p = pressure;
    const double tau = ck::div(tempK, 100.0);
    const double lnP = ck::log(p);
    const double lnTau = ck::log(tau);
    double v = sub(sub(ck::div(mul(0.004706, tempK), p), ck::div(0.668, ck::pow(tau, 2.7))),
                   ck::div(add(437.0, mul(63.1, p)), ck::pow(tau, 8.4)));
    const double a1 = ck::finite(-20.4959 + 5.0 * lnP - 8.4 * lnTau);
    const double a2 = ck::finite(23.4959 + 5.0 * lnP - 30.5 * lnTau);
    const double a3 = ck::finite(132.429 + 25.0 * lnP - 147.0 * lnTau);
    v = sub(sub(add(v, ck::exp(a1)), ck::exp(a2)), ck::exp(a3));
    return RoundOff(ck::div(1.0, v), 4);
}

double SteamDensity()
{
    return SteamDensityAt(gPress, gTempK);
}

double SteamViscosity()
{
    const double p = gPress;
    const double t = gTempC;
    double mu = 0.0;
    if (p >= 250.0) {
        const double rho = gDensityIn;
        mu = add(add(0.00804, mul(4.07e-05, t)),
                 mul(rho, add(3.53e-05, mul(rho, add(6.765e-08, mul(rho, 1.021e-11))))));
    } else {
        int region = 0;
        if (p > 100.0)
            region = 0;
        else if (t < 340.0)
            region = p < 50.0 ? 1 : 2;
        else if (t <= 600.0)
            region = 3;
        else
            region = 4;
        const double g0 = gSteamVisc(region, 0);
        const double g1 = gSteamVisc(region, 1);
        const double g2 = gSteamVisc(region, 2);
        const double g3 = gSteamVisc(region, 3);
        mu = add(add(add(mul(mul(g0, p), t), mul(g1, p)), mul(g2, t)), g3);
    }
    return RoundOff(mu, 4);
}

std::optional<double> SteamKappa()
{
    try {
        const double p = gPress;
        const double tau = ck::div(gTempK, 100.0);
        const double lnP = ck::log(p);
        const double lnTau = ck::log(tau);
        const double rho = gDensityIn;

        const double x1 = ck::finite(0.01832 + ck::div(0.34618, tau) + ck::div(0.14047, mul(tau, tau))
                                 + ck::div(mul(1.56288, p), ck::pow(tau, 4.7))
                                 + ck::exp(sub(ck::log(add(mul(583.43, mul(p, p)), mul(8081.1, p))), mul(10.4, lnTau)))
                                 - ck::exp(ck::finite(-19.0043 + 6.0 * lnP - 10.4 * lnTau))
                                 + ck::exp(ck::finite(27.1202 + 6.0 * lnP - 32.5 * lnTau))
                                 + ck::exp(ck::finite(137.707 + 26.0 * lnP - 149.0 * lnTau)));
        const double x2 = ck::finite(ck::div(mul(-0.4706, tau), mul(p, p)) - ck::div(63.1, ck::pow(tau, 8.4))
                                 + ck::exp(ck::finite(-18.5205 + 4.0 * lnP - 8.4 * lnTau))
                                 - ck::exp(ck::finite(25.1053 + 4.0 * lnP - 30.5 * lnTau))
                                 - ck::exp(ck::finite(135.648 + 24.0 * lnP - 147.0 * lnTau)));
        const double x3 = ck::finite(ck::div(0.110213, p) + ck::div(0.422399, ck::pow(tau, 3.7))
                                 + ck::div(add(859.692, mul(124.134, p)), ck::pow(tau, 9.4))
                                 - ck::exp(ck::finite(-19.4533 + 5.0 * lnP - 9.4 * lnTau))
                                 + ck::exp(ck::finite(25.462 + 5.0 * lnP - 31.5 * lnTau))
                                 + ck::exp(ck::finite(135.968 + 25.0 * lnP - 148.0 * lnTau)));
        const double p5 = mul(mul(mul(mul(p, p), p), p), p);
        const double x4 = ck::finite(ck::div(0.4706, p) + ck::div(1.8036, ck::pow(tau, 3.7))
                                 + ck::div(mul(8.4, ck::finite(437.0 + 63.1 * p - ck::div(mul(1.81, p5), 1e9))),
                                           ck::pow(tau, 9.4))
                                 + ck::exp(ck::finite(26.9136 + 5.0 * lnP - 31.5 * lnTau))
                                 + ck::exp(ck::finite(137.42 + 25.0 * lnP - 148.0 * lnTau)));
        const double kappa = ck::div(-x1, mul(mul(rho, p), add(mul(x1, x2), mul(x3, x4))));
        return RoundOff(kappa, 3);
    } catch (const CalcError &error) {
        if (error.kind() == CalcError::Kind::DivisionByZero)
            ShowMessage(QStringLiteral("密度データが未入力か、あるいは不適当です。"),
                        QStringLiteral("蒸気ｱｲｾﾞﾝﾄﾛﾋﾟｯｸ指数推算"));
        return std::nullopt;
    }
}

double WaterVapourPressureFit(double tempC, double tempK, double mmHgPerKgf)
{
    const double t = tempC;
    if (t < 71.0) {
        const double mmHg = ck::exp(quartic({1.52197, 0.0726456, -0.00029752, 1.06355e-06, -2.499e-09}, t));
        return ck::div(mmHg, mmHgPerKgf);
    }
    if (t < 374.15) {
        const double dt = sub(tempK, 483.15);
        const double band = t < 210.0
            ? sub(1.152e-05, mul(4.787e-09, tempK))
            : add(add(1.0071e-06, mul(1.9312e-08, tempK)), mul(8.193, ck::pow(ck::div(tempK, 1000.0), 32.0)));
        const double f = add(7.21379, mul(mul(dt, dt), band));
        return ck::div(225.65, ck::exp(mul(sub(ck::div(647.31, tempK), 1.0), f)));
    }
    return 0.0;
}

std::optional<double> SatWaterVapourPressure()
{
    const double t = gTempC;
    const double tempK = gTempK;
    if (t < 0.0) {
        ShowEstimationMessage(QStringLiteral("飽和水蒸気圧推算式の適用温度範囲 は 0℃以上です。"));
        return std::nullopt;
    }
    double p = WaterVapourPressureFit(t, tempK, kSatWaterMmHgPerKgf);
    p = RoundOff(p, p > 2.0 ? 2 : 3);
    return ConvVapourPressureOut(p);
}

std::optional<double> SatWaterVapourDensity()
{
    const double t = gTempC;
    if (t < 101.0)
        return ck::exp(quartic({-5.329081, 0.06897355, -2.874965e-4, 9.855011e-7, -1.936407e-9}, t));
    if (t < 301.0)
        return ck::exp(quartic({-4.794987, 0.05445451, -1.312175e-4, 1.520156e-7, 0.0}, t));
    if (t <= kWaterCriticalTempC)
        return auxiliaryVapourDensity(add(t, 273.15));
    ShowEstimationMessage(QStringLiteral("飽和水蒸気密度推算式の適用温度範囲は 373.946℃以下です。"));
    return std::nullopt;
}

std::optional<double> CarriedWaterVapourDensity(int phase, float relHumidity)
{
    if (phase == kPhaseGas && relHumidity > 0.0f)
        return SatWaterVapourDensity();
    return 0.0;
}
