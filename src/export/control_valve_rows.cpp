// The rows of the control-valve records ("CV").

#include "control_valve/control_valve_record.h"
#include "export/row_writers.h"

bool WriteControlValveRow(const RowJob &job)
{
    return RunRowWriter(job, QStringLiteral("自動調節弁:"), RowWriter::Steps::ByField, [](RowWriter &w) {
        namespace F = ControlValveField;
        const ExportNames &names = w.names();
        w.tagPhaseFlowAndPressure(F::PhaseIdx, F::Flow);
        // "True": the second pressure is the outlet pressure, in the
        // pressure units; otherwise the pressure drop, in the units without
        // their gauge mark.
        const bool outletPressure = w.field(F::DPIsOutletPressure) == u"True";
        w.at(F::DPIsOutletPressure);
        w.put(8, outletPressure ? QStringLiteral("下流圧力") : QStringLiteral("弁差圧"));
        w.text(9, F::DPOrOutletPressure);
        w.entry(10, outletPressure ? names.pressUnits : names.pressUnitsShort, F::DPUnitIdx);
        w.temperatureDensityViscosity(11, F::Temperature, F::PhaseIdx);
        w.text(17, F::VapourPressure);
        w.entry(18, names.vapPressUnits, F::VapourPressUnitIdx);
        w.text(19, F::CriticalPressure);
        w.entry(20, names.vapPressUnits, F::CriticalPressUnitIdx);
        w.text(21, F::Compressibility);
        w.text(22, F::IsentropicExp);
        w.text(23, F::CvFCI);
        w.text(24, F::CvISA);
        w.text(25, F::Maker);
        w.text(36, F::ValveBore);
        w.text(26, F::ValveModel);
        w.text(35, F::FlangeRating);
        w.text(27, F::FL);
        w.text(28, F::NoiseCoefN);
        // A trim size such as "3/4" stays text behind its blank.
        w.at(F::TrimSize);
        w.put(29, u' ' + w.field(F::TrimSize));
        w.text(30, F::Fd);
        w.text(31, F::RatedCv);
        w.text(32, F::Rangeability);
        w.text(33, F::Characteristic);
        w.text(34, F::BodySize);
        w.text(37, F::UpPipeOD);
        w.text(38, F::UpPipeThick);
        w.text(39, F::DownPipeOD);
        w.text(40, F::DownPipeThick);
        w.text(41, F::PipeMaterial);
        w.text(42, F::WallWeight);
        w.text(43, F::SizingCv);
        w.text(44, F::Opening);
        w.text(45, F::Velocity);
        w.text(46, F::Noise);
    });
}
