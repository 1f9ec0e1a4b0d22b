// The restriction-orifice sheet as a RestrictionOrificeRecord: storing into
// a tag-table row and loading one.

#include "common/calc_error.h"
#include "common/number_text.h"
#include "flow_piping/restriction_orifice_record.h"
#include "flow_piping/ui/frm_ro.h"
#include "properties/process_conditions.h"
#include "properties/ui/frm_fluid_name_display.h"
#include "sheet_kit/record_loading.h"
#include "shell/tag_table.h"

#include <QLabel>

namespace {

// A list position of fields 3 to 18, read as the sheet always read it: the
// leading number, rounded (an empty or foreign text reads 0). A position
// the list does not have leaves the list as it was; a text that is not a
// whole number is selected as read and still reported.
void SelectReadPosition(SheetComboBox *list, const QString &text)
{
    const int position = SelectLeadingPosition(list, text);
    try {
        StoredWholeNumber(text, position, position);
    } catch (const RecordFieldError &) {
        throw RecordFieldReadAs {position < 0 ? QStringLiteral("選択なし")
                                              : QStringLiteral("「%1」").arg(list->itemText(position))};
    }
}

// A plate unit position (fields 23 and 25): the whole text must be a
// position of the list, else the list stays as it was.
void SelectWholePosition(SheetComboBox *list, const QString &text)
{
    int position = 0;
    try {
        position = ToInt16(text);
    } catch (const CalcError &) {
        throw RecordFieldError {};
    }
    if (position < -1 || position >= list->count())
        throw RecordFieldError {};
    list->select(position);
}

// A list entry by its text: the first equal entry, none when the text is
// empty; a text the list does not hold leaves it without selection.
void SelectStoredEntry(SheetComboBox *list, const QString &text)
{
    const int position = list->findExact(text);
    list->select(position);
    if (position < 0 && !text.isEmpty())
        throw RecordFieldError {};
}

} // namespace

void FrmRO::addRO(Array2<QString> &table, std::int16_t row) const
{
    using namespace ROField;
    auto field = [&](int f) -> QString & { return table(row, f); };
    const int phase = cbo流体->currentIndex();

    field(TagNo) = txtTagNo->text();
    field(Service) = txt用途->text();
    field(Unused2) = QString();
    field(PhaseIdx) = ListPositionText(cbo流体);
    field(Flow) = txt流量->text();
    field(FlowUnitIdx) = ListPositionText(m_units.flowUnits(phase));
    field(Pressure) = txt圧力->text();
    field(PressureUnitIdx) = ListPositionText(cbo圧力単位);
    field(DiffPressure) = txt差圧->text();
    field(DPUnitIdx) = ListPositionText(cbo差圧単位);
    field(Temperature) = txt温度->text();
    field(TempUnitIdx) = ListPositionText(cbo温度単位);
    field(Density) = txt密度->text();
    field(DensityUnitIdx) = ListPositionText(m_units.densityUnits(phase));
    field(Viscosity) = txt粘性係数->text();
    field(ViscosityUnitIdx) = ListPositionText(cbo粘性係数単位);
    field(RelHumidity) = txt相対湿度->text();
    field(VapourPressure) = txt飽和水蒸気圧->text();
    field(VapourPressUnitIdx) = ListPositionText(cbo飽和水蒸気圧単位);
    field(Compressibility) = txt圧縮係数->text();
    field(IsentropicExp) = txt比熱比->text();
    field(PlateMaterial) = cboRO材質->currentText();
    field(YoungModulus) = txtヤング率->text();
    field(YoungUnitIdx) = ListPositionText(cboヤング率単位);
    field(AllowableStress) = txt許容応力->text();
    field(StressUnitIdx) = ListPositionText(cbo許容応力単位);
    field(NominalSize) = cbo配管呼称径->currentText();
    field(Schedule) = cboSchedule->currentText();
    field(PipeID) = txt配管内径->text();
    field(PlateThickness) = txtThickness->text();
    field(Velocity) = lbl流速1->text();
    field(FlowCoef) = lbl流量係数->text();
    field(BackPressCorr) = lbl背圧補正->text();
    field(Beta) = lblBeta->text();
    field(OrificeDia) = lbl絞り径->text();
    field(StressCoef) = lbl応力係数->text();
    field(DeflectionCoef) = lblたわみ係数->text();
    field(MaxStressColor) = QString::number(m_stressColor);
    field(MaxStress) = lbl最大応力->text();
    field(DeflectionColor) = QString::number(m_deflectionColor);
    field(Deflection) = lbl変形量->text();
    field(MinThicknessColor) = QString::number(m_thicknessColor);
    field(MinThickness) = lblMinThickness->text();
    for (int f = MinThickness + 1; f < RecordType; ++f)
        field(f) = QString();
    field(RecordType) = kRestrictionOrificeType;
}

void FrmRO::addRO(std::int16_t &row)
{
    addRO(gTagData, row);
    gDataModified = true;
}

void FrmRO::GetRO(std::int16_t &row)
{
    GetRO(gTagData, row);
}

