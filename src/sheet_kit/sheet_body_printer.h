#pragma once

// Printing a sheet's body line by line, as every calculation sheet's print
// procedure does: headings at one column, lines at another, an empty line,
// the 6-point spacer between lines. Every text it prints is cut at the
// frame's right rule, so a long tag, service, area or name from a record
// never crosses it.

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

    explicit SheetBodyPrinter(PrintTarget &target) : m_target(target) {}

    // The text at column, ending the line.
    void line(const QString &text, int column = kLineColumn);
    // The same, then the spacer.
    void lineWithSpacer(const QString &text, int column = kLineColumn);
    // The start of a line at column, which lineEnd finishes.
    void lineStart(const QString &text, int column = kLineColumn);
    // A text from x (twips) on the current line, which stays open behind
    // it.
    void textAt(double x, const QString &text);
    // More of a line begun by lineStart or textAt, directly behind its last
    // text; the line stays open.
    void continueLine(const QString &text);
    // The rest of a line begun by lineStart or textAt, ending it.
    void lineEnd(const QString &text);
    // A section heading: the text at the heading column, then the body's
    // 11-point size and an empty line.
    void heading(const QString &text);
    // An empty line of size points, as PrintSpacer prints it; the size goes
    // back to 11 points.
    void spacer(double size = kSpacerSize);
    void emptyLine();

private:
    PrintTarget &m_target;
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

// How far a text in a ruled column keeps clear of its rules (twips): half
// a 2-pixel rule of a 600 dpi printer.
inline constexpr double kColumnMargin = 1440.0 / 600.0;

// A text placed in a ruled column: where it starts (twips) and what of it
// is printed.
struct PlacedText {
    double x = 0.0;
    QString text;
};
// A value right-aligned in a field of n characters that starts at x, in a
// column between the rules at left and right (twips), in the target's
// current font. A value longer than its field reaches left as far as the
// column's left rule; what still does not fit is cut at its right rule, as
// a line is cut at the frame.
PlacedText RightAlignedInColumn(const PrintTarget &target, double x, int n, const QString &value, double left,
                                double right);
// A text from x, cut at the column's right rule.
PlacedText LeftAlignedInColumn(const PrintTarget &target, double x, const QString &text, double right);
