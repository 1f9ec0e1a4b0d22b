#include "sheet_kit/sheet_body_printer.h"

#include "shell/ui/print_pipeline.h"
#include "shell/ui/print_target.h"

namespace {

constexpr double kSpacerSize = 6.0;

} // namespace

void SheetBodyPrinter::line(const QString &text, int column)
{
    m_target.tab(column);
    m_target.print(text);
}

void SheetBodyPrinter::lineWithSpacer(const QString &text, int column)
{
    line(text, column);
    spacer();
}

void SheetBodyPrinter::spacer()
{
    PrintSpacer(m_target, kSpacerSize);
}

void SheetBodyPrinter::emptyLine()
{
    m_target.print();
}

QString AlignedValue(const QString &label, int n, const QString &value, const QString &tail)
{
    return label + FillBlanks(n, value) + value + tail;
}

QString Spaces(int n)
{
    return n > 0 ? QString(n, u' ') : QString();
}
