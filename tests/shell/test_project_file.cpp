#include "table_file_test_support.h"

#include "common/shift_jis.h"
#include "properties/reference_tables.h"

#include <QDir>

#include <map>

namespace {

// One line of a project file: 51 quoted fields, the given ones filled.
QByteArray recordLine(const std::map<int, QString> &fields)
{
    QStringList values;
    for (int field = 0; field <= kTagLastField; ++field) {
        const auto it = fields.find(field);
        values.append(u'"' + (it == fields.end() ? QString() : it->second) + u'"');
    }
    return ShiftJis::encode(values.join(u',')) + "\r\n";
}

QByteArray header(const QString &version)
{
    return recordLine({{0, version}});
}

} // namespace

class ProjectFileTest : public TableFileTest
{
protected:
    // A project of `count` tags with Japanese texts in every field.
    void fillProject(int count)
    {
        for (int row = 1; row <= count; ++row) {
            for (int field = 0; field < kRecordTypeField; ++field)
                gTagData(row, field) = QStringLiteral("計装%1-%2 ｶﾅ,値").arg(row).arg(field);
            const QStringView type = CalcType::RecordTypes[std::size_t(row) % CalcType::RecordTypes.size()];
            gTagData(row, kRecordTypeField) = type.toString();
            if (type == CalcType::Thermowell)
                gTagData(row, 49) = QStringLiteral("Ver 3.0");
        }
        gTagCount = std::int16_t(count);
    }

    // An open project the failing reads must leave alone.
    void openSomeProject()
    {
        fillTable({{"OPEN-1", CalcType::ControlValve.toString()}, {"OPEN-2", CalcType::Thermowell.toString()}});
        gProjectFile = path("open.orv");
        gDataModified = true;
        gCurTag = 2;
        m_before = gTagData;
    }

    void expectOpenProjectUnchanged()
    {
        EXPECT_TRUE(gTagData == m_before);
        EXPECT_EQ(gTagCount, 2);
        EXPECT_EQ(gProjectFile, path("open.orv"));
        EXPECT_TRUE(gDataModified);
        EXPECT_EQ(gCurTag, 2);
    }

private:
    Array2<QString> m_before;
};

TEST_F(ProjectFileTest, ThreeHundredTagsWriteReadWriteGivesTheSameBytes)
{
    fillProject(kMaxTagCount);
    gTagData(0, 7) = QStringLiteral("ヘッダー");
    gProjectFile = path("plant.orv");
    gDataModified = true;
    ASSERT_TRUE(WriteProjectFile());
    EXPECT_FALSE(gDataModified);
    const QByteArray first = readBytes(path("plant.orv"));
    EXPECT_EQ(first.count("\r\n"), 301);
    EXPECT_TRUE(first.startsWith("\"3.0.0\","));
    EXPECT_TRUE(first.endsWith("\r\n"));
    const Array2<QString> written = gTagData;

    ResetTagTable();
    gDataModified = true;
    QString file = path("plant.orv");
    ASSERT_TRUE(ReadProjectFile(file));
    EXPECT_TRUE(messages.requests().empty());
    EXPECT_EQ(gTagCount, kMaxTagCount);
    EXPECT_EQ(gCurTag, 0);
    EXPECT_FALSE(gDataModified);
    EXPECT_TRUE(gTagData == written);

    gProjectFile = path("again.orv");
    ASSERT_TRUE(WriteProjectFile());
    EXPECT_EQ(readBytes(path("again.orv")), first);
}

