#pragma once

// The worked cases of the control-valve calculation, as the sheet's boxes
// hold them, and a test fixture that starts each test from an empty
// process-condition block with its messages recorded.

#include "common/message_box.h"
#include "control_valve/cv_inputs.h"
#include "control_valve/cv_work_values.h"
#include "properties/process_conditions.h"

#include <gtest/gtest.h>

// List positions of the sheet's unit lists used below.
inline constexpr int kKgfGauge = 2;   // pressure list: kgf/cm²G
inline constexpr int kKgfAbsolute = 2; // absolute list: kgf/cm²A
inline constexpr int kMmHgUnit = 4;   // mmHgA, in both pressure lists

// Water, 10000 kg/h at 1000 kg/m³ and 20 °C, 5 kgf/cm²G with a drop of
// 1 kgf/cm², vapour pressure 0.0433 and critical pressure 225.5 kgf/cm²A.
inline CvProcessEntries WaterEntries()
{
    CvProcessEntries e;
    e.phase = kPhaseLiquid;
    e.flow = QStringLiteral("10000");
    e.pressure = QStringLiteral("5");
    e.pressureUnit = kKgfGauge;
    e.secondPressure = QStringLiteral("1");
    e.diffPressUnit = kKgfGauge;
    e.temperature = QStringLiteral("20");
    e.density = QStringLiteral("1000");
    e.vapourPressure = QStringLiteral("0.0433");
    e.vapourPressureUnit = kKgfAbsolute;
    e.criticalPressure = QStringLiteral("225.5");
    e.criticalPressureUnit = kKgfAbsolute;
    return e;
}

// Air, 1000 kg/h of normal density 1.293 kg/Nm³ at 20 °C, 5 kgf/cm²G with a
// drop of 1 kgf/cm² (Z and κ left empty).
inline CvProcessEntries AirEntries()
{
    CvProcessEntries e;
    e.phase = kPhaseGas;
    e.flow = QStringLiteral("1000");
    e.pressure = QStringLiteral("5");
    e.pressureUnit = kKgfGauge;
    e.secondPressure = QStringLiteral("1");
    e.diffPressUnit = kKgfGauge;
    e.temperature = QStringLiteral("20");
    e.density = QStringLiteral("1.293");
    return e;
}

// The valve of the worked example: FL 0.9, Fd 1, n 1.4, rated Cv 20,
// rangeability 50, equal percentage, bore and both pipes 50 mm, no maker.
inline CvValveEntries WorkedValve()
{
    CvValveEntries v;
    v.fl = QStringLiteral("0.9");
    v.fd = QStringLiteral("1.0");
    v.noiseN = QStringLiteral("1.4");
    v.ratedCv = QStringLiteral("20");
    v.rangeability = QStringLiteral("50");
    v.characteristic = 0;
    v.bore = QStringLiteral("50");
    v.inletPipeOD = QStringLiteral("50");
    v.outletPipeOD = QStringLiteral("50");
    return v;
}

class CvTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetProcessConditions(); }
    void TearDown() override { ResetProcessConditions(); }

    RecordingMessageSink sink {MessageAnswer::Ok};
    CvWorkValues work;
};
