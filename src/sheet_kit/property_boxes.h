#pragma once

// The process-condition boxes of the sheets: their enabled look, their
// conversion into the shared process-condition block while the user types,
// and the steam estimations that a double-click starts.

#include "properties/process_conditions.h"

#include <QString>

#include <functional>
#include <optional>

class ClickLabel;
class QComboBox;
class QLineEdit;
class SheetComboBox;

// Enables a property box on white, or disables it on the button face colour.
void SetPropertyBoxEnabled(QLineEdit *box, bool enabled);

// The caption label of a property box acts for it: a click, while the box
// takes input, gives the box the focus, names the property for the fluid
// picker (gPropRequest := request) and runs the box's estimation.
void ConnectPropertyLabel(ClickLabel *label, QLineEdit *box, const QString &request,
                          const std::function<void()> &estimate);

// The list of the phase among a sheet's three lists of one unit (liquid, gas,
// steam); nullptr for no phase.
template <typename List>
List *ListOfPhase(int phase, List *liquid, List *gas, List *steam)
{
    switch (phase) {
    case kPhaseLiquid: return liquid;
    case kPhaseGas: return gas;
    case kPhaseSteam: return steam;
    default: return nullptr;
    }
}

// Each converts a box in the unit its list shows into the block, as the
// change handlers do: a value the conversion cannot take leaves the block
// value empty (the calculation reports it).
// gPressUnit and gPress (gauge entries with the atmosphere).
void TakePressureFromBox(const QComboBox *units, const QLineEdit *box);
// gTempUnit, gTempC and gTempK.
void TakeTemperatureFromBox(const QComboBox *units, const QLineEdit *box);
// gVapPressUnit and gSatVapPress (absolute).
void TakeVapourPressureFromBox(const QComboBox *units, const QLineEdit *box);

// The double-click estimations of steam; each shows a failure as the
// calculate button does. The saturation temperature at gPress goes into the
// temperature box in the unit of the temperature list (°C and K as computed,
// °F rounded to one decimal; emptied when it cannot be estimated).
void FillSaturationTemperature(QLineEdit *temperatureBox, int tempUnit);
// The density of superheated steam at gPress and gTempK into the box and
// gDensityIn; the density written, none when refused (too cold, said by
// SteamWarmEnough, or a failure).
std::optional<double> FillSteamDensity(QLineEdit *densityBox);
// The viscosity of steam into the box and gViscosity; a list showing cSt
// (entry 2) is moved to entry 1 first.
void FillSteamViscosity(QLineEdit *viscosityBox, SheetComboBox *viscosityUnits);
// The saturated water-vapour pressure at gTempC in the unit gVapPressUnit
// into its box, or the box emptied when the humidity box is empty or the
// pressure cannot be estimated.
void FillWaterVapourPressure(QLineEdit *vapourBox, const QLineEdit *humidityBox);

// Whether the operating temperature allows the superheated-steam density and
// viscosity estimations: gTempK from the saturation temperature in °C plus
// 270 up (so 3.15 K below saturation still passes). Otherwise
// "温度が低すぎます。" with the title, a beep, and false; false without a
// message of its own when the saturation temperature cannot be estimated.
bool SteamWarmEnough(const QString &title);
