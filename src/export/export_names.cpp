#include "export/export_names.h"

#include "properties/reference_tables.h"

ExportNames ExportNamesFromReferenceTables()
{
    ExportNames names;
    names.phaseNames = gPhaseNames;
    names.flowUnitsLiquid = gFlowUnitsLiquid;
    names.flowUnitsGas = gFlowUnitsGas;
    names.flowUnitsSteam = gFlowUnitsSteam;
    names.pressUnits = gPressUnits;
    names.pressUnitsShort = gPressUnitsShort;
    names.tempUnits = gTempUnits;
    names.densUnitsLiquid = gDensUnitsLiquid;
    names.densUnitsGas = gDensUnitsGas;
    names.densUnitSteam = gDensUnitSteam;
    names.viscUnits = gViscUnits;
    names.vapPressUnits = gVapPressUnits;
    names.diffPressUnits = gDiffPressUnits;
    names.elementTypeNames = gElementTypeNames;
    names.inteModelNames = gInteModelNames;
    names.inteOrificeNames = gInteOrificeName;
    names.installTypeNames = gInstallTypeNames;
    names.stressUnits = gStressUnits;
    names.sensorTypeNames = gSensorTypeNames;
    names.vortexSizes = gVortexSize;
    return names;
}
