// The rows of the vortex ("Vortex"), pressure-loss ("圧力損失") and
// restriction-orifice ("制限ｵﾘﾌｨｽ") records.

#include "common/calc_error.h"
#include "common/number_text.h"
#include "export/row_writers.h"
#include "flow_piping/press_loss_record.h"
#include "flow_piping/restriction_orifice_record.h"
#include "flow_piping/vortex_record.h"

#include <array>

namespace {

// The meter families by the stored maker position.
const std::array<QString, 4> kVortexMakers = {
    QStringLiteral("甲社 フランジ型"), QStringLiteral("甲社 溶接型"), QStringLiteral("乙社 渦式"), QStringLiteral("丙社")};

// The results of slot 1 of the vortex record (range low and high in %FS,
// pressure loss, frequency, remarks) and the columns they go to.
constexpr std::array<int, 5> kSlot1Fields = {VortexField::RangeLowPct + 1, VortexField::RangeHighPct + 1,
                                             VortexField::DPmmH2O + 1, VortexField::Frequency + 1,
                                             VortexField::Remarks + 1};
constexpr int kSlot1FirstColumn = 20;

} // namespace

bool WriteVortexRow(const RowJob &job)
{
    return RunRowWriter(job, QStringLiteral("渦流量計:"), RowWriter::Steps::ByField, [](RowWriter &w) {
        namespace F = VortexField;
        const ExportNames &names = w.names();
        w.text(1, F::TagNo);
        w.text(2, F::Service);
        w.entry(3, names.phaseNames, F::PhaseIdx);
        w.text(4, F::ScaleFlow);
        w.flowUnit(6, F::FlowUnitIdx, F::PhaseIdx);
        w.text(5, F::MinFlow);
        w.pressure(7, F::Pressure);
        w.temperatureDensityViscosity(9, F::Temperature, F::PhaseIdx);
        w.text(15, F::Compressibility);
        w.text(16, F::VapourPressure);
        w.entry(17, names.vapPressUnits, F::VapourPressUnitIdx);
        w.at(F::MakerIdx);
        const double maker = LeadingNumber(w.field(F::MakerIdx));
        for (std::size_t m = 0; m < kVortexMakers.size(); ++m)
            if (maker == double(m))
                w.put(18, kVortexMakers[m]);
        // Slot 1 holds the size one after FirstSizeIdx; a slot without
        // results has no size to show.
        bool slot1Filled = false;
        for (int f : kSlot1Fields)
            slot1Filled = slot1Filled || !w.field(f).isEmpty();
        w.at(F::FirstSizeIdx);
        if (slot1Filled) {
            const QString &size = names.vortexSizes(ToInt16(LeadingNumber(w.field(F::FirstSizeIdx)) + 1));
            if (!size.isEmpty())
                w.putNumber(19, LeadingNumber(size));
        }
        for (std::size_t k = 0; k < kSlot1Fields.size(); ++k) {
            const int f = kSlot1Fields[k];
            w.at(f);
            if (!w.field(f).isEmpty())
                w.put(kSlot1FirstColumn + int(k), w.field(f));
        }
    });
}

bool WritePressLossRow(const RowJob &job)
{
    return RunRowWriter(job, QStringLiteral("圧力損失:"), RowWriter::Steps::ByField, [](RowWriter &w) {
        namespace F = PressLossField;
        const ExportNames &names = w.names();
        w.tagPhaseFlowAndPressure(F::PhaseIdx, F::Flow);
        // The pressure unit is the unit of the losses too.
        w.entry(49, names.pressUnits, F::PressureUnitIdx);
        w.temperatureDensityViscosity(8, F::Temperature, F::PhaseIdx);
        w.humidityAndVapourPressure(14, F::RelHumidity);
        // Deviation factor, pipe, fittings (ten counts) and inlet shape.
        for (int f = F::Compressibility; f <= F::InletConeAngle; ++f)
            w.text(f + 1, f);
        // Fields 35 and 36 are not exported; the outlet and the results follow.
        for (int f = F::OutletDiaRatio; f <= F::TotalLoss; ++f)
            w.text(f - 1, f);
    });
}

bool WriteRestrictionOrificeRow(const RowJob &job)
{
    return RunRowWriter(job, QStringLiteral("制限オリフィス:"), RowWriter::Steps::ByField, [](RowWriter &w) {
        namespace F = ROField;
        const ExportNames &names = w.names();
        // From the phase on every field has the column of its own number;
        // the empty field 2 leaves column 2 to the service.
        w.tagPhaseFlowAndPressure(F::PhaseIdx, F::Flow);
        w.text(8, F::DiffPressure);
        w.entry(9, names.pressUnitsShort, F::DPUnitIdx);
        w.temperatureDensityViscosity(10, F::Temperature, F::PhaseIdx);
        w.humidityAndVapourPressure(16, F::RelHumidity);
        for (int f = F::Compressibility; f <= F::YoungModulus; ++f)
            w.text(f, f);
        w.entry(23, names.stressUnits, F::YoungUnitIdx);
        w.text(24, F::AllowableStress);
        w.entry(25, names.stressUnits, F::StressUnitIdx);
        for (int f = F::NominalSize; f <= F::DeflectionCoef; ++f)
            w.text(f, f);
        // The result colours are not exported.
        w.text(37, F::MaxStress);
        w.text(38, F::Deflection);
    });
}

RowWriterFunction RowWriterOfSheet(int s)
{
    static constexpr std::array<RowWriterFunction, 8> writers = {
        WriteDPFlowRow, WriteIntegralRow, WriteVortexRow, WriteThermowellRow,
        WriteTempElementRow, WriteControlValveRow, WritePressLossRow, WriteRestrictionOrificeRow};
    if (s < 1 || s > int(writers.size()))
        throw CalcError(CalcError::Kind::IndexOutOfRange);
    return writers[std::size_t(s - 1)];
}
