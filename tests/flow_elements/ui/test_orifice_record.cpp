// The sheet stored as a DP flow record and loaded back.

#include "orifice_sheet_fixture.h"

#include "flow_elements/dp_flow_record.h"
#include "shell/calc_form.h"
#include "shell/tag_table.h"
#include "support/record_test_support.h"

#include <QLabel>
#include <QRadioButton>

namespace {

// Everything a user sees on the sheet, for comparing two sheets.
QStringList Snapshot(const FrmOrifice &sheet)
{
    // Each text box and list contributes an "objectName=value" entry. Labels without an object
    // name are left out, so only labels the code addresses by name enter the comparison. The
    // wet-base option and the standard flag are added by hand because they are neither boxes nor
    // labels.
    QStringList state;
    for (const SheetTextBox *box : sheet.findChildren<SheetTextBox *>())
        state << box->objectName() + u'=' + box->text();
    for (const SheetComboBox *combo : sheet.findChildren<SheetComboBox *>())
        state << combo->objectName() + u'=' + QString::number(combo->currentIndex());
    for (const QLabel *label : sheet.findChildren<QLabel *>())
        if (!label->objectName().isEmpty())
            state << label->objectName() + u'=' + label->text();
    state << QStringLiteral("wet=") + (sheet.optWetBase->isChecked() ? u'1' : u'0');
    state << QStringLiteral("flag=") + sheet.standardFlag();
    // Sorting makes the list independent of the order findChildren returns the widgets. Two
    // separately built sheets therefore compare equal whenever their values match.
    state.sort();
    return state;
}

} // namespace

// Fixture adding a round-trip helper on top of OrificeSheetTest, which supplies sheet, sink and
// messages().
class OrificeRecord : public OrificeSheetTest
{
protected:
    // Stores the sheet, loads the row into a fresh sheet and checks that the
    // two look alike and store alike.
    void expectRoundTrip()
    {
        // Stores into row 1 of a fresh tag table. The snapshot is taken after addOrifice, so any
        // sheet state that storing itself changes is already part of the baseline.
        Array2<QString> table = NewTagTable();
        sheet->addOrifice(table, 1);
        const QStringList before = Snapshot(*sheet);

        // A separately constructed sheet carries nothing over from the original widgets; only the
        // table row links the two.
        auto loaded = std::make_unique<FrmOrifice>();
        loaded->GetOrifice(table, 1);
        EXPECT_EQ(Snapshot(*loaded), before);
        // Loading a row the sheet itself wrote must raise no message. On failure the collected
        // message texts are printed joined by '|'.
        EXPECT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();

        // Storing the loaded sheet into a second fresh table and comparing the row fields checks
        // that load followed by store reproduces the same record, not only the same visible state.
        Array2<QString> again = NewTagTable();
        loaded->addOrifice(again, 1);
        EXPECT_EQ(TagRowFields(again, 1), TagRowFields(table, 1));
    }
};

// Liquid case: types the inputs and calculates. It then checks field by field what addOrifice
// writes before running the generic round trip.
TEST_F(OrificeRecord, LiquidRoundTripWithItsFields)
{
    TypeLiquidCase(*sheet);
    // List positions chosen here reach the record as item texts: nominal-size index 24 becomes
    // NominalSize "26in" and schedule index 13 becomes "Sch160" in the checks below.
    sheet->cbo配管呼称径->select(24);
    sheet->cboSchedule->select(13);
    sheet->txt配管内径->setText(QStringLiteral("102.3"));
    sink.clear();
    sheet->cmd計算->click();
    // A non-empty β label is the sign that the calculation produced results; the record's Beta
    // field is taken from it.
    ASSERT_FALSE(sheet->lbl表示β->text().isEmpty()) << messages().join(u'|').toStdString();
    sink.clear();

    Array2<QString> table = NewTagTable();
    // Fields 0 to 50 are prefilled with "old". The later expectations of empty strings therefore
    // prove that addOrifice overwrites those fields rather than leaving stale text.
    for (int f = 0; f <= 50; ++f)
        table(1, f) = QStringLiteral("old");
    sheet->addOrifice(table, 1);
    using namespace DPFlowField;
    EXPECT_EQ(table(1, TagNo), QStringLiteral("FE-101"));
    EXPECT_EQ(table(1, ElementTypeIdx), QStringLiteral("0"));
    EXPECT_EQ(table(1, PhaseIdx), QStringLiteral("0"));
    EXPECT_EQ(table(1, PressureUnitIdx), QStringLiteral("2"));
    // Pressure is stored as the typed text together with unit index 2, not as a converted value.
    EXPECT_EQ(table(1, Pressure), QStringLiteral("3.96677"));
    EXPECT_EQ(table(1, WetBase), QStringLiteral("True"));
    EXPECT_EQ(table(1, NominalSize), QStringLiteral("26in"));
    EXPECT_EQ(table(1, Schedule), QStringLiteral("Sch160"));
    EXPECT_EQ(table(1, PipeKind), QString());
    EXPECT_EQ(table(1, BoreMaterial), QString());
    EXPECT_EQ(table(1, DPUnitIdx), QStringLiteral("1"));
    // Beta is compared with the label text, so the record holds β exactly as displayed.
    EXPECT_EQ(table(1, Beta), sheet->lbl表示β->text());
    // For this liquid, both density fields carry the typed 971.8.
    EXPECT_EQ(table(1, OperDensity), QStringLiteral("971.8"));
    EXPECT_EQ(table(1, InputDensity), QStringLiteral("971.8"));
    EXPECT_EQ(table(1, StandardFlag), QStringLiteral("1"));
    // These numbered positions have no DPFlowField name used in the test and must come out empty.
    for (int f : {31, 46, 47, 48, 49})
        EXPECT_EQ(table(1, f), QString()) << f;
    EXPECT_EQ(table(1, RecordType), QStringLiteral("\u22BFP Flow"));

    expectRoundTrip();
}

