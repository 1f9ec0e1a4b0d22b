#pragma once

// Names and records for the export tests: the name lists as the shipped
// conversion data file holds them, a tag table to put records in, and the
// row of a sheet read as texts.

#include "common/message_box.h"
#include "export/export_names.h"
#include "export/workbook_model.h"
#include "shell/tag_table.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <utility>

// The lists of data/OrvelConvertData.dat, the orifice names of its block 17
// and the sizes of its block 18.
ExportNames ShippedExportNames();

// A record as (field, text) pairs; the other fields stay empty.
using RecordFields = std::map<int, QString>;

// A cell as the tests compare it: a number as its plain text with a "#"
// in front ("#101"), a text as it is, an empty cell as "".
QString CellText(const WorkbookCell &cell);
// Columns 1..lastColumn of a row of a sheet as cell texts.
QStringList RowTexts(const WorkbookSheet &sheet, int row, int lastColumn);

class ExportTest : public ::testing::Test
{
protected:
    ExportTest();

    // Puts a record of the type into row (1-based) of the table, raising
    // gTagCount to it.
    void putRecord(int row, const QString &type, const RecordFields &fields);

    Array2<QString> table;
    int tagCount = 0;
    ExportNames names;
    RecordingMessageSink messages;
};
