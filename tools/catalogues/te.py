"""TE.dat: reference functions of the temperature elements.

Thermocouples: the ITS-90 reference functions of IEC 60584-1 (JIS C 1602),
as published by NIST (Monograph 175, database srdata.nist.gov/its90),
E = sum c_i t^i. NIST lists the coefficients for mV; the file holds them for
uV, so each is scaled by 1000 in decimal arithmetic (no rounding).
Type K from 0 C: the sheet adds the exponential term
118.5976 exp(-0.0001183432 (t - 126.9686)^2) itself, so only the polynomial
is stored.

Resistance thermometers hold R/R0:
- Pt100: IEC 60751 (JIS C 1604) Callendar-Van Dusen coefficients
  A = 3.9083E-3, B = -5.775E-7, C = -4.183E-12 (C only below 0 C; the sheet
  evaluates c3 as c3 (t - 100) t^3 for this type).
- JPt100: IPTS-68 basis of JIS C 1604 (R100/R0 = 1.3916, alpha = 0.003916).
  At and above 0 C the sheet solves the Callendar temperature and uses
  c0 + c1 x + c2 x^2; below 0 C it uses the polynomial c0..c7 in t. Our
  derivation: the Callendar-Van Dusen function with alpha = 0.003916 and the
  delta and beta that the IPTS-68 coefficients of IEC 751:1983
  (A = 3.90802E-3, B = -5.80195E-7, C = -4.27350E-12, alpha = 0.00385)
  imply: delta = -1E4 B / alpha, beta = -1E8 C / alpha. Then
  A' = alpha (1 + delta/100), B' = -alpha delta 1E-4, C' = -alpha beta 1E-8,
  and below 0 C the expanded polynomial 1 + A' t + B' t^2 - 100 C' t^3 + C' t^4.
"""

from decimal import Decimal

from seqfile import Double, Single

# NIST ITS-90 coefficients, mV, c0 first; (tmin, tmax, coefficients).
_NIST_MV = {
    "B": [
        (0.0, 630.615, [
            "0.000000000000E+00", "-0.246508183460E-03", "0.590404211710E-05",
            "-0.132579316360E-08", "0.156682919010E-11", "-0.169445292400E-14",
            "0.629903470940E-18"]),
        (630.615, 1820.0, [
            "-0.389381686210E+01", "0.285717474700E-01", "-0.848851047850E-04",
            "0.157852801640E-06", "-0.168353448640E-09", "0.111097940130E-12",
            "-0.445154310330E-16", "0.989756408210E-20", "-0.937913302890E-24"]),
    ],
    "R": [
        (-50.0, 1064.18, [
            "0.000000000000E+00", "0.528961729765E-02", "0.139166589782E-04",
            "-0.238855693017E-07", "0.356916001063E-10", "-0.462347666298E-13",
            "0.500777441034E-16", "-0.373105886191E-19", "0.157716482367E-22",
            "-0.281038625251E-26"]),
        (1064.18, 1664.5, [
            "0.295157925316E+01", "-0.252061251332E-02", "0.159564501865E-04",
            "-0.764085947576E-08", "0.205305291024E-11", "-0.293359668173E-15"]),
        (1664.5, 1768.1, [
            "0.152232118209E+03", "-0.268819888545E+00", "0.171280280471E-03",
            "-0.345895706453E-07", "-0.934633971046E-14"]),
    ],
    "S": [
        (-50.0, 1064.18, [
            "0.000000000000E+00", "0.540313308631E-02", "0.125934289740E-04",
            "-0.232477968689E-07", "0.322028823036E-10", "-0.331465196389E-13",
            "0.255744251786E-16", "-0.125068871393E-19", "0.271443176145E-23"]),
        (1064.18, 1664.5, [
            "0.132900444085E+01", "0.334509311344E-02", "0.654805192818E-05",
            "-0.164856259209E-08", "0.129989605174E-13"]),
        (1664.5, 1768.1, [
            "0.146628232636E+03", "-0.258430516752E+00", "0.163693574641E-03",
            "-0.330439046987E-07", "-0.943223690612E-14"]),
    ],
    "N": [
        (-270.0, 0.0, [
            "0.000000000000E+00", "0.261591059620E-01", "0.109574842280E-04",
            "-0.938411115540E-07", "-0.464120397590E-10", "-0.263033577160E-11",
            "-0.226534380030E-13", "-0.760893007910E-16", "-0.934196678350E-19"]),
        (0.0, 1300.0, [
            "0.000000000000E+00", "0.259293946010E-01", "0.157101418800E-04",
            "0.438256272370E-07", "-0.252611697940E-09", "0.643118193390E-12",
            "-0.100634715190E-14", "0.997453389920E-18", "-0.608632456070E-21",
            "0.208492293390E-24", "-0.306821961510E-28"]),
    ],
    "K": [
        (-270.0, 0.0, [
            "0.000000000000E+00", "0.394501280250E-01", "0.236223735980E-04",
            "-0.328589067840E-06", "-0.499048287770E-08", "-0.675090591730E-10",
            "-0.574103274280E-12", "-0.310888728940E-14", "-0.104516093650E-16",
            "-0.198892668780E-19", "-0.163226974860E-22"]),
        (0.0, 1372.0, [
            "-0.176004136860E-01", "0.389212049750E-01", "0.185587700320E-04",
            "-0.994575928740E-07", "0.318409457190E-09", "-0.560728448890E-12",
            "0.560750590590E-15", "-0.320207200030E-18", "0.971511471520E-22",
            "-0.121047212750E-25"]),
    ],
    "E": [
        (-270.0, 0.0, [
            "0.000000000000E+00", "0.586655087080E-01", "0.454109771240E-04",
            "-0.779980486860E-06", "-0.258001608430E-07", "-0.594525830570E-09",
            "-0.932140586670E-11", "-0.102876055340E-12", "-0.803701236210E-15",
            "-0.439794973910E-17", "-0.164147763550E-19", "-0.396736195160E-22",
            "-0.558273287210E-25", "-0.346578420130E-28"]),
        (0.0, 1000.0, [
            "0.000000000000E+00", "0.586655087100E-01", "0.450322755820E-04",
            "0.289084072120E-07", "-0.330568966520E-09", "0.650244032700E-12",
            "-0.191974955040E-15", "-0.125366004970E-17", "0.214892175690E-20",
            "-0.143880417820E-23", "0.359608994810E-27"]),
    ],
    "J": [
        (-210.0, 760.0, [
            "0.000000000000E+00", "0.503811878150E-01", "0.304758369300E-04",
            "-0.856810657200E-07", "0.132281952950E-09", "-0.170529583370E-12",
            "0.209480906970E-15", "-0.125383953360E-18", "0.156317256970E-22"]),
        (760.0, 1200.0, [
            "0.296456256810E+03", "-0.149761277860E+01", "0.317871039240E-02",
            "-0.318476867010E-05", "0.157208190040E-08", "-0.306913690560E-12"]),
    ],
    "T": [
        (-270.0, 0.0, [
            "0.000000000000E+00", "0.387481063640E-01", "0.441944343470E-04",
            "0.118443231050E-06", "0.200329735540E-07", "0.901380195590E-09",
            "0.226511565930E-10", "0.360711542050E-12", "0.384939398830E-14",
            "0.282135219250E-16", "0.142515947790E-18", "0.487686622860E-21",
            "0.107955392700E-23", "0.139450270620E-26", "0.797951539270E-30"]),
        (0.0, 400.0, [
            "0.000000000000E+00", "0.387481063640E-01", "0.332922278800E-04",
            "0.206182434040E-06", "-0.218822568460E-08", "0.109968809280E-10",
            "-0.308157587720E-13", "0.454791352900E-16", "-0.275129016730E-19"]),
    ],
}

