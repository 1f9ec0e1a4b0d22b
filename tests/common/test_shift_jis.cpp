#include "common/shift_jis.h"

#include <gtest/gtest.h>

TEST(ShiftJis, EncodesCodePage932Characters)
{
    struct Case {
        QString text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {QStringLiteral("⊿"), QByteArray("\x87\x99")},
        {QStringLiteral("Ⅱ"), QByteArray("\x87\x55")},
        {QStringLiteral("～"), QByteArray("\x81\x60")},
        {QStringLiteral("⊿P Flow"), QByteArray("\x87\x99P Flow")},
        {QStringLiteral("測温体"), QByteArray("\x91\xaa\x89\xb7\x91\xcc")},
        {QStringLiteral("制限ｵﾘﾌｨｽ"), QByteArray("\x90\xa7\x8c\xc0\xb5\xd8\xcc\xa8\xbd")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ShiftJis::encode(c.text), c.bytes) << c.text.toStdString();
        EXPECT_EQ(ShiftJis::decode(c.bytes), c.text) << c.text.toStdString();
        EXPECT_EQ(ShiftJis::byteLength(c.text), c.bytes.size()) << c.text.toStdString();
        EXPECT_TRUE(ShiftJis::canEncode(c.text));
    }
}

TEST(ShiftJis, UnencodableCharactersBecomeQuestionMarksAndCountOneByte)
{
    const QString text = QStringLiteral("A😀Bé");
    EXPECT_EQ(ShiftJis::encode(text), QByteArray("A?B?"));
    EXPECT_EQ(ShiftJis::byteLength(text), 4);
    EXPECT_FALSE(ShiftJis::canEncode(text));
    EXPECT_EQ(ShiftJis::unencodableCharacters(text), QStringLiteral("😀é"));
}

TEST(ShiftJis, BytesThatBeginNoCharacterReadAsTheGetaMarkAndAreSavedAsTheyRead)
{
    // 0x87 alone at the end is a truncated double-byte character.
    EXPECT_EQ(ShiftJis::decode(QByteArray("AB\x87")), QStringLiteral("AB〓"));
    // A lead byte with a byte that cannot follow it: only the lead is lost.
    EXPECT_EQ(ShiftJis::decode(QByteArray("\x87 A\x91\xaa")), QStringLiteral("〓 A測"));
    // Bytes no character begins with, and NUL, which is one.
    const QString damaged = ShiftJis::decode(QByteArray("V\xef\xea\x03\x00\xff", 6));
    EXPECT_EQ(damaged, QStringLiteral("V〓〓\u0003") + QChar(0) + QStringLiteral("〓"));
    // Written and read again, what a damaged text read as stays: a mark that
    // had no code would come back as "?", and sort before the letters where
    // the mark sorted after them.
    EXPECT_EQ(ShiftJis::decode(ShiftJis::encode(damaged)), damaged);
    EXPECT_TRUE(ShiftJis::canEncode(damaged));

    // So for every sequence of one or two bytes.
    const auto readsAsSaved = [](const QByteArray &bytes) {
        const QString read = ShiftJis::decode(bytes);
        return ShiftJis::decode(ShiftJis::encode(read)) == read;
    };
    for (int lead = 0; lead < 0x100; ++lead) {
        ASSERT_TRUE(readsAsSaved(QByteArray(1, char(lead)))) << std::hex << lead;
        for (int trail = 0; trail < 0x100; ++trail)
            ASSERT_TRUE(readsAsSaved(QByteArray(1, char(lead)) + char(trail))) << std::hex << lead << " " << trail;
    }
}

TEST(LeftAnsiBytes, CutsAtShiftJisByteCount)
{
    const QString a13 = QStringLiteral("A") + QString(13, QChar(0x6E2C)); // A + 13 × 測
    struct Case {
        QString text;
        int n;
        QString expected;
    };
    const Case cases[] = {
        {QString(), 26, QString()},
        {QStringLiteral("ABC"), 2, QStringLiteral("AB")},
        {QStringLiteral("AＢ"), 2, QStringLiteral("AＢ")}, // the double-byte letter stays whole
        {QString(30, u'x'), 26, QString(26, u'x')},
        {QString(14, QChar(0x6E2C)), 26, QString(13, QChar(0x6E2C))},
        {a13, 26, a13},                                 // 27 bytes
        {QStringLiteral("ABC"), 10, QStringLiteral("ABC")},
        {QStringLiteral("ABC"), 0, QStringLiteral("A")},
        {QStringLiteral("ABC"), -1, QString()},
        {QStringLiteral("ｵﾘﾌｨｽ"), 3, QStringLiteral("ｵﾘﾌ")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LeftAnsiBytes(c.text, c.n), c.expected) << c.text.toStdString() << " / " << c.n;
}

TEST(ShiftJis, LookAlikeCharactersReadBackAsTheLookAlikeTheyWereWrittenAs)
{
    struct Case {
        char16_t typed;
        char16_t stored;
        QByteArray bytes;
    };
    const Case cases[] = {
        {0x00A2, 0xFFE0, "\x81\x91"}, {0x00A3, 0xFFE1, "\x81\x92"}, {0x00AC, 0xFFE2, "\x81\xCA"},
        {0x00A5, 0xFFE5, "\x81\x8F"}, {0x2014, 0x2015, "\x81\x5C"}, {0x2016, 0x2225, "\x81\x61"},
        {0x203E, 0xFFE3, "\x81\x50"}, {0x2212, 0xFF0D, "\x81\x7C"}, {0x301C, 0xFF5E, "\x81\x60"},
    };
    for (const Case &c : cases) {
        const QString typed {QChar(c.typed)};
        EXPECT_EQ(ShiftJis::encode(typed), c.bytes) << std::hex << int(c.typed);
        EXPECT_EQ(ShiftJis::decode(ShiftJis::encode(typed)), QString(QChar(c.stored))) << std::hex << int(c.typed);
        EXPECT_EQ(ShiftJis::storedForm(typed), QString(QChar(c.stored)));
        EXPECT_EQ(ShiftJis::byteLength(typed), 2);
        EXPECT_TRUE(ShiftJis::canEncode(typed));
        EXPECT_EQ(ShiftJis::changingCharacters(QStringLiteral("温度") + typed + typed), typed);
        // The look-alike itself is stored as it is.
        EXPECT_TRUE(ShiftJis::changingCharacters(QString(QChar(c.stored))).isEmpty());
    }
}

TEST(ShiftJis, EveryOtherEncodableCharacterReadsBackUnchanged)
{
    for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const QString text {QChar(char16_t(c))};
        if (!ShiftJis::canEncode(text) || !ShiftJis::changingCharacters(text).isEmpty())
            continue;
        ASSERT_EQ(ShiftJis::storedForm(text), text) << std::hex << int(c);
    }
}

TEST(LeftAnsiBytes, LoneHighSurrogateIsACharacterOfItsOwn)
{
    const QString text = QString(QChar(0xD800)) + QString(20, QChar(0x6F22)); // lone surrogate + 20 × 漢
    const QString cut = LeftAnsiBytes(text, 26);
    // 1 byte for the surrogate ("?"), 2 for each 漢: 26 bytes after 13 of them
    // would be 27, so the cut stops at the first count reaching 26.
    EXPECT_EQ(ShiftJis::byteLength(cut), 27);
    EXPECT_EQ(cut, text.left(14));
    // A valid pair outside the plane has no code and counts as one character.
    const QString pair = QStringLiteral("😀") + QString(20, QChar(0x6F22));
    EXPECT_EQ(LeftAnsiBytes(pair, 3), pair.left(3));
}
