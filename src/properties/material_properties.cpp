#include "properties/material_properties.h"

#include "common/checked_math.h"
#include "common/message_box.h"
#include "common/number_text.h"
#include "common/numeric_helpers.h"
#include "properties/process_conditions.h"
#include "properties/reference_tables.h"

namespace {

// Items of a fit in gMaterial.
enum FitItem { kLowestTemp = 0, kHighestTemp = 1, kCoefA = 2 };

enum class MaterialProperty { Density = 0, Young = 1, AllowStress = 2, Expansion = 3 };

double item(int material, int fit, int index)
{
    return LeadingNumber(gMaterial(material, fit, index));
}

// A fit of which no item holds a text: the property is not in the table.
bool fitIsEmpty(int material, int fit)
{
    for (int i = kLowestTemp; i <= kCoefA + 3; ++i)
        if (!gMaterial(material, fit, i).trimmed().isEmpty())
            return false;
    return true;
}

double fitValue(int material, int fit, double t)
{
    const double a = item(material, fit, kCoefA);
    const double b = item(material, fit, kCoefA + 1);
    const double c = item(material, fit, kCoefA + 2);
    const double d = item(material, fit, kCoefA + 3);
    const double t2 = checked::finite(t * t);
    const double t3 = checked::finite(t2 * t);
    return checked::finite(a + checked::finite(b * t) + checked::finite(c * t2) + checked::finite(d * t3));
}

std::optional<double> estimate(int material, MaterialProperty property, double t, int decimals, const QString &title)
{
    const int low = int(property) * 2;
    const int high = low + 1;
    if (property == MaterialProperty::Density) {
        const double coefficientSum = item(material, low, kCoefA) + item(material, low, kCoefA + 1)
            + item(material, low, kCoefA + 2) + item(material, low, kCoefA + 3);
        if (coefficientSum == 0.0)
            return std::nullopt;
    }
    const double lowest = item(material, low, kLowestTemp);
    const double upperLow = item(material, low, kHighestTemp);
    const double upperHigh = item(material, high, kHighestTemp);
    const bool highOpen = gMaterial(material, high, kHighestTemp).isEmpty();
    const double upper = (upperLow > upperHigh || highOpen) ? upperLow : upperHigh;

    // A property the table does not hold has no temperature at which it
    // applies, 0 °C included.
    if (t < lowest || t > upper || fitIsEmpty(material, low)) {
        ShowMessage(QStringLiteral("推算式適用温度は") + BlankLedNumberText(lowest) + QStringLiteral("～")
                        + BlankLedNumberText(upper) + QStringLiteral("℃です。"),
                    title);
        return std::nullopt;
    }
    const int fit = t <= upperLow ? low : high;
    return RoundOff(fitValue(material, fit, t), decimals);
}

} // namespace

std::optional<double> EstMaterialDensity(int material, double t)
{
    return estimate(material, MaterialProperty::Density, t, 0, QStringLiteral("材料密度"));
}

std::optional<double> EstMaterialYoung(int material)
{
    return estimate(material, MaterialProperty::Young, gTempC, 0, QStringLiteral("ヤング率"));
}

std::optional<double> EstMaterialAllowStress(int material)
{
    return estimate(material, MaterialProperty::AllowStress, gTempC, 1, QStringLiteral("許容応力"));
}

std::optional<double> EstMaterialExpansion(int material)
{
    return estimate(material, MaterialProperty::Expansion, gTempC, 1, QStringLiteral("線膨張係数"));
}
