#pragma once
// What the record tests of every sheet check alike: a tag table stored in a
// project file and read back, and the one message a damaged record gives.
#include "common/bounded_array.h"
#include "common/message_box.h"
#include "shell/project_file.h"
#include "shell/tag_table.h"

#include <QStringList>
#include <QStringView>

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

// A field of a stored record and its text.
using StoredField = std::pair<int, QStringView>;

// Writes the texts into their fields of a row of a tag table.
inline void SetFields(Array2<QString> &table, int row, std::initializer_list<StoredField> fields)
{
    for (const auto &[field, text] : fields)
        table(row, field) = text.toString();
}

// The first count rows of the table as a project file written and read
// again gives them back (an empty table, and a failure, if it cannot be
// read).
inline Array2<QString> ThroughProjectFile(const Array2<QString> &table, std::int16_t count)
{
    QString error;
    const std::optional<ProjectData> opened = ParseProjectFile(ProjectFileBytes(table, count), &error);
    EXPECT_TRUE(opened.has_value()) << error.toStdString();
    return opened ? opened->table : NewTagTable();
}

// The one message shown (a failure and nullptr if there was not exactly
// one), which names each of parts: the tag and the failed fields.
inline const MessageRequest *ExpectOneMessageNaming(const RecordingMessageSink &sink, const QStringList &parts)
{
    if (sink.requests().size() != 1u) {
        ADD_FAILURE() << sink.requests().size() << " messages instead of one: "
                      << sink.texts().join(u'|').toStdString();
        return nullptr;
    }
    const MessageRequest &message = sink.requests().front();
    for (const QString &part : parts)
        EXPECT_TRUE(message.text.contains(part)) << part.toStdString() << " is not named in "
                                                 << message.text.toStdString();
    return &message;
}
