#pragma once

#include <QString>

// The property the active sheet asks the fluid picker for: "密度",
// "粘性係数", "偏差係数", "比熱比", "飽和蒸気圧", "臨界圧力" or
// "飽和水蒸気圧". A sheet sets it when a property box or its label is
// clicked; it stays until the next request, also across sheets.
extern QString gPropRequest;

namespace PropRequest {
inline const QString Density = QStringLiteral("密度");
inline const QString Viscosity = QStringLiteral("粘性係数");
inline const QString Compressibility = QStringLiteral("偏差係数");
inline const QString Kappa = QStringLiteral("比熱比");
inline const QString VapourPressure = QStringLiteral("飽和蒸気圧");
inline const QString CriticalPressure = QStringLiteral("臨界圧力");
inline const QString WaterVapourPressure = QStringLiteral("飽和水蒸気圧");
} // namespace PropRequest
