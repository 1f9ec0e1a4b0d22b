#include "common/number_text.h"

#include "common/calc_error.h"
#include "common/checked_math.h"
#include "common/decimal_digits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

bool isIgnorable(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

struct Scan {
    double value = 0.0;
    qsizetype length = 0; // characters of the text that formed the number
};

// The largest double as the writers write it, 15 significant digits: it
// rounds past the largest double, yet it has to read back.
constexpr long double kLargestWrittenDouble = 1.79769313486232E+308L;

// A decimal number in C syntax; a text beyond the largest double only by the
// rounding of its digits reads as the largest double, a larger one overflows.
double readDecimal(const std::string &ascii)
{
    const double value = std::strtod(ascii.c_str(), nullptr);
    if (std::isinf(value)) {
        static_assert(std::numeric_limits<long double>::max_exponent10 > 308);
        const long double wide = std::strtold(ascii.c_str(), nullptr);
        if (std::fabs(wide) <= kLargestWrittenDouble)
            return std::copysign(std::numeric_limits<double>::max(), value);
    }
    return checked::finite(value);
}

// Scans a number at the start of s (s already free of ignorable blanks).
Scan scanNumber(const QString &s)
{
    Scan result;
    if (s.size() >= 2 && s.at(0) == u'&') {
        const QChar radixMark = s.at(1).toUpper();
        const int radix = radixMark == u'H' ? 16 : radixMark == u'O' ? 8 : 0;
        if (radix != 0) {
            qsizetype i = 2;
            long long v = 0;
            while (i < s.size()) {
                const int digit = s.at(i).isDigit() ? s.at(i).digitValue()
                                  : (radix == 16 && s.at(i).toUpper() >= u'A' && s.at(i).toUpper() <= u'F')
                                      ? s.at(i).toUpper().unicode() - u'A' + 10
                                      : -1;
                if (digit < 0 || digit >= radix)
                    break;
                v = v * radix + digit;
                if (v > 0xFFFFFFFFLL)
                    throw CalcError(CalcError::Kind::Overflow);
                ++i;
            }
            if (i > 2) {
                // Up to 16 bits the value is a 16-bit integer, else 32-bit.
                if (v <= 0xFFFF)
                    result.value = double(static_cast<std::int16_t>(static_cast<std::uint16_t>(v)));
                else
                    result.value = double(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
                result.length = i;
            }
            return result;
        }
    }

    std::string ascii;
    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-'))
        ascii += char(s.at(i++).unicode());
    qsizetype mantissaDigits = 0;
    while (i < s.size() && isDigit(s.at(i))) {
        ascii += char(s.at(i++).unicode());
        ++mantissaDigits;
    }
    if (i < s.size() && s.at(i) == u'.') {
        ascii += '.';
        ++i;
        while (i < s.size() && isDigit(s.at(i))) {
            ascii += char(s.at(i++).unicode());
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return result;
    qsizetype end = i;
    if (i < s.size() && (s.at(i).toUpper() == u'E' || s.at(i).toUpper() == u'D')) {
        std::string exponent = "e";
        qsizetype j = i + 1;
        if (j < s.size() && (s.at(j) == u'+' || s.at(j) == u'-'))
            exponent += char(s.at(j++).unicode());
        qsizetype expDigits = 0;
        while (j < s.size() && isDigit(s.at(j))) {
            exponent += char(s.at(j++).unicode());
            ++expDigits;
        }
        if (expDigits > 0) {
            ascii += exponent;
            end = j;
        }
    }
    result.value = readDecimal(ascii);
    result.length = end;
    return result;
}

QString withoutIgnorables(const QString &text)
{
    QString compact;
    compact.reserve(text.size());
    for (QChar c : text)
        if (!isIgnorable(c))
            compact.append(c);
    return compact;
}

} // namespace

double LeadingNumber(const QString &text)
{
    return scanNumber(withoutIgnorables(text)).value;
}

double WholeTextNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    const Scan scan = trimmed.isEmpty() ? Scan() : scanNumber(trimmed);
    if (trimmed.isEmpty() || scan.length != trimmed.size())
        throw CalcError(CalcError::Kind::TypeMismatch, QStringLiteral("\"%1\"").arg(text));
    return scan.value;
}

std::int16_t ToInt16(double x) { return checked::toInt16(x); }
std::int32_t ToInt32(double x) { return checked::toInt32(x); }
std::int16_t ToInt16(const QString &text) { return checked::toInt16(WholeTextNumber(text)); }
std::int32_t ToInt32(const QString &text) { return checked::toInt32(WholeTextNumber(text)); }

double IntFloor(double x) { return std::floor(x); }

QString GeneralNumberText(double x, int significantDigits)
{
    if (!std::isfinite(x))
        throw CalcError(CalcError::Kind::Overflow);
    if (x == 0.0)
        return QStringLiteral("0");
    const bool negative = x < 0.0;
    auto [digits, exponent] = ToSignificantDigits(std::fabs(x), significantDigits);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out;
    if (exponent < -4 || exponent >= significantDigits) {
        out = digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += exp;
    } else if (exponent < 0) {
        out = "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    } else {
        const std::size_t intDigits = std::size_t(exponent) + 1;
        if (digits.size() <= intDigits) {
            out = digits + std::string(intDigits - digits.size(), '0');
        } else {
            out = digits.substr(0, intDigits) + "." + digits.substr(intDigits);
        }
    }
    if (negative)
        out.insert(out.begin(), '-');
    return QString::fromLatin1(out.c_str());
}

QString PlainNumberText(double x) { return GeneralNumberText(x, 15); }
QString PlainNumberText(float x) { return GeneralNumberText(double(x), 7); }
QString PlainNumberText(int x) { return QString::number(x); }
QString PlainNumberText(std::int16_t x) { return QString::number(x); }
QString PlainNumberText(long long x) { return QString::number(x); }

QString BlankLedNumberText(double x)
{
    const QString plain = PlainNumberText(x);
    return plain.startsWith(u'-') ? plain : QStringLiteral(" ") + plain;
}

QString BlankLedNumberText(int x)
{
    return x < 0 ? QString::number(x) : QStringLiteral(" ") + QString::number(x);
}

QString PrintedNumberText(float x)
{
    QString plain = PlainNumberText(x);
    const bool negative = plain.startsWith(u'-');
    if (negative)
        plain.remove(0, 1);
    if (plain.startsWith(QStringLiteral("0.")))
        plain.remove(0, 1);
    return (negative ? QStringLiteral("-") : QStringLiteral(" ")) + plain;
}

int CompareText(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseSensitive);
}
