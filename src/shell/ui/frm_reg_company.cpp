#include "shell/ui/frm_reg_company.h"

#include "common/shift_jis.h"
#include "shell/issuer_name_store.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QString LimitIssuerNameEdit(const QString &before, const QString &after, int *cursor)
{
    if (ShiftJis::byteLength(after) <= kIssuerNameBytes) {
        if (cursor)
            *cursor = -1;
        return after;
    }
    // after = prefix + inserted + suffix, before = prefix + removed + suffix.
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix
           && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const QString head = after.left(prefix);
    const QString tail = after.right(suffix);
    const QString inserted = after.mid(prefix, after.size() - prefix - suffix);
    const int room = kIssuerNameBytes - ShiftJis::byteLength(head + tail);
    const QString kept = room > 0 ? LeftAnsiBytes(inserted, room) : QString();
    if (cursor)
        *cursor = int(head.size() + kept.size());
    return head + kept + tail;
}

IssuerNameEdit::IssuerNameEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // An edit emits textEdited before textChanged, so limitEdit still sees
    // the text before the edit; every change then records the current text.
    connect(this, &QLineEdit::textEdited, this, &IssuerNameEdit::limitEdit);
    connect(this, &QLineEdit::textChanged, this, [this] { m_lastText = text(); });
}

void IssuerNameEdit::limitEdit(const QString &text)
{
    int cursor = -1;
    const QString limited = LimitIssuerNameEdit(m_lastText, text, &cursor);
    if (limited != text) {
        const QSignalBlocker blocker(this);
        setText(limited);
        setCursorPosition(cursor);
    }
}

void IssuerNameEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool isCharacter = !typed.isEmpty() && typed.at(0).unicode() >= 32 && typed.at(0).unicode() != 127
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (isCharacter && ShiftJis::byteLength(text()) >= kIssuerNameBytes) {
        event->accept();
        const QString cut = LeftAnsiBytes(text(), kIssuerNameBytes);
        if (cut != text()) {
            const QSignalBlocker blocker(this);
            setText(cut);
        }
        m_lastText = text();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

frmRegCompany::frmRegCompany(QString &issuerName, QWidget *mainWindow)
    : QDialog(mainWindow)
    , m_issuerName(issuerName)
{
    setObjectName(QStringLiteral("frmRegCompany"));
    setWindowTitle(QStringLiteral("発行者名の編集"));
    setWindowModality(Qt::WindowModal);

    auto *prompt = new QLabel(QStringLiteral("印刷する発行者名を入力して下さい"), this);
    auto *hint = new QLabel(QStringLiteral("全角２０文字（半角４０文字）以内"), this);
    m_txtCompany = new IssuerNameEdit(this);
    m_txtCompany->setObjectName(QStringLiteral("txtCompany"));
    m_txtCompany->setMinimumWidth(m_txtCompany->fontMetrics().horizontalAdvance(QString(kIssuerNameBytes + 2, QLatin1Char('M'))));
    m_cmdOK = new QPushButton(QStringLiteral("ＯＫ"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Enter in the box does nothing, so no button is the default.
    m_cmdOK->setAutoDefault(false);
    m_cmdCancel->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_txtCompany);
    layout->addWidget(hint);
    layout->addLayout(buttons);

    m_txtCompany->setText(issuerName);
    connect(m_cmdOK, &QPushButton::clicked, this, &frmRegCompany::confirm);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmRegCompany::confirm()
{
    m_issuerName = m_txtCompany->text();
    StoreIssuerName(m_issuerName);
    accept();
}

void ShowRegCompanyDialog(QString &issuerName, QWidget *mainWindow)
{
    auto *dialog = new frmRegCompany(issuerName, mainWindow);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}
