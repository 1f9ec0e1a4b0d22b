#include "sheet_kit/record_loading.h"

#include "common/calc_error.h"
#include "common/message_box.h"
#include "common/number_text.h"
#include "sheet_kit/sheet_controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <exception>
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

bool StoredFlag(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    try {
        const double number = WholeTextNumber(trimmed);
        if (number != double(qint64(number)))
            throw RecordFieldError {};
        return number != 0.0;
    } catch (const CalcError &) {
        throw RecordFieldError {};
    }
}

QString ListPositionText(const QComboBox *list)
{
    return QString::number(list ? list->currentIndex() : -1);
}

void SelectStoredPosition(SheetComboBox *list, const QString &text)
{
    if (text.isEmpty()) {
        list->select(-1);
        return;
    }
    double number = 0;
    try {
        number = WholeTextNumber(text);
    } catch (const CalcError &) {
        throw RecordFieldError {};
    }
    if (number != double(int(number)) || number < -1 || number >= list->count())
        throw RecordFieldError {};
    list->select(int(number));
}

RecordLoad::RecordLoad(QString tagNo, std::function<QString(int field)> fieldName)
    : m_tagNo(std::move(tagNo)), m_fieldName(std::move(fieldName))
{
}

bool RecordLoad::field(int number, const QString &stored, const std::function<void(const QString &)> &load)
{
    try {
        load(stored);
        return true;
    } catch (const RecordFieldError &) {
    } catch (const std::exception &) {
    }
    m_failures.push_back({number, stored});
    return false;
}

bool RecordLoad::position(int number, const QString &stored, SheetComboBox *list)
{
    const bool loaded = field(number, stored, [list](const QString &text) { SelectStoredPosition(list, text); });
    if (!loaded)
        list->select(-1);
    return loaded;
}

QList<int> RecordLoad::failedFields() const
{
    QList<int> fields;
    for (const Failure &failure : m_failures)
        fields << failure.field;
    return fields;
}

QString RecordLoad::failureText() const
{
    QString text = QStringLiteral("タグ「%1」の次の項目は読み込めないため、空欄にしました。").arg(m_tagNo);
    for (const Failure &failure : m_failures) {
        const QString name = m_fieldName ? m_fieldName(failure.field) : QString();
        text += QStringLiteral("\n項目 %1（%2）：「%3」").arg(failure.field).arg(name, failure.stored);
    }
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
