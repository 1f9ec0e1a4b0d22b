#pragma once

#include <QString>

#include <stdexcept>

// The failure a calculation, a data file or a conversion raises instead of
// producing inf, NaN or a silent wrong value. Calculate buttons catch it and
// show message() followed by a line break and "データを見直してください。".
class CalcError : public std::runtime_error
{
public:
    enum class Kind {
        DivisionByZero,
        Overflow,
        NegativeSquareRoot,
        LogOfNonPositive,
        InvalidArgument,
        IndexOutOfRange,
        TypeMismatch,
        EndOfFile,
        NoConvergence, // an iteration reached its pass limit; the detail names the iterated value
    };

    explicit CalcError(Kind kind, const QString &detail = QString());

    Kind kind() const { return m_kind; }
    // The Japanese text shown to the user: the kind's text, then the detail
    // (if any) in parentheses; for NoConvergence the detail comes first
    // ("膨張補正係数の繰り返し計算が収束しませんでした。").
    QString message() const { return m_message; }

    static QString kindText(Kind kind);

private:
    Kind m_kind;
    QString m_message;
};

// The text a calculate button shows for a failure.
QString CalcFailureText(const CalcError &error);

// The text of any failure for a message: a CalcError's message, "メモリが
// 不足しています。" for a lack of memory, otherwise what() as local text.
QString ExceptionText(const std::exception &error);
