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

# Names of at most 12 Shift-JIS bytes, padded with blanks to 12: the printed
# sheet sets the ten kinds in two columns of "name count", and names of one
# width keep the second column in line, clear of the inlet picture beside
# the table.
NAME_BYTES = 12

FITTINGS = [
    ("90°エルボ", 30),      # standard 90° elbow
    ("ロングエルボ", 14),   # 90° long-radius elbow, R = 1.5 D
    ("45°エルボ", 16),
    ("ティー直流", 20),     # tee, flow through run
    ("ティー分流", 60),     # tee, flow through branch
    ("仕切弁", 8),          # gate valve, fully open
    ("玉形弁", 340),        # globe valve, fully open
    ("逆止弁", 100),        # swing check valve
    ("ボール弁", 3),        # ball valve, fully open
    ("バタフライ弁", 45),   # butterfly valve, fully open
]


def padded(name):
    width = len(name.encode("cp932"))
    assert width <= NAME_BYTES, name
    return name + " " * (NAME_BYTES - width)


def zeta(n):
    return round(n * FRICTION_FACTOR_FT, 3)


def write(w):
    for name, roughness in PIPE_KINDS:
        w.line(name, Bare(roughness))
    for name, n in FITTINGS:
        w.line(padded(name), Single(zeta(n)))
