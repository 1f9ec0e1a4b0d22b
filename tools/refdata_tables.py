"""Hand-typed reference tables with their sources, and the tables derived from
published formulas: pipe dimensions, name lists, the unit table, materials and
the orifice tables."""

import math

import refdata_materials

# --- Pipe dimensions -------------------------------------------------------
# Outside diameter and wall thickness in mm. Columns, in the order of the
# schedule name list: SGP (JIS G 3452), 5S, 10S, 20S (JIS G 3459), Sch 10, 20,
# 30, 40, 60, 80, 100, 120, 140, 160 (JIS G 3454 / G 3455 / G 3456; the
# stainless Sch 40 to 160 of JIS G 3459 have the same walls). 0 = no such pipe
# in the standard, or (marked in data/README.md) not in the public copy of the
# table we worked from.
#            name    OD     SGP   5S    10S   20S   10   20   30   40    60    80    100   120   140   160
PIPE_TABLE = [
    ("6A",   10.5,  2.0,  0,    0,    0,    0,   0,   0,   1.7,  2.2,  2.4,  0,    0,    0,    0),
    ("8A",   13.8,  2.3,  0,    0,    0,    0,   0,   0,   2.2,  2.4,  3.0,  0,    0,    0,    0),
    ("10A",  17.3,  2.3,  1.2,  1.65, 2.0,  0,   0,   0,   2.3,  2.8,  3.2,  0,    0,    0,    0),
    ("15A",  21.7,  2.8,  1.65, 2.1,  2.5,  0,   0,   0,   2.8,  3.2,  3.7,  0,    0,    0,    4.7),
    ("20A",  27.2,  2.8,  1.65, 2.1,  2.5,  0,   0,   0,   2.9,  3.4,  3.9,  0,    0,    0,    5.5),
    ("25A",  34.0,  3.2,  1.65, 2.8,  3.0,  0,   0,   0,   3.4,  3.9,  4.5,  0,    0,    0,    6.4),
    ("32A",  42.7,  3.5,  1.65, 2.8,  3.0,  0,   0,   0,   3.6,  4.5,  4.9,  0,    0,    0,    6.4),
    ("40A",  48.6,  3.5,  1.65, 2.8,  3.0,  0,   0,   0,   3.7,  4.5,  5.1,  0,    0,    0,    7.1),
    ("50A",  60.5,  3.8,  1.65, 2.8,  3.5,  0,   3.2, 0,   3.9,  4.9,  5.5,  0,    0,    0,    8.7),
    ("65A",  76.3,  4.2,  2.1,  3.0,  3.5,  0,   4.5, 0,   5.2,  6.0,  7.0,  0,    0,    0,    9.5),
    ("80A",  89.1,  4.2,  2.1,  3.0,  4.0,  0,   4.5, 0,   5.5,  6.6,  7.6,  0,    0,    0,    11.1),
    ("90A",  101.6, 4.2,  2.1,  3.0,  4.0,  0,   4.5, 0,   5.7,  7.0,  8.1,  0,    0,    0,    12.7),
    ("100A", 114.3, 4.5,  2.1,  3.0,  4.0,  0,   4.9, 0,   6.0,  7.1,  8.6,  0,    11.1, 0,    13.5),
    ("125A", 139.8, 4.5,  2.8,  3.4,  5.0,  0,   5.1, 0,   6.6,  8.1,  9.5,  0,    12.7, 0,    15.9),
    ("150A", 165.2, 5.0,  2.8,  3.4,  5.0,  0,   5.5, 0,   7.1,  9.3,  11.0, 0,    14.3, 0,    18.2),
    ("200A", 216.3, 5.8,  2.8,  4.0,  6.5,  0,   6.4, 7.0, 8.2,  10.3, 12.7, 15.1, 18.2, 20.6, 23.0),
    ("250A", 267.4, 6.6,  3.4,  4.0,  6.5,  0,   6.4, 7.8, 9.3,  12.7, 15.1, 18.2, 21.4, 25.4, 28.6),
    ("300A", 318.5, 6.9,  4.0,  4.5,  6.5,  0,   6.4, 8.4, 10.3, 14.3, 17.4, 21.4, 25.4, 28.6, 33.3),
    ("350A", 355.6, 7.9,  0,    0,    0,    6.4, 7.9, 9.5, 11.1, 15.1, 19.0, 23.8, 27.8, 31.8, 35.7),
    ("400A", 406.4, 7.9,  0,    0,    0,    6.4, 7.9, 9.5, 12.7, 16.7, 21.4, 26.2, 30.9, 36.5, 40.5),
    ("450A", 457.2, 7.9,  0,    0,    0,    6.4, 7.9, 11.1, 14.3, 19.0, 23.8, 29.4, 34.9, 39.7, 45.2),
    ("500A", 508.0, 7.9,  0,    0,    0,    6.4, 9.5, 12.7, 15.1, 20.6, 26.2, 32.5, 38.1, 0,    50.0),
    ("550A", 558.8, 0,    0,    0,    0,    0,   0,   0,   15.9, 0,    28.6, 0,    41.3, 0,    54.0),
    ("600A", 609.6, 0,    0,    0,    0,    0,   0,   0,   17.5, 0,    31.0, 0,    46.0, 0,    59.5),
    ("650A", 660.4, 0,    0,    0,    0,    0,   0,   0,   18.9, 0,    34.0, 0,    49.1, 0,    64.2),
]

