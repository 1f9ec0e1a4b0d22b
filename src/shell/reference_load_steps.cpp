#include "reference_load_steps.h"

// The reference data loaders plug in here and nowhere else: each step below
// names its loader and the rule start-up applies when the loader throws.
// Loaders that handle their own failures (the pipe table asks for the file,
// the material table goes on empty, the cable catalogue and the name lists
// report and go on) return normally; their rule only covers a failure that
// escapes them anyway.
//
// LOADERS NOT YET WIRED: until the loaders of the properties library exist,
// every step is an empty placeholder and the tables stay empty.
std::vector<LoadStep> ReferenceDataLoadSteps()
{
    const auto notYetWired = [] {};
    const auto stop = LoadFailureRule::StopProgram;
    const auto goOn = LoadFailureRule::ReportAndContinue;
    return {
        {QStringLiteral("LoadPipeThickness"), notYetWired, goOn, {}},
        {QStringLiteral("LoadLiquidProps"), notYetWired, stop, {}},
        {QStringLiteral("LoadGasProps"), notYetWired, stop, {}},
        {QStringLiteral("LoadSteam"), notYetWired, stop, {}},
        {QStringLiteral("LoadOrificeData"), notYetWired, stop, {}},
        {QStringLiteral("LoadIntegralData"), notYetWired, stop, {}},
        {QStringLiteral("LoadVortexData"), notYetWired, stop, {}},
        {QStringLiteral("LoadTEData"), notYetWired, stop, {}},
        {QStringLiteral("LoadValveSpec"), notYetWired, stop, {}},
        {QStringLiteral("LoadValveDia"), notYetWired, stop, {}},
        {QStringLiteral("LoadUnitTable"), notYetWired, stop, {}},
        {QStringLiteral("LoadPressLossData"), notYetWired, stop, {}},
        {QStringLiteral("LoadMaterials"), notYetWired, goOn, {}},
        {QStringLiteral("LoadCableData"), notYetWired, goOn, {}},
        {QStringLiteral("LoadConvertTables"), notYetWired, goOn, QStringLiteral("変換テーブル読み込み")},
    };
}
