#pragma once

// A temporary program folder holding a copy of the shipped reference data,
// loaded into the tables through the start-up loaders; gAppPath points at it
// and every message is recorded. Each test starts from the shipped files, so
// an editor's save or an edit in memory never reaches the next test.

#include "common/app_paths.h"
#include "common/message_box.h"
#include "properties/reference_loading.h"
#include "properties/reference_tables.h"
#include "support/failing_writes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class ShippedDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QDir source(QStringLiteral(ORVEL_SOURCE_DATA_DIR));
        for (const QString &name : source.entryList({QStringLiteral("*.dat")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(source.filePath(name), m_dir.filePath(name)));
        gAppPath = m_dir.path();
        ResetReferenceTables();
        const LoadResult loaded = LoadAllReferenceData();
        ASSERT_TRUE(loaded.ok) << loaded.message.toStdString();
        messages.clear();
    }
    void TearDown() override { ResetReferenceTables(); }

    QString path(const QString &fileName) const { return m_dir.filePath(fileName); }

    static QByteArray shippedBytes(const QString &fileName)
    {
        QFile file(QStringLiteral(ORVEL_SOURCE_DATA_DIR "/") + fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QByteArray bytes(const QString &fileName) const
    {
        QFile file(path(fileName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    RecordingMessageSink messages;
};
