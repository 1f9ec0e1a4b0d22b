// The rows of the differential-pressure flow-element records: "⊿P Flow"
// (orifices, nozzles, venturis) and "Integral".

#include "common/number_text.h"
#include "export/row_writers.h"
#include "flow_elements/dp_flow_record.h"

#include <algorithm>

namespace {

// Expansion coefficients are stored in units of 1E-6.
const QString kExpansionUnit = QStringLiteral("×1E-6");

// Columns 1..16 are alike on both sheets: the process conditions.
void writeConditions(RowWriter &w, const Array1<QString> &typeNames)
{
    namespace F = DPFlowField;
    w.text(1, F::TagNo);
    w.text(2, F::Service);
    w.entry(3, typeNames, F::ElementTypeIdx);
    w.entry(4, w.names().phaseNames, F::PhaseIdx);
    w.text(5, F::ScaleFlow);
    w.flowUnit(7, F::FlowUnitIdx, F::PhaseIdx);
    w.text(6, F::NormalFlow);
    w.pressure(8, F::Pressure);
    w.temperatureDensityViscosity(10, F::Temperature, F::PhaseIdx);
    w.text(16, F::RelHumidity);
}

void writeVapourAndGas(RowWriter &w)
{
    namespace F = DPFlowField;
    w.text(18, F::VapourPressure);
    w.entry(19, w.names().vapPressUnits, F::VapourPressUnitIdx);
    w.text(20, F::Compressibility);
    w.text(21, F::IsentropicExp);
}

} // namespace

bool WriteDPFlowRow(const RowJob &job)
{
    return RunRowWriter(job, QStringLiteral("差圧式流量計:"), RowWriter::Steps::ByField, [](RowWriter &w) {
        namespace F = DPFlowField;
        writeConditions(w, w.names().elementTypeNames);
        // The calculation basis only where a humidity was given.
        w.at(F::WetBase);
        if (LeadingNumber(w.field(F::RelHumidity)) > 0) {
            const bool wetBase = StoredBoolean(w.field(F::WetBase)).value_or(false);
            w.put(17, wetBase ? QStringLiteral("WetBase") : QStringLiteral("DryBase"));
        }
        writeVapourAndGas(w);
        w.text(22, F::BoreMaterial);
        w.textWith(23, F::BoreExpansion, kExpansionUnit);
        w.text(24, F::NominalSize);
        w.text(25, F::PipeKind);
        w.text(26, F::Schedule);
        w.text(27, F::PipeID);
        w.textWith(28, F::PipeExpansion, kExpansionUnit);
        w.text(29, F::DesignDP);
        w.entry(30, w.names().diffPressUnits, F::DPUnitIdx);
        w.entry(42, w.names().diffPressUnits, F::DPUnitIdx);
        w.text(31, F::Bore);
        // Column 32 takes the empty field 31 first, then the operating
        // density when field 43 comes.
        w.text(32, F::Unused31);
        for (int f = F::ReMax; f <= F::PermLoss; ++f)
            w.text(f + 1, f);
        w.text(43, F::RangeLowPct);
        w.text(44, F::RangeHighPct);
        w.text(32, F::OperDensity);
    });
}

bool WriteIntegralRow(const RowJob &job)
{
    return RunRowWriter(job, QStringLiteral("INTEGRAL:"), RowWriter::Steps::ByField, [](RowWriter &w) {
        // Fields 0..20 share the positions of the "⊿P Flow" record; field 2
        // holds the transmitter model, 16 and 21..30 are not exported.
        writeConditions(w, w.names().inteModelNames);
        writeVapourAndGas(w);
        // Transmitter models 0..2 use the orifices of integral model 0, model
        // 3 those of model 1, model 4 those of model 2.
        constexpr int kOrificeIdx = 31;
        w.at(kOrificeIdx);
        const int model = std::max(0, int(ToInt16(LeadingNumber(w.field(DPFlowField::ElementTypeIdx)) - 2)));
        w.put(22, w.names().inteOrificeNames(model, w.position(kOrificeIdx)));
        // Normal Reynolds number, Kaf, α, expansibility, water and air
        // equivalent flows, differential pressure and permanent loss in
        // mmH2O and kPa.
        for (int f = 32; f <= 41; ++f)
            w.text(f - 9, f);
    });
}
