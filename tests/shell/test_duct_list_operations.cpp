// The duct list's operations on the duct table, with a recorded list window
// and a stand-in for the cable-duct sheet.

#include "common/message_box.h"
#include "shell/duct_file.h"
#include "shell/duct_list_operations.h"
#include "shell/tag_table.h"

#include <gtest/gtest.h>

namespace {

class RecordedDuctList : public DuctListView
{
public:
    void showDucts(const QStringList &names, int selectedRow, const QString &) override
    {
        rows = names;
        selected = selectedRow;
    }
    int selectedRow() const override { return selected; }
    void selectRow(int row) override { selected = row; }
    void insertRow(int row, const QString &name) override { rows.insert(row, name); }
    void removeRow(int row) override { rows.removeAt(row); }
    void setRowText(int row, const QString &name) override { rows[row] = name; }

    QStringList rows;
    int selected = -1;
};

class DuctListOperationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetDuctTable();
        gCalcType.clear();
        sheetName.clear();
        stores = 0;
        loads = 0;
        shows = 0;
        RegisterDuctSheet({
            .name = [this] { return sheetName; },
            .store =
                [this](Array2<QString> &table, int duct) {
                    table(duct, 0) = sheetName;
                    table(duct, 1) = QStringLiteral("stored %1").arg(++stores);
                },
            .load = [this] { ++loads; },
            .show =
                [this] {
                    ++shows;
                    gCalcType = CalcType::CableDuct.toString();
                },
        });
    }
    void TearDown() override
    {
        ClearDuctSheet();
        ResetDuctTable();
        gCalcType.clear();
    }

    // Ducts named as given, field 1 "old <name>", field 152 "x".
    void fill(const QStringList &names)
    {
        for (int duct = 0; duct < names.size(); ++duct) {
            gDuctData(duct, 0) = names[duct];
            gDuctData(duct, 1) = QStringLiteral("old ") + names[duct];
            gDuctData(duct, 152) = QStringLiteral("x");
        }
        gDuctCount = std::int16_t(names.size());
        list.rows = names;
    }
    QStringList names() const
    {
        QStringList result;
        for (int duct = 0; duct < gDuctCount; ++duct)
            result << gDuctData(duct, 0);
        return result;
    }

    RecordedDuctList list;
    RecordingMessageSink messages {MessageAnswer::Yes};
    QString sheetName;
    int stores = 0;
    int loads = 0;
    int shows = 0;
};

TEST_F(DuctListOperationsTest, StoringAnExistingNameReplacesItInPlace)
{
    fill({"A", "B"});
    list.selected = 1;
    sheetName = QStringLiteral("A");
    ASSERT_TRUE(StoreDuct(list));
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.lastText(), QStringLiteral("すでに登録されています。\r\n新しいデータと置き換えますか"));
    EXPECT_EQ(messages.requests().back().buttons, MessageButtons::YesNo);
    EXPECT_EQ(gDuctCount, 2);
    EXPECT_EQ(gDuctData(0, 1), QStringLiteral("stored 1"));
    EXPECT_EQ(gDuctData(1, 1), QStringLiteral("old B"));
    EXPECT_EQ(list.selected, 0);
    EXPECT_EQ(gDuctIndex, 0);
    EXPECT_TRUE(gDuctDirty);
    EXPECT_EQ(list.rows, names());

    // Declined: nothing changes.
    gDuctDirty = false;
    messages.queueAnswer(MessageAnswer::No);
    list.selected = 1;
    EXPECT_FALSE(StoreDuct(list));
    EXPECT_EQ(gDuctData(0, 1), QStringLiteral("stored 1"));
    EXPECT_FALSE(gDuctDirty);
    EXPECT_EQ(list.selected, 1);
}

TEST_F(DuctListOperationsTest, NewNamesGoAfterTheSelectionOrFirst)
{
    struct Case {
        int selected;
        QStringList expected;
        int position;
    };
    const Case cases[] = {
        {-1, {"N", "A", "B", "C"}, 0},
        {0, {"A", "N", "B", "C"}, 1},
        {2, {"A", "B", "C", "N"}, 3},
    };
    for (const Case &c : cases) {
        SetUp();
        fill({"A", "B", "C"});
        list.selected = c.selected;
        sheetName = QStringLiteral("N");
        ASSERT_TRUE(StoreDuct(list));
        EXPECT_EQ(names(), c.expected) << c.selected;
        EXPECT_EQ(list.rows, c.expected);
        EXPECT_EQ(list.selected, c.position);
        EXPECT_EQ(gDuctIndex, c.position);
        // The new duct starts empty: nothing of a neighbour stays in it.
        EXPECT_EQ(gDuctData(c.position, 152), QString());
        EXPECT_EQ(gDuctData(c.position, 1), QStringLiteral("stored 1"));
        EXPECT_TRUE(messages.requests().empty());
    }
}

