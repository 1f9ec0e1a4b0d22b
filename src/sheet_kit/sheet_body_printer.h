#pragma once

// Printing a sheet's body line by line, as every calculation sheet's print
// procedure does: a text at a column, an empty line, the 6-point spacer
// between lines.

#include <QString>

class PrintTarget;

class SheetBodyPrinter
{
public:
    explicit SheetBodyPrinter(PrintTarget &target) : m_target(target) {}

    // The text at column (1 = the left edge, in half-width characters of the
    // current font), ending the line.
    void line(const QString &text, int column);
    // The same, then the spacer.
    void lineWithSpacer(const QString &text, int column);
    // An empty line of 6 points (times gPrintScale); the size goes back to
    // 11 points.
    void spacer();
    void emptyLine();

    PrintTarget &target() { return m_target; }

private:
    PrintTarget &m_target;
};

// A value line: the label, the blanks that align the value in a field of n
// characters (none when it is longer), the value, then the tail.
QString AlignedValue(const QString &label, int n, const QString &value, const QString &tail = QString());

// n blanks (none for n below 1).
QString Spaces(int n);
