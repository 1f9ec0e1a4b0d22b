// What the pickers and the pipe weight table compute: a standard pipe's
// dimensions, the stress-concentration factor of a fillet, and the weights
// of the pipes of a schedule.
#include "shipped_data_folder.h"

#include "common/calc_error.h"
#include "common/number_format.h"
#include "common/number_text.h"
#include "common/numeric_helpers.h"
#include "properties/pipe_lookup.h"
#include "properties/pipe_weight.h"
#include "properties/stress_factor.h"

#include <optional>
#include <vector>

namespace {

// Rows of the nominal sizes and positions of the schedules in the shipped
// name lists.
constexpr int k2in = 8;
constexpr int k4in = 12;
constexpr int kSch10 = 4;
constexpr int kSch40 = 7;

class ShippedPipeTable : public ShippedDataTest
{
};

TEST_F(ShippedPipeTable, LooksUpAStandardPipe)
{
    struct Case {
        int size;
        int schedule;
        std::optional<std::pair<float, float>> expected;
        QString inner;
    };
    const std::vector<Case> cases = {
        {k2in, kSch40, std::pair {60.5f, 3.9f}, QStringLiteral("52.7")},
        {k4in, kSch40, std::pair {114.3f, 6.0f}, QStringLiteral("102.3")},
        {k2in, kSch10, std::nullopt, {}},            // not made in Sch10
        {-1, kSch40, std::nullopt, {}},              // outside the table
        {25, kSch40, std::nullopt, {}},
        {k2in, -1, std::nullopt, {}},
        {k2in, 14, std::nullopt, {}},                // the table's unfilled column
    };
    for (const Case &c : cases) {
        const std::optional<PipeDimensions> pipe = LookUpPipe(c.size, c.schedule);
        ASSERT_EQ(pipe.has_value(), c.expected.has_value()) << c.size << "/" << c.schedule;
        if (!pipe)
            continue;
        EXPECT_EQ(pipe->outerDiameter, c.expected->first);
        EXPECT_EQ(pipe->wall, c.expected->second);
        // The pickers write the inner diameter rounded to 3 decimals as a
        // 32-bit float.
        EXPECT_EQ(PlainNumberText(float(RoundOff(pipe->innerDiameter(), 3))), c.inner);
    }
}

TEST(StressConcentrationFactor, FitOfASteppedShaft)
{
    struct Case {
        float d;
        double r;
        std::optional<QString> shown; // "#.00"
    };
    const std::vector<Case> cases = {
        {20.0f, 2.0, QStringLiteral("1.77")},  // x = 0.2: 1.7672
        {20.0f, 0.0, QStringLiteral("3.50")},  // 1 / 0.286
        {20.0f, 5.0, QStringLiteral("1.34")},  // x = 0.5: 1.3433
        {20.0f, 2.5, QStringLiteral("1.63")},  // x = 0.25: 1.6349
        {20.0f, 10.0, std::nullopt},           // r / d = 0.5: beyond the fit
        {4.0f, 2.0, std::nullopt},             // the start radius on a thin well
        {20.0f, 150.0, std::nullopt},
    };
    for (const Case &c : cases) {
        const std::optional<float> kt = StressConcentrationFactor(c.d, c.r);
        ASSERT_EQ(kt.has_value(), c.shown.has_value()) << c.d << "/" << c.r;
        if (kt) {
            EXPECT_GE(*kt, 1.0f);
            EXPECT_EQ(Format(*kt, QStringLiteral("#.00")), *c.shown) << c.d << "/" << c.r;
        }
    }
    EXPECT_THROW(StressConcentrationFactor(0.0f, 2.0), CalcError);
}

TEST(PipeWeightPerMetre, RingAreaWithThePiOfTheTableTimesTheDensity)
{
    // 90 × 10 × 3.14159 / 1000000 × 7850 = 22.1953 kg/m.
    const double w = PipeWeightPerMetre(100.0f, 10.0f, 7850.0);
    EXPECT_NEAR(w, 22.1953, 1e-4);
    EXPECT_EQ(Format(w, QStringLiteral("###,##0.00")), QStringLiteral("22.20"));
    EXPECT_EQ(Format(100.0 * w, QStringLiteral("#,###,##0")), QStringLiteral("2,220"));
}

class PipeWeightTableTest : public ShippedDataTest
{
};

TEST_F(PipeWeightTableTest, ShippedSchedule40OfTheFirstMaterial)
{
    const PipeWeightTable table = PipeWeightRows(kSch40, 0, QStringLiteral("100"));
    ASSERT_EQ(table.rows.size(), 25u);
    EXPECT_FALSE(table.noWeight);
    EXPECT_TRUE(messages.requests().empty());

    const PipeWeightRow &two = table.rows[k2in];
    EXPECT_EQ(two.size, QStringLiteral("2"));
    EXPECT_EQ(two.outer, QStringLiteral("60.5"));
    EXPECT_EQ(two.inner, QStringLiteral("52.7"));
    EXPECT_EQ(two.weight, QStringLiteral("5.44"));
    EXPECT_EQ(two.total, QStringLiteral("544"));

    const PipeWeightRow &four = table.rows[k4in];
    EXPECT_EQ(four.weight, QStringLiteral("16.03"));
    EXPECT_EQ(four.total, QStringLiteral("1,603"));
}

TEST_F(PipeWeightTableTest, APipeNotMadeShowsItsOuterDiameterTwiceAndNoWeight)
{
    const PipeWeightTable table = PipeWeightRows(kSch10, 0, QStringLiteral("100"));
    const PipeWeightRow &two = table.rows[k2in];
    EXPECT_EQ(two.outer, QStringLiteral("60.5"));
    EXPECT_EQ(two.inner, QStringLiteral("60.5"));
    EXPECT_TRUE(two.weight.isEmpty());
    EXPECT_TRUE(two.total.isEmpty());
}

TEST_F(PipeWeightTableTest, NoDensityFitGivesZeroWeightsWithoutAMessageOfItsOwn)
{
    for (int fit = 0; fit <= 1; ++fit)
        for (int item = 0; item <= 5; ++item)
            gMaterial(3, fit, item).clear();
    const PipeWeightTable table = PipeWeightRows(kSch40, 3, QStringLiteral("100"));
    EXPECT_TRUE(table.noWeight);
    EXPECT_EQ(table.rows[k2in].weight, QStringLiteral("0.00"));
    EXPECT_EQ(table.rows[k2in].total, QStringLiteral("0"));
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(PipeWeightTableTest, ADensityRangeMissing20DegreesSaysSoOnce)
{
    gMaterial(0, 0, 0) = QStringLiteral("100"); // the fit starts above 20 °C
    const PipeWeightTable table = PipeWeightRows(kSch40, 0, QStringLiteral("100"));
    EXPECT_TRUE(table.noWeight);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].title, QStringLiteral("材料密度"));
}

TEST_F(PipeWeightTableTest, ALengthThatIsNoNumberGivesZeroTotals)
{
    const PipeWeightTable table = PipeWeightRows(kSch40, 0, QStringLiteral("abc"));
    EXPECT_EQ(table.rows[k2in].weight, QStringLiteral("5.44"));
    EXPECT_EQ(table.rows[k2in].total, QStringLiteral("0"));
    EXPECT_THROW(PipeWeightRows(kSch40, 0, QStringLiteral("1E308")), CalcError);
}

} // namespace
