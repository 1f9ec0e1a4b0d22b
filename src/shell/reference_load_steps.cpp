#include "shell/reference_load_steps.h"

#include "properties/reference_loading.h"

#include <stdexcept>

namespace {

// A step over a loader of the properties library: a failed LoadResult
// becomes the step's failure, with the loader's message.
std::function<void()> stepOf(LoadResult (*loader)())
{
    return [loader] {
        const LoadResult result = loader();
        if (!result.ok)
            throw std::runtime_error(result.message.toStdString());
    };
}

} // namespace

// The reference data loaders plug in here and nowhere else. Loaders that
// handle their own failures (the pipe table asks for the file, the material
// table goes on empty, the cable catalogue and the name lists report and go
// on) always succeed; their rule only covers a failure that escapes them
// anyway.
std::vector<LoadStep> ReferenceDataLoadSteps()
{
    const auto stop = LoadFailureRule::StopProgram;
    const auto goOn = LoadFailureRule::ReportAndContinue;
    return {
        {QStringLiteral("LoadPipeThickness"), stepOf([] { return LoadPipeThickness(); }), goOn, {}},
        {QStringLiteral("LoadLiquidProps"), stepOf(LoadLiquidProps), stop, {}},
        {QStringLiteral("LoadGasProps"), stepOf(LoadGasProps), stop, {}},
        {QStringLiteral("LoadSteam"), stepOf(LoadSteam), stop, {}},
        {QStringLiteral("LoadOrificeData"), stepOf(LoadOrificeData), stop, {}},
        {QStringLiteral("LoadIntegralData"), stepOf(LoadIntegralData), stop, {}},
        {QStringLiteral("LoadVortexData"), stepOf(LoadVortexData), stop, {}},
        {QStringLiteral("LoadTEData"), stepOf(LoadTEData), stop, {}},
        {QStringLiteral("LoadValveSpec"), stepOf(LoadValveSpec), stop, {}},
        {QStringLiteral("LoadValveDia"), stepOf(LoadValveDia), stop, {}},
        {QStringLiteral("LoadUnitTable"), stepOf(LoadUnitTable), stop, {}},
        {QStringLiteral("LoadPressLossData"), stepOf(LoadPressLossData), stop, {}},
        {QStringLiteral("LoadMaterials"), stepOf(LoadMaterials), goOn, {}},
        {QStringLiteral("LoadCableData"), stepOf(LoadCableData), goOn, {}},
        {QStringLiteral("LoadConvertTables"), stepOf(LoadConvertTables), goOn, QStringLiteral("変換テーブル読み込み")},
    };
}
