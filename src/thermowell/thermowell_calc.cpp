#include "thermowell/thermowell_calc.h"

#include "common/calc_error.h"
#include "common/checked_math.h"
#include "common/message_box.h"
#include "common/number_format.h"
#include "common/number_text.h"
#include "common/numeric_helpers.h"

#include <algorithm>
#include <cmath>

namespace {

using checked::div;
using checked::finite;

// Eigenvalues of the first three bending modes of a cantilever.
constexpr std::array<double, 3> kLambda = {1.875, 4.694, 7.855};
// The first mode's shape factor of the random-excitation response.
constexpr double kSigma1 = 0.734;
// The steady drag is taken with this drag coefficient (JSME S 012).
constexpr double kDragCd = 1.2;
constexpr double kPerMm2ToPerM2 = 1000000.0;

const QString kCheckTail = QStringLiteral("データを見直してください");
const QString kSixteenBlanks = QString(16, u' ');

QString insertTooLongText()
{
    return QStringLiteral("保護管の挿入長が、保護管の全長を越えています\n") + kSixteenBlanks + kCheckTail;
}

QString boreTooLargeText()
{
    return QStringLiteral("保護管の内径が大きすぎます\n　") + kCheckTail;
}

QString materialMissingText()
{
    return QStringLiteral("保護管の密度・ヤング率・許容応力を入力してください\n") + kSixteenBlanks + kCheckTail;
}

QString tankCentreText()
{
    return QStringLiteral("保護管挿入部先端が、攪拌槽の中心を越えているので\n") + QString(20, u' ')
         + QStringLiteral("計算できません");
}

// The checks before anything is computed; a failing one shows its message.
bool passesChecks(const TwInputs &in)
{
    if (in.insertLength > in.wellLength) {
        ShowMessage(insertTooLongText());
        return false;
    }
    if (in.tipOD <= in.bore || in.rootOD <= in.bore) {
        ShowMessage(boreTooLargeText());
        return false;
    }
    // A well without density, modulus or allowable stress (a material the
    // tables could not fill) has no vibration or stress to judge.
    if (in.wellDensity <= 0.0 || in.young <= 0.0 || in.allowStress <= 0.0) {
        ShowMessage(materialMissingText());
        return false;
    }
    return true;
}

double square(double x)
{
    return finite(x * x);
}

double fourth(double x)
{
    return square(square(x));
}

// The closed form of the tapered well's deflection, in extended precision:
// the terms are large beside their sum for small tapers.
long double checkedLog(long double x)
{
    if (!(x > 0.0L))
        throw CalcError(CalcError::Kind::LogOfNonPositive);
    return std::log(x);
}

long double checkedQuotient(long double a, long double b)
{
    if (b == 0.0L)
        throw CalcError(CalcError::Kind::DivisionByZero);
    return a / b;
}

double closedFormDeflection(const TaperedWell &w)
{
    using R = long double;
    const R Dt = w.tipOD, Dr = w.rootOD, d = w.bore, L = w.length, T = w.tipThickness;
    const R s = checkedQuotient(Dr - Dt, L);
    const R DT = Dt + T * s;
    const R d2 = d * d;
    const R Dt4byd2 = checkedQuotient(Dt * Dt * Dt * Dt, d2);
    const R Dt3byd2 = checkedQuotient(Dt * Dt * Dt, d2);
    const R Dtbyd = checkedQuotient(Dt, d);
    const R lnBore = checkedLog(checkedQuotient((Dt - d) * (Dr + d), (Dt + d) * (Dr - d)));
    const R arc = std::atan(checkedQuotient(d * (Dt - Dr), d2 + Dr * Dt));

    const R p0 = (Dr - Dt) * (Dr - Dt) / 2;
    const R p1 = (3 * Dt4byd2 - 5 * d2 - 6 * DT * DT) / 4;
    const R p2 = Dtbyd * lnBore + checkedLog(checkedQuotient(Dr * Dr - d2, Dt * Dt - d2));
    const R p3 = (6 * DT * DT - 7 * d2 - 3 * Dt4byd2) / 2;
    const R p4 = Dtbyd * arc + checkedLog(checkedQuotient(Dr * Dr + d2, Dt * Dt + d2)) / 2;
    const R p5 = 2 * (Dt3byd2 - 3 * DT);
    const R p6 = (Dt / 2) * checkedLog(checkedQuotient((Dt * Dt + d2) * (Dr * Dr - d2), (Dt * Dt - d2) * (Dr * Dr + d2)))
               + d * arc + (d / 2) * lnBore;
    const R sum = p0 + p1 * p2 + p3 * p4 + p5 * p6;
    const R g = kTwGravity;
    const R stiffness = (3 * R(w.young) * g) / (4 * R(w.density) * g) * s * s * s * s;
    return finite(double(checkedQuotient(sum, stiffness)));
}

// The closed form expanded in the taper s = (Dr − Dt) / L to second order:
// δ = 4ρw / (3E) × (c4 + c5 s + c6 s²). At s = 0 it is the uniform well's
// deflection under its own weight with the solid tip.
double seriesDeflection(const TaperedWell &w)
{
    const double Dt = w.tipOD, d = w.bore, L = w.length, T = w.tipThickness;
    const double s = div(w.rootOD - Dt, L);
    const double a = square(Dt);
    const double b = square(d);
    const double e = finite(a - b);
    const double f = finite(a + b);
    const double L2 = square(L);
    const double c4 = div(finite(L2 * (3 * L2 * e + b * T * (8 * L - 6 * T))), finite(2 * e * f));
    const double c5 = div(finite(-4 * Dt * L2 * L * (L2 * (5 * a - b) * e + 5 * a * b * T * (3 * L - 2 * T))),
                          finite(5 * square(e) * square(f)));
    const double p6 = finite(225 * a * a * a * a - 300 * a * a * a * b + 250 * a * a * b * b - 180 * a * b * b * b
                             + 5 * b * b * b * b);
    const double c6 = div(finite(square(L2) * (L2 * p6 + 18 * a * b * (5 * a * a + 3 * b * b) * T * (8 * L - 5 * T))),
                          finite(30 * e * e * e * f * f * f));
    const double sum = finite(c4 + c5 * s + c6 * s * s);
    return div(finite(4 * w.density * sum), finite(3 * w.young));
}

QString byMagnitude(double value, const QString &small, const QString &medium, const QString &large)
{
    if (value < 10.0)
        return Format(value, small);
    if (value < 100.0)
        return Format(value, medium);
    return Format(value, large);
}

// One run over the inputs; the members follow the sheet's steps.
class Calculation
{
public:
    Calculation(const TwInputs &in, TwResult &result) : m_in(in), m_result(result), m_state(result.state) {}

