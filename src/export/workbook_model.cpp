#include "export/workbook_model.h"

#include "common/calc_error.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

WorkbookCell CellFromText(const QString &text)
{
    if (text.isEmpty())
        return std::monostate();
    // The integer part is 0, digits without a leading zero, or such digits in
    // groups of three; a fraction alone (".5") is a number too.
    static const QRegularExpression plainDecimal(QStringLiteral(
        R"(^[ \t]*([+-]?(?:(?:0|[1-9][0-9]{0,2}(?:,[0-9]{3})+|[1-9][0-9]*)(?:\.[0-9]*)?|\.[0-9]+)(?:[eE][+-]?[0-9]+)?)[ \t]*$)"));
    const QRegularExpressionMatch match = plainDecimal.match(text);
    if (!match.hasMatch())
        return text;
    bool ok = false;
    const double value = match.captured(1).remove(u',').toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return text;
    return value;
}

WorkbookSheet::WorkbookSheet(QString name)
    : m_name(std::move(name))
{
}

void WorkbookSheet::setTitle(int column, const QString &title)
{
    setCell(1, column, title.isEmpty() ? WorkbookCell() : WorkbookCell(title));
}

void WorkbookSheet::setText(int row, int column, const QString &text)
{
    setCell(row, column, CellFromText(text));
}

void WorkbookSheet::setNumber(int row, int column, double value)
{
    if (!std::isfinite(value))
        throw CalcError(CalcError::Kind::Overflow);
    setCell(row, column, value);
}

void WorkbookSheet::setCell(int row, int column, WorkbookCell cell)
{
    if (row < 1 || column < 1)
        throw CalcError(CalcError::Kind::IndexOutOfRange);
    if (std::holds_alternative<std::monostate>(cell))
        m_cells.erase({row, column});
    else
        m_cells[{row, column}] = std::move(cell);
}

WorkbookCell WorkbookSheet::cell(int row, int column) const
{
    const auto found = m_cells.find({row, column});
    return found == m_cells.end() ? WorkbookCell() : found->second;
}

int WorkbookSheet::lastRow() const
{
    return m_cells.empty() ? 0 : m_cells.rbegin()->first.first;
}

int WorkbookSheet::lastColumn() const
{
    int last = m_formats.empty() ? 0 : m_formats.rbegin()->first;
    for (const auto &[position, value] : m_cells)
        last = std::max(last, position.second);
    return last;
}

void WorkbookSheet::setColumnFormat(int column, const QString &format)
{
    if (column < 1)
        throw CalcError(CalcError::Kind::IndexOutOfRange);
    if (format.isEmpty())
        m_formats.erase(column);
    else
        m_formats[column] = format;
}

QString WorkbookSheet::columnFormat(int column) const
{
    const auto found = m_formats.find(column);
    return found == m_formats.end() ? QString() : found->second;
}

namespace {

std::size_t sheetPosition(int s)
{
    if (s < 1 || s > WorkbookModel::kSheetCount)
        throw CalcError(CalcError::Kind::IndexOutOfRange);
    return std::size_t(s - 1);
}

} // namespace

WorkbookModel::WorkbookModel()
    : m_sheets(kSheetCount)
{
}

WorkbookSheet &WorkbookModel::sheet(int s)
{
    return m_sheets[sheetPosition(s)];
}

const WorkbookSheet &WorkbookModel::sheet(int s) const
{
    return m_sheets[sheetPosition(s)];
}
