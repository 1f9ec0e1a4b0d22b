// The first natural frequency of a tapered well from its static deflection
// (ASME PTC). The closed form loses its digits as the taper vanishes; the
// frequency must stay within 0.1 % of the same formula evaluated with 80
// significant digits, from relative tapers of 10⁻⁶ to 0.5.

#include "thermowell/thermowell_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double naturalFrequency(float delta)
{
    return std::sqrt(kTwGravity / double(delta)) / (2 * kTwPi);
}

// Dt 20 mm, E 2.0×10¹⁰ kgf/m², ρw 7900 kg/m³.
TaperedWell well(double boreRatio, double lengthRatio, double tipRatio, double relativeTaper)
{
    const double dt = 0.02;
    const double length = dt * lengthRatio;
    return {dt, dt * (1 + relativeTaper), dt * boreRatio, length, length * tipRatio, 2.0e10, 7900.0};
}

TEST(TaperDeflection, WithoutTaperTheUniformWellUnderItsOwnWeight)
{
    // δ → ρw A L⁴ / (8 E I) without a solid tip: d 6.5, L 300 mm.
    const float delta = CalcTaperDeflection(well(0.325, 15, 0.0, 1e-9));
    EXPECT_NEAR(delta, 1.4469e-5, 0.00005e-5);
    EXPECT_NEAR(naturalFrequency(delta), 131.03, 0.005);
}

TEST(TaperDeflection, SmallTapersOfAWellWithASolidTip)
{
    // T 6 mm; the taper Dr − Dt in mm.
    const std::pair<double, double> cases[] = {{0.1, 131.48}, {0.01, 130.71}, {0.001, 130.63}, {0.0001, 130.62}};
    for (const auto &[taper, frequency] : cases) {
        const TaperedWell w {0.02, 0.02 + taper / 1000, 0.0065, 0.3, 0.006, 2.0e10, 7900.0};
        EXPECT_NEAR(naturalFrequency(CalcTaperDeflection(w)), frequency, frequency * 0.001) << taper;
    }
}

TEST(TaperDeflection, AgainstTheFormulaInExtendedPrecision)
{
    // d/Dt, L/Dt, T/L, (Dr − Dt)/Dt and fn1 in Hz from the closed form
    // evaluated with 80 digits (mpmath).
    struct Case {
        double boreRatio, lengthRatio, tipRatio, taper, frequency;
    };
    const Case cases[] = {
        {0.9, 15, 0.05, 1e-6, 134.783068188},  {0.9, 15, 0.05, 1e-4, 134.831748265},
        {0.9, 15, 0.05, 2.9e-3, 136.198437795}, {0.9, 15, 0.05, 3.1e-3, 136.295322062},
        {0.9, 15, 0.05, 0.5, 282.266907108},    {0.9, 15, 0.05, -5e-3, 132.290855381},
        {0.9, 3, 0.2, 1e-5, 2447.49875531},     {0.9, 3, 0.2, 1e-3, 2457.26376134},
        {0.9, 3, 0.2, 1e-2, 2544.29380548},     {0.9, 3, 0.2, -1e-4, 2446.41128728},
        {0.8, 50, 0.02, 1e-6, 13.7350942635},   {0.8, 50, 0.02, 2.9e-3, 13.8152338438},
        {0.8, 50, 0.02, 0.1, 16.2906842732},    {0.5, 150, 0.01, 1e-5, 1.38710060631},
        {0.5, 150, 0.01, 3.1e-3, 1.39290090377}, {0.5, 150, 0.01, 0.5, 2.33391480021},
        {0.325, 15, 0.02, 1e-6, 130.621854547}, {0.325, 15, 0.02, 1e-3, 130.794265663},
        {0.325, 15, 0.02, 0.1, 148.036840287},  {0.2, 5, 0.0, 1e-4, 1143.85535217},
        {0.2, 5, 0.0, 2.9e-3, 1148.0992953},    {0.2, 5, 0.0, -5e-3, 1136.1324566},
    };
    for (const Case &c : cases) {
        const double fn = naturalFrequency(CalcTaperDeflection(well(c.boreRatio, c.lengthRatio, c.tipRatio, c.taper)));
        EXPECT_NEAR(fn, c.frequency, c.frequency * 0.001)
            << "d/Dt " << c.boreRatio << ", L/Dt " << c.lengthRatio << ", T/L " << c.tipRatio << ", taper " << c.taper;
    }
}

} // namespace
