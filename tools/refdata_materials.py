"""Temperature fits of Young's modulus, the allowable stress and the linear
expansion coefficient of the eight materials of Material.dat, fitted to the
published tables below.

Each property is stored as two cubics in the temperature T (°C),
value = a + b T + c T² + d T³, a low range up to a split temperature and a
high range from there on. For the modulus and the expansion the split is the
table temperature that gives the smallest largest deviation over both ranges
(each range holds at least five table points); the allowable stress is held
to the straight-line interpolation of its table at every 1 °C (see
stress_fit). Coefficients are rounded to 7 significant digits before the
deviations are computed, so the stated fit errors are those of the file.

Units as the material procedures read them: Young's modulus and the
allowable stress in kgf/mm², the linear expansion coefficient × 10⁶ in 1/°C.
"""

import numpy
from scipy.optimize import linprog

# --- Conversions (exact definitions) -------------------------------------------
PSI_IN_PA = 0.45359237 * 9.80665 / 0.0254 ** 2     # lbf/in² in Pa
KGF_PER_MM2_IN_PA = 9.80665e6                       # kgf/mm² in Pa
MSI_IN_KGF_PER_MM2 = 1e6 * PSI_IN_PA / KGF_PER_MM2_IN_PA
KSI_IN_MPA = 1e3 * PSI_IN_PA / 1e6                  # 6.894757 MPa
KSI_IN_KGF_PER_MM2 = 1e3 * PSI_IN_PA / KGF_PER_MM2_IN_PA


def f_to_c(t_f):
    return (t_f - 32.0) / 1.8


# --- Young's modulus --------------------------------------------------------------
# ASME B31.1 (1995), Appendix C, modulus of elasticity of ferrous materials,
# E in 10⁶ psi, as reproduced by The Engineering ToolBox, "Metals and Alloys -
# Young's Modulus of Elasticity" (https://www.engineeringtoolbox.com/
# young-modulus-d_773.html). The austenitic row from 500 °F on was checked
# against ASME B31.3 Table C-6 (public copy of the table,
# https://www.scribd.com/document/694045889/ASME-B31-3-COEF-C-6): equal.
# Carbon steel at 70 °F, 29.5 × 10⁶ psi = 203.4 GPa, is the value of B31.3
# Table C-6 too. The carbon-steel row of the table ends at 1100 °F.
MODULUS_TEMPS_F = (-325, -200, -100, 70, 200, 300, 400, 500, 600, 700, 800, 900,
                   1000, 1100, 1200)
MODULUS_MSI = {
    "carbon": (31.4, 30.8, 30.2, 29.5, 28.8, 28.3, 27.7, 27.3, 26.7, 25.5, 24.2, 22.4,
               20.4, 18.0),                                       # C <= 0.3 %
    "cr_mo_low": (31.6, 31.0, 30.4, 29.7, 29.0, 28.5, 27.9, 27.5, 26.9, 26.3, 25.5, 24.8,
                  23.9, 23.0, 21.8),                              # Cr 1/2 % - 2 %
    "cr_mo_2_25": (32.6, 32.0, 31.4, 30.6, 29.8, 29.4, 28.8, 28.3, 27.7, 27.1, 26.3, 25.6,
                   24.6, 23.7, 22.5),                             # Cr 2 1/4 % - 3 %
    "austenitic": (30.3, 29.7, 29.1, 28.3, 27.6, 27.0, 26.5, 25.8, 25.3, 24.8, 24.1, 23.5,
                   22.8, 22.1, 21.2),                             # TP304, 310, 316, 321, 347
}

# --- Linear expansion ---------------------------------------------------------------
# ASME B31.3 Table C-1, total linear thermal expansion between 70 °F and the
# temperature, in inches per 100 ft, as reproduced by Hyspan Precision
# Products, "Thermal Expansion of Materials (Inches/100 Feet)"
# (https://www.hyspan.com/thermal-expansion/); the public copy we could read
# ends at 800 °F. Columns: carbon steel, carbon-moly and low-chrome steels
# (through 3Cr-Mo); austenitic stainless 18Cr-8Ni; 25Cr-20Ni (from 70 °F).
# Cross-checked with the table of ASME B31.1 Appendix B reproduced by EFP
# (https://efp-web.com/pipe-thermal-expansion/), which agrees within
# 0.01 in/100 ft.
EXPANSION_TEMPS_F = (-325, -300, -250, -200, -150, -100, -50, 0, 50,
                     100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700,
                     750, 800)
