// The sheet stored as a pressure-loss record and loaded back.

#include "press_loss_sheet_fixture.h"

#include "flow_piping/press_loss_cases.h"
#include "flow_piping/press_loss_record.h"
#include "flow_piping/ui/press_loss_pictures.h"
#include "shell/tag_table.h"
#include "support/record_test_support.h"

#include <QLabel>

namespace {

// Everything a user sees on the sheet, for comparing two sheets.
QStringList Snapshot(const FrmPressLoss &sheet)
{
    QStringList state;
    for (const SheetTextBox *box : sheet.findChildren<SheetTextBox *>())
        state << box->objectName() + u'=' + box->text() + (box->isEnabled() ? u'+' : u'-');
    // The unit lists of the other phases are hidden and not stored.
    for (const SheetComboBox *combo : sheet.findChildren<SheetComboBox *>())
        if (combo->isVisibleTo(&sheet))
            state << combo->objectName() + u'=' + QString::number(combo->currentIndex());
    for (const QLabel *label : sheet.findChildren<QLabel *>())
        if (!label->objectName().isEmpty())
            state << label->objectName() + u'=' + label->text() + (label->isVisibleTo(&sheet) ? u'+' : u'-');
    state << QStringLiteral("picture=") + QString::number(sheet.shownInletPicture().cacheKey() != 0);
    state.sort();
    return state;
}

// The entries of a that b lacks, for a failure's message.
std::string Missing(const QStringList &a, const QStringList &b)
{
    QStringList missing;
    for (const QString &entry : a)
        if (!b.contains(entry))
            missing << entry;
    return missing.join(u'|').toStdString();
}

class PressLossRecord : public PressLossSheetTest
{
protected:
    // A calculated sheet of the case, with its tag and service.
    void calculatedCase(const PressLossEntries &entries, const QString &tag)
    {
        typeCase(entries);
        sheet->txtTagNo->setText(tag);
        sheet->txt用途->setText(QStringLiteral("冷却水ライン"));
        calculate();
        ASSERT_FALSE(resultsEmpty()) << messages().join(u'|').toStdString();
        sink.clear();
    }
};

TEST_F(PressLossRecord, FieldsOfACalculatedLiquid)
{
    calculatedCase(WaterPressLossCase(), QStringLiteral("PL-101"));
    Array2<QString> table = NewTagTable();
    table(1, 35) = QStringLiteral("kept 35");
    table(1, 36) = QStringLiteral("kept 36");
    sheet->addPressLoss(table, 1);

    const QStringList expected = {
        "PL-101", "冷却水ライン", "0", "20000", "0", "300", "0", "20", "0", "998.2", "0", "1.002", "0", "", "", "0",
        "", "2in", "Sch40", "52.7", "0.05", "100", "", "4", "", "", "", "", "1", "", "", "", "1", "0.01", "180",
        "kept 35", "kept 36", "1", "0", "0.000949", "133,955", "2.552", "2.552", "0.488", "0", "1.59", "0",
        "0.0214", "2.43", "141.52", "圧力損失"};
    EXPECT_EQ(TagRowFields(table, 1), expected);
}

TEST_F(PressLossRecord, StoringSetsDataModifiedAndAnUncalculatedSheetStoresNoResults)
{
    ResetTagTable();
    gTagCount = 1;
    std::int16_t row = 1;
    gDataModified = false;
    sheet->txtTagNo->setText(QStringLiteral("PL-2"));
    sheet->addPressLoss(row);
    EXPECT_TRUE(gDataModified);
    for (int f = PressLossField::RelRoughness; f <= PressLossField::TotalLoss; ++f)
        EXPECT_EQ(gTagData(1, f), QString()) << f;
    EXPECT_EQ(gTagData(1, PressLossField::RecordType), kPressLossType);
    ResetTagTable();
}

TEST_F(PressLossRecord, RoundTripOfLiquidGasAndSteam)
{
    for (const PressLossEntries &entries : {WaterPressLossCase(), GasPressLossCase(), SteamPressLossCase()}) {
        SCOPED_TRACE(entries.phase);
        sheet->cmdInitialize->click();
        calculatedCase(entries, QStringLiteral("PL-%1").arg(entries.phase));
        Array2<QString> table = NewTagTable();
        sheet->addPressLoss(table, 1);
        const QStringList before = Snapshot(*sheet);

        auto loaded = std::make_unique<FrmPressLoss>();
        loaded->GetPressLoss(table, 1);
        const QStringList after = Snapshot(*loaded);
        EXPECT_EQ(after, before) << Missing(before, after) << " / " << Missing(after, before);
        EXPECT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();
        Array2<QString> again = NewTagTable();
        loaded->addPressLoss(again, 1);
        EXPECT_EQ(TagRowFields(again, 1), TagRowFields(table, 1));
    }
}

TEST_F(PressLossRecord, AnotherTypeChangesNothing)
{
    calculatedCase(WaterPressLossCase(), QStringLiteral("PL-1"));
    const QStringList before = Snapshot(*sheet);
    Array2<QString> table = NewTagTable();
    sheet->addPressLoss(table, 1);
    table(1, PressLossField::Flow) = QStringLiteral("1");
    table(1, PressLossField::RecordType) = QStringLiteral("Vortex");
    sheet->GetPressLoss(table, 1);
    EXPECT_EQ(Snapshot(*sheet), before);
    // Nor while another type is active.
    table(1, PressLossField::RecordType) = kPressLossType;
    gCalcType = QStringLiteral("Vortex");
    sheet->GetPressLoss(table, 1);
    EXPECT_EQ(Snapshot(*sheet), before);
}

TEST_F(PressLossRecord, LoadingRunsNoHandlerAndShowsWhatTheFieldsSay)
{
    calculatedCase(WaterPressLossCase(), QStringLiteral("PL-1"));
    Array2<QString> table = NewTagTable();
    sheet->addPressLoss(table, 1);
    using namespace PressLossField;
    table(1, PressureUnitIdx) = QStringLiteral("3");      // mmH2O
    SetFields(table, 1, {{InletShape, u"4"}, {InletDiaRatio, u"0.5"}, {InletConeAngle, u"30"}});
    table(1, NominalSize) = QStringLiteral("26in");       // the last size
    table(1, Schedule) = QStringLiteral("Sch160");        // the last schedule
    table(1, PipeID) = QStringLiteral("500.1");           // stored, not looked up
    table(1, OutletDiaRatio) = QStringLiteral("2");
    table(1, OutletConeAngle) = QStringLiteral("60");

    auto loaded = std::make_unique<FrmPressLoss>();
    sink.clear();
    loaded->GetPressLoss(table, 1);
    EXPECT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();
    EXPECT_EQ(loaded->cbo配管呼称径->currentIndex(), 24);
    EXPECT_EQ(loaded->cboSchedule->currentIndex(), 13);
    EXPECT_EQ(loaded->txt配管内径->text(), QStringLiteral("500.1"));
    EXPECT_EQ(loaded->txt管径比率[1]->text(), QStringLiteral("2"));
    EXPECT_EQ(loaded->txt円錐角度[1]->text(), QStringLiteral("60"));
    EXPECT_EQ(loaded->shownInletPicture(), PressLossInletPicture(4));
    EXPECT_TRUE(loaded->lblAngle->isVisibleTo(loaded.get()));
    EXPECT_EQ(loaded->lblLossUnit[0]->text(), QStringLiteral("mmH2O"));
    EXPECT_EQ(loaded->lblLossUnit[1]->text(), QStringLiteral("mmH2O"));
    // The results as stored, though the inputs changed after them.
    EXPECT_EQ(loaded->lblPressLoss->text(), QStringLiteral("141.52"));
    // The shared block holds the loaded conditions.
    EXPECT_EQ(gPressUnit, 3);
    EXPECT_NEAR(gPress.value(), 300 / 10000.0 + 1.03323, 1e-12);
}

TEST_F(PressLossRecord, EmptyAndUnknownFields)
{
    Array2<QString> table = NewTagTable();
    sheet->cbo流体->select(kPhaseGas);
    sheet->cbo流量単位G->select(-1);
    sheet->txt配管内径->setText(QStringLiteral("52.7"));
    sheet->addPressLoss(table, 1);
    using namespace PressLossField;
    EXPECT_EQ(table(1, FlowUnitIdx), QStringLiteral("-1"));
    EXPECT_EQ(table(1, NominalSize), QString());

    // No flow unit loads as none.
    auto loaded = std::make_unique<FrmPressLoss>();
    loaded->GetPressLoss(table, 1);
    EXPECT_EQ(loaded->cbo流体->currentIndex(), kPhaseGas);
    EXPECT_EQ(loaded->cbo流量単位G->currentIndex(), -1);
    EXPECT_TRUE(loaded->txt相対湿度->isEnabled());
    EXPECT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();

    // An empty phase reads as a liquid, and is named so (a stored sheet
    // holds a phase); the liquid's lists take fields 4 and 10. A size the
    // list does not hold leaves it empty and keeps the stored diameter.
    SetFields(table, 1, {{PhaseIdx, QString()}, {FlowUnitIdx, u"3"}, {DensityUnitIdx, u"1"}, {NominalSize, u"27in"},
              {Schedule, u"Sch40"}});
    loaded->GetPressLoss(table, 1);
    ExpectOneMessageNaming(sink, {QStringLiteral("PhaseIdx"), QStringLiteral("「液体」として読み込み")});
    EXPECT_EQ(loaded->cbo流体->currentIndex(), kPhaseLiquid);
    EXPECT_EQ(loaded->cbo流量単位L->currentIndex(), 3);
    EXPECT_EQ(loaded->cbo密度単位L->currentIndex(), 1);
    EXPECT_FALSE(loaded->txt相対湿度->isEnabled());
    EXPECT_EQ(loaded->cbo配管呼称径->currentIndex(), -1);
    EXPECT_TRUE(loaded->cbo配管呼称径->currentText().isEmpty());
    EXPECT_EQ(loaded->cboSchedule->currentText(), QStringLiteral("Sch40"));
    EXPECT_EQ(loaded->txt配管内径->text(), QStringLiteral("52.7"));
}

TEST_F(PressLossRecord, DamagedPositionsAreNamedOnceAndTheRestLoads)
{
    calculatedCase(WaterPressLossCase(), QStringLiteral("PL-9"));
    Array2<QString> table = NewTagTable();
    sheet->addPressLoss(table, 1);
    using namespace PressLossField;
    table(1, PressureUnitIdx) = QStringLiteral("7");      // beyond the list
    table(1, TempUnitIdx) = QStringLiteral("abc");        // no number
    table(1, ViscosityUnitIdx) = QStringLiteral("70000"); // beyond 16 bits
    table(1, VapourPressUnitIdx) = QStringLiteral("2.5"); // halves to even: 2
    table(1, Pressure) = QStringLiteral("250");

    auto loaded = std::make_unique<FrmPressLoss>();
    loaded->cbo圧力単位->select(5);
    loaded->cbo温度単位->select(2);
    loaded->cbo粘性係数単位->select(1);
    sink.clear();
    loaded->GetPressLoss(table, 1);
    ExpectOneMessageNaming(sink, {QStringLiteral("PL-9"), QStringLiteral("PressureUnitIdx"), QStringLiteral("TempUnitIdx"),
                                  QStringLiteral("ViscosityUnitIdx")});
    EXPECT_FALSE(sink.lastText().contains(QStringLiteral("VapourPressUnitIdx")));
    // The damaged lists keep their entries; the rest is loaded.
    EXPECT_EQ(loaded->cbo圧力単位->currentIndex(), 5);
    EXPECT_EQ(loaded->cbo温度単位->currentIndex(), 2);
    EXPECT_EQ(loaded->cbo粘性係数単位->currentIndex(), 1);
    EXPECT_EQ(loaded->cbo飽和水蒸気圧単位->currentIndex(), 2);
    EXPECT_EQ(loaded->txt圧力->text(), QStringLiteral("250"));
    EXPECT_EQ(loaded->lblPressLoss->text(), QStringLiteral("141.52"));
}

TEST_F(PressLossRecord, AnEmptyListPositionIsNamedOnItsFirstLoad)
{
    using namespace PressLossField;
    Array2<QString> fresh = NewTagTable();
    std::make_unique<FrmPressLoss>()->addPressLoss(fresh, 1);
    const auto loadAndStore = [](const Array2<QString> &table) {
        auto loaded = std::make_unique<FrmPressLoss>();
        loaded->GetPressLoss(table, 1);
        Array2<QString> again = NewTagTable();
        loaded->addPressLoss(again, 1);
        return again;
    };
    // Read as the first entry, as the record was always read, and named.
    ExpectEmptyPositionsNamedOnce(sink, fresh, loadAndStore, PressLossFieldName,
                                  {PhaseIdx, FlowUnitIdx, PressureUnitIdx, TempUnitIdx, DensityUnitIdx,
                                   ViscosityUnitIdx, VapourPressUnitIdx},
                                  {});
}

TEST_F(PressLossRecord, StoreSaveOpenAndCallBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ResetTagTable();
    gCalcType = kPressLossType;

    // A liquid, a humid gas and a steam tag.
    PressLossEntries humidGas = GasPressLossCase();
    humidGas.relHumidity = QStringLiteral("60");
    humidGas.vapourPressure = QStringLiteral("2.3389");
    const PressLossEntries cases[] = {WaterPressLossCase(), humidGas, SteamPressLossCase()};
    std::vector<QStringList> shown;
    for (std::int16_t row = 1; row <= 3; ++row) {
        sheet->cmdInitialize->click();
        calculatedCase(cases[row - 1], QStringLiteral("PL-%1").arg(row));
        gTagCount = row;
        std::int16_t stored = row;
        sheet->addPressLoss(stored);
        shown.push_back(Snapshot(*sheet));
    }
    gProjectFile = dir.filePath(QStringLiteral("press_loss.orv"));
    ASSERT_TRUE(WriteProjectFile());
    ResetTagTable();
    QString path = dir.filePath(QStringLiteral("press_loss.orv"));
    ASSERT_TRUE(ReadProjectFile(path));
    ASSERT_EQ(gTagCount, 3);

    for (std::int16_t row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        auto loaded = std::make_unique<FrmPressLoss>();
        std::int16_t called = row;
        loaded->GetPressLoss(called);
        const QStringList after = Snapshot(*loaded);
        const QStringList &before = shown[std::size_t(row - 1)];
        EXPECT_EQ(after, before) << Missing(before, after) << " / " << Missing(after, before);
    }
    EXPECT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();
    ResetTagTable();
}

} // namespace
