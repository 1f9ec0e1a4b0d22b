#pragma once

#include "common/seq_file.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>

// A reference data file that cannot be read as its format says: the file's
// name and, in Japanese, what is wrong with it.
class DataFileError : public std::runtime_error
{
public:
    DataFileError(const QString &fileName, const QString &reason);

    const QString &fileName() const { return m_fileName; }
    const QString &reason() const { return m_reason; }

private:
    QString m_fileName;
    QString m_reason;
};

// Reads the values of one reference data file in order and counts them, so a
// failure can say which value is missing or wrong. Every failure raises
// DataFileError naming the file.
class DataFileReader
{
public:
    DataFileReader(const QString &fileName, const QByteArray &bytes);

    // Reads the whole file at path; fileName is the name the messages use.
    static DataFileReader open(const QString &fileName, const QString &path);

    const QString &fileName() const { return m_fileName; }
    // Values read so far.
    int valuesRead() const { return m_valuesRead; }
    // True when only blanks and line ends remain.
    bool atEnd() const { return m_reader.atEnd(); }

    QString text();
    // A value the format keeps as read (a number, or a text when quoted): the
    // text of the value.
    QString asRead() { return text(); }
    float float32();
    double float64();
    std::int16_t int16();
    void skip(int count);
    // The leading number of the text of the value just read, as a 32-bit
    // float (for a value kept as text as well).
    float float32Of(const QString &raw) const;

    // Raises DataFileError with the reason.
    [[noreturn]] void fail(const QString &reason) const;

private:
    double number(QString *raw);
    double numberOf(const QString &raw) const;

    QString m_fileName;
    SeqReader m_reader;
    int m_valuesRead = 0;
};
