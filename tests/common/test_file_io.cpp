// Whole-file saving: a save that cannot be written leaves the old file.
#include "common/file_io.h"
#include "support/failing_writes.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SaveWholeFile, AWriteThatFailsLeavesTheOldFileAndSaysWhy)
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

} // namespace
