#pragma once

// The integral-orifice tests over the shipped Integral.dat.

#include "common/app_paths.h"
#include "common/message_box.h"
#include "flow_elements/integral_cases.h"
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
