#pragma once

#include <QByteArray>
#include <QString>

// Code page 932 (the Windows variant of Shift-JIS), the encoding of every file
// the suite reads or writes.
namespace ShiftJis {

// A character without a code page 932 code is written as "?". A few
// characters have no code of their own and are written as a look-alike's
// code (¢ £ ¥ ¬ ‾ as their full-width forms, the em dash as the horizontal
// bar, ‖ as ∥, the minus sign as the full-width hyphen-minus, the wave dash as
// the full-width tilde); they read back as the look-alike.
QByteArray encode(const QString &text);
// A byte that begins no code page 932 character (a damaged file) decodes to
// the geta mark 〓, the sign Japanese text puts for a character that cannot
// be shown. The mark has a code of its own, so what a damaged file reads as
// is written back as it reads and reads the same again.
QString decode(const QByteArray &bytes);
// Bytes of the encoding: 1 for ASCII and half-width katakana, 2 for the other
// characters; a character without a code counts as 1.
int byteLength(const QString &text);
bool canEncode(const QString &text);
// The characters of text that have no code page 932 code, in order.
QString unencodableCharacters(const QString &text);
// The characters of text that are written as a look-alike's code, each once,
// in order.
QString changingCharacters(const QString &text);
// The text as it reads back from a file.
QString storedForm(const QString &text);

} // namespace ShiftJis

// The shortest start of s whose Shift-JIS length is at least n bytes, or s
// itself when shorter; a double-byte character crossing the limit stays whole.
QString LeftAnsiBytes(const QString &s, int n);
