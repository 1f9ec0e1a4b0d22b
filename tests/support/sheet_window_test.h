#pragma once
// The ground every calculation sheet's widget tests stand on: the shipped
// reference data in a temporary program folder, loaded once per test suite;
// every message recorded; the sheet under test shown and active, typed into
// and clicked as the user does.
#include "common/message_box.h"
#include "properties/reference_tables.h"
#include "support/sheet_test_support.h"

#include <QApplication>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class ShippedReferenceDataTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_data = LoadShippedReferenceData(); }
    static void TearDownTestSuite()
    {
        ResetReferenceTables();
        s_data.reset();
    }

    // The texts of the messages shown so far.
    QStringList messages() const { return sink.texts(); }

    RecordingMessageSink sink {MessageAnswer::Ok};

private:
    static inline std::unique_ptr<QTemporaryDir> s_data;
};

template<typename Sheet>
class SheetWindowTest : public ShippedReferenceDataTest
{
protected:
    void TearDown() override { sheet.reset(); }

    // A new sheet (of the given size, if any), shown and active; the
    // messages of its loading forgotten.
    void openSheet(QSize size = {})
    {
        sheet = std::make_unique<Sheet>();
        if (size.isValid())
            sheet->resize(size);
        sheet->show();
        QApplication::setActiveWindow(sheet.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
        sink.clear();
    }

    static void type(QWidget *box, const QString &text) { TypeKeys(box, text); }
    static void doubleClick(QWidget *w) { DoubleClickAsUser(w); }

    std::unique_ptr<Sheet> sheet;
};
