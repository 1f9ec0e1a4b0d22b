#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <variant>

// The one syntax of all data files: Shift-JIS text of comma-separated values,
// texts in double quotes, numbers bare, CR LF line ends.

// One value to write.
using SeqValue = std::variant<QString, std::int16_t, std::int32_t, float, double>;

class SeqWriter
{
public:
    enum class LineEnd { End, Open };

    // Writes the values separated by commas, then CR LF (End) or a comma
    // (Open: the next write continues the line).
    void write(std::initializer_list<SeqValue> values, LineEnd end = LineEnd::End);
    void writeText(const QString &text, LineEnd end = LineEnd::End) { write({text}, end); }

    // The written bytes (code page 932).
    const QByteArray &bytes() const;

    // A value's written form. The format has no escape for a double quote
    // inside a text, so one would end the value early and shift every later
    // field: a text's '"' is written as U+201D '”' instead.
    static QByteArray encodeValue(const SeqValue &value);

private:
    static QString valueText(const SeqValue &value);

    // Written values are collected as text and encoded in one go when the
    // bytes are asked for.
    mutable QString m_pending;
    mutable QByteArray m_bytes;
};

// Reads values in order, regardless of how they are spread over lines.
// Reading past the last value, or a text whose closing quote is missing (a
// file cut inside its last text), raises CalcError EndOfFile. A value reads
// as the writer writes it back (a '"' inside a bare value as '”'), so what a
// damaged file reads as is saved as it reads.
class SeqReader
{
public:
    explicit SeqReader(const QByteArray &bytes);

    // True when only blanks and line ends remain.
    bool atEnd() const;

    QString readText();
    double readDouble();
    float readFloat();
    std::int16_t readInt16();
    std::int32_t readInt32();
    bool readBool(); // "True"/"False" or a number (non-zero is true)

private:
    QString readRaw(bool *quoted = nullptr);

    QString m_text;
    qsizetype m_pos = 0;
};
