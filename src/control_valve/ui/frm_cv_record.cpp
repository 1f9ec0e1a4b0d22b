// The control-valve sheet as a "CV" record: storing into a tag-table row and
// loading one back without calculating anything.
#include "common/calc_error.h"
#include "common/number_text.h"
#include "control_valve/control_valve_record.h"
#include "control_valve/ui/frm_cv.h"
#include "control_valve/ui/frm_cv_set.h"
#include "control_valve/valve_catalogue.h"
#include "properties/process_conditions.h"
#include "properties/reference_tables.h"
#include "properties/unit_convert.h"
#include "sheet_kit/box_values.h"
#include "sheet_kit/record_loading.h"
#include "shell/tag_table.h"

#include <QListWidget>

namespace {

QString PositionText(int position)
{
    return QString::number(position);
}

} // namespace

void FrmCV::AddCV(Array2<QString> &table, std::int16_t row) const
{
    using namespace ControlValveField;
    auto field = [&](int f) -> QString & { return table(row, f); };
    const int phase = cbo流体->currentIndex();

    field(TagNo) = txtTagNo->text();
    field(Service) = txt用途->text();
    field(PhaseIdx) = PositionText(phase);
    field(Flow) = txt流量->text();
    if (const SheetComboBox *units = flowUnitList(phase))
        field(FlowUnitIdx) = PositionText(units->currentIndex());
    field(Pressure) = txt圧力->text();
    field(PressureUnitIdx) = PositionText(cbo圧力単位->currentIndex());
    field(DPIsOutletPressure) = gOutletPressureMode ? QStringLiteral("True") : QStringLiteral("False");
    field(DPLabel) = lbl差圧->text();
    field(DPOrOutletPressure) = txt差圧->text();
    // The outlet pressure is in the inlet pressure's unit.
    field(DPUnitIdx) = PositionText((gOutletPressureMode ? cbo圧力単位 : cbo差圧単位)->currentIndex());
    field(Temperature) = txt温度->text();
    field(TempUnitIdx) = PositionText(cbo温度単位->currentIndex());
    field(Density) = txt密度->text();
    if (const SheetComboBox *units = densityUnitList(phase))
        field(DensityUnitIdx) = PositionText(units->currentIndex());
    field(Viscosity) = txt粘性係数->text();
    field(ViscosityUnitIdx) = PositionText(cbo粘性係数単位->currentIndex());
    field(VapourPressure) = txt飽和蒸気圧->text();
    field(VapourPressUnitIdx) = PositionText(cbo飽和蒸気圧単位->currentIndex());
    field(CriticalPressure) = txt臨界圧力->text();
    field(CriticalPressUnitIdx) = PositionText(cbo臨界圧力単位->currentIndex());
    field(Compressibility) = txt偏差係数->text();
    field(IsentropicExp) = txt比熱比->text();
    field(CvFCI) = lblFCI計算CvR->text();
    field(CvISA) = lblISA計算CvR->text();
    field(Maker) = cboMaker->currentText();
    field(ValveBore) = txt弁口径->text();
    field(ValveModel) = cboValveModel->currentText();
    field(FlangeRating) = m_ratingText;
    field(FL) = txtFL->text();
    field(NoiseCoefN) = txtN係数->text();
    field(TrimSize) = txtValveSize->text();
    field(Fd) = txt弁Fd->text();
    field(RatedCv) = txtCvv->text();
    field(Rangeability) = txtRangeability->text();
    field(Characteristic) = cboCharact->currentText();
    field(CharacteristicIdx) = PositionText(shownPosition(cboCharact));
    field(BodySize) = cboBodySize->currentText();
    field(UpPipeOD) = txt上流配管外径->text();
    field(UpPipeThick) = txt上流配管厚->text();
    field(DownPipeOD) = txt下流配管外径->text();
    field(DownPipeThick) = txt下流配管厚->text();
    field(PipeMaterial) = cbo配管材質->currentText();
    field(PipeMaterialIdx) = PositionText(shownPosition(cbo配管材質));
    field(WallWeight) = txtWallWeight->text();
    field(SizingCv) = lblSizingCv->text();
    field(Opening) = lblOpening->text();
    field(Velocity) = lblVelocity->text();
    field(Noise) = lblNoise->text();
    field(VelocityColor) = QString::number(m_velocityColor);
    field(RecordType) = kControlValveType;
}

void FrmCV::AddCV(std::int16_t &row)
{
    AddCV(gTagData, row);
    gDataModified = true;
}

void FrmCV::GetCV(std::int16_t &row)
{
    GetCV(gTagData, row);
}

int FrmCV::selectStoredName(SheetComboBox *list, const QString &name)
{
    const int position = list->findExact(name);
    list->setCurrentIndex(position);
    if (position < 0)
        list->setEditText(name);
    return position;
}

void FrmCV::loadListChoice(RecordLoad &load, int indexField, const QString &text, const QString &index,
                           SheetComboBox *list)
{
    // A list that may have no entry: nothing chosen, or a text typed in its
    // place.
    if (load.position(indexField, index, list, EmptyPosition::Accepted) && list->currentIndex() < 0)
        list->setEditText(text); // a typed text
}

