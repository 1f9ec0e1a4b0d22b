#include "flow_piping/press_loss_calc.h"

#include "common/calc_error.h"
#include "common/checked_math.h"
#include "common/message_box.h"
#include "common/number_format.h"
#include "common/number_text.h"
#include "common/numeric_helpers.h"
#include "flow_piping/press_loss_coefficients.h"
#include "properties/process_conditions.h"
#include "properties/steam_properties.h"
#include "properties/unit_convert.h"

#include <optional>

namespace {

namespace ck = checked;

using checked::add;
using checked::mul;
using checked::sub;

// π as the velocities take it, a 32-bit value.
constexpr double kPi = double(3.1415927f);
constexpr double kTwoG = 19.6;             // 2g, m/s²
constexpr double kKgfPerM2ToKgfPerCm2 = 10000.0;
constexpr double kSecondsPerHour = 3600.0;
constexpr double kPaPerKgfCm2 = 98066.5;

const QString kOne = QStringLiteral("1");

void ShowCalcMessage(PressLossOutcome &outcome, const QString &text)
{
    outcome.messages << text;
    ShowMessage(text);
}

// The loss patterns by the pressure unit: mmH2O without decimals, the others
// with 2 (kPa, mmHg), 3 (psi), 4 (kgf/cm², bar) or 5 (MPa).
QString LossPattern(std::int16_t pressUnit)
{
    const QString whole = QStringLiteral("#,###,##0");
    int decimals = 0;
    switch (pressUnit) {
    case 0: decimals = 2; break;
    case 1: decimals = 5; break;
    case 2: decimals = 4; break;
    case 4: decimals = 2; break;
    case 5: decimals = 4; break;
    case 6: decimals = 3; break;
    default: return whole;
    }
    return whole + QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
}

// A loss in kgf/cm² in the unit of the pressure list; a loss of 0 shows "0".
QString LossText(double loss, std::int16_t pressUnit)
{
    const std::optional<double> shown = ConvPressureOut(loss);
    return shown ? Format(*shown, LossPattern(pressUnit)) : QStringLiteral("0");
}

// The mean velocity in m/s of a volume flow q (m³/h) in the pipe of inner
// diameter d (m), kept as a 32-bit value.
float PipeVelocity(double q, double d)
{
    return ck::toFloat(ck::div(ck::div(ck::div(mul(4.0, q), kPi), mul(d, d)), kSecondsPerHour));
}

// ζ v²/2g ρ in kgf/cm².
double VelocityHeadLoss(double velocity, double zeta, double density)
{
    return ck::div(mul(mul(ck::div(mul(velocity, velocity), kTwoG), zeta), density), kKgfPerM2ToKgfPerCm2);
}

// The loss of the pipe friction and the fittings over a stretch of the pipe:
// 1/segments of the whole at the density of the stretch.
class PipeSegments
{
public:
    PipeSegments(const PressLossInputs &inputs, double diameter, float lambda, float fittingZeta)
        : m_massFlow(inputs.massFlow)
        , m_diameter(diameter)
        , m_frictionLength(ck::toFloat(mul(inputs.pipeLength, lambda)))
        , m_fittingZeta(fittingZeta)
    {
    }

    // The loss in kgf/cm² of one of `segments` equal stretches at the
    // density (kg/m³) of the stretch; sets velocity().
    float loss(int segments, double density)
    {
        m_velocity = PipeVelocity(ck::div(m_massFlow, density), m_diameter);
        const double coefficient = add(ck::div(m_frictionLength, m_diameter), m_fittingZeta);
        return ck::toFloat(VelocityHeadLoss(m_velocity, ck::div(coefficient, segments), density));
    }
    // The velocity of the last stretch, m/s.
    float velocity() const { return m_velocity; }

private:
    double m_massFlow;
    double m_diameter;
    float m_frictionLength; // L λ, a 32-bit product
    float m_fittingZeta;
    float m_velocity = 0.0f;
};

bool StopAtPressure(PressLossOutcome &outcome, double loss, double pressure)
{
    if (!(loss > pressure))
        return false;
    ShowCalcMessage(outcome, QStringLiteral("圧力損失が流体圧力を超えるので\n計算を中止します。"));
    return true;
}

// A gas or steam cannot flow along the pipe faster than its isothermal speed
// of sound √(P/ρ) (P in Pa, ρ in kg/m³): the flow is choked in the pipe and
// the march's loss means nothing.
bool StopAtSpeedOfSound(PressLossOutcome &outcome, double velocity, double pressure, double density)
{
    const double speedOfSound = ck::sqrt(ck::div(mul(pressure, kPaPerKgfCm2), density));
    if (velocity < speedOfSound)
        return false;
    ShowCalcMessage(outcome, kChokedInPipeMessage);
    return true;
}

} // namespace

