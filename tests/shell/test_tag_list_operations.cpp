#include "tag_test_support.h"

namespace {
const QString kCV = CalcType::ControlValve.toString();
const QString kTW = CalcType::Thermowell.toString();
const QString kDP = CalcType::DPFlow.toString();
} // namespace

using TagStore = TagTableTest;

TEST_F(TagStore, FirstStoreIntoEmptyTableStartsFromABlankRow)
{
    TestSheet &sheet = addSheet(kCV);
    gCalcType = kCV;
    // Leftovers of an earlier project in rows that are no longer counted.
    gTagData(1, 3) = QStringLiteral("stale");
    gTagData(2, 3) = QStringLiteral("stale");
    sheet.tag = QStringLiteral("FV-101");

    EXPECT_TRUE(AddTagRecord(list));

    EXPECT_EQ(gTagCount, 1);
    EXPECT_EQ(gCurTag, 1);
    EXPECT_TRUE(gDataModified);
    EXPECT_EQ(gTagData(1, kTagNoField), QStringLiteral("FV-101"));
    EXPECT_EQ(gTagData(1, kRecordTypeField), kCV);
    EXPECT_TRUE(gTagData(1, 3).isEmpty());
    EXPECT_EQ(list.rows, QStringList {TagListRowText(1)});
    EXPECT_EQ(list.selected, 0);
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(TagStore, InsertsBelowTheSelectionOrAtTheTop)
{
    struct Case {
        int selected;
        QStringList expected;
        int row;
    };
    const Case cases[] = {
        {-1, {"NEW", "T1", "T2", "T3", "T4", "T5"}, 1},
        {1, {"T1", "T2", "NEW", "T3", "T4", "T5"}, 3},
        {4, {"T1", "T2", "T3", "T4", "T5", "NEW"}, 6},
    };
    for (const Case &c : cases) {
        SetUp();
        TestSheet &sheet = addSheet(kTW);
        gCalcType = kTW;
        fillTable({{"T1", kTW}, {"T2", kTW}, {"T3", kCV}, {"T4", kTW}, {"T5", kDP}});
        gTagData(6, 3) = QStringLiteral("stale"); // a row beyond the tags
        list.selected = c.selected;
        sheet.tag = QStringLiteral("NEW");

        ASSERT_TRUE(AddTagRecord(list));

        EXPECT_EQ(tableTags(), c.expected) << c.selected;
        EXPECT_EQ(gCurTag, c.row);
        EXPECT_EQ(gTagCount, 6);
        EXPECT_EQ(list.rows, tableRowTexts());
        EXPECT_EQ(list.selected, c.row - 1);
        EXPECT_TRUE(gTagData(c.row, 3).isEmpty()) << "a neighbour's field leaked into the new row";
        // Moved rows keep every field.
        EXPECT_EQ(gTagData(c.row == 6 ? 5 : 6, 2), QStringLiteral("row 5"));
    }
}

TEST_F(TagStore, ExistingTagIsReplacedOnYesAndLeftOnNo)
{
    TestSheet &sheet = addSheet(kCV);
    gCalcType = kCV;
    // The same tag number twice (a file edited elsewhere): the first counts.
    fillTable({{"A", kCV}, {"FV-1", kTW}, {"B", kCV}, {"FV-1", kCV}});
    gTagData(2, 3) = QStringLiteral("kept");
    list.selected = 0;
    sheet.tag = QStringLiteral("FV-1");
    sheet.value = QStringLiteral("new");

    messages.queueAnswer(MessageAnswer::No);
    EXPECT_FALSE(AddTagRecord(list));
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.lastText(), QStringLiteral("すでに登録されています。\r\n新しいデータと置き換えますか"));
    EXPECT_EQ(messages.requests().back().buttons, MessageButtons::YesNo);
    EXPECT_EQ(messages.requests().back().icon, MessageIcon::Question);
    EXPECT_EQ(gCurTag, 2);
    EXPECT_EQ(gTagCount, 4);
    EXPECT_FALSE(gDataModified);
    EXPECT_EQ(gTagData(2, 2), QStringLiteral("row 2"));
    EXPECT_EQ(list.rows, tableRowTexts());

    messages.queueAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(AddTagRecord(list));
    EXPECT_TRUE(gTagOverwrite);
    EXPECT_EQ(gCurTag, 2);
    EXPECT_EQ(gTagCount, 4);
    EXPECT_EQ(gTagData(2, 2), QStringLiteral("new"));
    EXPECT_EQ(gTagData(2, 3), QStringLiteral("kept")) << "a field the layout does not write keeps its text";
    EXPECT_EQ(gTagData(4, 2), QStringLiteral("row 4"));
    EXPECT_EQ(list.rows, tableRowTexts()) << "the list row shows the new type";
    EXPECT_TRUE(gDataModified);
}

