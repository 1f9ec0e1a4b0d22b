// The rows of the control-valve records ("CV").

#include "export/row_writers.h"

bool WriteControlValveRow(const RowJob &job)
{
    return RunRowWriter(job, QStringLiteral("自動調節弁:"), RowWriter::Steps::ByField, [](RowWriter &w) {
        const ExportNames &names = w.names();
        w.text(1, 0);
        w.text(2, 1);
        w.entry(3, names.phaseNames, 2);
        w.text(4, 3);
        w.flowUnit(5, 4, 2);
        w.pressure(6, 5);
        // Field 7 "True": field 9 is the outlet pressure, in the pressure
        // units; otherwise the pressure drop, in the units without their
        // gauge mark.
        const bool outletPressure = w.field(7) == u"True";
        w.at(7);
        w.put(8, outletPressure ? QStringLiteral("下流圧力") : QStringLiteral("弁差圧"));
        w.text(9, 9);
        w.entry(10, outletPressure ? names.pressUnits : names.pressUnitsShort, 10);
        w.temperatureDensityViscosity(11, 11, 2);
        w.text(17, 17);
        w.entry(18, names.vapPressUnits, 18);
        w.text(19, 19);
        w.entry(20, names.vapPressUnits, 20);
        for (int f = 21; f <= 25; ++f)
            w.text(f, f);
        w.text(36, 26); // valve bore
        w.text(26, 27); // valve model
        w.text(35, 28); // flange rating
        w.text(27, 29); // FL
        w.text(28, 30); // noise coefficient N
        // A trim size such as "3/4" stays text behind its blank.
        w.at(31);
        w.put(29, u' ' + w.field(31));
        w.text(30, 32);
        w.text(31, 33);
        w.text(32, 34);
        w.text(33, 35);
        w.text(34, 37);
        // Pipe diameters and walls up- and downstream, pipe material.
        for (int f = 38; f <= 42; ++f)
            w.text(f - 1, f);
        // Wall weight, sizing Cv, opening, outlet velocity, noise.
        for (int f = 44; f <= 48; ++f)
            w.text(f - 2, f);
    });
}
