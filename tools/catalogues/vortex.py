"""Vortex.dat: meter sizes, bores and K-factors of four meter families.
Our own derivation from the Strouhal relation of a shedder bar; no maker's
data.

A bar of width d across a bore D sheds vortices at f = St v / d, v the mean
velocity in the bore. With Q = v pi D^2 / 4 the pulses per litre are
K = f / Q = St / (d pi D^2 / 4) / 1000 (d, D in m), rounded to 4 significant
digits. Each family has its own bar-width ratio d / D and Strouhal number
(representative values for trapezoidal bars in a pipe, stated estimates).

Bores: inner diameters of JIS G 3454 pipe, outside diameter minus twice the
wall (Sch 40, or Sch 80 for the weld-in family); 0 = size not offered.
"""

from seqfile import Bare
from .valvedia import JIS_OUTSIDE_DIAMETER, WALL

SIZES = [15, 25, 40, 50, 80, 100, 150, 200, 250, 300]
# Pipe-table row of each meter size (15A .. 300A).
_PIPE_ROW = {15: 3, 25: 5, 40: 7, 50: 8, 80: 10, 100: 12, 150: 14, 200: 15, 250: 16, 300: 17}

# name, schedule, offered sizes, bar-width ratio, Strouhal number
FAMILIES = [
    ("甲社 フランジ型", "40", SIZES, 0.28, 0.17),
    ("甲社 溶接型", "80", [15, 25, 40, 50, 80, 100, 150], 0.28, 0.17),
    ("乙社 渦式", "40", [25, 40, 50, 80, 100, 150, 200, 250, 300], 0.26, 0.16),
    ("丙社", "40", [15, 25, 40, 50, 80, 100, 150, 200], 0.24, 0.16),
]


def bore(size, schedule):
    row = _PIPE_ROW[size]
    return round(JIS_OUTSIDE_DIAMETER[row] - 2.0 * WALL[schedule][row], 1)


def k_factor(bore_mm, bar_ratio, strouhal):
    import math
    d = bore_mm / 1000.0
    value = strouhal / (bar_ratio * d * math.pi * d * d / 4.0) / 1000.0
    return float("%.4g" % value)


def _number(value):
    text = "%.4g" % value
    if "e" in text:
        text = "%.10f" % value
        text = text.rstrip("0").rstrip(".")
    return text


def table():
    """[(name, [bore] * 10, [K] * 10)] with 0 for sizes not offered."""
    rows = []
    for name, schedule, offered, ratio, st in FAMILIES:
        bores = [bore(s, schedule) if s in offered else 0.0 for s in SIZES]
        ks = [k_factor(b, ratio, st) if b > 0 else 0.0 for b in bores]
        rows.append((name, bores, ks))
    return rows


def write(w):
    w.line(*[Bare(str(s)) for s in SIZES])
    for name, bores, ks in table():
        w.line(name)
        w.line(*[Bare(("%.1f" % b).rstrip("0").rstrip(".") if b else "0") for b in bores])
        w.line(*[Bare(_number(k) if k else "0") for k in ks])