    // Returns false when a check stopped the run.
    bool run()
    {
        const TwInputs &in = m_in;
        const double Dt = in.tipOD, Dr = in.rootOD, L = in.wellLength, Le = in.insertLength;
        const double rhoF = in.densityOp;
        const double u = StressDisplayFactor(in.stressUnit);

        const double dLe = finite(Dt + div(finite((Dr - Dt) * Le), L));
        const std::optional<double> v = velocity();
        if (!v)
            return false;
        const double V = *v;
        m_result.velocity = PlainNumberText(RoundOff(V, 2));

        const double re = div(finite(rhoF * V * Dt), finite(in.viscosity * 0.001));
        m_state.reynolds = re;
        m_result.reynolds = Format(re, QStringLiteral("###,###,##0"));

        const double st = re < 50.0 ? 0.0 : CalcStrouhal(re);
        const double fs = div(finite(st * V), Dt);
        m_result.strouhal = PlainNumberText(st);
        m_result.vortexFreq = Format(fs, QStringLiteral("###,##0.0"));

        // Section of the mean diameter: the well and the fluid it displaces.
        const double dm = in.meanOD;
        const double mass = finite(kTwPi / 4 * (in.wellDensity * (square(dm) - square(in.bore)) + rhoF * square(dm)));
        const double inertia = finite(kTwPi / 64 * (fourth(dm) - fourth(in.bore)));
        naturalFrequencies(mass, inertia);
        const double fn1 = m_state.modeNatFreq[0];

        const double ratio = fs != 0.0 ? RoundOff(div(fn1, fs), 3) : 100.0;
        m_result.natFreqColor = NatFreqColor(ratio);
        m_result.natFreq = Format(fn1, QStringLiteral("###,##0.0"));

        for (std::size_t k = 0; k < 3; ++k)
            m_state.modeVr[k] = div(div(V, m_state.modeNatFreq[k]), dm);
        const double vr1 = m_state.modeVr[0];
        const double cn = div(finite(2 * mass * 2 * kTwPi * in.dampingRatio), finite(rhoF * square(dm)));
        m_state.modeCn[0] = cn;
        m_result.vr = Format(vr1, QStringLiteral("##0.00"));
        m_result.cn = Format(cn, QStringLiteral("##,##0.00"));

        const bool avoided = SyncVibrationAvoided(vr1, cn);
        m_result.syncJudge = avoided ? QStringLiteral("同期振動発生の回避･抑制条件は満足されます。")
                                     : QStringLiteral("同期振動発生の回避･抑制条件は満足されません。");
        m_result.syncJudgeColor = avoided ? kTwBlack : kTwRed;

        // From here on the immersed part's mean diameter.
        const double dmImmersed = finite((Dt + dLe) / 2);
        referenceDragCoefficient(re, Le, dmImmersed);

        double sectionModulus = 0.0;
        if (Le != 0.0) {
            const double force = finite(kDragCd * rhoF * square(V) / 2 * dmImmersed);
            sectionModulus = div(finite(kTwPi / 32 * (fourth(Dr) - fourth(in.bore))), Dr);
            m_state.dragStress = div(div(finite(force * Le * (L - Le / 2)), sectionModulus), kTwGravity);
        }
        m_result.dragStress = DragStressText(finite(m_state.dragStress / kPerMm2ToPerM2 * u));

        if (Le != 0.0)
            randomStress(vr1, V, dmImmersed, mass, inertia, sectionModulus);
        const double shownRandom = finite(m_state.randomStress / kPerMm2ToPerM2 * u);
        if (shownRandom == 0.0)
            m_result.randomStress = Le == 0.0 ? QStringLiteral("0") : QStringLiteral("xxxx ");
        else
            m_result.randomStress = AmplitudeText(shownRandom);
        m_state.fatigueText = AmplitudeText(finite(in.stressConcFactor * shownRandom));

        m_state.combinedStress = CombinedStress(m_state.dragStress, m_state.randomStress, vr1);
        const TwJudgement drag = DragJudgement(m_state.combinedStress, in.allowStress, m_state.randomStress);
        m_result.dragJudge = drag.text;
        m_result.dragJudgeColor = drag.color;
        m_state.combinedStressShown = ConvCombinedStress(m_state.combinedStress, in.stressUnit);

        const TwJudgement fatigue =
            FatigueJudgement(m_state.randomStress, Le, in.stressConcFactor, in.allowStress);
        m_result.fatigueJudge = fatigue.text;
        m_result.fatigueJudgeColor = fatigue.color;
        return true;
    }

private:
    // V at the well by the installation type; none when the stirred tank's
    // check stops the run.
    std::optional<double> velocity() const
    {
        const TwInputs &in = m_in;
        switch (in.installType) {
        case kTwPipe: {
            const double id = double(in.pipeId) / 1000.0;
            return div(div(4 * in.volFlow, finite(kTwPi * square(id))), 3600.0);
        }
        case kTwStirredTank: {
            const double n = in.impellerSpeed;
            const double di = in.impellerDia;
            const double impellerRe = div(finite(in.densityOp * n * square(di)), finite(in.viscosity * 0.001));
            const double core = finite(di / 2 * div(impellerRe, finite(1000 + 1.6 * impellerRe)));
            const double r = finite(in.tankDia / 2 - in.insertLength);
            if (r < 0.0) {
                ShowMessage(tankCentreText());
                return std::nullopt;
            }
            const double tangential = finite(2 * kTwPi * n * core);
            if (r <= di / 2)
                return tangential;
            return finite(tangential * checked::pow(div(core, r), 0.8));
        }
        default:
            return in.velocity;
        }
    }

