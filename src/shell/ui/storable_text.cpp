#include "shell/ui/storable_text.h"

#include "common/shift_jis.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

namespace {

std::function<void()> &beepFunction()
{
    static std::function<void()> beep = [] { QApplication::beep(); };
    return beep;
}

} // namespace

bool IsStorableText(const QString &text)
{
    return !text.contains(QLatin1Char('"')) && ShiftJis::canEncode(text);
}

void SetRefusedInputBeep(std::function<void()> beep)
{
    beepFunction() = beep ? std::move(beep) : [] { QApplication::beep(); };
}

StorableTextValidator::StorableTextValidator(QObject *parent, const QValidator *inner)
    : QValidator(parent)
    , m_inner(inner)
{
}

QValidator::State StorableTextValidator::validate(QString &input, int &pos) const
{
    if (!IsStorableText(input)) {
        // Texts set by code (a loaded record) pass here too; only an edit of
        // the user, in the focused box, is answered with the beep.
        const auto *box = qobject_cast<const QWidget *>(parent());
        if (!box || box->hasFocus()) {
            beepFunction()();
            emit refused();
        }
        return Invalid;
    }
    return m_inner ? m_inner->validate(input, pos) : Acceptable;
}

void StorableTextValidator::fixup(QString &input) const
{
    if (m_inner)
        m_inner->fixup(input);
}

void InstallStorableTextFilter(QLineEdit *box)
{
    if (!box || qobject_cast<const StorableTextValidator *>(box->validator()))
        return;
    box->setValidator(new StorableTextValidator(box, box->validator()));
}

void InstallStorableTextFilter(QWidget *root)
{
    if (!root)
        return;
    if (auto *box = qobject_cast<QLineEdit *>(root))
        InstallStorableTextFilter(box);
    for (QLineEdit *box : root->findChildren<QLineEdit *>())
        InstallStorableTextFilter(box);
}
