#include "flow_elements/discharge_coefficients.h"

#include "common/calc_error.h"
#include "common/numeric_helpers.h"

#include <gtest/gtest.h>

namespace {

struct CoefficientCase {
    const char *name;
    std::int16_t type;
    double re;
    double beta;
    float pipeId;
    double c;     // expected C to 5 decimals, < 0 when not given
    double alpha; // expected α to 5 decimals, < 0 when not given
};

FlowCoefficients coefficientsOf(const CoefficientCase &k)
{
    if (k.type <= 2)
        return CalcOrificeC(k.type, k.re, k.beta, k.pipeId);
    if (k.type == 3)
        return {0.0, CalcVenaContractaAlpha(k.re, k.beta, k.pipeId)};
    if (k.type <= 6)
        return CalcNozzleC(k.type, k.re, k.beta);
    return CalcVenturiC(k.type, k.beta);
}

} // namespace

// Worked values at β = 0.5, Re = 10⁶, D = 100 mm unless stated; they agree
// with the tables of ISO 5167-2 and -3 (Annex A) to the digits given there.
TEST(DischargeCoefficients, WorkedValues)
{
    const CoefficientCase cases[] = {
        {"corner taps", 2, 1e6, 0.5, 100.0f, 0.60378, 0.62358},
        {"flange taps", 0, 1e6, 0.5, 100.0f, 0.60313, -1},
        {"corner taps, Re 1e5, D 50 (small-pipe term)", 2, 1e5, 0.5, 50.0f, 0.60916, -1},
        {"ISA 1932 nozzle", 5, 1e6, 0.5, 100.0f, 0.97656, -1},
        {"long-radius nozzle", 6, 1e6, 0.5, 100.0f, 0.99188, -1},
        {"vena-contracta taps", 3, 1e6, 0.5, 100.0f, -1, 0.62052},
        {"classical venturi, as cast", 7, 1e6, 0.5, 100.0f, 0.984, -1},
        {"classical venturi, machined", 8, 1e6, 0.5, 100.0f, 0.995, -1},
        {"classical venturi, rough welded", 9, 1e6, 0.5, 100.0f, 0.985, -1},
        {"venturi nozzle", 10, 1e6, 0.5, 100.0f, 0.97714, -1},
    };
    for (const CoefficientCase &k : cases) {
        SCOPED_TRACE(k.name);
        const FlowCoefficients result = coefficientsOf(k);
        if (k.c >= 0) {
            EXPECT_DOUBLE_EQ(RoundOff(result.c, 5), k.c);
        }
        if (k.alpha >= 0) {
            EXPECT_DOUBLE_EQ(RoundOff(result.alpha, 5), k.alpha);
        }
    }
}

TEST(DischargeCoefficients, FlowCoefficientIsCOverRootOfOneMinusBetaToTheFourth)
{
    for (std::int16_t type : {0, 1, 2}) {
        const FlowCoefficients k = CalcOrificeC(type, 2e5, 0.6, 150.0f);
        EXPECT_NEAR(k.alpha, k.c / std::sqrt(1.0 - 0.6 * 0.6 * 0.6 * 0.6), 1e-15);
    }
}

TEST(DischargeCoefficients, SmallPipeTermBelow7112mmOnly)
{
    // Corner taps do not depend on D otherwise, so the term shows alone.
    const double large = CalcOrificeC(2, 1e6, 0.5, 100.0f).c;
    EXPECT_EQ(CalcOrificeC(2, 1e6, 0.5, 71.12f).c, large);
    EXPECT_NEAR(CalcOrificeC(2, 1e6, 0.5, 50.0f).c - large, 0.011 * 0.25 * (2.8 - double(50.0f) / 25.4), 1e-15);
    EXPECT_GT(CalcOrificeC(2, 1e6, 0.5, 71.1f).c, large);
}

TEST(DischargeCoefficients, InvalidArgumentsRaiseCalcError)
{
    EXPECT_THROW(CalcOrificeC(0, 0.0, 0.5, 100.0f), CalcError);          // Re = 0
    EXPECT_THROW(CalcOrificeC(2, 1e6, 1.0, 100.0f), CalcError);          // β = 1
    EXPECT_THROW(CalcOrificeC(3, 1e6, 0.5, 100.0f), CalcError);          // not a tapped orifice
    EXPECT_THROW(CalcVenaContractaAlpha(0.0, 0.5, 100.0f), CalcError);
    EXPECT_THROW(CalcNozzleC(5, 0.0, 0.5), CalcError);
    EXPECT_THROW(CalcNozzleC(7, 1e6, 0.5), CalcError);
    EXPECT_THROW(CalcVenturiC(8, 1.0), CalcError);
    EXPECT_NO_THROW(CalcVenturiC(7, 0.5)); // the venturi types do not use Re
}

TEST(Expansibility, WorkedValuesAtKappa14X01Beta05)
{
    for (std::int16_t type : {0, 1, 2})
        EXPECT_DOUBLE_EQ(RoundOff(CalcExpansibility(type, 0.5, 0.1, 1.4).value(), 5), 0.97313);
    EXPECT_DOUBLE_EQ(RoundOff(CalcExpansibility(3, 0.5, 0.1, 1.4).value(), 5), 0.96915);
    for (std::int16_t type = 5; type <= 10; ++type)
        EXPECT_DOUBLE_EQ(RoundOff(CalcExpansibility(type, 0.5, 0.1, 1.4).value(), 5), 0.94055);
}

TEST(Expansibility, NoPressureDropAndTypesWithoutFormula)
{
    for (std::int16_t type : {0, 1, 2, 3})
        EXPECT_EQ(CalcExpansibility(type, 0.5, 0.0, 1.4).value(), 1.0);
    // The isentropic form divides by x.
    EXPECT_THROW(CalcExpansibility(5, 0.5, 0.0, 1.4), CalcError);
    EXPECT_FALSE(CalcExpansibility(4, 0.5, 0.1, 1.4).has_value());
    EXPECT_FALSE(CalcExpansibility(11, 0.5, 0.1, 1.4).has_value());
}
