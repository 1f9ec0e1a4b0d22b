#pragma once

#include <QString>

// The rangeability of a control valve for the trim of rated Cv `cv`: the
// catalogue value (leading number of catalogueRangeability), except for the
// "VSM" and "81 " model families, whose rangeability depends on the trim.
double CvRangeabilityRule(const QString &modelName, const QString &catalogueRangeability, double cv);

// The same rule for the model chosen on the control-valve sheet: maker and
// model are the positions in the valve catalogue (gCvModelName,
// gCvRangeability); an index outside the catalogue raises CalcError.
double GetCvRangeability(int makerIndex, int modelIndex, double cv);
