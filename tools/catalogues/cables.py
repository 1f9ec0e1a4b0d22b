"""CableData.dat: finished outer diameter (mm) and approximate weight (kg/km)
of control cables, compensating lead wires and coated copper tube bundles.

No public dimension table was at hand, so every value is a stated estimate
computed from the construction below (not a maker's catalogue):

- Conductor: stranded, diameter 1.13 x sqrt(4 S / pi) (S the nominal size in
  mm2; 1.13 allows for the stranding).
- Insulation: PVC, 0.8 mm (1.0 mm from 3.5 mm2).
- Lay-up of n equal units (cores, twisted pairs or coated tubes): concentric
  layers around a centre of 1 to 5 units, each layer holding as many units
  as fit on it and the last one the rest; of the centres the one giving the
  smallest lay-up diameter is taken. A twisted pair counts as a unit of
  twice the core diameter.
- Screen: CVV-S copper tape 0.1 mm lapped (adds 0.4 mm to the diameter),
  CVV-SB copper braid of 0.12 mm wires (adds 0.48 mm, 4 wire diameters).
- Sheath: PVC, thickness 0.035 D + 1.0 mm, at least 1.4 mm (the rule of
  IEC 60502-1 for non-armoured cables, D the diameter under the sheath).
- Weight: conductor S x density (copper 8.89; compensating alloys: TX 8.90,
  JX 8.39, KX 8.67 g/cm3, the mean of the two legs) x 1.02 lay allowance;
  PVC 1.40 g/cm3; fillers 1.0 g/cm3 over half of the free space inside the
  lay-up circle; tape and braid copper 8.89 g/cm3 (tape 1.25 x overlap,
  braid 90 % cover in two directions).
- Coated copper tube 6/4: copper tube 6 mm outside, 4 mm inside, PVC coat
  1.0 mm; a bundle of more than one tube is laid up and sheathed as above.

Each record holds three labels (kind, cores, size) that the program skips.
"""

import math

from seqfile import Single

CTRL_TYPES = ["CVV", "CVV-S", "CVV-SB"]
CTRL_CORES = [2, 3, 4, 5, 6, 7, 8, 10, 12, 15, 20, 30]
CTRL_SIZES = ["0.9", "1.25", "2.0", "3.5"]
COMP_TYPES = [("TX-G(VV)", 8.90), ("JX-G(VV)", 8.39), ("KX-G(VV)", 8.67)]
COMP_PAIRS = [1, 2, 3, 4, 5, 6, 7, 10, 12, 15, 19, 20]
COMP_SIZES = ["1.25", "1.3", "2.0", "2.3"]
TUBE_COUNTS = [1, 2, 3, 4, 7, 10, 12]

COPPER = 8.89
PVC = 1.40
FILLER = 1.0
LAY = 1.02


def layup_factor(n):
    """Diameter of n laid-up units of diameter 1."""
    centre = {1: 1.0, 2: 2.0, 3: 1.0 + 2.0 / math.sqrt(3.0), 4: 1.0 + math.sqrt(2.0),
              5: 1.0 + 1.0 / math.sin(math.pi / 5.0)}
    if n <= 5:
        return centre[n]
    best = None
    for c in range(1, 6):
        diameter, left = centre[c], n - c
        while left > 0:
            radius = (diameter + 1.0) / 2.0
            fit = int(math.floor(math.pi / math.asin(0.5 / radius) + 1e-9))
            m = min(fit, left)
            if m > 1:
                radius = max(radius, 0.5 / math.sin(math.pi / m))
            diameter = 2.0 * radius + 1.0
            left -= m
        best = diameter if best is None else min(best, diameter)
    return best


def conductor_diameter(size):
    return 1.13 * math.sqrt(4.0 * size / math.pi)


def insulation(size):
    return 1.0 if size >= 3.5 else 0.8


def sheath(under):
    return max(0.035 * under + 1.0, 1.4)


def ring(outer, inner):
    return math.pi / 4.0 * (outer * outer - inner * inner)


def cable(units, unit_diameter, unit_weight, unit_area, screen=None):
    """(diameter, weight) of laid-up units with optional screen and sheath."""
    layup = layup_factor(units) * unit_diameter
    weight = units * unit_weight
    if units > 1:
        weight += 0.5 * (math.pi / 4.0 * layup * layup - units * unit_area) * FILLER
    under = layup
    if screen == "tape":
        weight += math.pi * under * 0.1 * 1.25 * COPPER
        under += 0.4
    elif screen == "braid":
        weight += math.pi * under * 0.12 * 2.0 * 0.9 * COPPER
        under += 0.48
    t = sheath(under)
    outer = under + 2.0 * t
    weight += ring(outer, under) * PVC
    return outer, weight


def core(size, density):
    dc = conductor_diameter(size)
    d = dc + 2.0 * insulation(size)
    weight = size * density * LAY + ring(d, dc) * PVC
    return d, weight


def control_cable(kind, cores, size):
    d, w = core(float(size), COPPER)
    screen = {"CVV": None, "CVV-S": "tape", "CVV-SB": "braid"}[kind]
    return cable(cores, d, w, math.pi / 4.0 * d * d, screen)


def compensating_lead(density, pairs, size):
    d, w = core(float(size), density)
    return cable(pairs, 2.0 * d, 2.0 * w * LAY, 2.0 * math.pi / 4.0 * d * d)


def tube_bundle(count):
    d = 6.0 + 2.0 * 1.0
    w = ring(6.0, 4.0) * COPPER + ring(d, 6.0) * PVC
    if count == 1:
        return d, w
    return cable(count, d, w, math.pi / 4.0 * d * d)


def _round(diameter, weight):
    return round(diameter, 1), float("%.3g" % weight) if weight >= 100 else round(weight, 1)


def records():
    """[(labels, diameter, weight)] in file order."""
    rows = []
    for kind in CTRL_TYPES:
        for cores in CTRL_CORES:
            for size in CTRL_SIZES:
                rows.append(((kind, "%dc" % cores, size), *_round(*control_cable(kind, cores, size))))
    for kind, density in COMP_TYPES:
        for pairs in COMP_PAIRS:
            for size in COMP_SIZES:
                rows.append(((kind, "%dP" % pairs, size),
                             *_round(*compensating_lead(density, pairs, size))))
    for count in TUBE_COUNTS:
        rows.append((("被覆銅管", "%d本" % count, "6/4"), *_round(*tube_bundle(count))))
    return rows


def write(w):
    for labels, diameter, weight in records():
        w.line(*labels, Single(diameter), Single(weight))
