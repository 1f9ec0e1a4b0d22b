#pragma once

// What the fluid picker estimates and where the result goes, as two tables:
// one property on request ("単独物性": request, sheet type, phase), and all
// the properties a sheet uses ("全物性": sheet type, phase). A sheet joins the
// picker by adding rows here and implementing FluidPickerClient.
//
// Gas estimations are listed for the gas phase only and liquid estimations
// for the liquid phase only, so a request left over from the other phase
// matches no row and writes nothing.

#include "properties/process_conditions.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// CalcType of the sheets the picker writes into.
namespace PickerSheet {
inline const QString kOrifice = QStringLiteral("⊿P Flow");
inline const QString kIntegral = QStringLiteral("Integral");
inline const QString kVortex = QStringLiteral("Vortex");
inline const QString kThermowell = QStringLiteral("TW");
inline const QString kControlValve = QStringLiteral("CV");
inline const QString kPressLoss = QStringLiteral("圧力損失");
inline const QString kRestrictionOrifice = QStringLiteral("制限ｵﾘﾌｨｽ");
} // namespace PickerSheet

// Property boxes of the sheets (object names).
namespace PickerBox {
inline const QString kDensity = QStringLiteral("txt密度");
inline const QString kViscosity = QStringLiteral("txt粘性係数");
inline const QString kDeviationFactor = QStringLiteral("txt偏差係数");
inline const QString kCompressibility = QStringLiteral("txt圧縮係数");
inline const QString kKappa = QStringLiteral("txt比熱比");
inline const QString kSatWaterVapourPressure = QStringLiteral("txt飽和水蒸気圧");
inline const QString kVapourPressure = QStringLiteral("txt飽和蒸気圧");
inline const QString kCriticalPressure = QStringLiteral("txt臨界圧力");
inline const QString kRelativeHumidity = QStringLiteral("txt相対湿度");
} // namespace PickerBox

// The property requests of the sheets (gPropRequest).
namespace FluidPickerRequest {
inline const QString kDensity = QStringLiteral("密度");
inline const QString kViscosity = QStringLiteral("粘性係数");
inline const QString kDeviationFactor = QStringLiteral("偏差係数");
inline const QString kKappa = QStringLiteral("比熱比");
inline const QString kVapourPressure = QStringLiteral("飽和蒸気圧");
inline const QString kCriticalPressure = QStringLiteral("臨界圧力");
inline const QString kSatWaterVapourPressure = QStringLiteral("飽和水蒸気圧");
} // namespace FluidPickerRequest

// The estimation behind a row.
enum class PickerEstimate {
    LiqDensity,           // EstLiqDensity
    GasDensity,           // EstGasDensity
    LiqViscosity,         // EstLiqViscosity
    GasViscosity,         // EstGasViscosity
    GasZRatio,            // EstGasZRatio
    GasZ,                 // EstGasZ
    GasKappa,             // EstGasKappa
    LiqVapourPressure,    // EstLiqVapourPressure
    LiqCriticalPressure,  // GetLiqCriticalPressure
    HumidityStep,         // SatWaterVapourPressure when the sheet's humidity is not 0, else empty
};

// One write: the estimation's text goes into box of the open sheet sheetType.
struct PickerWrite {
    PickerEstimate estimate;
    QString sheetType;
    QString box;

    bool operator==(const PickerWrite &) const = default;
};

// A row of the one-property table. An empty sheet list matches every sheet
// type; an empty target writes into the sheet of the active type.
struct SinglePropertyRule {
    QString request;
    FluidPhase phase;
    QStringList sheetTypes;
    PickerEstimate estimate;
    QString targetSheet;
    QString box;
};

// A row of the all-properties table: the writes, in order.
struct AllPropertiesRule {
    QString sheetType;
    FluidPhase phase;
    std::vector<PickerWrite> writes; // sheetType of each write is the row's
};

const std::vector<SinglePropertyRule> &SinglePropertyRules();
const std::vector<AllPropertiesRule> &AllPropertiesRules();

// The write of "単独物性" for the request on the active sheet type in the
// phase, or none.
std::optional<PickerWrite> SinglePropertyWrite(const QString &request, const QString &calcType, int phase);
// The writes of "全物性", in order (none for an unlisted type or phase).
std::vector<PickerWrite> AllPropertiesWrites(const QString &calcType, int phase);

// The text the estimation gives for record idx: the plain number text, or the
// empty text for an empty result. humidityText is the sheet's humidity box
// (read for the humidity step only). A failure inside an estimation raises
// CalcError.
QString PickerEstimateText(PickerEstimate estimate, int idx, const QString &humidityText);

// Runs the writes one after the other for record idx: each estimation runs
// after the previous box's change handling. A write whose sheet is not open is
// skipped. A CalcError ends the run and reaches the caller.
void RunPickerWrites(const std::vector<PickerWrite> &writes, int idx);
