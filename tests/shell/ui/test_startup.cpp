// Start-up: the sequence of the splash window, its failure rules and the
// hand-over to the main window.
#include "common/app_paths.h"
#include "common/calc_error.h"
#include "common/message_box.h"
#include "shell/reference_load_steps.h"
#include "shell/settings_store.h"
#include "shell/shell_state.h"
#include "shell/startup_sequence.h"
#include "shell/ui/frm_splash.h"
#include "support/synthetic_reference_data.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace SettingsKeys;

class StartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(QStringLiteral("settings.ini")));
        gIssuerName = QStringLiteral("stale");
        gMultiWindow = true;
        gAppPath.clear();
        gHelpFile.clear();
    }

    StartupFolders folders() const { return {m_dir.path(), QStringLiteral("/work/here")}; }

    // Steps that record their order; `failing` throws from the named step.
    std::vector<LoadStep> recordingSteps(const QString &failing = QString(),
                                         LoadFailureRule rule = LoadFailureRule::StopProgram)
    {
        std::vector<LoadStep> steps;
        for (const QString &name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
            steps.push_back({name, [this, name, failing] {
                                 m_ran << name;
                                 if (name == failing)
                                     throw CalcError(CalcError::Kind::EndOfFile, name + QStringLiteral(".dat"));
                             },
                             name == failing ? rule : LoadFailureRule::StopProgram, QString()});
        }
        return steps;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    QStringList m_ran;
};

TEST_F(StartupTest, FirstStartPreparesSettingsFoldersAndRunsEveryStepInOrder)
{
    RecordingMessageSink messages;
    const StartupOutcome outcome = RunStartupSequence(*m_settings, folders(), recordingSteps());

    EXPECT_TRUE(outcome.ready);
    EXPECT_EQ(m_ran, (QStringList {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(m_settings->value(kUserSection, kInstDir), QStringLiteral("/work/here"));
    EXPECT_EQ(gIssuerName, QString());
    EXPECT_EQ(gAppPath, m_dir.path());
    EXPECT_EQ(gHelpFile, m_dir.path() + QStringLiteral("/help/index.html"));
    EXPECT_FALSE(gMultiWindow);
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(StartupTest, LaterStartKeepsInstallFolderAndReadsIssuerName)
{
    m_settings->setValue(kUserSection, kInstDir, QStringLiteral("/opt/first"));
    m_settings->setValue(kUserSection, kCompany, QStringLiteral("計装設計株式会社"));
    RunStartupSequence(*m_settings, folders(), {});
    EXPECT_EQ(m_settings->value(kUserSection, kInstDir), QStringLiteral("/opt/first"));
    EXPECT_EQ(gIssuerName, QStringLiteral("計装設計株式会社"));
}

TEST_F(StartupTest, EmptyInstallFolderIsWrittenAgain)
{
    m_settings->setValue(kUserSection, kInstDir, QString());
    RunStartupSequence(*m_settings, folders(), {});
    EXPECT_EQ(m_settings->value(kUserSection, kInstDir), QStringLiteral("/work/here"));
}

TEST_F(StartupTest, StoppingFailureShowsItsMessageAndRunsNothingAfter)
{
    RecordingMessageSink messages;
    const StartupOutcome outcome = RunStartupSequence(*m_settings, folders(), recordingSteps(QStringLiteral("B")));

    EXPECT_FALSE(outcome.ready);
    EXPECT_EQ(outcome.failedStep, QStringLiteral("B"));
    EXPECT_EQ(m_ran, (QStringList {QStringLiteral("A"), QStringLiteral("B")}));
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("B.dat")));
    EXPECT_EQ(messages.requests().front().icon, MessageIcon::Critical);
    EXPECT_EQ(outcome.message, messages.lastText());
    EXPECT_TRUE(gMultiWindow) << "the sequence ended before its last step";
}

TEST_F(StartupTest, ContinuingFailureShowsItsMessageAndGoesOn)
{
    RecordingMessageSink messages;
    std::vector<LoadStep> steps = recordingSteps(QStringLiteral("B"), LoadFailureRule::ReportAndContinue);
    steps[1].failureTitle = QStringLiteral("変換テーブル読み込み");
    const StartupOutcome outcome = RunStartupSequence(*m_settings, folders(), steps);

    EXPECT_TRUE(outcome.ready);
    EXPECT_EQ(m_ran.size(), 3);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests().front().title, QStringLiteral("変換テーブル読み込み"));
    EXPECT_EQ(messages.requests().front().icon, MessageIcon::Warning);
}

TEST_F(StartupTest, FailureWithoutTextStillNamesTheStep)
{
    RecordingMessageSink messages;
    const StartupOutcome outcome =
        RunStartupSequence(*m_settings, folders(), {{QStringLiteral("LoadSteam"), [] { throw 42; }, {}, {}}});
    EXPECT_FALSE(outcome.ready);
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("LoadSteam")));
}

TEST(HelpFilePath, JoinsWithoutDoubledSeparator)
{
    EXPECT_EQ(HelpFilePath(QStringLiteral("/")), QStringLiteral("/help/index.html"));
    EXPECT_EQ(HelpFilePath(QStringLiteral("/opt/orvel")), QStringLiteral("/opt/orvel/help/index.html"));
    EXPECT_EQ(HelpFilePath(QStringLiteral("/opt/orvel/")), QStringLiteral("/opt/orvel/help/index.html"));
}

