#include "sheet_kit/steam_estimates.h"

#include "common/message_box.h"
#include "common/number_text.h"
#include "common/numeric_helpers.h"
#include "properties/process_conditions.h"
#include "properties/steam_properties.h"

#include <QApplication>

std::optional<QString> SteamSaturationTemperatureText(int tempUnit)
{
    if (tempUnit < 0 || tempUnit > 2)
        return std::nullopt;
    const std::optional<double> t = SteamSatTemp();
    if (!t)
        return QString();
    switch (tempUnit) {
    case 0:
        return PlainNumberText(*t);
    case 1:
        return PlainNumberText(*t + 273.15);
    default:
        return PlainNumberText(RoundOff(*t * (9.0 / 5.0) + 32.0, 1));
    }
}

bool SteamWarmEnough(const QString &title)
{
    const std::optional<double> saturation = SteamSatTemp();
    if (!saturation)
        return false;
    if (gTempK.value() < *saturation + 270.0) {
        ShowMessage(QStringLiteral("温度が低すぎます。"), title);
        QApplication::beep();
        return false;
    }
    return true;
}
