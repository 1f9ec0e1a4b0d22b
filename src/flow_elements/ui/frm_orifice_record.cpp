// The sheet as a DPFlowRecord: storing into a tag-table row and loading one.

#include "common/calc_error.h"
#include "common/message_box.h"
#include "common/number_text.h"
#include "flow_elements/dp_flow_record.h"
#include "flow_elements/ui/frm_orifice.h"
#include "shell/tag_table.h"

#include <QRadioButton>

namespace {

QString PositionText(const QComboBox *combo)
{
    return QString::number(combo->currentIndex());
}

QString NumberFieldText(BlockNumber value)
{
    return value.isEmpty() ? QString() : PlainNumberText(value.value());
}

BlockNumber NumberFromField(const QString &text)
{
    return text.isEmpty() ? BlockNumber() : BlockNumber(LeadingNumber(text));
}

} // namespace

void FrmOrifice::addOrifice(Array2<QString> &table, std::int16_t row) const
{
    using namespace DPFlowField;
    auto field = [&](int f) -> QString & { return table(row, f); };
    const int phase = cbo流体->currentIndex();

    field(TagNo) = txtTagNo->text();
    field(Service) = txt用途->text();
    field(ElementTypeIdx) = PositionText(cbo絞り機構種類);
    field(PhaseIdx) = PositionText(cbo流体);
    field(ScaleFlow) = txt目盛流量->text();
    if (const SheetComboBox *units = flowUnitList(phase))
        field(FlowUnitIdx) = PositionText(units);
    field(NormalFlow) = txt常用流量->text();
    field(Pressure) = txt圧力->text();
    field(PressureUnitIdx) = PositionText(cbo圧力単位);
    field(Temperature) = txt温度->text();
    field(TempUnitIdx) = PositionText(cbo温度単位);
    field(Density) = txt密度->text();
    if (const SheetComboBox *units = densityUnitList(phase))
        field(DensityUnitIdx) = PositionText(units);
    field(Viscosity) = txt粘性係数->text();
    field(ViscosityUnitIdx) = PositionText(cbo粘性係数単位);
    field(RelHumidity) = txt相対湿度->text();
    field(WetBase) = optWetBase->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    field(VapourPressure) = txt飽和水蒸気圧->text();
    field(VapourPressUnitIdx) = PositionText(cbo飽和水蒸気圧単位);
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
    field(DPUnitIdx) = PositionText(cbo設計差圧単位);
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

void FrmOrifice::selectStoredPosition(SheetComboBox *combo, const QString &text, int field)
{
    int position = 0;
    try {
        position = ToInt16(LeadingNumber(text));
    } catch (const CalcError &) {
        throw FieldLoadError {field};
    }
    if (position < -1 || position >= combo->count())
        throw FieldLoadError {field};
    combo->select(position);
}

void FrmOrifice::GetOrifice(Array2<QString> &table, std::int16_t row)
{
    using namespace DPFlowField;
    if (table(row, RecordType) != gCalcType)
        return;
    auto field = [&](int f) -> const QString & { return table(row, f); };
    auto numberField = [&](int f) {
        try {
            return NumberFromField(field(f));
        } catch (const CalcError &) {
            throw FieldLoadError {f};
        }
    };

    ClearOrificeResults();
    try {
        txtTagNo->setText(field(TagNo));
        txt用途->setText(field(Service));

        selectStoredPosition(cbo絞り機構種類, field(ElementTypeIdx), ElementTypeIdx);
        gElementType = std::int16_t(cbo絞り機構種類->currentIndex());
        SetOrificeSheetTitle();

        selectStoredPosition(cbo流体, field(PhaseIdx), PhaseIdx);
        const int phase = cbo流体->currentIndex();
        gFluidPhase = std::int16_t(phase);

        txt目盛流量->setText(field(ScaleFlow));
        if (SheetComboBox *units = flowUnitList(phase))
            selectStoredPosition(units, field(FlowUnitIdx), FlowUnitIdx);
        txt常用流量->setText(field(NormalFlow));
        txt圧力->setText(field(Pressure));
        selectStoredPosition(cbo圧力単位, field(PressureUnitIdx), PressureUnitIdx);
        txt温度->setText(field(Temperature));
        selectStoredPosition(cbo温度単位, field(TempUnitIdx), TempUnitIdx);
        txt密度->setText(field(Density));
        if (SheetComboBox *units = densityUnitList(phase))
            selectStoredPosition(units, field(DensityUnitIdx), DensityUnitIdx);
        txt粘性係数->setText(field(Viscosity));
        selectStoredPosition(cbo粘性係数単位, field(ViscosityUnitIdx), ViscosityUnitIdx);

        if (cbo流体->currentIndex() == kPhaseGas) {
            txt相対湿度->setText(field(RelHumidity));
            std::optional<bool> wet = StoredBoolean(field(WetBase));
            if (!wet) {
                // A record without the basis: wet, as the sheet's default.
                table(row, WetBase) = QStringLiteral("1");
                wet = true;
            }
            (*wet ? optWetBase : optDryBase)->setChecked(true);
            txt飽和水蒸気圧->setText(field(VapourPressure));
            selectStoredPosition(cbo飽和水蒸気圧単位, field(VapourPressUnitIdx), VapourPressUnitIdx);
        }
        txt偏差係数->setText(field(Compressibility));
        txt比熱比->setText(field(IsentropicExp));

        cbo絞り部材質->select(cbo絞り部材質->findExact(field(BoreMaterial)));
        txt絞り部膨張率->setText(field(BoreExpansion));
        cbo配管呼称径->select(cbo配管呼称径->findExact(field(NominalSize)));
        cbo配管種類->select(cbo配管種類->findExact(field(PipeKind)));
        cboSchedule->select(cboSchedule->findExact(field(Schedule)));
        txt配管内径->setText(field(PipeID));
        txt配管線膨張率->setText(field(PipeExpansion));

        txt設計差圧->setText(field(DesignDP));
        selectStoredPosition(cbo設計差圧単位, field(DPUnitIdx), DPUnitIdx);
        txt絞り径->setText(field(Bore));

        // The results come after every input, whose changes clear them.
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

        setDensities(numberField(InputDensity), numberField(OperDensity));

        if (field(StandardFlag).isEmpty())
            table(row, StandardFlag) = QStringLiteral("0");
        m_standardFlag = field(StandardFlag).left(1);
    } catch (const FieldLoadError &error) {
        ShowMessage(QStringLiteral("タグ「%1」の項目 %2（%3）の値「%4」は読み込めません。\n"
                                   "この項目から後は読み込まれていません。")
                        .arg(field(TagNo))
                        .arg(error.field)
                        .arg(DPFlowFieldName(error.field), field(error.field)),
                    QString(), MessageButtons::Ok, MessageIcon::Warning);
    }
}
