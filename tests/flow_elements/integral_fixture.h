#pragma once

// The integral-orifice tests over the shipped Integral.dat, and the cases
// they type: water and air in the units of the sheet's first list entries
// (kg/h, kgf/cm²G, °C, kg/m³ or kg/Nm³, mPa·s).

#include "common/app_paths.h"
#include "common/message_box.h"
#include "flow_elements/integral_inputs.h"
#include "properties/process_conditions.h"
#include "properties/reference_loading.h"
#include "properties/reference_tables.h"

#include <gtest/gtest.h>

class IntegralTableTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ResetReferenceTables();
        gAppPath = QStringLiteral(ORVEL_SOURCE_DATA_DIR);
        const LoadResult loaded = LoadIntegralData();
        ASSERT_TRUE(loaded.ok) << loaded.message.toStdString();
    }
    static void TearDownTestSuite() { ResetReferenceTables(); }

    void SetUp() override { ResetProcessConditions(); }

    RecordingMessageSink sink {MessageAnswer::Ok};
};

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
