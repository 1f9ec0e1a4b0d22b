#pragma once

// Widget tests of the subsystem's sheets over the shipped reference data,
// loaded once per test suite, with every message recorded.

#include "properties/process_conditions.h"
#include "properties/property_request.h"
#include "support/sheet_window_test.h"

#include "sheet_kit/sheet_controls.h"
#include "shell/tag_table.h"

#include <QLabel>

// A sheet of type Form, shown and active (gCalcType its type, so that it
// loads its records), on a fresh process-condition block.
template<typename Form>
class SheetTestOf : public SheetWindowTest<Form>
{
protected:
    void SetUp() override
    {
        ResetProcessConditions();
        gPropRequest.clear();
        this->openSheet(QSize(900, 600));
        gCalcType = this->sheet->calcType();
    }
    void TearDown() override
    {
        SheetWindowTest<Form>::TearDown();
        gCalcType.clear();
    }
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
