#include "export/row_writers.h"

#include "export_fixture.h"

#include <gtest/gtest.h>

namespace {

class FlowPipingRows : public ExportTest
{
protected:
    bool write(bool (*writer)(const RowJob &)) { return writer({table, 1, names, sheet, nextRow}); }
    QStringList lastRow(int lastColumn) const { return RowTexts(sheet, nextRow - 1, lastColumn); }

    WorkbookSheet sheet;
    std::int16_t nextRow = 2;
};

// --- Vortex -----------------------------------------------------------------

RecordFields vortexRecord()
{
    return {{0, "FI-601"}, {1, "蒸気主管"}, {2, "2"},    {3, "10"},    {4, "1"},     {5, "1.5"},  {6, "1"},
            {7, "1"},      {8, "200"},      {9, "0"},    {10, "5.2"},  {11, "0"},    {12, "0.016"}, {13, "0"},
            {14, "1"},     {16, "0"},       {17, "2"},   {18, "3"},    {19, "4"},
            // slot 0, then slot 1, of each result kind
            {20, "12"},    {21, "8"},       {26, "100"}, {27, "65"},   {32, "850"},  {33, "350"},
            {38, "150.2"}, {39, "98.5"},    {44, ""},    {45, "キャビテーション注意"}};
}

TEST_F(FlowPipingRows, VortexRecordExportsSlotOneWithItsSize)
{
    putRecord(1, QStringLiteral("Vortex"), vortexRecord());
    EXPECT_TRUE(write(WriteVortexRow));
    const QStringList expected = {"FI-601", "蒸気主管", "蒸気", "#10", "#1.5", "t/h", "#1", "MPaG", "#200", "℃",
                                  "#5.2", "kg/m3", "#0.016", "mPa・s", "#1", "", "kPaA", "乙社 渦式",
                                  // 19: the size at position FirstSizeIdx + 1 = 4, as a number
                                  "#80", "#8", "#65", "#350", "#98.5", "キャビテーション注意"};
    EXPECT_EQ(lastRow(25), expected + QStringList {""});
}

TEST_F(FlowPipingRows, VortexSizeOnlyWithResultsInSlotOne)
{
    const struct {
        const char *firstSize;
        bool slot1Filled;
        const char *size;
    } cases[] = {{"3", true, "#80"}, {"3", false, ""}, {"", false, ""}, {"", true, "#25"}, {"9", true, ""},
                 {"8", true, "#300"}, {"2.5", true, "#80"}};
    for (const auto &c : cases) {
        RecordFields fields = vortexRecord();
        fields[18] = QString::fromLatin1(c.firstSize);
        if (!c.slot1Filled) {
            for (int f : {21, 27, 33, 39, 45})
                fields[f].clear();
        }
        putRecord(1, QStringLiteral("Vortex"), fields);
        EXPECT_TRUE(write(WriteVortexRow)) << c.firstSize;
        const QStringList results = lastRow(24).mid(18);
        EXPECT_EQ(results.first(), QString::fromLatin1(c.size)) << c.firstSize << " " << c.slot1Filled;
        if (!c.slot1Filled) {
            EXPECT_EQ(results, QStringList(6, QString()));
        }
    }
    RecordFields fields = vortexRecord();
    fields[18] = QStringLiteral("12");
    putRecord(1, QStringLiteral("Vortex"), fields);
    EXPECT_FALSE(write(WriteVortexRow));
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].title, QStringLiteral("渦流量計:Data18"));
}

TEST_F(FlowPipingRows, VortexMakerNames)
{
    const struct {
        const char *maker;
        const char *name;
    } cases[] = {{"0", "甲社 フランジ型"}, {"1", "甲社 溶接型"}, {"2", "乙社 渦式"}, {"3", "丙社"},
                 {"", "甲社 フランジ型"}, {"7", ""}, {"1.5", ""}};
    for (const auto &c : cases) {
        RecordFields fields = vortexRecord();
        fields[17] = QString::fromLatin1(c.maker);
        putRecord(1, QStringLiteral("Vortex"), fields);
        EXPECT_TRUE(write(WriteVortexRow));
        EXPECT_EQ(lastRow(18).last(), QString::fromUtf8(c.name)) << c.maker;
    }
}

// --- 圧力損失 -------------------------------------------------------------------

const QStringList kFittings = {"0", "6", "0", "2", "1", "0", "2", "0", "0", "1"};

