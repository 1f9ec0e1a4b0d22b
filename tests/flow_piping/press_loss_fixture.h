#pragma once

// The fixture of the pressure-loss calculation tests: the shipped fitting
// coefficients of PressLoss.dat, an empty process-condition block, and every
// message recorded.

#include "common/app_paths.h"
#include "common/message_box.h"
#include "properties/process_conditions.h"
#include "properties/reference_loading.h"
#include "properties/reference_tables.h"

#include <QStringList>

#include <gtest/gtest.h>

class PressLossTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProcessConditions();
        ResetReferenceTables();
        gAppPath = QStringLiteral(ORVEL_SOURCE_DATA_DIR);
        const LoadResult loaded = LoadPressLossData();
        ASSERT_TRUE(loaded.ok) << loaded.message.toStdString();
        messages.clear();
    }
    void TearDown() override
    {
        ResetProcessConditions();
        ResetReferenceTables();
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const MessageRequest &request : messages.requests())
            texts << request.text;
        return texts;
    }

    RecordingMessageSink messages;
};
