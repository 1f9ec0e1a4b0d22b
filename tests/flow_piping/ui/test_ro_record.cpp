// The restriction-orifice sheet stored as a RestrictionOrificeRecord and
// called back.

#include "ro_sheet_fixture.h"

#include "flow_piping/restriction_orifice_record.h"
#include "shell/tag_table.h"
#include "support/record_test_support.h"

namespace {

using namespace ROField;

} // namespace

class RORecord : public ROSheetTest
{
};

TEST_F(RORecord, WaterCaseStoresEveryField)
{
    sheet->cboRO材質->select(7);
    sheet->cbo配管呼称径->select(22);
    sheet->cboSchedule->select(13);
    calculate(ROWater(QStringLiteral("1")));
    Array2<QString> table = NewTagTable();
    for (int f = 0; f <= 50; ++f)
        table(1, f) = QStringLiteral("old");
    gDataModified = false;
    gTagData = table;
    std::int16_t row = 1;
    sheet->addRO(row);
    EXPECT_TRUE(gDataModified);

    const QStringList expected = {
        "RO-101", "ﾐﾆﾏﾑﾌﾛｰ", "", "0", "20000", "0", "10", "2", "5", "2", "20", "0", "998.2", "0", "1.002", "0",
        "", "", "0", "", "", "SUS310S", "193000", "1", "137", "1", "22in", "Sch160", "52.7", "1",
        "2.55", "0.61", "", "0.36346", "19.15", "0.63", "0.12", "255", "216.2", "0", "0.14", "255", "1.4",
        "", "", "", "", "", "", "", "制限ｵﾘﾌｨｽ"};
    EXPECT_EQ(TagRowFields(gTagData, 1), expected);

    // Called back into a fresh sheet: the same sheet, stored alike.
    const QStringList shown = SheetSnapshot(*sheet);
    auto loaded = std::make_unique<FrmRO>();
    gDataModified = false;
    sink.clear();
    loaded->GetRO(gTagData, 1);
    EXPECT_FALSE(gDataModified);
    EXPECT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();
    EXPECT_EQ(SheetSnapshot(*loaded), shown);
    Array2<QString> again = NewTagTable();
    loaded->addRO(again, 1);
    EXPECT_EQ(TagRowFields(again, 1), TagRowFields(gTagData, 1));
    ResetTagTable();
}

TEST_F(RORecord, UncalculatedRecordKeepsBlack)
{
    sheet->txtTagNo->setText(QStringLiteral("RO-0"));
    Array2<QString> table = NewTagTable();
    sheet->addRO(table, 1);
    EXPECT_EQ(table(1, MaxStressColor), QStringLiteral("0"));
    EXPECT_EQ(table(1, DeflectionColor), QStringLiteral("0"));
    EXPECT_EQ(table(1, MinThicknessColor), QStringLiteral("0"));
    EXPECT_EQ(table(1, PlateMaterial), QString());
    EXPECT_EQ(table(1, NominalSize), QString());
    table(1, MaxStressColor) = QStringLiteral("255");
    sheet->GetRO(table, 1);
    EXPECT_EQ(sheet->stressColor(), 255);
    table(1, MaxStressColor) = QStringLiteral("0");
    sheet->GetRO(table, 1);
    EXPECT_EQ(sheet->stressColor(), 0);
    EXPECT_EQ(sheet->cboRO材質->currentIndex(), -1);
}

