#pragma once

// The tag-table record of the temperature-element sheet: the instrument, its
// scale, the sensor type and the calibration table as displayed. The
// workbook export reads the same map.

#include "shell/tag_table.h"

#include <QString>

inline const QString kTempElementType = CalcType::TempElement.toString();

namespace TempElementField {
enum : int {
    TagNo = 0,
    Service = 1,
    Maker = 2,
    Model = 3,
    ScaleLow = 4,
    ScaleHigh = 5,
    Unused6 = 6,
    SensorTypeIdx = 7,       // " 0" … " 9": the type with a blank for the sign
    TableTemp = 8,           // 8..18: the temperatures of rows 0..10
    TableOutput = 19,        // 19..29: the outputs of rows 0..10
    FirstUnused = 30,        // 30..49 always empty
    LastUnused = 49,
    RecordType = 50,
};
} // namespace TempElementField

// The field's name as messages show it ("SensorTypeIdx", "TableTemp(3)").
QString TempElementFieldName(int field);
