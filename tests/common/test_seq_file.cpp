#include "common/calc_error.h"
#include "common/number_text.h"
#include "common/seq_file.h"
#include "common/shift_jis.h"

#include <gtest/gtest.h>

#include <limits>

TEST(SeqWriter, ValueFormsAndLineEnds)
{
    SeqWriter w;
    w.write({QStringLiteral("⊿P Flow"), std::int16_t(12), 98.0665, 2.5f}, SeqWriter::LineEnd::Open);
    w.write({0.0001, 0.00001, 1.5e16, 1234567890123456.0});
    w.write({QString(), QStringLiteral("a,b"), QStringLiteral("  lead")});
    QByteArray expected = "\"\x87\x99P Flow\",12,98.0665,2.5,0.0001,1E-05,1.5E+16,1.23456789012346E+15\r\n"
                          "\"\",\"a,b\",\"  lead\"\r\n";
    EXPECT_EQ(w.bytes(), expected);
}

TEST(SeqWriter, RecordOfFiftyOneEmptyFields)
{
    SeqWriter w;
    for (int i = 0; i < 50; ++i)
        w.write({QString()}, SeqWriter::LineEnd::Open);
    w.write({QString()});
    QByteArray expected;
    for (int i = 0; i < 51; ++i)
        expected += i == 0 ? "\"\"" : ",\"\"";
    expected += "\r\n";
    EXPECT_EQ(w.bytes(), expected);
}

TEST(SeqWriter, DoubleQuoteInsideTextIsReplacedSoFieldsDoNotShift)
{
    SeqWriter w;
    w.write({QStringLiteral("1\" pipe"), QStringLiteral("next")});
    SeqReader r(w.bytes());
    EXPECT_EQ(r.readText(), QStringLiteral("1” pipe"));
    EXPECT_EQ(r.readText(), QStringLiteral("next"));
    EXPECT_TRUE(r.atEnd());
}

TEST(SeqReader, ReadsValuesAcrossLinesAndRoundTrips)
{
    SeqWriter w;
    w.write({QStringLiteral("測温体"), QStringLiteral("a,b"), QStringLiteral("  lead"), QString()},
            SeqWriter::LineEnd::Open);
    w.write({std::int16_t(-7), 0.00001, 2.5f});
    SeqReader r(w.bytes());
    EXPECT_EQ(r.readText(), QStringLiteral("測温体"));
    EXPECT_EQ(r.readText(), QStringLiteral("a,b"));
    EXPECT_EQ(r.readText(), QStringLiteral("  lead"));
    EXPECT_EQ(r.readText(), QString());
    EXPECT_EQ(r.readInt16(), -7);
    EXPECT_DOUBLE_EQ(r.readDouble(), 0.00001);
    EXPECT_FLOAT_EQ(r.readFloat(), 2.5f);
    EXPECT_TRUE(r.atEnd());
}

TEST(SeqReader, UnquotedAndEmptyValues)
{
    SeqReader r(QByteArray("  12 , abc  ,,\"q\" junk,3\r\n4\n\"x\""));
    EXPECT_EQ(r.readInt16(), 12);
    EXPECT_EQ(r.readText(), QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(r.readDouble(), 0); // empty value as a number
    EXPECT_EQ(r.readText(), QStringLiteral("q"));
    EXPECT_EQ(r.readInt32(), 3);
    EXPECT_EQ(r.readInt16(), 4);
    EXPECT_EQ(r.readText(), QStringLiteral("x"));
    EXPECT_TRUE(r.atEnd());
}

TEST(SeqReader, QuoteInsideABareValueReadsAsTheWriterWritesIt)
{
    // Only a damaged file has one: a value that NULs before its opening
    // quote make bare, and a text that lost its opening quote.
    const struct {
        QByteArray bytes;
        QString read;
    } cases[] = {
        {QByteArray("\0\0\"\",\"next\"", 11), QString(2, QChar(0)) + QStringLiteral("””")},
        {QByteArray("1/2\" pipe\",\"next\""), QStringLiteral("1/2” pipe”")},
    };
    for (const auto &c : cases) {
        SeqReader r(c.bytes);
        const QString read = r.readText();
        EXPECT_EQ(read, c.read) << c.bytes.toStdString();
        EXPECT_EQ(r.readText(), QStringLiteral("next"));
        EXPECT_TRUE(r.atEnd());
        // Saved and read again, it reads the same.
        SeqWriter w;
        w.write({read, QStringLiteral("next")});
        SeqReader again(w.bytes());
        EXPECT_EQ(again.readText(), read) << w.bytes().toStdString();
        EXPECT_EQ(again.readText(), QStringLiteral("next"));
    }
}

TEST(SeqReader, OpenLastLineReadsCompletelyThenEndOfFile)
{
    SeqReader r(QByteArray("\"a\",1,"));
    EXPECT_EQ(r.readText(), QStringLiteral("a"));
    EXPECT_EQ(r.readInt16(), 1);
    EXPECT_TRUE(r.atEnd());
    try {
        r.readText();
        FAIL() << "read past the end";
    } catch (const CalcError &e) {
        EXPECT_EQ(e.kind(), CalcError::Kind::EndOfFile);
    }
}

TEST(SeqReader, NumbersOutsideTheirTypeOverflow)
{
    SeqReader r(QByteArray("40000,1E39"));
    EXPECT_THROW(r.readInt16(), CalcError);
    EXPECT_THROW(r.readFloat(), CalcError);
}

TEST(SeqReader, TextWithoutItsClosingQuoteIsTheEndOfAFileCutShort)
{
    // The last field of a record cut after its opening quote, and a line
    // end after the cut.
    for (const QByteArray &bytes : {QByteArray("\"a\",\"P F"), QByteArray("\"a\",\"P F\r\n")}) {
        SeqReader r(bytes);
        EXPECT_EQ(r.readText(), QStringLiteral("a"));
        try {
            r.readText();
            ADD_FAILURE() << "the cut text was read: " << bytes.toStdString();
        } catch (const CalcError &e) {
            EXPECT_EQ(e.kind(), CalcError::Kind::EndOfFile);
        }
    }
}

TEST(SeqReader, EveryFiniteNumberTheWriterWritesReadsBack)
{
    const double max = std::numeric_limits<double>::max();
    for (const double x : {max, -max, std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
                           1.234567890123456e300, 998.2}) {
        SeqWriter w;
        w.write({x});
        SeqReader r(w.bytes());
        const double back = r.readDouble();
        EXPECT_NEAR(back / x, 1.0, 1e-14) << w.bytes().toStdString();
    }
    // Rounded past the largest double it still reads as the largest; beyond
    // the rounding it overflows.
    EXPECT_EQ(PlainNumberText(max), QStringLiteral("1.79769313486232E+308"));
    EXPECT_EQ(LeadingNumber(QStringLiteral("1.79769313486232E+308")), max);
    EXPECT_EQ(LeadingNumber(QStringLiteral("-1.79769313486232E+308")), -max);
    EXPECT_THROW(LeadingNumber(QStringLiteral("1.79769313486233E+308")), CalcError);
    EXPECT_THROW(LeadingNumber(QStringLiteral("1E400")), CalcError);
    const float fmax = std::numeric_limits<float>::max();
    EXPECT_EQ(SeqReader(QByteArray(PlainNumberText(fmax).toLatin1())).readFloat(), 3.402823E+38f);
}
