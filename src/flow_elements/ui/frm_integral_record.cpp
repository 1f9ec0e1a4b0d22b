// The sheet as an IntegralRecord: storing into a tag-table row and loading
// one.

#include "common/number_text.h"
#include "flow_elements/integral_record.h"
#include "flow_elements/ui/frm_integral.h"
#include "properties/process_conditions.h"
#include "sheet_kit/record_loading.h"
#include "shell/tag_table.h"

#include <QLabel>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A stored colour: a whole number, or black.
long long StoredColor(const QString &text)
{
    // Any text WholeTextNumber rejects by throwing, any fractional value and any magnitude above
    // 0xFFFFFFFF all fall through to black; for example "255" gives 255 and "2.5" gives
    // kIntegralBlack.
    try {
        const double value = WholeTextNumber(text);
        if (value == std::floor(value) && std::fabs(value) <= 0xFFFFFFFF)
            return static_cast<long long>(value);
    } catch (const std::exception &) {
    }
    return kIntegralBlack;
}

} // namespace

// Writes every field of one row from the sheet's controls, then blanks the fields
// IsUnusedIntegralField names, and sets the record type last.
void FrmIntegral::addIntegral(Array2<QString> &table, std::int16_t row) const
{
    using namespace IntegralField;
    // The lambda returns a reference into the table, so each assignment below writes the row in
    // place.
    auto field = [&](int f) -> QString & { return table(row, f); };
    const int phase = cbo流体->currentIndex();

    field(TagNo) = txtTagNo->text();
    field(Service) = txt用途->text();
    field(ModelIdx) = ListPositionText(cbo計器型式);
    field(PhaseIdx) = ListPositionText(cbo流体);
    field(ScaleFlow) = txt目盛流量->text();
    // When the phase has no flow unit list, FlowUnitIdx keeps whatever the row already held;
    // DensityUnitIdx below behaves the same way.
    if (const SheetComboBox *units = m_units.flowUnits(phase))
        field(FlowUnitIdx) = ListPositionText(units);
    field(NormalFlow) = txt常用流量->text();
    field(Pressure) = txt圧力->text();
    field(PressureUnitIdx) = ListPositionText(cbo圧力単位);
    field(Temperature) = txt温度->text();
    field(TempUnitIdx) = ListPositionText(cbo温度単位);
    field(Density) = txt密度->text();
    if (const SheetComboBox *units = m_units.densityUnits(phase))
        field(DensityUnitIdx) = ListPositionText(units);
    field(Viscosity) = txt粘性係数->text();
    field(ViscosityUnitIdx) = ListPositionText(cbo粘性係数単位);
    field(RelHumidity) = txt相対湿度->text();
    field(VapourPressure) = txt飽和水蒸気圧->text();
    field(VapourPressUnitIdx) = ListPositionText(cbo飽和水蒸気圧単位);
    field(Compressibility) = txt偏差係数->text();
    field(IsentropicExp) = txt比熱比->text();
    // Each orifice row is stored as its mmH2O label alone, one field per row starting at
    // OrificeDPmm.
    for (int i = 0; i < kIntegralOrificeRows; ++i)
        field(OrificeDPmm + i) = lblDPmm[std::size_t(i)]->text();
    field(OrificeIdx) = ListPositionText(cboOrificeNo);
    field(ReNormal) = lblNorReynolds->text();
    field(Kaf) = lblKaf->text();
    field(FlowCoef) = lblα->text();
    field(ExpansionFactor) = lbl膨張補正係数->text();
    field(WaterEqFlow) = lbl水相当流量->text();
    field(AirEqFlow) = lbl空気相当流量->text();
    field(DPmmH2O) = lbl差圧結果[0]->text();
    field(DPkPa) = lbl差圧結果[1]->text();
    field(PermLossmmH2O) = lbl永久圧損[0]->text();
    field(PermLosskPa) = lbl永久圧損[1]->text();
    // The colours are stored as decimal text, which StoredColor reads back on loading.
    field(DPmmH2OColor) = QString::number(m_dpColor[0]);
    field(DPkPaColor) = QString::number(m_dpColor[1]);
    // The clearing loop runs up to and including RecordType, and the type is written after it, so
    // a row always ends up typed even if that field is listed as unused.
    for (int f = 0; f <= RecordType; ++f)
        if (IsUnusedIntegralField(f))
            field(f) = QString();
    field(RecordType) = kIntegralType;
}

// The table overload writes into gTagData, and the modified flag is raised only after the row is
// written.
void FrmIntegral::addIntegral(std::int16_t &row)
{
    addIntegral(gTagData, row);
    gDataModified = true;
}

void FrmIntegral::GetIntegral(std::int16_t &row)
{
    GetIntegral(gTagData, row);
}

