#pragma once

#include <QString>

// The rangeability of a control valve for the trim of rated Cv `cv`: the
// catalogue value (leading number of catalogueRangeability), except for the
// "VSM" and "81 " model families, whose rangeability depends on the trim.
double CvRangeabilityRule(const QString &modelName, const QString &catalogueRangeability, double cv);