void FrmCV::GetCV(const Array2<QString> &table, std::int16_t row)
{
    using namespace ControlValveField;
    if (table(row, RecordType) != gCalcType)
        return;
    auto field = [&](int f) -> const QString & { return table(row, f); };
    RecordLoad load(field(TagNo), ControlValveFieldName);
    bool outletPressureMode = false;
    {
        // Loading restores; it runs no handler, so no estimate, no clear and
        // no catalogue data over the stored values.
        const HandlersBlocked blocked(this);
        ClearCvResults();
        ClearSizingResults();
        txtTagNo->setText(field(TagNo));
        txt用途->setText(field(Service));

        load.position(PhaseIdx, field(PhaseIdx), cbo流体);
        const int phase = cbo流体->currentIndex();
        if (phase >= 0)
            gFluidPhase = std::int16_t(phase);
        showPhaseControls(phase);
        load.number(Flow, field(Flow), txt流量);
        if (SheetComboBox *units = flowUnitList(phase))
            load.position(FlowUnitIdx, field(FlowUnitIdx), units);
        load.number(Pressure, field(Pressure), txt圧力);
        load.position(PressureUnitIdx, field(PressureUnitIdx), cbo圧力単位);
        load.field(
            DPIsOutletPressure, field(DPIsOutletPressure),
            [&](const QString &text) { outletPressureMode = StoredFlag(text); }, QStringLiteral("弁差圧"));
        load.number(DPOrOutletPressure, field(DPOrOutletPressure), txt差圧);
        if (!outletPressureMode)
            load.position(DPUnitIdx, field(DPUnitIdx), cbo差圧単位);
        load.number(Temperature, field(Temperature), txt温度);
        load.position(TempUnitIdx, field(TempUnitIdx), cbo温度単位);
        load.number(Density, field(Density), txt密度);
        if (SheetComboBox *units = densityUnitList(phase))
            load.position(DensityUnitIdx, field(DensityUnitIdx), units);
        load.number(Viscosity, field(Viscosity), txt粘性係数);
        load.position(ViscosityUnitIdx, field(ViscosityUnitIdx), cbo粘性係数単位);
        load.number(VapourPressure, field(VapourPressure), txt飽和蒸気圧);
        load.position(VapourPressUnitIdx, field(VapourPressUnitIdx), cbo飽和蒸気圧単位);
        load.number(CriticalPressure, field(CriticalPressure), txt臨界圧力);
        load.position(CriticalPressUnitIdx, field(CriticalPressUnitIdx), cbo臨界圧力単位);
        load.number(Compressibility, field(Compressibility), txt偏差係数);
        load.number(IsentropicExp, field(IsentropicExp), txt比熱比);

        // The maker and model by name; a name the catalogue no longer has
        // stays shown with no selection and no model list.
        m_makerIndex = selectStoredName(cboMaker, CatalogueMakerName(field(Maker)));
        QStringList models;
        if (m_makerIndex >= 0)
            for (int j = 0; j <= kCvLastModel; ++j)
                models << gCvModelName(m_makerIndex, j);
        cboValveModel->setItems(models);
        m_modelIndex = selectStoredName(cboValveModel, field(ValveModel));
        if (m_makerIndex < 0)
            m_modelIndex = -1;
        load.number(ValveBore, field(ValveBore), txt弁口径);
        m_ratingText = field(FlangeRating);

        load.number(FL, field(FL), txtFL);
        load.number(NoiseCoefN, field(NoiseCoefN), txtN係数);
        txtValveSize->setText(field(TrimSize));
        load.number(Fd, field(Fd), txt弁Fd);
        load.number(RatedCv, field(RatedCv), txtCvv);
        load.number(Rangeability, field(Rangeability), txtRangeability);
        loadListChoice(load, CharacteristicIdx, field(Characteristic), field(CharacteristicIdx), cboCharact);
        selectStoredName(cboBodySize, field(BodySize));
        load.number(UpPipeOD, field(UpPipeOD), txt上流配管外径);
        load.number(UpPipeThick, field(UpPipeThick), txt上流配管厚);
        load.number(DownPipeOD, field(DownPipeOD), txt下流配管外径);
        load.number(DownPipeThick, field(DownPipeThick), txt下流配管厚);
        loadListChoice(load, PipeMaterialIdx, field(PipeMaterial), field(PipeMaterialIdx), cbo配管材質);
        load.number(WallWeight, field(WallWeight), txtWallWeight);

        // The results last, as the sheet showed them.
        load.number(CvFCI, field(CvFCI), lblFCI計算CvR);
        load.number(CvISA, field(CvISA), lblISA計算CvR);
        load.number(SizingCv, field(SizingCv), lblSizingCv);
        load.number(Opening, field(Opening), lblOpening);
        load.number(Velocity, field(Velocity), lblVelocity);
        load.number(Noise, field(Noise), lblNoise);
        if (!load.field(
                VelocityColor, field(VelocityColor),
                [this](const QString &text) { showVelocityColor(StoredColorNumber(text)); }, QStringLiteral("既定の色")))
            showVelocityColor(kDefaultVelocityColor);
    }

    // The state the handlers would have left: the pressure mode, the block
    // from this sheet's boxes, the lists of the phase; no choke mark and no
    // factor of an earlier calculation.
    showOutletPressureMode(outletPressureMode);
    takeConditionsFromBoxes();
    m_work.resetCvStage();
    m_work.resetSizing();
    lblFlash->setVisible(false);
    lblCritical->setVisible(false);
    RunHook(CvSheetHooksInUse().phaseChanged, gFluidPhase);
    if (m_cvTable) {
        if (m_modelIndex >= 0)
            fillCvTable();
        else
            m_cvTable->clearRows();
    }
    if (load.failed()) {
        ClearCvResults();
        ClearSizingResults();
        load.resultsNotShown();
    }
    load.reportFailures();
}
