// The writers of the fluid and material tables: the layout their loaders
// read, the shipped files reproduced, and failures that keep the old files.
#include "shipped_data_folder.h"

#include "common/shift_jis.h"
#include "properties/reference_loading.h"

#include <QDir>

namespace {

class TableWriterTest : public ShippedDataTest
{
};

TEST_F(TableWriterTest, TheShippedFluidTablesSavedUnchangedAreTheShippedFiles)
{
    ASSERT_TRUE(SavePropertyTables());
    for (const QString &name : {QStringLiteral("Liqprop.dat"), QStringLiteral("Gasprop.dat")}) {
        const QByteArray saved = bytes(name);
        EXPECT_EQ(saved, shippedBytes(name)) << name.toStdString();
        EXPECT_EQ(saved.count("\r\n"), 51) << name.toStdString();
    }
}

TEST_F(TableWriterTest, AnEditedFluidTableReadsBack)
{
    gLiqProp(3, 0) = QStringLiteral("新しい液体");
    gLiqProp(3, 23) = QStringLiteral("M=1,000");
    gGasProp(49, 7) = QStringLiteral("12.5");
    const auto liquids = gLiqProp;
    const auto gases = gGasProp;
    ASSERT_TRUE(SavePropertyTables());
    ResetReferenceTables();
    ASSERT_TRUE(LoadLiquidProps().ok);
    ASSERT_TRUE(LoadGasProps().ok);
    EXPECT_EQ(gLiqProp, liquids);
    EXPECT_EQ(gGasProp, gases);
    EXPECT_EQ(gFluidName(3, 0), QStringLiteral("新しい液体"));
}

TEST_F(TableWriterTest, MaterialFileHasEightNameLinesAndOneOpenLineOfValues)
{
    gMaterial(2, 0, 2) = QStringLiteral("7800");
    const auto names = gMaterialName;
    const auto fits = gMaterial;
    ASSERT_TRUE(SaveMaterialTable());

    const QString text = ShiftJis::decode(bytes(QStringLiteral("Material.dat")));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 9);
    for (int m = 0; m <= 7; ++m)
        EXPECT_EQ(lines[m], u'"' + names(m) + u'"');
    const QString &values = lines[8];
    EXPECT_TRUE(values.endsWith(QStringLiteral("\",")));
    EXPECT_EQ(values.count(QStringLiteral("\",")), 384);
    EXPECT_TRUE(values.startsWith(QStringLiteral("\"-200\",\"800\",\"7850\",")));

    ResetReferenceTables();
    ASSERT_TRUE(LoadMaterials().ok);
    EXPECT_EQ(gMaterialName, names);
    EXPECT_EQ(gMaterial, fits);
}

TEST_F(TableWriterTest, FailedSavesSayWhyAndKeepTheOldFiles)
{
    const QStringList files = {QStringLiteral("Liqprop.dat"), QStringLiteral("Gasprop.dat"), QStringLiteral("Material.dat")};
    gLiqProp(0, 0) = QStringLiteral("changed");
    gGasProp(0, 0) = QStringLiteral("changed");
    gMaterialName(0) = QStringLiteral("changed");
    QString fluidError;
    QString materialError;
    {
        FailingWrites failing;
        EXPECT_FALSE(SavePropertyTables(&fluidError));
        EXPECT_FALSE(SaveMaterialTable(&materialError));
    }
    EXPECT_TRUE(fluidError.contains(QStringLiteral("Liqprop.dat"))) << fluidError.toStdString();
    EXPECT_TRUE(materialError.contains(QStringLiteral("Material.dat"))) << materialError.toStdString();
    for (const QString &name : files)
        EXPECT_EQ(bytes(name), shippedBytes(name)) << name.toStdString();
    EXPECT_EQ(QDir(m_dir.path()).entryList({QStringLiteral("*.dat.*")}, QDir::Files), QStringList());
}

TEST_F(TableWriterTest, AGasFileThatCannotBeWrittenIsNamed)
{
    // Gasprop.dat cannot be replaced: a folder stands in its place.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("Gasprop.dat"))));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("Gasprop.dat")));
    QString error;
    EXPECT_FALSE(SavePropertyTables(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("Gasprop.dat"))) << error.toStdString();
    EXPECT_FALSE(error.contains(QStringLiteral("Liqprop.dat"))) << error.toStdString();
    EXPECT_EQ(bytes(QStringLiteral("Liqprop.dat")), shippedBytes(QStringLiteral("Liqprop.dat")));
}

} // namespace
