// The vortex sheet stored as a VortexRecord and called back.

#include "vortex_sheet_fixture.h"

#include "flow_piping/ui/vortex_range_chart.h"
#include "flow_piping/vortex_record.h"
#include "shell/calc_form.h"
#include "shell/tag_table.h"
#include "support/record_test_support.h"

namespace {

using namespace VortexField;

// Everything the user sees on the sheet, the chart's display list included.
QStringList Snapshot(const FrmVortex &sheet)
{
    QStringList state = SheetSnapshot(sheet);
    for (const VortexRangeChart::Item &item : sheet.Picture4->items())
        state << QStringLiteral("item %1 %2,%3 %4,%5 %6")
                     .arg(int(item.kind))
                     .arg(item.from.x())
                     .arg(item.from.y())
                     .arg(item.to.x())
                     .arg(item.to.y())
                     .arg(item.color.name());
    return state;
}

} // namespace

class VortexRecord : public VortexSheetTest
{
};

TEST_F(VortexRecord, WaterCaseStoresItsFiveSizes)
{
    calculateWaterCase();
    ASSERT_TRUE(sheet->resultsValid()) << messages().join(u'|').toStdString();
    Array2<QString> table = NewTagTable();
    for (int f = 0; f <= 50; ++f)
        table(1, f) = QStringLiteral("old");
    sheet->addVortex(table, 1);

    const QStringList inputs = {"FI-101", "冷却水供給", "0", "20000", "0", "4000", "300", "0", "20", "0",
                                "998.2",  "0",          "1.002", "0", "", "2.339", "0", "0", "1", "9"};
    EXPECT_EQ(TagRowFields(table, 1).mid(0, 20), inputs);
    EXPECT_EQ(TagRowFields(table, 1).mid(20, 6), (QStringList {"7.7", "11.7", "14.9", "33.2", "74.7", ""}));
    EXPECT_EQ(TagRowFields(table, 1).mid(26, 6), (QStringList {"104.4", "239.5", "391.9", "860.8", "1476.8", ""}));
    EXPECT_EQ(TagRowFields(table, 1).mid(38, 6), (QStringList {"213.7", "61.5", "29.4", "9.0", "4.0", ""}));
    EXPECT_TRUE(table(1, DPmmH2O).startsWith(QStringLiteral("12262."))) << table(1, DPmmH2O).toStdString();
    EXPECT_EQ(TagRowFields(table, 1).mid(44, 6), QStringList(6, QString()));
    EXPECT_EQ(table(1, RecordType), QStringLiteral("Vortex"));

    // Stored, called back, stored again: the same row, also after another
    // tag was calculated in between.
    sheet->GetVortex(table, 1);
    const QStringList shown = Snapshot(*sheet);
    VortexEntries other = VortexWaterCase();
    other.flow = QStringLiteral("90000");
    other.maker = 2;
    Enter(*sheet, other);
    sheet->cmd計算->click();
    sink.clear();
    sheet->GetVortex(table, 1);
    EXPECT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();
    EXPECT_EQ(Snapshot(*sheet), shown);
    EXPECT_TRUE(sheet->resultsValid());
    Array2<QString> again = NewTagTable();
    sheet->addVortex(again, 1);
    EXPECT_EQ(TagRowFields(again, 1), TagRowFields(table, 1));
}

TEST_F(VortexRecord, AChangedInputStoresNoRangesOfTheOldSizing)
{
    calculateWaterCase();
    ASSERT_TRUE(sheet->resultsValid());
    sheet->txt目盛流量->setText(QStringLiteral("80000"));
    sheet->cboMaker->select(2);
    Array2<QString> table = NewTagTable();
    sheet->addVortex(table, 1);
    EXPECT_EQ(table(1, 3), QStringLiteral("80000"));
    // Ranges, frequencies and losses of the sizing for 20000 kg/h are gone.
    EXPECT_EQ(TagRowFields(table, 1).mid(20, 30), QStringList(30, QString()));
    EXPECT_TRUE(table(1, DPmmH2O).isEmpty());
}

