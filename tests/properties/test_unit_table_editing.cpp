// The unit-conversion tool's conversion and the edits of its unit table,
// over the shipped table and small made-up ones, and the writing of
// 単位変換.dat.
#include "shipped_data_folder.h"

#include "common/calc_error.h"
#include "common/number_text.h"
#include "properties/reference_loading.h"
#include "properties/unit_table_editing.h"

#include <optional>
#include <vector>

namespace {

class UnitTableTest : public ShippedDataTest
{
protected:
    void SetUp() override
    {
        ShippedDataTest::SetUp();
        ResetUnitToolState();
    }
    void TearDown() override
    {
        ResetUnitToolState();
        ShippedDataTest::TearDown();
    }

    static int category(const QString &name) { return int(UnitCategoryNames().indexOf(name)); }
    static int unit(const QString &name) { return int(CurrentUnitNames().indexOf(name)); }

    // Replaces the table with categories of the given units (factor u + 1,
    // constant 0), each with its base at baseIndex.
    static void makeTable(const std::vector<QStringList> &categories, int baseIndex = 0)
    {
        ResetReferenceTables();
        for (int k = 0; k < int(categories.size()); ++k) {
            gUnitCatName(k) = QStringLiteral("分類%1").arg(k);
            gUnitLast(k) = std::int16_t(categories[std::size_t(k)].size() - 1);
            gUnitBase(k) = std::int16_t(baseIndex);
            for (int u = 0; u < int(categories[std::size_t(k)].size()); ++u) {
                gUnitName(k, u) = categories[std::size_t(k)][u];
                gUnitFactor(k, u) = u + 1;
            }
        }
        gUnitCatLast = std::int16_t(categories.size() - 1);
        SelectUnitCategory(0);
    }
};

// --- Conversion ----------------------------------------------------------------

TEST_F(UnitTableTest, TheSameUnitTakesTheNumberRoundedAndShown)
{
    SelectUnitCategory(0);
    const std::vector<std::pair<QString, std::optional<QString>>> cases = {
        {QStringLiteral("1234.5678"), QStringLiteral("1,234.57")},
        {QStringLiteral("0"), QStringLiteral("0")},
        {QString(), QStringLiteral("0")},
        {QStringLiteral("0.000123456789"), QStringLiteral("0.000123457")},
        {QStringLiteral("-40"), QStringLiteral("-40")},
        {QStringLiteral("1/2"), QStringLiteral("1")},
        {QStringLiteral("999999.5"), QStringLiteral("1,000,000")},
        {QStringLiteral("15000000000000"), std::nullopt}, // 18 characters
    };
    for (const auto &[typed, shown] : cases)
        EXPECT_EQ(ConvertUnitText(typed, 1, 1), shown) << typed.toStdString();
}

TEST_F(UnitTableTest, ShippedUnitsConvert)
{
    struct Case {
        QString category;
        QString from;
        QString to;
        QString typed;
        QString shown;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("圧力"), QStringLiteral("kgf/cm2"), QStringLiteral("kPa"), QStringLiteral("1"), QStringLiteral("98.0665")},
        {QStringLiteral("圧力"), QStringLiteral("psi"), QStringLiteral("kPa"), QStringLiteral("1"), QStringLiteral("6.89476")},
        {QStringLiteral("温度"), QStringLiteral("℃"), QStringLiteral("°F"), QStringLiteral("100"), QStringLiteral("212")},
        {QStringLiteral("温度"), QStringLiteral("℃"), QStringLiteral("K"), QStringLiteral("0"), QStringLiteral("273.15")},
        {QStringLiteral("温度"), QStringLiteral("°F"), QStringLiteral("℃"), QStringLiteral("-40"), QStringLiteral("-40")},
        {QStringLiteral("長さ"), QStringLiteral("in"), QStringLiteral("mm"), QStringLiteral("1"), QStringLiteral("25.4")},
    };
    for (const Case &c : cases) {
        SelectUnitCategory(category(c.category));
        EXPECT_EQ(ConvertUnitText(c.typed, unit(c.from), unit(c.to)), c.shown)
            << c.typed.toStdString() << " " << c.from.toStdString() << " -> " << c.to.toStdString();
    }
}

TEST_F(UnitTableTest, AConversionIntoAUnitOfFactorZeroFails)
{
    SelectUnitCategory(0);
    gUnitWorkFactor(2) = 0.0;
    EXPECT_THROW(ConvertUnitText(QStringLiteral("1"), 1, 2), CalcError);
    // The same unit needs no arithmetic.
    EXPECT_EQ(ConvertUnitText(QStringLiteral("1"), 2, 2), QStringLiteral("1"));
    gUnitWorkFactor(1) = 1e300;
    EXPECT_THROW(ConvertUnitText(QStringLiteral("1E100"), 1, 0), CalcError);
}

