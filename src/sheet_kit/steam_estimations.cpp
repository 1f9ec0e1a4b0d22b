#include "sheet_kit/steam_estimations.h"

#include "common/message_box.h"
#include "common/numeric_helpers.h"
#include "properties/process_conditions.h"
#include "properties/steam_properties.h"

#include <QApplication>

std::optional<double> SaturationTemperatureIn(int tempUnit)
{
    const std::optional<double> t = SteamSatTemp();
    if (!t)
        return std::nullopt;
    switch (tempUnit) {
    case 0:
        return *t;
    case 1:
        return *t + 273.15;
    case 2:
        return RoundOff(*t * (9.0 / 5.0) + 32.0, 1);
    default:
        return std::nullopt;
    }
}

bool SteamWarmEnough(const QString &title)
{
    const std::optional<double> saturation = SteamSatTemp();
    if (!saturation)
        return false;
    // The temperature typed in °C and brought to kelvin may miss the limit
    // by the last binary digit: the limit itself is accepted.
    constexpr double kRepresentationSlack = 1e-9;
    if (gTempK.value() < *saturation + 270.0 - kRepresentationSlack) {
        ShowMessage(QStringLiteral("温度が低すぎます。"), title);
        QApplication::beep();
        return false;
    }
    return true;
}
