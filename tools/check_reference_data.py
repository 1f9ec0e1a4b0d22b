#!/usr/bin/python3
"""Checks the shipped reference data files of data/:

1. the generator scripts rebuild every generated file byte for byte;
2. each file reads with the syntax of the loaders, value count exact and
   nothing left over, CR LF line ends, code page 932;
3. sample values agree with their published sources.

Prints each failed check and a closing "N passed, M failed" line; the exit
status is 0 only when nothing failed.
"""

import math
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import make_reference_data  # noqa: E402
import refdata_materials  # noqa: E402
import refdata_tables  # noqa: E402
from seqfile import EndOfFile, SeqReader, leading_number  # noqa: E402

DATA_DIR = make_reference_data.SOURCE_DATA_DIR
GENERATED = ("PipeThickness.dat", "OrvelConvertData.dat", "単位変換.dat", "Liqprop.dat",
             "Gasprop.dat", "Steam.dat", "Material.dat", "Orifice.dat")

passed = 0
failed = 0


def check(condition, what):
    global passed, failed
    if condition:
        passed += 1
    else:
        failed += 1
        print("FAILED: " + what)


def shipped(name):
    with open(os.path.join(DATA_DIR, name), "rb") as f:
        return f.read()


def round_off(x, n):
    """RoundOff of the suite: half up to n decimals."""
    scale = 10.0 ** n
    return math.floor(abs(x) * scale + 0.5) / scale * (1 if x >= 0 else -1)


# --- 1. regeneration --------------------------------------------------------------

def check_regeneration():
    with tempfile.TemporaryDirectory() as out:
        make_reference_data.main(["make_reference_data.py", out])
        for name in GENERATED:
            path = os.path.join(DATA_DIR, name)
            if not os.path.exists(path):
                check(False, "%s is not shipped in data/" % name)
                continue
            with open(os.path.join(out, name), "rb") as f:
                fresh = f.read()
            check(fresh == shipped(name),
                  "%s differs from what tools/make_reference_data.py generates" % name)


# --- 2. syntax and counts, as the loaders read --------------------------------------

def read_values(name, count, kind="text"):
    data = shipped(name)
    check(b"\n" not in data.replace(b"\r\n", b""), "%s has a line end other than CR LF" % name)
    reader = SeqReader(data)
    values = []
    try:
        for _ in range(count):
            values.append(reader.read_text() if kind == "text" else reader.read_number())
    except EndOfFile:
        check(False, "%s ends after %d of %d values" % (name, len(values), count))
        return values
    check(reader.at_end(), "%s holds more than the %d values its loader reads" % (name, count))
    return values


def check_unit_table():
    reader = SeqReader(shipped("単位変換.dat"))
    categories = 0
    try:
        while not reader.at_end():
            name = reader.read_text()
            last = int(reader.read_number())
            base = int(reader.read_number())
            check(categories < 30, "単位変換.dat holds more than 30 categories")
            check(0 <= last <= 50, "category %s: unit count %d outside 1..51" % (name, last + 1))
            check(0 <= base <= last, "category %s: base unit index %d outside its units" % (name, base))
            for u in range(last + 1):
                unit = reader.read_text()
                factor = reader.read_number()
                offset = reader.read_number()
                check(unit != "" and factor != 0, "category %s: unit %d is empty or has factor 0" % (name, u))
                if u == base:
                    check(factor == 1 and offset == 0,
                          "category %s: base unit %s is not factor 1, offset 0" % (name, unit))
            categories += 1
    except EndOfFile:
        check(False, "単位変換.dat ends inside a category block")
    check(categories > 0, "単位変換.dat holds no category")
    return categories


# --- 3. values against their sources -------------------------------------------------

def water_density_h2o(t):
    """Liquid density formula "H2O" of the property procedures, below 230 °C."""
    rho = 1006.4 - 0.25 * t - 0.0023 * t * t
    if t < 61:
        rho -= 6.55 - 0.295 * t + 0.00471 * t * t - 2.72e-05 * t ** 3
    return rho


MSI_IN_KGF_PER_MM2 = 0.45359237 * 9.80665 / 0.0254 ** 2 / 9.80665  # 10⁶ psi in kgf/mm²
KSI_IN_KGF_PER_MM2 = MSI_IN_KGF_PER_MM2 / 1000

