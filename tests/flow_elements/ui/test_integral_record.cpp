// The integral-orifice sheet stored as an Integral record and loaded back.

#include "integral_sheet_fixture.h"

#include "common/bgr_color.h"
#include "shell/calc_form.h"
#include "support/record_test_support.h"

namespace {

// Everything a user sees on the sheet, for comparing two sheets: texts,
// selections, enabled boxes, and the colours and alignment of the texts
// shown.
QStringList Snapshot(const FrmIntegral &sheet)
{
    // Each text box adds its object name, its text and a + or - for enabled, so two snapshots
    // match only when every box shows the same text in the same state.
    QStringList state;
    for (const SheetTextBox *box : sheet.findChildren<SheetTextBox *>())
        state << box->objectName() + u'=' + box->text() + (box->isEnabled() ? u'+' : u'-');
    // Each list adds its selected index, its enabled flag and v or h, so a unit list hidden by a
    // phase switch counts as a difference; isVisibleTo judges against the sheet, so the result
    // does not depend on whether the sheet itself is on screen.
    for (const SheetComboBox *combo : sheet.findChildren<SheetComboBox *>())
        state << combo->objectName() + u'=' + QString::number(combo->currentIndex())
                     + (combo->isEnabled() ? u'+' : u'-') + (combo->isVisibleTo(&sheet) ? u'v' : u'h');
    // Labels with no object name or no text are skipped, so captions and empty result cells add
    // nothing; the others also carry their text colour as a BGR number and their alignment flags,
    // because the sheet sets both per result and a reload must restore them.
    for (const QLabel *label : sheet.findChildren<QLabel *>())
        if (!label->objectName().isEmpty() && !label->text().isEmpty())
            state << label->objectName() + u'=' + label->text() + u'|'
                         + QString::number(BgrFromColor(label->palette().color(QPalette::WindowText))) + u'|'
                         + QString::number(int(label->alignment()));
    // Sorting makes the comparison independent of the order in which findChildren returns the
    // widgets.
    state.sort();
    return state;
}

} // namespace

// Fixture that adds the round-trip check shared by the liquid, humid-gas and steam tests; each
// test first brings the sheet into the state to be stored.
class IntegralRecord : public IntegralSheetTest
{
protected:
    // The sheet through the tag table, a project file written and read
    // again, and a call back into a cleared sheet through the registry:
    // the sheet looks and stores as before, without a message.
    void expectRoundTrip()
    {
        // The registry is cleared and then given a factory that returns the fixture's own sheet,
        // so CalcFormInstance hands back the sheet under test rather than a new one; the registry
        // and tag table are cleared again at the end so later tests start without this
        // registration.
        ClearCalcFormRegistry();
        CalcFormRegistration registration;
        registration.calcType = kIntegralType;
        registration.instance = [this]() -> CalcForm * { return sheet.get(); };
        RegisterCalcForm(std::move(registration));
        ResetTagTable();

        // The snapshot is taken before anything is stored; the reload further down must reproduce
        // it exactly.
        const QStringList shown = Snapshot(*sheet);
        CalcForm *form = CalcFormInstance(kIntegralType);
        ASSERT_EQ(form, sheet.get());
        // Row 1 with a tag count of 1 makes a one-row table; gDataModified is reset first, so the
        // check below shows that addRecord itself marked the data as changed.
        std::int16_t row = 1;
        gTagCount = 1;
        gDataModified = false;
        form->addRecord(row);
        EXPECT_TRUE(gDataModified);
        // The fields stored in row 1 become the reference for both the project-file round trip and
        // the second store.
        const QStringList stored = TagRowFields(gTagData, 1);

        gTagData = ThroughProjectFile(gTagData, gTagCount);
        EXPECT_EQ(TagRowFields(gTagData, 1), stored);

        // The sheet is emptied and its phase and model lists moved to fixed entries, so getRecord
        // has to restore every value rather than find it already in place.
        sheet->cmdデータ消去->click();
        sheet->cbo流体->select(0);
        sheet->cbo計器型式->select(2);
        // Messages raised by the clearing steps are dropped, so the check below sees only what
        // getRecord raised.
        sink.clear();
        form->getRecord(row);
        EXPECT_EQ(Snapshot(*sheet), shown);
        EXPECT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();

        // Storing the reloaded sheet into a new table must give the same fields, which shows the
        // load kept everything that the store writes.
        Array2<QString> again = NewTagTable();
        sheet->addIntegral(again, 1);
        EXPECT_EQ(TagRowFields(again, 1), stored);
        ClearCalcFormRegistry();
        ResetTagTable();
    }
};

