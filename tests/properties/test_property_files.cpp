#include "properties/reference_loading.h"
#include "reference_folder.h"

#include <QTemporaryDir>

using SyntheticData::ValueList;

namespace {

const QString kUnitFile = QStringLiteral("単位変換.dat");

} // namespace

using UnitTableLoading = ReferenceFolderTest;

TEST_F(UnitTableLoading, TwoCategoriesOfThreeAndFiftyOneUnits)
{
    copyFixture(QStringLiteral("units_3_and_51.dat"), kUnitFile);
    ASSERT_TRUE(LoadUnitTable().ok);
    EXPECT_EQ(gUnitCatLast, 1);
    EXPECT_EQ(gUnitLast(0), 2);
    EXPECT_EQ(gUnitLast(1), 50);
    EXPECT_EQ(gUnitBase(1), 1);
    EXPECT_EQ(gUnitCatName(1), QStringLiteral("長さ"));
    EXPECT_EQ(gUnitName(0, 1), QStringLiteral("MPa"));
    EXPECT_EQ(gUnitFactor(0, 1), 1000.0);
    EXPECT_EQ(gUnitName(1, 50), QStringLiteral("L50"));
    EXPECT_EQ(gUnitFactor(1, 0), 1e-5);
    EXPECT_EQ(gUnitFactor(1, 50), 0.05);
    EXPECT_EQ(gUnitConst(1, 50), 50.0);
    EXPECT_TRUE(m_messages.requests().empty());
}

TEST_F(UnitTableLoading, EmptyFileHasNoCategory)
{
    write(kUnitFile, QByteArray());
    ASSERT_TRUE(LoadUnitTable().ok);
    EXPECT_EQ(gUnitCatLast, -1);
}

TEST_F(UnitTableLoading, FileEndingInsideAUnitBlockFails)
{
    copyFixture(QStringLiteral("units_ends_inside_block.dat"), kUnitFile);
    const LoadResult result = LoadUnitTable();
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains(kUnitFile)) << result.message.toStdString();
    EXPECT_TRUE(result.message.contains(QStringLiteral("途中で終わっています"))) << result.message.toStdString();
}

TEST_F(UnitTableLoading, CategoriesOrUnitsTheTableCannotHoldFail)
{
    struct Case {
        int categories;
        int unitsInLast;
        int baseInLast;
        const char *expected;
    };
    // A base unit outside the category would be read by every edit of the
    // unit tool.
    const Case cases[] = {
        {31, 1, 0, "単位の分類が 30 を超えています"},
        {2, 52, 0, "単位が 52 個あり、51 個を超えています"},
        {2, 2, 2, "基準単位の番号 2 が単位の範囲外です"},
        {1, 2, -1, "基準単位の番号 -1 が単位の範囲外です"},
    };
    for (const Case &c : cases) {
        ResetReferenceTables();
        ValueList values;
        for (int k = 0; k < c.categories; ++k) {
            const int units = k == c.categories - 1 ? c.unitsInLast : 1;
            values.push_back(QStringLiteral("分類%1").arg(k));
            values.push_back(std::int16_t(units - 1));
            values.push_back(std::int16_t(k == c.categories - 1 ? c.baseInLast : 0));
            for (int u = 0; u < units; ++u) {
                values.push_back(QStringLiteral("u%1").arg(u));
                values.push_back(1.0);
                values.push_back(0.0);
            }
        }
        write(kUnitFile, values, 3);
        const LoadResult result = LoadUnitTable();
        EXPECT_FALSE(result.ok) << c.categories;
        EXPECT_TRUE(result.message.contains(QString::fromUtf8(c.expected))) << result.message.toStdString();
        EXPECT_TRUE(result.message.contains(kUnitFile));
    }
}

using FluidTableLoading = ReferenceFolderTest;