# (material, °F, ksi) of ASME B31.3 Table A-1: A106 B for STPG370 and STPT370,
# A335 P12 for STPA22, A335 P22 for STPA24, A312 TP304, TP316, TP321, TP310S
# for the stainless grades.
STRESS_SAMPLES = (
    (0, 100, 20.0), (0, 600, 17.9), (0, 900, 5.9),
    (1, 200, 20.0), (1, 500, 19.0), (1, 800, 11.4),
    (2, 200, 19.3), (2, 700, 15.8), (2, 1000, 7.2),
    (3, 300, 18.2), (3, 650, 17.9), (3, 800, 17.7),
    (4, 100, 20.0), (4, 400, 18.6), (4, 1000, 14.0),
    (5, 300, 20.0), (5, 650, 16.6), (5, 1050, 15.1),
    (6, 400, 20.0), (6, 700, 17.5), (6, 1000, 16.2),
    (7, 100, 20.0), (7, 600, 18.5), (7, 1000, 9.9),
)


def material_fits(materials, m, prop):
    """The low and high fit of a property: six items each."""
    def fit(index):
        start = 8 + m * 48 + index * 6
        return materials[start:start + 6]
    return fit(prop * 2), fit(prop * 2 + 1)


def material_range(materials, m, prop):
    """The temperatures the material procedures accept for a property: the
    low fit's lowest up to the larger highest temperature."""
    low, high = material_fits(materials, m, prop)
    lowest, up_low, up_high = (leading_number(low[0]), leading_number(low[1]),
                               leading_number(high[1]))
    return lowest, (up_low if up_low > up_high or high[1] == "" else up_high)


def material_value(materials, m, prop, t):
    """A material property at t °C as the material procedures evaluate it:
    range check, low fit up to its highest temperature, else the high fit.
    None outside the range."""
    low, high = material_fits(materials, m, prop)
    lowest, upper = material_range(materials, m, prop)
    up_low = leading_number(low[1])
    if t < lowest or t > upper:
        return None
    a, b, c, d = (leading_number(v) for v in (low if t <= up_low else high)[2:6])
    return a + b * t + c * t * t + d * t ** 3


def check_material_values(materials):
    # Young's modulus, ASME B31.3 Table C-6: carbon steel (C <= 0.3 %) 29.5 × 10⁶ psi
    # (203.4 GPa) at 70 °F; austenitic steels 25.8 at 500 °F and 22.8 at 1000 °F;
    # within the 0.3 % fit error of README.md.
    for m, t_f, msi in ((0, 70, 29.5), (1, 70, 29.5), (4, 500, 25.8), (5, 1000, 22.8)):
        e = material_value(materials, m, 1, (t_f - 32) / 1.8)
        check(e is not None and abs(e / (msi * MSI_IN_KGF_PER_MM2) - 1) < 0.003,
              "Young's modulus of material %d at %d °F is not %.1f × 10⁶ psi" % (m, t_f, msi))
    # Linear expansion, ASME B31.3 Table C-1 (inches per 100 ft from 70 °F): carbon
    # and low-chrome steels 2.70 at 400 °F, 18Cr-8Ni 8.80 at 800 °F, 25Cr-20Ni 4.61
    # at 500 °F; the mean coefficient times (T - 21.1 °C) within 0.02 mm/m.
    for m, t_f, inches in ((0, 400, 2.70), (3, 400, 2.70), (4, 800, 8.80), (7, 500, 4.61)):
        t = (t_f - 32) / 1.8
        alpha = material_value(materials, m, 3, t)
        check(alpha is not None and abs(alpha * (t - (70 - 32) / 1.8) - inches / 1200 * 1e6) < 20,
              "expansion of material %d from 70 to %d °F is not %.2f in/100 ft" % (m, t_f, inches))
    # The program reads the coefficient × 10⁶: 18Cr-8Ni from 70 to 200 °F is
    # 1.46 in/100 ft, a mean 16.85 × 10⁻⁶ /°C.
    sus304 = material_value(materials, 4, 3, (200 - 32) / 1.8)
    check(sus304 is not None and abs(sus304 - 16.85) < 0.35, "SUS304 expansion coefficient at 93 °C is off")
    # Allowable stress, ASME B31.3 Table A-1 (ksi) of the nearest ASTM grade at
    # three table temperatures, scaled to the JIS grade by its specified
    # strengths: the fit within the 2 % of README.md.
    for m, t_f, ksi in STRESS_SAMPLES:
        astm, jis = refdata_materials.MATERIAL_GROUPS[m][1:3]
        expected = ksi * refdata_materials.strength_factor(astm, jis) * KSI_IN_KGF_PER_MM2
        s = material_value(materials, m, 2, (t_f - 32) / 1.8)
        check(s is not None and abs(s / expected - 1) <= 0.02,
              "allowable stress of material %d at %d °F is not %.1f ksi scaled (%.3f kgf/mm²)"
              % (m, t_f, ksi, expected))
    # Between the table temperatures B31.3 allows straight-line interpolation:
    # at every 1 °C of its span each stress fit keeps within the stated
    # deviation of the interpolated, scaled row, above (the unsafe side) and
    # below.
    limit = refdata_materials.STRESS_FIT_LIMIT
    for m, (_, astm, jis, _) in enumerate(refdata_materials.MATERIAL_GROUPS):
        lowest, upper = material_range(materials, m, 2)
        above, below = refdata_materials.stress_deviation(
            lambda t: material_value(materials, m, 2, t), astm, jis, lowest, upper)
        check(above <= limit and below <= limit,
              "allowable stress of material %d lies %.2f %% above or %.2f %% below the "
              "interpolated table between %g and %g °C" % (m, 100 * above, 100 * below, lowest, upper))
    # Carbon steel modulus ends with its table at 1100 °F (593 °C).
    check(material_value(materials, 0, 1, 594) is None and material_value(materials, 0, 1, 593),
          "carbon-steel modulus range does not end at 593 °C")


