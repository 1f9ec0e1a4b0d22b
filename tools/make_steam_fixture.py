#!/usr/bin/python3
"""Writes tests/fixtures/steam_if97.csv: reference values of IAPWS-IF97
(python3-iapws, Debian) for the steam and water-vapour checks of the test
suite. Pressures in kgf/cm² absolute (1 kgf/cm² = 0.0980665 MPa), temperatures
in °C, densities in kg/m³.

Usage: tools/make_steam_fixture.py [output]   (needs: apt-get install python3-iapws)
"""
import math
import os
import sys

from iapws import IAPWS97
from iapws.iapws97 import _PSat_T, _TSat_P

MPA_PER_KGF = 0.0980665
PRESSURES = [1, 1.5, 2, 3, 5, 7, 10, 15, 20, 30, 40, 50, 70, 100, 120, 150]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "tests", "fixtures", "steam_if97.csv")
    lines = [
        "# IAPWS-IF97 reference values, written by tools/make_steam_fixture.py",
        "# sat,P kgf/cm2 abs,saturation temperature C",
        "# density,P kgf/cm2 abs,T C,density kg/m3 (superheated steam, saturation to 550 C)",
        "# psat,T C,saturation pressure kgf/cm2 abs",
        "# vapdens,T C,saturated vapour density kg/m3",
    ]
    for p in PRESSURES:
        tsat = _TSat_P(p * MPA_PER_KGF) - 273.15
        lines.append(f"sat,{p},{tsat:.6f}")
        t = math.ceil(tsat / 10.0) * 10.0
        while t <= 550.0:
            rho = IAPWS97(P=p * MPA_PER_KGF, T=t + 273.15).rho
            lines.append(f"density,{p},{t:g},{rho:.6f}")
            t += 10.0
    for t in range(0, 371, 10):
        lines.append(f"psat,{t},{_PSat_T(t + 273.15) / MPA_PER_KGF:.8g}")
    for t in list(range(0, 371, 10)) + [301, 373]:
        lines.append(f"vapdens,{t},{IAPWS97(T=t + 273.15, x=1).rho:.8g}")
    with open(out, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