# Cells that the standards define but that our public copy of the tables did
# not show; they stay 0 and data/README.md lists them.
PIPE_CELLS_NOT_SOURCED = (
    "6A and 8A in 5S, 10S, 20S; 500A Sch 140; 550A to 650A in SGP, Sch 10, 20, 30, 60, 100, 140"
)

SCHEDULE_NAMES = ("SGP", "Sch5S", "Sch10S", "Sch20S", "Sch10", "Sch20", "Sch30", "Sch40",
                  "Sch60", "Sch80", "Sch100", "Sch120", "Sch140", "Sch160")
# Inch designations; the sheets append "in".
NOMINAL_SIZE_NAMES = ("1/8", "1/4", "3/8", "1/2", "3/4", "1", "1-1/4", "1-1/2", "2", "2-1/2",
                      "3", "3-1/2", "4", "5", "6", "8", "10", "12", "14", "16", "18", "20",
                      "22", "24", "26")
# Valve body sizes: the 25 pipe sizes (same positions, so the pipe picker can
# start at the body size) and two larger bodies.
BODY_SIZE_NAMES = tuple(n + "in" for n in NOMINAL_SIZE_NAMES) + ("28in", "30in")

# --- Name lists (OrvelConvertData.dat), 22 blocks in file order ---------------
NAME_BLOCKS = (
    ("液体", "気体", "蒸気"),
    ("kg/h", "m3/h", "L/h", "L/min", "t/h"),
    ("kg/h", "m3/h", "L/h", "L/min", "t/h", "Nm3/h", "Sm3/h"),
    ("kg/h", "t/h"),
    ("kPaG", "MPaG", "kgf/cm2G", "mmH2O", "mmHgA", "barG", "psiG"),
    ("℃", "ﾟＫ", "ﾟＦ"),
    ("kg/m3", "G"),
    ("kg/Nm3", "kg/m3", "分子量", "kg/Sm3", "比重(空気=1)"),
    ("kg/m3",),
    ("mPa・s", "cP", "cSt"),
    ("kPaA", "MPaA", "kgf/cm2A", "atm", "mmHgA", "barA", "psiA"),
    ("kPa", "mmH2O", "kgf/cm2", "mmHg", "psi", "mbar"),
    NOMINAL_SIZE_NAMES,
    SCHEDULE_NAMES,
    ("フランジタップオリフィス", "Ｄ･Ｄ/２タップオリフィス", "コーナータップオリフィス",
     "縮流タップオリフィス", "四分円オリフィス", "ＩＳＡノズル", "長円ノズル",
     "ベンチュリ管（鋳放し）", "ベンチュリ管（旋削）", "ベンチュリ管（板金溶接）",
     "ノズル型ベンチュリ管"),
    # Integral-orifice transmitter entries: model 0 in its three ranges, models
    # 1 and 2 (the sections of Integral.dat).
    ("伝送器0 500-21000mmH2O", "伝送器0 120-640mmH2O", "伝送器0 100-21000mmH2O",
     "伝送器1 (1/4円ノズル形)", "伝送器2"),
    # Integral orifice names by model, 7 each (models 0 and 1 have six), as
    # Integral.dat names them.
    tuple("No.%d" % i for i in range(1, 7)) + ("",)
    + tuple("No.%d" % i for i in range(1, 7)) + ("",)
    + tuple("No.%d" % i for i in range(1, 8)),
    # Vortex meter sizes, mm (integers).
    ("15", "25", "40", "50", "80", "100", "150", "200", "250", "300"),
    ("配管", "攪拌槽", "流速指定"),
    ("kgf/mm2", "N/mm2", "MPa"),
    ("B", "R", "S", "N", "K", "E", "J", "T", "Pt100", "JPt100"),
    BODY_SIZE_NAMES,
)

