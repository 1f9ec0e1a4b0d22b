#pragma once

#include "flow_elements/orifice_state.h"

#include <QString>

#include <cstdint>

// The texts the orifice sheet shows after a calculation that ran to its end.
// Numbers are general numbers (15 significant digits, no grouping) unless a
// pattern is named.
struct OrificeResultTexts {
    QString maxReynolds;      // lblMaxReynolds, "###,###,###,##0"
    QString norReynolds;      // lblNorReynolds
    QString dischargeCoef;    // lbl流出係数R: C to 5 decimals (types 0-2, 5-10), else ""
    QString flowCoef;         // lbl流量係数R: α to 5 decimals (types 3, 4), else ""
    QString expansibility;    // lbl膨張補正係数R: ε to 5 decimals
    QString beta;             // lbl表示β: β to 5 decimals
    QString boreBox;          // txt絞り径 after the calculation (the sized bore at 20 °C, 3 decimals)
    QString diffPressBox;     // txt設計差圧 after the calculation (the computed Δp in its unit)
    QString boreResult;       // lbl絞り径結果R: copy of boreBox
    QString diffPressResult;  // lbl差圧結果R: copy of diffPressBox
    QString quadrantRadius;   // lbl四分円半径R: r to 2 decimals (type 4), else ""
    QString permanentLoss;    // lbl永久圧損R: in the Δp unit
    QString upstreamTap;      // lbl上流Tap位置, mm
    QString downstreamTap;    // lbl下流Tap位置, mm
    QString usableLow;        // lbl使用下限: lowest usable flow, % of the scale flow
    QString usableHigh;       // lbl使用上限: highest usable flow, % ("" for types 0-2)
};

// Decimals of the Δp result and of the permanent loss for the Δp units 0..5
// (kPa, mmH2O, kgf/cm², mmHg, psi, mbar); another unit raises CalcError.
int DiffPressDecimals(std::int16_t diffPressUnit);
int PermanentLossDecimals(std::int16_t diffPressUnit);

// boreText and diffPressText are the texts of txt絞り径 and txt設計差圧
// before the display; the box of the mode is replaced, the other kept.
// Differential pressures are shown in the unit diffPressUnit (DPFromMmH2O).
// A value that cannot be shown raises CalcError.
OrificeResultTexts FormatOrificeResults(const OrificeInputs &in, const OrificeResult &result,
                                        std::int16_t diffPressUnit, const QString &boreText,
                                        const QString &diffPressText);
