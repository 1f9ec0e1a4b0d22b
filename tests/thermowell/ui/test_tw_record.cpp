// The thermowell sheet stored as a ThermowellRecord and loaded back.

#include "thermowell_sheet_fixture.h"

#include "shell/tag_table.h"
#include "support/record_test_support.h"
#include "thermowell/thermowell_record.h"

#include <QLabel>

#include <cmath>
#include <functional>

namespace {

using namespace ThermowellField;

class ThermowellRecord : public ThermowellSheetTest
{
protected:
    void SetUp() override
    {
        ThermowellSheetTest::SetUp();
        gCalcType = kThermowellType;
    }
    void TearDown() override
    {
        gCalcType.clear();
        ThermowellSheetTest::TearDown();
    }

    // A stored record of case A's well with the given fields.
    static Array2<QString> record(std::initializer_list<std::pair<int, QString>> fields)
    {
        Array2<QString> table = NewTagTable();
        const std::pair<int, QString> base[] = {
            {TagNo, QStringLiteral("TW-7")}, {PhaseIdx, QStringLiteral("0")}, {PressureUnitIdx, QStringLiteral("0")},
            {Temperature, QStringLiteral("20")}, {TempUnitIdx, QStringLiteral("0")}, {DensityUnitIdx, QStringLiteral("0")},
            {ViscosityUnitIdx, QStringLiteral("0")}, {InstallTypeIdx, QStringLiteral("2")},
            {FlowUnitIdx, QStringLiteral("0")},
            {PipeIDOrSpeedOrVelocity, QStringLiteral("3")}, {WellMaterialIdx, QStringLiteral("-1")},
            {WellMaterial, QStringLiteral("SUS304")}, {YoungUnitIdx, QStringLiteral("1")},
            {AllowableStress, QStringLiteral("137")}, {StressUnitIdx, QStringLiteral("1")},
            {TipOD, QStringLiteral("20")}, {RootOD, QStringLiteral("20")}, {WellLength, QStringLiteral("350")},
            {InsertionLength, QStringLiteral("250")}, {StressConcFactor, QStringLiteral("3")},
            {RecordVersion, kThermowellRecordVersion}, {RecordType, kThermowellType},
        };
        for (const auto &[field, text] : base)
            table(1, field) = text;
        for (const auto &[field, text] : fields)
            table(1, field) = text;
        return table;
    }

