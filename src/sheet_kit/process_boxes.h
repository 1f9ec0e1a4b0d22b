#pragma once

// The process-condition boxes most sheets share: their unit lists, filled
// the same way on every sheet, and the conversions that bring a box into the
// process-condition block while the user types (quietly: a value the
// conversion cannot take leaves the block value empty, and the calculation
// reports it when it reads every box again).

#include "properties/process_conditions.h"

class QComboBox;
class QLineEdit;
class SheetComboBox;

// The unit lists of a sheet's process conditions; the flow and density
// lists come one per phase, of which the sheet shows the phase's.
struct ProcessUnitLists {
    SheetComboBox *flowLiquid = nullptr;
    SheetComboBox *flowGas = nullptr;
    SheetComboBox *flowSteam = nullptr;
    SheetComboBox *pressure = nullptr;
    SheetComboBox *temperature = nullptr;
    SheetComboBox *densityLiquid = nullptr;
    SheetComboBox *densityGas = nullptr;
    SheetComboBox *densitySteam = nullptr;
    SheetComboBox *viscosity = nullptr;
    SheetComboBox *vapourPressure = nullptr;

    // The flow or density list of a phase; nullptr for another value.
    SheetComboBox *flowUnits(int phase) const;
    SheetComboBox *densityUnits(int phase) const;

    // Fills every list from the name lists (steam flows "kg/h", "t/h";
    // liquid densities "kg/m3", "G"; steam density "kg/m3") and selects the
    // first unit of each, in this order, so that each list's handling runs.
    // A list the sheet does not have (left nullptr) is skipped.
    void fill() const;
};

// gPressUnit from the list, gPress from the box (ConvPressure).
void TakePressureFromBox(const QLineEdit *box, const QComboBox *units);
// gTempUnit from the list, gTempC and gTempK from the box (ConvTemperature).
void TakeTemperatureFromBox(const QLineEdit *box, const QComboBox *units);
// gVapPressUnit from the list, gSatVapPress from the box (ConvAbsPressure).
void TakeVapourPressureFromBox(const QLineEdit *box, const QComboBox *units);
// The relative humidity of a box as the 32-bit value the block holds; a
// number beyond range gives empty.
BlockNumber QuietHumidity(const QLineEdit *box);
