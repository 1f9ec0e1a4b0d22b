#pragma once

// The process-wide reference tables, filled once at start-up from the data
// files of the program folder and changed afterwards only by the table
// editors. Bounds are inclusive (lower to upper), as the files define them;
// an index outside them raises CalcError. Before loading every text is empty
// and every number 0.
//
// "Numbers as read" (values a file may hold quoted or bare) are kept as the
// text read; use LeadingNumber() for their value, and isEmpty() for "not
// given".

#include "common/bounded_array.h"

#include <QString>

#include <cstdint>

// --- 単位変換.dat (unit table) ---------------------------------------------
extern Array1<QString> gUnitCatName;      // (0..29)
extern Array1<std::int16_t> gUnitLast;    // (0..29) last unit index per category
extern Array1<std::int16_t> gUnitBase;    // (0..29) base unit index per category
extern Array2<QString> gUnitName;         // (0..29, 0..50)
extern Array2<double> gUnitFactor;        // (0..29, 0..50) base = value × factor + offset
extern Array2<double> gUnitConst;         // (0..29, 0..50) offset
extern std::int16_t gUnitCatLast;         // last category index, -1 when none

// --- PipeThickness.dat ----------------------------------------------------
// Row = nominal size (0..24); column 0 outside diameter mm, 1..14 wall
// thickness mm per schedule (0 = not made); column 15 unused.
extern Array2<float> gPipeTable;          // (0..24, 0..15)

// --- Liqprop.dat, Gasprop.dat ---------------------------------------------
extern Array2<QString> gPropItemName;     // (0..1, 0..23) field titles, 0 liquid 1 gas
extern Array2<QString> gLiqProp;          // (0..50, 0..24)
extern Array2<QString> gGasProp;          // (0..50, 0..24)
extern Array2<QString> gFluidName;        // (0..50, 0..1)
extern Array1<std::int16_t> gFluidLast;   // (0..1)

// --- Steam.dat --------------------------------------------------------------
extern Array2<float> gSteamVisc;          // (0..4, 0..3) region, coefficient g0..g3

// --- Material.dat -----------------------------------------------------------
extern Array1<QString> gMaterialName;     // (0..7)
// (material, property × 2 + range, item): fits 0/1 density, 2/3 Young's
// modulus, 4/5 allowable stress, 6/7 expansion coefficient; items 0 lowest
// temperature, 1 highest temperature, 2..5 coefficients a..d.
extern Array3<QString> gMaterial;         // (0..7, 0..7, 0..5)

// --- Orifice.dat --------------------------------------------------------------
extern Array1<double> gBetaMin;           // (0..10) per element type
extern Array1<double> gBetaMax;           // (0..10)
extern Array1<double> gPipeDMin;          // (0..10) mm
extern Array1<double> gPipeDMax;          // (0..10) mm
extern Array1<double> gVCTapRatio;        // (0..14) at β = 0.10 + 0.05 i
extern Array1<double> gQuadTable1;        // (0..100) β = 0.200 + 0.005 i
extern Array1<double> gQuadTable2;        // (0..100) S = α β²
extern Array1<double> gQuadTable3;        // (0..100) quadrant radius / D
extern Array1<double> gQuadReLimit1;      // (0..5)
extern Array1<double> gQuadReLimit2;      // (0..5)

// --- Integral.dat -------------------------------------------------------------
extern Array1<QString> gInteSectionName;  // (0..2)
extern Array1<QString> gInteTableTitle;   // (0..2)
extern Array2<QString> gInteOrificeName;  // (0..2, 0..6)
extern Array2<QString> gInteBoreText;     // (0..2, 0..6)
extern Array2<float> gInteBore;           // (0..2, 0..6)
extern Array2<float> gInteBeta;           // (0..2, 0..6)
extern Array3<float> gInteDpCoef;         // (0..3, 0..1, 0..6)
extern Array3<float> gInteDpExp;          // (0..3, 0..1, 0..6)
extern Array3<float> gInteKafCoef;        // (0..2, 0..6, 0..2)
extern Array2<float> gInteReLow;          // (0..1, 0..6)
extern Array2<float> gInteReHigh;         // (0..1, 0..6)
extern Array1<float> gInteFlowCoef;       // (0..6)
extern Array1<float> gInteReMin;          // (0..6)

