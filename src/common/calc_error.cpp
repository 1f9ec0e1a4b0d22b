#include "common/calc_error.h"

#include <new>

CalcError::CalcError(Kind kind, const QString &detail)
    : std::runtime_error(kindText(kind).toStdString()), m_kind(kind)
{
    if (detail.isEmpty())
        m_message = kindText(kind);
    else if (kind == Kind::NoConvergence)
        m_message = detail + QStringLiteral("の") + kindText(kind);
    else
        m_message = kindText(kind) + QStringLiteral("（") + detail + QStringLiteral("）");
}

QString CalcError::kindText(Kind kind)
{
    switch (kind) {
    case Kind::DivisionByZero:
        return QStringLiteral("0 で除算しました。");
    case Kind::Overflow:
        return QStringLiteral("計算結果が扱える範囲を超えました（オーバーフロー）。");
    case Kind::NegativeSquareRoot:
        return QStringLiteral("負の数の平方根を求めようとしました。");
    case Kind::LogOfNonPositive:
        return QStringLiteral("0 以下の数の対数を求めようとしました。");
    case Kind::InvalidArgument:
        return QStringLiteral("関数に渡す値が範囲外です。");
    case Kind::IndexOutOfRange:
        return QStringLiteral("表の範囲外を参照しました。");
    case Kind::TypeMismatch:
        return QStringLiteral("数値として読めない値があります。");
    case Kind::EndOfFile:
        return QStringLiteral("ファイルの終わりを超えて読もうとしました。");
    case Kind::NoConvergence:
        return QStringLiteral("繰り返し計算が収束しませんでした。");
    }
    return QString();
}

QString CalcFailureText(const CalcError &error)
{
    return error.message() + QStringLiteral("\nデータを見直してください。");
}

QString ExceptionText(const std::exception &error)
{
    if (const auto *calcError = dynamic_cast<const CalcError *>(&error))
        return calcError->message();
    if (dynamic_cast<const std::bad_alloc *>(&error))
        return QStringLiteral("メモリが不足しています。");
    return QString::fromLocal8Bit(error.what());
}