EXPANSION_IN_PER_100FT = {
    "carbon": (-2.37, -2.24, -1.98, -1.71, -1.45, -1.15, -0.84, -0.49, -0.14,
               0.23, 0.61, 0.99, 1.40, 1.82, 2.26, 2.70, 3.16, 3.62, 4.11, 4.60, 5.11, 5.63,
               6.16, 6.70),
    "austenitic": (-3.85, -3.63, -3.19, -2.73, -2.27, -1.75, -1.24, -0.72, -0.21,
                   0.34, 0.90, 1.46, 2.03, 2.61, 3.20, 3.80, 4.41, 5.01, 5.62, 6.24, 6.87,
                   7.50, 8.15, 8.80),
    "cr25_ni20": (None, None, None, None, None, None, None, None, None,
                  0.32, 0.84, 1.37, 1.91, 2.45, 2.99, 3.53, 4.07, 4.61, 5.15, 5.69, 6.23,
                  6.77, 7.31, 7.85),
}
EXPANSION_REFERENCE_C = f_to_c(70.0)

# --- Allowable stress ------------------------------------------------------------
# ASME B31.3 Table A-1, basic allowable stress in tension S (ksi) of the ASTM
# grade nearest to each JIS grade, from the minimum temperature to 100 °F,
# then at the temperatures of STRESS_TEMPS_F, as transcribed in the public
# repository ChrisHoover7684/iE-Inspection-Platform
# (iE.Core/MaterialStress/Importers/B313StressImporter.cs, which agrees with
# iE.Core/Data/B31_3_Table_A-1C_Materials.xlsx of the same repository; the
# edition is not stated there). The A106 B and A312 TP304 rows were read there
# value by value (records 29 and 378).
STRESS_TEMPS_F = (100, 200, 300, 400, 500, 600) + tuple(range(650, 1501, 50))
ALLOWABLE_KSI = {
    "A106 B": (20.0, 20.0, 20.0, 19.9, 19.0, 17.9, 17.3, 16.7, 13.9, 11.4, 8.7, 5.9, 4.0,
               2.5, 1.6, 1.0),                                     # to 1100 °F
    "A335 P12": (20.0, 19.3, 18.1, 17.3, 16.7, 16.3, 16.0, 15.8, 15.5, 15.3, 14.9, 14.5,
                 11.3, 7.2, 4.5, 2.8, 1.8, 1.1),                   # to 1200 °F
    "A335 P22": (20.0, 18.7, 18.2, 18.0, 17.9, 17.9, 17.9, 17.9, 17.9, 17.7, 17.1, 13.6,
                 10.8, 8.0, 5.7, 3.8, 2.4, 1.4),                   # to 1200 °F
    "A312 TP304": (20.0, 20.0, 20.0, 18.6, 17.5, 16.6, 16.2, 15.8, 15.5, 15.2, 14.9, 14.6,
                   14.3, 14.0, 12.4, 9.8, 7.7, 6.1, 4.7, 3.7, 2.9, 2.3, 1.8, 1.4),
    "A312 TP316": (20.0, 20.0, 20.0, 19.3, 18.0, 17.0, 16.6, 16.3, 16.1, 15.9, 15.7, 15.6,
                   15.4, 15.3, 15.1, 12.4, 9.8, 7.4, 5.5, 4.1, 3.1, 2.3, 1.7, 1.3),
    # Seamless up to 3/8 in wall and welded.
    "A312 TP321": (20.0, 20.0, 20.0, 20.0, 19.3, 18.3, 17.8, 17.5, 17.2, 16.9, 16.7, 16.5,
                   16.4, 16.2, 9.6, 6.9, 5.0, 3.6, 2.6, 1.7, 1.1, 0.8, 0.5, 0.3),
    "A312 TP310S": (20.0, 20.0, 20.0, 20.0, 19.3, 18.5, 18.2, 17.9, 17.7, 17.4, 17.2, 16.9,
                    15.9, 9.9, 7.1, 5.0, 3.6, 2.5, 1.5, 0.8, 0.5, 0.4, 0.3, 0.2),
}
# Specified minimum tensile and yield strength of the ASTM grades, ksi:
# A106 B 60/35 (B31.3 Table A-1 as quoted by piping-world.com, "Allowable
# Stress for Piping Materials as per ASME B31.3"); A335 P12 60/32 and P22
# 60/30 (ASTM A335 tensile requirements as reproduced by lfpco.com and
# pipe-fittings.diytrade.com); A312 TP304, TP316, TP321, TP310S 75/30 (ASTM
# A312 table reproduced by Tioga Pipe, cwkl.tiogapipe.com/resources/
# stainlesspipechart.aspx).
ASTM_STRENGTH_KSI = {
    "A106 B": (60, 35), "A335 P12": (60, 32), "A335 P22": (60, 30),
    "A312 TP304": (75, 30), "A312 TP316": (75, 30), "A312 TP321": (75, 30), "A312 TP310S": (75, 30),
}
# Specified minimum tensile and yield strength of the JIS grades, N/mm²:
# STPG370 (JIS G 3454) and STPT370 (JIS G 3456) 370/215; STPA22 and STPA24
# (JIS G 3458) 410/205; SUS304TP, SUS316TP, SUS321TP, SUS310STP (JIS G 3459)
# 520/205. The public copies we read (bestarpipe.com and semetalgroup.com for
# G 3454, carbonsteelpipefittings.com for G 3456, sunnysteel.com for G 3458,
# machineu.com for G 3459) print the earlier edition's 38/22, 42/21 and
# 53/21 kgf/mm² with their conversions {373}/{216}, {412}/{206}, {520}/{206};
# the present editions round these down to the figures above, which we take
# as the lower ones.
JIS_STRENGTH_MPA = {
    "STPG370": (370, 215), "STPT370": (370, 215), "STPA22": (410, 205), "STPA24": (410, 205),
    "SUS304": (520, 205), "SUS316": (520, 205), "SUS321": (520, 205), "SUS310S": (520, 205),
}
# The lowest temperature of the stress fits, °C: the value to 100 °F is held
# from there. Ferritic grades -29 °C (-20 °F), austenitic -198 °C (-325 °F,
# the lowest temperature of the modulus table); below these the minimum
# temperature rules of the design code decide, not this table.
STRESS_LOWEST_C = {"ferritic": -29, "austenitic": -198}
# The largest relative deviation, either way, the stress fits may have from
# the straight-line interpolation of the scaled table (the interpolation
# ASME B31.3 allows between its table temperatures), measured at every 1 °C
# of the fitted span: where a fit cannot keep it over the whole row, its
# upper end is lowered until it does.
STRESS_FIT_LIMIT = 0.02

