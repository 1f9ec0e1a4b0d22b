#pragma once

// Reading a sheet's process-condition boxes into its entries.

#include "flow_piping/process_entries.h"

class QComboBox;
class QLineEdit;
struct ProcessUnitLists;

// The phase from its list, the unit positions (the flow and density lists
// of that phase; -1 without a phase) and the texts of the boxes.
void TakeProcessEntries(ProcessEntries &entries, const QComboBox *phaseList, const ProcessUnitLists &units,
                        const QLineEdit *flow, const QLineEdit *pressure, const QLineEdit *temperature,
                        const QLineEdit *density, const QLineEdit *viscosity);

// The process-condition block from the sheet's lists and boxes, quietly (a
// sheet becoming active again): the units of the phase's lists and of the
// viscosity, the pressure and the temperature. A value a conversion cannot
// take leaves its block value empty.
void TakeProcessBlockFromBoxes(int phase, const ProcessUnitLists &units, const QLineEdit *pressure,
                               const QLineEdit *temperature);
