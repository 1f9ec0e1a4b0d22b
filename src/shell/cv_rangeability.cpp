#include "shell/cv_rangeability.h"

#include "common/number_text.h"
#include "properties/reference_tables.h"

double CvRangeabilityRule(const QString &modelName, const QString &catalogueRangeability, double cv)
{
    const double catalogue = LeadingNumber(catalogueRangeability);
    const QString family = modelName.left(3);
    if (family == QStringLiteral("VSM")) {
        if (cv >= 0.16)
            return 30;
        if (cv >= 0.02)
            return 25;
        if (cv <= 0.01)
            return 20;
        return catalogue;
    }
    if (family == QStringLiteral("81 ")) {
        if (cv <= 0.15)
            return 10;
        if (cv <= 0.8)
            return 15;
        if (cv == 1.5)
            return 25;
        return catalogue;
    }
    return catalogue;
}

double GetCvRangeability(int makerIndex, int modelIndex, double cv)
{
    return CvRangeabilityRule(gCvModelName(makerIndex, modelIndex), gCvRangeability(makerIndex, modelIndex), cv);
}
