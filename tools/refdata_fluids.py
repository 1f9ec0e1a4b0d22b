"""Registered liquids and gases (Liqprop.dat, Gasprop.dat) and the steam
viscosity table (Steam.dat): fits of the formula forms that the property
procedures evaluate to published correlations.

Sources:
- tools/refdata/perry_dippr.tsv: DIPPR coefficients of Perry's Chemical
  Engineers' Handbook, 8th ed., Tables 2-8, 2-32, 2-312, 2-313.
- tools/refdata/poling_cp.tsv: ideal-gas heat capacities of Poling,
  Prausnitz & O'Connell, The Properties of Gases and Liquids, 5th ed.
- Water and steam: IAPWS-IF97 and the IAPWS 2008 viscosity formulation
  (python3-iapws).
Every fit reports its largest relative deviation from its source over its
temperature range; tools/check_reference_data.py prints them.
"""

import math
import os

import numpy as np
from scipy import optimize

from seqfile import general_number

HERE = os.path.dirname(os.path.abspath(__file__))
R_CAL = 8.314462618 / 4.184          # gas constant, cal/(mol·K)
KGF_CM2 = 98066.5                    # Pa
T0 = 273.15

# IUPAC abridged standard atomic weights (2021).
ATOMIC_WEIGHT = {"H": 1.008, "He": 4.0026, "C": 12.011, "N": 14.007, "O": 15.999,
                 "Ne": 20.180, "S": 32.06, "Cl": 35.45, "Ar": 39.95}


def molar_mass(formula):
    total = 0.0
    for element, count in formula:
        total += ATOMIC_WEIGHT[element] * count
    return total


def _load(name):
    rows = {}
    with open(os.path.join(HERE, "refdata", name), encoding="utf-8") as f:
        for line in f:
            if not line.strip() or line.startswith("#"):
                continue
            yield line.rstrip("\n").split("\t")
    return rows


def perry():
    table = {}
    for cols in _load("perry_dippr.tsv"):
        key, kind = cols[0], cols[1]
        c = [float(v) if v else 0.0 for v in cols[2:7]]
        table[(key, kind)] = (c, float(cols[7]), float(cols[8]))
    return table


def poling():
    table = {}
    for cols in _load("poling_cp.tsv"):
        table[cols[0]] = (float(cols[1]), float(cols[2]), [float(v) for v in cols[3:8]])
    return table


PERRY = perry()
POLING = poling()


def dippr101(c, t):
    return math.exp(c[0] + c[1] / t + c[2] * math.log(t) + c[3] * t ** c[4])


def dippr102(c, t):
    return c[0] * t ** c[1] / (1 + c[2] / t + c[3] / t ** 2)


def dippr105(c, t):
    return c[0] / c[1] ** (1 + (1 - t / c[2]) ** c[3])


def num(value, digits=7):
    return general_number(value, digits)


def _grid(lo, hi, n=241):
    return np.linspace(lo, hi, n)


def _max_rel(model, ref):
    return float(np.max(np.abs(np.asarray(model) / np.asarray(ref) - 1)))


def _round(values, digits=7):
    return [float(num(v, digits)) for v in values]


# --- fits -----------------------------------------------------------------------

def fit_cubic(t, y):
    """a + b t + c t² + d t³ by least squares on relative deviations."""
    t = np.asarray(t)
    y = np.asarray(y)
    a = np.vstack([t ** 0, t, t ** 2, t ** 3]).T / y[:, None]
    coef, *_ = np.linalg.lstsq(a, np.ones_like(y), rcond=None)
    coef = _round(coef)
    model = coef[0] + coef[1] * t + coef[2] * t ** 2 + coef[3] * t ** 3
    return coef, _max_rel(model, y)


def fit_vogel(t, mu):
    """mu = a exp(b / (c + t)), t in °C."""
    t = np.asarray(t)
    ln_mu = np.log(mu)

    def solve(c):
        x = 1 / (c + t)
        a_mat = np.vstack([np.ones_like(t), x]).T
        (ln_a, b), *_ = np.linalg.lstsq(a_mat, ln_mu, rcond=None)
        return ln_a, b

    def worst(c):
        if np.any(c + t <= 1):
            return 1e9
        ln_a, b = solve(c)
        return float(np.max(np.abs(ln_a + b / (c + t) - ln_mu)))

    best = optimize.minimize_scalar(worst, bounds=(-float(t.min()) + 2, 600), method="bounded",
                                    options={"xatol": 1e-6})
    c = float(best.x)
    ln_a, b = solve(c)
    a, b, c = _round([math.exp(ln_a), b, c])
    model = a * np.exp(b / (c + t))
    return (a, b, c), _max_rel(model, mu)


