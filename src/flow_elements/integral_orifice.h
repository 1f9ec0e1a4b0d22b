#pragma once

// The differential pressure of an integral orifice: for the transmitter
// model chosen, the Δp that one orifice of the model's family develops at
// the maximum scale flow, and the limits of the model it would leave. The
// tables are those of Integral.dat (gInte…, read only).
//
// Models: 0 (entries 0 to 2, three measuring ranges with their coefficient
// and Kaf sets), 1 (entry 3, quarter-circle orifices with a fixed flow
// coefficient α, the only model for steam) and 2 (entry 4, seven orifices in
// a 13 mm body). Differential pressures are in mmH2O, flows in kg/h or m³/h,
// pressures in kgf/cm² abs.

#include "flow_elements/integral_inputs.h"

#include <QString>

#include <optional>

// The status of an orifice outside the limits of its model; only OutOfRange
// lets the calculation complete the differential pressure.
namespace IntegralStatus {
inline const QString ScaleFlowTooLarge = QStringLiteral("目盛流量過大");
inline const QString NormalFlowTooSmall = QStringLiteral("常用流量過少");
inline const QString ReynoldsBelowLimit = QStringLiteral("ﾚｲﾉﾙｽﾞ数下限");
inline const QString DPTooLarge = QStringLiteral("差圧過大");
inline const QString OutOfRange = QStringLiteral("Range外");
} // namespace IntegralStatus

// Orifices of a model: six for models 0 and 1 (the seventh entry of their
// lists is empty), seven for model 2.
inline constexpr int kIntegralOrificeRows = 7;
int IntegralOrificeCount(int model);

// The flow coefficient α of orifice i (0..5) of model 1; 0 for another i.
double IntegralModelOneAlpha(int orifice);

// The normal-flow Reynolds number of the model for the mass flow w (kg/h):
// model 0 at the orifice bore d (mm), models 1 and 2 at the pipe. 0 for
// another model.
double IntegralReynolds(const IntegralInputs &in, double massFlow, double bore);

// ε of ISO 5167 for nozzles and venturi tubes at the pressure ratio
// x = Δp / p1, the diameter ratio β and the isentropic exponent κ. x of 1 or
// more, κ of 1 and other values the formula cannot take raise CalcError.
double IntegralExpansionFactor(double x, double beta, double kappa);

// The permanent pressure loss of a model-1 orifice of coefficient K at the
// differential pressure dp: dp (1 − K) / (1 + K), 0 at dp 0.
double IntegralPermLoss(double dp, double k);

// The pass limit of the ε iteration of model 1, which converges in a few
// passes on sound data.
inline constexpr int kMaxExpansionPasses = 200;

// What CalDP found for one orifice. The values a run did not reach stay
// empty (kaf, alpha, epsilon).
struct IntegralOrificeDP {
    float dp = 0.0f;                      // Δp at the scale flow, mmH2O, single precision
    QString status;                       // empty when the orifice is usable
    double equivalentScaleFlow = 0.0;     // water- or air-equivalent scale flow, l/min (models 0, 2)
    double normalReynolds = 0.0;          // as given; model 1 computes its own
    std::optional<double> kaf;            // flow-coefficient ratio Kaf/Ka (model 0)
    std::optional<double> alpha;          // flow coefficient α (model 1)
    std::optional<double> epsilon;        // expansion factor ε (model 1)
    double reLowLimit = 0.0;              // lower Reynolds limit in force (models 0, 2)
    double reHighLimit = 0.0;             // upper limit of the Kaf correction (model 0)
};

// The differential pressure of orifice i (0..6) of in.model at the scale
// flow, with its status; normalReynolds is the Reynolds number of the normal
// flow (IntegralReynolds). Needs the volume flows. Steam with model 0 or 2
// gives 0 without a status. A value the arithmetic cannot take, a Kaf
// polynomial of 0 or less and an ε iteration that reaches
// kMaxExpansionPasses raise CalcError.
IntegralOrificeDP CalDP(const IntegralInputs &in, int orifice, double normalReynolds);

// The permanent pressure loss of orifice i at its differential pressure dp
// (mmH2O): models 0 and 2 (1 − β) dp in single precision, model 1
// IntegralPermLoss.
double IntegralOrificeLoss(const IntegralInputs &in, int orifice, float dp);