# Material → (modulus row, stress row, JIS grade, expansion row); the order
# of Material.dat.
MATERIAL_GROUPS = (
    ("carbon", "A106 B", "STPG370", "carbon"),          # STPG370 (C <= 0.25 %)
    ("carbon", "A106 B", "STPT370", "carbon"),          # STPT370 (C <= 0.25 %)
    ("cr_mo_low", "A335 P12", "STPA22", "carbon"),      # STPA22, 1Cr-0.5Mo
    ("cr_mo_2_25", "A335 P22", "STPA24", "carbon"),     # STPA24, 2.25Cr-1Mo
    ("austenitic", "A312 TP304", "SUS304", "austenitic"),
    ("austenitic", "A312 TP316", "SUS316", "austenitic"),
    ("austenitic", "A312 TP321", "SUS321", "austenitic"),
    ("austenitic", "A312 TP310S", "SUS310S", "cr25_ni20"),
)

MIN_POINTS_PER_RANGE = 5


def round7(x):
    return float("%.7g" % x)


def polyval(coefficients, t):
    a, b, c, d = coefficients
    return a + b * t + c * t * t + d * t * t * t


class Fit:
    """Two cubic ranges over a table, and the largest deviation from it (for
    the stress fits also its parts above and below the table)."""

    above = 0.0
    below = 0.0

    def __init__(self, low, split, high, low_coefficients, high_coefficients, error, error_text):
        self.low = low
        self.split = split
        self.high = high
        self.low_coefficients = low_coefficients
        self.high_coefficients = high_coefficients
        self.error = error
        self.error_text = error_text

    def value(self, t):
        return polyval(self.low_coefficients if t <= self.split else self.high_coefficients, t)

    def records(self):
        """The two fits as Material.dat items: lowest, highest, a, b, c, d."""
        return ([self.low, self.split] + list(self.low_coefficients),
                [self.split, self.high] + list(self.high_coefficients))


def _cubic(temps, values, weights):
    # Least squares in the power basis of T, solved on a scaled variable.
    scale = max(abs(t) for t in temps)
    x = numpy.array(temps) / scale
    w = numpy.array(weights)
    matrix = numpy.vander(x, 4, increasing=True) * w[:, None]
    solution, *_ = numpy.linalg.lstsq(matrix, numpy.array(values) * w, rcond=None)
    return tuple(round7(c / scale ** k) for k, c in enumerate(solution))


