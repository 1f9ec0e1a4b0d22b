#include "sheet_kit/sheet_body_printer.h"

#include "shell/ui/print_pipeline.h"
#include "shell/ui/print_target.h"

#include <algorithm>

void SheetBodyPrinter::line(const QString &text, int column)
{
    m_target.tab(column);
    m_target.print(CutAtFrame(m_target, text));
}

void SheetBodyPrinter::lineWithSpacer(const QString &text, int column)
{
    line(text, column);
    spacer();
}

void SheetBodyPrinter::lineStart(const QString &text, int column)
{
    m_target.tab(column);
    continueLine(text);
}

void SheetBodyPrinter::textAt(double x, const QString &text)
{
    m_target.setCurrentX(x);
    continueLine(text);
}

void SheetBodyPrinter::continueLine(const QString &text)
{
    m_target.printOn(CutAtFrame(m_target, text));
}

void SheetBodyPrinter::lineEnd(const QString &text)
{
    m_target.print(CutAtFrame(m_target, text));
}

void SheetBodyPrinter::heading(const QString &text)
{
    line(text, kHeadingColumn);
    m_target.setFontSize(11.0 * gPrintScale);
    emptyLine();
}

void SheetBodyPrinter::spacer(double size)
{
    PrintSpacer(m_target, size);
}

void SheetBodyPrinter::emptyLine()
{
    m_target.print();
}

QString AlignedValue(const QString &label, int n, const QString &value, const QString &tail)
{
    return label + FillBlanks(n, value) + value + tail;
}

QString CentredValue(const QString &label, int n, const QString &value)
{
    return label + FillBlanksByBytes(n, value) + value;
}

QString CentredByChars(const QString &label, int n, const QString &value)
{
    return label + FillBlanksByHalfChars(n, value) + value;
}

QString Spaces(int n)
{
    return n > 0 ? QString(n, u' ') : QString();
}

PlacedText RightAlignedInColumn(const PrintTarget &target, double x, int n, const QString &value, double left,
                                double right)
{
    const QString padded = FillBlanks(n, value) + value;
    if (value.size() <= n)
        return {x, CutAt(target, padded, x, right - kColumnMargin)};
    // The part beyond the field reaches out to the left, within the column.
    const double start = std::max(left + kColumnMargin, x - target.textWidth(value.left(value.size() - n)));
    return {start, CutAt(target, value, start, right - kColumnMargin)};
}

PlacedText LeftAlignedInColumn(const PrintTarget &target, double x, const QString &text, double right)
{
    return {x, CutAt(target, text, x, right - kColumnMargin)};
}
