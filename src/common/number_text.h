#pragma once

#include <QString>

#include <cstdint>

// Conversions between numbers and texts that the whole suite relies on.

// The leading number of a text: blanks, tabs and line feeds anywhere are
// ignored, then the longest start that forms a number is read (sign, digits
// with one decimal point, exponent with E or D; &H and &O prefixes for
// hexadecimal and octal integers). A comma ends the number; no number reads
// as 0. A number beyond the range of a double raises CalcError Overflow,
// except the largest doubles as PlainNumberText writes them (rounded up in
// the 15th digit), which read as the largest double.
double LeadingNumber(const QString &text);

// The text as a whole, blanks around it allowed, read as a number; raises
// CalcError TypeMismatch when it is none (an empty text is none).
double WholeTextNumber(const QString &text);

// Integer conversion: nearest integer, a half to the even neighbour; raises
// Overflow outside the range.
std::int16_t ToInt16(double x);
std::int32_t ToInt32(double x);
// The same of a text, read with WholeTextNumber.
std::int16_t ToInt16(const QString &text);
std::int32_t ToInt32(const QString &text);

// The integer part as the formulas write Int: toward minus infinity.
double IntFloor(double x);

// The general number form with the given significant digits: exponent form
// (mantissa, E, sign, at least two digits) below 1E-04 and from 1E+digits,
// plain digits otherwise; trailing zeros and a trailing point dropped.
QString GeneralNumberText(double x, int significantDigits);

// Plain number text: 64-bit floats with 15 significant digits, 32-bit floats
// with 7, integers as decimal digits. No leading blank, no grouping.
QString PlainNumberText(double x);
QString PlainNumberText(float x);
QString PlainNumberText(int x);
QString PlainNumberText(std::int16_t x);
QString PlainNumberText(long long x);

// The plain number text with one leading blank when not negative.
QString BlankLedNumberText(double x);
QString BlankLedNumberText(int x);

// A 32-bit float as a print statement writes it: a leading blank for a number
// that is not negative (a minus sign otherwise) and no zero before the
// decimal point: 0.5 gives " .5", 1.4 gives " 1.4", -0.25 gives "-.25".
QString PrintedNumberText(float x);

// Ordinal comparison by 16-bit character codes, case-sensitive; a shorter
// text before a longer one that starts with it. Negative, zero or positive.
int CompareText(const QString &a, const QString &b);
