#include "common/seq_file.h"

#include "common/calc_error.h"
#include "common/checked_math.h"
#include "common/number_text.h"
#include "common/shift_jis.h"

#include <cmath>

namespace {

// A text's double quote as the files hold it: the format has no escape for
// one, so inside a text it is the right double quotation mark ” (U+201D).
constexpr char16_t kQuoteInText = u'\u201D';

} // namespace

void SeqWriter::write(std::initializer_list<SeqValue> values, LineEnd end)
{
    bool first = true;
    for (const SeqValue &value : values) {
        if (!first)
            m_pending.append(u',');
        if (const QString *text = std::get_if<QString>(&value)) {
            // The text's own form, appended in place: the quotes around it,
            // any '"' inside replaced.
            m_pending.append(u'"');
            const qsizetype start = m_pending.size();
            m_pending.append(*text);
            if (text->contains(u'"'))
                for (qsizetype i = start; i < m_pending.size(); ++i)
                    if (m_pending.at(i) == u'"')
                        m_pending[i] = QChar(kQuoteInText);
            m_pending.append(u'"');
        } else {
            m_pending.append(valueText(value));
        }
        first = false;
    }
    m_pending.append(end == LineEnd::End ? QStringView(u"\r\n") : QStringView(u","));
}

const QByteArray &SeqWriter::bytes() const
{
    if (!m_pending.isEmpty()) {
        if (m_bytes.isEmpty())
            m_bytes = ShiftJis::encode(m_pending);
        else
            m_bytes.append(ShiftJis::encode(m_pending));
        m_pending.clear();
    }
    return m_bytes;
}

QString SeqWriter::valueText(const SeqValue &value)
{
    struct Visitor {
        QString operator()(const QString &text) const
        {
            QString safe = text;
            safe.replace(u'"', QChar(kQuoteInText));
            return u'"' + safe + u'"';
        }
        QString operator()(std::int16_t v) const { return QString::number(v); }
        QString operator()(std::int32_t v) const { return QString::number(v); }
        QString operator()(float v) const { return PlainNumberText(v); }
        QString operator()(double v) const { return PlainNumberText(v); }
    };
    return std::visit(Visitor {}, value);
}

QByteArray SeqWriter::encodeValue(const SeqValue &value)
{
    return ShiftJis::encode(valueText(value));
}

SeqReader::SeqReader(const QByteArray &bytes) : m_text(ShiftJis::decode(bytes)) {}

bool SeqReader::atEnd() const
{
    for (qsizetype i = m_pos; i < m_text.size(); ++i) {
        const QChar c = m_text.at(i);
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n' && c != QChar(0x1A))
            return false;
    }
    return true;
}

QString SeqReader::readRaw(bool *quoted)
{
    if (atEnd())
        throw CalcError(CalcError::Kind::EndOfFile);
    const qsizetype size = m_text.size();
    while (m_pos < size && (m_text.at(m_pos) == u' ' || m_text.at(m_pos) == u'\t'))
        ++m_pos;

    QString value;
    const bool isQuoted = m_pos < size && m_text.at(m_pos) == u'"';
    if (isQuoted) {
        const qsizetype close = m_text.indexOf(u'"', m_pos + 1);
        // A text whose closing quote never comes is a file cut inside it:
        // the value is lost, as at the end of the file.
        if (close < 0)
            throw CalcError(CalcError::Kind::EndOfFile);
        value = m_text.mid(m_pos + 1, close - m_pos - 1);
        m_pos = close + 1;
        // Anything after the closing quote up to the separator is dropped.
        while (m_pos < size && m_text.at(m_pos) != u',' && m_text.at(m_pos) != u'\r'
               && m_text.at(m_pos) != u'\n')
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < size && m_text.at(m_pos) != u',' && m_text.at(m_pos) != u'\r'
               && m_text.at(m_pos) != u'\n')
            ++m_pos;
        value = m_text.mid(start, m_pos - start);
        while (!value.isEmpty() && (value.back() == u' ' || value.back() == u'\t'))
            value.chop(1);
        // Only a damaged file has a quote inside a bare value (a writer
        // quotes every text); it reads as the writer writes it, so the
        // value is saved as it reads and reads the same again.
        value.replace(u'"', QChar(kQuoteInText));
    }

    // Consume the separator: a comma, or a line end (CR LF, or a lone LF or CR).
    if (m_pos < size) {
        if (m_text.at(m_pos) == u',') {
            ++m_pos;
        } else if (m_text.at(m_pos) == u'\r') {
            ++m_pos;
            if (m_pos < size && m_text.at(m_pos) == u'\n')
                ++m_pos;
        } else if (m_text.at(m_pos) == u'\n') {
            ++m_pos;
        }
    }
    if (quoted)
        *quoted = isQuoted;
    return value;
}

QString SeqReader::readText()
{
    return readRaw();
}

double SeqReader::readDouble()
{
    return LeadingNumber(readRaw());
}

float SeqReader::readFloat()
{
    return checked::toFloat(readDouble());
}

std::int16_t SeqReader::readInt16()
{
    return checked::toInt16(readDouble());
}

std::int32_t SeqReader::readInt32()
{
    return checked::toInt32(readDouble());
}

bool SeqReader::readBool()
{
    const QString value = readRaw().trimmed();
    if (value.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0
        || value.compare(QStringLiteral("#TRUE#"), Qt::CaseInsensitive) == 0)
        return true;
    if (value.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0
        || value.compare(QStringLiteral("#FALSE#"), Qt::CaseInsensitive) == 0)
        return false;
    return LeadingNumber(value) != 0.0;
}