# Type order of the sheet's option buttons (codes 0..9).
THERMOCOUPLES = ["B", "R", "S", "N", "K", "E", "J", "T"]
TYPE_NAMES = THERMOCOUPLES + ["Pt100", "JPt100"]

PT100_A = Decimal("3.9083E-3")
PT100_B = Decimal("-5.775E-7")
PT100_C = Decimal("-4.183E-12")

IEC751_1983_A = Decimal("3.90802E-3")
IEC751_1983_B = Decimal("-5.80195E-7")
IEC751_1983_C = Decimal("-4.27350E-12")
JPT100_ALPHA = Decimal("0.003916")


def _uv(coefficients):
    return [float(Decimal(c).scaleb(3)) for c in coefficients]


def _padded(coefficients):
    return coefficients + [0.0] * (15 - len(coefficients))


def jpt100_coefficients():
    alpha68 = IEC751_1983_A + 100 * IEC751_1983_B
    delta = -Decimal(10) ** 4 * IEC751_1983_B / alpha68
    beta = -Decimal(10) ** 8 * IEC751_1983_C / alpha68
    a = JPT100_ALPHA * (1 + delta / 100)
    b = -JPT100_ALPHA * delta * Decimal("1E-4")
    c = -JPT100_ALPHA * beta * Decimal("1E-8")
    return a, b, c


def sub_ranges():
    """[(name, [(tmin, tmax, 15 coefficients)] * 3)] in type-code order."""
    types = []
    for name in THERMOCOUPLES:
        pieces = [(tmin, tmax, _padded(_uv(c))) for tmin, tmax, c in _NIST_MV[name]]
        # A type with two pieces repeats its second piece, so that the upper
        # limit of sub-range 2 equals that of sub-range 1.
        while len(pieces) < 3:
            pieces.append(pieces[-1])
        types.append((name, pieces))

    below = _padded([1.0, float(PT100_A), float(PT100_B), float(PT100_C)])
    above = _padded([1.0, float(PT100_A), float(PT100_B)])
    types.append(("Pt100", [(-200.0, 0.0, below), (0.0, 850.0, above), (0.0, 850.0, above)]))

    a, b, c = jpt100_coefficients()
    below = _padded([1.0, float(a), float(b), float(-100 * c), float(c)])
    above = _padded([1.0, float(a), float(b)])
    # The upper limit is the sheet's fixed caption for JPt100 (510 C).
    types.append(("JPt100", [(-200.0, 0.0, below), (0.0, 510.0, above), (0.0, 510.0, above)]))
    return types


def write(w):
    w.line("種類", "下限温度", "上限温度", *["c%d" % k for k in range(15)])
    for name, pieces in sub_ranges():
        for tmin, tmax, coefficients in pieces:
            w.line(name, Single(tmin), Single(tmax), *[Double(c) for c in coefficients])