TEST(ReferenceDataLoadSteps, RunInTheLoadersOrderWithTheirFailureRules)
{
    const std::vector<LoadStep> steps = ReferenceDataLoadSteps();
    QStringList names;
    QStringList goingOn;
    for (const LoadStep &step : steps) {
        names << step.name;
        EXPECT_TRUE(bool(step.run)) << step.name.toStdString();
        if (step.onFailure == LoadFailureRule::ReportAndContinue)
            goingOn << step.name;
    }
    EXPECT_EQ(names, (QStringList {
                         QStringLiteral("LoadPipeThickness"), QStringLiteral("LoadLiquidProps"),
                         QStringLiteral("LoadGasProps"), QStringLiteral("LoadSteam"),
                         QStringLiteral("LoadOrificeData"), QStringLiteral("LoadIntegralData"),
                         QStringLiteral("LoadVortexData"), QStringLiteral("LoadTEData"),
                         QStringLiteral("LoadValveSpec"), QStringLiteral("LoadValveDia"),
                         QStringLiteral("LoadUnitTable"), QStringLiteral("LoadPressLossData"),
                         QStringLiteral("LoadMaterials"), QStringLiteral("LoadCableData"),
                         QStringLiteral("LoadConvertTables"),
                     }));
    EXPECT_EQ(goingOn, (QStringList {QStringLiteral("LoadPipeThickness"), QStringLiteral("LoadMaterials"),
                                     QStringLiteral("LoadCableData"), QStringLiteral("LoadConvertTables")}));
}

TEST_F(StartupTest, CompleteReferenceFolderLoadsWithoutAnyMessage)
{
    RecordingMessageSink messages;
    SyntheticData::writeFolder(m_dir.path());
    const StartupOutcome outcome = RunStartupSequence(*m_settings, folders(), ReferenceDataLoadSteps());
    EXPECT_TRUE(outcome.ready);
    EXPECT_TRUE(messages.requests().empty()) << messages.lastText().toStdString();
}

TEST_F(StartupTest, MissingReferenceFileStopsWithItsNameAndLoadsNothingAfter)
{
    RecordingMessageSink messages;
    SyntheticData::writeFolder(m_dir.path());
    ASSERT_TRUE(QFile::remove(m_dir.filePath(QStringLiteral("Steam.dat"))));
    const StartupOutcome outcome = RunStartupSequence(*m_settings, folders(), ReferenceDataLoadSteps());
    EXPECT_FALSE(outcome.ready);
    EXPECT_EQ(outcome.failedStep, QStringLiteral("LoadSteam"));
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("Steam.dat")));
    EXPECT_TRUE(messages.lastText().endsWith(QStringLiteral("プログラムを終了します。")));
    EXPECT_EQ(messages.lastText().count(QStringLiteral("プログラムを終了します。")), 1) << "said once";
    EXPECT_EQ(messages.requests().front().icon, MessageIcon::Critical);
}

class SplashTest : public StartupTest
{
protected:
    int m_handOvers = 0;
    std::unique_ptr<frmSplash> makeSplash()
    {
        return std::make_unique<frmSplash>([this] { ++m_handOvers; });
    }
};

TEST_F(SplashTest, KeyHandsOverOnlyOnceReady)
{
    auto splash = makeSplash();
    splash->show();
    QTest::keyClick(splash.get(), Qt::Key_A);
    EXPECT_EQ(m_handOvers, 0) << "not ready before loading";

    // A key that arrives while a loader runs (a loader's dialog runs its own
    // event loop) does nothing either.
    std::vector<LoadStep> steps {{QStringLiteral("dialog"), [&] { QTest::keyClick(splash.get(), Qt::Key_B); }, {}, {}}};
    ASSERT_TRUE(splash->load(*m_settings, folders(), steps).ready);
    EXPECT_EQ(m_handOvers, 0);

    QTest::keyClick(splash.get(), Qt::Key_Space);
    EXPECT_EQ(m_handOvers, 1);
    EXPECT_FALSE(splash->isVisible());
    splash->ShowMainWindow();
    EXPECT_EQ(m_handOvers, 1) << "the hand-over happens once";
}

TEST_F(SplashTest, TimerHandsOverWithoutKey)
{
    auto splash = makeSplash();
    ASSERT_TRUE(splash->load(*m_settings, folders(), {}).ready);
    splash->show();
    QTRY_COMPARE_WITH_TIMEOUT(m_handOvers, 1, frmSplash::kHandOverMs + 3000);
}

TEST_F(SplashTest, MissingReferenceFileStopsBeforeAnyMainWindow)
{
    RecordingMessageSink messages;
    auto splash = makeSplash();
    // A loader that finds its file missing in the program folder.
    std::vector<LoadStep> steps {{QStringLiteral("LoadSteam"), [] {
                                      if (!QFile::exists(ProgramFilePath(QStringLiteral("Steam.dat"))))
                                          throw std::runtime_error("Steam.dat が見つかりません。");
                                  },
                                  LoadFailureRule::StopProgram, {}}};
    const StartupOutcome outcome = splash->load(*m_settings, folders(), steps);

    EXPECT_FALSE(outcome.ready);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Steam.dat が見つかりません。\nプログラムを終了します。"));
    QTest::keyClick(splash.get(), Qt::Key_Return);
    splash->ShowMainWindow();
    EXPECT_EQ(m_handOvers, 0);
}

} // namespace