TEST_F(DuctListOperationsTest, NamesAreComparedExactly)
{
    fill({"A"});
    for (const char *name : {"a", "A ", "Ａ"}) {
        sheetName = QString::fromUtf8(name);
        ASSERT_TRUE(StoreDuct(list)) << name;
    }
    EXPECT_EQ(gDuctCount, 4);
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(DuctListOperationsTest, AFullListRefusesAlsoAnExistingNameAndAnEmptyNameDoesNothing)
{
    QStringList twenty;
    for (int i = 0; i < 20; ++i)
        twenty << QStringLiteral("D%1").arg(i);
    fill(twenty);
    sheetName = QStringLiteral("D3");
    EXPECT_FALSE(StoreDuct(list));
    EXPECT_EQ(messages.lastText(), QStringLiteral("最大20件です。もう追加できません。"));
    EXPECT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(gDuctData(3, 1), QStringLiteral("old D3"));

    SetUp();
    messages.clear();
    fill({"A"});
    sheetName.clear(); // also what a closed sheet gives
    EXPECT_FALSE(StoreDuct(list));
    EXPECT_EQ(gDuctCount, 1);
    EXPECT_FALSE(gDuctDirty);
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(DuctListOperationsTest, DeletingSelectsTheDuctBefore)
{
    fill({"A", "B", "C"});
    list.selected = 2;
    DeleteSelectedDuct(list);
    EXPECT_EQ(names(), QStringList({"A", "B"}));
    EXPECT_EQ(list.rows, names());
    EXPECT_EQ(list.selected, 1);
    EXPECT_EQ(gDuctIndex, 2);
    EXPECT_EQ(gDuctData(2, 0), QString());
    EXPECT_TRUE(gDuctDirty);

    list.selected = 0;
    DeleteSelectedDuct(list);
    EXPECT_EQ(names(), QStringList {"B"});
    EXPECT_EQ(list.selected, 0);
    DeleteSelectedDuct(list);
    EXPECT_EQ(gDuctCount, 0);
    EXPECT_EQ(list.selected, -1);
    EXPECT_TRUE(list.rows.isEmpty());

    // Nothing selected: nothing deleted, but the list counts as changed.
    SetUp();
    fill({"A"});
    list.selected = -1;
    DeleteSelectedDuct(list);
    EXPECT_EQ(gDuctCount, 1);
    EXPECT_TRUE(gDuctDirty);
}

TEST_F(DuctListOperationsTest, MovesExchangeNeighboursWithinTheList)
{
    fill({"A", "B", "C"});
    gDuctIndex = 2;
    list.selected = 1;
    MoveSelectedDuctUp(list);
    EXPECT_EQ(names(), QStringList({"B", "A", "C"}));
    EXPECT_EQ(gDuctData(0, 1), QStringLiteral("old B"));
    EXPECT_EQ(list.rows, names());
    EXPECT_EQ(list.selected, 0);
    EXPECT_EQ(gDuctIndex, 2);
    EXPECT_TRUE(gDuctDirty);

    MoveSelectedDuctDown(list);
    EXPECT_EQ(names(), QStringList({"A", "B", "C"}));
    EXPECT_EQ(list.selected, 1);

    struct Case {
        int selected;
        void (*move)(DuctListView &);
    };
    const Case nothing[] = {{0, MoveSelectedDuctUp}, {-1, MoveSelectedDuctUp}, {2, MoveSelectedDuctDown},
                            {-1, MoveSelectedDuctDown}};
    for (const Case &c : nothing) {
        gDuctDirty = false;
        list.selected = c.selected;
        c.move(list);
        EXPECT_EQ(names(), QStringList({"A", "B", "C"}));
        EXPECT_EQ(list.selected, c.selected);
        EXPECT_FALSE(gDuctDirty);
    }
}

TEST_F(DuctListOperationsTest, CallingShowsTheSheetFirstThenLoads)
{
    fill({"A", "B"});
    list.selected = -1;
    CallSelectedDuct(list);
    EXPECT_EQ(loads, 0);

    list.selected = 1;
    CallSelectedDuct(list);
    EXPECT_EQ(gDuctIndex, 1);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(loads, 1);
    // Filled in place when current.
    CallSelectedDuct(list);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(loads, 2);
}

} // namespace