// Fills the sheet from one row; a row of another calculation type is ignored and leaves the sheet
// unchanged.
void FrmIntegral::GetIntegral(const Array2<QString> &table, std::int16_t row)
{
    using namespace IntegralField;
    if (table(row, RecordType) != gCalcType)
        return;
    auto field = [&](int f) -> const QString & { return table(row, f); };

    ClearIntegralResults();
    // RecordLoad gathers any failures to position a list or parse a field, keyed by the tag
    // number, so they can be reported together at the end.
    RecordLoad load(field(TagNo), IntegralFieldName);
    std::array<IntegralGridRow, kIntegralOrificeRows> grid;
    {
        // Handlers stay blocked for the whole scope, so the setText and position calls below
        // neither clear results nor update the shared conditions one box at a time.
        const HandlersBlocked blocked(this);
        // Every text box is emptied first, so a box whose field is not loaded, such as the
        // humidity of a liquid, does not keep the previous record's text.
        for (SheetTextBox *box : findChildren<SheetTextBox *>())
            box->clear();
        txtTagNo->setText(field(TagNo));
        txt用途->setText(field(Service));
        load.position(ModelIdx, field(ModelIdx), cbo計器型式);
        load.position(PhaseIdx, field(PhaseIdx), cbo流体);
        // The phase has to be positioned before the unit lists are chosen, because flowUnits and
        // densityUnits depend on it; a failed position (-1) is stored as phase 0.
        const int phase = cbo流体->currentIndex();
        gFluidPhase = std::int16_t(std::max(phase, 0));

        txt目盛流量->setText(field(ScaleFlow));
        if (SheetComboBox *units = m_units.flowUnits(phase))
            load.position(FlowUnitIdx, field(FlowUnitIdx), units);
        txt常用流量->setText(field(NormalFlow));
        txt圧力->setText(field(Pressure));
        load.position(PressureUnitIdx, field(PressureUnitIdx), cbo圧力単位);
        txt温度->setText(field(Temperature));
        load.position(TempUnitIdx, field(TempUnitIdx), cbo温度単位);
        txt密度->setText(field(Density));
        if (SheetComboBox *units = m_units.densityUnits(phase))
            load.position(DensityUnitIdx, field(DensityUnitIdx), units);
        txt粘性係数->setText(field(Viscosity));
        load.position(ViscosityUnitIdx, field(ViscosityUnitIdx), cbo粘性係数単位);
        // Humidity and water vapour belong to a gas only.
        if (phase == kPhaseGas) {
            txt相対湿度->setText(field(RelHumidity));
            txt飽和水蒸気圧->setText(field(VapourPressure));
            load.position(VapourPressUnitIdx, field(VapourPressUnitIdx), cbo飽和水蒸気圧単位);
        }
        txt偏差係数->setText(field(Compressibility));
        txt比熱比->setText(field(IsentropicExp));
        // No orifice is chosen before a calculation.
        load.position(OrificeIdx, field(OrificeIdx), cboOrificeNo, EmptyPosition::Accepted);
        // Grid rows are parsed into a local array and shown only after the whole load has
        // succeeded.
        for (int i = 0; i < kIntegralOrificeRows; ++i)
            load.field(OrificeDPmm + i, field(OrificeDPmm + i),
                       [&](const QString &stored) { grid[std::size_t(i)] = IntegralRowFromStored(stored); });
    }

    // What the lists' handlers would have shown, now that every value is in.
    showPhase(cbo流体->currentIndex());
    showModel();
    takeConditionsFromBoxes();

    // After a failed load the inputs stay on the sheet, but no stored result is shown.
    if (load.failed()) {
        load.resultsNotShown();
        load.reportFailures();
        return;
    }
    for (int i = 0; i < kIntegralOrificeRows; ++i)
        showGridRow(i, grid[std::size_t(i)]);
    IntegralDetails stored;
    stored.normalReynolds = field(ReNormal);
    stored.kaf = field(Kaf);
    stored.alpha = field(FlowCoef);
    stored.expansionFactor = field(ExpansionFactor);
    stored.waterEquivalentFlow = field(WaterEqFlow);
    stored.airEquivalentFlow = field(AirEqFlow);
    stored.dpMmH2O = field(DPmmH2O);
    stored.dpKPa = field(DPkPa);
    stored.lossMmH2O = field(PermLossmmH2O);
    stored.lossKPa = field(PermLosskPa);
    showDetails(stored);
    setDPColor(0, StoredColor(field(DPmmH2OColor)));
    setDPColor(1, StoredColor(field(DPkPaColor)));
    // The selector is enabled and the results flag is set only on this successful path.
    enableOrificeSelector();
    m_resultsShown = true;
}
