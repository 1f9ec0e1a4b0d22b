"""Integral.dat: orifices and coefficient sets of the integral-orifice
transmitters. Our own derivation from the orifice equation; no maker's data.

Model 0 (six orifices in a 14 mm body, beta = d / 14) and model 2 (seven
orifices in a 13 mm body, beta = d / 13):
- Discharge coefficient C: the Reader-Harris/Gallagher equation of
  ISO 5167-2 for corner taps at infinite Reynolds number, with its term for
  pipes below 71.12 mm: C = 0.5961 + 0.0261 b^2 - 0.216 b^8
  + 0.011 (0.75 - b)(2.8 - D / 25.4). (The bodies lie below the 50 mm of the
  standard; the equation is used as an extrapolation.)
- The sheet turns the process flow into a water- or air-equivalent flow Qe
  in l/min with the factor f = 1 / sqrt(rho_ref): rho_ref = 1 / f^2 is the
  reference density of that flow (model 0: f = 0.03162 liquid, 0.8794 gas;
  model 2: f = 0.03164 liquid, 0.9042 gas).
- Orifice equation with Q = Qe / 60000 m3/s and the bore area a:
  dp [Pa] = rho_ref / 2 (Q / (C E a))^2, E = 1 / sqrt(1 - b^4);
  dp [mmH2O] = dp [Pa] / 9.80665.
- Model 0: dp = coefficient x Qe ^ exponent, so exponent = 2 and
  coefficient = dp / Qe^2. The three variants share the orifices and so the
  law; they differ in the measuring range (held by the program) and the Kaf
  set.
- Model 2: dp = 1000 Qe^2 / coefficient, so coefficient = 1000 Qe^2 / dp;
  its exponent is not used and is written as 2.

Kaf (model 0): the ratio of the discharge coefficient at a bore Reynolds
number Re to C, after the low-Reynolds law of Lichtarowicz, Duggins and
Markland (J. Mech. Eng. Sci. 7 (1965) 210): 1/Cd = 1/C + 20 (1 + 2.25 e/d)/Re,
so Kaf = 1 / (1 + 20 C (1 + 2.25 e/d) / Re), e the plate edge thickness.
Kaf set 0 takes e = 0.005 D, set 1 e = 0.02 D (the two ends of the edge
thickness that ISO 5167-2 allows). The sheet evaluates
Kaf = c0 (ln Re)^2 + c1 ln Re + c2 between the lower Reynolds limit and the
upper one (Kaf = 1 above). Fit: Kaf = 1 - k (ln Re - ln ReH)^2 (continuous
with slope 0 at ReH), k by least squares on 200 points evenly spaced in
ln Re; ReH is where the law gives 0.998, the lower limit where it gives 0.9.

Model 1 (six orifices, 14 mm body): the sheet shows a fixed flow
coefficient alpha per orifice (0.8887445, 0.8022436, 0.8107588, 0.8201471,
0.8157833, 0.8544329) and computes W = 2.457 K sqrt(rho dp). With D = 14 mm
that is the orifice equation with K = alpha beta^2. The orifices are taken
as quarter-circle (quadrant-edge) orifices, fit for low Reynolds numbers:
beta is the value at which C / sqrt(1 - b^4) of the quarter-circle equation
of ISO/TR 15377, C = 0.73823 + 0.3309 b - 1.1615 b^2 + 1.5084 b^3, equals the
alpha, the bore is beta x 14 rounded to 0.01 mm, beta = bore / 14, and
the minimum pipe Reynolds number is the lower limit of the same report,
ReD = 1000 b + 9.4E6 (b - 0.24)^8, rounded up to a multiple of 10.
"""

import math

from seqfile import Single

G = 9.80665

MODEL0_BODY = 14.0
MODEL0_BORES = ["0.50", "0.86", "1.50", "2.50", "4.00", "6.40"]
MODEL0_FACTORS = (0.03162, 0.8794)
MODEL0_TITLES = ["変形 0 (測定範囲 500-21000 mmH2O)", "変形 1 (測定範囲 120-640 mmH2O)",
                 "変形 2 (測定範囲 100-21000 mmH2O)"]
KAF_EDGE_RATIO = (0.005, 0.02)
KAF_HIGH = 0.998
KAF_LOW = 0.9

MODEL1_BODY = 14.0
MODEL1_ALPHA = [0.8887445, 0.8022436, 0.8107588, 0.8201471, 0.8157833, 0.8544329]

MODEL2_BODY = 13.0
MODEL2_BORES = ["0.55", "0.90", "1.40", "2.20", "3.50", "5.50", "8.50"]
MODEL2_FACTORS = (0.03164, 0.9042)


