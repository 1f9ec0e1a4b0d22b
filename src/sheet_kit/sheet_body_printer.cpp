#include "sheet_kit/sheet_body_printer.h"

#include "shell/ui/print_pipeline.h"
#include "shell/ui/print_target.h"

void SheetBodyPrinter::line(const QString &text, int column)
{
    m_target.tab(column);
    m_target.print(fitted(text));
}

void SheetBodyPrinter::lineWithSpacer(const QString &text, int column)
{
    line(text, column);
    spacer();
}

void SheetBodyPrinter::lineStart(const QString &text, int column)
{
    m_target.tab(column);
    m_target.printOn(fitted(text));
}

void SheetBodyPrinter::lineEnd(const QString &text)
{
    m_target.print(fitted(text));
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

QString SheetBodyPrinter::fitted(const QString &text) const
{
    return m_longLines == LongLines::CutAtFrame ? CutAtFrame(m_target, text) : text;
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
