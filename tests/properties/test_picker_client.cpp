// The registry through which the small pickers reach the sheet that opened
// them, and the openers of the pickers.
#include "properties/picker_client.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// A sheet that records what a picker writes.
class RecordingClient : public PickerClient
{
public:
    void setPickedText(const QString &boxName, const QString &text) override { written.append(boxName + "=" + text); }
    QStringList written;
};

class PickerClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QObject::connect(&PickerClientEvents::instance(), &PickerClientEvents::registrationEnded, &m_context,
                         [this](PickerClient *client) { ended.push_back(client); });
    }
    void TearDown() override
    {
        UnregisterPickerClient(&tw);
        UnregisterPickerClient(&cv);
        ClearPickerOpeners();
    }

    QObject m_context;
    RecordingClient tw;
    RecordingClient cv;
    std::vector<PickerClient *> ended;
};

TEST_F(PickerClientTest, RegistrationFollowsTheOpenSheetsAndAnnouncesItsEnd)
{
    RegisterPickerClient(QStringLiteral("TW"), &tw);
    RegisterPickerClient(QStringLiteral("CV"), &cv);
    EXPECT_EQ(PickerClientOf(QStringLiteral("TW")), &tw);
    EXPECT_EQ(PickerClientOf(QStringLiteral("CV")), &cv);
    EXPECT_EQ(PickerClientOf(QStringLiteral("圧力損失")), nullptr);
    EXPECT_TRUE(ended.empty());

    // Registering the same sheet again ends nothing; another sheet of the
    // type replaces the first, whose pickers close.
    RegisterPickerClient(QStringLiteral("TW"), &tw);
    EXPECT_TRUE(ended.empty());
    RecordingClient second;
    RegisterPickerClient(QStringLiteral("TW"), &second);
    EXPECT_EQ(PickerClientOf(QStringLiteral("TW")), &second);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], &tw);

    UnregisterPickerClient(&second);
    EXPECT_EQ(PickerClientOf(QStringLiteral("TW")), nullptr);
    EXPECT_EQ(PickerClientOf(QStringLiteral("CV")), &cv);
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[1], &second);

    // A sheet that is not registered ends nothing.
    UnregisterPickerClient(&second);
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(PickerClientTest, ScopedRegistrationEndsWithTheSheet)
{
    {
        PickerClientRegistration registration(QStringLiteral("圧力損失"), &tw);
        EXPECT_EQ(PickerClientOf(QStringLiteral("圧力損失")), &tw);
    }
    EXPECT_EQ(PickerClientOf(QStringLiteral("圧力損失")), nullptr);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], &tw);
}

TEST_F(PickerClientTest, ASheetWithoutTheBoxesAnswersEmpty)
{
    EXPECT_EQ(tw.pickerBoxText(PickedBox::kRootDiameter), QString());
    EXPECT_EQ(tw.pickerListIndex(PickedBox::kBodySizeList), -1);
    EXPECT_EQ(tw.flangeRatingText(), QString());
    tw.setFlangeRatingText(QStringLiteral(" JIS 10K"));
    EXPECT_EQ(tw.flangeRatingText(), QString());
}

TEST_F(PickerClientTest, OpenPickerReachesTheRegisteredOpenerOfItsKind)
{
    EXPECT_FALSE(OpenPicker(PickerKind::PipeSize, {QStringLiteral("TW")}));

    std::optional<PickerRequest> pipeRequest;
    int roughnessOpened = 0;
    RegisterPickerOpener(PickerKind::PipeSize, [&](const PickerRequest &request) { pipeRequest = request; });
    RegisterPickerOpener(PickerKind::Roughness, [&](const PickerRequest &) { ++roughnessOpened; });

    EXPECT_TRUE(OpenPicker(PickerKind::PipeSize, {QStringLiteral("CV"), 2}));
    ASSERT_TRUE(pipeRequest);
    EXPECT_EQ(pipeRequest->calcType, QStringLiteral("CV"));
    EXPECT_EQ(pipeRequest->pipeSide, 2);
    EXPECT_EQ(roughnessOpened, 0);
    EXPECT_FALSE(OpenPicker(PickerKind::StressFactor, {QStringLiteral("TW")}));

    RegisterPickerOpener(PickerKind::PipeSize, {});
    EXPECT_FALSE(OpenPicker(PickerKind::PipeSize, {QStringLiteral("TW")}));
    EXPECT_TRUE(OpenPicker(PickerKind::Roughness, {QStringLiteral("圧力損失")}));
    EXPECT_EQ(roughnessOpened, 1);
}

} // namespace
