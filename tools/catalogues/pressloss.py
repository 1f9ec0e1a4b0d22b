"""PressLoss.dat: pipe kinds with their absolute inner roughness, and fitting
loss coefficients.

Roughness (mm): the classic values of L. F. Moody, "Friction factors for pipe
flow", Trans. ASME 66 (1944), as reproduced in public hydraulic texts:
drawn tubing 0.0015, commercial steel 0.045, galvanized iron 0.15, cast iron
0.26.

Fittings: zeta = n x fT after Crane Technical Paper 410 (resistance of valves
and fittings, K = n fT), with the friction factor of complete turbulence of
the 2 in (50A) size, fT = 0.019. The number n of each fitting is listed.
"""

from seqfile import Bare, Single

PIPE_KINDS = [
    ("引抜管 (銅・ステンレス)", "0.0015"),
    ("市販鋼管", "0.045"),
    ("亜鉛めっき鋼管", "0.15"),
    ("鋳鉄管", "0.26"),
]

FRICTION_FACTOR_FT = 0.019

FITTINGS = [
    ("90°エルボ (標準)", 30),
    ("90°ロングエルボ (R=1.5D)", 14),
    ("45°エルボ", 16),
    ("ティー (直流)", 20),
    ("ティー (分流)", 60),
    ("仕切弁 (全開)", 8),
    ("玉形弁 (全開)", 340),
    ("スイング逆止弁", 100),
    ("ボール弁 (全開)", 3),
    ("バタフライ弁 (全開)", 45),
]


def zeta(n):
    return round(n * FRICTION_FACTOR_FT, 3)


def write(w):
    for name, roughness in PIPE_KINDS:
        w.line(name, Bare(roughness))
    for name, n in FITTINGS:
        w.line(name, Single(zeta(n)))