TEST_F(UnitTableTest, AnInputOf16CharactersIsTooLong)
{
    EXPECT_FALSE(UnitInputTooLong(QStringLiteral("123456789012345")));
    EXPECT_TRUE(UnitInputTooLong(QStringLiteral("1234567890123456")));
}

// --- Sorting and deleting --------------------------------------------------------

TEST_F(UnitTableTest, SortingKeepsTheBaseByNameAndTwoUnitsStayAsTheyAre)
{
    makeTable({{QStringLiteral("b"), QStringLiteral("a")}});
    EXPECT_FALSE(SortUnits());
    EXPECT_EQ(CurrentUnitNames(), QStringList({QStringLiteral("b"), QStringLiteral("a")}));
    EXPECT_FALSE(gUnitDirty);

    ResetReferenceTables();
    ASSERT_TRUE(LoadUnitTable().ok);
    SelectUnitCategory(category(QStringLiteral("圧力")));
    ASSERT_EQ(gUnitName(gUnitCurCat, gUnitBase(gUnitCurCat)), QStringLiteral("Pa"));
    EXPECT_TRUE(SortUnits());
    EXPECT_TRUE(gUnitDirty);
    const QStringList sorted = CurrentUnitNames();
    for (int u = 1; u < int(sorted.size()); ++u)
        EXPECT_LE(CompareText(sorted[u - 1].toUpper(), sorted[u].toUpper()), 0) << sorted[u].toStdString();
    const int base = CurrentBaseUnit();
    EXPECT_EQ(sorted[base], QStringLiteral("Pa"));
    EXPECT_NE(base, 0);
    // Each unit keeps its factor, in the table and the working arrays.
    const int kgf = unit(QStringLiteral("kgf/cm2"));
    EXPECT_EQ(gUnitFactor(gUnitCurCat, kgf), 98066.5);
    EXPECT_EQ(gUnitWorkFactor(kgf), 98066.5);
}

