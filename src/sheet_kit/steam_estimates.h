#pragma once

// The steam estimations a sheet starts from its temperature, density and
// viscosity boxes, the same on every sheet with a steam phase. They read the
// process-condition block (gPress, gTempK).

#include <QString>

#include <optional>

// The saturation temperature of steam at gPress as a temperature box shows
// it in the unit of the temperature list: 0 °C (two decimals), 1 K (+273.15),
// 2 °F (one decimal); an empty text when there is none (the estimation said
// why). Nothing for a unit outside the list.
std::optional<QString> SteamSaturationTemperatureText(int tempUnit);

// The superheated-steam correlations hold from the saturation temperature;
// a sheet accepts down to 3.15 K below it (saturation + 270 K). Below that,
// "温度が低すぎます。" with title, a beep, and false.
bool SteamWarmEnough(const QString &title);
