#pragma once

#include <QString>

// Shows a message of the property estimation procedures (a formula not
// registered, a temperature outside its range, a calculation that gives up)
// under their common title "物性推算".
void ShowEstimationMessage(const QString &text);
