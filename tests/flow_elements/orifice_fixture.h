#pragma once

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
