#include "sheet_kit/phase_lists.h"

#include "common/number_text.h"
#include "common/numeric_helpers.h"
#include "properties/process_conditions.h"
#include "properties/property_request.h"
#include "properties/reference_tables.h"
#include "properties/steam_properties.h"
#include "sheet_kit/box_values.h"
#include "sheet_kit/sheet_controls.h"
#include "sheet_kit/sheet_look.h"

SheetComboBox *PhaseLists::of(int phase) const
{
    return phase >= 0 && phase < int(lists.size()) ? lists[std::size_t(phase)] : nullptr;
}

void PhaseLists::show(int phase) const
{
    for (int p = 0; p < int(lists.size()); ++p)
        lists[std::size_t(p)]->setVisible(p == phase);
}

int PhaseLists::position(int phase) const
{
    const SheetComboBox *list = of(phase);
    return list ? list->currentIndex() : -1;
}

QStringList FlowUnitItems(int phase)
{
    switch (phase) {
    case 0: return ListItems(gFlowUnitsLiquid);
    case 1: return ListItems(gFlowUnitsGas);
    case 2: return {QStringLiteral("kg/h"), QStringLiteral("t/h")};
    default: return {};
    }
}

QStringList DensityUnitItems(int phase)
{
    switch (phase) {
    case 0: return {QStringLiteral("kg/m3"), QStringLiteral("G")};
    case 1: return ListItems(gDensUnitsGas);
    case 2: return {QStringLiteral("kg/m3")};
    default: return {};
    }
}

void FillUnitList(SheetComboBox *list, const QStringList &items)
{
    list->setItems(items);
    list->select(0);
}

bool MovedOffCstForGas(SheetComboBox *viscosityUnits, int phase)
{
    if (phase != kPhaseGas || viscosityUnits->currentIndex() != 2)
        return false;
    viscosityUnits->select(1);
    return true;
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

std::optional<QString> SteamSaturationTemperatureText(int tempUnit)
{
    const std::optional<double> t = SteamSatTemp();
    if (!t)
        return std::nullopt;
    switch (tempUnit) {
    case 0: return PlainNumberText(*t);
    case 1: return PlainNumberText(*t + 273.15);
    case 2: return PlainNumberText(RoundOff(*t * 9.0 / 5.0 + 32.0, 1));
    default: return std::nullopt;
    }
}

bool FillSteamDensity(QLineEdit *box)
{
    if (!SteamWarmEnoughForEstimation(QStringLiteral("蒸気密度推算")))
        return false;
    const double density = SteamDensity();
    gDensityIn = density;
    box->setText(PlainNumberText(density));
    return true;
}

bool FillSteamViscosity(QLineEdit *box, SheetComboBox *viscosityUnits)
{
    if (!SteamWarmEnoughForEstimation(QStringLiteral("蒸気粘性係数推算")))
        return false;
    if (viscosityUnits->currentIndex() == 2)
        viscosityUnits->select(1);
    gViscosity = SteamViscosity();
    box->setText(PlainNumberText(gViscosity.value()));
    return true;
}
