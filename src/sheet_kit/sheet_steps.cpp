#include "sheet_kit/sheet_steps.h"

#include "common/calc_error.h"
#include "common/message_box.h"
#include "common/number_text.h"
#include "properties/process_conditions.h"
#include "properties/property_request.h"
#include "properties/steam_properties.h"
#include "sheet_kit/box_values.h"
#include "sheet_kit/sheet_controls.h"
#include "sheet_kit/steam_estimations.h"

bool RunStep(const std::function<void()> &step, const QString &title)
{
    try {
        step();
        return true;
    } catch (const CalcError &error) {
        ShowMessage(CalcFailureText(error), title, MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
}

void MoveOnEnter(const QWidget *from, std::initializer_list<EnterMove> moves)
{
    for (const EnterMove &move : moves) {
        if (move.from != from)
            continue;
        if (move.to)
            move.to->setFocus(Qt::TabFocusReason);
        if (!move.request.isEmpty())
            gPropRequest = move.request;
        return;
    }
}

bool MovedOffCstForGas(SheetComboBox *viscosityUnits, int phase)
{
    if (phase != kPhaseGas || viscosityUnits->currentIndex() != 2)
        return false;
    viscosityUnits->select(1);
    return true;
}

bool FillSteamDensity(QLineEdit *box)
{
    if (!SteamWarmEnough(QStringLiteral("蒸気密度推算")))
        return false;
    const double density = SteamDensity();
    gDensityIn = density;
    box->setText(PlainNumberText(density));
    return true;
}

bool FillSteamViscosity(QLineEdit *box, SheetComboBox *viscosityUnits)
{
    if (!SteamWarmEnough(QStringLiteral("蒸気粘性係数推算")))
        return false;
    if (viscosityUnits->currentIndex() == 2)
        viscosityUnits->select(1);
    gViscosity = SteamViscosity();
    box->setText(PlainNumberText(gViscosity.value()));
    return true;
}

void FillWaterVapourPressure(const QLineEdit *humidity, QLineEdit *vapourPressure)
{
    if (humidity->text().isEmpty())
        vapourPressure->clear();
    else
        vapourPressure->setText(OptionalNumberText(SatWaterVapourPressure()));
}
