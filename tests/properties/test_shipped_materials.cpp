// The allowable stresses of the shipped Material.dat: ASME B31.3 Table A-1 of
// the nearest ASTM grade, scaled to the JIS grade by its specified strengths.

#include "properties/material_properties.h"
#include "properties/process_conditions.h"
#include "shipped_data_folder.h"

namespace {

// 1 ksi in kgf/mm²: 6.894757 MPa / 9.80665 MPa.
constexpr double kKsi = 6.894757293168361 / 9.80665;

using ShippedMaterials = ShippedDataTest;

TEST_F(ShippedMaterials, AllowableStressOfTheJisGradesAtTableTemperatures)
{
    struct Case {
        int material;
        double tempC;
        double expected; // kgf/mm²
        double deviation; // of the fit, data/README.md
    };
    // SUS304 at 100 °C (212 °F): A312 TP304 is 20.0 ksi from 100 to 300 °F;
    // f = min(1, 520 / 517.1, 205 / 206.8) = 0.99109, so 20.0 × 0.99109 ×
    // 0.70307 = 13.936 kgf/mm².
    // STPG370 at 300 °C (572 °F): A106 B 19.0 ksi at 500 °F and 17.9 at 600 °F,
    // 18.208 ksi between them; f = min(1, 370 / 413.7, 215 / 241.3) = 0.89093,
    // so 18.208 × 0.89093 × 0.70307 = 11.405 kgf/mm².
    const Case cases[] = {
        {4, 100.0, 20.0 * 0.99109 * kKsi, 0.018},
        {0, 300.0, 18.208 * 0.89093 * kKsi, 0.014},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.material);
        gTempC = c.tempC;
        const std::optional<double> stress = EstMaterialAllowStress(c.material);
        ASSERT_TRUE(stress.has_value());
        // The procedure rounds to 0.1 kgf/mm².
        EXPECT_NEAR(*stress, c.expected, c.expected * c.deviation + 0.05);
    }
    EXPECT_NEAR(20.0 * 0.99109 * kKsi, 13.936, 0.001);
    EXPECT_NEAR(18.208 * 0.89093 * kKsi, 11.405, 0.001);
    EXPECT_TRUE(messages.requests().empty());

    // Above the fitted span the range message, not a number.
    gTempC = 600.0;
    EXPECT_FALSE(EstMaterialAllowStress(4).has_value());
    EXPECT_EQ(messages.lastText(), QStringLiteral("推算式適用温度は-198～ 566℃です。"));
}

} // namespace