TEST_F(TagStore, TagNumbersDifferingInCaseOrTrailingBlankAreDifferentTags)
{
    TestSheet &sheet = addSheet(kCV);
    gCalcType = kCV;
    fillTable({{"fv-1", kCV}, {"FV-1 ", kCV}});
    list.selected = 1;
    sheet.tag = QStringLiteral("FV-1");
    EXPECT_TRUE(AddTagRecord(list));
    EXPECT_TRUE(messages.requests().empty());
    EXPECT_EQ(gTagCount, 3);
}

TEST_F(TagStore, EmptyTagBoxDoesNothing)
{
    addSheet(kCV);
    gCalcType = kCV;
    fillTable({{"A", kCV}});
    EXPECT_FALSE(AddTagRecord(list));
    EXPECT_TRUE(messages.requests().empty());
    EXPECT_EQ(gTagCount, 1);
    EXPECT_EQ(list.rows.size(), 1);
}

TEST_F(TagStore, RefusedWithoutASheetThatStoresRecords)
{
    addSheet(CalcType::CableDuct.toString(), /*stores=*/false).tag = QStringLiteral("D-1");
    addSheet(CalcType::PropertyEstimation.toString(), false, /*tagBox=*/false);
    addSheet(QStringLiteral("Integral"), true, /*tagBox=*/false);
    const QString activeTypes[] = {QString(), CalcType::CableDuct.toString(),
                                   CalcType::PropertyEstimation.toString(), QStringLiteral("Integral"),
                                   QStringLiteral("Vortex") /* not registered */};
    fillTable({{"A", kCV}, {"B", kCV}});
    list.selected = 0;
    for (const QString &type : activeTypes) {
        messages.clear();
        gCalcType = type;
        EXPECT_FALSE(AddTagRecord(list));
        EXPECT_EQ(messages.requests().size(), 1u) << type.toStdString();
        EXPECT_EQ(gTagCount, 2);
        EXPECT_EQ(list.rows, tableRowTexts());
        EXPECT_FALSE(gDataModified);
    }
}

TEST_F(TagStore, A301stTagIsRefusedButReplacingStaysPossible)
{
    TestSheet &sheet = addSheet(kCV);
    gCalcType = kCV;
    std::vector<std::pair<QString, QString>> tags;
    for (int i = 1; i <= kMaxTagCount; ++i)
        tags.emplace_back(QStringLiteral("T%1").arg(i), kCV);
    fillTable(tags);
    list.selected = 10;

    sheet.tag = QStringLiteral("T301");
    EXPECT_FALSE(AddTagRecord(list));
    EXPECT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(gTagCount, kMaxTagCount);
    EXPECT_EQ(list.rows.size(), kMaxTagCount);

    sheet.tag = QStringLiteral("T300");
    sheet.value = QStringLiteral("replaced");
    EXPECT_TRUE(AddTagRecord(list));
    EXPECT_EQ(gTagData(300, 2), QStringLiteral("replaced"));
}