// Gas with relative humidity 60 on a dry basis; checks that the humid-gas fields survive a store
// and load.
TEST_F(OrificeRecord, HumidGasRoundTrip)
{
    selectPhase(1);
    sheet->txtTagNo->setText(QStringLiteral("FE-201"));
    sheet->txt目盛流量->setText(QStringLiteral("3000"));
    sheet->txt常用流量->setText(QStringLiteral("2500"));
    sheet->cbo圧力単位->select(2);
    sheet->txt圧力->setText(QStringLiteral("6.96677"));
    sheet->txt温度->setText(QStringLiteral("20"));
    sheet->cbo密度単位G->select(0);
    sheet->txt密度->setText(QStringLiteral("1.293"));
    sheet->txt粘性係数->setText(QStringLiteral("0.0182"));
    sheet->txt相対湿度->setText(QStringLiteral("60"));
    sheet->optDryBase->setChecked(true);
    sheet->cbo飽和水蒸気圧単位->select(2);
    sheet->txt飽和水蒸気圧->setText(QStringLiteral("0.02383"));
    sheet->txt偏差係数->setText(QStringLiteral("1"));
    sheet->txt比熱比->setText(QStringLiteral("1.4"));
    sheet->txt配管内径->setText(QStringLiteral("102.3"));
    sheet->txt設計差圧->setText(QStringLiteral("5000"));
    // The design dp is typed again after its unit is chosen, so the box holds 5000 in the new unit
    // whatever selecting the unit does to its text.
    sheet->cbo設計差圧単位->select(1);
    sheet->txt設計差圧->setText(QStringLiteral("5000"));
    sheet->cmd計算->click();
    ASSERT_FALSE(sheet->lbl表示β->text().isEmpty()) << messages().join(u'|').toStdString();
    sink.clear();
    expectRoundTrip();
}

// Steam with element type 5 in the bore-to-dp mode. Density, viscosity and κ are filled by
// double-click estimation rather than typed.
TEST_F(OrificeRecord, SteamRoundTripInTheOtherMode)
{
    selectPhase(2);
    sheet->cbo絞り機構種類->select(5);
    sheet->txtTagNo->setText(QStringLiteral("FE-301"));
    sheet->txt目盛流量->setText(QStringLiteral("5000"));
    sheet->txt常用流量->setText(QStringLiteral("4000"));
    sheet->cbo圧力単位->select(2);
    sheet->txt圧力->setText(QStringLiteral("10"));
    sheet->txt温度->setText(QStringLiteral("250"));
    // Double-clicking a property box estimates it from the pressure and temperature already
    // entered, so those two must be set first.
    doubleClick(sheet->txt密度);
    doubleClick(sheet->txt粘性係数);
    doubleClick(sheet->txt比熱比);
    sheet->txt配管内径->setText(QStringLiteral("102.3"));
    // With this option the bore is an input and the dp becomes a result.
    sheet->opt絞り径To差圧->setChecked(true);
    sheet->txt絞り径->setText(QStringLiteral("60"));
    sheet->cmd計算->click();
    ASSERT_FALSE(sheet->lbl表示β->text().isEmpty()) << messages().join(u'|').toStdString();
    sink.clear();

    // The mode is no part of the record: the fresh sheet is in the same
    // mode for the comparison.
    Array2<QString> table = NewTagTable();
    sheet->addOrifice(table, 1);
    auto loaded = std::make_unique<FrmOrifice>();
    // The mode is set before GetOrifice so that the loaded sheet shows the same boxes as the
    // source when the snapshots are compared.
    loaded->opt絞り径To差圧->setChecked(true);
    loaded->GetOrifice(table, 1);
    EXPECT_EQ(Snapshot(*loaded), Snapshot(*sheet));
    // In this mode the stored design dp appears in the loaded sheet's result label and matches the
    // dp box of the original.
    EXPECT_EQ(loaded->lbl差圧結果R->text(), sheet->txt設計差圧->text());
}

