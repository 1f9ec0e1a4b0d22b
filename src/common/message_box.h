#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Every message the suite shows goes through ShowMessage, so calculations can
// report without knowing about windows and tests can record the messages and
// script the answers.

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageIcon { None, Information, Warning, Critical, Question };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

struct MessageRequest {
    QString text;
    QString title; // empty: the program's name
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

class MessageSink
{
public:
    virtual ~MessageSink() = default;
    virtual MessageAnswer show(const MessageRequest &request) = 0;
};

// Ends a held repeating press first (common/held_press.h), then hands the
// request to the installed sink (a test's), else to the default
// sink (the programs install the message box, shell/ui/message_dialog.h),
// else writes it to the error output and answers with the cautious button
// (Cancel or No where there is one), and returns the button chosen.
MessageAnswer ShowMessage(const QString &text, const QString &title = QString(),
                          MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None);

// Replaces the default sink with a sink until the sink is removed (nullptr).
void SetMessageSink(MessageSink *sink);
// The sink used while no other is installed: the program's message box.
void SetDefaultMessageSink(MessageSink *sink);

// A sink for tests: records every request and answers from a script (then
// with defaultAnswer). Installs itself for its lifetime.
class RecordingMessageSink : public MessageSink
{
public:
    explicit RecordingMessageSink(MessageAnswer defaultAnswer = MessageAnswer::Ok);
    ~RecordingMessageSink() override;

    MessageAnswer show(const MessageRequest &request) override;

    void queueAnswer(MessageAnswer answer) { m_script.push_back(answer); }
    const std::vector<MessageRequest> &requests() const { return m_requests; }
    QString lastText() const { return m_requests.empty() ? QString() : m_requests.back().text; }
    // The texts of every request, in order.
    QStringList texts() const
    {
        QStringList all;
        for (const MessageRequest &request : m_requests)
            all << request.text;
        return all;
    }
    void clear() { m_requests.clear(); }

private:
    MessageAnswer m_default;
    std::vector<MessageAnswer> m_script;
    std::vector<MessageRequest> m_requests;
    MessageSink *m_previous = nullptr;
};
