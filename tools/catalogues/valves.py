"""ValveSpec.dat: the control-valve catalogue, five invented makers with up
to ten models each and 22 trim rows per model (empty slots written as empty
texts, the layout of the catalogue editor).

FL, Fd and n are values of the sheet's pick lists for the valve style of the
model. Rated Cv of a full-size trim: Cv = r x d^2 with d the body size in
inches and r a typical capacity ratio Cv/d^2 of the style (stated estimate
after the capacity tables of public control-valve handbooks: single-seat
globe and angle 10, double-seat globe and cage 12, eccentric rotary plug 14,
60 degree butterfly 20, ball 30), rounded to two significant digits.

Micro-flow models (names keyed by the sizing rules): their trims are a
series of small rated Cv chosen so that every branch of the rangeability
rule, the characteristic rule and the micro-flow tables is reached; they are
no derivation. Maker names and the "81 ", "VSM", "06-M", "06-L" prefixes are
those the sizing rules key on; all other names are neutral.
"""


CAPACITY_RATIO = {"globe": 10.0, "angle": 10.0, "double": 12.0, "cage": 12.0,
                  "rotary": 14.0, "butterfly": 20.0, "ball": 30.0}

_INCH = {"1/2": 0.5, "3/4": 0.75, "1": 1.0, "1 1/2": 1.5, "2": 2.0, "3": 3.0, "4": 4.0,
         "6": 6.0, "8": 8.0, "10": 10.0, "12": 12.0, "14": 14.0, "16": 16.0, "20": 20.0,
         "24": 24.0}

GLOBE_SIZES = ["1/2", "3/4", "1", "1 1/2", "2", "3", "4", "6", "8", "10", "12"]
ROTARY_SIZES = ["1", "1 1/2", "2", "3", "4", "6", "8", "10", "12"]
BUTTERFLY_SIZES = ["2", "3", "4", "6", "8", "10", "12", "14", "16", "20", "24"]

# Pick-list values: FL, Fd, n.
SINGLE_FTO = ("0.9", "1.0", "1.4")
SINGLE_FTC = ("0.8", "1.0", "1.4")
DOUBLE_VPLUG = ("0.9", "0.71", "2.2")
DOUBLE_CONTOURED = ("0.85", "0.71", "2.2")
CAGE = ("0.9", "1.0", "2.2")
ANGLE = ("0.8", "1.0", "1.4")
BALL = ("0.55", "1.0", "1.0")
ROTARY = ("0.85", "1.0", "1.4")
BUTTERFLY = ("0.68", "0.71", "1.4")


def rated_cv(style, size):
    value = CAPACITY_RATIO[style] * _INCH[size] ** 2
    return float("%.2g" % value)


def cv_text(value):
    text = "%.6f" % value
    return text.rstrip("0").rstrip(".")


def sized(style, sizes):
    return [(size, cv_text(rated_cv(style, size))) for size in sizes]


def micro(size, values):
    return [(size, v) for v in values]


def model(name, factors, rangeability, characteristic, rows):
    fl, fd, n = factors
    return (name, fl, fd, n, rangeability, characteristic, rows)


MAKERS = [
    ("甲社", [
        model("81 小形単座弁", SINGLE_FTO, "30", "0",
              micro("1/2", ["0.01", "0.025", "0.056", "0.1", "0.15", "0.3", "0.5", "0.8", "1.5",
                            "3", "5"])),
        model("単座グローブ弁 FTO", SINGLE_FTO, "50", "0", sized("globe", GLOBE_SIZES)),
        model("複座グローブ弁", DOUBLE_VPLUG, "50", "0", sized("double", GLOBE_SIZES)),
        model("ケージ弁", CAGE, "50", "0", sized("cage", GLOBE_SIZES)),
        model("アングル弁", ANGLE, "50", "1", sized("angle", GLOBE_SIZES)),
    ]),
    ("乙社", [
        model("ボール弁", BALL, "100", "0", sized("ball", ROTARY_SIZES)),
        model("偏心回転弁", ROTARY, "100", "0", sized("rotary", ROTARY_SIZES)),
        model("バタフライ弁 (60°)", BUTTERFLY, "20", "2", sized("butterfly", BUTTERFLY_SIZES)),
        model("単座グローブ弁 FTC", SINGLE_FTC, "50", "3", sized("globe", GLOBE_SIZES)),
    ]),
    ("丙社", [
        model("単座弁 Vプラグ", SINGLE_FTO, "30", "3", sized("globe", GLOBE_SIZES)),
        model("複座弁 コンタード", DOUBLE_CONTOURED, "30", "0", sized("double", GLOBE_SIZES)),
        model("バタフライ弁", BUTTERFLY, "20", "2", sized("butterfly", BUTTERFLY_SIZES)),
    ]),
    ("丁社計装", [
        model("VSM 微少流量弁", SINGLE_FTO, "20", "1",
              micro("1/2", ["0.005", "0.01", "0.015", "0.02", "0.04", "0.08", "0.16", "0.32"])),
        model("単座グローブ弁", SINGLE_FTO, "50", "0", sized("globe", GLOBE_SIZES)),
        model("ケージ弁", CAGE, "50", "0", sized("cage", GLOBE_SIZES)),
        model("ボール弁", BALL, "100", "0", sized("ball", ROTARY_SIZES)),
    ]),
    ("戊社", [
        model("06-M 微少流量弁", SINGLE_FTO, "10", "1",
              micro("1/2", ["0.01", "0.03", "0.05", "0.1", "0.15"])),
        model("06-L 微少流量弁", SINGLE_FTO, "10", "1",
              micro("1/2", ["0.02", "0.05", "0.1", "0.15", "0.2", "0.4"])),
        model("単座グローブ弁", SINGLE_FTO, "50", "0", sized("globe", GLOBE_SIZES)),
        model("アングル弁", ANGLE, "50", "1", sized("angle", GLOBE_SIZES)),
    ]),
]

MODELS_PER_MAKER = 10
ROWS_PER_MODEL = 22


def write(w):
    for maker, models in MAKERS:
        w.line(maker)
        for j in range(MODELS_PER_MAKER):
            if j < len(models):
                name, fl, fd, n, rangeability, characteristic, rows = models[j]
            else:
                name, fl, fd, n, rangeability, characteristic, rows = "", "", "", "", "", "", []
            w.line(name, fl, fd, n, rangeability, characteristic)
            for k in range(ROWS_PER_MODEL):
                size, cv = rows[k] if k < len(rows) else ("", "")
                w.line(size, cv)
