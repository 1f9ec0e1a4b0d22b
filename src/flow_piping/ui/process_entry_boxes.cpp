#include "flow_piping/ui/process_entry_boxes.h"

#include "sheet_kit/process_boxes.h"
#include "sheet_kit/sheet_controls.h"

#include <QLineEdit>

namespace {

int PositionOf(const QComboBox *list)
{
    return list ? list->currentIndex() : -1;
}

} // namespace

void TakeProcessEntries(ProcessEntries &e, const QComboBox *phaseList, const ProcessUnitLists &units,
                        const QLineEdit *flow, const QLineEdit *pressure, const QLineEdit *temperature,
                        const QLineEdit *density, const QLineEdit *viscosity)
{
    const int phase = phaseList->currentIndex();
    e.phase = std::int16_t(phase);
    e.flowUnit = PositionOf(units.flowUnits(phase));
    e.flow = flow->text();
    e.pressureUnit = PositionOf(units.pressure);
    e.pressure = pressure->text();
    e.tempUnit = PositionOf(units.temperature);
    e.temperature = temperature->text();
    e.densityUnit = PositionOf(units.densityUnits(phase));
    e.density = density->text();
    e.viscosityUnit = PositionOf(units.viscosity);
    e.viscosity = viscosity->text();
}

void TakeProcessBlockFromBoxes(int phase, const ProcessUnitLists &units, const QLineEdit *pressure,
                               const QLineEdit *temperature)
{
    if (const SheetComboBox *list = units.flowUnits(phase))
        gFlowUnit = std::int16_t(list->currentIndex());
    if (const SheetComboBox *list = units.densityUnits(phase))
        gDensUnit = std::int16_t(list->currentIndex());
    gViscUnit = std::int16_t(PositionOf(units.viscosity));
    TakePressureFromBox(pressure, units.pressure);
    TakeTemperatureFromBox(temperature, units.temperature);
}