void FrmRO::GetRO(const Array2<QString> &table, std::int16_t row)
{
    using namespace ROField;
    if (table(row, RecordType) != gCalcType)
        return;
    auto stored = [&](int f) -> const QString & { return table(row, f); };

    ClearROResults();
    RecordLoad load(stored(TagNo), ROFieldName);
    auto text = [&](int f, QLineEdit *box) { box->setText(stored(f)); };
    // A position that cannot be selected leaves its list as it was.
    const QString asItWas = RecordLoad::keptAsItWas();
    auto readPosition = [&](int f, SheetComboBox *list) {
        load.field(f, stored(f), [list](const QString &t) { SelectReadPosition(list, t); }, asItWas);
    };
    auto wholePosition = [&](int f, SheetComboBox *list) {
        load.field(f, stored(f), [list](const QString &t) { SelectWholePosition(list, t); }, asItWas);
    };
    auto entry = [&](int f, SheetComboBox *list) {
        load.field(f, stored(f), [list](const QString &t) { SelectStoredEntry(list, t); });
    };
    auto caption = [&](int f, QLabel *label) { label->setText(stored(f)); };
    auto colour = [&](int f, QLabel *label, long long &kept) {
        // A damaged colour loads as black: no verdict without its reason.
        setVerdictColor(label, kept, kROBlack);
        load.field(
            f, stored(f), [&](const QString &t) { setVerdictColor(label, kept, ToInt32(t)); }, QStringLiteral("黒"));
    };

    int phase = kPhaseLiquid;
    {
        const HandlersBlocked blocked(this);
        text(TagNo, txtTagNo);
        text(Service, txt用途);
        readPosition(PhaseIdx, cbo流体);
        phase = cbo流体->currentIndex();
        gFluidPhase = std::int16_t(phase);
        text(Flow, txt流量);
        // The unit lists of a phase: none without a phase.
        if (SheetComboBox *units = m_units.flowUnits(phase))
            readPosition(FlowUnitIdx, units);
        text(Pressure, txt圧力);
        readPosition(PressureUnitIdx, cbo圧力単位);
        text(DiffPressure, txt差圧);
        readPosition(DPUnitIdx, cbo差圧単位);
        text(Temperature, txt温度);
        readPosition(TempUnitIdx, cbo温度単位);
        text(Density, txt密度);
        if (SheetComboBox *units = m_units.densityUnits(phase))
            readPosition(DensityUnitIdx, units);
        text(Viscosity, txt粘性係数);
        readPosition(ViscosityUnitIdx, cbo粘性係数単位);
        if (phase == kPhaseGas) {
            text(RelHumidity, txt相対湿度);
            text(VapourPressure, txt飽和水蒸気圧);
            readPosition(VapourPressUnitIdx, cbo飽和水蒸気圧単位);
        } else {
            // What the phase switch empties; fields 16 to 18 are not read.
            txt相対湿度->clear();
            txt飽和水蒸気圧->clear();
        }
        text(Compressibility, txt圧縮係数);
        text(IsentropicExp, txt比熱比);
        entry(PlateMaterial, cboRO材質);
        text(YoungModulus, txtヤング率);
        wholePosition(YoungUnitIdx, cboヤング率単位);
        text(AllowableStress, txt許容応力);
        wholePosition(StressUnitIdx, cbo許容応力単位);
        entry(NominalSize, cbo配管呼称径);
        entry(Schedule, cboSchedule);
        text(PipeID, txt配管内径);
        text(PlateThickness, txtThickness);

        caption(Velocity, lbl流速1);
        caption(FlowCoef, lbl流量係数);
        caption(BackPressCorr, lbl背圧補正);
        // The stress note follows the β shown; a β beyond range is shown
        // empty, as 0.
        m_beta = 0.0;
        if (load.number(Beta, stored(Beta), lblBeta))
            m_beta = StoredNumber(lblBeta->text()).value_or(0.0);
        Label5[0]->setText(m_beta < 0.168 ? QStringLiteral("(円周方向)") : QStringLiteral("(半径方向)"));
        caption(OrificeDia, lbl絞り径);
        caption(StressCoef, lbl応力係数);
        caption(DeflectionCoef, lblたわみ係数);
        colour(MaxStressColor, lbl最大応力, m_stressColor);
        caption(MaxStress, lbl最大応力);
        colour(DeflectionColor, lbl変形量, m_deflectionColor);
        caption(Deflection, lbl変形量);
        colour(MinThicknessColor, lblMinThickness, m_thicknessColor);
        caption(MinThickness, lblMinThickness);
    }
    // The final state once: the phase's controls, the stress unit caption,
    // the block and the densities from the boxes.
    phase = cbo流体->currentIndex();
    gFluidPhase = std::int16_t(phase);
    showPhase(phase);
    Label4[4]->setText(cbo許容応力単位->currentText());
    takeConditionsFromBoxes();
    takeDensitiesFromBoxes();
    RefillFluidPicker();
    load.reportFailures();
}
