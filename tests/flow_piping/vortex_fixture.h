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
inline VortexEntries WaterCase()
{
    VortexEntries entries;
    entries.phase = 0;
    entries.scaleFlow = QStringLiteral("20000");
    entries.minFlow = QStringLiteral("4000");
    entries.pressure = QStringLiteral("300");
    entries.temperature = QStringLiteral("20");
    entries.density = QStringLiteral("998.2");
    entries.viscosity = QStringLiteral("1.002");
    entries.vapourPressure = QStringLiteral("2.339");
    entries.maker = 0;
    return entries;
}
