#include "shift_jis.h"

#include <QStringView>

#include <iconv.h>

#include <cerrno>
#include <mutex>

namespace {

// One iconv descriptor per direction; iconv keeps conversion state, so calls
// are serialised (the suite has one UI thread, tests may have more).
class Converter
{
public:
    Converter(const char *to, const char *from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (m_cd != iconv_t(-1))
            iconv_close(m_cd);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    // Converts all of input; returns false at the first sequence that has no
    // counterpart, leaving output partly filled and *consumed at that point.
    bool convert(const char *input, size_t length, QByteArray &output, size_t *consumed)
    {
        std::lock_guard lock(m_mutex);
        if (m_cd == iconv_t(-1))
            return false;
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char *in = const_cast<char *>(input);
        size_t inLeft = length;
        output.clear();
        char buffer[1024];
        bool ok = true;
        while (inLeft > 0) {
            char *out = buffer;
            size_t outLeft = sizeof buffer;
            const size_t rc = iconv(m_cd, &in, &inLeft, &out, &outLeft);
            output.append(buffer, int(sizeof buffer - outLeft));
            if (rc == size_t(-1) && errno != E2BIG) {
                ok = false;
                break;
            }
        }
        *consumed = length - inLeft;
        return ok;
    }

private:
    iconv_t m_cd;
    std::mutex m_mutex;
};

Converter &toSjis()
{
    static Converter converter("CP932", "UTF-16LE");
    return converter;
}

Converter &fromSjis()
{
    static Converter converter("UTF-16LE", "CP932");
    return converter;
}

// Code page 932 bytes of one character (a code point given as UTF-16 units),
// or empty when it has none.
QByteArray encodeCharacter(QStringView character)
{
    QByteArray out;
    size_t consumed = 0;
    const auto *units = reinterpret_cast<const char *>(character.utf16());
    if (!toSjis().convert(units, size_t(character.size()) * 2, out, &consumed))
        return QByteArray();
    return out;
}

template<typename Visit>
void forEachCodePoint(const QString &text, Visit visit)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype width = (text.at(i).isHighSurrogate() && i + 1 < text.size()
                                 && text.at(i + 1).isLowSurrogate()) ? 2 : 1;
        visit(QStringView(text).mid(i, width));
        i += width;
    }
}

int characterLength(QStringView character)
{
    if (character.size() == 1) {
        const char16_t c = character.at(0).unicode();
        if (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F))
            return 1;
    }
    const QByteArray bytes = encodeCharacter(character);
    return bytes.isEmpty() ? 1 : int(bytes.size());
}

} // namespace

namespace ShiftJis {

QByteArray encode(const QString &text)
{
    QByteArray out;
    size_t consumed = 0;
    const auto *units = reinterpret_cast<const char *>(text.utf16());
    if (toSjis().convert(units, size_t(text.size()) * 2, out, &consumed))
        return out;
    // Slow path: character by character, "?" for those without a code.
    out.clear();
    forEachCodePoint(text, [&out](QStringView character) {
        const QByteArray bytes = encodeCharacter(character);
        out.append(bytes.isEmpty() ? QByteArray("?") : bytes);
    });
    return out;
}

QString decode(const QByteArray &bytes)
{
    QString result;
    const char *data = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        QByteArray out;
        size_t consumed = 0;
        const bool ok = fromSjis().convert(data, left, out, &consumed);
        result.append(QString::fromUtf16(reinterpret_cast<const char16_t *>(out.constData()),
                                         out.size() / 2));
        data += consumed;
        left -= consumed;
        if (ok)
            break;
        // An invalid or truncated sequence: replace one byte and go on.
        result.append(QChar::ReplacementCharacter);
        ++data;
        --left;
    }
    return result;
}

int byteLength(const QString &text)
{
    int length = 0;
    forEachCodePoint(text, [&length](QStringView character) { length += characterLength(character); });
    return length;
}

bool canEncode(const QString &text)
{
    return unencodableCharacters(text).isEmpty();
}

QString unencodableCharacters(const QString &text)
{
    QString missing;
    forEachCodePoint(text, [&missing](QStringView character) {
        if (character.size() == 1 && character.at(0).unicode() < 0x80)
            return;
        if (encodeCharacter(character).isEmpty())
            missing.append(character);
    });
    return missing;
}

} // namespace ShiftJis

QString LeftAnsiBytes(const QString &s, int n)
{
    // Follows the counting loop of the original: m = n + 1 attempts, each
    // taking one more character.
    QString r;
    const int m = n + 1;
    int bytes = 0;
    qsizetype taken = 0;
    for (int k = 1; k <= m; ++k) {
        if (taken < s.size()) {
            const qsizetype width = (s.at(taken).isHighSurrogate() && taken + 1 < s.size()) ? 2 : 1;
            bytes += characterLength(QStringView(s).mid(taken, width));
            taken += width;
        }
        r = s.left(taken);
        if (bytes >= n)
            break;
    }
    return r;
}