TEST_F(ProjectFileTest, HeaderOnlyAndZeroByteFilesAreEmptyProjects)
{
    writeBytes(path("header.orv"), header(QStringLiteral("3.0.0")));
    writeBytes(path("zero.orv"), QByteArray());
    for (const QString &name : {QStringLiteral("header.orv"), QStringLiteral("zero.orv")}) {
        openSomeProject();
        QString file = path(name);
        EXPECT_TRUE(ReadProjectFile(file)) << name.toStdString();
        EXPECT_EQ(gTagCount, 0);
        EXPECT_EQ(gProjectFile, path(name));
        EXPECT_FALSE(gDataModified);
        EXPECT_TRUE(gTagData(1, 0).isEmpty()) << "the open project's rows are gone";
    }
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(ProjectFileTest, OlderRecordsAreConverted)
{
    struct Case {
        std::map<int, QString> fields;
        int field;
        QString expected;
    };
    const QString dp = CalcType::DPFlow.toString();
    const Case cases[] = {
        {{{50, "Orifice"}, {2, "3"}}, 50, dp},
        {{{50, "Orifice"}, {2, "3"}}, 2, "3"},
        {{{50, "Nozzle"}, {2, "1"}}, 50, dp},
        {{{50, "Nozzle"}, {2, "1"}}, 2, "6"},
        {{{50, "Nozzle"}}, 2, "5"},
        {{{50, "Venturi"}, {2, "0"}}, 2, "7"},
        {{{50, "Venturi"}, {2, "1"}}, 2, "8"},
        {{{50, "Venturi"}}, 2, "7"},
        {{{50, "TW"}, {49, "Ver 2.2"}, {30, "x"}}, 30, "x"},
        {{{50, "TW"}, {49, "Ver 2.3"}, {30, "x"}}, 30, "x"},
        {{{50, "TW"}, {49, "Ver 2.10"}, {30, "x"}}, 30, " "},
        {{{50, "TW"}, {30, "x"}}, 30, " "},
        {{{50, "TW"}, {30, "x"}}, 49, " "},
        {{{50, "TW"}, {27, "x"}}, 27, "x"},
        {{{50, "CV"}, {37, "3"}, {26, "12"}}, 37, "3"}, // a version 2 file: CV stays
        {{{50, "Pump"}, {2, "1"}, {49, ""}}, 50, "Pump"},
        {{{50, "cv"}, {37, "x"}}, 37, "x"},
    };
    QByteArray bytes = header(QStringLiteral("2.5.1"));
    for (const Case &c : cases)
        bytes += recordLine(c.fields);
    writeBytes(path("old.orv"), bytes);

    QString file = path("old.orv");
    ASSERT_TRUE(ReadProjectFile(file));
    ASSERT_EQ(gTagCount, int(std::size(cases)));
    int row = 1;
    for (const Case &c : cases) {
        EXPECT_EQ(gTagData(row, c.field), c.expected) << "row " << row;
        ++row;
    }
}

TEST_F(ProjectFileTest, OldControlValveRecordsOfVersionOneGetTheBoreFromThePipeTable)
{
    // 15A pipe (JIS G 3454): outside diameter 21.7 mm, wall 3.7 mm.
    gPipeTable(3, 0) = 21.7f;
    gPipeTable(3, 8) = 3.7f;
    gBodySizeNames(3) = QStringLiteral("1/2B");
    writeBytes(path("v1.orv"), header(QStringLiteral("1.2.0"))
                                   + recordLine({{0, "FV-1"}, {50, "CV"}, {37, "3"}, {26, "old"}, {28, "x"}, {29, "y"}})
                                   + recordLine({{0, "TE-1"}, {50, "測温体"}, {37, "3"}}));
    QString file = path("v1.orv");
    const bool read = ReadProjectFile(file);
    ResetReferenceTables();
    ASSERT_TRUE(read);
    EXPECT_EQ(gTagData(1, 26), QStringLiteral("14.3"));
    EXPECT_EQ(gTagData(1, 28), QString());
    EXPECT_EQ(gTagData(1, 37), QStringLiteral("1/2B"));
    EXPECT_EQ(gTagData(1, 29), QStringLiteral("y"));
    EXPECT_EQ(gTagData(2, 37), QStringLiteral("3"));
}

TEST_F(ProjectFileTest, OldControlValveRecordWithBadPipeIndexFailsTheRead)
{
    for (const QString &index : {QStringLiteral("25"), QStringLiteral("-1"), QStringLiteral("abc"), QString()}) {
        openSomeProject();
        messages.clear();
        writeBytes(path("bad.orv"), header(QStringLiteral("1.0")) + recordLine({{0, "FV-9"}, {50, "CV"}, {37, index}}));
        QString file = path("bad.orv");
        EXPECT_FALSE(ReadProjectFile(file)) << index.toStdString();
        expectOpenProjectUnchanged();
        ASSERT_EQ(messages.requests().size(), 1u);
        EXPECT_TRUE(messages.lastText().contains(QStringLiteral("FV-9")));
        EXPECT_EQ(file, path("bad.orv"));
    }
}

TEST_F(ProjectFileTest, HeaderFieldsSurviveAndTheVersionIsTheRunningOne)
{
    std::map<int, QString> fields {{0, "2.0.0"}, {50, "x"}};
    for (int field = 1; field <= 49; ++field)
        fields[field] = QStringLiteral("h%1").arg(field);
    writeBytes(path("h.orv"), recordLine(fields) + recordLine({{0, "A"}, {50, "CV"}}));
    QString file = path("h.orv");
    ASSERT_TRUE(ReadProjectFile(file));
    ASSERT_TRUE(WriteProjectFile());
    fields[0] = QStringLiteral("3.0.0");
    fields[50] = QString();
    EXPECT_EQ(readBytes(path("h.orv")), recordLine(fields) + recordLine({{0, "A"}, {50, "CV"}}));
}

TEST_F(ProjectFileTest, DamagedFileReadsTheSameAfterASave)
{
    // NULs and 0xFF bytes in and between the fields of a file written by an
    // older version: what they read as is saved as it reads.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVEL_TEST_FIXTURE_DIR "/damaged-project-nul-bytes.orv"),
                            path("damaged.orv")));
    QString file = path("damaged.orv");
    ASSERT_TRUE(ReadProjectFile(file)) << messages.texts().join(u'|').toStdString();
    ASSERT_EQ(gTagCount, 7);
    const Array2<QString> first = gTagData;
    // A version field with bytes that begin no character stays a current
    // thermowell record; a NUL before a quote makes a bare value of it.
    EXPECT_EQ(first(5, 49), QStringLiteral("V〓〓\u0003") + QChar(0) + QStringLiteral(" b") + QString(2, QChar(0))
                                + QStringLiteral("er 4.3"));
    EXPECT_EQ(first(5, 28), QString());
    EXPECT_EQ(first(5, 30), QStringLiteral("x"));
    EXPECT_EQ(first(7, 29), QString(16, QChar(0)) + QStringLiteral("””"));

    gProjectFile = path("saved.orv");
    ASSERT_TRUE(WriteProjectFile());
    ResetTagTable();
    file = path("saved.orv");
    ASSERT_TRUE(ReadProjectFile(file));
    EXPECT_TRUE(messages.requests().empty()) << messages.texts().join(u'|').toStdString();
    ASSERT_EQ(gTagCount, 7);
    for (int row = 0; row <= gTagCount; ++row)
        for (int field = 0; field <= kTagLastField; ++field)
            EXPECT_EQ(gTagData(row, field), row == 0 && field == 0 ? FileVersion() : first(row, field))
                << "row " << row << ", field " << field;
}