def fit_antoine(t, p):
    """log10 p = a − b / (c + t), t in °C."""
    t = np.asarray(t)
    lp = np.log10(p)

    def solve(c):
        x = -1 / (c + t)
        a_mat = np.vstack([np.ones_like(t), x]).T
        (a, b), *_ = np.linalg.lstsq(a_mat, lp, rcond=None)
        return a, b

    def worst(c):
        if np.any(c + t <= 1):
            return 1e9
        a, b = solve(c)
        return float(np.max(np.abs(a - b / (c + t) - lp)))

    best = optimize.minimize_scalar(worst, bounds=(-float(t.min()) + 2, 500), method="bounded",
                                    options={"xatol": 1e-6})
    c = float(best.x)
    a, b = solve(c)
    a, b, c = _round([a, b, c])
    model = 10 ** (a - b / (c + t))
    return (a, b, c), _max_rel(model, p)


def fit_type3(t, rho, d_start):
    """rho = a − b t − c / (d − t), t in °C."""
    t = np.asarray(t)

    def model(tt, a, b, c, d):
        return a - b * tt - c / (d - tt)

    p0 = [rho[0] + 100, 1.0, 1000.0, d_start]
    coef, _ = optimize.curve_fit(model, t, rho, p0=p0, sigma=rho, maxfev=200000)
    coef = _round(coef)
    return coef, _max_rel(model(t, *coef), rho)


def fit_sutherland(tk, mu):
    """mu = a (273.15 + b) / (T + b) (T / 273.15)^1.5, mu in mPa·s, T in K."""
    tk = np.asarray(tk)

    def model(t, a, b):
        return a * (T0 + b) / (t + b) * (t / T0) ** 1.5

    coef, _ = optimize.curve_fit(model, tk, mu, p0=[mu[0], 120.0], sigma=mu, maxfev=100000)
    coef = _round(coef)
    return coef, _max_rel(model(tk, *coef), mu)


# --- liquids ----------------------------------------------------------------------

LIQUID_TITLES = (
    "流体名", "密度式", "密度a", "密度b", "密度c", "密度d", "密度下限温度℃", "密度上限温度℃",
    "粘度式", "粘度a", "粘度b", "粘度c", "粘度d", "粘度下限温度℃", "粘度上限温度℃",
    "臨界圧力MPa", "蒸気圧式", "蒸気圧a", "蒸気圧b", "蒸気圧c", "蒸気圧d",
    "蒸気圧下限温度℃", "蒸気圧上限温度℃", "備考")

GAS_TITLES = (
    "ガス名", "分子量", "標準密度kg/Nm3", "臨界圧力MPa", "臨界温度K", "標準圧縮係数",
    "粘度式", "粘度a", "粘度b", "粘度c", "粘度d", "粘度下限温度℃", "粘度上限温度℃",
    "比熱式", "比熱a", "比熱b", "比熱c", "比熱d", "比熱下限温度℃", "比熱上限温度℃",
    "予備1", "予備2", "予備3", "予備4")

