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

TEST(ShiftJis, InvalidBytesDecodeToReplacementCharacter)
{
    // 0x87 alone at the end is a truncated double-byte character.
    EXPECT_EQ(ShiftJis::decode(QByteArray("AB\x87")), QStringLiteral("AB\uFFFD"));
    // A lead byte with a byte that cannot follow it: only the lead is lost.
    EXPECT_EQ(ShiftJis::decode(QByteArray("\x87 A\x91\xaa")), QStringLiteral("\uFFFD A測"));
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
