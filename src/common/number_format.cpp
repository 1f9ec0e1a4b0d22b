#include "common/number_format.h"

#include "common/calc_error.h"
#include "common/decimal_digits.h"

#include <QHash>

#include <cmath>
#include <string>

namespace {

struct Pattern {
    QString prefix;
    QString suffix;
    int minIntegerDigits = 0;
    bool grouping = false;
    bool hasPoint = false;
    int minDecimals = 0;
    int maxDecimals = 0;
};

bool isPlaceholder(QChar c) { return c == u'0' || c == u'#'; }

Pattern parsePattern(const QString &text)
{
    Pattern p;
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isPlaceholder(text.at(i)) || text.at(i) == u'.' || text.at(i) == u',') {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0) {
        p.prefix = text;
        return p;
    }
    p.prefix = text.left(first);
    p.suffix = text.mid(last + 1);
    const QString body = text.mid(first, last - first + 1);
    const qsizetype point = body.indexOf(u'.');
    const QString integerPart = point < 0 ? body : body.left(point);
    p.hasPoint = point >= 0;
    p.grouping = integerPart.contains(u',');
    p.minIntegerDigits = int(integerPart.count(u'0'));
    if (p.hasPoint) {
        const QString fraction = body.mid(point + 1);
        for (QChar c : fraction) {
            if (!isPlaceholder(c))
                continue;
            ++p.maxDecimals;
            if (c == u'0')
                p.minDecimals = p.maxDecimals;
        }
    }
    return p;
}

// The decimal digits of |value| to 15 significant digits, rounded half away
// from zero to `decimals` places: integer digits and fraction digits.
void decimalDigits(double value, int decimals, std::string &integerDigits, std::string &fractionDigits)
{
    const auto [digits, exponent] = ToSignificantDigits(std::fabs(value), 15);
    // Place the point: digits[0] has weight 10^exponent.
    std::string whole;
    std::string fraction;
    if (exponent >= 0) {
        const std::size_t n = std::size_t(exponent) + 1;
        if (digits.size() <= n) {
            whole = digits + std::string(n - digits.size(), '0');
        } else {
            whole = digits.substr(0, n);
            fraction = digits.substr(n);
        }
    } else {
        whole = "0";
        fraction = std::string(std::size_t(-exponent - 1), '0') + digits;
    }
    if (fraction.size() < std::size_t(decimals))
        fraction += std::string(std::size_t(decimals) - fraction.size(), '0');
    const bool roundUp = fraction.size() > std::size_t(decimals) && fraction[std::size_t(decimals)] >= '5';
    fraction.resize(std::size_t(decimals));
    if (roundUp) {
        std::string all = whole + fraction;
        int i = int(all.size()) - 1;
        while (i >= 0 && all[std::size_t(i)] == '9')
            all[std::size_t(i--)] = '0';
        if (i >= 0)
            ++all[std::size_t(i)];
        else
            all.insert(all.begin(), '1');
        whole = all.substr(0, all.size() - std::size_t(decimals));
        fraction = all.substr(all.size() - std::size_t(decimals));
    }
    while (whole.size() > 1 && whole.front() == '0')
        whole.erase(0, 1);
    integerDigits = whole;
    fractionDigits = fraction;
}


// The sheets use a handful of patterns over and over: each is parsed once.
const Pattern &cachedPattern(const QString &text)
{
    thread_local QHash<QString, Pattern> parsed;
    auto found = parsed.constFind(text);
    if (found == parsed.constEnd())
        found = parsed.insert(text, parsePattern(text));
    return *found;
}

} // namespace

QString Format(double value, const QString &pattern)
{
    if (!std::isfinite(value))
        throw CalcError(CalcError::Kind::Overflow);
    const Pattern &p = cachedPattern(pattern);
    std::string whole;
    std::string fraction;
    decimalDigits(value, p.maxDecimals, whole, fraction);
    while (int(fraction.size()) > p.minDecimals && fraction.back() == '0')
        fraction.pop_back();

    const bool isZero = whole == "0" && fraction.find_first_not_of('0') == std::string::npos;
    if (whole == "0")
        whole.clear();
    if (int(whole.size()) < p.minIntegerDigits)
        whole.insert(0, std::size_t(p.minIntegerDigits) - whole.size(), '0');
    if (p.grouping) {
        for (int i = int(whole.size()) - 3; i > 0; i -= 3)
            whole.insert(std::size_t(i), ",");
    }
    QString out = QString::fromLatin1(whole.c_str());
    if (p.hasPoint)
        out += u'.' + QString::fromLatin1(fraction.c_str());
    if (value < 0 && !isZero)
        out.prepend(u'-');
    return p.prefix + out + p.suffix;
}