# key, name, formula, lowest temperature of the fits (°C)
LIQUIDS = [
    ("water", "水", [("H", 2), ("O", 1)]),
    ("ammonia", "アンモニア", [("N", 1), ("H", 3)]),
    ("methanol", "メタノール", [("C", 1), ("H", 4), ("O", 1)]),
    ("ethanol", "エタノール", [("C", 2), ("H", 6), ("O", 1)]),
    ("propanol1", "1-プロパノール", [("C", 3), ("H", 8), ("O", 1)]),
    ("propanol2", "2-プロパノール", [("C", 3), ("H", 8), ("O", 1)]),
    ("butanol1", "1-ブタノール", [("C", 4), ("H", 10), ("O", 1)]),
    ("acetone", "アセトン", [("C", 3), ("H", 6), ("O", 1)]),
    ("mek", "メチルエチルケトン", [("C", 4), ("H", 8), ("O", 1)]),
    ("benzene", "ベンゼン", [("C", 6), ("H", 6)]),
    ("toluene", "トルエン", [("C", 7), ("H", 8)]),
    ("oxylene", "o-キシレン", [("C", 8), ("H", 10)]),
    ("pxylene", "p-キシレン", [("C", 8), ("H", 10)]),
    ("ethylbenzene", "エチルベンゼン", [("C", 8), ("H", 10)]),
    ("styrene", "スチレン", [("C", 8), ("H", 8)]),
    ("pentane", "n-ペンタン", [("C", 5), ("H", 12)]),
    ("hexane", "n-ヘキサン", [("C", 6), ("H", 14)]),
    ("heptane", "n-ヘプタン", [("C", 7), ("H", 16)]),
    ("octane", "n-オクタン", [("C", 8), ("H", 18)]),
    ("decane", "n-デカン", [("C", 10), ("H", 22)]),
    ("cyclohexane", "シクロヘキサン", [("C", 6), ("H", 12)]),
    ("aceticacid", "酢酸", [("C", 2), ("H", 4), ("O", 2)]),
    ("ethylacetate", "酢酸エチル", [("C", 4), ("H", 8), ("O", 2)]),
    ("ethyleneglycol", "エチレングリコール", [("C", 2), ("H", 6), ("O", 2)]),
    ("chloroform", "クロロホルム", [("C", 1), ("H", 1), ("Cl", 3)]),
    ("dichloromethane", "ジクロロメタン", [("C", 1), ("H", 2), ("Cl", 2)]),
    ("ccl4", "四塩化炭素", [("C", 1), ("Cl", 4)]),
    ("diethylether", "ジエチルエーテル", [("C", 4), ("H", 10), ("O", 1)]),
    ("propane", "液化プロパン", [("C", 3), ("H", 8)]),
    ("butane", "液化n-ブタン", [("C", 4), ("H", 10)]),
    ("chlorine", "液体塩素", [("Cl", 2)]),
]

LOWEST_C = -40.0          # fits start here, or at the table's own lowest temperature


def _span(kind, key, tc_k, top_fraction):
    c, tmin, tmax = PERRY[(key, kind)]
    lo = max(tmin, T0 + LOWEST_C)
    hi = min(tmax, top_fraction * tc_k)
    lo_c = math.ceil(lo - T0)
    hi_c = math.floor(hi - T0)
    return c, lo_c, hi_c


FIT_REPORT = []

# Largest relative deviation we accept for a viscosity or vapour-pressure fit:
# where the formula form cannot follow its source over the whole table range,
# the upper end of the range is lowered (5 °C at a time) until it does.
FIT_TARGET = 0.02


def _fit_within(fit, lo, hi, sample):
    while True:
        t = _grid(lo, hi)
        coef, err = fit(t, sample(t))
        if err <= FIT_TARGET or hi - lo <= 40:
            return coef, err, hi
        hi -= 5


def _report(fluid, prop, lo, hi, error):
    FIT_REPORT.append((fluid, prop, lo, hi, error))


def _critical(key):
    c, _, tc = PERRY[(key, "VP")]
    return tc, dippr101(c, tc)


def liquid_records():
    from iapws import IAPWS97

    records = []
    for key, name, formula in LIQUIDS:
        m = molar_mass(formula)
        tc, pc = _critical(key)
        rec = [name] + [""] * 23
        if key == "water":
            # Density: the program's own water formula up to 230 °C; above it
            # type 3, fitted to IAPWS-IF97 saturated liquid from 230 to 350 °C.
            t = _grid(230, 350)
            rho = np.array([IAPWS97(T=x + T0, x=0).rho for x in t])
            coef, err = fit_type3(t, rho, 380.0)
            _report(name, "density (type 3 part)", 230, 350, err)
            rec[1:8] = ["H2O"] + [num(v) for v in coef] + ["0", "350"]
            vis, err, hi = _fit_within(
                fit_vogel, 0, 350,
                lambda t: np.array([IAPWS97(T=x + T0, x=0).mu * 1e3 for x in t]))
            _report(name, "viscosity", 0, hi, err)
            rec[8:15] = ["2"] + [num(v) for v in vis] + ["", "0", num(hi)]
            rec[15] = "22.064"
            rec[16] = "H2O"
        else:
            if key == "ammonia":
                c, lo, hi = _span("RHO", key, tc, 0.95)
                t = _grid(50, hi)
                rho = np.array([dippr105(c, x + T0) * m / 1000 for x in t])
                coef, err = fit_type3(t, rho, tc - T0 + 5)
                _report(name, "density (type 3 part)", 50, hi, err)
                rec[1:8] = ["NH3"] + [num(v) for v in coef] + [num(lo), num(hi)]
            else:
                c, lo, hi = _span("RHO", key, tc, 0.85)
                hi = min(hi, 250)
                t = _grid(lo, hi)
                rho = np.array([dippr105(c, x + T0) * m / 1000 for x in t])
                coef, err = fit_cubic(t, rho)
                _report(name, "density", lo, hi, err)
                rec[1:8] = ["1"] + [num(v) for v in coef] + [num(lo), num(hi)]
            c, lo, hi = _span("MUL", key, tc, 0.9)
            vis, err, hi = _fit_within(
                fit_vogel, lo, hi, lambda t, c=c: np.array([dippr101(c, x + T0) * 1e3 for x in t]))
            _report(name, "viscosity", lo, hi, err)
            rec[8:15] = ["2"] + [num(v) for v in vis] + ["", num(lo), num(hi)]
            rec[15] = num(pc / 1e6, 4)
            c, lo, hi = _span("VP", key, tc, 0.98)
            ant, err, hi = _fit_within(
                fit_antoine, lo, hi, lambda t, c=c: np.array([dippr101(c, x + T0) / KGF_CM2 for x in t]))
            _report(name, "vapour pressure", lo, hi, err)
            rec[16:23] = ["1"] + [num(v) for v in ant] + ["", num(lo), num(hi)]
        rec[23] = "M=%s" % num(m, 6)
        records.append(rec)
    while len(records) < 50:
        records.append([""] * 24)
    return records