TEST_F(FluidTableLoading, AnyLineLayoutLoadsTheSameAsTheEditorLayout)
{
    const ValueList values = SyntheticData::values(QStringLiteral("Liqprop.dat"));
    write(QStringLiteral("Liqprop.dat"), values, 24); // the editor: one record per line
    ASSERT_TRUE(LoadLiquidProps().ok);
    const auto snapshot = [] {
        QStringList cells;
        for (int i = 0; i <= 50; ++i)
            for (int k = 0; k <= 24; ++k)
                cells << gLiqProp(i, k);
        return cells;
    };
    const QStringList editorLayout = snapshot();
    EXPECT_EQ(gLiqProp(49, 23), QStringLiteral("4923"));
    EXPECT_EQ(gFluidName(3, 0), QStringLiteral("液体3"));
    EXPECT_EQ(gPropItemName(0, 23), QStringLiteral("項目23"));

    for (const int perLine : {1, 7, 1224}) {
        ResetReferenceTables();
        write(QStringLiteral("Liqprop.dat"), values, perLine);
        ASSERT_TRUE(LoadLiquidProps().ok);
        EXPECT_EQ(snapshot(), editorLayout) << perLine << " values a line";
    }
}

TEST_F(FluidTableLoading, LastIndexIsFortyNineEvenWithEmptyRecordsAtTheEnd)
{
    ValueList values = SyntheticData::values(QStringLiteral("Gasprop.dat"));
    for (std::size_t i = 24 + 40 * 24; i < values.size(); ++i)
        values[i] = QString();
    write(QStringLiteral("Gasprop.dat"), values, 24);
    ASSERT_TRUE(LoadGasProps().ok);
    EXPECT_EQ(gFluidLast(1), 49);
    EXPECT_EQ(gFluidName(39, 1), QStringLiteral("気体39"));
    EXPECT_TRUE(gFluidName(40, 1).isEmpty());
    EXPECT_TRUE(gGasProp(50, 0).isEmpty());
}

TEST_F(FluidTableLoading, ShortFileFailsNamingTheFile)
{
    write(QStringLiteral("Gasprop.dat"), shortened(QStringLiteral("Gasprop.dat"), 1), 24);
    const LoadResult result = LoadGasProps();
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains(QStringLiteral("Gasprop.dat")));
    EXPECT_TRUE(result.message.contains(QStringLiteral("1224 個目の値がありません"))) << result.message.toStdString();
}

using MaterialLoading = ReferenceFolderTest;

TEST_F(MaterialLoading, EditorLayoutWithOpenLastLineLoadsOneBlock)
{
    copyFixture(QStringLiteral("material_editor_layout.dat"), QStringLiteral("Material.dat"));
    ASSERT_TRUE(LoadMaterials().ok);
    EXPECT_EQ(gMaterialName(0), QStringLiteral("SUS304"));
    EXPECT_EQ(gMaterialName(7), QStringLiteral("ハステロイC"));
    // Material by material, fit by fit, item by item: value 1000 m + 6 fit + item.
    EXPECT_EQ(gMaterial(0, 0, 0), QStringLiteral("0"));
    EXPECT_EQ(gMaterial(2, 3, 4), QStringLiteral("2022"));
    EXPECT_EQ(gMaterial(7, 7, 5), QStringLiteral("7047"));
    EXPECT_TRUE(m_messages.requests().empty());
}

TEST_F(MaterialLoading, MissingFileLeavesTheTableEmptyAndGoesOn)
{
    ASSERT_TRUE(LoadMaterials().ok);
    for (int m = 0; m <= 7; ++m)
        EXPECT_TRUE(gMaterialName(m).isEmpty());
    EXPECT_TRUE(gMaterial(0, 0, 0).isEmpty());
    EXPECT_TRUE(m_messages.requests().empty());
}

TEST_F(MaterialLoading, ShortFileKeepsWhatItHoldsSilently)
{
    write(QStringLiteral("Material.dat"), shortened(QStringLiteral("Material.dat"), 100));
    ASSERT_TRUE(LoadMaterials().ok);
    EXPECT_EQ(gMaterial(0, 0, 0), QStringLiteral("0"));
    // 284 of the 384 values: the last one read is number 283 = 48 m + 6 fit + item.
    EXPECT_EQ(gMaterial(5, 7, 1), QStringLiteral("283"));
    EXPECT_TRUE(gMaterial(5, 7, 2).isEmpty());
    EXPECT_TRUE(m_messages.requests().empty());
}

class PipeTableLoading : public ReferenceFolderTest
{
protected:
    // A picker that records its calls and answers with answer.
    PipeTableFilePicker picker(std::optional<QString> answer)
    {
        return [this, answer] {
            ++m_pickerCalls;
            return answer;
        };
    }
    int m_pickerCalls = 0;
};

