#include "properties/fluid_picker_dispatch.h"

#include "common/number_text.h"
#include "properties/fluid_estimation.h"
#include "properties/fluid_picker_client.h"
#include "properties/steam_properties.h"

namespace {

using namespace PickerSheet;
namespace Box = PickerBox;
namespace Req = FluidPickerRequest;
using E = PickerEstimate;

const QStringList kAllSheets = {kOrifice, kIntegral, kVortex, kThermowell, kControlValve, kPressLoss,
                                kRestrictionOrifice};

std::vector<SinglePropertyRule> makeSingleRules()
{
    return {
        {Req::kDensity, kPhaseLiquid, kAllSheets, E::LiqDensity, {}, Box::kDensity},
        {Req::kDensity, kPhaseGas, kAllSheets, E::GasDensity, {}, Box::kDensity},
        {Req::kViscosity, kPhaseLiquid, kAllSheets, E::LiqViscosity, {}, Box::kViscosity},
        {Req::kViscosity, kPhaseGas, kAllSheets, E::GasViscosity, {}, Box::kViscosity},
        {Req::kDeviationFactor, kPhaseGas, {kOrifice, kIntegral, kVortex, kControlValve, kPressLoss},
         E::GasZRatio, {}, Box::kDeviationFactor},
        // The restriction-orifice sheet takes the absolute compressibility.
        {Req::kDeviationFactor, kPhaseGas, {kRestrictionOrifice}, E::GasZ, {}, Box::kCompressibility},
        {Req::kKappa, kPhaseGas, {kOrifice, kIntegral, kControlValve, kRestrictionOrifice}, E::GasKappa, {},
         Box::kKappa},
        {Req::kVapourPressure, kPhaseLiquid, {kVortex, kControlValve}, E::LiqVapourPressure, {},
         Box::kVapourPressure},
        // Only the control-valve sheet has a critical-pressure box.
        {Req::kCriticalPressure, kPhaseLiquid, {}, E::LiqCriticalPressure, kControlValve, Box::kCriticalPressure},
        // "飽和水蒸気圧" has no row: the sheets estimate the water-vapour
        // pressure of a humid gas themselves.
    };
}

AllPropertiesRule allRule(const QString &sheet, FluidPhase phase,
                          std::initializer_list<std::pair<PickerEstimate, QString>> writes)
{
    AllPropertiesRule rule{sheet, phase, {}};
    for (const auto &[estimate, box] : writes)
        rule.writes.push_back({estimate, sheet, box});
    return rule;
}

std::vector<AllPropertiesRule> makeAllRules()
{
    const auto liquidDensityViscosity = {std::pair{E::LiqDensity, Box::kDensity},
                                         std::pair{E::LiqViscosity, Box::kViscosity}};
    const auto gasOrifice = {std::pair{E::GasDensity, Box::kDensity}, std::pair{E::GasViscosity, Box::kViscosity},
                             std::pair{E::HumidityStep, Box::kSatWaterVapourPressure},
                             std::pair{E::GasZRatio, Box::kDeviationFactor}, std::pair{E::GasKappa, Box::kKappa}};
    return {
        allRule(kOrifice, kPhaseLiquid, liquidDensityViscosity),
        allRule(kOrifice, kPhaseGas, gasOrifice),
        allRule(kIntegral, kPhaseLiquid, liquidDensityViscosity),
        allRule(kIntegral, kPhaseGas, gasOrifice),
        allRule(kVortex, kPhaseLiquid,
                {{E::LiqDensity, Box::kDensity}, {E::LiqViscosity, Box::kViscosity},
                 {E::LiqVapourPressure, Box::kVapourPressure}}),
        allRule(kVortex, kPhaseGas,
                {{E::GasDensity, Box::kDensity}, {E::GasViscosity, Box::kViscosity},
                 {E::GasZRatio, Box::kDeviationFactor}}),
        allRule(kThermowell, kPhaseLiquid, liquidDensityViscosity),
        allRule(kThermowell, kPhaseGas, {{E::GasDensity, Box::kDensity}, {E::GasViscosity, Box::kViscosity}}),
        allRule(kControlValve, kPhaseLiquid,
                {{E::LiqDensity, Box::kDensity}, {E::LiqViscosity, Box::kViscosity},
                 {E::LiqVapourPressure, Box::kVapourPressure}, {E::LiqCriticalPressure, Box::kCriticalPressure}}),
        allRule(kControlValve, kPhaseGas,
                {{E::GasDensity, Box::kDensity}, {E::GasViscosity, Box::kViscosity},
                 {E::GasZRatio, Box::kDeviationFactor}, {E::GasKappa, Box::kKappa}}),
        allRule(kPressLoss, kPhaseLiquid, liquidDensityViscosity),
        allRule(kPressLoss, kPhaseGas,
                {{E::GasDensity, Box::kDensity}, {E::GasViscosity, Box::kViscosity},
                 {E::HumidityStep, Box::kSatWaterVapourPressure}, {E::GasZRatio, Box::kDeviationFactor}}),
        allRule(kRestrictionOrifice, kPhaseLiquid, liquidDensityViscosity),
        allRule(kRestrictionOrifice, kPhaseGas,
                {{E::GasDensity, Box::kDensity}, {E::GasViscosity, Box::kViscosity},
                 {E::HumidityStep, Box::kSatWaterVapourPressure}, {E::GasZ, Box::kCompressibility},
                 {E::GasKappa, Box::kKappa}}),
        // Steam has no registered fluid, so no sheet in the steam phase has a
        // row: the picker lists no steam, and a gas estimate from a record of
        // another phase would be wrong.
    };
}

} // namespace

