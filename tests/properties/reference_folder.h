#pragma once

// A temporary program folder for the loaders: gAppPath points at it, the
// reference tables start empty and every message is recorded.

#include "common/app_paths.h"
#include "common/message_box.h"
#include "properties/reference_tables.h"
#include "support/synthetic_reference_data.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class ReferenceFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        gAppPath = m_dir.path();
        ResetReferenceTables();
    }

    void TearDown() override { ResetReferenceTables(); }

    QString path(const QString &fileName) const { return QDir(m_dir.path()).filePath(fileName); }

    void write(const QString &fileName, const QByteArray &bytes) const
    {
        SyntheticData::writeFile(m_dir.path(), fileName, bytes);
    }

    void write(const QString &fileName, const SyntheticData::ValueList &values, int perLine = 1) const
    {
        write(fileName, SyntheticData::encode(values, perLine));
    }

    // Copies tests/fixtures/<fixture> into the folder as fileName.
    void copyFixture(const QString &fixture, const QString &fileName) const
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVEL_TEST_FIXTURE_DIR "/") + fixture, path(fileName)));
    }

    // The complete made-up value list of a file with its last count values
    // dropped.
    static SyntheticData::ValueList shortened(const QString &fileName, int count)
    {
        SyntheticData::ValueList values = SyntheticData::values(fileName);
        values.resize(values.size() - std::size_t(count));
        return values;
    }

    QTemporaryDir m_dir;
    RecordingMessageSink m_messages;
};
