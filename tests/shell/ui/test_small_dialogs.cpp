// The user-program list and its file, the issuer-name dialog and the
// version box.
#include "common/app_paths.h"
#include "common/message_box.h"
#include "common/shift_jis.h"
#include "shell/issuer_name_store.h"
#include "shell/ui/frm_about.h"
#include "shell/ui/frm_reg_company.h"
#include "shell/ui/frm_user_program.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

bool AllEmpty(const UserProgramList &programs)
{
    for (int i = 0; i < kUserProgramCount; ++i)
        if (!programs(i, 0).isEmpty() || !programs(i, 1).isEmpty())
            return false;
    return true;
}

class UserProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        savedAppPath = gAppPath;
        gAppPath = dir.path();
        fixture = ReadBytes(QStringLiteral(ORVEL_TEST_FIXTURE_DIR "/UserProgram.dat"));
        ASSERT_FALSE(fixture.isEmpty());
    }
    void TearDown() override { gAppPath = savedAppPath; }

    QString filePath() const { return ProgramFilePath(QStringLiteral("UserProgram.dat")); }

    QTemporaryDir dir;
    QString savedAppPath;
    QByteArray fixture;
    RecordingMessageSink messages;
};

TEST_F(UserProgramTest, FileRoundTripIsByteExact)
{
    WriteBytes(filePath(), fixture);
    const UserProgramList programs = ReadUserProgramFile(filePath());
    EXPECT_EQ(programs(0, 0), QStringLiteral("電卓"));
    EXPECT_EQ(programs(0, 1), QStringLiteral("C:\\Program Files\\計算\\calc.exe"));
    EXPECT_EQ(programs(1, 0), QString());
    EXPECT_EQ(programs(1, 1), QString());
    EXPECT_EQ(programs(2, 0), QStringLiteral("ﾒﾓ帳ソフト表示"));
    EXPECT_EQ(programs(2, 1), QStringLiteral("/usr/bin/editor"));

    // Saved through the dialog, unchanged, the file is the same bytes.
    UserProgramList list = programs;
    frmUserProgram dialog(list);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("プログラム登録"));
    EXPECT_EQ(dialog.titleBox(2)->text(), QStringLiteral("ﾒﾓ帳ソフト表示"));
    QFile::remove(filePath());
    ASSERT_TRUE(dialog.registerPrograms());
    EXPECT_EQ(ReadBytes(filePath()), fixture);
}

TEST_F(UserProgramTest, MissingOrShortFileGivesAnEmptyList)
{
    EXPECT_TRUE(AllEmpty(ReadUserProgramFile(filePath())));
    WriteBytes(filePath(), ShiftJis::encode(QStringLiteral("\"a\",\"b\",\"c\",\"d\",\"e\",")));
    EXPECT_TRUE(AllEmpty(ReadUserProgramFile(filePath())));
    // Line ends between the values do not matter to the reader.
    WriteBytes(filePath(), ShiftJis::encode(QStringLiteral("\"a\",\"b\"\r\n\"c\",\"d\"\r\n\"e\",\"f\"\r\n")));
    EXPECT_EQ(ReadUserProgramFile(filePath())(2, 1), QStringLiteral("f"));
}

