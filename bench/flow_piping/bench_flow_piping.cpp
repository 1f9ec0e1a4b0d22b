// The calculations of the vortex and restriction-orifice sheets without
// their windows: run by hand, build/bin/bench_flow_piping.
#include "common/app_paths.h"
#include "common/message_box.h"
#include "flow_piping/vortex_sizing.h"
#include "properties/reference_loading.h"
#include "properties/reference_tables.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// One full sizing of the ten meter sizes of maker 0 (Vortex.dat beside the
// program): water, 20000 kg/h at 4.09 kgf/cm² abs and 20 °C.
void BM_VortexSizingTenSizes(benchmark::State &state)
{
    gAppPath = QCoreApplication::applicationDirPath();
    ResetReferenceTables();
    if (!LoadVortexData().ok) {
        state.SkipWithError("Vortex.dat is not beside the program");
        return;
    }
    const VortexCatalogue catalogue = VortexCatalogueFromTables();
    VortexConditions in;
    in.phase = 0;
    in.maker = 0;
    in.density = 998.2;
    in.viscosity = 1.002;
    in.tempC = 20.0;
    in.pressure = 300.0 / 98.0665 + 1.03323;
    in.vapourPressure = 2.339 / 98.0665;
    in.scaleFlowMass = 20000.0;
    in.minFlowMass = 4000.0;
    in.scaleFlowVol = in.scaleFlowMass / in.density;
    in.minFlowVol = in.minFlowMass / in.density;

    RecordingMessageSink messages;
    for (auto _ : state) {
        VortexSizing sizing = SizeVortexMeters(in, catalogue);
        if (!sizing.completed)
            state.SkipWithError("the sizing stopped");
        benchmark::DoNotOptimize(sizing);
    }
}

} // namespace

BENCHMARK(BM_VortexSizingTenSizes);