TEST_F(RORecord, PhaseComesFirstAndGasFieldsOnlyForAGas)
{
    ROEntries humid = ROHumidAir(QStringLiteral("200"));
    humid.vapourPressureUnit = 2;
    humid.vapourPressure = QStringLiteral("0.02383");
    calculate(humid, QStringLiteral("RO-G"));
    Array2<QString> table = NewTagTable();
    sheet->addRO(table, 1);
    EXPECT_EQ(table(1, RelHumidity), QStringLiteral("60"));
    EXPECT_EQ(table(1, Compressibility), QStringLiteral("1"));

    // Into a liquid sheet: the phase switches before the gas boxes fill.
    auto liquid = std::make_unique<FrmRO>();
    liquid->GetRO(table, 1);
    EXPECT_EQ(liquid->cbo流体->currentIndex(), 1);
    EXPECT_EQ(liquid->txt相対湿度->text(), QStringLiteral("60"));
    EXPECT_TRUE(liquid->txt相対湿度->isEnabled());
    EXPECT_TRUE(liquid->txt飽和水蒸気圧->isEnabled());
    EXPECT_EQ(liquid->txt飽和水蒸気圧->text(), QStringLiteral("0.02383"));
    EXPECT_EQ(liquid->cbo飽和水蒸気圧単位->currentIndex(), 2);
    EXPECT_TRUE(liquid->cbo流量単位G->isVisibleTo(liquid.get()));

    // A liquid record skips 16 to 18 and restores 19 and 20.
    SetFields(table, 1, {{PhaseIdx, u"0"}, {VapourPressUnitIdx, u"5"}, {Compressibility, u"0.98"},
              {IsentropicExp, u"1.3"}});
    liquid->GetRO(table, 1);
    EXPECT_EQ(liquid->txt相対湿度->text(), QString());
    EXPECT_FALSE(liquid->txt相対湿度->isEnabled());
    EXPECT_EQ(liquid->cbo飽和水蒸気圧単位->currentIndex(), 2);
    EXPECT_EQ(liquid->txt圧縮係数->text(), QStringLiteral("0.98"));
    EXPECT_EQ(liquid->txt比熱比->text(), QStringLiteral("1.3"));
    EXPECT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();
}

TEST_F(RORecord, ListsByTextAndTheStressNoteByTheStoredBeta)
{
    Array2<QString> table = NewTagTable();
    sheet->addRO(table, 1);
    SetFields(table, 1, {{PlateMaterial, gMaterialName(7)},
              {NominalSize, gNominalSizeNames(24) + QStringLiteral("in")}, {Schedule, gScheduleNames(12)},
              {PipeID, u"600"}, {RecordType, u"制限ｵﾘﾌｨｽ"}});
    const struct {
        const char *beta;
        double value;
        const char *direction;
    } cases[] = {{"0.168", 0.168, "(半径方向)"}, {"0.16799", 0.16799, "(円周方向)"}, {"", 0.0, "(円周方向)"}};
    for (const auto &c : cases) {
        table(1, Beta) = QString::fromLatin1(c.beta);
        sheet->GetRO(table, 1);
        EXPECT_EQ(sheet->lblBeta->text(), QString::fromLatin1(c.beta));
        EXPECT_DOUBLE_EQ(sheet->beta(), c.value);
        EXPECT_EQ(sheet->Label5[0]->text(), QString::fromUtf8(c.direction)) << c.beta;
    }
    EXPECT_EQ(sheet->cboRO材質->currentIndex(), 7);
    EXPECT_EQ(sheet->cbo配管呼称径->currentIndex(), 24);
    EXPECT_EQ(sheet->cboSchedule->currentIndex(), 12);
    // The stored inner diameter wins over the look-up, which did not run.
    EXPECT_EQ(sheet->txt配管内径->text(), QStringLiteral("600"));
    EXPECT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();

    // Another type loads nothing.
    table(1, RecordType) = QStringLiteral("Vortex");
    table(1, TagNo) = QStringLiteral("FI-1");
    sheet->GetRO(table, 1);
    EXPECT_NE(sheet->txtTagNo->text(), QStringLiteral("FI-1"));
}

TEST_F(RORecord, StoringOverAnotherTypeLeavesNothingOfIt)
{
    Array2<QString> table = NewTagTable();
    for (int f = 0; f <= 50; ++f)
        table(1, f) = QStringLiteral("vortex");
    sheet->addRO(table, 1);
    for (int f : {2, 43, 44, 45, 46, 47, 48, 49})
        EXPECT_EQ(table(1, f), QString()) << f;
    EXPECT_EQ(table(1, RecordType), QStringLiteral("制限ｵﾘﾌｨｽ"));
}

