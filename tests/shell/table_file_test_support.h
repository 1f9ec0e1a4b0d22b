#pragma once

// The fixture of the project-file and duct-list-file tests: a tag-table test
// with a temporary folder for the files it writes and reads.

#include "tag_test_support.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

class TableFileTest : public TagTableTest
{
protected:
    void SetUp() override
    {
        TagTableTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    static void writeBytes(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The file's bytes; empty when it cannot be read.
    static QByteArray readBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};