    void naturalFrequencies(double mass, double inertia)
    {
        const TwInputs &in = m_in;
        const double L = in.wellLength;
        const double root = checked::sqrt(div(finite(in.young * kTwGravity * inertia), mass));
        for (std::size_t k = 0; k < 3; ++k)
            m_state.modeNatFreq[k] = finite(div(square(kLambda[k]), finite(2 * kTwPi * square(L))) * root);
        if (in.tipOD == in.rootOD) {
            m_result.methodTip = QStringLiteral("JSME S 012で計算");
            return;
        }
        const float delta = CalcTaperDeflection({in.tipOD, in.rootOD, in.bore, in.wellLength, in.tipThickness,
                                                 in.young, in.wellDensity});
        m_state.modeNatFreq[0] = div(checked::sqrt(div(kTwGravity, double(delta))), 2 * kTwPi);
        m_result.methodTip = QStringLiteral("ASME PTCで計算");
    }

    // The drag coefficient of the charts of reference books, for the note.
    void referenceDragCoefficient(double re, double Le, double dmImmersed)
    {
        double cd = 0.0;
        if (re < 400000.0) {
            const double x = checked::log(re);
            if (re < 0.4)
                cd = div(8 * kTwPi, finite(re * (2.002 - x)));
            else if (re < 1000.0)
                cd = checked::exp(finite(0.0383 * x * x - 0.6559 * x + 2.3437));
            m_state.aspectRatio = std::max(div(Le, dmImmersed), 1.0);
            double cdInfinite = 1.2;
            if (m_state.aspectRatio <= 1000.0) {
                const double y = checked::log(m_state.aspectRatio);
                cdInfinite = finite(0.6426185 + 0.0304902 * y + 0.027696 * y * y - 0.002957 * y * y * y);
            }
            cd = std::max(cd, cdInfinite);
        } else {
            cd = std::min(checked::exp(finite(0.4592 * checked::log(re) - 7.2)), 0.8);
        }
        m_state.refCd = RoundOff(cd, 2);
    }

