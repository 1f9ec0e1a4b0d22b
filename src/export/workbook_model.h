#pragma once

// The workbook the export builds in memory before it is written: sheets with
// a name, number formats by column and typed cells. Rows and columns count
// from 1, as a spreadsheet shows them; row 1 holds the titles.

#include <QString>

#include <map>
#include <utility>
#include <variant>
#include <vector>

// A cell: empty, a number or a text.
using WorkbookCell = std::variant<std::monostate, double, QString>;

// The cell a text becomes. A plain decimal number (blanks around it, an
// optional sign, digits with optional thousands groups of three, an optional
// fraction and exponent) becomes a number; an integer part with a leading
// zero ("0101"), and everything else, stays text; never a date, a time or a
// percentage. "" is an empty cell.
WorkbookCell CellFromText(const QString &text);

class WorkbookSheet
{
public:
    explicit WorkbookSheet(QString name = QString());

    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    // A title in row 1, kept as text whatever it looks like; "" empties it.
    void setTitle(int column, const QString &title);
    // A value given as text, typed by CellFromText; "" empties the cell.
    void setText(int row, int column, const QString &text);
    void setNumber(int row, int column, double value);
    void setCell(int row, int column, WorkbookCell cell);
    // The cell's value; empty where nothing was written.
    WorkbookCell cell(int row, int column) const;
    // Cells in row order, then column order.
    const std::map<std::pair<int, int>, WorkbookCell> &cells() const { return m_cells; }
    int lastRow() const;
    int lastColumn() const;

    // The number format of a whole column ("#,##0.00_ "); "" the general one.
    void setColumnFormat(int column, const QString &format);
    QString columnFormat(int column) const;
    const std::map<int, QString> &columnFormats() const { return m_formats; }

    bool operator==(const WorkbookSheet &) const = default;

private:
    QString m_name;
    std::map<std::pair<int, int>, WorkbookCell> m_cells;
    std::map<int, QString> m_formats;
};

// The eight sheets of an export, in the order of their numbers 1..8.
class WorkbookModel
{
public:
    static constexpr int kSheetCount = 8;

    WorkbookModel();

    // Sheet s = 1..8; another number raises CalcError (IndexOutOfRange).
    WorkbookSheet &sheet(int s);
    const WorkbookSheet &sheet(int s) const;
    const std::vector<WorkbookSheet> &sheets() const { return m_sheets; }

    bool operator==(const WorkbookModel &) const = default;

private:
    std::vector<WorkbookSheet> m_sheets;
};