# --- Unit table (単位変換.dat) ------------------------------------------------
# value in the base unit = value × factor + offset. Factors are exact
# definitions or the values of NIST SP 811 (2008), Appendix B, and the SI
# Brochure (9th ed.); a few are derived from them as the comment says.
G = 9.80665                    # standard gravity, m/s² (definition)
LB = 0.45359237                # pound, kg (definition)
INCH = 0.0254                  # m (definition)
FT = 0.3048                    # m (definition)
LBF = LB * G                   # N
KGF = G                        # N
ATM = 101325.0                 # Pa (definition)
MMHG = 133.322387415           # Pa (conventional millimetre of mercury, SP 811)
MMH2O = G                      # Pa (conventional millimetre of water, 1 kg/m² × g)
CAL_IT = 4.1868                # J (International Table calorie)
CAL_TH = 4.184                 # J (thermochemical calorie)
BTU_IT = 1055.05585262         # J (SP 811)
US_GAL = 3.785411784e-3        # m³ (definition)
IMP_GAL = 4.54609e-3           # m³ (definition)
BARREL = 42 * US_GAL           # m³ (oil barrel, 42 US gal)
HOUR = 3600.0

UNIT_TABLE = [
    ("長さ", "m", [
        ("m", 1, 0), ("mm", 1e-3, 0), ("cm", 1e-2, 0), ("km", 1e3, 0), ("μm", 1e-6, 0),
        ("in", INCH, 0), ("ft", FT, 0), ("yd", 3 * FT, 0), ("mile", 1609.344, 0)]),
    ("面積", "m2", [
        ("m2", 1, 0), ("mm2", 1e-6, 0), ("cm2", 1e-4, 0), ("km2", 1e6, 0), ("a", 100, 0),
        ("ha", 1e4, 0), ("in2", INCH ** 2, 0), ("ft2", FT ** 2, 0), ("acre", 4046.8564224, 0)]),
    ("体積", "m3", [
        ("m3", 1, 0), ("L", 1e-3, 0), ("mL", 1e-6, 0), ("cm3", 1e-6, 0), ("in3", INCH ** 3, 0),
        ("ft3", FT ** 3, 0), ("gal(US)", US_GAL, 0), ("gal(UK)", IMP_GAL, 0), ("bbl", BARREL, 0)]),
    ("質量", "kg", [
        ("kg", 1, 0), ("g", 1e-3, 0), ("mg", 1e-6, 0), ("t", 1e3, 0), ("lb", LB, 0),
        ("oz", LB / 16, 0), ("ton(US)", 2000 * LB, 0), ("ton(UK)", 2240 * LB, 0)]),
    ("力", "N", [
        ("N", 1, 0), ("kN", 1e3, 0), ("dyn", 1e-5, 0), ("kgf", KGF, 0), ("tf", 1e3 * KGF, 0),
        ("lbf", LBF, 0)]),
    ("圧力", "Pa", [
        ("Pa", 1, 0), ("kPa", 1e3, 0), ("MPa", 1e6, 0), ("bar", 1e5, 0), ("mbar", 100, 0),
        ("kgf/cm2", KGF * 1e4, 0), ("atm", ATM, 0), ("mmHg", MMHG, 0), ("Torr", ATM / 760, 0),
        ("mmH2O", MMH2O, 0), ("mH2O", 1e3 * MMH2O, 0), ("inH2O", 25.4 * MMH2O, 0),
        ("inHg", 25.4 * MMHG, 0), ("psi", LBF / INCH ** 2, 0)]),
    ("温度", "℃", [
        ("℃", 1, 0), ("K", 1, -273.15), ("°F", 5 / 9, -160 / 9), ("°R", 5 / 9, -273.15)]),
    ("質量流量", "kg/h", [
        ("kg/h", 1, 0), ("kg/s", HOUR, 0), ("kg/min", 60, 0), ("t/h", 1e3, 0),
        ("t/d", 1e3 / 24, 0), ("g/s", 3.6, 0), ("lb/h", LB, 0), ("lb/s", LB * HOUR, 0)]),
    ("体積流量", "m3/h", [
        ("m3/h", 1, 0), ("m3/s", HOUR, 0), ("m3/min", 60, 0), ("L/h", 1e-3, 0),
        ("L/min", 0.06, 0), ("L/s", 3.6, 0), ("gal(US)/min", US_GAL * 60, 0),
        ("gal(UK)/min", IMP_GAL * 60, 0), ("ft3/h", FT ** 3, 0), ("ft3/min", FT ** 3 * 60, 0),
        ("bbl/d", BARREL / 24, 0)]),
    ("密度", "kg/m3", [
        ("kg/m3", 1, 0), ("g/cm3", 1e3, 0), ("kg/L", 1e3, 0), ("g/L", 1, 0),
        ("lb/ft3", LB / FT ** 3, 0), ("lb/gal(US)", LB / US_GAL, 0)]),
    ("粘度", "mPa・s", [
        ("mPa・s", 1, 0), ("Pa・s", 1e3, 0), ("cP", 1, 0), ("P", 100, 0),
        ("kgf・s/m2", KGF * 1e3, 0), ("lbf・s/ft2", LBF / FT ** 2 * 1e3, 0)]),
    ("動粘度", "mm2/s", [
        ("mm2/s", 1, 0), ("m2/s", 1e6, 0), ("cSt", 1, 0), ("St", 100, 0), ("m2/h", 1e6 / HOUR, 0),
        ("ft2/s", FT ** 2 * 1e6, 0)]),
    ("速度", "m/s", [
        ("m/s", 1, 0), ("m/min", 1 / 60, 0), ("m/h", 1 / HOUR, 0), ("km/h", 1 / 3.6, 0),
        ("ft/s", FT, 0), ("ft/min", FT / 60, 0), ("kn", 1852 / HOUR, 0)]),
    ("エネルギー", "J", [
        ("J", 1, 0), ("kJ", 1e3, 0), ("MJ", 1e6, 0), ("Wh", HOUR, 0), ("kWh", HOUR * 1e3, 0),
        ("cal", CAL_IT, 0), ("kcal", CAL_IT * 1e3, 0), ("cal(th)", CAL_TH, 0),
        ("kgf・m", KGF, 0), ("Btu", BTU_IT, 0), ("ft・lbf", FT * LBF, 0)]),
    ("動力", "kW", [
        ("kW", 1, 0), ("W", 1e-3, 0), ("MW", 1e3, 0), ("PS", 0.73549875, 0),
        ("HP", 0.74569987158227022, 0), ("kgf・m/s", KGF * 1e-3, 0)]),
    ("熱流量", "W", [
        ("W", 1, 0), ("kW", 1e3, 0), ("kcal/h", CAL_IT * 1e3 / HOUR, 0),
        ("Mcal/h", CAL_IT * 1e6 / HOUR, 0), ("Btu/h", BTU_IT / HOUR, 0),
        ("冷凍トン(US)", 12000 * BTU_IT / HOUR, 0)]),
    ("熱伝導率", "W/(m・K)", [
        ("W/(m・K)", 1, 0), ("kcal/(m・h・℃)", CAL_IT * 1e3 / HOUR, 0),
        ("Btu/(ft・h・°F)", BTU_IT / HOUR / FT / (5 / 9), 0)]),
    ("比熱", "kJ/(kg・K)", [
        ("kJ/(kg・K)", 1, 0), ("J/(kg・K)", 1e-3, 0), ("kcal/(kg・℃)", CAL_IT, 0),
        ("Btu/(lb・°F)", BTU_IT / LB / (5 / 9) * 1e-3, 0)]),
    ("時間", "s", [
        ("s", 1, 0), ("min", 60, 0), ("h", HOUR, 0), ("d", 86400, 0)]),
]