TEST_F(VortexRecord, LoadingRunsNoHandlerAndKeepsTheStoredCaptions)
{
    Array2<QString> table = NewTagTable();
    SetFields(table, 1, {
        {TagNo, u"FI-201"}, {PhaseIdx, u"2"}, {ScaleFlow, u"5000"}, {FlowUnitIdx, u"0"}, {MinFlow, u""},
        {Pressure, u"10"}, {PressureUnitIdx, u"2"}, {TempUnitIdx, u"0"}, {DensityUnitIdx, u"0"},
        {ViscosityUnitIdx, u"0"}, {VapourPressUnitIdx, u"0"}, {Temperature, u"100"}, // far below saturation: no estimation runs
        {Density, u"5.2"}, {MakerIdx, u"1"}, {FirstSizeIdx, u"3"}, {LastSizeIdx, u"9"},
        {RangeLowPct, u"93"}, {RangeHighPct, u"140"}, {DPmmH2O, u"1234.5678"},
        {RangeLowPct + 1, u"95"}, {RangeHighPct + 1, u"95"}, {RecordType, u"Vortex"},
    });
    gDataModified = false;
    sheet->GetVortex(table, 1);

    EXPECT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();
    EXPECT_FALSE(gDataModified);
    EXPECT_EQ(sheet->cbo流体->currentIndex(), 2);
    EXPECT_EQ(gFluidPhase, 2);
    EXPECT_TRUE(sheet->cbo流量単位S->isVisible());
    EXPECT_FALSE(sheet->txt偏差係数->isEnabled());
    EXPECT_EQ(sheet->sizingMaker(), 1);
    EXPECT_NEAR(gPress.value(), 11.03323, 1e-9);
    EXPECT_DOUBLE_EQ(gDensityIn.value(), 5.2);
    // Size 3: loss shown, frequency and remarks as stored (empty).
    EXPECT_EQ(sheet->lblDPmm[3]->text(), QStringLiteral("1,235"));
    EXPECT_EQ(sheet->lblDPkpa[3]->text(), QStringLiteral("12.11"));
    EXPECT_EQ(sheet->lblHz[3]->text(), QString());
    // An empty minimum flow: line at 0; Low% = High% draws no bar.
    using Item = VortexRangeChart::Item;
    EXPECT_EQ(sheet->Picture4->items(),
              (std::vector<Item> {{Item::Kind::Line, {0, 0}, {0, 100}, QColor(255, 0, 0)},
                                  {Item::Kind::Box, {93, 32}, {140, 38}, QColor(0, 0, 255)}}));

    // An empty or zero scale flow: no line, the bars and rows all the same.
    for (const QString &scale : {QString(), QStringLiteral("0")}) {
        table(1, ScaleFlow) = scale;
        sheet->GetVortex(table, 1);
        ASSERT_EQ(sheet->Picture4->items().size(), 1u);
        EXPECT_EQ(sheet->Picture4->items()[0].kind, Item::Kind::Box);
        EXPECT_EQ(sheet->lblDPmm[3]->text(), QStringLiteral("1,235"));
    }

    // A row of another type loads nothing.
    table(2, TagNo) = QStringLiteral("FE-1");
    table(2, RecordType) = QStringLiteral("\u22BFP Flow");
    std::int16_t row = 2;
    gTagData = table;
    sheet->GetVortex(row);
    EXPECT_EQ(sheet->txtTagNo->text(), QStringLiteral("FI-201"));
}

TEST_F(VortexRecord, DamagedFieldsAreNamedInOneMessage)
{
    calculateWaterCase();
    Array2<QString> table = NewTagTable();
    sheet->addVortex(table, 1);
    SetFields(table, 1, {{PressureUnitIdx, u"9"}, {TempUnitIdx, u"x"}, {RangeLowPct + 2, u"1E999"},
              {Temperature, u"25"}});

    sheet->cbo温度単位->select(1);
    sheet->cbo圧力単位->select(2);
    sink.clear();
    sheet->GetVortex(table, 1);
    ExpectOneMessageNaming(sink, {QStringLiteral("FI-101"), QStringLiteral("PressureUnitIdx"), QStringLiteral("TempUnitIdx"),
                                  QStringLiteral("RangeLowPct(2)")});
    // The damaged lists keep what they showed; the other fields load.
    EXPECT_EQ(sheet->cbo圧力単位->currentIndex(), 2);
    EXPECT_EQ(sheet->cbo温度単位->currentIndex(), 1);
    EXPECT_EQ(sheet->txt温度->text(), QStringLiteral("25"));
    EXPECT_EQ(sheet->lblHz[1]->text(), QStringLiteral("213.7"));
}