TEST_F(ProjectFileTest, MoreRowsThanTheTableHoldsAreRefusedWhole)
{
    QByteArray bytes = header(QStringLiteral("3.0.0"));
    for (int row = 1; row <= kMaxTagCount; ++row)
        bytes += recordLine({{0, QStringLiteral("T%1").arg(row)}, {50, "CV"}});
    writeBytes(path("301.orv"), bytes);
    writeBytes(path("302.orv"), bytes + recordLine({{0, "T301"}, {50, "CV"}}));

    openSomeProject();
    QString file = path("302.orv");
    EXPECT_FALSE(ReadProjectFile(file));
    expectOpenProjectUnchanged();
    EXPECT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests().back().icon, MessageIcon::Warning);

    file = path("301.orv");
    EXPECT_TRUE(ReadProjectFile(file));
    EXPECT_EQ(gTagCount, kMaxTagCount);
}

TEST_F(ProjectFileTest, TruncatedFileLeavesTheOpenProjectAlone)
{
    QByteArray bytes = header(QStringLiteral("3.0.0")) + recordLine({{0, "A"}, {50, "CV"}})
                       + recordLine({{0, "B"}, {50, "TW"}});
    bytes.chop(30);
    writeBytes(path("cut.orv"), bytes);
    openSomeProject();
    QString file = path("cut.orv");
    EXPECT_FALSE(ReadProjectFile(file));
    expectOpenProjectUnchanged();
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_TRUE(messages.lastText().contains(path("cut.orv")));
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("3 行目")));
}