# --- Materials (Material.dat) ---------------------------------------------------
# Density: the density that the JIS pipe standards use to compute the mass
# per metre (JIS G 3452/3454/3455/3456/3458: 7.85 g/cm³ for carbon and
# Cr-Mo steel; JIS G 3459: 7.93 g/cm³ for SUS304 and SUS321, 7.98 g/cm³ for
# SUS316 and SUS310S), held constant over the fit range (thermal expansion
# neglected; it changes the density by less than 1.5 % up to 500 °C).
# Young's modulus and expansion: fitted in refdata_materials.py. Allowable
# stress: not filled (see README).
MATERIALS = [
    ("炭素鋼 STPG370", 7850.0),
    ("炭素鋼 STPT370", 7850.0),
    ("1Cr-0.5Mo鋼 STPA22", 7850.0),
    ("2.25Cr-1Mo鋼 STPA24", 7850.0),
    ("SUS304", 7930.0),
    ("SUS316", 7980.0),
    ("SUS321", 7930.0),
    ("SUS310S", 7980.0),
]
DENSITY_RANGE_C = (-200, 800)


def material_table():
    """Names and the 8 fits of each material: density (0, 1), Young's modulus
    (2, 3), allowable stress (4, 5), expansion coefficient (6, 7)."""
    names = [name for name, _ in MATERIALS]
    fits = []
    empty = ["", "", "", "", "", ""]
    for (_, density), (modulus, stress, expansion) in zip(MATERIALS, refdata_materials.material_fits()):
        low = [DENSITY_RANGE_C[0], DENSITY_RANGE_C[1], density, 0, 0, 0]
        material = [low, list(empty)]
        material += [list(record) for record in modulus.records()]
        material += [list(record) for record in stress.records()]
        material += [list(record) for record in expansion.records()]
        fits.append(material)
    return names, fits


