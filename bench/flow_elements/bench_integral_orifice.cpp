// One calculation of the integral-orifice sheet: the differential pressure
// of every orifice of a model and the details of one, as the calculate
// button runs them, on the shipped Integral.dat beside the program. Run by
// hand: build/bin/bench_integral_orifice.
#include "common/app_paths.h"
#include "common/message_box.h"
#include "flow_elements/integral_calculation.h"
#include "properties/reference_loading.h"
#include "properties/reference_tables.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

IntegralEntries water(int modelEntry)
{
    IntegralEntries e;
    e.modelEntry = modelEntry;
    e.scaleFlow = QStringLiteral("60");
    e.normalFlow = QStringLiteral("40");
    e.pressure = QStringLiteral("5");
    e.pressureUnit = 2;
    e.temperature = QStringLiteral("20");
    e.density = QStringLiteral("1000");
    e.viscosity = QStringLiteral("1");
    return e;
}

IntegralEntries air()
{
    IntegralEntries e = water(3);
    e.phase = 1;
    e.normalFlow = QStringLiteral("50");
    e.pressure = QStringLiteral("3");
    e.density = QStringLiteral("1.293");
    e.viscosity = QStringLiteral("0.0181");
    e.compressibility = QStringLiteral("1");
    e.kappa = QStringLiteral("1.4");
    return e;
}

void calculate(benchmark::State &state, const IntegralEntries &entries, int orifice)
{
    ResetReferenceTables();
    gAppPath = QCoreApplication::applicationDirPath();
    if (!LoadIntegralData().ok) {
        state.SkipWithError("Integral.dat is not beside the program");
        return;
    }
    RecordingMessageSink quiet;
    for (auto _ : state) {
        const IntegralRun run = RunIntegralCalculation(entries);
        const IntegralDetails details = IntegralOrificeDetails(entries, orifice);
        if (!run.finished || !details.computed)
            state.SkipWithError("the calculation stopped");
        benchmark::DoNotOptimize(run);
        benchmark::DoNotOptimize(details);
    }
}

void BM_IntegralWaterModel0(benchmark::State &state) { calculate(state, water(0), 3); }
void BM_IntegralWaterModel2(benchmark::State &state) { calculate(state, water(4), 3); }
void BM_IntegralAirModel1(benchmark::State &state) { calculate(state, air(), 1); }

} // namespace

BENCHMARK(BM_IntegralWaterModel0);
BENCHMARK(BM_IntegralWaterModel2);
BENCHMARK(BM_IntegralAirModel1);
