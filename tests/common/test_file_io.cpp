// Whole-file reading and saving: the reasons of a failure are our own
// Japanese words, never the English texts of the system; a save that cannot
// be written leaves the old file. And the folder a new file is proposed in.
#include "common/app_paths.h"
#include "common/file_io.h"
#include "support/failing_writes.h"
#include "support/temporary_home.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

bool HasLatinWords(const QString &text)
{
    for (const QChar c : text)
        if (c.isLetter() && c.unicode() < 128)
            return true;
    return false;
}

TEST(FileIo, FailuresGiveJapaneseReasons)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("plant"));
    ASSERT_TRUE(QDir().mkpath(folder));

    struct Case {
        QString path;
        bool saving;
        QString reason;
    };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("missing/plant.orv")), true, QStringLiteral("保存先のフォルダーがありません")},
        {folder, true, QStringLiteral("同じ名前のフォルダーがあります")},
        {folder, false, QStringLiteral("ファイルではなくフォルダーです")},
    };
    for (const Case &c : cases) {
        QString error;
        if (c.saving)
            EXPECT_FALSE(SaveWholeFile(c.path, QByteArrayLiteral("x"), &error));
        else
            EXPECT_FALSE(ReadWholeFile(c.path, &error).has_value());
        EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
        // The path aside, nothing of the message is English.
        EXPECT_FALSE(HasLatinWords(QString(error).remove(c.path))) << error.toStdString();
    }

    QString error;
    EXPECT_FALSE(ReadWholeFile(dir.filePath(QStringLiteral("none.orv")), &error).has_value());
    EXPECT_TRUE(error.endsWith(QStringLiteral("が見つかりません。"))) << error.toStdString();
}

TEST(FileIo, SavedBytesReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plant.orv"));
    ASSERT_TRUE(SaveWholeFile(path, QByteArrayLiteral("\"3.0.0\"\r\n")));
    EXPECT_EQ(ReadWholeFile(path).value(), QByteArrayLiteral("\"3.0.0\"\r\n"));
}

TEST(FileIo, AWriteThatFailsLeavesTheOldFileAndSaysWhy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("table.dat"));
    ASSERT_TRUE(SaveWholeFile(path, "old contents\r\n"));

    QString error;
    {
        // A disk that takes no more bytes: the written bytes fail only when
        // they are flushed.
        FailingWrites failing;
        EXPECT_FALSE(SaveWholeFile(path, QByteArray("new contents\r\n"), &error));
    }
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_EQ(ReadWholeFile(path), QByteArray("old contents\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {QStringLiteral("table.dat")});
}

TEST(FileIo, NewFilesAreProposedInTheDocumentsFolderOrHome)
{
    QTemporaryDir home;
    const QString documents = home.filePath(QStringLiteral("Documents"));
    EXPECT_EQ(DocumentsOrHomeFolder(documents, home.path()), home.path());
    EXPECT_EQ(DocumentsOrHomeFolder(QString(), home.path()), home.path());
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    EXPECT_EQ(DocumentsOrHomeFolder(documents, home.path()), documents);
}

// A file dialog opens in the folder of the current file, else in the
// documents folder, else at home: never in the folder the program happened
// to be started from.
TEST(FileIo, FileDialogsOpenInTheCurrentFilesFolderElseDocumentsElseHome)
{
    QTemporaryDir home;
    const TemporaryHome temporaryHome(home.path());
    const QString documents = home.filePath(QStringLiteral("Documents"));
    const QString plant = home.filePath(QStringLiteral("plant"));
    ASSERT_TRUE(QDir().mkpath(plant));
    EXPECT_EQ(FileDialogFolder(QString()), home.path());
    ASSERT_TRUE(QDir().mkpath(documents));
    EXPECT_EQ(FileDialogFolder(QString()), documents);
    EXPECT_EQ(FileDialogFolder(plant + QStringLiteral("/計装.orv")), plant);
    EXPECT_EQ(FileDialogFolder(home.filePath(QStringLiteral("gone/計装.orv"))), documents);
}

} // namespace