bool ReadPressLossInputs(const PressLossEntries &entries, PressLossInputs &inputs, PressLossOutcome &outcome)
{
    outcome.shape = entries.shape;
    outcome.deviationFactor = entries.deviationFactor;
    const bool gas = entries.phase == kPhaseGas;

    gFluidPhase = entries.phase;
    gFlowUnit = entries.flowUnit;
    gPressUnit = entries.pressUnit;
    gPress = ConvPressure(LeadingNumber(entries.pressure), gPressUnit);
    gTempUnit = entries.tempUnit;
    gTempC = ConvTemperature(LeadingNumber(entries.temperature));
    gTempK = add(gTempC.value(), 273.15);
    gDensUnit = entries.densUnit;
    gViscUnit = entries.viscUnit;

    if (gas) {
        gRelHumidity = ck::toFloat(LeadingNumber(entries.relHumidity));
        if (gRelHumidity != 0.0f) {
            gVapPressUnit = entries.vapPressUnit;
            gSatVapPress = ConvAbsPressure(LeadingNumber(entries.vapourPressure), gVapPressUnit);
        }
        gCompressibility = LeadingNumber(outcome.deviationFactor);
        if (gCompressibility.value() == 0.0) {
            ShowCalcMessage(outcome, QStringLiteral("偏差係数が入力されていないので\n1として計算します"));
            outcome.deviationFactor = kOne;
            gCompressibility = LeadingNumber(outcome.deviationFactor);
        }
    }

    inputs.pipeId = ck::toFloat(LeadingNumber(entries.pipeId));

    const PressLossShapeReview review = ReviewPressLossShapes(outcome.shape);
    outcome.shape = review.texts;
    for (const QString &message : review.messages)
        ShowCalcMessage(outcome, message);

    inputs.inletRatio = LeadingNumber(outcome.shape.ratio[0]);
    inputs.outletRatio = LeadingNumber(outcome.shape.ratio[1]);
    const std::optional<float> zetaIn = InletZeta(LeadingNumber(outcome.shape.inletType), inputs.inletRatio,
                                                  LeadingNumber(outcome.shape.angle[0]));
    if (!zetaIn) {
        ShowCalcMessage(outcome, QStringLiteral("流入部配管形状が０～４ではないので、計算を中止します。"));
        return false;
    }
    inputs.zetaIn = *zetaIn;
    inputs.zetaOut = OutletZeta(inputs.outletRatio, LeadingNumber(outcome.shape.angle[1]));

    inputs.roughness = LeadingNumber(entries.roughness);
    inputs.pipeLength = ck::toFloat(LeadingNumber(entries.pipeLength));
    gSatVapDensity = CarriedWaterVapourDensity(entries.phase, gRelHumidity);
    gDensityIn = ConvDensity(LeadingNumber(entries.density));
    gDensityOp = CalcOperatingDensity();
    double viscosity = LeadingNumber(entries.viscosity);
    gViscosity = ConvViscosity(viscosity);
    gWetBase = true;
    inputs.massFlow = ck::toFloat(ConvFlow(LeadingNumber(entries.flow)).value_or(0.0));
    for (int i = 0; i < PressLossField::kFittingKinds; ++i)
        inputs.fittingCounts[std::size_t(i)] = LeadingNumber(entries.fittingCounts[std::size_t(i)]);

    inputs.phase = entries.phase;
    inputs.pressUnit = gPressUnit;
    inputs.pressure = gPress.value();
    inputs.tempK = gTempK.value();
    inputs.densityOp = gDensityOp.value();
    inputs.viscosity = gViscosity.value();
    return true;
}

