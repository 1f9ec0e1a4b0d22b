"""CableDuct.dat: the nine standard ducts of the duct dimension table
(width A x depth B: 100 x 50 .. 1000 x 400). The usable cross-section is the
inner cross-section that the duct check computes for the duct, with the
plate thickness of its size class (class by A + 2B: below 250 t = 1.6, below
1200 t = 2.3, else t = 3.2): (B - 2t)(A - 2t), for class 2 (B - 3t)(A - 2t).
"""

from seqfile import Single

DUCTS = [(100, 50), (200, 100), (250, 150), (300, 200), (400, 250), (500, 300),
         (600, 400), (800, 400), (1000, 400)]


def usable_area(width, depth):
    measure = width + 2 * depth
    if measure < 250:
        return (depth - 2 * 1.6) * (width - 2 * 1.6)
    if measure < 1200:
        return (depth - 2 * 2.3) * (width - 2 * 2.3)
    return (depth - 3 * 3.2) * (width - 2 * 3.2)


def write(w):
    for width, depth in DUCTS:
        w.line(Single(width), Single(depth), Single(round(usable_area(width, depth), 2)))
