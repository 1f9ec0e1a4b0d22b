#pragma once

// A program folder holding a copy of the shipped ValveSpec.dat, loaded into
// the catalogue tables; messages are recorded.

#include "common/app_paths.h"
#include "common/message_box.h"
#include "properties/reference_loading.h"
#include "properties/reference_tables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class CatalogueFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ResetReferenceTables();
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVEL_SOURCE_DATA_DIR "/ValveSpec.dat"), specPath()));
        // The copy keeps the source's permissions; the editor writes it.
        QFile::setPermissions(specPath(), QFile::ReadOwner | QFile::WriteOwner);
        gAppPath = m_dir.path();
        ASSERT_TRUE(LoadValveSpec().ok);
    }

    void TearDown() override { ResetReferenceTables(); }

    QString specPath() const { return QDir(m_dir.path()).filePath(QStringLiteral("ValveSpec.dat")); }
    QByteArray specBytes() const
    {
        QFile file(specPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    RecordingMessageSink sink {MessageAnswer::Ok};
};
