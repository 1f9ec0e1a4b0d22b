#pragma once

// Project files written by the converter tests and the converter's tables
// read from the shipped data folder.

#include "common/message_box.h"
#include "common/seq_file.h"
#include "converter/converter_tables.h"
#include "shell/tag_table.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <vector>

// One row of a project file: (field, text); the other fields empty.
using FileRow = std::map<int, QString>;

// The bytes of a project file: the header of the version, then the rows.
inline QByteArray ProjectBytes(const QString &version, const std::vector<FileRow> &rows)
{
    SeqWriter writer;
    const auto writeRow = [&writer](const FileRow &row) {
        for (int field = 0; field <= kTagLastField; ++field) {
            const auto found = row.find(field);
            writer.writeText(found == row.end() ? QString() : found->second,
                             field == kTagLastField ? SeqWriter::LineEnd::End : SeqWriter::LineEnd::Open);
        }
    };
    writeRow({{0, version}});
    for (const FileRow &row : rows)
        writeRow(row);
    return writer.bytes();
}

class ConverterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QString error;
        ASSERT_TRUE(LoadConvertTables(QStringLiteral(ORVEL_SOURCE_DATA_DIR), tables, &error)) << error.toStdString();
    }

    QString writeProject(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir dir;
    ConverterTables tables;
    RecordingMessageSink messages;
};

// Records whose every list position is valid, so each writer completes.
inline FileRow DPFlowRow(const QString &tag, const QString &type, const QString &element)
{
    return {{0, tag}, {2, element}, {3, "0"}, {5, "0"}, {8, "0"}, {10, "0"}, {12, "0"}, {14, "0"}, {18, "0"},
            {29, "0"}, {30, "65.1"}, {kRecordTypeField, type}};
}

inline FileRow ControlValveRow(const QString &tag)
{
    return {{0, tag}, {2, "0"}, {4, "0"}, {6, "0"}, {7, "True"}, {10, "0"}, {12, "0"}, {14, "0"}, {16, "0"},
            {18, "0"}, {20, "0"}, {26, "52.7"}, {28, "JIS10K"}, {37, "12"}, {kRecordTypeField, "CV"}};
}

inline FileRow ThermowellRow(const QString &tag, const QString &version)
{
    return {{0, tag}, {2, "0"}, {4, "0"}, {6, "0"}, {8, "0"}, {10, "0"}, {11, "0"}, {14, "0"}, {20, "0"},
            {22, "0"}, {30, "2.2"}, {38, "1.25"}, {39, "0"}, {41, "2.15"}, {42, "0"}, {44, "0.5"}, {45, "0"},
            {49, version}, {kRecordTypeField, "TW"}};
}
