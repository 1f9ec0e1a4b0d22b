#include "message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace {

MessageSink *g_sink = nullptr;

QMessageBox::StandardButtons standardButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon standardIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

MessageAnswer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Retry: return MessageAnswer::Retry;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    default: return MessageAnswer::Ok;
    }
}

} // namespace

MessageAnswer ShowMessage(const QString &text, const QString &title, MessageButtons buttons, MessageIcon icon)
{
    const MessageRequest request {text, title, buttons, icon};
    if (g_sink)
        return g_sink->show(request);
    const QString caption = title.isEmpty() ? QApplication::applicationName() : title;
    QMessageBox box(standardIcon(icon), caption, text, standardButtons(buttons), QApplication::activeWindow());
    return answerOf(box.exec());
}

void SetMessageSink(MessageSink *sink)
{
    g_sink = sink;
}

RecordingMessageSink::RecordingMessageSink(MessageAnswer defaultAnswer)
    : m_default(defaultAnswer), m_previous(g_sink)
{
    g_sink = this;
}

RecordingMessageSink::~RecordingMessageSink()
{
    g_sink = m_previous;
}

MessageAnswer RecordingMessageSink::show(const MessageRequest &request)
{
    m_requests.push_back(request);
    if (m_script.empty())
        return m_default;
    const MessageAnswer answer = m_script.front();
    m_script.erase(m_script.begin());
    return answer;
}