void CalcPressLoss(const PressLossInputs &inputs, PressLossOutcome &outcome)
{
    gPressUnit = inputs.pressUnit;
    const double pressure = inputs.pressure;
    const double densityOp = inputs.densityOp;
    const float fittingZeta = ck::toFloat(RoundOff(SumFittingZeta(inputs.fittingCounts), 2));
    const double diameter = ck::div(inputs.pipeId, 1000.0);

    // The pipe velocity at the inlet and the loss of the inlet shape.
    const float velocityIn = PipeVelocity(ck::div(inputs.massFlow, densityOp), diameter);
    const double r0 = inputs.inletRatio;
    double inletLoss = 0.0;
    if (r0 < 1.0) {
        inletLoss = VelocityHeadLoss(velocityIn, inputs.zetaIn, densityOp);
    } else if (r0 > 1.0) {
        const double upstream = mul(mul(r0, r0), velocityIn);
        inletLoss = VelocityHeadLoss(sub(upstream, velocityIn), inputs.zetaIn, densityOp);
    }
    double loss = inletLoss;
    double p2 = sub(pressure, loss);
    if (StopAtPressure(outcome, loss, pressure))
        return;

    // λ depends on the Reynolds number alone, which the mass flow fixes for
    // the whole pipe.
    const float reynolds = ck::toFloat(CalcReynolds(inputs.massFlow, inputs.pipeId, inputs.viscosity));
    const double relativeRoughness = ck::div(inputs.roughness, inputs.pipeId);
    const float lambda = ck::toFloat(CalcFrictionFactor(reynolds, relativeRoughness));

    PipeSegments pipe(inputs, diameter, lambda, fittingZeta);
    switch (inputs.phase) {
    case kPhaseLiquid:
        loss = add(loss, pipe.loss(1, densityOp));
        if (StopAtPressure(outcome, loss, pressure))
            return;
        break;
    case kPhaseGas:
    case kPhaseSteam: {
        // Each stretch at the density of the pressure reached before it.
        const auto densityAt = [&](double p) {
            return inputs.phase == kPhaseGas ? ck::div(mul(densityOp, p), pressure) : SteamDensityAt(p, inputs.tempK);
        };
        // The density at the pressure reached, at the inlet, between two
        // stretches and at the pipe's end; true (after the message) where
        // the flow there reaches the speed of sound.
        double density = 0.0;
        const auto choked = [&] {
            density = densityAt(p2);
            return StopAtSpeedOfSound(outcome, PipeVelocity(ck::div(inputs.massFlow, density), diameter), p2,
                                      density);
        };
        if (choked())
            return;
        for (int segment = 0; segment < kPressLossSegments; ++segment) {
            loss = add(loss, pipe.loss(kPressLossSegments, density));
            p2 = sub(pressure, loss);
            if (StopAtPressure(outcome, loss, pressure) || choked())
                return;
        }
        break;
    }
    default:
        throw CalcError(CalcError::Kind::InvalidArgument, QStringLiteral("流体"));
    }

    // The outlet shape.
    const float velocity = pipe.velocity();
    const double r1 = inputs.outletRatio;
    double velocityOut = velocity;
    double outletLoss = 0.0;
    if (r1 != 1.0) {
        velocityOut = ck::div(velocity, mul(r1, r1));
        const double change = r1 < 1.0 ? velocityOut : sub(velocity, velocityOut);
        outletLoss = VelocityHeadLoss(change, inputs.zetaOut, densityOp);
    }
    const double total = add(loss, outletLoss);
    if (StopAtPressure(outcome, total, pressure))
        return;
    // A gas or steam leaves at the pressure after the outlet.
    if (inputs.phase != kPhaseLiquid)
        velocityOut = mul(velocityOut, ck::div(p2, sub(p2, outletLoss)));

    PressLossFigures &figures = outcome.figures;
    figures.velocityIn = velocityIn;
    figures.velocityOut = velocityOut;
    figures.reynolds = reynolds;
    figures.lambda = lambda;
    figures.fittingZeta = fittingZeta;
    figures.inletLoss = inletLoss;
    figures.outletLoss = outletLoss;
    figures.totalLoss = total;

    PressLossCaptions &captions = outcome.captions;
    captions.relRoughness = Format(relativeRoughness, QStringLiteral("0.000000"));
    captions.reynolds = Format(reynolds, QStringLiteral("###,###,###,##0"));
    captions.velocityIn = Format(velocityIn, QStringLiteral("##0.###"));
    captions.velocityOut = Format(velocityOut, QStringLiteral("##0.###"));
    captions.zetaIn = PlainNumberText(inputs.zetaIn);
    captions.zetaOut = PlainNumberText(inputs.zetaOut);
    captions.inletLoss = LossText(inletLoss, inputs.pressUnit);
    captions.outletLoss = LossText(outletLoss, inputs.pressUnit);
    captions.lambda = PlainNumberText(lambda);
    captions.fittingZeta = PlainNumberText(fittingZeta);
    captions.totalLoss = LossText(total, inputs.pressUnit);
    outcome.hasResults = true;
}

PressLossOutcome RunPressLossCalculation(const PressLossEntries &entries)
{
    PressLossOutcome outcome;
    outcome.shape = entries.shape;
    outcome.deviationFactor = entries.deviationFactor;
    try {
        PressLossInputs inputs;
        if (ReadPressLossInputs(entries, inputs, outcome))
            CalcPressLoss(inputs, outcome);
    } catch (const CalcError &error) {
        outcome.hasResults = false;
        outcome.captions = {};
        outcome.failureText = CalcFailureText(error);
        ShowMessage(outcome.failureText, QString(), MessageButtons::Ok, MessageIcon::Warning);
    }
    return outcome;
}