# --- gases --------------------------------------------------------------------------

GASES = [
    ("air", "空気", None),
    ("nitrogen", "窒素", [("N", 2)]),
    ("oxygen", "酸素", [("O", 2)]),
    ("hydrogen", "水素", [("H", 2)]),
    ("helium", "ヘリウム", [("He", 1)]),
    ("argon", "アルゴン", [("Ar", 1)]),
    ("neon", "ネオン", [("Ne", 1)]),
    ("co2", "二酸化炭素", [("C", 1), ("O", 2)]),
    ("co", "一酸化炭素", [("C", 1), ("O", 1)]),
    ("methane", "メタン", [("C", 1), ("H", 4)]),
    ("ethane", "エタン", [("C", 2), ("H", 6)]),
    ("propane", "プロパン", [("C", 3), ("H", 8)]),
    ("butane", "n-ブタン", [("C", 4), ("H", 10)]),
    ("isobutane", "イソブタン", [("C", 4), ("H", 10)]),
    ("ethylene", "エチレン", [("C", 2), ("H", 4)]),
    ("propylene", "プロピレン", [("C", 3), ("H", 6)]),
    ("acetylene", "アセチレン", [("C", 2), ("H", 2)]),
    ("butadiene", "1,3-ブタジエン", [("C", 4), ("H", 6)]),
    ("dimethylether", "ジメチルエーテル", [("C", 2), ("H", 6), ("O", 1)]),
    ("chloromethane", "塩化メチル", [("C", 1), ("H", 3), ("Cl", 1)]),
    ("ammonia", "アンモニア", [("N", 1), ("H", 3)]),
    ("chlorine", "塩素", [("Cl", 2)]),
    ("h2s", "硫化水素", [("H", 2), ("S", 1)]),
    ("so2", "二酸化硫黄", [("S", 1), ("O", 2)]),
    ("hcl", "塩化水素", [("H", 1), ("Cl", 1)]),
    ("n2o", "亜酸化窒素", [("N", 2), ("O", 1)]),
    ("no", "一酸化窒素", [("N", 1), ("O", 1)]),
]

# Dry air, mole fractions (ISO 2533 standard atmosphere composition, CO2 0.0314 %
# folded into the molar mass only).
AIR = [("nitrogen", 0.78084), ("oxygen", 0.209476), ("argon", 0.00934)]
AIR_MOLAR_MASS = (0.78084 * molar_mass([("N", 2)]) + 0.209476 * molar_mass([("O", 2)])
                  + 0.00934 * molar_mass([("Ar", 1)]) + 0.000314 * molar_mass([("C", 1), ("O", 2)]))

GAS_LOWEST_C = -50.0
GAS_HIGHEST_C = 500.0


def _poling_cp(key, tk):
    _, _, a = POLING[key]
    return R_CAL * (a[0] + a[1] * tk + a[2] * tk ** 2 + a[3] * tk ** 3 + a[4] * tk ** 4)


def _gas_cp(key, tk):
    if key == "air":
        total = sum(x for _, x in AIR)
        return sum(x / total * _poling_cp(k, tk) for k, x in AIR)
    return _poling_cp(key, tk)


