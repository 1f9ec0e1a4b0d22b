#include "common/shift_jis.h"

#include <QStringView>

#include <iconv.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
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

Converter &fromSjisConverter()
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

// Characters that code page 932 holds only as the code of a look-alike, which
// reads back as the look-alike. The yen sign and the overline are written as
// their full-width forms, not as the backslash and tilde a converter would
// choose, so they read back as what they look like.
struct LookAlike {
    char16_t character;
    char16_t stored;
};
constexpr LookAlike kLookAlikes[] = {
    {0x00A2, 0xFFE0}, // ¢ → ￠
    {0x00A3, 0xFFE1}, // £ → ￡
    {0x00A5, 0xFFE5}, // ¥ → ￥
    {0x00AC, 0xFFE2}, // ¬ → ￢
    {0x2014, 0x2015}, // em dash → horizontal bar
    {0x2016, 0x2225}, // ‖ → ∥
    {0x203E, 0xFFE3}, // ‾ → ￣
    {0x2212, 0xFF0D}, // minus sign → full-width hyphen-minus
    {0x301C, 0xFF5E}, // wave dash → full-width tilde
};

char16_t storedCharacter(char16_t c)
{
    for (const LookAlike &lookAlike : kLookAlikes)
        if (lookAlike.character == c)
            return lookAlike.stored;
    return c;
}

// Units of the code point that starts at i: 2 for a valid surrogate pair,
// else 1 (a lone surrogate is a character of its own, without a code).
qsizetype codePointWidth(const QString &text, qsizetype i)
{
    return (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ? 2 : 1;
}

// Lookup tables filled from iconv one entry at a time, on first use of each
// character or byte pair, so converting a large file costs a table lookup per
// character instead of an iconv call. Entries: 0 unknown, otherwise
// kKnown | value. Racing fills compute the same value.
constexpr std::uint32_t kKnown = 0x80000000u;
constexpr std::uint32_t kNoCode = 0x40000000u;
constexpr std::uint32_t kLeadByte = 0x20000000u;

// What a byte that begins no character decodes to: the geta mark 〓.
constexpr char16_t kUndecodableMark = u'\u3013';

// Code page 932 code of a BMP character: one byte (< 0x100) or two.
std::uint32_t cachedEncoding(char16_t c)
{
    static std::array<std::atomic<std::uint32_t>, 0x10000> table {};
    std::uint32_t entry = table[c].load(std::memory_order_relaxed);
    if (entry == 0) {
        const char16_t stored = storedCharacter(c);
        const QByteArray bytes = encodeCharacter(QStringView(&stored, 1));
        if (bytes.size() == 1)
            entry = kKnown | std::uint8_t(bytes[0]);
        else if (bytes.size() == 2)
            entry = kKnown | (std::uint32_t(std::uint8_t(bytes[0])) << 8) | std::uint8_t(bytes[1]);
        else
            entry = kKnown | kNoCode;
        table[c].store(entry, std::memory_order_relaxed);
    }
    return entry;
}

// Converts bytes that should form exactly one character; kNoCode when they do
// not, kLeadByte when they are the start of a longer sequence.
std::uint32_t decodeSequence(const char *bytes, size_t length)
{
    QByteArray out;
    size_t consumed = 0;
    const bool ok = fromSjisConverter().convert(bytes, length, out, &consumed);
    if (ok && out.size() == 2)
        return std::uint8_t(out[0]) | (std::uint32_t(std::uint8_t(out[1])) << 8);
    if (!ok && consumed == 0 && errno == EINVAL)
        return kLeadByte;
    return kNoCode;
}

std::uint32_t cachedSingleByte(std::uint8_t b)
{
    static std::array<std::atomic<std::uint32_t>, 0x100> table {};
    std::uint32_t entry = table[b].load(std::memory_order_relaxed);
    if (entry == 0) {
        const char byte = char(b);
        entry = kKnown | decodeSequence(&byte, 1);
        table[b].store(entry, std::memory_order_relaxed);
    }
    return entry;
}

std::uint32_t cachedDoubleByte(std::uint8_t lead, std::uint8_t trail)
{
    static std::array<std::atomic<std::uint32_t>, 0x10000> table {};
    const std::size_t index = (std::size_t(lead) << 8) | trail;
    std::uint32_t entry = table[index].load(std::memory_order_relaxed);
    if (entry == 0) {
        const char bytes[2] = {char(lead), char(trail)};
        entry = decodeSequence(bytes, 2);
        entry = kKnown | (entry == kLeadByte ? kNoCode : entry);
        table[index].store(entry, std::memory_order_relaxed);
    }
    return entry;
}

template<typename Visit>
void forEachCodePoint(const QString &text, Visit visit)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype width = codePointWidth(text, i);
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
    if (character.size() == 1) {
        const std::uint32_t entry = cachedEncoding(character.at(0).unicode());
        return (entry & kNoCode) || (entry & 0xFFFFu) < 0x100 ? 1 : 2;
    }
    return 1; // no character outside the BMP has a code
}

} // namespace

