#pragma once

// Test doubles for the tag table: a tag list that keeps its rows in memory
// and a calculation sheet that stores a few fields.

#include "common/calc_error.h"
#include "common/message_box.h"
#include "shell/calc_form.h"
#include "shell/duct_file.h"
#include "shell/project_file.h"
#include "shell/tag_list_operations.h"
#include "shell/tag_table.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

class FakeTagList : public TagListView
{
public:
    int selectedRow() const override { return selected; }
    void selectRow(int position) override { selected = position; }
    void setRows(const QStringList &texts) override { rows = texts; }
    void insertRow(int position, const QString &text) override { rows.insert(position, text); }
    void removeRow(int position) override { rows.removeAt(position); }
    void setRowText(int position, const QString &text) override { rows[position] = text; }
    void showListNo(const QString &text) override { listNo = text; }
    void setCaption(const QString &text) override { caption = text; }

    QStringList rows;
    int selected = -1;
    QString listNo;
    QString caption;
};

// A sheet of a given type: its add writes tag number, service, type and
// field 2 (and field 3 only when writeField3 is set); its get records the
// rows it loaded.
class TestSheet : public CalcForm
{
public:
    explicit TestSheet(QString type, bool stores = true, bool tagBox = true)
        : m_type(std::move(type)), m_stores(stores), m_tagBox(tagBox)
    {
    }

    QString calcType() const override { return m_type; }
    bool hasTagBox() const override { return m_tagBox; }
    QString tagNo() const override { return tag; }
    bool storesRecords() const override { return m_stores; }

    void addRecord(std::int16_t &row) override
    {
        gTagData(row, kTagNoField) = tag;
        gTagData(row, kServiceField) = service;
        gTagData(row, kRecordTypeField) = gCalcType;
        if (failAfterWriting)
            throw CalcError(CalcError::Kind::Overflow);
        gTagData(row, 2) = value;
        if (writeField3)
            gTagData(row, 3) = value;
        gDataModified = true;
    }

    void getRecord(std::int16_t &row) override
    {
        if (gTagData(row, kRecordTypeField) != gCalcType)
            return;
        if (failOnLoad)
            throw CalcError(CalcError::Kind::TypeMismatch);
        loadedRows.push_back(row);
    }

    QString tag;
    QString service = QStringLiteral("用途");
    QString value = QStringLiteral("1");
    bool writeField3 = false;
    bool failAfterWriting = false;
    bool failOnLoad = false;
    std::vector<int> loadedRows;

private:
    QString m_type;
    bool m_stores;
    bool m_tagBox;
};

// Resets the shell's tables and registry around each test and records the
// messages (answering Yes unless scripted otherwise).
class TagTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetTagTable();
        ResetDuctTable();
        ClearCalcFormRegistry();
        gCalcType.clear();
        gProjectFile.clear();
        gDuctFile.clear();
        gDuctTitle.clear();
    }

    void TearDown() override
    {
        ClearCalcFormRegistry();
        ResetTagTable();
        ResetDuctTable();
        gCalcType.clear();
        gProjectFile.clear();
        gDuctFile.clear();
    }

    // Registers a sheet; activating it makes its type gCalcType and counts.
    TestSheet &addSheet(const QString &type, bool stores = true, bool tagBox = true)
    {
        m_sheets.push_back(std::make_unique<TestSheet>(type, stores, tagBox));
        TestSheet *sheet = m_sheets.back().get();
        RegisterCalcForm({type, [this, sheet] { gCalcType = sheet->calcType(); activations.append(sheet->calcType()); },
                          [sheet] { return sheet; }});
        return *sheet;
    }

    // Fills rows 1..tags.size() with the given tag numbers and types (field 2
    // "row N") and sets gTagCount, keeping the list in step.
    void fillTable(const std::vector<std::pair<QString, QString>> &tags)
    {
        int row = 1;
        for (const auto &[tag, type] : tags) {
            gTagData(row, kTagNoField) = tag;
            gTagData(row, kRecordTypeField) = type;
            gTagData(row, 2) = QStringLiteral("row %1").arg(row);
            ++row;
        }
        gTagCount = std::int16_t(tags.size());
        list.rows.clear();
        for (int r = 1; r <= gTagCount; ++r)
            list.rows.append(TagListRowText(r));
    }

    QStringList tableTags() const
    {
        QStringList tags;
        for (int row = 1; row <= gTagCount; ++row)
            tags.append(gTagData(row, kTagNoField));
        return tags;
    }

    QStringList tableRowTexts() const
    {
        QStringList texts;
        for (int row = 1; row <= gTagCount; ++row)
            texts.append(TagListRowText(row));
        return texts;
    }

    RecordingMessageSink messages {MessageAnswer::Yes};
    FakeTagList list;
    QStringList activations;

private:
    std::vector<std::unique_ptr<TestSheet>> m_sheets;
};
