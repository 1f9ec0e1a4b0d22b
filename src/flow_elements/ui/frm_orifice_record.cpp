// The sheet as a DPFlowRecord: storing into a tag-table row and loading one.

#include "common/message_box.h"
#include "common/number_text.h"
#include "flow_elements/dp_flow_record.h"
#include "flow_elements/ui/frm_orifice.h"
#include "sheet_kit/record_loading.h"
#include "shell/tag_table.h"

#include <QRadioButton>

namespace {

QString NumberFieldText(BlockNumber value)
{
    return value.isEmpty() ? QString() : PlainNumberText(value.value());
}

BlockNumber NumberFromField(const QString &text)
{
    const std::optional<double> number = StoredNumber(text);
    return number ? BlockNumber(*number) : BlockNumber();
}

} // namespace

void FrmOrifice::addOrifice(Array2<QString> &table, std::int16_t row) const
{
    using namespace DPFlowField;
    auto field = [&](int f) -> QString & { return table(row, f); };
    const int phase = cbo流体->currentIndex();

    field(TagNo) = txtTagNo->text();
    field(Service) = txt用途->text();
    field(ElementTypeIdx) = ListPositionText(cbo絞り機構種類);
    field(PhaseIdx) = ListPositionText(cbo流体);
    field(ScaleFlow) = txt目盛流量->text();
    if (const SheetComboBox *units = flowUnitList(phase))
        field(FlowUnitIdx) = ListPositionText(units);
    field(NormalFlow) = txt常用流量->text();
    field(Pressure) = txt圧力->text();
    field(PressureUnitIdx) = ListPositionText(cbo圧力単位);
    field(Temperature) = txt温度->text();
    field(TempUnitIdx) = ListPositionText(cbo温度単位);
    field(Density) = txt密度->text();
    if (const SheetComboBox *units = densityUnitList(phase))
        field(DensityUnitIdx) = ListPositionText(units);
    field(Viscosity) = txt粘性係数->text();
    field(ViscosityUnitIdx) = ListPositionText(cbo粘性係数単位);
    field(RelHumidity) = txt相対湿度->text();
    field(WetBase) = optWetBase->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    field(VapourPressure) = txt飽和水蒸気圧->text();
    field(VapourPressUnitIdx) = ListPositionText(cbo飽和水蒸気圧単位);
    field(Compressibility) = txt偏差係数->text();
    field(IsentropicExp) = txt比熱比->text();
    field(BoreMaterial) = cbo絞り部材質->currentText();
    field(BoreExpansion) = txt絞り部膨張率->text();
    field(NominalSize) = cbo配管呼称径->currentText();
    field(PipeKind) = cbo配管種類->currentText();
    field(Schedule) = cboSchedule->currentText();
    field(PipeID) = txt配管内径->text();
    field(PipeExpansion) = txt配管線膨張率->text();
    field(DesignDP) = txt設計差圧->text();
    field(DPUnitIdx) = ListPositionText(cbo設計差圧単位);
    field(Bore) = txt絞り径->text();
    field(Unused31) = QString();
    field(ReMax) = lblMaxReynolds->text();
    field(ReNormal) = lblNorReynolds->text();
    field(DischargeCoef) = lbl流出係数R->text();
    field(FlowCoef) = lbl流量係数R->text();
    field(ExpansionFactor) = lbl膨張補正係数R->text();
    field(Beta) = lbl表示β->text();
    field(QuadrantRadius) = lbl四分円半径R->text();
    field(DownstreamTap) = lbl下流Tap位置->text();
    field(PermLoss) = lbl永久圧損R->text();
    field(RangeLowPct) = lbl使用下限->text();
    field(RangeHighPct) = lbl使用上限->text();
    // The sheet's own densities: the shared block may hold another sheet's.
    field(OperDensity) = NumberFieldText(m_densityOp);
    field(InputDensity) = NumberFieldText(m_densityIn);
    field(StandardFlag) = m_standardFlag;
    for (int f = 46; f <= 49; ++f)
        field(f) = QString();
    field(RecordType) = kDPFlowType;

}

void FrmOrifice::addOrifice(std::int16_t &row)
{
    addOrifice(gTagData, row);
    gDataModified = true;
}

void FrmOrifice::GetOrifice(std::int16_t &row)
{
    GetOrifice(gTagData, row);
}