TEST_F(TagStore, FailingStoreIsTakenBackWhole)
{
    TestSheet &sheet = addSheet(kCV);
    gCalcType = kCV;
    fillTable({{"A", kCV}, {"B", kTW}});
    const Array2<QString> before = gTagData;
    const QStringList listBefore = list.rows;
    sheet.failAfterWriting = true;
    gCurTag = 1;

    list.selected = 0;
    sheet.tag = QStringLiteral("NEW");
    EXPECT_FALSE(AddTagRecord(list));
    EXPECT_TRUE(gTagData == before);
    EXPECT_EQ(gTagCount, 2);
    EXPECT_EQ(gCurTag, 1) << "the current row still names the record it named before";
    EXPECT_EQ(list.rows, listBefore);
    EXPECT_FALSE(gDataModified);
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("NEW")));

    sheet.tag = QStringLiteral("B"); // a replacement that fails half-way
    EXPECT_FALSE(AddTagRecord(list));
    EXPECT_TRUE(gTagData == before);
    EXPECT_EQ(gCurTag, 1);
    EXPECT_EQ(list.rows, listBefore);
}

using TagCallBack = TagTableTest;

TEST_F(TagCallBack, NothingSelectedLoadsNothing)
{
    TestSheet &sheet = addSheet(kCV);
    gCalcType = kCV;
    fillTable({{"A", kCV}});
    gLastDataNo = 1;
    CallBackSelectedTag(list);
    EXPECT_EQ(list.listNo, QStringLiteral("0"));
    EXPECT_EQ(gLastDataNo, 0);
    EXPECT_EQ(gCurTag, 0);
    EXPECT_TRUE(sheet.loadedRows.empty());
    EXPECT_TRUE(activations.isEmpty());
}

TEST_F(TagCallBack, OpensTheRecordsSheetWhenNeededThenLoads)
{
    TestSheet &cv = addSheet(kCV);
    TestSheet &tw = addSheet(kTW);
    gCalcType = kCV;
    fillTable({{"A", kCV}, {"B", kTW}});

    list.selected = 0;
    CallBackSelectedTag(list);
    EXPECT_TRUE(activations.isEmpty());
    EXPECT_EQ(cv.loadedRows, std::vector<int> {1});

    list.selected = 1;
    CallBackSelectedTag(list);
    EXPECT_EQ(activations, QStringList {kTW});
    EXPECT_EQ(gCalcType, kTW);
    EXPECT_EQ(tw.loadedRows, std::vector<int> {2});
    EXPECT_EQ(gCurTag, 2);
    EXPECT_EQ(gLastDataNo, 2);
    EXPECT_EQ(list.listNo, QStringLiteral("2"));
    EXPECT_FALSE(gDataModified);
}

TEST_F(TagCallBack, RecordOfNoSheetTypeOpensAndLoadsNothing)
{
    TestSheet &cv = addSheet(kCV);
    addSheet(CalcType::CableDuct.toString(), false);
    gCalcType = kCV;
    fillTable({{"A", CalcType::CableDuct.toString()}, {"B", QStringLiteral("Pump")}});
    for (int selected : {0, 1}) {
        list.selected = selected;
        CallBackSelectedTag(list);
    }
    EXPECT_TRUE(activations.isEmpty());
    EXPECT_TRUE(cv.loadedRows.empty());
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(TagCallBack, FailingLoadIsReported)
{
    TestSheet &cv = addSheet(kCV);
    gCalcType = kCV;
    fillTable({{"FV-7", kCV}});
    cv.failOnLoad = true;
    list.selected = 0;
    CallBackSelectedTag(list);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("FV-7")));
    EXPECT_EQ(messages.requests().back().icon, MessageIcon::Warning);
}

using TagEdit = TagTableTest;