RecordFields pressLossRecord()
{
    RecordFields fields = {{0, "PL-701"}, {1, "冷却水配管"}, {2, "0"}, {3, "50"}, {4, "1"}, {5, "0.3"}, {6, "0"},
                           {7, "30"}, {8, "0"}, {9, "995.7"}, {10, "0"}, {11, "0.8"}, {12, "0"}, {15, "0"},
                           {17, "4"}, {18, "Sch40"}, {19, "102.3"}, {20, "0.046"}, {21, "120"}, {32, "0"},
                           {33, "1"}, {34, "0"}, {35, "x35"}, {36, "x36"}, {37, "1"}, {38, "0"}, {39, "0.00045"},
                           {40, "190,000"}, {41, "1.69"}, {42, "1.69"}, {43, "0.5"}, {44, "1"}, {45, "0.7"},
                           {46, "1.4"}, {47, "0.0185"}, {48, "12.5"}, {49, "35.2"}};
    for (int k = 0; k < 10; ++k)
        fields[22 + k] = kFittings[k];
    return fields;
}

TEST_F(FlowPipingRows, PressLossRecordWithItsUnitTwice)
{
    putRecord(1, QStringLiteral("圧力損失"), pressLossRecord());
    EXPECT_TRUE(write(WritePressLossRow));

    QStringList expected = {"PL-701", "冷却水配管", "液体", "#50", "m3/h", "#0.3", "kPaG", "#30", "℃", "#995.7",
                            "kg/m3", "#0.8", "mPa・s", "", "", "kPaA", "", "#4", "Sch40", "#102.3", "#0.046", "#120"};
    for (const QString &count : kFittings)
        expected << u'#' + count;
    expected << "#0" << "#1" << "#0" << "#1" << "#0" << "#0.00045" << "#190000" << "#1.69" << "#1.69" << "#0.5"
             << "#1" << "#0.7" << "#1.4" << "#0.0185" << "#12.5" << "#35.2"
             // 49: the pressure unit again, the unit of the losses
             << "kPaG";
    EXPECT_EQ(lastRow(50), expected + QStringList {""});
    for (const auto &[position, cell] : sheet.cells())
        EXPECT_FALSE(CellText(cell).startsWith(u'x')) << position.second;
}

// --- 制限ｵﾘﾌｨｽ ---------------------------------------------------------------

RecordFields restrictionOrificeRecord()
{
    return {{0, "RO-801"}, {1, "ベント"},  {2, ""},       {3, "1"},      {4, "500"},    {5, "5"},     {6, "0.8"},
             {7, "1"},      {8, "0.5"},     {9, "2"},      {10, "40"},    {11, "0"},     {12, "1.25"}, {13, "0"},
             {14, "0.018"}, {15, "0"},      {16, "0"},     {18, "0"},     {19, "0.99"},  {20, "1.4"},
             {21, "SUS304"}, {22, "19700"}, {23, "0"},     {24, "13.7"},  {25, "0"},     {26, "2"},
             {27, "Sch40"}, {28, "52.7"},   {29, "3"},     {30, "25.3"},  {31, "0.61"},  {32, "0.95"},
             {33, "0.312"}, {34, "16.4"},   {35, "0.45"},  {36, "0.12"},  {37, "0"},     {38, "5.2"},
             {39, "255"},   {40, "0.05"},   {41, "x"}};
}

TEST_F(FlowPipingRows, RestrictionOrificeFieldsInTheirOwnColumns)
{
    putRecord(1, QStringLiteral("制限ｵﾘﾌｨｽ"), restrictionOrificeRecord());
    EXPECT_TRUE(write(WriteRestrictionOrificeRow));
    const QStringList expected = {"RO-801", "ベント", "気体", "#500", "Nm3/h", "#0.8", "MPaG", "#0.5",
                                  // 9: the pressure unit without its gauge mark
                                  "kgf/cm2", "#40", "℃", "#1.25", "kg/Nm3", "#0.018", "mPa・s", "#0", "", "kPaA",
                                  "#0.99", "#1.4", "SUS304", "#19700", "kgf/mm2", "#13.7", "kgf/mm2", "#2", "Sch40",
                                  "#52.7", "#3", "#25.3", "#0.61", "#0.95", "#0.312", "#16.4", "#0.45", "#0.12",
                                  // 37, 38: maximum stress and deflection
                                  "#5.2", "#0.05"};
    EXPECT_EQ(lastRow(39), expected + QStringList {""});
}

TEST_F(FlowPipingRows, LabelsOfTheThreeWriters)
{
    const struct {
        RecordFields fields;
        bool (*writer)(const RowJob &);
        int unitField;
        const char *title;
    } cases[] = {{vortexRecord(), WriteVortexRow, 7, "渦流量計:Data7"},
                 {pressLossRecord(), WritePressLossRow, 6, "圧力損失:Data6"},
                 {restrictionOrificeRecord(), WriteRestrictionOrificeRow, 9, "制限オリフィス:Data9"}};
    for (const auto &c : cases) {
        messages.clear();
        RecordFields fields = c.fields;
        fields[c.unitField] = QStringLiteral("-1");
        putRecord(1, QStringLiteral("x"), fields);
        EXPECT_FALSE(write(c.writer));
        ASSERT_EQ(messages.requests().size(), 1u);
        EXPECT_EQ(messages.requests()[0].title, QString::fromUtf8(c.title));
    }
}

} // namespace
