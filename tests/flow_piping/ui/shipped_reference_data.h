#pragma once

// Widget tests of the subsystem's sheets over the shipped reference data
// folder, loaded once per test suite.

#include "common/app_paths.h"
#include "common/message_box.h"
#include "properties/reference_loading.h"
#include "properties/reference_tables.h"

#include <gtest/gtest.h>

class ShippedReferenceDataTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        gAppPath = QStringLiteral(ORVEL_SOURCE_DATA_DIR);
        RecordingMessageSink quiet;
        ResetReferenceTables();
        const LoadResult loaded = LoadAllReferenceData();
        ASSERT_TRUE(loaded.ok) << loaded.message.toStdString();
    }
    static void TearDownTestSuite() { ResetReferenceTables(); }
};
