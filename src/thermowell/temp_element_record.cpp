#include "thermowell/temp_element_record.h"

QString TempElementFieldName(int field)
{
    using namespace TempElementField;
    switch (field) {
    case TagNo: return QStringLiteral("TagNo");
    case Service: return QStringLiteral("Service");
    case Maker: return QStringLiteral("Maker");
    case Model: return QStringLiteral("Model");
    case ScaleLow: return QStringLiteral("ScaleLow");
    case ScaleHigh: return QStringLiteral("ScaleHigh");
    case SensorTypeIdx: return QStringLiteral("SensorTypeIdx");
    case RecordType: return QStringLiteral("RecordType");
    default: break;
    }
    if (field >= TableTemp && field < TableOutput)
        return QStringLiteral("TableTemp(%1)").arg(field - TableTemp);
    if (field >= TableOutput && field < FirstUnused)
        return QStringLiteral("TableOutput(%1)").arg(field - TableOutput);
    return QString();
}