    void randomStress(double vr1, double V, double dmImmersed, double mass, double inertia, double sectionModulus)
    {
        const TwInputs &in = m_in;
        if (vr1 >= 5.0) {
            ShowMessage(QStringLiteral("ﾗﾝﾀﾞﾑ励振力の計算は、\nＶr＞５ 以上の領域に対応していません。"),
                        QStringLiteral("ﾗﾝﾀﾞﾑ励振力"), MessageButtons::Ok, MessageIcon::Warning);
            return;
        }
        const double lambda1 = kLambda[0];
        const double fn1 = m_state.modeNatFreq[0];
        const double L = in.wellLength;
        const double xi = finite(lambda1 * (1 - div(in.insertLength, L)));
        const double phi = div(finite(kSigma1 * (Cosh(xi) + std::cos(xi)) - (Sinh(xi) - std::sin(xi))), lambda1);
        const double x = div(finite(fn1 * dmImmersed), V);
        const double h = vr1 < 3.3 ? div(4.0, finite(1 + 4 * kTwPi * kTwPi * square(x))) : div(0.007979, fourth(x));
        const double f0 = finite(0.13 / 2 * in.densityOp * square(V) * dmImmersed);
        const double spectrum = div(finite(square(f0) * h * dmImmersed), V);
        const double response = div(finite(square(phi) * spectrum),
                                    finite(64 * kTwPi * kTwPi * kTwPi * square(mass) * fn1 * fn1 * fn1 * in.dampingRatio));
        const double y = finite(6 * checked::sqrt(response));
        m_state.randomStress = finite(div(finite(in.young * inertia), sectionModulus) * y * div(square(lambda1), square(L)));
        m_result.vortexModeTip = VortexModeTip(QString(), vr1);
    }

    const TwInputs &m_in;
    TwResult &m_result;
    TwResultState &m_state;
};

TwResultState stateOfInputs(const TwInputs &in)
{
    TwResultState state;
    state.allowStress = in.allowStress;
    state.tipOD = in.tipOD;
    state.rootOD = in.rootOD;
    state.wellLength = in.wellLength;
    state.insertLength = in.insertLength;
    state.stressConcFactor = in.stressConcFactor;
    return state;
}

} // namespace

void ClearResultState(TwResultState &state)
{
    const TwResultState cleared;
    state.refCd = cleared.refCd;
    state.reynolds = cleared.reynolds;
    state.aspectRatio = cleared.aspectRatio;
    state.dragStress = cleared.dragStress;
    state.randomStress = cleared.randomStress;
    state.combinedStress = cleared.combinedStress;
    state.combinedStressShown = cleared.combinedStressShown;
    state.fatigueText.clear();
    state.modeNatFreq = cleared.modeNatFreq;
    state.modeVr = cleared.modeVr;
    state.modeCn = cleared.modeCn;
}