void FrmOrifice::GetOrifice(Array2<QString> &table, std::int16_t row)
{
    using namespace DPFlowField;
    if (table(row, RecordType) != gCalcType)
        return;
    auto field = [&](int f) -> const QString & { return table(row, f); };

    RecordLoad load(field(TagNo), DPFlowFieldName);
    // A position the list does not have leaves it without an entry.
    const auto position = [&](int f, SheetComboBox *list, EmptyPosition empty = EmptyPosition::Damaged) {
        if (!list)
            return;
        load.field(f, field(f), [list, empty](const QString &stored) {
            try {
                SelectLeadingPosition(list, stored, empty);
            } catch (const RecordFieldError &) {
                list->select(-1);
                throw;
            }
        });
    };
    const auto byText = [](SheetComboBox *list, const QString &stored) { list->select(list->findExact(stored)); };
    {
        const HandlersBlocked blocked(this);
        clearForLoading();

        txtTagNo->setText(field(TagNo));
        txt用途->setText(field(Service));
        position(ElementTypeIdx, cbo絞り機構種類);
        position(PhaseIdx, cbo流体);
        const int phase = cbo流体->currentIndex();

        txt目盛流量->setText(field(ScaleFlow));
        position(FlowUnitIdx, flowUnitList(phase));
        txt常用流量->setText(field(NormalFlow));
        txt圧力->setText(field(Pressure));
        position(PressureUnitIdx, cbo圧力単位);
        txt温度->setText(field(Temperature));
        position(TempUnitIdx, cbo温度単位);
        txt密度->setText(field(Density));
        position(DensityUnitIdx, densityUnitList(phase));
        txt粘性係数->setText(field(Viscosity));
        position(ViscosityUnitIdx, cbo粘性係数単位);

        // The humid-gas fields belong to a gas only.
        if (phase == kPhaseGas) {
            txt相対湿度->setText(field(RelHumidity));
            std::optional<bool> wet = StoredBoolean(field(WetBase));
            // A record without the basis, as older versions wrote: wet, as
            // the sheet's default; it may hold no vapour-pressure unit either.
            const bool olderRecord = !wet;
            if (olderRecord) {
                table(row, WetBase) = QStringLiteral("1");
                wet = true;
            }
            (*wet ? optWetBase : optDryBase)->setChecked(true);
            txt飽和水蒸気圧->setText(field(VapourPressure));
            position(VapourPressUnitIdx, cbo飽和水蒸気圧単位,
                     olderRecord ? EmptyPosition::Accepted : EmptyPosition::Damaged);
        }
        txt偏差係数->setText(field(Compressibility));
        txt比熱比->setText(field(IsentropicExp));

        // Selected by their texts; the stored coefficients and diameter stand
        // as stored, whatever the lists would look up.
        byText(cbo絞り部材質, field(BoreMaterial));
        txt絞り部膨張率->setText(field(BoreExpansion));
        byText(cbo配管呼称径, field(NominalSize));
        byText(cbo配管種類, field(PipeKind));
        byText(cboSchedule, field(Schedule));
        txt配管内径->setText(field(PipeID));
        txt配管線膨張率->setText(field(PipeExpansion));

        txt設計差圧->setText(field(DesignDP));
        position(DPUnitIdx, cbo設計差圧単位);
        txt絞り径->setText(field(Bore));
    }
    // What the handlers of the loaded boxes and lists would have shown.
    gElementType = std::int16_t(cbo絞り機構種類->currentIndex());
    SetOrificeSheetTitle();
    const int phase = cbo流体->currentIndex();
    if (phase >= kPhaseLiquid && phase <= kPhaseSteam)
        gFluidPhase = std::int16_t(phase);
    arrangeForPhase(phase);
    showDiffPressUnit();
    takeConditionsFromBoxes();
    if (phase >= kPhaseLiquid && phase <= kPhaseSteam)
        RunHook(OrificeSheetHooksInUse().phaseChanged, std::int16_t(phase));

    // The results as stored, the captions rebuilt from the inputs.
    ClearOrificeResults();
    lbl差圧結果R->setText(txt設計差圧->text());
    lbl絞り径結果R->setText(txt絞り径->text());
    lblMaxReynolds->setText(field(ReMax));
    lblNorReynolds->setText(field(ReNormal));
    lbl流出係数R->setText(field(DischargeCoef));
    lbl流量係数R->setText(field(FlowCoef));
    lbl膨張補正係数R->setText(field(ExpansionFactor));
    lbl表示β->setText(field(Beta));
    lbl四分円半径R->setText(field(QuadrantRadius));
    switch (gElementType) {
    case 0:
        lbl上流Tap位置->setText(PlainNumberText(25.4));
        lbl下流Tap位置->setText(PlainNumberText(25.4));
        break;
    case 1:
    case 3:
        lbl上流Tap位置->setText(field(PipeID));
        lbl下流Tap位置->setText(field(DownstreamTap));
        break;
    case 2:
        lbl上流Tap位置->setText(QStringLiteral("0"));
        lbl下流Tap位置->setText(QStringLiteral("0"));
        break;
    default:
        if (gElementType >= 4 && gElementType <= 10) {
            lbl上流Tap位置->setText(QStringLiteral("       "));
            lbl下流Tap位置->setText(QStringLiteral("       "));
        }
        break;
    }
    lbl永久圧損R->setText(field(PermLoss));
    lbl使用下限->setText(field(RangeLowPct));
    lbl使用上限->setText(field(RangeHighPct));

    BlockNumber densityIn;
    BlockNumber densityOp;
    load.field(InputDensity, field(InputDensity), [&](const QString &stored) { densityIn = NumberFromField(stored); });
    load.field(OperDensity, field(OperDensity), [&](const QString &stored) { densityOp = NumberFromField(stored); });
    setDensities(densityIn, densityOp);

    if (field(StandardFlag).isEmpty())
        table(row, StandardFlag) = QStringLiteral("0");
    m_standardFlag = field(StandardFlag).left(1);

    load.reportFailures();
}
