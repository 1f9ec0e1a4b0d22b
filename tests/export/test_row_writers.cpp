#include "export/row_writers.h"

#include "export_fixture.h"
#include "flow_elements/dp_flow_record.h"

#include <gtest/gtest.h>

namespace {

class RowWriters : public ExportTest
{
protected:
    // Writes the record at tag row 1 with the writer into the next row of the
    // sheet; true when it completed.
    bool write(bool (*writer)(const RowJob &), int tagRow = 1)
    {
        return writer({table, tagRow, names, sheet, nextRow});
    }

    QStringList row(int lastColumn, int sheetRow = 2) const { return RowTexts(sheet, sheetRow, lastColumn); }

    const MessageRequest &onlyMessage() const
    {
        EXPECT_EQ(messages.requests().size(), 1u);
        return messages.requests().back();
    }

    WorkbookSheet sheet;
    std::int16_t nextRow = 2;
};

// --- ⊿P Flow --------------------------------------------------------------

RecordFields dpFlowRecord()
{
    return {{0, "FT-101"}, {1, "原料ガス"},   {2, "0"},        {3, "1"},        {4, "1000"},    {5, "5"},
            {6, "800"},    {7, "0.5"},        {8, "1"},        {9, "40"},       {10, "0"},      {11, "1.25"},
            {12, "0"},     {13, "0.018"},     {14, "0"},       {15, "50"},      {16, "False"},  {17, "7.38"},
            {18, "0"},     {19, "1"},         {20, "1.4"},     {21, "SUS304"},  {22, "16"},     {23, "4"},
            {24, "SGP"},   {25, "Sch40"},     {26, "102.3"},   {27, "11.7"},    {28, "2500"},   {29, "1"},
            {30, "65.123"}, {31, ""},         {32, "469,954"}, {33, "375,963"}, {34, "0.6062"}, {35, "0.6451"},
            {36, "0.9952"}, {37, "0.6366"},   {40, "1,650"},   {41, "30"},      {42, "100"},    {43, "4.83"},
            {44, "1.3"},   {45, "True"}};
}

TEST_F(RowWriters, DPFlowRecordFillsItsColumns)
{
    putRecord(1, kDPFlowType, dpFlowRecord());
    EXPECT_TRUE(write(WriteDPFlowRow));

    const QStringList expected = {
        "FT-101", "原料ガス", "フランジタップオリフィス", "気体", "#1000", "#800", "Nm3/h", "#0.5", "MPaG", "#40",
        "℃", "#1.25", "kg/Nm3", "#0.018", "mPa・s", "#50", "DryBase", "#7.38", "kPaA", "#1", "#1.4", "SUS304",
        "16×1E-6", "#4", "SGP", "Sch40", "#102.3", "11.7×1E-6", "#2500", "mmH2O", "#65.123",
        // 32: the operating density (field 43), 33..: the results
        "#4.83", "#469954", "#375963", "#0.6062", "#0.6451", "#0.9952", "#0.6366", "", "", "#1650",
        // 42: the dp unit again, then the limits of use
        "mmH2O", "#30", "#100"};
    EXPECT_EQ(row(45), expected + QStringList {""});
    EXPECT_EQ(nextRow, 3);
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(RowWriters, DPFlowCalculationBasisOnlyWithAHumidity)
{
    const struct {
        const char *humidity;
        const char *wetBase;
        const char *expected;
    } cases[] = {{"0", "True", ""}, {"", "True", ""}, {"50", "False", "DryBase"}, {"50", "True", "WetBase"},
                 {"50", "1", "WetBase"}, {"50", "", "DryBase"}, {"-5", "True", ""}};
    int tagRow = 0;
    for (const auto &c : cases) {
        RecordFields fields = dpFlowRecord();
        fields[15] = QString::fromUtf8(c.humidity);
        fields[16] = QString::fromUtf8(c.wetBase);
        putRecord(++tagRow, kDPFlowType, fields);
        EXPECT_TRUE(write(WriteDPFlowRow, tagRow));
        EXPECT_EQ(CellText(sheet.cell(tagRow + 1, 17)), QString::fromUtf8(c.expected)) << c.humidity << " " << c.wetBase;
    }
}

TEST_F(RowWriters, AnEmptyUnitIndexEndsTheRowWithItsFieldInTheTitle)
{
    RecordFields fields = dpFlowRecord();
    fields[5] = QString();
    putRecord(1, kDPFlowType, fields);

    EXPECT_FALSE(write(WriteDPFlowRow));

    const MessageRequest &message = onlyMessage();
    EXPECT_EQ(message.title, QStringLiteral("差圧式流量計:Data5"));
    EXPECT_EQ(message.icon, MessageIcon::Warning);
    EXPECT_FALSE(message.text.isEmpty());
    // Columns 1..5 were written before field 5; nothing after it.
    EXPECT_EQ(row(44).mid(0, 5), (QStringList {"FT-101", "原料ガス", "フランジタップオリフィス", "気体", "#1000"}));
    EXPECT_EQ(row(44).mid(5), QStringList(39, QString()));
}

TEST_F(RowWriters, IndicesOutsideTheirListFail)
{
    const struct {
        int field;
        const char *text;
        const char *title;
    } cases[] = {{8, "-1", "差圧式流量計:Data8"}, {2, "11", "差圧式流量計:Data2"}, {29, "12", "差圧式流量計:Data29"},
                 {10, "x", "差圧式流量計:Data10"}, {3, "3", "差圧式流量計:Data3"}};
    for (const auto &c : cases) {
        messages.clear();
        RecordFields fields = dpFlowRecord();
        fields[c.field] = QString::fromLatin1(c.text);
        putRecord(1, kDPFlowType, fields);
        EXPECT_FALSE(write(WriteDPFlowRow)) << c.field;
        EXPECT_EQ(onlyMessage().title, QString::fromUtf8(c.title));
    }
}

TEST_F(RowWriters, AFailedRecordKeepsItsRowAndTheNextGoesBelow)
{
    RecordFields broken = dpFlowRecord();
    broken[0] = QStringLiteral("FT-1");
    broken[14] = QString();
    RecordFields good = dpFlowRecord();
    good[0] = QStringLiteral("FT-2");
    good[15] = QStringLiteral("0");
    putRecord(1, kDPFlowType, broken);
    putRecord(2, kDPFlowType, good);

    EXPECT_FALSE(write(WriteDPFlowRow, 1));
    EXPECT_TRUE(write(WriteDPFlowRow, 2));

    EXPECT_EQ(CellText(sheet.cell(2, 1)), QStringLiteral("FT-1"));
    EXPECT_EQ(CellText(sheet.cell(2, 16)), QString());
    EXPECT_EQ(CellText(sheet.cell(3, 1)), QStringLiteral("FT-2"));
    EXPECT_EQ(CellText(sheet.cell(3, 17)), QString());
    EXPECT_EQ(nextRow, 4);
}

// --- Integral -------------------------------------------------------------

RecordFields integralRecord()
{
    RecordFields fields = {{0, "FI-201"}, {1, "冷却水"}, {2, "4"},      {3, "0"},      {4, "1.5"},    {5, "3"},
                           {6, "1.2"},    {7, "300"},    {8, "0"},      {9, "25"},     {10, "0"},     {11, "997"},
                           {12, "0"},     {13, "0.89"},  {14, "0"},     {16, "True"},  {18, "0"},     {31, "6"},
                           {32, "2,150"}, {33, "1.002"}, {34, "0.61"},  {35, "1"},     {36, "1.5"},   {37, "40.1"},
                           {38, "1,234"}, {39, "12.1"},  {40, "800"},   {41, "7.85"},  {42, "9"},     {49, "9"}};
    for (int f = 21; f <= 30; ++f)
        fields[f] = QStringLiteral("x%1").arg(f);
    return fields;
}

TEST_F(RowWriters, IntegralRecordFillsItsColumns)
{
    putRecord(1, QStringLiteral("Integral"), integralRecord());
    EXPECT_TRUE(write(WriteIntegralRow));

    const QStringList expected = {"FI-201", "冷却水", "伝送器2", "液体", "#1.5", "#1.2", "L/min", "#300", "kPaG",
                                  "#25", "℃", "#997", "kg/m3", "#0.89", "mPa・s", "", "", "", "kPaA", "", "",
                                  // 22: the seventh orifice of integral model 2
                                  "No.7", "#2150", "#1.002", "#0.61", "#1", "#1.5", "#40.1", "#1234", "#12.1",
                                  "#800", "#7.85"};
    EXPECT_EQ(row(33), expected + QStringList {""});
}

TEST_F(RowWriters, IntegralOrificeNameOfTheTransmittersModel)
{
    const struct {
        const char *model;
        const char *orifice;
        const char *expected;
    } cases[] = {{"4", "6", "No.7"}, {"1", "2", "No.3"}, {"0", "0", "No.1"}, {"3", "5", "No.6"}, {"3", "6", ""}};
    for (const auto &c : cases) {
        RecordFields fields = integralRecord();
        fields[2] = QString::fromLatin1(c.model);
        fields[31] = QString::fromLatin1(c.orifice);
        putRecord(1, QStringLiteral("Integral"), fields);
        EXPECT_TRUE(write(WriteIntegralRow));
        EXPECT_EQ(CellText(sheet.cell(nextRow - 1, 22)), QString::fromLatin1(c.expected)) << c.model << "/" << c.orifice;
    }
    RecordFields fields = integralRecord();
    fields[31] = QStringLiteral("7");
    putRecord(1, QStringLiteral("Integral"), fields);
    EXPECT_FALSE(write(WriteIntegralRow));
    EXPECT_EQ(onlyMessage().title, QStringLiteral("INTEGRAL:Data31"));
}

// --- TW ---------------------------------------------------------------------

RecordFields thermowellRecord()
{
    return {{0, "TW-301"}, {1, "反応器出口"}, {2, "0"},      {3, "1.5"},    {4, "1"},      {5, "180"},
            {6, "0"},      {7, "850"},        {8, "0"},      {9, "0.3"},    {10, "0"},     {11, "0"},
            {12, "102.3"}, {13, "12000"},     {14, "0"},     {15, "9"},     {16, "9"},     {17, "SUS316"},
            {18, "8000"},  {19, "19500"},     {20, "0"},     {21, "12.5"},  {22, "0"},     {23, "18.5"},
            {24, "25.4"},  {25, "6.5"},       {26, "250"},   {27, "200"},   {28, "3.5"},   {29, "0.0005"},
            {30, "2.2"},   {31, "1.85"},      {32, "150000"}, {33, "0.22"}, {34, "22.1"},  {35, "9"},
            {36, "350.5"}, {37, "0.32"},      {38, "1.25"},  {39, "0"},     {40, "9"},     {41, "2.15"},
            {42, "255"},   {43, "9"},         {44, "xxxx "}, {45, "0"},     {49, "Ver 2.2"}};
}

TEST_F(RowWriters, ThermowellRecordFillsItsColumnsWithVerdicts)
{
    putRecord(1, QStringLiteral("TW"), thermowellRecord());
    EXPECT_TRUE(write(WriteThermowellRow));

    const QStringList expected = {
        "TW-301", "反応器出口", "液体", "#1.5", "MPaG", "#180", "℃", "#850", "kg/m3", "#0.3", "mPa・s", "配管",
        "102.3mm", "#12000", "kg/h", "", "SUS316", "#8000", "#19500", "kgf/mm2", "#12.5", "kgf/mm2",
        // 23..28: whole millimetres, halves up
        "19mm", "25mm", "7mm", "250mm", "200mm", "4mm",
        "#0.0005", "#2.2", "#1.85", "#150000", "#0.22", "#22.1", "#350.5", "#0.32", "#1.25",
        // verdicts: colour 0, colour 255, not judged
        "　○", "#2.15", "kgf/mm2", "　×", "xxxx ", "kgf/mm2", "判定出来ず"};
    EXPECT_EQ(row(45), expected + QStringList {""});
}

TEST_F(RowWriters, ThermowellInStirredTank)
{
    RecordFields fields = thermowellRecord();
    fields[11] = QStringLiteral("1");
    fields[12] = QStringLiteral("300");
    fields[13] = QStringLiteral("500");
    fields[15] = QStringLiteral("1500");
    putRecord(1, QStringLiteral("TW"), fields);
    EXPECT_TRUE(write(WriteThermowellRow));
    EXPECT_EQ(row(16).mid(11), (QStringList {"攪拌槽", "300rpm", "#500", "mm", "1,500mm"}));

    fields[11] = QStringLiteral("2");
    putRecord(1, QStringLiteral("TW"), fields);
    EXPECT_TRUE(write(WriteThermowellRow));
    EXPECT_EQ(row(16, 3).mid(11), (QStringList {"流速指定", "300m/s", "#500", "", ""}));
}

TEST_F(RowWriters, ThermowellVerdictsOnlyFromVersionTwoPointTwo)
{
    for (const char *version : {"", "Ver 2.1", "Ver 1.0"}) {
        RecordFields fields = thermowellRecord();
        fields[49] = QString::fromLatin1(version);
        // Old records carry no colours; nothing reads them.
        fields[39] = fields[42] = fields[45] = QString();
        putRecord(1, QStringLiteral("TW"), fields);
        EXPECT_TRUE(write(WriteThermowellRow)) << version;
        const int r = nextRow - 1;
        for (int column : {38, 41, 44})
            EXPECT_EQ(CellText(sheet.cell(r, column)), QString()) << version << " " << column;
    }
    RecordFields fields = thermowellRecord();
    fields[49] = QStringLiteral("Ver 3.0");
    fields[39] = QString();
    putRecord(1, QStringLiteral("TW"), fields);
    EXPECT_FALSE(write(WriteThermowellRow));
    // The thermowell writer names the column.
    EXPECT_EQ(onlyMessage().title, QStringLiteral("温度計保護管:Data38"));
}

// --- 測温体 -------------------------------------------------------------------

RecordFields tempElementRecord(const QString &sensorType)
{
    RecordFields fields = {{0, "TE-401"}, {1, "炉内温度"}, {2, "甲社"}, {3, "T-100"}, {4, "0"},
                           {5, "500"},    {6, "x"},        {7, sensorType}};
    for (int k = 0; k <= 10; ++k) {
        fields[8 + k] = QString::number(50 * k);
        fields[19 + k] = QString::number(100 + 19 * k);
    }
    return fields;
}

TEST_F(RowWriters, TempElementRecordWithItsUnits)
{
    const struct {
        const char *sensorType;
        const char *name;
        const char *unit;
    } cases[] = {{" 8", "Pt100", "Ω "}, {" 9", "JPt100", "Ω "}, {" 4", "K", "μV"}, {"0", "B", "μV"}};
    for (const auto &c : cases) {
        putRecord(1, QStringLiteral("測温体"), tempElementRecord(QString::fromLatin1(c.sensorType)));
        EXPECT_TRUE(write(WriteTempElementRow));
        QStringList expected = {"TE-401", "炉内温度", "甲社", "T-100", "#0", "#500", "℃", QString::fromUtf8(c.name)};
        for (int k = 0; k <= 10; ++k)
            expected << QStringLiteral("%1℃").arg(50 * k) << QStringLiteral("%1").arg(100 + 19 * k) + QString::fromUtf8(c.unit);
        EXPECT_EQ(row(31, nextRow - 1), expected + QStringList {""}) << c.sensorType;
    }
}

// --- CV -------------------------------------------------------------------------

RecordFields controlValveRecord()
{
    return {{0, "FV-501"}, {1, "蒸気入口"}, {2, "2"},       {3, "5000"},     {4, "0"},      {5, "1.0"},
            {6, "1"},      {7, "True"},     {8, "下流圧力"}, {9, "0.5"},      {10, "1"},     {11, "250"},
            {12, "0"},     {13, "4.5"},     {14, "0"},       {15, "0.018"},   {16, "0"},     {18, "0"},
            {19, "22.12"}, {20, "1"},       {21, "1"},       {22, "1.3"},     {23, "45.2"},  {24, "44.8"},
            {25, "甲社"},  {26, "50"},      {27, "V100"},    {28, "JIS10K"},  {29, "0.9"},   {30, "-10"},
            {31, "3/4"},   {32, "1"},       {33, "63"},      {34, "50"},      {35, "イコールパーセント"},
            {36, "2"},     {37, "2in"},     {38, "60.5"},    {39, "3.9"},     {40, "89.1"},  {41, "5.5"},
            {42, "STPG370"}, {43, "1"},     {44, "12.3"},    {45, "46.1"},    {46, "73"},    {47, "42.5"},
            {48, "78"},    {49, "9"}};
}

TEST_F(RowWriters, ControlValveRecordFillsItsColumns)
{
    putRecord(1, QStringLiteral("CV"), controlValveRecord());
    EXPECT_TRUE(write(WriteControlValveRow));

    const QStringList expected = {
        "FV-501", "蒸気入口", "蒸気", "#5000", "kg/h", "#1", "MPaG", "下流圧力", "#0.5", "MPaG", "#250", "℃",
        "#4.5", "kg/m3", "#0.018", "mPa・s", "", "kPaA", "#22.12", "MPaA", "#1", "#1.3", "#45.2", "#44.8", "甲社",
        "V100", "#0.9", "#-10",
        // 29: the trim size behind a blank stays text
        " 3/4", "#1", "#63", "#50", "イコールパーセント", "2in", "JIS10K", "#50", "#60.5", "#3.9", "#89.1",
        "#5.5", "STPG370", "#12.3", "#46.1", "#73", "#42.5", "#78"};
    EXPECT_EQ(row(47), expected + QStringList {""});
}

TEST_F(RowWriters, ControlValveInPressureDropMode)
{
    RecordFields fields = controlValveRecord();
    fields[7] = QStringLiteral("False");
    fields[10] = QStringLiteral("0");
    putRecord(1, QStringLiteral("CV"), fields);
    EXPECT_TRUE(write(WriteControlValveRow));
    EXPECT_EQ(row(10).mid(7), (QStringList {"弁差圧", "#0.5", "kPa"}));

    fields[10] = QStringLiteral("7");
    putRecord(1, QStringLiteral("CV"), fields);
    EXPECT_FALSE(write(WriteControlValveRow));
    EXPECT_EQ(onlyMessage().title, QStringLiteral("自動調節弁:Data10"));
}

} // namespace
