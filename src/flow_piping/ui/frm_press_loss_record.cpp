// The sheet as a PressLossRecord: storing into a tag-table row and loading
// one.

#include "flow_piping/press_loss_record.h"
#include "flow_piping/ui/frm_press_loss.h"
#include "properties/process_conditions.h"
#include "properties/ui/frm_fluid_name_display.h"
#include "sheet_kit/record_loading.h"
#include "shell/tag_table.h"

#include <QLabel>
#include <QRegularExpression>

namespace {

// A stored list position: the leading number as a 16-bit whole number
// (halves to even); an empty text is selected as 0 and named, -1 is no
// entry. A text that starts with no number, a number beyond 16 bits and a
// position the list does not have cannot be loaded, and the list stays as
// it is.
void LoadPosition(RecordLoad &load, int field, const QString &stored, SheetComboBox *list)
{
    load.field(field, stored, [list](const QString &text) {
        static const QRegularExpression number(QStringLiteral("^[+-]?(\\d|\\.\\d|&[Hh][0-9A-Fa-f]|&[Oo][0-7])"));
        QString compact = text;
        compact.remove(QRegularExpression(QStringLiteral("[ \\t\\r\\n]")));
        if (!compact.isEmpty() && !number.match(compact).hasMatch())
            throw RecordFieldError {};
        SelectLeadingPosition(list, text);
    }, RecordLoad::keptAsItWas());
}

} // namespace

void FrmPressLoss::addPressLoss(Array2<QString> &table, std::int16_t row) const
{
    using namespace PressLossField;
    auto field = [&](int f) -> QString & { return table(row, f); };
    const int phase = cbo流体->currentIndex();

    field(TagNo) = txtTagNo->text();
    field(Service) = txt用途->text();
    field(PhaseIdx) = ListPositionText(cbo流体);
    field(Flow) = txt流量->text();
    if (const SheetComboBox *units = flowUnitList(phase))
        field(FlowUnitIdx) = ListPositionText(units);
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
    field(VapourPressure) = txt飽和水蒸気圧->text();
    field(VapourPressUnitIdx) = ListPositionText(cbo飽和水蒸気圧単位);
    field(Compressibility) = txt偏差係数->text();
    field(NominalSize) = cbo配管呼称径->currentText();
    field(Schedule) = cboSchedule->currentText();
    field(PipeID) = txt配管内径->text();
    field(Roughness) = txtPipeRoughness->text();
    field(PipeLength) = txtPipeLength->text();
    for (int i = 0; i < kFittingKinds; ++i)
        field(FittingCount(i)) = txt付属品数[std::size_t(i)]->text();
    field(InletShape) = txtInletType->text();
    for (int k = 0; k < 2; ++k) {
        field(DiaRatio(k)) = txt管径比率[std::size_t(k)]->text();
        field(ConeAngle(k)) = txt円錐角度[std::size_t(k)]->text();
    }
    field(RelRoughness) = lblRefRoughness->text();
    field(Reynolds) = lblレイノルズ数->text();
    field(VelocityIn) = lblVelosityIn->text();
    field(VelocityOut) = lblVelosityOut->text();
    field(ZetaIn) = lblζin->text();
    field(ZetaOut) = lblζout->text();
    field(InletLoss) = lblTerminalLoss[0]->text();
    field(OutletLoss) = lblTerminalLoss[1]->text();
    field(FrictionFactor) = lblλ->text();
    field(FittingZeta) = lblAccessoryζ->text();
    field(TotalLoss) = lblPressLoss->text();
    field(RecordType) = kPressLossType;
}

void FrmPressLoss::addPressLoss(std::int16_t &row)
{
    addPressLoss(gTagData, row);
    gDataModified = true;
}

void FrmPressLoss::GetPressLoss(std::int16_t &row)
{
    GetPressLoss(gTagData, row);
}

void FrmPressLoss::GetPressLoss(const Array2<QString> &table, std::int16_t row)
{
    using namespace PressLossField;
    if (table(row, RecordType) != gCalcType)
        return;
    auto field = [&](int f) -> const QString & { return table(row, f); };

    ClearPressLossResults();
    // The tag boxes have no handler of the sheet; they keep their own.
    txtTagNo->setText(field(TagNo));
    txt用途->setText(field(Service));
    RecordLoad load(field(TagNo), PressLossFieldName);
    {
        // No pipe look-up, message or clearing while the fields go in.
        const HandlersBlocked blocked(this);
        LoadPosition(load, PhaseIdx, field(PhaseIdx), cbo流体);
        const int phase = cbo流体->currentIndex();

        txt流量->setText(field(Flow));
        if (SheetComboBox *units = flowUnitList(phase))
            LoadPosition(load, FlowUnitIdx, field(FlowUnitIdx), units);
        txt圧力->setText(field(Pressure));
        LoadPosition(load, PressureUnitIdx, field(PressureUnitIdx), cbo圧力単位);
        txt温度->setText(field(Temperature));
        LoadPosition(load, TempUnitIdx, field(TempUnitIdx), cbo温度単位);
        txt密度->setText(field(Density));
        if (SheetComboBox *units = densityUnitList(phase))
            LoadPosition(load, DensityUnitIdx, field(DensityUnitIdx), units);
        txt粘性係数->setText(field(Viscosity));
        LoadPosition(load, ViscosityUnitIdx, field(ViscosityUnitIdx), cbo粘性係数単位);
        txt相対湿度->setText(field(RelHumidity));
        txt飽和水蒸気圧->setText(field(VapourPressure));
        LoadPosition(load, VapourPressUnitIdx, field(VapourPressUnitIdx), cbo飽和水蒸気圧単位);
        txt偏差係数->setText(field(Compressibility));

        // Size and schedule by their exact texts; a text the list does not
        // hold leaves the list without an entry.
        cbo配管呼称径->select(cbo配管呼称径->findExact(field(NominalSize)));
        cboSchedule->select(cboSchedule->findExact(field(Schedule)));
        txt配管内径->setText(field(PipeID));
        txtPipeRoughness->setText(field(Roughness));
        txtPipeLength->setText(field(PipeLength));
        for (int i = 0; i < kFittingKinds; ++i)
            txt付属品数[std::size_t(i)]->setText(field(FittingCount(i)));
        txtInletType->setText(field(InletShape));
        for (int k = 0; k < 2; ++k) {
            txt管径比率[std::size_t(k)]->setText(field(DiaRatio(k)));
            txt円錐角度[std::size_t(k)]->setText(field(ConeAngle(k)));
        }

        lblRefRoughness->setText(field(RelRoughness));
        lblレイノルズ数->setText(field(Reynolds));
        lblVelosityIn->setText(field(VelocityIn));
        lblVelosityOut->setText(field(VelocityOut));
        lblζin->setText(field(ZetaIn));
        lblζout->setText(field(ZetaOut));
        lblTerminalLoss[0]->setText(field(InletLoss));
        lblTerminalLoss[1]->setText(field(OutletLoss));
        lblλ->setText(field(FrictionFactor));
        lblAccessoryζ->setText(field(FittingZeta));
        lblPressLoss->setText(field(TotalLoss));
    }

    // What the handlers would have shown, once: the phase's boxes and lists,
    // the inlet picture, the loss units; the shared block takes the sheet's
    // conditions.
    const int phase = cbo流体->currentIndex();
    gFluidPhase = std::int16_t(phase);
    showPhase(phase);
    if (phase == kPhaseSteam)
        CloseFluidPicker();
    else
        RefillFluidPicker();
    showInletPicture();
    showLossUnits();
    takeConditionsFromBoxes();
    load.reportFailures();
}