TEST_F(VortexRecord, DamagedSizeFieldsAreTheOnesNamedAndShowNoRow)
{
    const struct {
        const char *what;
        std::initializer_list<StoredField> damage;
        QString named;      // in the message
        QString notNamed;   // not in it
        int shownSize;      // a size with its row
        int emptySize;      // a size without one
    } cases[] = {
        // The first size 9 is sound; field 19 beyond the table is the damage.
        {"last size 15", {{FirstSizeIdx, u"9"}, {LastSizeIdx, u"15"}},
         QStringLiteral("（LastSizeIdx）：「15」（9として読み込み）"), QStringLiteral("FirstSizeIdx"), 9, 3},
        // A loss that is no number in a slot without a range: no row of zeros.
        {"loss x", {{FirstSizeIdx, u"3"}, {DPmmH2O + 1, u"x"}},
         QStringLiteral("空欄にしました。\n項目 33（DPmmH2O(1)）：「x」"), QStringLiteral("LastSizeIdx"), 3, 4},
    };
    for (const auto &c : cases) {
        Array2<QString> table = NewTagTable();
        SetFields(table, 1, {
            {TagNo, u"FI-301"}, {PhaseIdx, u"1"}, {ScaleFlow, u"500"}, {FlowUnitIdx, u"0"}, {Pressure, u"5"},
            {PressureUnitIdx, u"2"}, {TempUnitIdx, u"0"}, {Temperature, u"20"}, {DensityUnitIdx, u"0"},
            {Density, u"1.293"}, {ViscosityUnitIdx, u"0"}, {VapourPressUnitIdx, u"0"}, {MakerIdx, u"0"},
            {LastSizeIdx, u"9"}, {RangeLowPct, u"12"}, {RangeHighPct, u"140"}, {DPmmH2O, u"250.5"},
            {Frequency, u"88.1"}, {RecordType, u"Vortex"},
        });
        SetFields(table, 1, c.damage);
        sink.clear();
        EXPECT_NO_THROW(sheet->GetVortex(table, 1)) << c.what;
        const MessageRequest *message = ExpectOneMessageNaming(sink, {QStringLiteral("FI-301"), c.named});
        ASSERT_NE(message, nullptr) << c.what;
        EXPECT_FALSE(message->text.contains(c.notNamed)) << c.what;
        EXPECT_EQ(sheet->lblDPmm[std::size_t(c.shownSize)]->text(), QStringLiteral("251")) << c.what;
        EXPECT_EQ(sheet->lblHz[std::size_t(c.shownSize)]->text(), QStringLiteral("88.1")) << c.what;
        EXPECT_TRUE(sheet->lblDPmm[std::size_t(c.emptySize)]->text().isEmpty()) << c.what;
        EXPECT_TRUE(sheet->lblDPkpa[std::size_t(c.emptySize)]->text().isEmpty()) << c.what;

        // Stored back, nothing of the damage is left to report.
        Array2<QString> again = NewTagTable();
        sheet->addVortex(again, 1);
        sink.clear();
        sheet->GetVortex(again, 1);
        EXPECT_TRUE(sink.requests().empty()) << c.what << " " << messages().join(u'|').toStdString();
    }
}

TEST_F(VortexRecord, AnEmptyListPositionIsNamedOnItsFirstLoad)
{
    Array2<QString> fresh = NewTagTable();
    std::make_unique<FrmVortex>()->addVortex(fresh, 1);
    const auto loadAndStore = [](const Array2<QString> &table) {
        auto loaded = std::make_unique<FrmVortex>();
        loaded->GetVortex(table, 1);
        Array2<QString> again = NewTagTable();
        loaded->addVortex(again, 1);
        return again;
    };
    ExpectEmptyPositionsNamedOnce(sink, fresh, loadAndStore, VortexFieldName,
                                  {PhaseIdx, FlowUnitIdx, PressureUnitIdx, TempUnitIdx, DensityUnitIdx,
                                   ViscosityUnitIdx, VapourPressUnitIdx, MakerIdx},
                                  {});
}

TEST_F(VortexRecord, StoredSavedOpenedAndCalledBack)
{
    ResetTagTable();
    const std::pair<QString, VortexEntries> cases[] = {
        {QStringLiteral("FI-L"), VortexWaterCase()},
        {QStringLiteral("FI-G"), VortexAirCase()},
        {QStringLiteral("FI-S"), VortexSteamCase()}};

    std::vector<QStringList> calledBack;
    std::int16_t row = 0;
    for (const auto &[tag, entries] : cases) {
        sheet->txtTagNo->setText(tag);
        Enter(*sheet, entries);
        sink.clear();
        sheet->cmd計算->click();
        ASSERT_TRUE(sheet->resultsValid()) << tag.toStdString() << messages().join(u'|').toStdString();
        ++row;
        gTagCount = row;
        sheet->addRecord(row);
        sheet->cmdデータ消去_Click();
        sheet->getRecord(row);
        calledBack.push_back(Snapshot(*sheet));
    }

    gTagData = ThroughProjectFile(gTagData, gTagCount);
    for (std::int16_t r = 1; r <= 3; ++r) {
        sheet->cbo流体->select(0);
        sheet->cmdデータ消去_Click();
        sheet->getRecord(r);
        EXPECT_EQ(Snapshot(*sheet), calledBack[std::size_t(r - 1)]) << r;
    }
    EXPECT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();
    ResetTagTable();
}
