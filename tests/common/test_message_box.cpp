#include "common/message_box.h"

#include <gtest/gtest.h>

TEST(MessageBox, RecordingSinkRecordsAndAnswersFromItsScript)
{
    RecordingMessageSink sink(MessageAnswer::No);
    sink.queueAnswer(MessageAnswer::Yes);
    EXPECT_EQ(ShowMessage(QStringLiteral("置き換えますか"), QStringLiteral("タグ"), MessageButtons::YesNo),
              MessageAnswer::Yes);
    EXPECT_EQ(ShowMessage(QStringLiteral("もう一度")), MessageAnswer::No);
    ASSERT_EQ(sink.requests().size(), 2u);
    EXPECT_EQ(sink.requests()[0].title, QStringLiteral("タグ"));
    EXPECT_EQ(sink.lastText(), QStringLiteral("もう一度"));
    EXPECT_EQ(sink.texts(), (QStringList {QStringLiteral("置き換えますか"), QStringLiteral("もう一度")}));
}

// Without a sink (no test sink, no program message box) a question is
// answered with its cautious button, so nothing is replaced or deleted by a
// message nobody saw.
TEST(MessageBox, WithoutASinkTheCautiousButtonAnswers)
{
    const struct {
        MessageButtons buttons;
        MessageAnswer answer;
    } cases[] = {
        {MessageButtons::Ok, MessageAnswer::Ok},
        {MessageButtons::OkCancel, MessageAnswer::Cancel},
        {MessageButtons::YesNo, MessageAnswer::No},
        {MessageButtons::YesNoCancel, MessageAnswer::Cancel},
        {MessageButtons::RetryCancel, MessageAnswer::Cancel},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ShowMessage(QStringLiteral("上書きしますか"), QStringLiteral("保存"), c.buttons), c.answer);
}
