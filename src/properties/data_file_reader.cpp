#include "properties/data_file_reader.h"

#include "common/calc_error.h"
#include "common/checked_math.h"
#include "common/file_io.h"
#include "common/number_text.h"

#include <cfloat>
#include <cmath>
#include <limits>

DataFileError::DataFileError(const QString &fileName, const QString &reason)
    : std::runtime_error(reason.toStdString()), m_fileName(fileName), m_reason(reason)
{
}

DataFileReader::DataFileReader(const QString &fileName, const QByteArray &bytes)
    : m_fileName(fileName), m_reader(bytes)
{
}

DataFileReader DataFileReader::open(const QString &fileName, const QString &path)
{
    QString error;
    const std::optional<QByteArray> bytes = ReadWholeFile(path, &error);
    if (!bytes)
        throw DataFileError(fileName, error);
    return DataFileReader(fileName, *bytes);
}

QString DataFileReader::text()
{
    try {
        QString value = m_reader.readText();
        ++m_valuesRead;
        return value;
    } catch (const CalcError &) {
        fail(QStringLiteral("データが途中で終わっています（%1 個目の値がありません）。").arg(m_valuesRead + 1));
    }
}

double DataFileReader::number(QString *raw)
{
    *raw = text();
    return numberOf(*raw);
}

double DataFileReader::numberOf(const QString &raw) const
{
    double value = 0.0;
    try {
        value = LeadingNumber(raw);
    } catch (const CalcError &) {
        value = std::numeric_limits<double>::infinity();
    }
    if (!std::isfinite(value))
        fail(QStringLiteral("%1 個目の値「%2」が数値の範囲を超えています。").arg(m_valuesRead).arg(raw));
    return value;
}

float DataFileReader::float32()
{
    QString raw;
    number(&raw);
    return float32Of(raw);
}

float DataFileReader::float32Of(const QString &raw) const
{
    try {
        return checked::toFloat(numberOf(raw));
    } catch (const CalcError &) {
        fail(QStringLiteral("%1 個目の値「%2」が単精度実数の範囲を超えています。").arg(m_valuesRead).arg(raw));
    }
}

double DataFileReader::float64()
{
    QString raw;
    return number(&raw);
}

std::int16_t DataFileReader::int16()
{
    QString raw;
    const double value = number(&raw);
    try {
        return checked::toInt16(value);
    } catch (const CalcError &) {
        fail(QStringLiteral("%1 個目の値「%2」が整数の範囲（-32768～32767）を超えています。").arg(m_valuesRead).arg(raw));
    }
}

void DataFileReader::skip(int count)
{
    for (int i = 0; i < count; ++i)
        text();
}

void DataFileReader::fail(const QString &reason) const
{
    throw DataFileError(m_fileName, reason);
}