def check_values():
    pipe = read_values("PipeThickness.dat", 25 * 15, "number")
    names = read_values("OrvelConvertData.dat", 180)
    sizes = names[sum(len(b) for b in refdata_tables.NAME_BLOCKS[:12]):][:25]
    schedules = names[sum(len(b) for b in refdata_tables.NAME_BLOCKS[:13]):][:14]
    if len(pipe) == 375 and len(names) == 180:
        row = lambda i: pipe[i * 15:(i + 1) * 15]  # noqa: E731
        # JIS G 3454: 50A (2B) has OD 60.5 mm, Sch 40 wall 3.9 mm; 100A 114.3 / 6.0.
        check(schedules[7] == "Sch40", "schedule at list position 7 is %r, not Sch40" % schedules[7])
        check(sizes[8] == "2" and sizes[12] == "4", "size rows 8 and 12 are not 2 and 4 inch")
        check(row(8)[0] == 60.5 and row(8)[1 + 7] == 3.9, "50A Sch 40 is not 60.5 / 3.9 mm")
        check(row(12)[0] == 114.3 and row(12)[1 + 7] == 6.0, "100A Sch 40 is not 114.3 / 6.0 mm")
        check(round_off(row(8)[0] - 2 * row(8)[8], 3) == 52.7, "50A Sch 40 inner diameter is not 52.7 mm")
        check(row(24)[0] == 660.4, "size row 24 is not 650A (660.4 mm)")
        check(all(row(i)[0] < row(i + 1)[0] for i in range(24)), "outside diameters do not rise row by row")
        for i in range(25):
            walls = row(i)[1:]
            check(all(0 <= w < row(i)[0] / 2 for w in walls), "row %d holds an impossible wall" % i)
        names_pressure = names[15:22]
        check(all(n for n in names_pressure), "a pressure unit name is empty")

    liquids = read_values("Liqprop.dat", 24 + 50 * 24)
    gases = read_values("Gasprop.dat", 24 + 50 * 24)
    if len(liquids) == 1224:
        water = liquids[24:48]
        check(water[0] == "水" and water[1] == "H2O", "liquid record 0 is not water with formula H2O")
        # Water density near 998.2 kg/m³ at 20 °C (IAPWS-95: 998.21), through the
        # property procedure's formula and its 1-decimal rounding.
        check(round_off(water_density_h2o(20.0), 1) == 998.2, "water density at 20 °C is not 998.2")
        # Above 230 °C the record's type-3 coefficients: IAPWS-IF97 saturated water
        # at 300 °C is 712.1 kg/m³.
        a, b, c, d = (leading_number(v) for v in water[2:6])
        check(abs(a - b * 300 - c / (d - 300) - 712.1) < 1.0, "water density at 300 °C is not 712 kg/m³")
        methanol = liquids[24 + 2 * 24:24 + 3 * 24]
        a, b, c, d = (leading_number(v) for v in methanol[2:6])
        # Methanol at 20 °C: 791.3 kg/m³ (CRC Handbook); the DIPPR equation behind the
        # fit gives 794.4, so the two published values differ by 0.4 %.
        check(abs((a + b * 20 + c * 400 + d * 8000) / 791.3 - 1) < 0.005, "methanol density at 20 °C is off")
        a, b, c = (leading_number(v) for v in methanol[17:20])
        # Methanol normal boiling point 64.7 °C: vapour pressure 1.03323 kgf/cm².
        check(abs(10 ** (a - b / (c + 64.7)) / 1.03323 - 1) < 0.02, "methanol boiling point is off")
        filled = sum(1 for i in range(50) if liquids[24 + i * 24])
        check(filled >= 25, "fewer than 25 liquids are registered")
    if len(gases) == 1224:
        air = gases[24:48]
        # Air at 0 °C: 17.2 µPa·s (Kadoya et al., J. Phys. Chem. Ref. Data 14 (1985) 947).
        check(abs(leading_number(air[7]) / 0.0172 - 1) < 0.01, "air viscosity at 0 °C is off")
        nitrogen = gases[48:72]
        a, b, c, d = (leading_number(v) for v in nitrogen[14:18])
        cp = a + b * 298.15 + c * 298.15 ** 2 + d * 298.15 ** 3
        # Nitrogen ideal-gas Cp at 298.15 K: 29.12 J/(mol·K) = 6.960 cal/(mol·K).
        check(abs(cp / 6.960 - 1) < 0.005, "nitrogen heat capacity at 25 °C is off")
        check(abs(round(cp / (cp - 1.9865), 2) - 1.40) < 0.005, "nitrogen isentropic exponent is not 1.40")
        filled = sum(1 for i in range(50) if gases[24 + i * 24])
        check(filled >= 25, "fewer than 25 gases are registered")

    steam = read_values("Steam.dat", 20, "number")
    if len(steam) == 20:
        from iapws import IAPWS97
        # (P kgf/cm² abs, T °C, region): the steam viscosity table against the
        # IAPWS 2008 viscosity formulation, within the fit error of README.md.
        for p, t, region in ((150, 500, 0), (10, 200, 1), (70, 300, 2), (20, 400, 3),
                             (50, 700, 4), (1.03323, 150, 1)):
            g = steam[region * 4:region * 4 + 4]
            mu = g[0] * p * t + g[1] * p + g[2] * t + g[3]
            ref = IAPWS97(P=p * 0.0980665, T=t + 273.15).mu * 1e3
            check(abs(mu / ref - 1) < 0.03,
                  "steam viscosity at %g kgf/cm², %g °C: %.5f against IAPWS %.5f" % (p, t, mu, ref))

    orifice = read_values("Orifice.dat", 374, "number")
    if len(orifice) == 374:
        limits = orifice[:44]
        check(limits[0:4] == [0.1, 0.75, 50, 1000], "flange-tap limits are not those of ISO 5167-2")
        quad = orifice[44 + 15:44 + 15 + 303]
        betas, s_values, radii = quad[0::3], quad[1::3], quad[2::3]
        check(all(abs(betas[i] - (0.2 + 0.005 * i)) < 1e-9 for i in range(101)),
              "quadrant table rows are not β = 0.200 + 0.005 i")
        check(all(s_values[i] < s_values[i + 1] for i in range(100)), "quadrant S does not rise")
        check(all(radii[i] < radii[i + 1] for i in range(100)), "quadrant radius does not rise")
        # The sheet accepts S up to 0.503: the table must reach it.
        check(s_values[100] >= 0.503, "quadrant table ends below S = 0.503")
        # Its lower limit 0.0305 lies 0.0003 below the ISO/TR 15377 value at
        # β = 0.2 (0.030825); README.md explains the gap.
        c = 0.73823 + 0.3309 * 0.2 - 1.1615 * 0.04 + 1.5084 * 0.008
        check(abs(s_values[0] - c / math.sqrt(1 - 0.2 ** 4) * 0.04) < 1e-6,
              "quadrant S at β = 0.2 is not that of ISO/TR 15377")
        re_rows = orifice[362:374]
        check(re_rows[0:2] == [20000, 200], "quadrant Reynolds limits at β = 0.2 are not 20000 / 200")

    materials = read_values("Material.dat", 8 + 384)
    if len(materials) == 392:
        check(all(materials[:8]), "a material name is empty")
        check(leading_number(materials[8 + 5 * 48 + 2]) == 7980, "SUS316 density is not 7980 kg/m³")
        check_material_values(materials)

    check(check_unit_table() >= 15, "the unit table holds fewer than 15 categories")
    reader = SeqReader(shipped("単位変換.dat"))
    check(reader.read_text() == "長さ", "the first unit category is not length")


def main():
    check_regeneration()
    check_values()
    print("%d passed, %d failed" % (passed, failed))
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