TEST_F(RORecord, DamagedFieldsAreNamedOnceAndTheRestLoads)
{
    calculate(ROWater(QStringLiteral("3")));
    Array2<QString> table = NewTagTable();
    sheet->addRO(table, 1);
    table(1, PressureUnitIdx) = QStringLiteral("9");     // outside the list: unchanged
    table(1, TempUnitIdx) = QStringLiteral("x");         // not a number: reads 0
    table(1, StressUnitIdx) = QStringLiteral("N/mm2");   // whole conversion fails: unchanged
    table(1, MaxStressColor) = QStringLiteral("red");    // loads as black
    table(1, PlateMaterial) = QStringLiteral("SUS999");  // not in the list: none
    table(1, Temperature) = QStringLiteral("25");

    auto loaded = std::make_unique<FrmRO>();
    loaded->cbo圧力単位->select(3);
    loaded->cbo温度単位->select(2);
    loaded->cbo許容応力単位->select(2);
    sink.clear();
    loaded->GetRO(table, 1);
    ExpectOneMessageNaming(sink, {QStringLiteral("RO-101"), QStringLiteral("PressureUnitIdx"), QStringLiteral("TempUnitIdx"),
                                  QStringLiteral("StressUnitIdx"), QStringLiteral("MaxStressColor"),
                                  QStringLiteral("PlateMaterial")});
    EXPECT_EQ(loaded->cbo圧力単位->currentIndex(), 3);
    EXPECT_EQ(loaded->cbo温度単位->currentIndex(), 0);
    EXPECT_EQ(loaded->cbo許容応力単位->currentIndex(), 2);
    EXPECT_EQ(loaded->Label4[4]->text(), QStringLiteral("MPa"));
    EXPECT_EQ(loaded->stressColor(), 0);
    EXPECT_EQ(loaded->cboRO材質->currentIndex(), -1);
    EXPECT_EQ(loaded->txt温度->text(), QStringLiteral("25"));
    EXPECT_EQ(loaded->lbl絞り径->text(), QStringLiteral("18.39"));
}

TEST_F(RORecord, WhatTheMessageSaysWasEmptiedIsEmpty)
{
    calculate(ROWater(QStringLiteral("3")));
    Array2<QString> table = NewTagTable();
    sheet->addRO(table, 1);
    for (const QString &beta : {QStringLiteral("1E+309"), QStringLiteral("1E999")}) {
        table(1, Beta) = beta;
        table(1, TempUnitIdx) = QStringLiteral("1.4");       // selected as read
        table(1, PressureUnitIdx) = QStringLiteral("2147483648"); // beyond an int: as it was
        auto loaded = std::make_unique<FrmRO>();
        loaded->cbo圧力単位->select(3);
        sink.clear();
        loaded->GetRO(table, 1);
        const MessageRequest *message = ExpectOneMessageNaming(sink, {QStringLiteral("RO-101"), QStringLiteral("Beta")});
        ASSERT_NE(message, nullptr);
        // Only β is said to be emptied; the lists say what they show.
        const QStringList parts = message->text.split(QStringLiteral("次の項目は読み込めないため、括弧内のとおりにしました。"));
        ASSERT_EQ(parts.size(), 2) << message->text.toStdString();
        EXPECT_TRUE(parts[0].contains(QStringLiteral("空欄にしました")));
        EXPECT_TRUE(parts[0].contains(QStringLiteral("Beta")));
        EXPECT_FALSE(parts[0].contains(QStringLiteral("TempUnitIdx")));
        EXPECT_FALSE(parts[0].contains(QStringLiteral("PressureUnitIdx")));
        EXPECT_TRUE(parts[1].contains(QStringLiteral("TempUnitIdx"))) << parts[1].toStdString();
        EXPECT_TRUE(parts[1].contains(QStringLiteral("（PressureUnitIdx）：「2147483648」（元のまま）"))) << parts[1].toStdString();
        EXPECT_EQ(loaded->cbo温度単位->currentIndex(), 1);
        EXPECT_EQ(loaded->cbo圧力単位->currentIndex(), 3);

        // Shown empty, with the stress note of an empty β; stored back empty,
        // and the next call-back has nothing to report.
        EXPECT_TRUE(loaded->lblBeta->text().isEmpty());
        EXPECT_EQ(loaded->beta(), 0.0);
        EXPECT_EQ(loaded->Label5[0]->text(), QStringLiteral("(円周方向)"));
        EXPECT_EQ(loaded->lbl絞り径->text(), QStringLiteral("18.39"));
        Array2<QString> again = NewTagTable();
        loaded->addRO(again, 1);
        EXPECT_TRUE(again(1, Beta).isEmpty());
        EXPECT_FALSE(TagRowFields(again, 1).contains(beta));
        sink.clear();
        loaded->GetRO(again, 1);
        EXPECT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();
    }
}