def discharge_coefficient(beta, body_mm):
    return (0.5961 + 0.0261 * beta ** 2 - 0.216 * beta ** 8
            + 0.011 * (0.75 - beta) * (2.8 - body_mm / 25.4))


def dp_per_flow_squared(bore_mm, body_mm, factor):
    """Differential pressure in mmH2O for 1 l/min of the equivalent flow."""
    beta = bore_mm / body_mm
    rho_ref = 1.0 / factor ** 2
    area = math.pi / 4.0 * (bore_mm / 1000.0) ** 2
    e = 1.0 / math.sqrt(1.0 - beta ** 4)
    q = 1.0 / 60000.0
    return rho_ref / 2.0 * (q / (discharge_coefficient(beta, body_mm) * e * area)) ** 2 / G


def kaf_law(re, bore_mm, body_mm, edge_ratio):
    c = discharge_coefficient(bore_mm / body_mm, body_mm)
    edge = edge_ratio * body_mm
    return 1.0 / (1.0 + 20.0 * c * (1.0 + 2.25 * edge / bore_mm) / re)


def kaf_fit(bore_mm, body_mm, edge_ratio):
    """(c0, c1, c2, re_low, re_high, largest deviation from the law)."""
    c = discharge_coefficient(bore_mm / body_mm, body_mm)
    b = 20.0 * c * (1.0 + 2.25 * edge_ratio * body_mm / bore_mm)
    # Kaf = 1 / (1 + b / Re) reaches a value v at Re = b v / (1 - v).
    re_high = b * KAF_HIGH / (1.0 - KAF_HIGH)
    re_low = b * KAF_LOW / (1.0 - KAF_LOW)
    uh, ul = math.log(re_high), math.log(re_low)
    points = [ul + (uh - ul) * i / 199 for i in range(200)]
    # Least squares of 1 - Kaf = k (u - uh)^2.
    num = sum((1.0 - kaf_law(math.exp(u), bore_mm, body_mm, edge_ratio)) * (u - uh) ** 2 for u in points)
    den = sum((u - uh) ** 4 for u in points)
    k = num / den
    c0, c1, c2 = -k, 2.0 * k * uh, 1.0 - k * uh * uh
    deviation = max(abs(c0 * u * u + c1 * u + c2 - kaf_law(math.exp(u), bore_mm, body_mm, edge_ratio))
                    for u in points)
    return c0, c1, c2, re_low, re_high, deviation


def quarter_circle_alpha(beta):
    c = 0.73823 + 0.3309 * beta - 1.1615 * beta ** 2 + 1.5084 * beta ** 3
    return c / math.sqrt(1.0 - beta ** 4)


def quarter_circle_beta(alpha):
    lo, hi = 0.2, 0.7
    for _ in range(100):
        mid = (lo + hi) / 2.0
        if quarter_circle_alpha(mid) < alpha:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2.0


def model1_orifices():
    """[(bore text, beta, K, minimum Reynolds number)]."""
    rows = []
    for alpha in MODEL1_ALPHA:
        bore = round(quarter_circle_beta(alpha) * MODEL1_BODY, 2)
        beta = bore / MODEL1_BODY
        re_min = 1000.0 * beta + 9.4e6 * (beta - 0.24) ** 8
        rows.append(("%.2f" % bore, beta, alpha * beta * beta, math.ceil(re_min / 10.0) * 10.0))
    return rows


def write(w):
    w.line("伝送器 0 (本体内径 14 mm)")
    for i, bore in enumerate(MODEL0_BORES):
        w.line("No.%d" % (i + 1), bore)
    for title in MODEL0_TITLES:
        w.line(title)
        for factor in MODEL0_FACTORS:
            for bore in MODEL0_BORES:
                w.line(Single(dp_per_flow_squared(float(bore), MODEL0_BODY, factor)), Single(2.0))
    for edge_ratio in KAF_EDGE_RATIO:
        for bore in MODEL0_BORES:
            c0, c1, c2, re_low, re_high, _ = kaf_fit(float(bore), MODEL0_BODY, edge_ratio)
            w.line(Single(c0), Single(c1), Single(c2), Single(round(re_low)), Single(round(re_high)))
    w.line("伝送器 1 (本体内径 14 mm, 1/4 円ノズル形)")
    for i, (bore, beta, k, re_min) in enumerate(model1_orifices()):
        w.line("No.%d" % (i + 1), bore, Single(beta), Single(k), Single(re_min))
    w.line("伝送器 2 (本体内径 13 mm)")
    for i, bore in enumerate(MODEL2_BORES):
        w.line("No.%d" % (i + 1), bore)
    for factor in MODEL2_FACTORS:
        for bore in MODEL2_BORES:
            w.line(Single(1000.0 / dp_per_flow_squared(float(bore), MODEL2_BODY, factor)), Single(2.0))
