#include "orifice_fixture.h"

#include "properties/reference_tables.h"

#include <array>
#include <cmath>

void FillOrificeFixtureTables()
{
    ResetReferenceTables();

    struct Limits {
        double betaMin, betaMax, dMin, dMax;
    };
    const std::array<Limits, 11> limits = {{
        {0.1, 0.75, 50, 1000},   // flange taps
        {0.1, 0.75, 50, 1000},   // D and D/2 taps
        {0.1, 0.75, 50, 1000},   // corner taps
        {0.2, 0.8, 50, 750},     // vena-contracta taps
        {0.245, 0.6, 25, 500},   // quadrant edge
        {0.3, 0.8, 50, 500},     // ISA 1932 nozzle
        {0.2, 0.8, 50, 630},     // long-radius nozzle
        {0.3, 0.75, 100, 800},   // venturi, as cast
        {0.4, 0.75, 50, 250},    // venturi, machined
        {0.4, 0.7, 200, 1200},   // venturi, rough welded
        {0.316, 0.775, 65, 500}, // venturi nozzle
    }};
    for (int type = 0; type <= 10; ++type) {
        gBetaMin(type) = limits[std::size_t(type)].betaMin;
        gBetaMax(type) = limits[std::size_t(type)].betaMax;
        gPipeDMin(type) = limits[std::size_t(type)].dMin;
        gPipeDMax(type) = limits[std::size_t(type)].dMax;
    }

    const std::array<double, 15> tapRatio = {0.84, 0.82, 0.80, 0.78, 0.76, 0.73, 0.70, 0.67,
                                             0.63, 0.59, 0.55, 0.50, 0.45, 0.40, 0.35};
    for (int i = 0; i <= 14; ++i)
        gVCTapRatio(i) = tapRatio[std::size_t(i)];

    auto rawS = [](double beta) {
        const double c = 0.73823 + 0.3309 * beta - 1.1615 * beta * beta + 1.5084 * beta * beta * beta;
        return c / std::sqrt(1.0 - std::pow(beta, 4)) * beta * beta;
    };
    const double s0 = rawS(0.2);
    const double s100 = rawS(0.7);
    for (int i = 0; i <= 100; ++i) {
        const double beta = 0.2 + 0.005 * i;
        gQuadTable1(i) = beta;
        gQuadTable2(i) = 0.0305 + (rawS(beta) - s0) * (0.503 - 0.0305) / (s100 - s0);
        gQuadTable3(i) = beta * (0.1 + 0.2 * beta);
    }
    gQuadTable2(0) = 0.0305;
    gQuadTable2(100) = 0.503;

    const std::array<double, 6> reHigh = {20000, 30000, 40000, 50000, 60000, 70000};
    const std::array<double, 6> reLow = {200, 300, 404, 696, 3252, 19544};
    for (int i = 0; i <= 5; ++i) {
        gQuadReLimit1(i) = reHigh[std::size_t(i)];
        gQuadReLimit2(i) = reLow[std::size_t(i)];
    }
}
