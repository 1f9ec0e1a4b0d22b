#pragma once

// Reads an .xlsx file back for the export tests, through openpyxl
// (dump_workbook.py run by /usr/bin/python3): what a spreadsheet program
// would find in the file, independent of the writer.

#include <QString>
#include <QVariant>

#include <map>
#include <optional>
#include <utility>
#include <vector>

struct ReadCell {
    QString type;    // "number" or "str"
    QVariant value;  // a double or a QString
    QString format;  // the number format the cell shows with
};

struct ReadColumn {
    double width = 0;
    QString format;
};

struct ReadSheet {
    QString name;
    std::map<int, ReadColumn> columns;
    std::map<std::pair<int, int>, ReadCell> cells;

    // The cell at (row, column); an empty type where there is none.
    ReadCell cell(int row, int column) const;
};

// The sheets of the file; nullopt with the reason in *error when it cannot
// be read.
std::optional<std::vector<ReadSheet>> ReadWorkbook(const QString &path, QString *error);