TEST_F(IntegralRecord, LiquidRoundTripWithItsFields)
{
    typeWaterCase();
    sheet->cmd計算->click();
    // Orifice entry 4 is chosen after the calculation, so the detail labels and the stored
    // OrificeIdx both follow that choice.
    sheet->cboOrificeNo->select(4);
    ASSERT_EQ(sheet->lbl差圧結果[0]->text(), QStringLiteral("240"));

    Array2<QString> table = NewTagTable();
    // Every field of the row is filled first, so the checks can tell the fields addIntegral wrote
    // from the ones it emptied.
    for (int f = 0; f <= 50; ++f)
        table(1, f) = QStringLiteral("old");
    sheet->addIntegral(table, 1);
    using namespace IntegralField;
    // Results are stored as the sheet shows them: a message text in place of a number for an
    // orifice out of range, separators in ReNormal, colour numbers for the detail labels, and
    // empty humidity fields for a liquid.
    const std::pair<int, const char16_t *> fields[] = {
        {TagNo, u"FE-201"}, {Service, u"純水供給"}, {ModelIdx, u"0"}, {PhaseIdx, u"0"}, {ScaleFlow, u"60"},
        {FlowUnitIdx, u"0"}, {NormalFlow, u"40"}, {Pressure, u"5"}, {PressureUnitIdx, u"2"}, {Temperature, u"20"},
        {Density, u"1000"}, {Viscosity, u"1"}, {RelHumidity, u""}, {VapourPressure, u""},
        {OrificeDPmm, u"差圧過大"}, {OrificeDPmm + 2, u"12095"}, {OrificeDPmm + 3, u"1573"},
        {OrificeDPmm + 4, u"Range外"}, {LastOrificeDPmm, u""}, {OrificeIdx, u"4"}, {ReNormal, u"3,540"},
        {DPmmH2O, u"240"}, {DPkPa, u"2.35"}, {DPmmH2OColor, u"255"}, {DPkPaColor, u"255"},
        {RecordType, u"Integral"},
    };
    // Each failure carries the field's name, so a mismatch names the field rather than only its
    // index.
    for (const auto &[field, text] : fields)
        EXPECT_EQ(table(1, field), QString::fromUtf16(text)) << IntegralFieldName(field).toStdString();
    // Fields the layout leaves out are emptied, whatever the row held.
    for (int f = 0; f <= 50; ++f) {
        if (IsUnusedIntegralField(f)) {
            EXPECT_EQ(table(1, f), QString()) << f;
        }
    }

    // After the field checks, the same calculated sheet goes through the full round trip.
    expectRoundTrip();
}

// Gas with humidity, vapour pressure, deviation factor and κ all filled, so the humid-gas fields
// and the expansion factor are part of the round trip.
TEST_F(IntegralRecord, HumidGasRoundTrip)
{
    sheet->txtTagNo->setText(QStringLiteral("FE-202"));
    sheet->cbo計器型式->select(3);
    sheet->cbo流体->select(kPhaseGas);
    sheet->txt目盛流量->setText(QStringLiteral("60"));
    sheet->txt常用流量->setText(QStringLiteral("50"));
    sheet->cbo圧力単位->select(2);
    sheet->txt圧力->setText(QStringLiteral("3"));
    sheet->txt温度->setText(QStringLiteral("20"));
    sheet->txt密度->setText(QStringLiteral("1.293"));
    sheet->txt粘性係数->setText(QStringLiteral("0.0181"));
    sheet->txt相対湿度->setText(QStringLiteral("60"));
    sheet->cbo飽和水蒸気圧単位->select(2);
    sheet->txt飽和水蒸気圧->setText(QStringLiteral("0.02383"));
    sheet->txt偏差係数->setText(QStringLiteral("1"));
    sheet->txt比熱比->setText(QStringLiteral("1.4"));
    sheet->cmd計算->click();
    sheet->cboOrificeNo->select(1);
    // The expansion-factor label must show a value before storing, or the round trip would only
    // compare an empty detail.
    ASSERT_FALSE(sheet->lbl膨張補正係数->text().isEmpty()) << messages().join(u'|').toStdString();
    // Messages from the calculation are dropped, so the round trip's own no-message check starts
    // from nothing.
    sink.clear();
    expectRoundTrip();
}

