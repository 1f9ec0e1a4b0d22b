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
#include <functional>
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

// A sheet's own record with one list position emptied at a time. Each
// needed position is named on the first load, alone, and the record the
// sheet stores after that load loads without a word; an accepted one (a
// list the sheet may leave without an entry) loads without a word. The
// record as stored loads without a word too. loadAndStore loads row 1 of a
// table into a fresh sheet and returns the row that sheet stores.
inline void ExpectEmptyPositionsNamedOnce(RecordingMessageSink &sink, const Array2<QString> &record,
                                          const std::function<Array2<QString>(const Array2<QString> &)> &loadAndStore,
                                          const std::function<QString(int)> &fieldName,
                                          std::initializer_list<int> needed, std::initializer_list<int> accepted)
{
    sink.clear();
    loadAndStore(record);
    EXPECT_TRUE(sink.requests().empty()) << sink.texts().join(u'|').toStdString();
    for (const int field : needed) {
        Array2<QString> damaged = record;
        damaged(1, field).clear();
        sink.clear();
        const Array2<QString> stored = loadAndStore(damaged);
        ExpectOneMessageNaming(sink, {QStringLiteral("項目 %1（%2）：「」").arg(field).arg(fieldName(field))});
        sink.clear();
        loadAndStore(stored);
        EXPECT_TRUE(sink.requests().empty()) << "stored after field " << field << " was named: "
                                             << sink.texts().join(u'|').toStdString();
    }
    for (const int field : accepted) {
        Array2<QString> empty = record;
        empty(1, field).clear();
        sink.clear();
        loadAndStore(empty);
        EXPECT_TRUE(sink.requests().empty()) << "field " << field << ": " << sink.texts().join(u'|').toStdString();
    }
}