TEST_F(UserProgramTest, SavingStripsQuotesAndAnnouncesTheNewTitles)
{
    UserProgramList list = EmptyUserProgramList();
    frmUserProgram dialog(list);
    QSignalSpy saved(&dialog, &frmUserProgram::programsSaved);
    dialog.titleBox(0)->setText(QStringLiteral("計算書"));
    dialog.pathBox(0)->setText(QStringLiteral("\"C:\\Tools\\calc.exe\""));
    dialog.titleBox(1)->setText(QStringLiteral("エディタ"));
    dialog.pathBox(1)->setText(QStringLiteral("C:\\Tools\\edit.exe\""));
    dialog.pathBox(2)->setText(QStringLiteral("\"C:\\Tools\\a b.exe"));
    ASSERT_TRUE(dialog.registerPrograms());
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(dialog.pathBox(0)->text(), QStringLiteral("C:\\Tools\\calc.exe"));
    EXPECT_EQ(list(0, 0), QStringLiteral("計算書"));
    EXPECT_EQ(list(0, 1), QStringLiteral("C:\\Tools\\calc.exe"));
    EXPECT_EQ(list(1, 1), QStringLiteral("C:\\Tools\\edit.exe"));
    EXPECT_EQ(list(2, 0), QString());
    EXPECT_EQ(list(2, 1), QStringLiteral("C:\\Tools\\a b.exe"));
    EXPECT_EQ(ReadBytes(filePath()),
              ShiftJis::encode(QStringLiteral("\"計算書\",\"C:\\Tools\\calc.exe\",\"エディタ\",\"C:\\Tools\\edit.exe\","
                                              "\"\",\"C:\\Tools\\a b.exe\",")));
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(UserProgramTest, UnwritableFolderKeepsTheListAndTheWindow)
{
    gAppPath = dir.filePath(QStringLiteral("missing/folder"));
    UserProgramList list = EmptyUserProgramList();
    list(0, 0) = QStringLiteral("元");
    frmUserProgram dialog(list);
    dialog.titleBox(0)->setText(QStringLiteral("新"));
    EXPECT_FALSE(dialog.registerPrograms());
    EXPECT_EQ(list(0, 0), QStringLiteral("元"));
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].title, QStringLiteral("プログラム登録"));
    EXPECT_EQ(dialog.result(), 0);
}

TEST_F(UserProgramTest, DroppedFilesKeepTheLastProgram)
{
    EXPECT_EQ(DroppedProgramPath({QStringLiteral("C:\\a\\one.exe"), QStringLiteral("C:\\a\\two.txt"),
                                  QStringLiteral("C:\\a\\THREE.EXE")},
                                 QString()),
              QStringLiteral("C:\\a\\THREE.EXE"));
    EXPECT_EQ(DroppedProgramPath({QStringLiteral("C:\\a\\notes.txt")}, QStringLiteral("old")),
              QStringLiteral("old"));
}

TEST_F(UserProgramTest, StartingRunsNoShellAndRefusesWhatIsNoProgram)
{
    EXPECT_FALSE(StartUserProgram(QString()));
    EXPECT_TRUE(messages.requests().empty());

    const QString text = dir.filePath(QStringLiteral("readme.txt"));
    WriteBytes(text, "text");
    EXPECT_FALSE(StartUserProgram(text));
    EXPECT_EQ(messages.requests().size(), 1u);

    // A command line in the path box is no file: nothing runs.
    const QString marker = dir.filePath(QStringLiteral("marker"));
    EXPECT_FALSE(StartUserProgram(QStringLiteral("/bin/sh -c 'touch ") + marker + QStringLiteral("'")));
    EXPECT_FALSE(StartUserProgram(QStringLiteral("/bin/true; touch ") + marker));
    EXPECT_EQ(messages.requests().size(), 3u);
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("プログラムが見つからないか")));
}

// Types text into the box key by key.
void TypeText(QWidget *box, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown),
                        Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

TEST(IssuerNameTest, TypingStopsAtFortyBytes)
{
    QString issuer;
    frmRegCompany dialog(issuer);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("発行者名の編集"));
    IssuerNameEdit *box = dialog.companyBox();

    // 40 half-width characters: a further character is refused.
    const QString forty(40, QLatin1Char('a'));
    box->setText(forty);
    box->setCursorPosition(40);
    TypeText(box, QStringLiteral("b漢"));
    EXPECT_EQ(box->text(), forty);

    // At 39 bytes a double-byte character is accepted and gives 41 bytes.
    box->setText(QString(39, QLatin1Char('a')));
    box->setCursorPosition(39);
    TypeText(box, QStringLiteral("漢x"));
    EXPECT_EQ(box->text(), QString(39, QLatin1Char('a')) + QStringLiteral("漢"));
    EXPECT_EQ(ShiftJis::byteLength(box->text()), 41);

    // Backspace always passes.
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QString(39, QLatin1Char('a')));

    // Enter does nothing.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), QString(39, QLatin1Char('a')));
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_FALSE(issuer.size());
}

