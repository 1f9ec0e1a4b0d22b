#pragma once

// The calculation of the property estimation sheet "簡易物性推算": the
// properties of one registered liquid, one registered gas or steam at an
// entered pressure and temperature, as the sheet's seven result rows show
// them. Needs no window.

#include "properties/process_conditions.h"

#include <QString>

#include <array>

inline constexpr int kPropertyRowCount = 7;

// The texts of the seven result rows.
using PropertyValues = std::array<QString, kPropertyRowCount>;

struct PropertyRowCaption {
    QString name;
    QString unit;
};
using PropertyRowCaptions = std::array<PropertyRowCaption, kPropertyRowCount>;

// What the sheet's boxes hold.
struct PropertySheetInputs {
    FluidPhase phase = kPhaseLiquid;
    int fluidIndex = 0;          // record of gLiqProp or gGasProp; unused for steam
    QString pressureText;        // read with its leading number
    std::int16_t pressureUnit = 0;    // pressure list
    QString temperatureText;
    std::int16_t temperatureUnit = 0; // temperature list
};

// Names and units of the rows for the phase.
PropertyRowCaptions PropertyRowCaptionsFor(FluidPhase phase);
// Caption of the sheet's calculate button: "液体物性推算", "気体物性推算",
// "蒸気物性推算".
QString PropertyCalcCaption(FluidPhase phase);

// The units of the two entry lists, index 0 first.
extern const std::array<QString, 7> kPropertySheetPressureUnits;
extern const std::array<QString, 3> kPropertySheetTemperatureUnits;

// The estimation. Writes the process-condition block as it goes (gFluidPhase,
// gPressUnit, gTempUnit, gPress, gTempC, gTempK, the four display units set to
// 0, and for gas and steam gDensityIn and gCompressibility). An estimation
// that cannot estimate shows its own message and leaves its row empty;
// steam below its saturation temperature shows "温度が低すぎるか、あるいは
// 圧力が高すぎます" and fills only the two saturation rows. An arithmetic
// failure (a gas at 0 K) raises CalcError.
PropertyValues CalcProperties(const PropertySheetInputs &inputs);

inline const QString kSteamBelowSaturationText = QStringLiteral("温度が低すぎるか、あるいは圧力が高すぎます");
inline const QString kUnregisteredText = QStringLiteral("未登録");
inline const QString kVapourText = QStringLiteral("Vapor");
