#pragma once

// Widget tests of the subsystem's sheets over the shipped reference data,
// loaded once per test suite, with every message recorded.

#include "common/message_box.h"
#include "properties/process_conditions.h"
#include "properties/property_request.h"
#include "properties/reference_tables.h"
#include "support/sheet_test_support.h"

#include "sheet_kit/sheet_controls.h"
#include "shell/tag_table.h"

#include <QApplication>
#include <QLabel>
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

private:
    static inline std::unique_ptr<QTemporaryDir> s_data;
};

// A sheet of type Form, shown and active (gCalcType its type, so that it
// loads its records), on a fresh process-condition block.
template<typename Form>
class SheetTestOf : public ShippedReferenceDataTest
{
protected:
    void SetUp() override
    {
        ResetProcessConditions();
        gPropRequest.clear();
        sheet = std::make_unique<Form>();
        sheet->resize(900, 600);
        sheet->show();
        QApplication::setActiveWindow(sheet.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
        gCalcType = sheet->calcType();
        sink.clear();
    }
    void TearDown() override
    {
        sheet.reset();
        gCalcType.clear();
    }

    QStringList messages() const
    {
        QStringList texts;
        for (const MessageRequest &r : sink.requests())
            texts << r.text;
        return texts;
    }

    RecordingMessageSink sink {MessageAnswer::Ok};
    std::unique_ptr<Form> sheet;
};

// Everything the user sees on a sheet: the boxes with their texts and
// whether they take entries, the chosen entries of the lists that show (a
// hidden list, another phase's, is no part of a record), and the captions
// with their colours; sorted, for comparing two sheets.
inline QStringList SheetSnapshot(const QWidget &sheet)
{
    QStringList state;
    for (const SheetTextBox *box : sheet.findChildren<SheetTextBox *>())
        state << box->objectName() + u'=' + box->text() + (box->isEnabledTo(&sheet) ? u'+' : u'-');
    for (const SheetComboBox *list : sheet.findChildren<SheetComboBox *>())
        state << list->objectName() + u'='
                     + (list->isVisibleTo(&sheet) ? QString::number(list->currentIndex()) : QStringLiteral("hidden"));
    for (const QLabel *label : sheet.findChildren<QLabel *>())
        if (!label->objectName().isEmpty())
            state << label->objectName() + u'=' + label->text() + u' '
                         + label->palette().color(QPalette::WindowText).name();
    state.sort();
    return state;
}