TEST_F(TagEdit, DeleteOnlyTagEmptiesTableWithoutMarkingIt)
{
    fillTable({{"A", kCV}});
    list.selected = 0;
    DeleteSelectedTag(list);
    EXPECT_EQ(messages.lastText(), TagListRowText(QStringLiteral("A"), kCV) + QStringLiteral("\r\n削除しても良いですか"));
    EXPECT_EQ(gTagCount, 0);
    EXPECT_TRUE(list.rows.isEmpty());
    for (int field = 0; field <= kTagLastField; ++field)
        EXPECT_TRUE(gTagData(1, field).isEmpty());
    EXPECT_FALSE(gDataModified);
}

TEST_F(TagEdit, DeleteSelectsTheRowThatTookItsPlace)
{
    struct Case {
        int selected;
        QStringList expected;
        int selectedAfter;
    };
    const Case cases[] = {
        {1, {"A", "C", "D"}, 1}, // middle: the row that moved up
        {3, {"A", "B", "C"}, 2}, // last: the new last row
        {0, {"B", "C", "D"}, 0},
    };
    for (const Case &c : cases) {
        SetUp();
        fillTable({{"A", kCV}, {"B", kCV}, {"C", kTW}, {"D", kCV}});
        gCurTag = 2;
        list.selected = c.selected;
        DeleteSelectedTag(list);
        EXPECT_EQ(tableTags(), c.expected);
        EXPECT_EQ(list.rows, tableRowTexts());
        EXPECT_EQ(list.selected, c.selectedAfter);
        EXPECT_EQ(list.listNo, QString::number(c.selectedAfter + 1));
        EXPECT_TRUE(gTagData(4, 0).isEmpty());
        EXPECT_TRUE(gDataModified);
        EXPECT_EQ(gCurTag, 2);
    }
}

TEST_F(TagEdit, DeleteAnsweredNoOrWithoutSelectionChangesNothing)
{
    fillTable({{"A", kCV}, {"B", kCV}});
    DeleteSelectedTag(list);
    EXPECT_TRUE(messages.requests().empty());
    list.selected = 1;
    messages.queueAnswer(MessageAnswer::No);
    DeleteSelectedTag(list);
    EXPECT_EQ(tableTags(), (QStringList {"A", "B"}));
    EXPECT_EQ(list.rows.size(), 2);
    EXPECT_FALSE(gDataModified);
}

TEST_F(TagEdit, UpAndDownExchangeNeighbours)
{
    fillTable({{"A", kCV}, {"B", kTW}, {"C", kDP}});
    list.selected = 0;
    MoveSelectedTagUp(list);
    list.selected = 2;
    MoveSelectedTagDown(list);
    list.selected = -1;
    MoveSelectedTagUp(list);
    MoveSelectedTagDown(list);
    EXPECT_FALSE(gDataModified) << "up on the first and down on the last row change nothing";
    EXPECT_EQ(tableTags(), (QStringList {"A", "B", "C"}));

    list.selected = 1;
    MoveSelectedTagUp(list);
    EXPECT_EQ(tableTags(), (QStringList {"B", "A", "C"}));
    EXPECT_EQ(list.selected, 0);
    EXPECT_EQ(list.listNo, QStringLiteral("1"));
    EXPECT_EQ(gTagData(1, 2), QStringLiteral("row 2"));
    MoveSelectedTagDown(list);
    MoveSelectedTagDown(list);
    EXPECT_EQ(tableTags(), (QStringList {"A", "C", "B"}));
    EXPECT_EQ(list.selected, 2);
    EXPECT_EQ(list.rows, tableRowTexts());
    EXPECT_TRUE(gDataModified);
}

