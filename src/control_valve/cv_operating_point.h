#pragma once

// How the sized valve works at the process conditions: its opening, the
// velocity at its outlet and the noise it is expected to make. The sizing
// computes them in this order once the sizing Cv is known.

#include "control_valve/cv_work_values.h"

#include <QString>

// Valve characteristics, the positions of the sheet's characteristic list.
enum CvCharacteristic : int {
    kEqualPercent = 0,
    kLinear = 1,
    kButterfly60 = 2,
    kModifiedParabolic = 3,
    kQuickOpen = 4,
    kOtherCharacteristic = 5,
};

// The opening (fraction of full travel) at which a valve of rated Cv cvr,
// rangeability R and the given characteristic passes cv; 0 for "その他" and
// for no characteristic. A rangeability of 0 or 1 raises CalcError.
double ValveOpening(int characteristic, double cv, double cvr, double rangeability);
// The opening of work.sizingCv into work.valveOpening.
double CalcOpening(CvWorkValues &work, double cvr);
// "----" at 0 or less, "100" above 1, else the whole percentage.
QString OpeningText(double opening);

// Density of steam at the outlet pressure p2 (kgf/cm² abs) and the inlet
// temperature tempK, kg/m³ rounded to 4 decimals.
double SteamOutletDensity(double p2, double tempK);

// The velocity at the valve outlet, m/s, into work.outletVelocity and
// gVelocity: liquid 354 Q / d², gas expanded to P2, steam at its outlet
// density (d the bore in mm).
double CalcOutletVelocity(CvWorkValues &work);

// The velocity as the sheet shows it: the text, and the colour as a
// blue-green-red number (0 black, 255 red, 16711935 magenta).
struct VelocityDisplay {
    QString text;
    long long color = 0;
};
inline constexpr long long kVelocityBlack = 0;
inline constexpr long long kVelocityRed = 0x0000FF;
inline constexpr long long kVelocityMagenta = 0xFF00FF;
VelocityDisplay VelocityText(double velocity, int phase, bool saturatedSteam);

// The hydrodynamic noise of a cavitating liquid, dB(A):
// 65 + 10 log(FL Cv) + 8 log(Pr − P2) + 20 log(P2 − Pv), Pr = P1 − FL²(P1 − Pv).
// Raises CalcError where the formula does not apply (P2 ≥ Pr or P2 ≤ Pv).
double LiquidNoiseLevel(double fl, double cv, double p1, double p2, double pv);
// The transmission loss of the outlet pipe wall: 0 without a wall weight.
double WallTransmissionLoss(double n, double wallWeight, double fl, double cv);
// The aerodynamic noise of a gas or steam of molecular weight m, dB(A), less
// the wall's transmission loss; 0 when negative.
double AerodynamicNoiseLevel(double fl, double cv, double p1, double p2, double molecularWeight, double n,
                             double wallWeight);
// The noise of the sized valve into work.noiseLevel (and, for a liquid, the
// recovery pressure). A liquid without vapour pressure shows its message
// (title "騒音計算") and gives 0; any failure gives 0 without a message.
double CalcNoiseLevel(CvWorkValues &work);
// "計算式適用不能  " for 0, "50以下" up to 50, else the whole number.
QString NoiseText(double noise);

// The recovery pressure P1 − FL²(P1 − Pv) below which a liquid cavitates.
double RecoveryPressure(double p1, double fl, double pv);
// A liquid's noise formula applies: Pv < P2 < the recovery pressure.
bool LiquidNoiseApplies(double p2, double recoveryPressure, double pv);
