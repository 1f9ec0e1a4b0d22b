#include "sheet_kit/process_boxes.h"

#include "common/checked_math.h"
#include "properties/reference_tables.h"
#include "properties/unit_convert.h"
#include "sheet_kit/box_values.h"
#include "sheet_kit/sheet_controls.h"

#include <QLineEdit>

#include <utility>

SheetComboBox *ProcessUnitLists::flowUnits(int phase) const
{
    switch (phase) {
    case kPhaseLiquid:
        return flowLiquid;
    case kPhaseGas:
        return flowGas;
    case kPhaseSteam:
        return flowSteam;
    default:
        return nullptr;
    }
}

SheetComboBox *ProcessUnitLists::densityUnits(int phase) const
{
    switch (phase) {
    case kPhaseLiquid:
        return densityLiquid;
    case kPhaseGas:
        return densityGas;
    case kPhaseSteam:
        return densitySteam;
    default:
        return nullptr;
    }
}

void ProcessUnitLists::fill() const
{
    const std::pair<SheetComboBox *, QStringList> lists[] = {
        {flowLiquid, ListItems(gFlowUnitsLiquid)},
        {flowGas, ListItems(gFlowUnitsGas)},
        {flowSteam, {QStringLiteral("kg/h"), QStringLiteral("t/h")}},
        {pressure, ListItems(gPressUnits)},
        {temperature, ListItems(gTempUnits)},
        {densityLiquid, {QStringLiteral("kg/m3"), QStringLiteral("G")}},
        {densityGas, ListItems(gDensUnitsGas)},
        {densitySteam, {QStringLiteral("kg/m3")}},
        {viscosity, ListItems(gViscUnits)},
        {vapourPressure, ListItems(gVapPressUnits)},
    };
    for (const auto &[list, items] : lists) {
        if (!list)
            continue;
        list->setItems(items);
        list->select(0);
    }
}

void TakePressureFromBox(const QLineEdit *box, const QComboBox *units)
{
    gPressUnit = std::int16_t(units->currentIndex());
    gPress = QuietConversion([box] { return ConvPressure(BoxValue(box), gPressUnit); });
}

void TakeTemperatureFromBox(const QLineEdit *box, const QComboBox *units)
{
    gTempUnit = std::int16_t(units->currentIndex());
    gTempC = QuietConversion([box] { return ConvTemperature(BoxValue(box)); });
    gTempK = gTempC.isEmpty() ? BlockNumber() : BlockNumber(gTempC.value() + 273.15);
}

void TakeVapourPressureFromBox(const QLineEdit *box, const QComboBox *units)
{
    gVapPressUnit = std::int16_t(units->currentIndex());
    gSatVapPress = QuietConversion([box] { return ConvAbsPressure(BoxValue(box), gVapPressUnit); });
}

BlockNumber QuietHumidity(const QLineEdit *box)
{
    return QuietConversion([box] { return std::optional<double>(checked::toFloat(BoxValue(box))); });
}
