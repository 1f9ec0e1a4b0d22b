#pragma once

// The thermowell calculation: a protection tube in a flow, as a cantilever
// fixed at its root, judged for vortex-induced (synchronous) vibration after
// JSME S 012, for the bending stress of the steady drag and of the random
// excitation against the allowable stress, and for the fatigue amplitude
// against half of it. SI units (m, kg, s) throughout, stresses and Young's
// modulus in kgf/m².

#include "thermowell/thermowell_inputs.h"

#include <QString>

#include <array>

// Text colours of the result labels, as blue-green-red numbers.
inline constexpr long long kTwBlack = 0;
inline constexpr long long kTwRed = 255;
inline constexpr long long kTwMagenta = 16711935;

// π as the sheet's 32-bit constant 3.1415927, and the standard gravity.
inline constexpr double kTwPi = double(3.1415927f);
inline constexpr double kTwGravity = 9.80665;

// The state of the last calculation that the sheet's notes, its record and
// its printout read (or that loading a record re-derives).
struct TwResultState {
    double refCd = 0.0;            // reference drag coefficient, 2 decimals (the Cd note)
    double reynolds = 0.0;         // Re at the well
    double aspectRatio = 0.0;      // Le / Dm', at least 1
    double allowStress = 0.0;      // σa, kgf/m²
    double tipOD = 0.0;            // Dt, m
    double rootOD = 0.0;           // Dr, m
    double wellLength = 0.0;       // L, m
    double insertLength = 0.0;     // Le, m
    double stressConcFactor = 0.0; // Kt
    double dragStress = 0.0;       // σd, kgf/m²
    double randomStress = 0.0;     // σr, kgf/m² (0 when not computed)
    double combinedStress = 0.0;   // σc, kgf/m²
    double combinedStressShown = 0.0; // σc in the stress unit of the sheet
    QString fatigueText;           // Kt × σr in the stress unit, formatted
    std::array<double, 3> modeNatFreq {}; // fn of bending modes 1..3, Hz
    std::array<double, 3> modeVr {};      // reduced velocity of modes 1..3
    std::array<double, 3> modeCn {};      // reduced damping (element 0 only)
};

// What ClearResults leaves of the state: the inputs σa, Dt, Dr, L, Le and
// Kt; every result, the Cd note's values and the fatigue text zeroed.
void ClearResultState(TwResultState &state);

// One run of the calculation: the captions and colours of the result labels,
// their tips and the state. completed is false when a check or a run-time
// error stopped the run; every caption is then empty and the state cleared.
struct TwResult {
    bool completed = false;

    QString velocity;        // lbl流速R
    QString reynolds;        // lblレイノルズ数R, "###,###,##0"
    QString strouhal;        // lblストローハル数
    QString vortexFreq;      // lblカルマン渦周波数R, "###,##0.0"
    QString natFreq;         // lbl固有振動数, "###,##0.0"
    QString vr;              // lblVr, "##0.00"
    QString cn;              // lblCn, "##,##0.00"
    QString syncJudge;       // lbl同期振動判定
    QString dragStress;      // lbl定常抗力
    QString dragJudge;       // lbl定常抗力判定
    QString randomStress;    // lbl励振力
    QString fatigueJudge;    // lbl励振力判定

    long long natFreqColor = kTwBlack;
    long long syncJudgeColor = kTwBlack;
    long long dragJudgeColor = kTwBlack;
    long long fatigueJudgeColor = kTwBlack;

    QString methodTip;       // lbl固有振動数 and lblFm: how fn1 was found
    QString vortexModeTip;   // lbl励振力 and lblRundom

    TwResultState state;
};

// Runs the calculation. The checks show their message and stop; Vr1 of 5 or
// more shows the random-excitation message and goes on; a run-time error
// (a zero length, density or damping, the logarithm of a zero Reynolds
// number, an overflow) shows its text and "データを見直してください。" and
// stops. A stopped run returns an uncompleted result.
TwResult RunThermowellCalculation(const TwInputs &in);

// --- The rules of the calculation, each on its own -------------------------

// Strouhal number by the Reynolds number (Re ≥ 50): the cubic in ln Re up
// to 300000, 0.46 below 2000000, 0.28 from there; never negative; 2
// decimals.
double CalcStrouhal(double reynolds);

// Static deflection of a tapered well under its own weight (ASME PTC), m,
// as the 32-bit number the frequency is taken from. Below a relative taper
// of kTaperSeriesLimit the closed form cancels; there its expansion in the
// taper is used.
struct TaperedWell {
    double tipOD;      // Dt, m
    double rootOD;     // Dr, m
    double bore;       // d, m
    double length;     // L, m
    double tipThickness; // T, m
    double young;      // E, kgf/m²
    double density;    // ρw, kg/m³
};
inline constexpr double kTaperSeriesLimit = 3e-3;
float CalcTaperDeflection(const TaperedWell &well);

// The colour of the first natural frequency by the frequency ratio fn1 / fs
// (3 decimals): magenta below 0.7, red from 0.7 to 1.3, black above.
long long NatFreqColor(double ratio);

// JSME S 012: synchronous vibration is avoided or suppressed when
// Vr < 1, or Cn > 64, or Vr < 3.3 with Cn > 2.5.
bool SyncVibrationAvoided(double vr, double cn);

// The tip of lbl励振力 and lblRundom: empty when the caption of lbl励振力
// begins with "xxxx", else the vortex mode of the band of Vr1.
QString VortexModeTip(const QString &randomStressCaption, double vr1);

// σc: the vector sum of σd and σr for 4 ≤ Vr1 < 6 (alternate vortices in
// the lift direction), the plain sum otherwise.
double CombinedStress(double dragStress, double randomStress, double vr1);

// A stress in the unit of the sheet as lbl定常抗力 shows it: "#0.000" below
// 10, "##0.00" below 100, "###0.0" from 100.
QString DragStressText(double shown);
// The same for lbl励振力 and the fatigue amplitude ("##0.000" below 10).
QString AmplitudeText(double shown);

// The combined stress in the unit of the stress list: σc / 10⁶ × 1 for
// "kgf/mm2", × 9.80665 for "N/mm2" and "MPa".
double ConvCombinedStress(double combinedStress, int stressUnit);

// The bending-stress verdict of lbl定常抗力判定 and its colour.
struct TwJudgement {
    QString text;
    long long color = kTwBlack;
};
TwJudgement DragJudgement(double combinedStress, double allowStress, double randomStress);
// The fatigue verdict of lbl励振力判定 and its colour.
TwJudgement FatigueJudgement(double randomStress, double insertLength, double stressConcFactor, double allowStress);