def _two_range_fit(temps, values, weights, deviation, lowest_split=None):
    """Best split of the table into two cubic ranges. deviation(coefficients,
    indices) gives the largest deviation of one range; splits below
    lowest_split (°C) are not tried."""
    best = None
    n = len(temps)
    for s in range(MIN_POINTS_PER_RANGE - 1, n - MIN_POINTS_PER_RANGE + 1):
        if lowest_split is not None and temps[s] < lowest_split:
            continue
        low_idx = list(range(0, s + 1))
        high_idx = list(range(s, n))
        low = _cubic([temps[i] for i in low_idx], [values[i] for i in low_idx],
                     [weights[i] for i in low_idx])
        high = _cubic([temps[i] for i in high_idx], [values[i] for i in high_idx],
                      [weights[i] for i in high_idx])
        error = max(deviation(low, low_idx), deviation(high, high_idx))
        if best is None or error < best[0]:
            best = (error, s, low, high)
    return best


def modulus_fit(row):
    """Young's modulus in kgf/mm²; error: largest relative deviation."""
    msi = MODULUS_MSI[row]
    temps = [f_to_c(t) for t in MODULUS_TEMPS_F[:len(msi)]]
    values = [m * MSI_IN_KGF_PER_MM2 for m in msi]

    def deviation(coefficients, indices):
        return max(abs(polyval(coefficients, temps[i]) / values[i] - 1) for i in indices)

    error, s, low, high = _two_range_fit(temps, values, [1.0] * len(temps), deviation)
    return Fit(round(temps[0]), round(temps[s]), round(temps[-1]), low, high, error,
               "%.2f %%" % (100 * error))


def expansion_fit(row):
    """Mean linear expansion coefficient from 70 °F (21.1 °C) × 10⁶ in 1/°C,
    fitted to the total expansion: α(T) (T − 21.1) against the table, least
    squares in the expansion itself (the two-decimal table gives the
    coefficient only roughly close to 70 °F). Error: largest deviation of the
    expansion in mm/m, and of the coefficient at the table points at least
    50 °F from 70 °F."""
    points = [(f_to_c(t), e) for t, e in zip(EXPANSION_TEMPS_F, EXPANSION_IN_PER_100FT[row])
              if e is not None]
    temps = [t for t, _ in points]
    strain = [e / 1200.0 * 1e6 for _, e in points]           # × 10⁶
    dt = [t - EXPANSION_REFERENCE_C for t in temps]
    alpha = [s / d for s, d in zip(strain, dt)]
    weights = [abs(d) for d in dt]

    def deviation(coefficients, indices):
        return max(abs(polyval(coefficients, temps[i]) * dt[i] - strain[i]) for i in indices)

    # The split stays clear of 70 °F, where the coefficient of the rounded
    # table is uncertain, so that the two ranges meet where both are sound.
    error, s, low, high = _two_range_fit(temps, alpha, weights, deviation,
                                         EXPANSION_REFERENCE_C + 70)
    lowest = round(temps[0]) if temps[0] < EXPANSION_REFERENCE_C else 20
    fit = Fit(lowest, round(temps[s]), round(temps[-1]), low, high, error, "")
    alpha_error = max(abs(fit.value(t) / a - 1) for t, a in zip(temps, alpha)
                      if abs(t - EXPANSION_REFERENCE_C) >= 50 / 1.8 - 1e-9)
    fit.error_text = "%.3f mm/m (%.1f %%)" % (error * 1e-3, 100 * alpha_error)
    return fit


def strength_factor(astm, jis):
    """The share of the ASTM grade's allowable stress the JIS grade takes:
    f = min(1, TS_JIS / TS_ASTM, YS_JIS / YS_ASTM), the strengths in MPa."""
    ts_astm, ys_astm = (k * KSI_IN_MPA for k in ASTM_STRENGTH_KSI[astm])
    ts_jis, ys_jis = JIS_STRENGTH_MPA[jis]
    return min(1.0, ts_jis / ts_astm, ys_jis / ys_astm)


def stress_points(astm, jis):
    """The scaled table in °C and kgf/mm², the value to 100 °F repeated at the
    lowest temperature of the fit."""
    ksi = ALLOWABLE_KSI[astm]
    f = strength_factor(astm, jis)
    lowest = STRESS_LOWEST_C["austenitic" if astm.startswith("A312") else "ferritic"]
    temps = [lowest] + [f_to_c(t) for t in STRESS_TEMPS_F[:len(ksi)]]
    values = [ksi[0] * f * KSI_IN_KGF_PER_MM2] + [k * f * KSI_IN_KGF_PER_MM2 for k in ksi]
    return temps, values


def interpolated_stress(astm, jis, t):
    """The scaled table at t °C, interpolated on a straight line between its
    temperatures over the whole row (held flat beyond its ends)."""
    temps, values = stress_points(astm, jis)
    return numpy.interp(t, temps, values)