TEST_F(TagEdit, SortsAreStableByCharacterCodes)
{
    fillTable({{"T1", kTW}, {"C1", kCV}, {"D1", kDP}, {"T2", kTW}, {"C2", kCV}});
    list.selected = 1;
    SortTagsByCategory(list);
    // The triangle U+22BF sorts after Latin letters; equal types keep their order.
    EXPECT_EQ(tableTags(), (QStringList {"C1", "C2", "T1", "T2", "D1"}));
    EXPECT_EQ(list.rows, tableRowTexts());
    EXPECT_EQ(list.selected, 1);
    EXPECT_EQ(list.listNo, QStringLiteral("2"));
    EXPECT_EQ(gTagData(5, 2), QStringLiteral("row 3")) << "whole rows move";

    fillTable({{"b", kCV}, {"B", kCV}, {"a", kTW}, {"A", kCV}, {"B", kDP}});
    SortTagsByTagNo(list);
    EXPECT_EQ(tableTags(), (QStringList {"A", "B", "B", "a", "b"}));
    EXPECT_EQ(gTagData(2, kRecordTypeField), kCV);
    EXPECT_EQ(gTagData(3, kRecordTypeField), kDP);
}

TEST_F(TagEdit, SortOfOrderedRowsStillMarksTheTableButOneRowDoesNot)
{
    fillTable({{"A", kCV}});
    SortTagsByTagNo(list);
    EXPECT_FALSE(gDataModified);
    fillTable({{"A", kCV}, {"B", kCV}});
    SortTagsByTagNo(list);
    EXPECT_TRUE(gDataModified);
}

TEST_F(TagEdit, SortAfterReplacementByAnotherTypeShowsTheNewType)
{
    TestSheet &tw = addSheet(kTW);
    gCalcType = kTW;
    fillTable({{"B", kCV}, {"A", kCV}});
    tw.tag = QStringLiteral("B");
    ASSERT_TRUE(AddTagRecord(list));
    SortTagsByTagNo(list);
    EXPECT_EQ(list.rows[1], TagListRowText(QStringLiteral("B"), kTW));
}

using TagListRefresh = TagTableTest;

TEST_F(TagListRefresh, CaptionRule)
{
    struct Case {
        QString file;
        QString caption;
    };
    const Case cases[] = {
        {QString(), QStringLiteral("Tag List ： New File")},
        {QStringLiteral("/home/u/plant1.orv"), QStringLiteral("Tag List ： plant1")},
        {QStringLiteral("C:\\data\\plant1.orv"), QStringLiteral("Tag List ： plant1")},
        {QStringLiteral("/home/u/project"), QStringLiteral("Tag List ： pro")},
        {QStringLiteral("/home/u/a.or"), QStringLiteral("Tag List ： a.or")},
        {QStringLiteral("/home/u/ab"), QStringLiteral("Tag List ： ab")},
        {QStringLiteral("計装データ.orv"), QStringLiteral("Tag List ： 計装データ")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TagListCaption(c.file), c.caption) << c.file.toStdString();
}

TEST_F(TagListRefresh, RebuildsRowsAndSelectsTheCurrentTag)
{
    fillTable({{"A", kCV}, {"B", kTW}});
    list.rows.clear();
    gProjectFile = QStringLiteral("/tmp/x/plant1.orv");
    gCurTag = 2;
    RefreshTagList(list);
    EXPECT_EQ(list.rows, tableRowTexts());
    EXPECT_EQ(list.selected, 1);
    EXPECT_EQ(list.caption, QStringLiteral("Tag List ： plant1"));

    gCurTag = 5;
    RefreshTagList(list);
    EXPECT_EQ(gCurTag, 1);
    EXPECT_EQ(list.selected, 0);

    gTagCount = 0;
    RefreshTagList(list);
    EXPECT_TRUE(list.rows.isEmpty());
    EXPECT_EQ(list.selected, -1);
}

TEST_F(TagListRefresh, LoadingAndClosingTheWindow)
{
    fillTable({{"A", kCV}, {"B", kTW}});
    TagListLoaded(list);
    EXPECT_EQ(gCurTag, 1);
    EXPECT_EQ(gLastDataNo, 1);
    EXPECT_EQ(list.listNo, QStringLiteral("1"));
    list.selected = 1;
    TagListClosing(list);
    EXPECT_EQ(gCurTag, 2);
    ShowSelectedPosition(list);
    EXPECT_EQ(list.listNo, QStringLiteral("2"));
}