TEST_F(RORecord, AnEmptyListPositionIsNamedOnItsFirstLoad)
{
    Array2<QString> fresh = NewTagTable();
    std::make_unique<FrmRO>()->addRO(fresh, 1);
    const auto loadAndStore = [](const Array2<QString> &table) {
        auto loaded = std::make_unique<FrmRO>();
        loaded->GetRO(table, 1);
        Array2<QString> again = NewTagTable();
        loaded->addRO(again, 1);
        return again;
    };
    ExpectEmptyPositionsNamedOnce(sink, fresh, loadAndStore, ROFieldName,
                                  {PhaseIdx, FlowUnitIdx, PressureUnitIdx, DPUnitIdx, TempUnitIdx, DensityUnitIdx,
                                   ViscosityUnitIdx, YoungUnitIdx, StressUnitIdx},
                                  {});

    // Without a phase there are no flow and density units to read: the
    // record says nothing, and neither does the one stored after it.
    Array2<QString> noPhase = fresh;
    noPhase(1, PhaseIdx) = QStringLiteral("-1");
    sink.clear();
    const Array2<QString> stored = loadAndStore(noPhase);
    EXPECT_EQ(stored(1, PhaseIdx), QStringLiteral("-1"));
    loadAndStore(stored);
    EXPECT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();
}

TEST_F(RORecord, StoredSavedOpenedAndCalledBack)
{
    ResetTagTable();
    ROEntries humid = ROHumidAir(QStringLiteral("200"));
    humid.densityUnit = 1; // per operating volume
    humid.density = QStringLiteral("9.6");
    const std::pair<QString, ROEntries> cases[] = {
        {QStringLiteral("RO-L"), ROWater(QStringLiteral("3"))},
        {QStringLiteral("RO-G"), humid},
        {QStringLiteral("RO-S"), ROSteam()},
    };
    // Calls a row back into an emptied sheet; the water-vapour unit, which a
    // liquid or steam record does not hold, back at its first entry.
    auto callBack = [this](std::int16_t r) {
        sheet->cmdデータ消去_Click();
        sheet->cbo飽和水蒸気圧単位->select(0);
        sheet->getRecord(r);
    };
    std::vector<QStringList> calledBack;
    std::int16_t row = 0;
    for (const auto &[tag, entries] : cases) {
        sink.clear();
        calculate(entries, tag);
        ASSERT_FALSE(sheet->lbl絞り径->text().isEmpty()) << tag.toStdString() << messages().join(u'|').toStdString();
        ++row;
        gTagCount = row;
        sheet->addRecord(row);
        callBack(row);
        calledBack.push_back(SheetSnapshot(*sheet));
    }
    gTagData = ThroughProjectFile(gTagData, gTagCount);
    sink.clear();
    for (std::int16_t r = 1; r <= 3; ++r) {
        sheet->cbo流体->select(0);
        callBack(r);
        EXPECT_EQ(SheetSnapshot(*sheet), calledBack[std::size_t(r - 1)]) << r;
    }
    EXPECT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();
    ResetTagTable();
}
