// The sheet as a ThermowellRecord: storing into a tag-table row and loading
// one.

#include "common/bgr_color.h"
#include "common/calc_error.h"
#include "common/checked_math.h"
#include "common/number_text.h"
#include "properties/process_conditions.h"
#include "sheet_kit/record_loading.h"
#include "shell/tag_table.h"
#include "thermowell/thermowell_record.h"
#include "thermowell/ui/frm_tw.h"

#include <QLabel>
#include <QLineEdit>

#include <vector>

namespace {

QString ColorText(const QLabel *label)
{
    return QString::number(BgrFromColor(label->palette().color(QPalette::WindowText)));
}

// A stored colour: a whole number; a blank field (an old record's) is black.
long long StoredColor(const QString &text)
{
    if (text.trimmed().isEmpty())
        return kTwBlack;
    return StoredColorNumber(text);
}

// Empties the box or caption of a stored number that cannot be read.
void EmptyShown(QWidget *shown)
{
    if (auto *box = qobject_cast<QLineEdit *>(shown))
        box->clear();
    else if (auto *caption = qobject_cast<QLabel *>(shown))
        caption->clear();
}

} // namespace

void FrmTW::addTW(Array2<QString> &table, std::int16_t row) const
{
    using namespace ThermowellField;
    auto field = [&](int f) -> QString & { return table(row, f); };
    const int phase = cbo流体->currentIndex();

    field(TagNo) = txtTagNo->text();
    field(Service) = txt用途->text();
    field(PhaseIdx) = ListPositionText(cbo流体);
    field(Pressure) = txt圧力->text();
    field(PressureUnitIdx) = ListPositionText(cbo圧力単位);
    field(Temperature) = txt温度->text();
    field(TempUnitIdx) = ListPositionText(cbo温度単位);
    field(Density) = txt密度->text();
    if (const SheetComboBox *units = densityUnitList(phase))
        field(DensityUnitIdx) = ListPositionText(units);
    field(Viscosity) = txt粘性係数->text();
    field(ViscosityUnitIdx) = ListPositionText(cbo粘性係数単位);
    field(InstallTypeIdx) = ListPositionText(cbo設置形式);
    field(PipeIDOrSpeedOrVelocity) = txt配管内径->text();
    field(FlowOrImpellerDia) = txt流量->text();
    if (const SheetComboBox *units = flowUnitList(phase))
        field(FlowUnitIdx) = ListPositionText(units);
    field(TankID) = txt攪拌槽内径->text();
    field(WellMaterialIdx) = ListPositionText(cbo保護管材質);
    field(WellMaterial) = cbo保護管材質->currentText();
    field(WellDensity) = txt保護管密度->text();
    field(YoungModulus) = txtヤング率->text();
    field(YoungUnitIdx) = ListPositionText(cboヤング率単位);
    field(AllowableStress) = txt許容応力->text();
    field(StressUnitIdx) = ListPositionText(cbo許容応力単位);
    field(TipOD) = txt先端外径->text();
    field(RootOD) = txt根元外径->text();
    field(WellBore) = txt保護管内径->text();
    field(WellLength) = txt保護管長->text();
    field(InsertionLength) = txt挿入長->text();
    field(TipThickness) = txtWellT->text();
    field(DampingRatio) = txt臨界減衰率->text();
    field(StressConcFactor) = txt応力集中係数->text();
    field(Velocity) = lbl流速R->text();
    field(Reynolds) = lblレイノルズ数R->text();
    field(Strouhal) = lblストローハル数->text();
    field(VortexFreq) = lblカルマン渦周波数R->text();
    field(ThermowellField::NatFreqColor) = ColorText(lbl固有振動数);
    field(NatFreq) = lbl固有振動数->text();
    field(Vr) = lblVr->text();
    field(Cn) = lblCn->text();
    field(SyncJudgeColor) = ColorText(lbl同期振動判定);
    field(SyncJudge) = lbl同期振動判定->text();
    field(DragStress) = lbl定常抗力->text();
    field(DragJudgeColor) = ColorText(lbl定常抗力判定);
    field(DragJudge) = lbl定常抗力判定->text();
    field(RandomStress) = lbl励振力->text();
    field(FatigueJudgeColor) = ColorText(lbl励振力判定);
    field(FatigueJudge) = lbl励振力判定->text();
    field(RecordVersion) = kThermowellRecordVersion;
    field(RecordType) = kThermowellType;
}

void FrmTW::addTW(std::int16_t &row)
{
    addTW(gTagData, row);
    gDataModified = true;
}

void FrmTW::GetTW(std::int16_t &row)
{
    GetTW(gTagData, row);
}