// Loads a hand-built partial row. Legacy values are normalised both on the sheet and back in the
// table, and a row of another record type is ignored.
TEST_F(OrificeRecord, OldRecordsAreRepairedAndForeignRowsLeftAlone)
{
    Array2<QString> table = NewTagTable();
    using namespace DPFlowField;
    // Only a few fields are set. WetBase and StandardFlag are absent, and the repairs checked
    // below act on exactly those two fields.
    SetFields(table, 1, {{TagNo, u"FE-OLD"}, {ElementTypeIdx, u"6"}, {PhaseIdx, u"1"}, {DownstreamTap, u"55"},
              {PipeID, u"102.3"}, {RecordType, u"\u22BFP Flow"}});

    sheet->GetOrifice(table, 1);
    EXPECT_EQ(sheet->cbo絞り機構種類->currentIndex(), 6);
    // Loading updates the shared gElementType as well as the list.
    EXPECT_EQ(gElementType, 6);
    EXPECT_TRUE(sheet->optWetBase->isChecked());
    // GetOrifice writes into the table it reads from: the missing WetBase becomes "1" and the flag
    // becomes "0".
    EXPECT_EQ(table(1, WetBase), QStringLiteral("1"));
    EXPECT_EQ(sheet->standardFlag(), QStringLiteral("0"));
    EXPECT_EQ(table(1, StandardFlag), QStringLiteral("0"));
    // For element type 6 the upstream tap label becomes seven spaces, not an empty text.
    EXPECT_EQ(sheet->lbl上流Tap位置->text(), QStringLiteral("       "));
    // Any change that clears the results brings the flag back to "1".
    sheet->txt圧力->setText(QStringLiteral("1"));
    EXPECT_EQ(sheet->standardFlag(), QStringLiteral("1"));

    // Corner taps show "0" whatever the record holds.
    table(1, ElementTypeIdx) = QStringLiteral("2");
    sheet->GetOrifice(table, 1);
    EXPECT_EQ(sheet->lbl上流Tap位置->text(), QStringLiteral("0"));
    EXPECT_EQ(sheet->lbl下流Tap位置->text(), QStringLiteral("0"));

    // A row of another type loads nothing.
    table(2, TagNo) = QStringLiteral("TW-1");
    table(2, RecordType) = QStringLiteral("TW");
    // Row 2 carries another RecordType. Loading it leaves the sheet as row 1 left it, which the
    // unchanged tag number shows.
    sheet->GetOrifice(table, 2);
    EXPECT_EQ(sheet->txtTagNo->text(), QStringLiteral("FE-OLD"));
}

