#include "properties/pipe_weight.h"

#include "common/checked_math.h"
#include "common/number_format.h"
#include "common/number_text.h"
#include "properties/material_properties.h"
#include "properties/reference_tables.h"

#include <optional>

namespace {

const QString kDiameterFormat = QStringLiteral("##,##0.0");
const QString kWeightFormat = QStringLiteral("###,##0.00");
const QString kTotalFormat = QStringLiteral("#,###,##0");

constexpr double kPi = 3.14159;
constexpr double kSurroundingTemperature = 20.0;

} // namespace

double PipeWeightPerMetre(float d, float t, double rho)
{
    const double ring = checked::mul(double(d - t), checked::mul(double(t), kPi));
    return checked::mul(checked::div(ring, 1000000.0), rho);
}

PipeWeightTable PipeWeightRows(int schedule, int material, const QString &lengthText)
{
    PipeWeightTable table;
    const double length = LeadingNumber(lengthText);
    std::optional<std::optional<double>> density; // asked once, when first needed
    const QString zeroWeight = Format(0.0, kWeightFormat);
    table.rows.reserve(std::size_t(gPipeTable.upper(0) - gPipeTable.lower(0) + 1));
    for (int i = gPipeTable.lower(0); i <= gPipeTable.upper(0); ++i) {
        const float d = gPipeTable(i, 0);
        const float t = gPipeTable(i, schedule + 1);
        PipeWeightRow row;
        row.size = gNominalSizeNames(i);
        row.outer = Format(double(d), kDiameterFormat);
        row.inner = Format(double(d - 2.0f * t), kDiameterFormat);
        if (t != 0.0f) {
            if (!density)
                density = EstMaterialDensity(material, kSurroundingTemperature);
            const double w = PipeWeightPerMetre(d, t, density->value_or(0.0));
            row.weight = Format(w, kWeightFormat);
            if (row.weight != zeroWeight)
                table.noWeight = false;
            row.total = Format(checked::mul(length, w), kTotalFormat);
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}
