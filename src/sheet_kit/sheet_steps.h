#pragma once

// Steps the sheets with a liquid, a gas and a steam phase take alike: the
// Enter chain as a table, the viscosity list's refusal of cSt for a gas, and
// the steam estimations of the density and viscosity boxes.

#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

class QLineEdit;
class QWidget;
class SheetComboBox;

// Runs a step of a sheet's handler: a calculation failure (a conversion
// beyond range, a division by a zero pressure) is shown as a calculate button
// shows it, its text and "データを見直してください。" with the warning icon
// and the title given, and false tells the handler to skip its remaining
// steps.
bool RunStep(const std::function<void()> &step, const QString &title = QString());

// One step of a sheet's Enter chain: Enter in `from` moves the focus to
// `to` and, when request is not empty, names the property box the fluid
// picker estimates (gPropRequest).
struct EnterMove {
    EnterMove(const QWidget *from, QWidget *to, QString request = QString())
        : from(from), to(to), request(std::move(request))
    {
    }
    const QWidget *from;
    QWidget *to;
    QString request;
};
// Takes the first step of the table from `from`; nothing when there is none.
void MoveOnEnter(const QWidget *from, std::initializer_list<EnterMove> moves);

// A gas takes no kinematic viscosity: with cSt (entry 2) chosen for a gas
// the viscosity list moves to entry 1, which runs its click handling again,
// and true is returned (the handler has nothing more to do).
bool MovedOffCstForGas(SheetComboBox *viscosityUnits, int phase);

// The steam estimations of a density and a viscosity box: after the
// temperature check (SteamWarmEnough with the titles "蒸気密度推算" and
// "蒸気粘性係数推算"), the density at gPress and gTempK into gDensityIn and
// the box, the viscosity (a cSt list moves to entry 1 first) into
// gViscosity and the box. False when refused. A calculation failure raises
// CalcError.
bool FillSteamDensity(QLineEdit *box);
bool FillSteamViscosity(QLineEdit *box, SheetComboBox *viscosityUnits);

// The vapour-pressure estimate of a humid gas: the saturation pressure of
// water vapour at gTempC in the unit gVapPressUnit (SatWaterVapourPressure)
// into the vapour-pressure box, which is emptied when the humidity box is
// empty or when there is no saturation pressure. A calculation failure
// raises CalcError.
void FillWaterVapourPressure(const QLineEdit *humidity, QLineEdit *vapourPressure);
