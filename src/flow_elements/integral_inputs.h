#pragma once

// The inputs of the integral-orifice sheet: what its boxes and lists hold,
// and what one calculation reads from them in the base units of the
// process-condition block.

#include <QString>

#include <cstdint>

// The sheet's entries as its controls hold them: box texts as typed, list
// positions (-1 for none).
struct IntegralEntries {
    std::int16_t phase = 0;        // cbo流体: 0 liquid, 1 gas, 2 steam
    int modelEntry = 2;            // cbo計器型式, 0..4
    QString scaleFlow;             // txt目盛流量
    int flowUnit = 0;              // the flow-unit list of the phase
    QString normalFlow;            // txt常用流量 (in the same unit)
    QString pressure;              // txt圧力
    int pressureUnit = 0;          // cbo圧力単位
    QString temperature;           // txt温度
    int tempUnit = 0;              // cbo温度単位
    QString density;               // txt密度
    int densityUnit = 0;           // the density-unit list of the phase
    QString viscosity;             // txt粘性係数
    int viscosityUnit = 0;         // cbo粘性係数単位
    QString relHumidity;           // txt相対湿度, %
    QString vapourPressure;        // txt飽和水蒸気圧
    int vapourPressureUnit = 0;    // cbo飽和水蒸気圧単位
    QString compressibility;       // txt偏差係数
    QString kappa;                 // txt比熱比
};

// One calculation's view of the inputs, in the base units.
struct IntegralInputs {
    int model = 0;                 // transmitter model 0, 1 or 2
    int modelEntry = 0;            // the model list's entry 0..4
    std::int16_t phase = 0;        // 0 liquid, 1 gas, 2 steam
    double scaleMassFlow = 0.0;    // maximum (scale) flow, kg/h
    double normalMassFlow = 0.0;   // normal flow, kg/h
    double scaleVolumeFlow = 0.0;  // m³/h at operating conditions (SetIntegralVolumeFlows)
    double normalVolumeFlow = 0.0; // m³/h at operating conditions (SetIntegralVolumeFlows)
    double pressure = 0.0;         // kgf/cm² abs
    double tempC = 0.0;            // °C
    double densityOp = 0.0;        // kg/m³ at operating conditions
    double viscosity = 0.0;        // mPa·s
    double kappa = 0.0;            // isentropic exponent (gas and steam)
};

// The transmitter model of a model-list entry: entries 0 to 2 are the three
// variants of model 0, entry 3 model 1, entry 4 model 2 (never below 0).
int IntegralModelOf(int modelEntry);

// Reads every entry into the process-condition block in the sheet's order
// (phase, flow unit, pressure, temperature, density and viscosity units,
// humidity, compressibility and κ as entered, water-vapour pressure, the
// water-vapour density of a gas, the densities, the viscosity, wet basis,
// the two mass flows) and returns them. Empty boxes count as 0. The volume
// flows are left at 0. A conversion the arithmetic cannot take raises
// CalcError.
IntegralInputs ReadIntegralInputs(const IntegralEntries &entries);

// The volume flows at operating conditions from the mass flows; an empty or
// zero operating density raises CalcError.
void SetIntegralVolumeFlows(IntegralInputs &in);
