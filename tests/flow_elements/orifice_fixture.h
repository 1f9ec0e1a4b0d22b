#pragma once

#include "common/message_box.h"
#include "flow_elements/orifice_state.h"
#include "properties/reference_tables.h"

#include <gtest/gtest.h>

// Fills the Orifice.dat tables with test values (after clearing every
// reference table):
//  - limits per element type: the β and pipe-diameter ranges of ISO 5167-2,
//    -3, -4 and ISO/TR 15377 (quadrant edge);
//  - gVCTapRatio: a smooth decreasing test series, 0.84 at β = 0.10 to 0.35
//    at β = 0.80;
//  - gQuadTable1..3: β = 0.200 + 0.005 i; S from the quarter-circle C of
//    ISO/TR 15377 (C = 0.73823 + 0.3309 β − 1.1615 β² + 1.5084 β³) as α β²,
//    mapped linearly onto [0.0305, 0.503] so that the table spans the usable
//    S range exactly; radius / D = β (0.1 + 0.2 β);
//  - gQuadReLimit1/2 at β = 0.2, 0.3, ... 0.7: 10⁵ β and
//    1000 β + 9.4×10⁶ (β − 0.24)⁸ (ISO/TR 15377), rounded.
// They are test data, not the shipped reference data.
void FillOrificeFixtureTables();

// A calculation test over the fixture tables (filled before each test,
// cleared after); messages are recorded and answered Ok.
class OrificeFixtureTest : public ::testing::Test
{
protected:
    void SetUp() override { FillOrificeFixtureTables(); }
    void TearDown() override { ResetReferenceTables(); }

    RecordingMessageSink sink {MessageAnswer::Ok};
};

// Water at 80 °C in a 4-inch schedule 40 pipe, flange taps, in the base
// units: the liquid case of the calculation and sheet tests.
inline OrificeInputs LiquidFlangeTaps()
{
    OrificeInputs in;
    in.elementType = 0;
    in.fluidPhase = 0;
    in.maxFlow = 60000.0;
    in.norFlow = 48000.0;
    in.pressure = 5.0;
    in.tempC = 80.0;
    in.densityOp = 971.8;
    in.viscosity = 0.355;
    in.diffPress = 2500.0;
    in.pipeIdAt20 = 102.3;
    in.pipeExpansion = 11.0;
    in.boreExpansion = 16.0;
    return in;
}
