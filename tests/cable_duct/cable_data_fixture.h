#pragma once

// Tests over the shipped cable data file (the cable catalogue and the
// standard duct table), loaded once per test suite.

#include "common/app_paths.h"
#include "common/message_box.h"
#include "properties/reference_loading.h"

#include <gtest/gtest.h>

class ShippedCableDataTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        gAppPath = QStringLiteral(ORVEL_SOURCE_DATA_DIR);
        RecordingMessageSink quiet;
        ASSERT_TRUE(LoadCableData().ok);
        ASSERT_TRUE(quiet.requests().empty());
    }
};