TEST_F(ProjectFileTest, FileCutInsideTheLastTextLeavesTheOpenProjectAlone)
{
    // The type of the last record cut after "⊿P F": without its closing
    // quote it is no type at all.
    QByteArray bytes = header(QStringLiteral("3.0.0")) + recordLine({{0, "FE-1"}, {50, "\u22BFP Flow"}});
    bytes.chop(QByteArrayLiteral("low\"\r\n").size());
    ASSERT_TRUE(bytes.endsWith(ShiftJis::encode(QStringLiteral("\"\u22BFP F"))));
    writeBytes(path("cut.orv"), bytes);
    openSomeProject();
    QString file = path("cut.orv");
    EXPECT_FALSE(ReadProjectFile(file));
    expectOpenProjectUnchanged();
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("2 行目"))) << messages.lastText().toStdString();
}

TEST_F(ProjectFileTest, MissingFileIsForgottenWithTheMessage)
{
    openSomeProject();
    QString file = path("gone.orv");
    EXPECT_FALSE(ReadProjectFile(file));
    EXPECT_TRUE(file.isEmpty());
    expectOpenProjectUnchanged();
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("ＯＲＶＥＬのデータファイル\r\n") + path("gone.orv") + QStringLiteral("\r\nが見つかりません。"));
    EXPECT_EQ(messages.requests().back().icon, MessageIcon::Warning);
    EXPECT_TRUE(messages.requests().back().title.isEmpty());

    // At start-up the last file is passed itself and so forgotten.
    gProjectFile = path("gone.orv");
    ReadProjectFile(gProjectFile);
    EXPECT_TRUE(gProjectFile.isEmpty());
}

TEST_F(ProjectFileTest, FailedSaveKeepsTheOldFileAndTheModifiedMark)
{
    fillProject(2);
    gProjectFile = path("keep.orv");
    ASSERT_TRUE(WriteProjectFile());
    const QByteArray saved = readBytes(path("keep.orv"));
    gTagData(1, 1) = QStringLiteral("changed");
    gDataModified = true;

    // Save as into a folder that does not exist, and onto a directory.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.orv")));
    for (const QString &target : {path("missing/new.orv"), path("folder.orv")}) {
        messages.clear();
        EXPECT_FALSE(SaveProjectFileAs([&](const QString &) { return std::optional<QString>(target); }));
        EXPECT_TRUE(gDataModified);
        EXPECT_EQ(gProjectFile, path("keep.orv"));
        ASSERT_EQ(messages.requests().size(), 1u);
        EXPECT_TRUE(messages.lastText().contains(target));
        EXPECT_EQ(messages.requests().back().icon, MessageIcon::None);
    }
    EXPECT_TRUE(QFileInfo(path("folder.orv")).isDir());
    EXPECT_FALSE(QFileInfo::exists(path("missing/new.orv")));
    EXPECT_EQ(readBytes(path("keep.orv")), saved);

    gProjectFile = path("folder.orv");
    EXPECT_FALSE(WriteProjectFile());
    EXPECT_TRUE(gDataModified);
}