TEST(IssuerNameTest, PastedTextIsCutAtFortyBytes)
{
    QString issuer;
    frmRegCompany dialog(issuer);
    IssuerNameEdit *box = dialog.companyBox();

    // 25 full-width characters (50 bytes) pasted into an empty box.
    const QString pasted = QStringLiteral("オルヴェル計装設計株式会社技術本部第一設計課計装係");
    ASSERT_EQ(ShiftJis::byteLength(pasted), 50);
    QApplication::clipboard()->setText(pasted);
    box->paste();
    EXPECT_EQ(box->text(), pasted.left(20));

    // Pasted into the middle, only the pasted part is cut, a double-byte
    // character crossing byte 40 staying whole.
    box->setText(QString(31, QLatin1Char('a')));
    box->setCursorPosition(10);
    QApplication::clipboard()->setText(QStringLiteral("ＡＢＣＤＥＦ"));
    box->paste();
    EXPECT_EQ(box->text(), QString(10, QLatin1Char('a')) + QStringLiteral("ＡＢＣＤＥ") + QString(21, QLatin1Char('a')));
    EXPECT_EQ(box->cursorPosition(), 15);

    // Text committed by an input method is cut the same way.
    box->setText(QString(36, QLatin1Char('a')));
    box->setCursorPosition(36);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("計装設計"));
    QApplication::sendEvent(box, &commit);
    EXPECT_EQ(box->text(), QString(36, QLatin1Char('a')) + QStringLiteral("計装"));

    // A stored name longer than 40 bytes stays until a character is typed,
    // which is refused and cuts the name.
    box->setText(pasted);
    EXPECT_EQ(box->text(), pasted);
    TypeText(box, QStringLiteral("x"));
    EXPECT_EQ(box->text(), pasted.left(20));
}

TEST(IssuerNameTest, OkStoresTheNameAndCancelChangesNothing)
{
    StoreIssuerName(QStringLiteral("旧社名"));
    QString issuer = QStringLiteral("旧社名");
    {
        frmRegCompany dialog(issuer);
        EXPECT_EQ(dialog.companyBox()->text(), QStringLiteral("旧社名"));
        dialog.companyBox()->setText(QStringLiteral("新社名"));
        dialog.reject();
    }
    EXPECT_EQ(issuer, QStringLiteral("旧社名"));
    EXPECT_EQ(ReadStoredIssuerName(), QStringLiteral("旧社名"));

    frmRegCompany dialog(issuer);
    dialog.companyBox()->setText(QStringLiteral("オルヴェル計装設計株式会社"));
    dialog.confirm();
    EXPECT_EQ(issuer, QStringLiteral("オルヴェル計装設計株式会社"));
    EXPECT_EQ(ReadStoredIssuerName(), QStringLiteral("オルヴェル計装設計株式会社"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(AboutTest, VersionAndIconSequence)
{
    frmAbout about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("ORVELⅡのﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(about.versionLabel()->text(), QStringLiteral("Ver.3.0.0"));
    EXPECT_EQ(about.timer()->interval(), 50);
    EXPECT_TRUE(about.timer()->isActive());

    QRandomGenerator random(7);
    bool sawBackToStart = false;
    bool sawOnToThree = false;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(NextAnimationStep(0, random), 1);
        EXPECT_EQ(NextAnimationStep(1, random), 2);
        EXPECT_EQ(NextAnimationStep(3, random), 4);
        EXPECT_EQ(NextAnimationStep(4, random), 5);
        const auto afterTwo = NextAnimationStep(2, random);
        EXPECT_TRUE(afterTwo == 0 || afterTwo == 3);
        sawBackToStart |= afterTwo == 0;
        const auto afterFive = NextAnimationStep(5, random);
        EXPECT_TRUE(afterFive == 3 || afterFive == 0);
        sawOnToThree |= afterFive == 3;
    }
    EXPECT_TRUE(sawBackToStart);
    EXPECT_TRUE(sawOnToThree);
}

} // namespace
