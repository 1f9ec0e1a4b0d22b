// The cable catalogue lookup of the cable entry dialog and the standard
// sizes of the duct size dialog.

#include "cable_data_fixture.h"
#include "cable_duct/cable_catalogue.h"
#include "cable_duct/cable_row_state.h"
#include "cable_duct/duct_size_lists.h"
#include "properties/reference_tables.h"

#include <gtest/gtest.h>

namespace {

using CableCatalogueTest = ShippedCableDataTest;

TEST_F(CableCatalogueTest, ListsOfEachKindKeepTheirBlanks)
{
    const CableLists control = CableListsOfKind(CableKind::Control);
    EXPECT_EQ(control.types, QStringList({"CVV     ", "CVV-S   ", "CVV-SB  "}));
    EXPECT_EQ(control.cores.size(), 12);
    EXPECT_EQ(control.cores.front(), QStringLiteral(" 2c"));
    EXPECT_EQ(control.cores.back(), QStringLiteral("30c"));
    EXPECT_EQ(control.sizes, QStringList({"0.9", "1.25", "2.0", "3.5 "}));

    const CableLists leads = CableListsOfKind(CableKind::Compensating);
    EXPECT_EQ(leads.types, QStringList({"TX-G(VV)", "JX-G(VV)", "KX-G(VV)"}));
    EXPECT_EQ(leads.cores.front(), QStringLiteral(" 1P"));
    EXPECT_EQ(leads.cores.back(), QStringLiteral("20P"));
    EXPECT_EQ(leads.sizes, QStringList({"1.25", "1.3", "2.0", "2.3"}));

    const CableLists tubes = CableListsOfKind(CableKind::CoatedTube);
    EXPECT_EQ(tubes.types, QStringList {QStringLiteral("被覆銅管")});
    EXPECT_EQ(tubes.cores.size(), 7);
    EXPECT_EQ(tubes.cores.front(), QStringLiteral(" 1本"));
    EXPECT_EQ(tubes.cores.back(), QStringLiteral("12本"));
    EXPECT_EQ(tubes.sizes, QStringList {QStringLiteral("6/4")});

    const CableLists other = CableListsOfKind(CableKind::Other);
    EXPECT_EQ(other.types, QStringList {QString()});
    EXPECT_EQ(other.cores, QStringList {QStringLiteral(" ")});
    EXPECT_EQ(other.sizes, QStringList {QString()});
}

TEST_F(CableCatalogueTest, LooksUpTheShippedCatalogue)
{
    struct Case {
        std::int16_t kind;
        int type, cores, size;
        const char *diameter, *weight;
    };
    const Case cases[] = {
        {CableKind::Compensating, 1, 1, 0, "14.9", "203"}, // JX-G(VV)  2P 1.25
        {CableKind::Control, 0, 0, 0, "8.4", "79.9"},      // CVV  2c 0.9
        {CableKind::CoatedTube, 0, 4, 0, "27.7", "1450"},  // 被覆銅管  7本
        {CableKind::Control, 2, 11, 0, "21.8", "746"},     // CVV-SB 30c 0.9
    };
    for (const Case &c : cases) {
        const CatalogueEntry entry = LookUpCable(c.kind, c.type, c.cores, c.size, ReferenceCableCatalogue());
        EXPECT_EQ(entry.state, CatalogueEntry::State::Found) << c.diameter;
        EXPECT_EQ(entry.diameter, QString::fromLatin1(c.diameter));
        EXPECT_EQ(entry.weight, QString::fromLatin1(c.weight));
    }
    // The tube lists have one type and one size; only the count looks up.
    EXPECT_EQ(LookUpCable(CableKind::CoatedTube, 0, 4, 0, ReferenceCableCatalogue()).diameter, QStringLiteral("27.7"));
    EXPECT_EQ(LookUpCable(CableKind::Other, 0, 0, 0, ReferenceCableCatalogue()).state,
              CatalogueEntry::State::NotLookedUp);
    EXPECT_EQ(LookUpCable(CableKind::Control, 0, -1, 0, ReferenceCableCatalogue()).state,
              CatalogueEntry::State::NotLookedUp);
}

TEST_F(CableCatalogueTest, EveryCellTheListsReachHoldsData)
{
    for (std::int16_t kind : {CableKind::Control, CableKind::Compensating, CableKind::CoatedTube}) {
        const CableLists lists = CableListsOfKind(kind);
        for (int t = 0; t < lists.types.size(); ++t)
            for (int c = 0; c < lists.cores.size(); ++c)
                for (int z = 0; z < lists.sizes.size(); ++z)
                    EXPECT_EQ(LookUpCable(kind, t, c, z, ReferenceCableCatalogue()).state,
                              CatalogueEntry::State::Found)
                        << kind << ' ' << t << ' ' << c << ' ' << z;
    }
}

TEST_F(CableCatalogueTest, AnEmptyCellIsMissingNotZero)
{
    Array4<float> control = gCtrlCableTable;
    control(0, 0, 0, 0) = 0.0f;
    const CableCatalogue catalogue {&control, &gCompCableTable, &gTubeTable};
    const CatalogueEntry entry = LookUpCable(CableKind::Control, 0, 0, 0, catalogue);
    EXPECT_EQ(entry.state, CatalogueEntry::State::Missing);
    EXPECT_EQ(entry.diameter, QString());
    EXPECT_EQ(entry.weight, QString());
}

TEST(DuctSizeLists, PreselectsTheFirstEntryNotSmallerThanTheBox)
{
    struct Case {
        QStringList entries;
        const char *box;
        int position;
    };
    const Case cases[] = {
        {DuctWidthEntries(), "250", 2},
        {DuctWidthEntries(), "260", 3},
        {DuctWidthEntries(), "1200", -1},
        {DuctWidthEntries(), "1E400", -1},
        {DuctDepthEntries(), "", 0},
        {DuctDepthEntries(), "abc", 0},
        {DuctThicknessEntries(), "2.0", 1},
        {DuctFoldEntries(), "30", 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PreselectedEntry(c.entries, QString::fromLatin1(c.box)), c.position) << c.box;
    EXPECT_EQ(DuctWidthEntries().size(), 9);
    EXPECT_EQ(DuctDepthEntries().size(), 7);
}

TEST(DuctSizeLists, TheDrawingTableHasNineRows)
{
    const QList<DuctDimensionRow> rows = DuctDimensionTable();
    ASSERT_EQ(rows.size(), 9);
    EXPECT_EQ(rows.front().width, QStringLiteral("100"));
    EXPECT_EQ(rows.front().fold, QStringLiteral("20"));
    EXPECT_EQ(rows.back().width, QStringLiteral("1,000"));
    EXPECT_EQ(rows.back().thickness, QStringLiteral("3.2"));
}

} // namespace