const std::vector<SinglePropertyRule> &SinglePropertyRules()
{
    static const std::vector<SinglePropertyRule> rules = makeSingleRules();
    return rules;
}

const std::vector<AllPropertiesRule> &AllPropertiesRules()
{
    static const std::vector<AllPropertiesRule> rules = makeAllRules();
    return rules;
}

std::optional<PickerWrite> SinglePropertyWrite(const QString &request, const QString &calcType, int phase)
{
    for (const SinglePropertyRule &rule : SinglePropertyRules()) {
        if (rule.request != request || rule.phase != phase)
            continue;
        if (!rule.sheetTypes.isEmpty() && !rule.sheetTypes.contains(calcType))
            continue;
        return PickerWrite{rule.estimate, rule.targetSheet.isEmpty() ? calcType : rule.targetSheet, rule.box};
    }
    return std::nullopt;
}

std::vector<PickerWrite> AllPropertiesWrites(const QString &calcType, int phase)
{
    for (const AllPropertiesRule &rule : AllPropertiesRules())
        if (rule.sheetType == calcType && rule.phase == phase)
            return rule.writes;
    return {};
}

QString PickerEstimateText(PickerEstimate estimate, int idx, const QString &humidityText)
{
    switch (estimate) {
    case E::LiqDensity:
        return EstimateText(EstLiqDensity(idx));
    case E::GasDensity:
        return EstimateText(EstGasDensity(idx));
    case E::LiqViscosity:
        return EstimateText(EstLiqViscosity(idx));
    case E::GasViscosity:
        return EstimateText(EstGasViscosity(idx));
    case E::GasZRatio:
        return EstimateText(EstGasZRatio(idx));
    case E::GasZ:
        return EstimateText(EstGasZ(idx));
    case E::GasKappa:
        return EstimateText(EstGasKappa(idx));
    case E::LiqVapourPressure:
        return EstimateText(EstLiqVapourPressure(idx));
    case E::LiqCriticalPressure:
        return GetLiqCriticalPressure(idx);
    case E::HumidityStep:
        return LeadingNumber(humidityText) != 0.0 ? EstimateText(SatWaterVapourPressure()) : QString();
    }
    return QString();
}

void RunPickerWrites(const std::vector<PickerWrite> &writes, int idx)
{
    for (const PickerWrite &write : writes) {
        // Looked up for every write: a box's change handling may close a sheet.
        FluidPickerClient *sheet = FluidPickerClientOf(write.sheetType);
        if (!sheet)
            continue;
        const QString humidity =
            write.estimate == E::HumidityStep ? sheet->relativeHumidityText() : QString();
        const QString text = PickerEstimateText(write.estimate, idx, humidity);
        sheet->setPropertyText(write.box, text);
    }
}