// A row with an out-of-range unit index and an unreadable density. One warning names the tag, both
// field names and their texts, and everything else still loads.
TEST_F(OrificeRecord, DamagedFieldsAreLeftEmptyAndNamedInOneMessage)
{
    Array2<QString> table = NewTagTable();
    using namespace DPFlowField;
    // PressureUnitIdx 9 lies outside the list and 1E400 exceeds the range of a double; these are
    // the two damaged fields.
    SetFields(table, 1, {{TagNo, u"FE-BAD"}, {ElementTypeIdx, u"0"}, {PhaseIdx, u"1"}, {ScaleFlow, u"100"},
              {PressureUnitIdx, u"9"}, {Pressure, u"5"}, {Temperature, u"55"}, {RelHumidity, u"60"},
              {WetBase, u"False"}, {DPUnitIdx, u"1"}, {DesignDP, u"2500"}, {InputDensity, u"1E400"},
              {OperDensity, u"1.2"}, {Beta, u"0.5"}, {RecordType, u"\u22BFP Flow"}});

    // This text must be gone after loading, because the row holds no viscosity. That proves the
    // sheet is emptied before the row is applied.
    sheet->txt粘性係数->setText(QStringLiteral("left from before"));
    sheet->GetOrifice(table, 1);
    const MessageRequest *message =
        ExpectOneMessageNaming(sink, {QStringLiteral("FE-BAD"), QStringLiteral("PressureUnitIdx"), QStringLiteral("「9」"),
                                      QStringLiteral("InputDensity"), QStringLiteral("「1E400」")});
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->icon, MessageIcon::Warning);

    // The bad fields are empty, every other field is loaded, and the sheet
    // started from empty boxes.
    EXPECT_EQ(sheet->cbo圧力単位->currentIndex(), -1);
    // The unreadable input density stays empty, while the operating density 1.2 is kept.
    EXPECT_TRUE(sheet->lastDensityIn().isEmpty());
    EXPECT_DOUBLE_EQ(sheet->lastDensityOp().value(), 1.2);
    EXPECT_EQ(sheet->txt目盛流量->text(), QStringLiteral("100"));
    EXPECT_EQ(sheet->txt温度->text(), QStringLiteral("55"));
    EXPECT_EQ(sheet->txt相対湿度->text(), QStringLiteral("60"));
    // WetBase "False" loads as the dry-basis option.
    EXPECT_TRUE(sheet->optDryBase->isChecked());
    EXPECT_TRUE(sheet->txt粘性係数->text().isEmpty());
    EXPECT_EQ(sheet->lbl表示β->text(), QStringLiteral("0.5"));
    EXPECT_EQ(sheet->lbl差圧結果R->text(), QStringLiteral("2500"));
    // The result unit label shows the design-dp list's item text at DPUnitIdx 1.
    EXPECT_EQ(sheet->lbl差圧結果単位->text(), sheet->cbo設計差圧単位->itemText(1));
    // The humid gas shows its options; the temperature reached the block.
    EXPECT_TRUE(sheet->optWetBase->isVisible());
    EXPECT_TRUE(sheet->txt飽和水蒸気圧->isEnabled());
    EXPECT_TRUE(sheet->txt偏差係数->isEnabled());
    // Loading pushes the row's temperature of 55 into gTempC, and PhaseIdx 1 arrives in
    // gFluidPhase as kPhaseGas.
    EXPECT_DOUBLE_EQ(gTempC.value(), 55.0);
    EXPECT_EQ(gFluidPhase, kPhaseGas);
}

TEST_F(OrificeRecord, AnEmptyListPositionIsNamedOnItsFirstLoad)
{
    using namespace DPFlowField;
    // Builds a record from an untouched sheet with only the phase chosen, so every list field
    // holds the sheet's default.
    auto freshRecord = [](int phase) {
        auto fresh = std::make_unique<FrmOrifice>();
        fresh->cbo流体->select(phase);
        Array2<QString> table = NewTagTable();
        fresh->addOrifice(table, 1);
        return table;
    };
    // Copies the table before loading, because GetOrifice may write repairs into what it reads. It
    // returns what the loaded sheet stores afterward.
    const auto loadAndStore = [](const Array2<QString> &table) {
        auto loaded = std::make_unique<FrmOrifice>();
        Array2<QString> loading = table;
        loaded->GetOrifice(loading, 1);
        Array2<QString> again = NewTagTable();
        loaded->addOrifice(again, 1);
        return again;
    };
    // Read as the first entry, as the record was always read, and named.
    ExpectEmptyPositionsNamedOnce(sink, freshRecord(kPhaseLiquid), loadAndStore, DPFlowFieldName,
                                  {ElementTypeIdx, PhaseIdx, FlowUnitIdx, PressureUnitIdx, TempUnitIdx, DensityUnitIdx,
                                   ViscosityUnitIdx, DPUnitIdx},
                                  {});
    ExpectEmptyPositionsNamedOnce(sink, freshRecord(kPhaseGas), loadAndStore, DPFlowFieldName, {VapourPressUnitIdx},
                                  {});

    // A gas record without the wet or dry basis, as older versions wrote,
    // may hold no vapour-pressure unit either.
    Array2<QString> older = freshRecord(kPhaseGas);
    // Clearing both fields together must load without any message. The unit then defaults to
    // position 0 and the basis to wet.
    older(1, WetBase).clear();
    older(1, VapourPressUnitIdx).clear();
    sink.clear();
    sheet->GetOrifice(older, 1);
    EXPECT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();
    EXPECT_EQ(sheet->cbo飽和水蒸気圧単位->currentIndex(), 0);
    EXPECT_TRUE(sheet->optWetBase->isChecked());
}

