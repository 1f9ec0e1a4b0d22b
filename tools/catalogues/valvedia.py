"""ValveDia.dat: valve bore by flange rating and body size. Our own
derivation: the bore of a valve is the inside diameter of the pipe that the
rating is usually paired with, outside diameter minus twice the wall.

Outside diameters: JIS G 3452/3454 (6A .. 650A), 700A and 750A as JIS G 3457.
Walls: JIS G 3454/3455/3456 schedule walls (the ASME B36.10M walls rounded
to 0.1 mm); from 650A upward, where these tables have no schedule, the
standard (9.5 mm) and extra-strong (12.7 mm) walls of ASME B36.10M stand in
for Sch 40 and Sch 80.

Schedule of each rating: JIS 2K .. 20K and JPI 125#, 150#, 300#: Sch 40;
JIS 30K, 40K and JPI 400#, 600#: Sch 80; JPI 900#: Sch 120; JIS 63K and
JPI 1500#: Sch 160; JPI 2500#: XXS. When the table has no wall of that
schedule for a size, the next heavier tabulated schedule is taken, else the
next lighter one.

Body sizes: the 25 nominal pipe sizes 1/8 .. 26 in (6A .. 650A) of the pipe
table followed by 28 and 30 in (700A, 750A).
"""

from seqfile import Single

BODY_SIZES = ["1/8", "1/4", "3/8", "1/2", "3/4", "1", "1 1/4", "1 1/2", "2", "2 1/2", "3",
              "3 1/2", "4", "5", "6", "8", "10", "12", "14", "16", "18", "20", "22", "24",
              "26", "28", "30"]

JIS_OUTSIDE_DIAMETER = [10.5, 13.8, 17.3, 21.7, 27.2, 34.0, 42.7, 48.6, 60.5, 76.3, 89.1,
                        101.6, 114.3, 139.8, 165.2, 216.3, 267.4, 318.5, 355.6, 406.4, 457.2,
                        508.0, 558.8, 609.6, 660.4, 711.2, 762.0]

_N = None
WALL = {
    "40": [1.7, 2.2, 2.3, 2.8, 2.9, 3.4, 3.6, 3.7, 3.9, 5.2, 5.5, 5.7, 6.0, 6.6, 7.1, 8.2,
           9.3, 10.3, 11.1, 12.7, 14.3, 15.1, 15.9, 17.5, 9.5, 9.5, 9.5],
    "80": [2.4, 3.0, 3.2, 3.7, 3.9, 4.5, 4.9, 5.1, 5.5, 7.0, 7.6, 8.1, 8.6, 9.5, 11.0, 12.7,
           15.1, 17.4, 19.0, 21.4, 23.8, 26.2, 28.6, 30.9, 12.7, 12.7, 12.7],
    "120": [_N] * 12 + [11.1, 12.7, 14.3, 18.2, 21.4, 25.4, 27.8, 30.9, 34.9, 38.1, 41.3,
                        46.0, _N, _N, _N],
    "160": [_N, _N, _N, 4.7, 5.5, 6.4, 6.4, 7.1, 8.7, 9.5, 11.1, _N, 13.5, 15.9, 18.2, 23.0,
            28.6, 33.3, 35.7, 40.5, 45.2, 50.0, 54.0, 59.5, _N, _N, _N],
    "XXS": [_N, _N, _N, 7.5, 7.8, 9.1, 9.7, 10.2, 11.1, 14.0, 15.2, _N, 17.1, 19.1, 22.0,
            22.2, 25.4, 25.4, _N, _N, _N, _N, _N, _N, _N, _N, _N],
}
SCHEDULES = ["40", "80", "120", "160", "XXS"]

RATINGS = [
    (" JIS 2K", "40"), (" JIS 5K", "40"), (" JIS 10K", "40"), (" JIS 16K", "40"),
    (" JIS 20K", "40"), (" JIS 30K", "80"), (" JIS 40K", "80"), (" JIS 63K", "160"),
    (" JPI 125#", "40"), (" JPI 150#", "40"), (" JPI 300#", "40"), (" JPI 400#", "80"),
    (" JPI 600#", "80"), (" JPI 900#", "120"), (" JPI 1500#", "160"), (" JPI 2500#", "XXS"),
]


def wall(schedule, size):
    """(schedule used, wall) after the fallback rule."""
    start = SCHEDULES.index(schedule)
    order = SCHEDULES[start:] + list(reversed(SCHEDULES[:start]))
    for candidate in order:
        value = WALL[candidate][size]
        if value is not None:
            return candidate, value
    raise ValueError("no wall for size %d" % size)


def bore(rating, size):
    _, t = wall(RATINGS[rating][1], size)
    return round(JIS_OUTSIDE_DIAMETER[size] - 2.0 * t, 1)


def write(w):
    for rating in range(len(RATINGS)):
        w.line(*[Single(bore(rating, size)) for size in range(len(BODY_SIZES))])
