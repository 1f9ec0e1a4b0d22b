#pragma once

// The shipped Vortex.dat loaded for a test, and the water case of the vortex
// sheet in the sheet's own entries.

#include "common/app_paths.h"
#include "flow_piping/vortex_inputs.h"
#include "properties/reference_loading.h"
#include "properties/reference_tables.h"

#include <gtest/gtest.h>

class ShippedVortexData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetReferenceTables();
        gAppPath = QStringLiteral(ORVEL_SOURCE_DATA_DIR);
        const LoadResult loaded = LoadVortexData();
        ASSERT_TRUE(loaded.ok) << loaded.message.toStdString();
    }
    void TearDown() override { ResetReferenceTables(); }
};

// Water of maker 0's flanged meters: 20000 kg/h (minimum 4000) at 300 kPaG,
// 20 °C, 998.2 kg/m³, 1.002 mPa·s, vapour pressure 2.339 kPa abs; every unit
// at its first entry (kg/h, kPaG, °C, kg/m³, mPa·s, kPaA).
inline VortexEntries VortexWaterCase()
{
    VortexEntries entries;
    entries.phase = 0;
    entries.flow = QStringLiteral("20000");
    entries.minFlow = QStringLiteral("4000");
    entries.pressure = QStringLiteral("300");
    entries.temperature = QStringLiteral("20");
    entries.density = QStringLiteral("998.2");
    entries.viscosity = QStringLiteral("1.002");
    entries.vapourPressure = QStringLiteral("2.339");
    entries.maker = 0;
    return entries;
}

// Air of 1.293 kg/Nm³ at 700 kPaG and 20 °C, Z/Zn 1, 400 Nm³/h (minimum
// 50), 0.018 mPa·s, maker 0.
inline VortexEntries VortexAirCase()
{
    VortexEntries entries = VortexWaterCase();
    entries.phase = 1;
    entries.flowUnit = 5; // Nm3/h
    entries.flow = QStringLiteral("400");
    entries.minFlow = QStringLiteral("50");
    entries.pressure = QStringLiteral("700");
    entries.density = QStringLiteral("1.293");
    entries.viscosity = QStringLiteral("0.018");
    entries.deviationFactor = QStringLiteral("1");
    entries.vapourPressure.clear();
    return entries;
}

// Steam of 5.0 kg/m³ at 1000 kPaG and 250 °C, 2000 kg/h (minimum 300),
// 0.017 mPa·s, maker 3.
inline VortexEntries VortexSteamCase()
{
    VortexEntries entries = VortexWaterCase();
    entries.phase = 2;
    entries.flow = QStringLiteral("2000");
    entries.minFlow = QStringLiteral("300");
    entries.pressure = QStringLiteral("1000");
    entries.temperature = QStringLiteral("250");
    entries.density = QStringLiteral("5.0");
    entries.viscosity = QStringLiteral("0.017");
    entries.vapourPressure.clear();
    entries.maker = 3;
    return entries;
}
