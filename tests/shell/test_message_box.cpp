#include "message_box.h"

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
}
