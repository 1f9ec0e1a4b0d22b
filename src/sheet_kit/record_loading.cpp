#include "sheet_kit/record_loading.h"

#include "common/calc_error.h"
#include "common/message_box.h"
#include "common/number_text.h"
#include "sheet_kit/sheet_controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>

namespace {

// The line edit of an editable list belongs to the list.
bool InsideAList(const QObject *object, const QObject *sheet)
{
    for (const QObject *parent = object->parent(); parent && parent != sheet; parent = parent->parent())
        if (qobject_cast<const QComboBox *>(parent))
            return true;
    return false;
}

} // namespace

std::optional<double> StoredNumber(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    try {
        return LeadingNumber(text);
    } catch (const CalcError &) {
        throw RecordFieldError {};
    }
}

long long StoredWholeNumber(const QString &text, long long low, long long high)
{
    double number = 0.0;
    try {
        number = WholeTextNumber(text);
    } catch (const CalcError &) {
        throw RecordFieldError {};
    }
    // The range first: a number far outside it has no whole value to take.
    if (!(number >= double(low) && number <= double(high)) || number != std::floor(number))
        throw RecordFieldError {};
    return static_cast<long long>(number);
}

long long StoredColorNumber(const QString &text)
{
    return StoredWholeNumber(text, std::numeric_limits<std::int32_t>::min(),
                             std::numeric_limits<std::uint32_t>::max());
}

bool StoredFlag(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    double number = 0.0;
    try {
        number = WholeTextNumber(trimmed);
    } catch (const CalcError &) {
        throw RecordFieldError {};
    }
    if (number != std::floor(number))
        throw RecordFieldError {};
    return number != 0.0;
}

QString ListPositionText(const QComboBox *list)
{
    return QString::number(list ? list->currentIndex() : -1);
}

void SelectStoredPosition(SheetComboBox *list, const QString &text, EmptyPosition empty)
{
    if (text.isEmpty() && empty == EmptyPosition::Accepted) {
        list->select(-1);
        return;
    }
    list->select(int(StoredWholeNumber(text, -1, list->count() - 1)));
}

int SelectLeadingPosition(SheetComboBox *list, const QString &text, EmptyPosition empty)
{
    int position = 0;
    try {
        position = ToInt16(LeadingNumber(text));
    } catch (const CalcError &) {
        throw RecordFieldError {};
    }
    if (!list || position < -1 || position >= list->count())
        throw RecordFieldError {};
    list->select(position);
    if (text.isEmpty() && empty == EmptyPosition::Damaged)
        throw RecordFieldReadAs {QStringLiteral("「%1」").arg(list->itemText(position))};
    return position;
}

RecordLoad::RecordLoad(QString tagNo, std::function<QString(int field)> fieldName)
    : m_tagNo(std::move(tagNo)), m_fieldName(std::move(fieldName))
{
}

bool RecordLoad::field(int number, const QString &stored, const std::function<void(const QString &)> &load,
                       const QString &instead)
{
    try {
        load(stored);
        return true;
    } catch (const RecordFieldReadAs &partly) {
        fail(number, stored, QStringLiteral("%1として読み込み").arg(partly.readAs));
        return false;
    } catch (const RecordFieldError &) {
    } catch (const std::exception &) {
    }
    fail(number, stored, instead);
    return false;
}

bool RecordLoad::position(int number, const QString &stored, SheetComboBox *list, EmptyPosition empty)
{
    const bool loaded =
        field(number, stored, [list, empty](const QString &text) { SelectStoredPosition(list, text, empty); });
    if (!loaded)
        list->select(-1);
    return loaded;
}

bool RecordLoad::number(int f, const QString &stored, QLineEdit *box)
{
    const bool loaded = field(f, stored, [](const QString &text) { StoredNumber(text); });
    box->setText(loaded ? stored : QString());
    return loaded;
}

bool RecordLoad::number(int f, const QString &stored, QLabel *caption)
{
    const bool loaded = field(f, stored, [](const QString &text) { StoredNumber(text); });
    caption->setText(loaded ? stored : QString());
    return loaded;
}

void RecordLoad::fail(int number, const QString &stored, const QString &instead)
{
    m_failures.push_back({number, stored, instead});
}

QList<int> RecordLoad::failedFields() const
{
    QList<int> fields;
    for (const Failure &failure : m_failures)
        fields << failure.field;
    return fields;
}

QList<int> RecordLoad::emptiedFields() const
{
    QList<int> fields;
    for (const Failure &failure : m_failures)
        if (failure.instead.isEmpty())
            fields << failure.field;
    return fields;
}

QString RecordLoad::keptAsItWas()
{
    return QStringLiteral("元のまま");
}

QString RecordLoad::failureText() const
{
    const auto line = [this](const Failure &failure) {
        const QString name = m_fieldName ? m_fieldName(failure.field) : QString();
        QString text = QStringLiteral("\n項目 %1（%2）：「%3」").arg(failure.field).arg(name, failure.stored);
        if (!failure.instead.isEmpty())
            text += QStringLiteral("（%1）").arg(failure.instead);
        return text;
    };
    QString emptied;
    QString other;
    for (const Failure &failure : m_failures)
        (failure.instead.isEmpty() ? emptied : other) += line(failure);

    const QString tag = QStringLiteral("タグ「%1」の").arg(m_tagNo);
    QString text;
    if (!emptied.isEmpty())
        text = tag + QStringLiteral("次の項目は読み込めないため、空欄にしました。") + emptied;
    if (!other.isEmpty()) {
        text += text.isEmpty() ? tag : QStringLiteral("\n");
        text += QStringLiteral("次の項目は読み込めないため、括弧内のとおりにしました。") + other;
    }
    if (m_resultsNotShown && !text.isEmpty())
        text += QStringLiteral("\n計算結果は表示しません。もう一度計算してください。");
    return text;
}

void RecordLoad::reportFailures() const
{
    if (failed())
        ShowMessage(failureText(), QString(), MessageButtons::Ok, MessageIcon::Warning);
}

HandlersBlocked::HandlersBlocked(QWidget *sheet)
{
    QList<QObject *> objects {sheet};
    for (QObject *child : sheet->findChildren<QObject *>()) {
        const bool control = qobject_cast<QLineEdit *>(child) || qobject_cast<QComboBox *>(child)
            || qobject_cast<QAbstractButton *>(child) || qobject_cast<QButtonGroup *>(child);
        if (control && !InsideAList(child, sheet))
            objects << child;
    }
    for (QObject *object : objects)
        m_blocked.push_back({object, object->blockSignals(true)});
}

HandlersBlocked::~HandlersBlocked()
{
    for (const Blocked &blocked : m_blocked)
        if (blocked.object)
            blocked.object->blockSignals(blocked.wasBlocked);
}
