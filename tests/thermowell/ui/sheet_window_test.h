#pragma once

// What the window tests of the subsystem's two sheets share: the shipped
// reference data in a temporary program folder for the suite, the sheet
// shown and active, and every message recorded.

#include "common/message_box.h"
#include "properties/reference_tables.h"
#include "support/sheet_test_support.h"

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

template<typename Sheet>
class SheetWindowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_dir = LoadShippedReferenceData(); }
    static void TearDownTestSuite()
    {
        ResetReferenceTables();
        s_dir.reset();
    }

    // A new sheet, shown and active; the messages of its loading forgotten.
    void openSheet()
    {
        sheet = std::make_unique<Sheet>();
        sheet->show();
        QApplication::setActiveWindow(sheet.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
        sink.clear();
    }


    RecordingMessageSink sink {MessageAnswer::Ok};
    std::unique_ptr<Sheet> sheet;

private:
    static inline std::unique_ptr<QTemporaryDir> s_dir;
};