def gas_records():
    records = []
    for key, name, formula in GASES:
        m = AIR_MOLAR_MASS if key == "air" else molar_mass(formula)
        tc, pc = _critical(key)
        rec = [name] + [""] * 23
        rec[1] = num(m, 6)
        rec[2] = "0"
        rec[3] = num(pc / 1e6, 4)
        rec[4] = num(tc, 5)
        rec[5] = "0"
        c, tmin, tmax = PERRY[(key, "MUV")]
        lo = math.ceil(max(tmin, T0 + GAS_LOWEST_C) - T0)
        hi = math.floor(min(tmax, T0 + GAS_HIGHEST_C) - T0)
        tk = _grid(lo + T0, hi + T0)
        mu = np.array([dippr102(c, x) * 1e3 for x in tk])
        suth, err = fit_sutherland(tk, mu)
        _report(name, "viscosity", lo, hi, err)
        rec[6:13] = ["2", num(suth[0]), num(suth[1]), "", "", num(lo), num(hi)]
        if key == "air":
            cp_lo, cp_hi = 50.0, 1000.0
        else:
            cp_lo, cp_hi, _ = POLING[key]
        lo = math.ceil(max(cp_lo, T0 + GAS_LOWEST_C) - T0)
        hi = math.floor(min(cp_hi, T0 + GAS_HIGHEST_C) - T0)
        tk = _grid(lo + T0, hi + T0)
        cp = np.array([_gas_cp(key, x) for x in tk])
        coef, err = fit_cubic(tk, cp)
        _report(name, "heat capacity", lo, hi, err)
        rec[13:20] = ["1"] + [num(v) for v in coef] + [num(lo), num(hi)]
        records.append(rec)
    while len(records) < 50:
        records.append([""] * 24)
    return records


# --- steam viscosity (Steam.dat) -------------------------------------------------------
# Regions of the program's steam viscosity procedure, pressure P in kgf/cm²
# absolute and temperature T in °C: 0: 100 < P < 250; 1: P < 50, T < 340;
# 2: 50 <= P <= 100, T < 340; 3: P <= 100, 340 <= T <= 600; 4: P <= 100, T > 600.
# mu = g0 P T + g1 P + g2 T + g3 (mPa·s), fitted by least squares on relative
# deviations to the IAPWS 2008 viscosity with IAPWS-IF97 densities, over
# superheated steam (T above saturation) up to 800 °C.

STEAM_T_MAX = 800.0
STEAM_REGIONS = [
    # Near the critical point the linear form cannot follow the IAPWS values
    # (deviations above 40 % below 400 °C): region 0 is fitted from 420 °C.
    ("100 < P < 250", (100.0, 250.0), (420.0, STEAM_T_MAX)),
    ("P < 50, T < 340", (0.1, 50.0), (None, 340.0)),
    ("50 <= P <= 100, T < 340", (50.0, 100.0), (None, 340.0)),
    ("P <= 100, 340 <= T <= 600", (0.1, 100.0), (340.0, 600.0)),
    ("P <= 100, T > 600", (0.1, 100.0), (600.0, STEAM_T_MAX)),
]


def _steam_points(p_range, t_range):
    from iapws import IAPWS97
    from iapws.iapws97 import _TSat_P

    points = []
    for p in np.linspace(p_range[0], p_range[1], 25):
        p_mpa = p * KGF_CM2 / 1e6
        if p_mpa < 22.064:
            t_low = _TSat_P(p_mpa) - T0 + 1.0
        else:
            t_low = 380.0
        lo = t_low if t_range is None or t_range[0] is None else max(t_low, t_range[0])
        hi = STEAM_T_MAX if t_range is None else t_range[1]
        if lo >= hi:
            continue
        for t in np.linspace(lo, hi, 25):
            mu = IAPWS97(P=p_mpa, T=t + T0).mu * 1e3
            points.append((p, t, mu))
    return np.array(points)


_STEAM_CACHE = {}


def steam_viscosity_fit():
    if "fit" in _STEAM_CACHE:
        return _STEAM_CACHE["fit"]
    coefficients, errors = [], []
    for label, p_range, t_range in STEAM_REGIONS:
        pts = _steam_points(p_range, t_range)
        p, t, mu = pts[:, 0], pts[:, 1], pts[:, 2]
        a = np.vstack([p * t, p, t, np.ones_like(p)]).T / mu[:, None]
        coef, *_ = np.linalg.lstsq(a, np.ones_like(mu), rcond=None)
        coef = [float(np.float32(c)) for c in coef]
        model = coef[0] * p * t + coef[1] * p + coef[2] * t + coef[3]
        coefficients.append(coef)
        errors.append((label, _max_rel(model, mu)))
    _STEAM_CACHE["fit"] = {"coefficients": coefficients, "errors": errors}
    return _STEAM_CACHE["fit"]