TEST_F(PipeTableLoading, PresentFileFillsFifteenColumnsOfEachRow)
{
    write(QStringLiteral("PipeThickness.dat"), SyntheticData::values(QStringLiteral("PipeThickness.dat")), 15);
    ASSERT_TRUE(LoadPipeThickness(picker(std::nullopt)).ok);
    EXPECT_EQ(m_pickerCalls, 0);
    EXPECT_EQ(gPipeTable(0, 0), 10.5f);
    EXPECT_EQ(gPipeTable(24, 14), 10.5f + 0.25f * 374);
    EXPECT_EQ(gPipeTable(24, 15), 0.0f);
}

TEST_F(PipeTableLoading, MissingFileIsTakenFromWhereTheUserPointsTo)
{
    QTemporaryDir elsewhere;
    const QString chosen = elsewhere.filePath(QStringLiteral("PipeThickness.dat"));
    SyntheticData::writeFile(elsewhere.path(), QStringLiteral("PipeThickness.dat"),
                             SyntheticData::encode(SyntheticData::values(QStringLiteral("PipeThickness.dat")), 15));
    ASSERT_TRUE(LoadPipeThickness(picker(chosen)).ok);
    EXPECT_EQ(m_pickerCalls, 1);
    EXPECT_EQ(gPipeTable(1, 0), 10.5f + 0.25f * 15);
    EXPECT_TRUE(m_messages.requests().empty());
}

TEST_F(PipeTableLoading, CancelGoesOnWithTheTableEmpty)
{
    ASSERT_TRUE(LoadPipeThickness(picker(std::nullopt)).ok);
    EXPECT_EQ(m_pickerCalls, 1);
    EXPECT_EQ(gPipeTable(0, 0), 0.0f);
    EXPECT_TRUE(m_messages.requests().empty());
}

TEST_F(PipeTableLoading, NoNameChosenShowsAMessageAndGoesOn)
{
    ASSERT_TRUE(LoadPipeThickness(picker(QString())).ok);
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests().front().icon, MessageIcon::Warning);
    EXPECT_TRUE(m_messages.lastText().contains(QStringLiteral("PipeThickness.dat")));
}

TEST_F(PipeTableLoading, ShortFileShowsAMessageAndKeepsTheRowsRead)
{
    // Rows 0..19 and the first value of row 20.
    ValueList values = SyntheticData::values(QStringLiteral("PipeThickness.dat"));
    values.resize(20 * 15 + 1);
    write(QStringLiteral("PipeThickness.dat"), values, 15);
    ASSERT_TRUE(LoadPipeThickness(picker(std::nullopt)).ok);
    ASSERT_EQ(m_messages.requests().size(), 1u);
    const MessageRequest &message = m_messages.requests().front();
    EXPECT_EQ(message.icon, MessageIcon::Warning);
    EXPECT_TRUE(message.title.isEmpty());
    EXPECT_TRUE(message.text.contains(QStringLiteral("PipeThickness.dat")));
    EXPECT_TRUE(message.text.contains(QStringLiteral("302 個目の値がありません"))) << message.text.toStdString();
    EXPECT_EQ(gPipeTable(19, 14), 10.5f + 0.25f * 299);
    EXPECT_EQ(gPipeTable(20, 0), 10.5f + 0.25f * 300);
    EXPECT_EQ(gPipeTable(20, 1), 0.0f);
    EXPECT_EQ(gPipeTable(24, 0), 0.0f);
}

TEST(PressureShortNames, DropOnlyTheGaugeOrAbsoluteMark)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("kPaG"), QStringLiteral("kPa")},
        {QStringLiteral("MPaA"), QStringLiteral("MPa")},
        {QStringLiteral("kgf/cm2G"), QStringLiteral("kgf/cm2")},
        {QStringLiteral("mmH2O"), QStringLiteral("mmH2O")},
        {QStringLiteral("mmHg"), QStringLiteral("mmHg")},
        {QStringLiteral("kPa"), QStringLiteral("kPa")},
    };
    for (const auto &[name, shortName] : cases)
        EXPECT_EQ(ShortPressureUnitName(name), shortName) << name.toStdString();
}
