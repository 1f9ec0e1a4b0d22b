#pragma once

// Printing a sheet's body line by line, as every calculation sheet's print
// procedure does: headings at one column, lines at another, an empty line,
// the 6-point spacer between lines. A line too long for the room left is cut
// at the frame's right rule, unless the sheet prints its long texts whole.

#include <QString>

class PrintTarget;

class SheetBodyPrinter
{
public:
    // Columns in half-width characters of the current font, 1 = the left
    // edge.
    static constexpr int kHeadingColumn = 13;
    static constexpr int kLineColumn = 18;
    static constexpr double kSpacerSize = 6.0;

    // What becomes of a line longer than the room up to the frame.
    enum class LongLines { CutAtFrame, PrintWhole };

    explicit SheetBodyPrinter(PrintTarget &target, LongLines longLines = LongLines::CutAtFrame)
        : m_target(target), m_longLines(longLines)
    {
    }

    // The text at column, ending the line.
    void line(const QString &text, int column = kLineColumn);
    // The same, then the spacer.
    void lineWithSpacer(const QString &text, int column = kLineColumn);
    // The start of a line at column, which lineEnd finishes.
    void lineStart(const QString &text, int column = kLineColumn);
    // The rest of a line begun by lineStart, ending it.
    void lineEnd(const QString &text);
    // A section heading: the text at the heading column, then the body's
    // 11-point size and an empty line.
    void heading(const QString &text);
    // An empty line of size points (times gPrintScale); the size goes back
    // to 11 points.
    void spacer(double size = kSpacerSize);
    void emptyLine();

private:
    QString fitted(const QString &text) const;

    PrintTarget &m_target;
    LongLines m_longLines;
};

// A value line: the label, the blanks that align the value in a field of n
// characters (none when it is longer), the value, then the tail.
QString AlignedValue(const QString &label, int n, const QString &value, const QString &tail = QString());

// A value centred on a field of n characters after the label, counted in
// Shift-JIS bytes (a full-width character takes two).
QString CentredValue(const QString &label, int n, const QString &value);
// The same, counted in characters.
QString CentredByChars(const QString &label, int n, const QString &value);

// n blanks (none for n below 1).
QString Spaces(int n);
