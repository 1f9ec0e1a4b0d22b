#include "sheet_kit/property_boxes.h"

#include "common/message_box.h"
#include "common/number_text.h"
#include "common/numeric_helpers.h"
#include "common/vb_color.h"
#include "properties/property_request.h"
#include "properties/steam_properties.h"
#include "properties/unit_convert.h"
#include "sheet_kit/box_values.h"
#include "sheet_kit/sheet_actions.h"
#include "sheet_kit/sheet_controls.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr long long kWhiteColor = 0xFFFFFF;
constexpr long long kButtonFaceColor = 0x8000000F;

QString OptionalText(const std::optional<double> &value)
{
    return value ? PlainNumberText(*value) : QString();
}

} // namespace

void SetPropertyBoxEnabled(QLineEdit *box, bool enabled)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, ColorFromBgr(enabled ? kWhiteColor : kButtonFaceColor));
    box->setPalette(palette);
    box->setEnabled(enabled);
}

void ConnectPropertyLabel(ClickLabel *label, QLineEdit *box, const QString &request,
                          const std::function<void()> &estimate)
{
    QObject::connect(label, &ClickLabel::clicked, box, [box, request, estimate] {
        if (!box->isEnabled())
            return;
        box->setFocus();
        gPropRequest = request;
        estimate();
    });
}

void TakePressureFromBox(const QComboBox *units, const QLineEdit *box)
{
    gPressUnit = std::int16_t(units->currentIndex());
    gPress = QuietConversion([box] { return ConvPressure(BoxValue(box), gPressUnit); });
}

void TakeTemperatureFromBox(const QComboBox *units, const QLineEdit *box)
{
    gTempUnit = std::int16_t(units->currentIndex());
    gTempC = QuietConversion([box] { return ConvTemperature(BoxValue(box)); });
    gTempK = gTempC.isEmpty() ? BlockNumber() : BlockNumber(gTempC.value() + 273.15);
}

void TakeVapourPressureFromBox(const QComboBox *units, const QLineEdit *box)
{
    gVapPressUnit = std::int16_t(units->currentIndex());
    gSatVapPress = QuietConversion([box] { return ConvAbsPressure(BoxValue(box), gVapPressUnit); });
}

void FillSaturationTemperature(QLineEdit *temperatureBox, int tempUnit)
{
    if (tempUnit < 0 || tempUnit > 2)
        return;
    RunEstimation([&] {
        const std::optional<double> t = SteamSatTemp();
        if (!t)
            temperatureBox->clear();
        else if (tempUnit == 1)
            temperatureBox->setText(PlainNumberText(*t + 273.15));
        else if (tempUnit == 2)
            temperatureBox->setText(PlainNumberText(RoundOff(*t * (9.0 / 5.0) + 32.0, 1)));
        else
            temperatureBox->setText(PlainNumberText(*t));
    });
}

std::optional<double> FillSteamDensity(QLineEdit *densityBox)
{
    std::optional<double> density;
    RunEstimation([&] {
        if (!SteamWarmEnough(QStringLiteral("蒸気密度推算")))
            return;
        density = SteamDensity();
        gDensityIn = *density;
        densityBox->setText(PlainNumberText(*density));
    });
    return density;
}

void FillSteamViscosity(QLineEdit *viscosityBox, SheetComboBox *viscosityUnits)
{
    RunEstimation([&] {
        if (!SteamWarmEnough(QStringLiteral("蒸気粘性係数推算")))
            return;
        if (viscosityUnits->currentIndex() == 2)
            viscosityUnits->select(1);
        gViscosity = SteamViscosity();
        viscosityBox->setText(PlainNumberText(gViscosity.value()));
    });
}

void FillWaterVapourPressure(QLineEdit *vapourBox, const QLineEdit *humidityBox)
{
    RunEstimation([&] {
        if (humidityBox->text().isEmpty())
            vapourBox->clear();
        else
            vapourBox->setText(OptionalText(SatWaterVapourPressure()));
    });
}

bool SteamWarmEnough(const QString &title)
{
    const std::optional<double> saturation = SteamSatTemp();
    if (!saturation)
        return false;
    if (*saturation + 270 > gTempK.value()) {
        ShowMessage(QStringLiteral("温度が低すぎます。"), title);
        QApplication::beep();
        return false;
    }
    return true;
}
