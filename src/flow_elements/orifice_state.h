#pragma once

#include "common/message_box.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// What one calculation of the orifice sheet reads, in the base units of the
// process-condition block. The sheet reads its boxes, converts them and fills
// this; the calculation never looks at a window.
struct OrificeInputs {
    std::int16_t elementType = 0;     // gElementType, 0..10
    std::int16_t fluidPhase = 0;      // gFluidPhase: 0 liquid, 1 gas, 2 steam
    bool boreFromDP = true;           // gBoreFromDP: size the bore (true) or compute Δp (false)

    double maxFlow = 0.0;             // W_max, maximum scale flow, kg/h
    double norFlow = 0.0;             // W_nor, normal flow, kg/h
    double pressure = 0.0;            // gPress, line pressure, kgf/cm² abs
    double tempC = 0.0;               // gTempC, °C
    double densityOp = 0.0;           // gDensityOp, operating density, kg/m³
    double viscosity = 0.0;           // gViscosity, mPa·s
    double kappa = 0.0;               // gKappa, isentropic exponent (gas and steam)
    double diffPress = 0.0;           // gDiffPress, design differential pressure, mmH2O (bore from dp)

    double pipeIdAt20 = 0.0;          // D20, pipe inner diameter at 20 °C as entered, mm
    double pipeExpansion = 0.0;       // the pipe's expansion coefficient as entered, × 10⁻⁶ /°C
    double boreAt20 = 0.0;            // d20, bore at 20 °C as entered, mm (dp from bore)
    double boreExpansion = 0.0;       // the element's expansion coefficient as entered, × 10⁻⁶ /°C
};

// The values of one calculation (the sheet state) and how it ended. The
// solvers write into it step by step; the sheet shows it only when
// hasResults is set.
struct OrificeResult {
    bool hasResults = false;          // the calculation ran to its end
    bool calcError = false;           // a check stopped the calculation (gCalcError)
    QString extrapolationNote;        // "" or "（外挿計算）" (gExtrapolationNote)
    QString failureText;              // the run-time error text shown, "" when none
    QStringList messages;             // every message shown, in order

    float pipeId = 0.0f;              // D at operating temperature (gPipeID), mm
    double boreAtTemp = 0.0;          // d_T, mm
    double boreAt20 = 0.0;            // d20, mm (the sized bore, or the entered one)
    double diffPress = 0.0;           // Δp at the maximum scale flow, mmH2O (design or computed)

    double beta = 0.0;                // β = d_T / D
    double alpha = 0.0;               // flow coefficient α
    double c = 0.0;                   // discharge coefficient C (not for types 3 and 4)
    double epsilon = 1.0;             // expansibility factor ε
    double s = 0.0;                   // quadrant-edge table argument α β² (type 4)
    double radius = 0.0;              // quadrant-edge radius, mm (type 4)

    double reMax = 0.0;               // pipe Reynolds number at W_max
    double reNor = 0.0;               // pipe Reynolds number at W_nor
    double reLo = 0.0;                // lower Reynolds limit of the element
    double reHi = 0.0;                // upper Reynolds limit of the element

    double permanentLoss = 0.0;       // permanent pressure loss at W_max, mmH2O
};

// The note that marks results calculated outside the standard's limits.
QString ExtrapolationNoteText();

// Shows a message through ShowMessage (program's default title) and records
// its text in the result.
MessageAnswer ShowOrificeMessage(OrificeResult &state, const QString &text,
                                 MessageButtons buttons = MessageButtons::Ok,
                                 MessageIcon icon = MessageIcon::None);

// Asks whether to calculate outside the standard: Yes sets the
// extrapolation note and returns true; No sets calcError and returns false.
bool AskToExtrapolate(OrificeResult &state, const QString &text, MessageIcon icon);

// The pass limit of every iteration of the solvers (β, the gas Δp, the
// quadrant-edge S); each converges within a few passes on sound data.
inline constexpr int kMaxSolverPasses = 200;

// Reports an iteration that reached kMaxSolverPasses and stops the
// calculation. what names the iterated value ("β", "差圧", "Ｓ").
void ReportNoConvergence(OrificeResult &state, const QString &what);