TEST_F(UnitTableTest, DeletingUnitsAndCategories)
{
    makeTable({{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
               {QStringLiteral("x"), QStringLiteral("y")},
               {QStringLiteral("z")}},
              1);
    EXPECT_FALSE(DeleteUnit(1)); // the base
    EXPECT_FALSE(gUnitDirty);
    EXPECT_TRUE(DeleteUnit(0));
    EXPECT_EQ(CurrentUnitNames(), QStringList({QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(CurrentBaseUnit(), 0); // "b", found again by name
    EXPECT_EQ(gUnitWorkFactor(1), 3.0);
    EXPECT_TRUE(gUnitName(0, 2).isEmpty());
    EXPECT_TRUE(gUnitDirty);

    // The last category deleted: the new last one is current.
    SelectUnitCategory(2);
    EXPECT_TRUE(DeleteCategory());
    EXPECT_EQ(gUnitCatLast, 1);
    EXPECT_EQ(gUnitCurCat, 1);
    EXPECT_EQ(CurrentUnitNames(), QStringList({QStringLiteral("x"), QStringLiteral("y")}));
    // A category in the middle: the next moves up with its units.
    SelectUnitCategory(0);
    EXPECT_TRUE(DeleteCategory());
    EXPECT_EQ(gUnitCurCat, 0);
    EXPECT_EQ(gUnitCatName(0), QStringLiteral("分類1"));
    EXPECT_EQ(CurrentUnitNames(), QStringList({QStringLiteral("x"), QStringLiteral("y")}));
    // The only category stays.
    EXPECT_FALSE(DeleteCategory());
    EXPECT_EQ(gUnitCatLast, 0);
}

// --- Renaming and inserting --------------------------------------------------------

TEST_F(UnitTableTest, ARenamedCategoryIsCutAfterTheCharacterCrossing20Bytes)
{
    SelectUnitCategory(0);
    const QString half25(25, u'a');
    const QString full12(12, QChar(0x3042));
    const std::vector<std::pair<QString, QString>> cases = {
        {half25, QString(21, u'a')},
        {full12, QString(11, QChar(0x3042))},
        {QString(11, QChar(0x3042)), QString(11, QChar(0x3042))},
        {QString(21, u'a'), QString(21, u'a')},
        {QStringLiteral("長さ２"), QStringLiteral("長さ２")},
    };
    for (const auto &[typed, stored] : cases) {
        EXPECT_EQ(RenameCategory(typed), stored);
        EXPECT_EQ(gUnitCatName(0), stored);
    }
    gUnitDirty = false;
    EXPECT_EQ(RenameCategory(QString()), std::nullopt);
    EXPECT_FALSE(gUnitDirty);
}

TEST_F(UnitTableTest, InsertingCategoriesAndUnits)
{
    makeTable({{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("x")}});
    // After the last category: the new one is current with its base unit.
    SelectUnitCategory(1);
    EXPECT_FALSE(InsertCategory(QStringLiteral("新分類"), QString()));
    EXPECT_FALSE(gUnitDirty);
    EXPECT_TRUE(InsertCategory(QStringLiteral("新分類"), QStringLiteral("n")));
    EXPECT_EQ(gUnitCatLast, 2);
    EXPECT_EQ(gUnitCurCat, 2);
    EXPECT_EQ(CurrentUnitNames(), QStringList {QStringLiteral("n")});
    EXPECT_EQ(CurrentBaseUnit(), 0);
    EXPECT_EQ(gUnitFactor(2, 0), 1.0);
    EXPECT_EQ(gUnitConst(2, 0), 0.0);

    // Between two: the later ones move down with their units.
    SelectUnitCategory(0);
    EXPECT_TRUE(InsertCategory(QStringLiteral("中"), QStringLiteral("m")));
    EXPECT_EQ(UnitCategoryNames(),
              QStringList({QStringLiteral("分類0"), QStringLiteral("中"), QStringLiteral("分類1"), QStringLiteral("新分類")}));
    EXPECT_EQ(gUnitName(2, 0), QStringLiteral("x"));

    // Units: an empty constant is 0; an empty factor inserts nothing.
    SelectUnitCategory(0);
    gUnitDirty = false;
    EXPECT_FALSE(InsertUnit(0, QStringLiteral("c"), QString(), QStringLiteral("1")));
    EXPECT_FALSE(InsertUnit(0, QString(), QStringLiteral("2"), QString()));
    EXPECT_FALSE(gUnitDirty);
    EXPECT_EQ(CurrentUnitNames().size(), 2);
    EXPECT_TRUE(InsertUnit(0, QStringLiteral("c"), QStringLiteral("2.5"), QString()));
    EXPECT_EQ(CurrentUnitNames(), QStringList({QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("b")}));
    EXPECT_EQ(gUnitWorkFactor(1), 2.5);
    EXPECT_EQ(gUnitWorkConst(1), 0.0);
    EXPECT_EQ(gUnitWorkFactor(2), 2.0);
    EXPECT_TRUE(gUnitDirty);
}

TEST_F(UnitTableTest, AUnitInsertedBeforeTheBaseWithItsNameBecomesTheBase)
{
    makeTable({{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}}, 1);
    EXPECT_TRUE(InsertUnit(0, QStringLiteral("b"), QStringLiteral("9"), QStringLiteral("0")));
    EXPECT_EQ(CurrentBaseUnit(), 1);
    EXPECT_EQ(gUnitFactor(0, 1), 9.0);
}

TEST_F(UnitTableTest, TheLimitsOfTheTable)
{
    std::vector<QStringList> full(30, QStringList {QStringLiteral("u")});
    QStringList units;
    for (int u = 0; u < 51; ++u)
        units << QStringLiteral("u%1").arg(u);
    full[0] = units;
    makeTable(full);
    EXPECT_FALSE(CanInsertCategory());
    EXPECT_FALSE(InsertCategory(QStringLiteral("31"), QStringLiteral("u")));
    EXPECT_FALSE(CanInsertUnit());
    EXPECT_FALSE(InsertUnit(0, QStringLiteral("v"), QStringLiteral("1"), QString()));
    SelectUnitCategory(1);
    EXPECT_TRUE(CanInsertUnit());
    EXPECT_FALSE(gUnitDirty);
}

TEST_F(UnitTableTest, EditingAUnitTakesTheLeadingNumbersOfItsTexts)
{
    makeTable({{QStringLiteral("a"), QStringLiteral("b")}});
    EXPECT_TRUE(EditUnit(1, QStringLiteral("bb"), QStringLiteral("2.5kg"), QString()));
    EXPECT_EQ(gUnitName(0, 1), QStringLiteral("bb"));
    EXPECT_EQ(gUnitFactor(0, 1), 2.5);
    EXPECT_EQ(gUnitWorkFactor(1), 2.5);
    EXPECT_EQ(gUnitConst(0, 1), 0.0);
    EXPECT_TRUE(gUnitDirty);
}

// --- Reordering ---------------------------------------------------------------------

TEST_F(UnitTableTest, ReorderingWithoutAMoveChangesNothing)
{
    makeTable({{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("x")}, {QStringLiteral("y")}});
    SelectUnitCategory(1);
    const auto names = gUnitName;
    UnitOrderEdit still(UnitOrderEdit::Kind::Categories, 1);
    EXPECT_EQ(still.moveDown(2), 2);
    EXPECT_EQ(still.moveUp(-1), -1);
    EXPECT_FALSE(still.moved());
    EXPECT_FALSE(still.apply());
    EXPECT_EQ(gUnitName, names);
    EXPECT_EQ(gUnitCurCat, 1);
    EXPECT_FALSE(gUnitDirty);
}

TEST_F(UnitTableTest, AMovedCategoryCarriesItsUnitsAndBecomesCurrent)
{
    makeTable({{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("x")}, {QStringLiteral("y"), QStringLiteral("z")}},
              0);
    gUnitBase(2) = 1;
    SelectUnitCategory(0);
    UnitOrderEdit order(UnitOrderEdit::Kind::Categories, 0);
    EXPECT_EQ(order.moveUp(2), 1);
    EXPECT_EQ(order.moveUp(1), 0);
    EXPECT_EQ(order.entries(), QStringList({QStringLiteral("分類2"), QStringLiteral("分類0"), QStringLiteral("分類1")}));
    EXPECT_TRUE(order.apply());
    EXPECT_TRUE(gUnitDirty);
    EXPECT_EQ(gUnitCurCat, 0);
    EXPECT_EQ(gUnitCatName(0), QStringLiteral("分類2"));
    EXPECT_EQ(CurrentUnitNames(), QStringList({QStringLiteral("y"), QStringLiteral("z")}));
    EXPECT_EQ(CurrentBaseUnit(), 1);
    EXPECT_EQ(gUnitWorkFactor(1), 2.0);
    EXPECT_EQ(gUnitName(1, 1), QStringLiteral("b"));
}

TEST_F(UnitTableTest, MovedUnitsKeepTheirFactorsAndTheBaseByName)
{
    makeTable({{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}}, 0);
    UnitOrderEdit order(UnitOrderEdit::Kind::Units, 0);
    EXPECT_EQ(order.moveDown(0), 1);
    EXPECT_EQ(order.moveDown(1), 2);
    EXPECT_TRUE(order.apply());
    EXPECT_EQ(CurrentUnitNames(), QStringList({QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")}));
    EXPECT_EQ(CurrentBaseUnit(), 2);
    EXPECT_EQ(gUnitFactor(0, 2), 1.0);
    EXPECT_EQ(gUnitWorkFactor(0), 2.0);
}

// --- Saving ----------------------------------------------------------------------------

TEST_F(UnitTableTest, TheShippedTableSavedUnchangedIsTheShippedFile)
{
    ASSERT_TRUE(SaveUnitTable());
    EXPECT_EQ(bytes(QStringLiteral("単位変換.dat")), shippedBytes(QStringLiteral("単位変換.dat")));
}

TEST_F(UnitTableTest, AnEditedTableReadsBackEqual)
{
    SelectUnitCategory(category(QStringLiteral("温度")));
    ASSERT_TRUE(InsertUnit(0, QStringLiteral("°Ra"), QStringLiteral("1.25"), QStringLiteral("-273.15")));
    ASSERT_TRUE(RenameCategory(QStringLiteral("温度（熱力学）")));
    ASSERT_TRUE(InsertCategory(QStringLiteral("角度"), QStringLiteral("rad")));
    ASSERT_TRUE(InsertUnit(0, QStringLiteral("°"), QStringLiteral("0.0174532925199433"), QString()));
    const auto names = gUnitCatName;
    const auto last = gUnitLast;
    const auto base = gUnitBase;
    const auto unitNames = gUnitName;
    const auto factors = gUnitFactor;
    const auto constants = gUnitConst;
    const std::int16_t catLast = gUnitCatLast;
    ASSERT_TRUE(SaveUnitTable());

    ResetReferenceTables();
    ASSERT_TRUE(LoadUnitTable().ok);
    EXPECT_EQ(gUnitCatLast, catLast);
    EXPECT_EQ(gUnitCatName, names);
    EXPECT_EQ(gUnitLast, last);
    EXPECT_EQ(gUnitBase, base);
    EXPECT_EQ(gUnitName, unitNames);
    EXPECT_EQ(gUnitFactor, factors);
    EXPECT_EQ(gUnitConst, constants);
}

TEST_F(UnitTableTest, AFailedSaveSaysWhyAndKeepsTheFile)
{
    const QByteArray before = bytes(QStringLiteral("単位変換.dat"));
    SelectUnitCategory(0);
    ASSERT_TRUE(RenameCategory(QStringLiteral("長さ（変更）")));
    QString error;
    {
        FailingWrites failing;
        EXPECT_FALSE(SaveUnitTable(&error));
    }
    EXPECT_TRUE(error.contains(QStringLiteral("単位変換.dat"))) << error.toStdString();
    EXPECT_EQ(bytes(QStringLiteral("単位変換.dat")), before);
    EXPECT_EQ(gUnitCatName(0), QStringLiteral("長さ（変更）"));
}

} // namespace