// --- Vortex.dat (numbers as read) ---------------------------------------------
extern Array1<QString> gVortexSize;       // (0..10) nominal size mm
extern Array1<QString> gVortexMaker;      // (0..4)
extern Array2<QString> gVortexBore;       // (0..4, 0..10) mm; empty or 0 = not offered
extern Array2<QString> gVortexKFactor;    // (0..4, 0..10) pulses per litre

// --- ValveSpec.dat (all texts) ----------------------------------------------------
extern Array1<QString> gCvMakerName;      // (0..5)
extern Array2<QString> gCvModelName;      // (0..5, 0..10)
extern Array2<QString> gCvFL;             // (0..5, 0..10)
extern Array2<QString> gCvFd;             // (0..5, 0..10)
extern Array2<QString> gCvNoiseN;         // (0..5, 0..10)
extern Array2<QString> gCvRangeability;   // (0..5, 0..10)
extern Array2<QString> gCvCharact;        // (0..5, 0..10) characteristic index 0..5
extern Array3<QString> gCvTrimSize;       // (0..5, 0..10, 0..22)
extern Array3<QString> gCvRatedCv;        // (0..5, 0..10, 0..22)

// --- ValveDia.dat -----------------------------------------------------------------
extern Array2<float> gValveBore;          // (0..15, 0..26) flange rating, body size

// --- PressLoss.dat ------------------------------------------------------------------
extern Array2<QString> gPipeKind;         // (0..3, 0..1) name, roughness mm (as read)
extern Array1<QString> gFittingName;      // (0..9)
extern Array1<float> gFittingZeta;        // (0..9)

// --- TE.dat ---------------------------------------------------------------------------
extern Array1<QString> gTeName;           // (0..9)
extern Array2<float> gTeTmin;             // (0..9, 0..2)
extern Array2<float> gTeTmax;             // (0..9, 0..2)
extern Array3<double> gTeCoef;            // (0..9, 0..2, 0..14)

// --- CableData.dat, CableDuct.dat -------------------------------------------------
extern Array4<float> gCtrlCableTable;     // (0..2, 0..12, 0..3, 0..1) diameter mm, weight kg/km
extern Array4<float> gCompCableTable;     // (0..2, 0..11, 0..3, 0..1)
extern Array2<float> gTubeTable;          // (0..6, 0..1)
extern Array2<float> gDuctSizeTable;      // (0..8, 0..2) width mm, depth mm, usable area mm²

// --- OrvelConvertData.dat (name lists) ------------------------------------------
extern Array1<QString> gPhaseNames;        // (0..2)
extern Array1<QString> gFlowUnitsLiquid;   // (0..4)
extern Array1<QString> gFlowUnitsGas;      // (0..6)
extern Array1<QString> gFlowUnitsSteam;    // (0..1)
extern Array1<QString> gPressUnits;        // (0..6)
extern Array1<QString> gPressUnitsShort;   // (0..6)
extern Array1<QString> gTempUnits;         // (0..2)
extern Array1<QString> gDensUnitsLiquid;   // (0..1)
extern Array1<QString> gDensUnitsGas;      // (0..4)
extern QString gDensUnitSteam;
extern Array1<QString> gViscUnits;         // (0..2)
extern Array1<QString> gVapPressUnits;     // (0..6)
extern Array1<QString> gDiffPressUnits;    // (0..5)
extern Array1<QString> gNominalSizeNames;  // (0..24)
extern Array1<QString> gScheduleNames;     // (0..13)
extern Array1<QString> gElementTypeNames;  // (0..10)
extern Array1<QString> gInteModelNames;    // (0..4)
extern Array1<QString> gInstallTypeNames;  // (0..2)
extern Array1<QString> gStressUnits;       // (0..2)
extern Array1<QString> gSensorTypeNames;   // (0..9)
extern Array1<QString> gBodySizeNames;     // (0..26)

// Empties every table to its state before loading (texts empty, numbers 0),
// with the bounds above. Tests call it between cases.
void ResetReferenceTables();
