#pragma once

#include <QString>

// The property the active sheet asks the fluid picker for: "密度",
// "粘性係数", "偏差係数", "比熱比", "飽和蒸気圧", "臨界圧力" or
// "飽和水蒸気圧". A sheet sets it when a property box or its label is
// clicked; it stays until the next request, also across sheets.
extern QString gPropRequest;
