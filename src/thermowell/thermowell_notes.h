#pragma once

// The texts with which the thermowell sheet explains its results: the
// per-mode table and the conditions of the synchronous-vibration judgement,
// the drag-coefficient note and the combined-stress tip.

#include "thermowell/thermowell_calc.h"

#include <QString>

#include <array>

// One row of the per-mode table: the natural frequency "#,##0", the reduced
// velocity and the (common) reduced damping "##0.00", and "  ○" where the
// mode meets the conditions of JSME S 012, "  ×" where it does not.
struct VibrationModeRow {
    QString natFreq;
    QString vr;
    QString cn;
    QString judgement;
};
std::array<VibrationModeRow, 3> VibrationModeRows(const TwResultState &state);

// The three conditions of JSME S 012, one per paragraph.
QString SyncConditionsText();

// The drag-coefficient note: the coefficient of the reference charts at the
// last Reynolds number and aspect ratio beside the 1.2 used. Empty when no
// calculation found one (refCd 0).
QString CdNoteText(const TwResultState &state);
inline const QString kCdNoteTitle = QStringLiteral("抗力係数Cd");

// The tip of the bending-stress verdict: the combined stress (in the unit
// stressUnitText names) with three decimals below 100, none from 100. Empty
// when there is no combined stress.
QString CombinedStressTipText(const TwResultState &state, const QString &stressUnitText);