// Steam with flow unit entry 1, its density, viscosity and κ filled by double-click estimation
// rather than typed in.
TEST_F(IntegralRecord, SteamRoundTrip)
{
    sheet->txtTagNo->setText(QStringLiteral("FE-203"));
    sheet->cbo計器型式->select(3);
    sheet->cbo流体->select(kPhaseSteam);
    sheet->cbo流量単位S->select(1);
    sheet->txt目盛流量->setText(QStringLiteral("0.06"));
    sheet->txt常用流量->setText(QStringLiteral("0.04"));
    sheet->cbo圧力単位->select(2);
    sheet->txt圧力->setText(QStringLiteral("10"));
    sheet->txt温度->setText(QStringLiteral("250"));
    doubleClick(sheet->txt密度);
    doubleClick(sheet->txt粘性係数);
    doubleClick(sheet->txt比熱比);
    sheet->cmd計算->click();
    // The calculation must pass without a message; otherwise there would be no results to store.
    ASSERT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();
    ASSERT_FALSE(sheet->lbl差圧結果[0]->text().isEmpty());
    expectRoundTrip();
}

// The row's stored results do not come from its inputs (its normal flow is above the scale flow);
// the sheet shows them as stored instead of recalculating.
TEST_F(IntegralRecord, StoredResultsComeBackWithoutACalculation)
{
    Array2<QString> table = NewTagTable();
    using namespace IntegralField;
    // Every unit list is given an index, so the only odd values in the row are the ones the checks
    // below look at.
    SetFields(table, 1, {{TagNo, u"FE-204"}, {ModelIdx, u"0"}, {PhaseIdx, u"0"}, {FlowUnitIdx, u"0"},
              {TempUnitIdx, u"0"}, {DensityUnitIdx, u"0"}, {ViscosityUnitIdx, u"0"}});
    // The normal flow above the scale flow: no calculation, no message.
    SetFields(table, 1, {{ScaleFlow, u"40"}, {NormalFlow, u"60"}, {Pressure, u"5"}, {PressureUnitIdx, u"2"},
              {OrificeDPmm + 2, u"12095"}, {OrificeDPmm + 3, u"差圧過大"}, {OrificeIdx, u"2"}, {DPmmH2O, u"12,095"},
              {DPkPa, u"118.60"}, {DPmmH2OColor, u"255"}, {DPkPaColor, u"red"}, {RecordType, kIntegralType}});

    // Loading this row raises no message, even though its inputs could not be calculated.
    sheet->GetIntegral(table, 1);
    EXPECT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();
    // A stored number comes back in the grid without separators and right-aligned; a stored
    // message fills both columns of its row, centred and with colour value 255, as after a
    // calculation.
    EXPECT_EQ(sheet->lblDPmm[2]->text(), QStringLiteral("12095"));
    EXPECT_EQ(sheet->lblDPkPa[2]->text(), QStringLiteral("118.60"));
    EXPECT_EQ(sheet->lblDPkPa[2]->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(sheet->lblDPmm[3]->text(), QStringLiteral("差圧過大"));
    EXPECT_EQ(sheet->lblDPkPa[3]->text(), QStringLiteral("差圧過大"));
    EXPECT_EQ(sheet->lblDPkPa[3]->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(BgrFromColor(sheet->lblDPkPa[3]->palette().color(QPalette::WindowText)), 255);
    // A colour that is no number leaves its label black.
    EXPECT_EQ(BgrFromColor(sheet->lbl差圧結果[0]->palette().color(QPalette::WindowText)), 255);
    // lbl差圧結果[0] takes 255 from DPmmH2OColor, while DPkPaColor holds "red" and leaves lbl差圧結果[1]
    // at 0.
    EXPECT_EQ(BgrFromColor(sheet->lbl差圧結果[1]->palette().color(QPalette::WindowText)), 0);
    // The orifice selector is enabled and set to the stored OrificeIdx without any calculation.
    EXPECT_TRUE(sheet->cboOrificeNo->isEnabled());
    EXPECT_EQ(sheet->cboOrificeNo->currentIndex(), 2);
    // The transmitter label and the phase and pressure globals are set from the loaded row, not
    // left at a new sheet's defaults.
    EXPECT_EQ(sheet->Label10->text(), QStringLiteral("伝送器0 500-21000mmH2O"));
    EXPECT_EQ(gFluidPhase, kPhaseLiquid);
    EXPECT_DOUBLE_EQ(gPress.value(), 6.03323);

    // The results belong to the inputs: an edit clears them.
    EXPECT_TRUE(sheet->resultsShown());
    // A stored result is cleared by an edit just as a calculated one is.
    sheet->txt温度->setText(QStringLiteral("30"));
    EXPECT_TRUE(sheet->lblDPmm[2]->text().isEmpty());
    EXPECT_TRUE(sheet->lbl差圧結果[0]->text().isEmpty());

    // A row of another type loads nothing.
    table(2, TagNo) = QStringLiteral("TW-1");
    table(2, RecordType) = QStringLiteral("TW");
    sheet->GetIntegral(table, 2);
    EXPECT_EQ(sheet->txtTagNo->text(), QStringLiteral("FE-204"));
}

TEST_F(IntegralRecord, LiquidRecordLeavesTheHumidityBoxesEmpty)
{
    // The sheet starts as a gas with both humidity boxes filled, so the liquid load has to clear
    // them itself.
    sheet->cbo流体->select(kPhaseGas);
    sheet->txt相対湿度->setText(QStringLiteral("50"));
    sheet->txt飽和水蒸気圧->setText(QStringLiteral("0.1"));
    Array2<QString> table = NewTagTable();
    using namespace IntegralField;
    SetFields(table, 1, {{TagNo, u"FE-205"}, {ModelIdx, u"2"}, {PhaseIdx, u"0"}, {RelHumidity, u"70"},
              {VapourPressure, u"0.3"}, {RecordType, kIntegralType}});
    // The stored humidity and vapour pressure are ignored for a liquid: both boxes end empty and
    // disabled, and the humidity global is 0.
    sheet->GetIntegral(table, 1);
    EXPECT_TRUE(sheet->txt相対湿度->text().isEmpty());
    EXPECT_TRUE(sheet->txt飽和水蒸気圧->text().isEmpty());
    EXPECT_FALSE(sheet->txt相対湿度->isEnabled());
    EXPECT_FALSE(sheet->txt飽和水蒸気圧->isEnabled());
    EXPECT_EQ(gRelHumidity, 0.0f);
}

TEST_F(IntegralRecord, AnEmptyListPositionIsNamedOnItsFirstLoad)
{
    using namespace IntegralField;
    Array2<QString> fresh = NewTagTable();
    // The fresh table is stored by a sheet that was never touched, so its list positions are the
    // ones a new sheet leaves.
    std::make_unique<FrmIntegral>()->addIntegral(fresh, 1);
    // Each call builds a new sheet, so nothing from an earlier load carries into the next.
    const auto loadAndStore = [](const Array2<QString> &table) {
        auto loaded = std::make_unique<FrmIntegral>();
        loaded->GetIntegral(table, 1);
        Array2<QString> again = NewTagTable();
        loaded->addIntegral(again, 1);
        return again;
    };
    ExpectEmptyPositionsNamedOnce(sink, fresh, loadAndStore, IntegralFieldName,
                                  {ModelIdx, PhaseIdx, FlowUnitIdx, PressureUnitIdx, TempUnitIdx, DensityUnitIdx,
                                   ViscosityUnitIdx},
                                  {OrificeIdx}); // none chosen before a calculation
}

TEST_F(IntegralRecord, DamagedIndexFieldNamesItself)
{
    Array2<QString> table = NewTagTable();
    using namespace IntegralField;
    // PressureUnitIdx 9 and TempUnitIdx "x" fit no list entry; the other fields and stored results
    // are valid.
    SetFields(table, 1, {{TagNo, u"FE-BAD"}, {ModelIdx, u"0"}, {PhaseIdx, u"0"}, {ScaleFlow, u"100"},
              {PressureUnitIdx, u"9"}, {TempUnitIdx, u"x"}, {Temperature, u"55"}, {OrificeDPmm, u"1573"},
              {DPmmH2O, u"1,573"}, {RecordType, kIntegralType}});

    sheet->GetIntegral(table, 1);
    // One message for the whole row names the tag and both damaged fields, rather than one message
    // per field.
    ExpectOneMessageNaming(sink, {QStringLiteral("FE-BAD"), QStringLiteral("PressureUnitIdx"), QStringLiteral("TempUnitIdx")});
    // The other fields are in; the damaged lists choose nothing; the stored
    // results are not shown.
    EXPECT_EQ(sheet->txt目盛流量->text(), QStringLiteral("100"));
    EXPECT_EQ(sheet->txt温度->text(), QStringLiteral("55"));
    // An index of -1 means the list has no entry selected.
    EXPECT_EQ(sheet->cbo圧力単位->currentIndex(), -1);
    // With damaged fields the stored OrificeDPmm and DPmmH2O are not shown, and the selector stays
    // off.
    EXPECT_TRUE(sheet->lblDPmm[0]->text().isEmpty());
    EXPECT_TRUE(sheet->lbl差圧結果[0]->text().isEmpty());
    EXPECT_FALSE(sheet->resultsShown());
    EXPECT_FALSE(sheet->cboOrificeNo->isEnabled());
}