namespace ShiftJis {

QByteArray encode(const QString &text)
{
    QByteArray out(text.size() * 2, Qt::Uninitialized);
    char *next = out.data();
    forEachCodePoint(text, [&next](QStringView character) {
        const char16_t first = character.at(0).unicode();
        if (character.size() == 1 && first < 0x80) {
            *next++ = char(first);
            return;
        }
        const std::uint32_t entry = character.size() == 1 ? cachedEncoding(first) : kKnown | kNoCode;
        if (entry & kNoCode) {
            *next++ = '?';
        } else if ((entry & 0xFFFFu) < 0x100) {
            *next++ = char(entry & 0xFFu);
        } else {
            *next++ = char((entry >> 8) & 0xFFu);
            *next++ = char(entry & 0xFFu);
        }
    });
    out.truncate(next - out.constData());
    return out;
}

QString decode(const QByteArray &bytes)
{
    QString result;
    result.reserve(bytes.size());
    const auto *data = reinterpret_cast<const std::uint8_t *>(bytes.constData());
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        const std::uint8_t b = data[i];
        if (b < 0x80) {
            result.append(QChar(b));
            ++i;
            continue;
        }
        const std::uint32_t single = cachedSingleByte(b);
        if (single & kLeadByte) {
            const std::uint32_t pair = i + 1 < size ? cachedDoubleByte(b, data[i + 1]) : kKnown | kNoCode;
            if (!(pair & kNoCode)) {
                result.append(QChar(char16_t(pair & 0xFFFFu)));
                i += 2;
                continue;
            }
        } else if (!(single & kNoCode)) {
            result.append(QChar(char16_t(single & 0xFFFFu)));
            ++i;
            continue;
        }
        // An invalid or truncated sequence: mark one byte and go on.
        result.append(QChar(kUndecodableMark));
        ++i;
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
        if (character.size() != 1 || (cachedEncoding(character.at(0).unicode()) & kNoCode))
            missing.append(character);
    });
    return missing;
}

QString changingCharacters(const QString &text)
{
    QString changing;
    forEachCodePoint(text, [&changing](QStringView character) {
        if (character.size() != 1 || character.at(0).unicode() < 0x80)
            return;
        const char16_t c = character.at(0).unicode();
        if (!(cachedEncoding(c) & kNoCode) && storedCharacter(c) != c && !changing.contains(QChar(c)))
            changing.append(QChar(c));
    });
    return changing;
}

QString storedForm(const QString &text)
{
    return decode(encode(text));
}

} // namespace ShiftJis

QString LeftAnsiBytes(const QString &s, int n)
{
    // Takes one character at a time until the Shift-JIS length reaches n
    // bytes, so a double-byte character across the limit is kept whole (the
    // start may be n + 1 bytes long). Every character is at least one byte,
    // so n + 1 steps always reach the limit or the end of the text.
    QString r;
    const int m = n + 1;
    int bytes = 0;
    qsizetype taken = 0;
    for (int k = 1; k <= m; ++k) {
        if (taken < s.size()) {
            const qsizetype width = codePointWidth(s, taken);
            bytes += characterLength(QStringView(s).mid(taken, width));
            taken += width;
        }
        r = s.left(taken);
        if (bytes >= n)
            break;
    }
    return r;
}