# --- Orifice.dat -------------------------------------------------------------------
# Limits per element type: lowest and highest β, smallest and largest pipe
# inner diameter in mm.
ELEMENT_LIMITS = [
    (0.1, 0.75, 50, 1000),     # 0 flange taps: ISO 5167-2:2003 5.3.1 (JIS Z 8762-2)
    (0.1, 0.75, 50, 1000),     # 1 D and D/2 taps: the same
    (0.1, 0.75, 50, 1000),     # 2 corner taps: the same
    (0.1, 0.8, 50, 750),       # 3 vena-contracta taps: the span of the sheet's own
                               #   tap and Reynolds-limit tables (no ISO limits)
    (0.245, 0.6, 25, 500),     # 4 quadrant edge: ISO/TR 15377, quarter-circle plates
    (0.3, 0.8, 50, 500),       # 5 ISA 1932 nozzle: ISO 5167-3:2003 5.1.6.2
    (0.2, 0.8, 50, 630),       # 6 long-radius nozzle: ISO 5167-3:2003 5.2.6.2
    (0.3, 0.75, 100, 800),     # 7 venturi, as-cast convergent: ISO 5167-4:2003 5.5.2
    (0.4, 0.75, 50, 250),      # 8 venturi, machined convergent: ISO 5167-4:2003 5.5.3
    (0.4, 0.7, 200, 1200),     # 9 venturi, rough-welded convergent: ISO 5167-4:2003 5.5.4
    (0.316, 0.775, 65, 500),   # 10 venturi nozzle: ISO 5167-3:2003 5.3.4
]


def quadrant_c(beta):
    """Discharge coefficient of the quarter-circle (quadrant-edge) orifice,
    ISO/TR 15377 (also BS 1042-1.2:1989)."""
    return 0.73823 + 0.3309 * beta - 1.1615 * beta ** 2 + 1.5084 * beta ** 3


def quadrant_radius_over_d(beta):
    """Profile radius over the bore, r/d, of the quarter-circle orifice,
    ISO/TR 15377 (radius equation of the quarter-circle plate)."""
    return 3.17e-6 * math.exp(16.8 * beta) + 0.0554 * math.exp(1.016 * beta) + 0.029


def quadrant_re_limits(beta):
    """Pipe Reynolds number limits of the quarter-circle orifice, ISO/TR 15377:
    1000 β + 9.4e6 (β − 0.24)^8 ≤ Re_D ≤ 1e5 β."""
    return 1e5 * beta, 1000 * beta + 9.4e6 * (beta - 0.24) ** 8


QUADRANT_RE_BETAS = (0.2, 0.3, 0.4, 0.5, 0.6, 0.7)


def orifice_tables():
    quadrant = []
    for i in range(101):
        beta = round(0.2 + 0.005 * i, 3)
        alpha = quadrant_c(beta) / math.sqrt(1 - beta ** 4)
        quadrant.append((beta, float("%.6g" % (alpha * beta * beta)),
                         float("%.6g" % (beta * quadrant_radius_over_d(beta)))))
    quadrant_re = []
    for beta in QUADRANT_RE_BETAS:
        upper, lower = quadrant_re_limits(beta)
        quadrant_re.append((float("%.6g" % upper), float("%.6g" % round(lower))))
    return {
        "limits": [tuple(float(v) for v in row) for row in ELEMENT_LIMITS],
        # The downstream tap distances of the vena-contracta orifice are not
        # in a public table we could check: left empty (README).
        "vc_tap": [""] * 15,
        "quadrant": quadrant,
        "quadrant_re": quadrant_re,
    }