    // Stores the sheet, loads the row into a fresh sheet, and checks that
    // the two look alike and store alike.
    void expectRoundTrip()
    {
        Array2<QString> table = NewTagTable();
        sheet->addTW(table, 1);
        auto loaded = std::make_unique<FrmTW>();
        loaded->GetTW(table, 1);
        EXPECT_EQ(Snapshot(*loaded), Snapshot(*sheet));
        EXPECT_TRUE(sink.requests().empty()) << sink.texts().join(u'|').toStdString();
        Array2<QString> again = NewTagTable();
        loaded->addTW(again, 1);
        EXPECT_EQ(TagRowFields(again, 1), TagRowFields(table, 1));
    }
};

TEST_F(ThermowellRecord, FieldsOfACalculatedSheet)
{
    enter(WaterPipeCaseA());
    sheet->txtTagNo->setText(QStringLiteral("TW-101"));
    calculate();
    ASSERT_TRUE(sheet->hasResults());

    // Over a row that held another tag: 47 and 48 stay, the rest is new.
    Array2<QString> table = NewTagTable();
    for (int f = 0; f <= 50; ++f)
        table(1, f) = QStringLiteral("old %1").arg(f);
    sheet->addTW(table, 1);
    QStringList expected = {
        "TW-101", "", "0", "300", "0", "20", "0", "998.2", "0", "1.002", "0", "0", "102.3", "60000", "0", "",
        "-1", "SUS304", "7930", "193000", "1", "137", "1", "20", "20", "6.5", "250", "150", "6", "0.005", "3",
        "2.03", "40,473", "0.18", "18.3", "0", "217.4", "0.47", "0.40", "0",
        "同期振動発生の回避･抑制条件は満足されます。", "1.671", "0", "曲げ応力は許容応力以下です。", "1.436", "0",
        "応力振幅は許容応力の1/2以下です。", "old 47", "old 48", "Ver 2.2", "TW"};
    EXPECT_EQ(TagRowFields(table, 1), expected);

    // Red and magenta as decimal numbers.
    enter(WaterVelocityCase(QStringLiteral("11.2")));
    calculate();
    sheet->addTW(table, 1);
    EXPECT_EQ(table(1, ThermowellField::NatFreqColor), QStringLiteral("255"));
    EXPECT_EQ(table(1, FatigueJudgeColor), QStringLiteral("16711935"));
    EXPECT_EQ(table(1, RandomStress), QStringLiteral("xxxx "));

    // Through the tag table the store marks the project modified.
    ResetTagTable();
    gDataModified = false;
    std::int16_t row = 1;
    sheet->addRecord(row);
    EXPECT_TRUE(gDataModified);
    EXPECT_EQ(gTagData(1, RecordType), QStringLiteral("TW"));
    ResetTagTable();
}

TEST_F(ThermowellRecord, RoundTripsOfEachPhaseAndInstallation)
{
    enter(WaterPipeCaseA());
    calculate();
    expectRoundTrip();

    enter(GasPipeCase());
    calculate();
    expectRoundTrip();

    enter(SteamStirredTankCase());
    calculate();
    expectRoundTrip();
}

TEST_F(ThermowellRecord, UnitsOfThePhaseWhateverWasVisible)
{
    Array2<QString> table = record({{PhaseIdx, QStringLiteral("1")}, {DensityUnitIdx, QStringLiteral("2")},
                                    {InstallTypeIdx, QStringLiteral("0")}, {FlowUnitIdx, QStringLiteral("6")}});
    sheet->GetTW(table, 1);
    EXPECT_EQ(sheet->cbo密度単位G->currentIndex(), 2);
    EXPECT_EQ(sheet->cbo流量単位G->currentIndex(), 6);
    EXPECT_TRUE(sheet->cbo流量単位G->isVisibleTo(sheet.get()));
    EXPECT_FALSE(sheet->cbo流量単位L->isVisibleTo(sheet.get()));
    EXPECT_EQ(sheet->cbo密度単位L->currentIndex(), 0);
    EXPECT_EQ(gFluidPhase, kPhaseGas);

    SetFields(table, 1, {{PhaseIdx, u"2"}, {DensityUnitIdx, u"0"}, {FlowUnitIdx, u"1"}});
    sheet->GetTW(table, 1);
    EXPECT_EQ(sheet->cbo流量単位S->currentText(), QStringLiteral("t/h"));
    EXPECT_TRUE(sheet->cbo密度単位S->isVisibleTo(sheet.get()));
    EXPECT_EQ(sheet->cbo流量単位G->currentIndex(), 6);
    EXPECT_TRUE(sink.requests().empty());
}

TEST_F(ThermowellRecord, TheStateIsDerivedFromTheCaptions)
{
    struct Case {
        const char *vr;
        double expected; // σc with σd 4 and σr 3 kgf/mm²
    };
    for (const Case c : {Case {"3.90", 7.0}, Case {"4.50", 5.0}, Case {"6.20", 7.0}}) {
        Array2<QString> table = record({{Vr, QString::fromLatin1(c.vr)}, {NatFreq, QStringLiteral("100.0")},
                                        {StressUnitIdx, QStringLiteral("0")}, {DragStress, QStringLiteral("4")},
                                        {RandomStress, QStringLiteral("3")}, {Cn, QStringLiteral("1,234.56")}});
        sheet->GetTW(table, 1);
        EXPECT_NEAR(sheet->resultState().combinedStress, c.expected * 1e6, 1e-6) << c.vr;
        EXPECT_DOUBLE_EQ(sheet->resultState().combinedStressShown, c.expected) << c.vr;
        EXPECT_DOUBLE_EQ(sheet->resultState().modeCn[0], 1234.56);
        EXPECT_EQ(sheet->resultState().fatigueText, QStringLiteral("9.000"));
    }

    // N/mm2: 9.81 back to kgf/m² with 0.101972 and forth with 9.80665.
    Array2<QString> table = record({{Vr, QStringLiteral("0.50")}, {NatFreq, QStringLiteral("100.0")},
                                    {DragStress, QStringLiteral("9.81")}, {RandomStress, QStringLiteral("0")}});
    sheet->GetTW(table, 1);
    const TwResultState &s = sheet->resultState();
    EXPECT_DOUBLE_EQ(s.dragStress, 9.81 * 1000000 * 0.101972);
    EXPECT_EQ(s.combinedStress, s.dragStress);
    EXPECT_NEAR(s.combinedStressShown, 9.81 * 0.101972 * 9.80665, 1e-12);
    EXPECT_NEAR(s.combinedStressShown, 9.810036, 1e-6);
    EXPECT_DOUBLE_EQ(s.allowStress, 137 * 1000000 * 0.101972);
    EXPECT_EQ(s.modeVr[0], 0.5);
    EXPECT_EQ(s.modeNatFreq[0], 0.0); // the modes come from a calculation only
    EXPECT_EQ(sheet->lbl励振力->toolTip(), QStringLiteral("抗力方向応力と仮定して曲げ応力を判定"));
    EXPECT_TRUE(sheet->hasResults());

    // "xxxx ": no amplitude; the mode tips are emptied.
    table(1, RandomStress) = QStringLiteral("xxxx ");
    table(1, Vr) = QStringLiteral("5.05");
    sheet->GetTW(table, 1);
    EXPECT_EQ(sheet->resultState().randomStress, 0.0);
    EXPECT_EQ(sheet->resultState().fatigueText, QStringLiteral("0.000"));
    EXPECT_TRUE(sheet->lbl励振力->toolTip().isEmpty());
    EXPECT_TRUE(sheet->lblRundom->toolTip().isEmpty());
}

TEST_F(ThermowellRecord, AnUncalculatedSheetAndTheMethodTips)
{
    Array2<QString> table = record({});
    table(1, TipOD).clear();
    table(1, RootOD).clear();
    sheet->GetTW(table, 1);
    EXPECT_FALSE(sheet->hasResults());
    EXPECT_EQ(sheet->resultState().combinedStress, 0.0);
    EXPECT_EQ(sheet->resultState().combinedStressShown, 0.0);
    EXPECT_TRUE(sheet->resultState().fatigueText.isEmpty());
    EXPECT_TRUE(sheet->lbl励振力->toolTip().isEmpty());
    EXPECT_TRUE(sheet->lbl定常抗力->text().isEmpty());
    EXPECT_EQ(sheet->lbl固有振動数->toolTip(), QStringLiteral("JSME S 012で計算"));
    EXPECT_EQ(sheet->lblFm->toolTip(), QStringLiteral("JSME S 012で計算"));

    table(1, RootOD) = QStringLiteral("22");
    sheet->GetTW(table, 1);
    EXPECT_EQ(sheet->lbl固有振動数->toolTip(), QStringLiteral("ASME PTCで計算"));
}

TEST_F(ThermowellRecord, LoadingRunsNoHandler)
{
    // A typed material with its three boxes; a listed one at a temperature
    // outside every range: restored as stored, no look-up, no message.
    Array2<QString> table = record({{WellMaterial, QStringLiteral("Inconel 600")}, {WellDensity, QStringLiteral("8470")},
                                    {YoungModulus, QStringLiteral("214000")}, {AllowableStress, QStringLiteral("120")},
                                    {InstallTypeIdx, QStringLiteral("1")}, {PipeIDOrSpeedOrVelocity, QStringLiteral("120")},
                                    {FlowOrImpellerDia, QStringLiteral("500")}, {TankID, QStringLiteral("2000")},
                                    {StressUnitIdx, QStringLiteral("2")}, {NatFreq, QStringLiteral("100.0")},
                                    {DragStress, QStringLiteral("1.5")}});
    sheet->GetTW(table, 1);
    EXPECT_EQ(sheet->cbo保護管材質->currentIndex(), -1);
    EXPECT_EQ(sheet->cbo保護管材質->currentText(), QStringLiteral("Inconel 600"));
    EXPECT_EQ(sheet->txt保護管密度->text(), QStringLiteral("8470"));
    EXPECT_EQ(sheet->txtヤング率->text(), QStringLiteral("214000"));
    EXPECT_EQ(sheet->txt許容応力->text(), QStringLiteral("120"));
    EXPECT_EQ(sheet->txt配管内径->text(), QStringLiteral("120"));
    EXPECT_EQ(sheet->txt攪拌槽内径->text(), QStringLiteral("2000"));
    EXPECT_EQ(sheet->lbl配管内径->text(), QStringLiteral("攪拌機 回転数"));
    EXPECT_TRUE(sheet->txt攪拌槽内径->isVisibleTo(sheet.get()));
    EXPECT_EQ(sheet->Label11->text(), QStringLiteral("MPa"));
    EXPECT_EQ(sheet->lbl定常抗力->text(), QStringLiteral("1.5"));

    SetFields(table, 1, {{WellMaterialIdx, u"4"}, {WellMaterial, u"SUS304"}, {Temperature, u"2000"}});
    sheet->GetTW(table, 1);
    EXPECT_EQ(sheet->cbo保護管材質->currentIndex(), 4);
    EXPECT_EQ(sheet->txt保護管密度->text(), QStringLiteral("8470"));
    EXPECT_TRUE(sink.requests().empty()) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(gTempC.value(), 2000.0); // the sheet's conditions in the block

    // A row of another type loads nothing.
    table(1, RecordType) = QStringLiteral("CV");
    table(1, TagNo) = QStringLiteral("CV-1");
    sheet->GetTW(table, 1);
    EXPECT_EQ(sheet->txtTagNo->text(), QStringLiteral("TW-7"));
}

TEST_F(ThermowellRecord, DamagedFieldsAreNamedAndTheRestLoads)
{
    Array2<QString> table = record({{PressureUnitIdx, QStringLiteral("9")}, {SyncJudgeColor, QStringLiteral("red")},
                                    {Pressure, QStringLiteral("250")}, {NatFreq, QStringLiteral("100.0")},
                                    {SyncJudge, QStringLiteral("同期振動発生の回避･抑制条件は満足されません。")}});
    sheet->GetTW(table, 1);
    ExpectOneMessageNaming(sink, {QStringLiteral("TW-7"), QStringLiteral("PressureUnitIdx"), QStringLiteral("SyncJudgeColor")});
    EXPECT_EQ(sheet->cbo圧力単位->currentIndex(), -1);
    EXPECT_EQ(sheet->txt圧力->text(), QStringLiteral("250"));
    EXPECT_EQ(sheet->txt先端外径->text(), QStringLiteral("20"));
    EXPECT_EQ(sheet->lbl同期振動判定->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_FALSE(sheet->lbl同期振動判定->text().isEmpty());

    // A phase outside 0–2: the units of the phase are not restored.
    sink.clear();
    table = record({{PhaseIdx, QStringLiteral("3")}, {DensityUnitIdx, QStringLiteral("1")}});
    sheet->GetTW(table, 1);
    ExpectOneMessageNaming(sink, {QStringLiteral("PhaseIdx")});
    EXPECT_EQ(sheet->cbo密度単位L->currentIndex(), 0);
    EXPECT_EQ(sheet->txt先端外径->text(), QStringLiteral("20"));
}

TEST_F(ThermowellRecord, AnEmptyListPositionIsNamedOnItsFirstLoad)
{
    Array2<QString> fresh = NewTagTable();
    std::make_unique<FrmTW>()->addTW(fresh, 1);
    const auto loadAndStore = [](const Array2<QString> &table) {
        auto loaded = std::make_unique<FrmTW>();
        loaded->GetTW(table, 1);
        Array2<QString> again = NewTagTable();
        loaded->addTW(again, 1);
        return again;
    };
    ExpectEmptyPositionsNamedOnce(sink, fresh, loadAndStore, ThermowellFieldName,
                                  {PhaseIdx, PressureUnitIdx, TempUnitIdx, DensityUnitIdx, ViscosityUnitIdx,
                                   InstallTypeIdx, FlowUnitIdx, YoungUnitIdx, StressUnitIdx},
                                  {WellMaterialIdx}); // a typed material has no entry
}

TEST_F(ThermowellRecord, ANumberBeyondRangeIsEmptiedWhereItIsShown)
{
    const struct {
        int field;
        std::function<QString(const FrmTW &)> shown;
    } cases[] = {
        {TipOD, [](const FrmTW &s) { return s.txt先端外径->text(); }},
        {AllowableStress, [](const FrmTW &s) { return s.txt許容応力->text(); }},
        {Vr, [](const FrmTW &s) { return s.lblVr->text(); }},
    };
    for (const auto &c : cases) {
        const Array2<QString> table = record({{c.field, QStringLiteral("1E+309")}});
        sink.clear();
        sheet->GetTW(table, 1);
        const MessageRequest *message = ExpectOneMessageNaming(sink, {QStringLiteral("TW-7"), ThermowellFieldName(c.field)});
        ASSERT_NE(message, nullptr);
        EXPECT_TRUE(message->text.contains(QStringLiteral("空欄にしました")));
        EXPECT_TRUE(c.shown(*sheet).isEmpty()) << ThermowellFieldName(c.field).toStdString();
        Array2<QString> again = NewTagTable();
        sheet->addTW(again, 1);
        EXPECT_FALSE(TagRowFields(again, 1).contains(QStringLiteral("1E+309")));
    }
}

TEST_F(ThermowellRecord, AnOldRecordThroughTheProjectFile)
{
    enter(WaterPipeCaseA());
    calculate();
    ResetTagTable();
    gTagCount = 1;
    sheet->addTW(gTagData, 1);
    gTagData(1, RecordVersion) = QStringLiteral("Ver 2.1");

    sheet->GetTW(ThroughProjectFile(gTagData, gTagCount), 1);
    EXPECT_TRUE(sink.requests().empty()) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(sheet->txt挿入長->text(), QStringLiteral("150"));
    for (SheetTextBox *b : {sheet->txtWellT, sheet->txt臨界減衰率, sheet->txt応力集中係数})
        EXPECT_EQ(b->text(), QStringLiteral(" ")) << b->objectName().toStdString();
    EXPECT_EQ(sheet->lbl固有振動数->text(), QStringLiteral(" "));
    EXPECT_FALSE(sheet->hasResults());
    EXPECT_EQ(sheet->lbl定常抗力判定->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(sheet->resultState().dragStress, 0.0);
    EXPECT_EQ(sheet->resultState().combinedStress, 0.0);
    ResetTagTable();
}

} // namespace