TwResult RunThermowellCalculation(const TwInputs &in)
{
    TwResult result;
    result.state = stateOfInputs(in);
    if (!passesChecks(in))
        return result;
    try {
        result.completed = Calculation(in, result).run();
    } catch (const CalcError &error) {
        ShowMessage(CalcFailureText(error), QString(), MessageButtons::Ok, MessageIcon::Warning);
        result.completed = false;
    }
    if (!result.completed) {
        // Nothing of a stopped run is shown, stored or printed.
        result = TwResult();
        result.state = stateOfInputs(in);
    }
    return result;
}

double CalcStrouhal(double reynolds)
{
    double st = 0.28;
    if (reynolds <= 300000.0) {
        const double x = checked::log(reynolds);
        st = checked::finite(0.001 * x * x * x - 0.0276 * x * x + 0.2406 * x - 0.4605);
    } else if (reynolds < 2000000.0) {
        st = 0.46;
    }
    return RoundOff(std::max(st, 0.0), 2);
}

float CalcTaperDeflection(const TaperedWell &well)
{
    const double relativeTaper = std::abs(checked::div(well.rootOD - well.tipOD, well.tipOD));
    const double delta = relativeTaper < kTaperSeriesLimit ? seriesDeflection(well) : closedFormDeflection(well);
    return checked::toFloat(delta);
}

long long NatFreqColor(double ratio)
{
    if (ratio < 0.7)
        return kTwMagenta;
    if (ratio <= 1.3)
        return kTwRed;
    return kTwBlack;
}

bool SyncVibrationAvoided(double vr, double cn)
{
    return vr < 1.0 || cn > 64.0 || (vr < 3.3 && cn > 2.5);
}

QString VortexModeTip(const QString &randomStressCaption, double vr1)
{
    if (randomStressCaption.startsWith(QStringLiteral("xxxx")))
        return QString();
    const QString dragAssumed = QStringLiteral("抗力方向応力と仮定して曲げ応力を判定");
    if (vr1 < 1.25)
        return dragAssumed;
    if (vr1 < 2.5)
        return QStringLiteral("対称渦（抗力方向)");
    if (vr1 < 3.8)
        return QStringLiteral("交互渦（抗力方向)");
    if (vr1 < 4.0)
        return dragAssumed;
    if (vr1 < 6.0)
        return QStringLiteral("交互渦（揚力方向)");
    return dragAssumed;
}

double CombinedStress(double dragStress, double randomStress, double vr1)
{
    if (vr1 >= 4.0 && vr1 < 6.0)
        return checked::sqrt(checked::finite(square(dragStress) + square(randomStress)));
    return checked::finite(dragStress + randomStress);
}

QString DragStressText(double shown)
{
    return byMagnitude(shown, QStringLiteral("#0.000"), QStringLiteral("##0.00"), QStringLiteral("###0.0"));
}

QString AmplitudeText(double shown)
{
    return byMagnitude(shown, QStringLiteral("##0.000"), QStringLiteral("##0.00"), QStringLiteral("###0.0"));
}

double ConvCombinedStress(double combinedStress, int stressUnit)
{
    return checked::finite(combinedStress / kPerMm2ToPerM2 * StressDisplayFactor(stressUnit));
}

TwJudgement DragJudgement(double combinedStress, double allowStress, double randomStress)
{
    const QString subject = randomStress == 0.0 ? QStringLiteral("定常抗力") : QStringLiteral("曲げ応力");
    if (combinedStress <= allowStress)
        return {subject + QStringLiteral("は許容応力以下です。"), kTwBlack};
    return {subject + QStringLiteral("は許容応力を超えています。"), kTwRed};
}

TwJudgement FatigueJudgement(double randomStress, double insertLength, double stressConcFactor, double allowStress)
{
    if (randomStress == 0.0) {
        if (insertLength != 0.0)
            return {QStringLiteral("Vr>5のため疲労評価が出来ません。"), kTwMagenta};
        return {QStringLiteral("応力振幅はゼロです｡疲労破壊はありません｡ "), kTwBlack};
    }
    if (checked::finite(stressConcFactor * randomStress) <= allowStress / 2)
        return {QStringLiteral("応力振幅は許容応力の1/2以下です。"), kTwBlack};
    return {QStringLiteral("応力振幅は許容応力の1/2を越えています。"), kTwRed};
}
