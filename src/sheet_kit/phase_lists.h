#pragma once

// What the sheets with a liquid, a gas and a steam phase share: the unit
// lists kept once per phase in one place, the Enter chain as a table, and the
// steam estimations of the temperature, density and viscosity boxes.

#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>
#include <optional>

class QLineEdit;
class QWidget;
class SheetComboBox;

// A unit list per phase (0 liquid, 1 gas, 2 steam) sharing one place on a
// sheet: only the list of the sheet's phase shows.
struct PhaseLists {
    std::array<SheetComboBox *, 3> lists {};

    // The list of the phase; nullptr for a phase outside 0..2.
    SheetComboBox *of(int phase) const;
    // Shows the list of the phase and hides the others.
    void show(int phase) const;
    // The position chosen in the phase's list, -1 without one.
    int position(int phase) const;
};

// The entries of a phase's flow and density lists: the name lists of the
// conversion data file, except the steam flow units ("kg/h", "t/h") and the
// liquid and steam density units ("kg/m3", "G"; "kg/m3"), which are the
// sheets' own.
QStringList FlowUnitItems(int phase);
QStringList DensityUnitItems(int phase);

// Fills a unit list and chooses its first entry (its click handling runs).
void FillUnitList(SheetComboBox *list, const QStringList &items);

// A gas takes no kinematic viscosity: with cSt (entry 2) chosen for a gas
// the viscosity list moves to entry 1, which runs its click handling again,
// and true is returned (the handler has nothing more to do).
bool MovedOffCstForGas(SheetComboBox *viscosityUnits, int phase);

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

// The saturation temperature of steam at gPress as the temperature box
// shows it in the unit of its list (0 °C; 1 K; 2 °F to one decimal); none
// after SteamSatTemp's own message or for another unit.
std::optional<QString> SteamSaturationTemperatureText(int tempUnit);

// The steam estimations of a density and a viscosity box: after the
// temperature check (SteamWarmEnoughForEstimation with the titles
// "蒸気密度推算" and "蒸気粘性係数推算"), the density at gPress and gTempK
// into gDensityIn and the box, the viscosity (a cSt list moves to entry 1
// first) into gViscosity and the box. False when refused. A calculation
// failure raises CalcError.
bool FillSteamDensity(QLineEdit *box);
bool FillSteamViscosity(QLineEdit *box, SheetComboBox *viscosityUnits);