void FrmTW::GetTW(const Array2<QString> &table, std::int16_t row)
{
    using namespace ThermowellField;
    if (table(row, RecordType) != gCalcType)
        return;
    auto field = [&](int f) -> const QString & { return table(row, f); };

    ClearResults();
    RecordLoad load(field(TagNo), ThermowellFieldName);
    bool phaseLoaded = false;
    {
        const HandlersBlocked blocked(this);
        auto text = [&](SheetTextBox *box, int f) { box->setText(field(f)); };
        auto color = [&](QLabel *label, int f) {
            load.field(
                f, field(f), [&](const QString &stored) { setLabelColor(label, StoredColor(stored)); },
                QStringLiteral("黒"));
        };

        text(txtTagNo, TagNo);
        text(txt用途, Service);
        phaseLoaded = load.position(PhaseIdx, field(PhaseIdx), cbo流体);
        const int phase = phaseLoaded ? cbo流体->currentIndex() : -1;
        text(txt圧力, Pressure);
        load.position(PressureUnitIdx, field(PressureUnitIdx), cbo圧力単位);
        text(txt温度, Temperature);
        load.position(TempUnitIdx, field(TempUnitIdx), cbo温度単位);
        text(txt密度, Density);
        if (SheetComboBox *units = densityUnitList(phase))
            load.position(DensityUnitIdx, field(DensityUnitIdx), units);
        text(txt粘性係数, Viscosity);
        load.position(ViscosityUnitIdx, field(ViscosityUnitIdx), cbo粘性係数単位);
        load.position(InstallTypeIdx, field(InstallTypeIdx), cbo設置形式);
        text(txt配管内径, PipeIDOrSpeedOrVelocity);
        text(txt流量, FlowOrImpellerDia);
        if (SheetComboBox *units = flowUnitList(phase))
            load.position(FlowUnitIdx, field(FlowUnitIdx), units);
        text(txt攪拌槽内径, TankID);
        // A material typed by the user has no entry of the list.
        load.position(WellMaterialIdx, field(WellMaterialIdx), cbo保護管材質, EmptyPosition::Accepted);
        if (cbo保護管材質->currentIndex() < 0)
            cbo保護管材質->setEditText(field(WellMaterial));
        text(txt保護管密度, WellDensity);
        text(txtヤング率, YoungModulus);
        load.position(YoungUnitIdx, field(YoungUnitIdx), cboヤング率単位);
        text(txt許容応力, AllowableStress);
        load.position(StressUnitIdx, field(StressUnitIdx), cbo許容応力単位);
        text(txt先端外径, TipOD);
        text(txt根元外径, RootOD);
        text(txt保護管内径, WellBore);
        text(txt保護管長, WellLength);
        text(txt挿入長, InsertionLength);
        text(txtWellT, TipThickness);
        text(txt臨界減衰率, DampingRatio);
        text(txt応力集中係数, StressConcFactor);

        lbl流速R->setText(field(Velocity));
        lblレイノルズ数R->setText(field(Reynolds));
        lblストローハル数->setText(field(Strouhal));
        lblカルマン渦周波数R->setText(field(VortexFreq));
        color(lbl固有振動数, ThermowellField::NatFreqColor);
        lbl固有振動数->setText(field(NatFreq));
        lblVr->setText(field(Vr));
        lblCn->setText(field(Cn));
        color(lbl同期振動判定, SyncJudgeColor);
        lbl同期振動判定->setText(field(SyncJudge));
        lbl定常抗力->setText(field(DragStress));
        color(lbl定常抗力判定, DragJudgeColor);
        lbl定常抗力判定->setText(field(DragJudge));
        lbl励振力->setText(field(RandomStress));
        color(lbl励振力判定, FatigueJudgeColor);
        lbl励振力判定->setText(field(FatigueJudge));
    }

    // What the lists govern, as their handlers would have left it.
    showPhaseLists();
    showInstallationLayout();
    showStressUnit();
    if (phaseLoaded)
        gFluidPhase = std::int16_t(cbo流体->currentIndex());
    takeConditionsFromBoxes();

    // The state of the stored calculation, from the boxes and captions as
    // shown.
    const int stressUnit = cbo許容応力単位->currentIndex();
    // A number that cannot be read is emptied where it is shown too.
    std::vector<QWidget *> unread;
    auto number = [&](int f, double &to, const std::function<double(const QString &)> &read, QWidget *shown) {
        if (!load.field(f, field(f), [&](const QString &stored) { to = read(stored); }))
            unread.push_back(shown);
    };
    auto millimetres = [](const QString &stored) { return LeadingNumber(stored) / 1000; };
    auto stress = [stressUnit](const QString &stored) { return StressFromCaption(stored, stressUnit); };
    number(AllowableStress, m_state.allowStress, stress, txt許容応力);
    number(TipOD, m_state.tipOD, millimetres, txt先端外径);
    number(RootOD, m_state.rootOD, millimetres, txt根元外径);
    number(WellLength, m_state.wellLength, millimetres, txt保護管長);
    number(InsertionLength, m_state.insertLength, millimetres, txt挿入長);
    number(StressConcFactor, m_state.stressConcFactor, LeadingNumber, txt応力集中係数);
    number(Vr, m_state.modeVr[0], LeadingNumber, lblVr);
    number(Cn, m_state.modeCn[0], NumberWithoutSeparators, lblCn);
    number(DragStress, m_state.dragStress, stress, lbl定常抗力);
    if (!load.field(RandomStress, field(RandomStress), [&](const QString &stored) {
            m_state.randomStress = stress(stored);
            m_state.combinedStress = CombinedStress(m_state.dragStress, m_state.randomStress, m_state.modeVr[0]);
            if (!stored.trimmed().isEmpty())
                m_state.fatigueText = AmplitudeText(checked::mul(m_state.stressConcFactor, LeadingNumber(stored)));
        }))
        unread.push_back(lbl励振力);
    if (!unread.empty()) {
        const HandlersBlocked blocked(this);
        for (QWidget *shown : unread)
            EmptyShown(shown);
    }
    const QString method = m_state.tipOD == m_state.rootOD ? QStringLiteral("JSME S 012で計算")
                                                           : QStringLiteral("ASME PTCで計算");
    lbl固有振動数->setToolTip(method);
    lblFm->setToolTip(method);
    if (m_state.combinedStress != 0.0) {
        ConvCombinedStress();
        const QString tip = VortexModeTip(lbl励振力->text(), m_state.modeVr[0]);
        lbl励振力->setToolTip(tip);
        lblRundom->setToolTip(tip);
    }
    m_hasResults = !field(NatFreq).trimmed().isEmpty();
    load.reportFailures();
}
