#pragma once

// The cases of the integral-orifice tests and benchmarks: water and air in
// the first unit of each list (kg/h, °C, kg/m³ or kg/Nm³, mPa·s) but the
// pressure, in kgf/cm²G (the third unit of its list).

#include "flow_elements/integral_inputs.h"
#include "properties/process_conditions.h"

// Water: 60 kg/h scale, 40 kg/h normal, 5 kgf/cm²G, 20 °C, 1000 kg/m³,
// 1 mPa·s, with the model-list entry given.
inline IntegralEntries WaterCase(int modelEntry)
{
    IntegralEntries e;
    e.phase = kPhaseLiquid;
    e.modelEntry = modelEntry;
    e.scaleFlow = QStringLiteral("60");
    e.normalFlow = QStringLiteral("40");
    e.pressure = QStringLiteral("5");
    e.pressureUnit = 2;
    e.temperature = QStringLiteral("20");
    e.density = QStringLiteral("1000");
    e.viscosity = QStringLiteral("1");
    return e;
}

// Air: 1.293 kg/Nm³, 60 kg/h scale, 50 kg/h normal, 3 kgf/cm²G, 20 °C, Z 1,
// κ 1.4, 0.0181 mPa·s, dry (humidity empty), model 1 (entry 3).
inline IntegralEntries AirCase()
{
    IntegralEntries e;
    e.phase = kPhaseGas;
    e.modelEntry = 3;
    e.scaleFlow = QStringLiteral("60");
    e.normalFlow = QStringLiteral("50");
    e.pressure = QStringLiteral("3");
    e.pressureUnit = 2;
    e.temperature = QStringLiteral("20");
    e.density = QStringLiteral("1.293");
    e.viscosity = QStringLiteral("0.0181");
    e.compressibility = QStringLiteral("1");
    e.kappa = QStringLiteral("1.4");
    return e;
}
