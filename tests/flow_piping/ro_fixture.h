#pragma once

// The restriction-orifice cases of the calculation and sheet tests, in the
// sheet's own entries.

#include "flow_piping/restriction_orifice_calc.h"

// A 2-inch schedule 40 pipe (52.7 mm) with a stainless plate: E 193000 and
// σa 137 N/mm².
inline ROEntries ROPlate(ROEntries e)
{
    e.youngModulus = QStringLiteral("193000");
    e.youngUnit = 1;
    e.allowStress = QStringLiteral("137");
    e.stressUnit = 1;
    e.pipeID = QStringLiteral("52.7");
    return e;
}

// Water, 20000 kg/h through a drop of 5 kgf/cm², 998.2 kg/m³.
inline ROEntries ROWater(const QString &thickness)
{
    ROEntries e;
    e.phase = kPhaseLiquid;
    e.flow = QStringLiteral("20000");
    e.pressureUnit = 2;
    e.pressure = QStringLiteral("10");
    e.diffPressureUnit = 2;
    e.diffPressure = QStringLiteral("5");
    e.temperature = QStringLiteral("20");
    e.density = QStringLiteral("998.2");
    e.viscosity = QStringLiteral("1.002");
    e.thickness = thickness;
    return ROPlate(e);
}

// Dry air of 1.293 kg/Nm³ at 700 kPaG and 20 °C, Z 1, κ 1.4, 500 kg/h,
// plate 3 mm; the drop in kPa.
inline ROEntries ROAir(const QString &drop)
{
    ROEntries e;
    e.phase = kPhaseGas;
    e.flow = QStringLiteral("500");
    e.pressure = QStringLiteral("700");
    e.diffPressure = drop;
    e.temperature = QStringLiteral("20");
    e.density = QStringLiteral("1.293");
    e.viscosity = QStringLiteral("0.018");
    e.compressibility = QStringLiteral("1");
    e.kappa = QStringLiteral("1.4");
    e.thickness = QStringLiteral("3");
    return ROPlate(e);
}

// ROAir with 60 % humidity and a water-vapour pressure of 2.339 kPa abs.
inline ROEntries ROHumidAir(const QString &drop)
{
    ROEntries e = ROAir(drop);
    e.relHumidity = QStringLiteral("60");
    e.vapourPressure = QStringLiteral("2.339");
    return e;
}

// Steam of 4.8 kg/m³ at 10 kgf/cm²G and 250 °C, κ 1.4, 500 kg/h through a
// drop of 300 kPa, plate 3 mm.
inline ROEntries ROSteam()
{
    ROEntries e = ROAir(QStringLiteral("300"));
    e.phase = kPhaseSteam;
    e.pressureUnit = 2;
    e.pressure = QStringLiteral("10");
    e.temperature = QStringLiteral("250");
    e.density = QStringLiteral("4.8");
    e.compressibility.clear();
    return e;
}
