#pragma once

// The steam estimations a sheet starts from its temperature, density and
// viscosity boxes, with the conditions of the process-condition block.

#include <QString>

#include <optional>

// The saturation temperature of steam at gPress in the unit of the
// temperature list (0 °C as computed, 1 K, 2 °F to one decimal); empty when
// there is none (SteamSatTemp has said why) or for another unit.
std::optional<double> SaturationTemperatureIn(int tempUnit);

// Whether the superheated-steam correlations may be used at gTempK: from
// 270 K above the saturation temperature in °C, so down to 3.15 K below
// saturation. Colder: "温度が低すぎます。" with title, a beep, and false.
// False without a message of its own when there is no saturation
// temperature.
bool SteamWarmEnough(const QString &title);
