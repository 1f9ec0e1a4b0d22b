#pragma once

// The fixture of the property estimation tests: the process conditions and
// the reference tables start empty and are emptied again afterwards, and
// every message is recorded.

#include "common/message_box.h"
#include "properties/process_conditions.h"
#include "properties/reference_tables.h"

#include <gtest/gtest.h>

class EstimationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProcessConditions();
        ResetReferenceTables();
    }
    void TearDown() override
    {
        ResetProcessConditions();
        ResetReferenceTables();
    }

    // Pressure in kgf/cm² abs and temperature in °C (with the same in K).
    static void setConditions(double pressure, double tempC)
    {
        gPress = pressure;
        gTempC = tempC;
        gTempK = tempC + 273.15;
    }

    RecordingMessageSink messages;
};
