#include "common/message_box.h"

#include "common/held_press.h"

#include <cstdio>

namespace {

MessageSink *g_sink = nullptr;
MessageSink *g_defaultSink = nullptr;

MessageAnswer cautiousAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo: return MessageAnswer::No;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
    case MessageButtons::RetryCancel: return MessageAnswer::Cancel;
    }
    return MessageAnswer::Ok;
}

} // namespace

MessageAnswer ShowMessage(const QString &text, const QString &title, MessageButtons buttons, MessageIcon icon)
{
    const MessageRequest request {text, title, buttons, icon};
    EndHeldRepeatingPress();
    if (g_sink)
        return g_sink->show(request);
    if (g_defaultSink)
        return g_defaultSink->show(request);
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(title), qUtf8Printable(text));
    return cautiousAnswer(buttons);
}

void SetMessageSink(MessageSink *sink)
{
    g_sink = sink;
}

void SetDefaultMessageSink(MessageSink *sink)
{
    g_defaultSink = sink;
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