TEST_F(ProjectFileTest, EmptyTableIsNotSaved)
{
    writeBytes(path("old.orv"), "untouched");
    gProjectFile = path("old.orv");
    gDataModified = true;
    int asked = 0;
    const SavePathPrompt prompt = [&](const QString &) {
        ++asked;
        return std::optional<QString>(path("new.orv"));
    };
    EXPECT_FALSE(WriteProjectFile());
    EXPECT_FALSE(SaveProjectFileAs(prompt));
    EXPECT_FALSE(SaveCurrentFile(prompt));
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(readBytes(path("old.orv")), QByteArray("untouched"));
    EXPECT_FALSE(QFileInfo::exists(path("new.orv")));
    ASSERT_EQ(messages.requests().size(), 3u);
    EXPECT_EQ(messages.lastText(), QStringLiteral("《 Ｔａｇ Ｌｉｓｔ 》 には、一件もデータが登録されていません。\r"
                                                  "保存する前に 《 Ｔａｇ Ｌｉｓｔ 》 に登録して下さい。"));
    EXPECT_EQ(messages.requests().back().icon, MessageIcon::None);
    EXPECT_TRUE(gDataModified);
}

TEST_F(ProjectFileTest, SaveAsAndOverwriteSave)
{
    fillProject(1);
    gDataModified = true;
    QString filterSeen;
    std::optional<QString> answer;
    const SavePathPrompt prompt = [&](const QString &filter) {
        filterSeen = filter;
        return answer;
    };

    // Cancel: nothing written, no file name.
    EXPECT_FALSE(SaveCurrentFile(prompt));
    EXPECT_EQ(filterSeen, QStringLiteral("ORVELデータ(*.orv)"));
    EXPECT_TRUE(gProjectFile.isEmpty());
    EXPECT_TRUE(gDataModified);
    EXPECT_TRUE(messages.requests().empty());

    // A name without extension is written exactly so.
    answer = path("noext");
    EXPECT_TRUE(SaveCurrentFile(prompt));
    EXPECT_EQ(gProjectFile, path("noext"));
    EXPECT_TRUE(QFileInfo::exists(path("noext")));
    EXPECT_FALSE(gDataModified);

    // With a file, the overwrite save asks nothing.
    filterSeen.clear();
    gTagData(1, 1) = QStringLiteral("v2");
    EXPECT_TRUE(SaveCurrentFile(prompt));
    EXPECT_TRUE(filterSeen.isEmpty());
    EXPECT_TRUE(readBytes(path("noext")).contains("\"v2\""));
}

TEST_F(ProjectFileTest, CharactersShiftJisCannotHoldAreSavedOnlyAfterAWarning)
{
    fillProject(1);
    gTagData(1, 1) = QStringLiteral("배관 1\"");
    gProjectFile = path("k.orv");
    gDataModified = true;

    messages.queueAnswer(MessageAnswer::No);
    EXPECT_FALSE(WriteProjectFile());
    EXPECT_FALSE(QFileInfo::exists(path("k.orv")));
    EXPECT_TRUE(gDataModified);
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("배관")));

    messages.queueAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(WriteProjectFile());
    EXPECT_TRUE(readBytes(path("k.orv")).contains(ShiftJis::encode(QStringLiteral("\"?? 1”\","))));
}

TEST_F(ProjectFileTest, LookAlikeCharactersAreNamedWithWhatTheyBecome)
{
    fillProject(1);
    // What a Linux input method types for a range and a negative number.
    gTagData(1, 1) = QStringLiteral("0\u301C100 \u2212 5 ¥");
    gProjectFile = path("l.orv");

    messages.queueAnswer(MessageAnswer::No);
    EXPECT_FALSE(WriteProjectFile());
    EXPECT_FALSE(QFileInfo::exists(path("l.orv")));
    const QString question = messages.lastText();
    EXPECT_FALSE(question.contains(QStringLiteral("「?」"))) << question.toStdString();
    for (const QString &change : {QStringLiteral("\u301C→\uFF5E"), QStringLiteral("\u2212→\uFF0D"),
                                  QStringLiteral("¥→\uFFE5")})
        EXPECT_TRUE(question.contains(change)) << question.toStdString();

    messages.queueAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(WriteProjectFile());
    QString file = path("l.orv");
    ASSERT_TRUE(ReadProjectFile(file));
    EXPECT_EQ(gTagData(1, 1), QStringLiteral("0\uFF5E100 \uFF0D 5 \uFFE5"));
}