def stress_grid(astm, jis, lowest, highest):
    """The temperatures at which a stress fit is held to the table: every
    1 °C of its span and the table temperatures within it (in the creep range
    the table falls by up to 2 % per °C, so its corners matter)."""
    temps, _ = stress_points(astm, jis)
    corners = [t for t in temps if lowest <= t <= highest]
    return numpy.union1d(numpy.arange(lowest, highest + 1, dtype=float), corners)


def stress_deviation(value, astm, jis, lowest, highest):
    """The largest relative deviation of value(t) above and below the
    interpolated table over the grid of lowest..highest °C: (above, below),
    both ≥ 0."""
    grid = stress_grid(astm, jis, lowest, highest)
    ratio = numpy.array([value(t) for t in grid]) / interpolated_stress(astm, jis, grid)
    return max(0.0, ratio.max() - 1), max(0.0, 1 - ratio.min())


def _minimax_cubic(temps, values):
    """The cubic of the smallest largest relative deviation from values at
    temps, by linear programming: minimise z with |p(t) / v − 1| ≤ z.
    Returns the rounded coefficients and z."""
    scale = max(abs(t) for t in temps)
    rows = numpy.vander(numpy.asarray(temps) / scale, 4, increasing=True) / numpy.asarray(values)[:, None]
    column = numpy.ones((len(temps), 1))
    bound = numpy.ones(len(temps))
    result = linprog([0, 0, 0, 0, 1],
                     A_ub=numpy.vstack([numpy.hstack([rows, -column]), numpy.hstack([-rows, -column])]),
                     b_ub=numpy.concatenate([bound, -bound]),
                     bounds=[(None, None)] * 4 + [(0, None)], method="highs")
    if not result.success:
        raise RuntimeError("stress fit: " + result.message)
    return tuple(round7(c / scale ** k) for k, c in enumerate(result.x[:4])), result.x[4]


def _stress_fit_over(astm, jis, lowest, highest, split_candidates):
    """The two minimax cubics over lowest..highest °C whose split balances
    their deviations. A range's deviation only grows as it widens, so the
    balance is found by bisection between the outer split candidates."""
    grid = stress_grid(astm, jis, lowest, highest)
    table = interpolated_stress(astm, jis, grid)

    def ranges(split):
        return (_minimax_cubic(grid[grid <= split], table[grid <= split]),
                _minimax_cubic(grid[grid >= split], table[grid >= split]))

    a, b = split_candidates
    while b - a > 1:
        middle = (a + b) // 2
        (_, low_error), (_, high_error) = ranges(middle)
        if low_error < high_error:
            a = middle
        else:
            b = middle
    best = None
    for split in (a, b):
        (low, _), (high, _) = ranges(split)
        fit = Fit(lowest, split, highest, low, high, 0.0, "")
        fit.above, fit.below = stress_deviation(fit.value, astm, jis, lowest, highest)
        fit.error = max(fit.above, fit.below)
        if best is None or fit.error < best.error:
            best = fit
    return best


def stress_fit(astm, jis):
    """Allowable stress in kgf/mm², held to the straight-line interpolation of
    the scaled table at every 1 °C: each range is the cubic of the smallest
    largest relative deviation, the split between the ranges is chosen to
    balance the two, and the upper end is lowered, table temperature by table
    temperature, until the fit keeps within STRESS_FIT_LIMIT both ways.
    Error: the larger of the deviations above and below."""
    temps, _ = stress_points(astm, jis)
    lowest = round(temps[0])
    for n in range(len(temps), 2 * MIN_POINTS_PER_RANGE - 2, -1):
        highest = round(temps[n - 1])
        fit = _stress_fit_over(astm, jis, lowest, highest, (round(temps[2]), round(temps[n - 3])))
        if fit.error <= STRESS_FIT_LIMIT:
            break
    fit.error_text = "+%.2f / −%.2f %%" % (100 * fit.above, 100 * fit.below)
    return fit


def material_fits():
    """For each material of Material.dat: (modulus Fit, stress Fit, expansion
    Fit)."""
    modulus = {row: modulus_fit(row) for row in MODULUS_MSI}
    expansion = {row: expansion_fit(row) for row in EXPANSION_IN_PER_100FT}
    stress = {(astm, jis): stress_fit(astm, jis) for _, astm, jis, _ in MATERIAL_GROUPS}
    return [(modulus[m], stress[astm, jis], expansion[e]) for m, astm, jis, e in MATERIAL_GROUPS]