// Texts and list positions are set straight from the record. A material text missing from its list
// leaves the list unselected without a message, and the record's coefficients are not replaced by
// looked-up ones.
TEST_F(OrificeRecord, LoadingRunsNoLookUpOrMessageOfTheLists)
{
    Array2<QString> table = NewTagTable();
    using namespace DPFlowField;
    SetFields(table, 1, {{TagNo, u"FE-LIST"}, {ElementTypeIdx, u"0"}, {PhaseIdx, u"0"}, {FlowUnitIdx, u"0"},
              {PressureUnitIdx, u"0"}, {TempUnitIdx, u"0"}, {DensityUnitIdx, u"0"}, {ViscosityUnitIdx, u"0"},
              {DPUnitIdx, u"0"}});
    // Texts the lists do not hold, and coefficients of the record's own.
    SetFields(table, 1, {{BoreMaterial, u"未登録材"}, {BoreExpansion, u"16.5"},
              {NominalSize, sheet->cbo配管呼称径->itemText(10)}, {Schedule, sheet->cboSchedule->itemText(7)},
              {PipeKind, sheet->cbo配管種類->itemText(0)}, {PipeID, u"99.9"}, {PipeExpansion, u"12.3"},
              {RecordType, u"\u22BFP Flow"}});

    sheet->GetOrifice(table, 1);
    EXPECT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();
    // The material text matches no item, so the list stays at -1. The record's expansion 16.5
    // remains in the box.
    EXPECT_EQ(sheet->cbo絞り部材質->currentIndex(), -1);
    EXPECT_EQ(sheet->cbo配管呼称径->currentIndex(), 10);
    EXPECT_EQ(sheet->txt絞り部膨張率->text(), QStringLiteral("16.5"));
    // PipeID 99.9 stays even though size and schedule are set, so loading does not run the
    // schedule lookup that would recompute the diameter.
    EXPECT_EQ(sheet->txt配管内径->text(), QStringLiteral("99.9"));
    EXPECT_EQ(sheet->txt配管線膨張率->text(), QStringLiteral("12.3"));
    // A liquid has no humid-gas entries.
    EXPECT_FALSE(sheet->txt相対湿度->isEnabled());
    EXPECT_FALSE(sheet->optWetBase->isVisible());
}

TEST_F(OrificeRecord, StoredSavedOpenedAndCalledBackThroughTheRegistry)
{
    // The registry and the global tag table are reset at the start and at the end, so other tests
    // see no leftover form or rows.
    ClearCalcFormRegistry();
    RegisterOrificeForm({});
    ResetTagTable();
    gCalcType = QStringLiteral("\u22BFP Flow");

    TypeLiquidCase(*sheet);
    sheet->cmd計算->click();
    ASSERT_FALSE(sheet->lbl表示β->text().isEmpty()) << messages().join(u'|').toStdString();
    const QStringList shown = Snapshot(*sheet);

    CalcForm *form = CalcFormInstance(QStringLiteral("\u22BFP Flow"));
    // The registry hands back the fixture's own sheet, so records pass through the very widgets
    // the test filled.
    ASSERT_EQ(form, sheet.get());
    std::int16_t row = 1;
    gTagCount = 1;
    // Cleared first, so the check after addRecord shows that storing marks the data as modified.
    gDataModified = false;
    form->addRecord(row);
    EXPECT_TRUE(gDataModified);

    // An old nozzle record beside it: type 1 of the nozzles is type 6.
    for (int f = 0; f <= 50; ++f)
        gTagData(2, f) = gTagData(1, f);
    gTagData(2, DPFlowField::TagNo) = QStringLiteral("FE-NOZ");
    gTagData(2, DPFlowField::ElementTypeIdx) = QStringLiteral("1");
    gTagData(2, DPFlowField::RecordType) = QStringLiteral("Nozzle");
    gTagCount = 2;

    // Passing the table through the project file converts the legacy row: its record type becomes
    // the common one and nozzle type 1 becomes element type 6.
    gTagData = ThroughProjectFile(gTagData, gTagCount);
    EXPECT_EQ(gTagData(2, DPFlowField::RecordType), QStringLiteral("\u22BFP Flow"));
    EXPECT_EQ(gTagData(2, DPFlowField::ElementTypeIdx), QStringLiteral("6"));

    // The sheet is cleared first, so the snapshot comparison shows that the values come from
    // getRecord and not from what was left on screen.
    sheet->cmdデータ消去->click();
    sink.clear();
    form->getRecord(row);
    EXPECT_EQ(Snapshot(*sheet), shown);
    row = 2;
    form->getRecord(row);
    EXPECT_EQ(sheet->cbo絞り機構種類->currentIndex(), 6);
    // Loading type 6 puts the nozzle heading into the first title label.
    EXPECT_EQ(sheet->lblタイトル[0]->text(), QStringLiteral("FLOW NOZZLE CALCULATION"));
    ClearCalcFormRegistry();
    ResetTagTable();
}
