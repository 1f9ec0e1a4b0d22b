#!/usr/bin/python3
"""Writes the catalogue and table files of the calculation sheets into a
folder (data/ by default): TE.dat, ValveSpec.dat, ValveDia.dat, Vortex.dat,
Integral.dat, PressLoss.dat, CableData.dat, CableDuct.dat, UserProgram.dat.
Sources and derivations: data/README.md and the module of each file.

Usage: tools/gen_catalogues.py [folder]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from catalogues import (cables, ductsize, integral, pressloss, te,  # noqa: E402
                        userprogram, valvedia, valves, vortex)
from seqfile import SeqWriter  # noqa: E402

FILES = {
    "TE.dat": te.write,
    "ValveSpec.dat": valves.write,
    "ValveDia.dat": valvedia.write,
    "Vortex.dat": vortex.write,
    "Integral.dat": integral.write,
    "PressLoss.dat": pressloss.write,
    "CableData.dat": cables.write,
    "CableDuct.dat": ductsize.write,
    "UserProgram.dat": userprogram.write,
}


def generate(folder):
    os.makedirs(folder, exist_ok=True)
    for name, write in FILES.items():
        writer = SeqWriter()
        write(writer)
        with open(os.path.join(folder, name), "wb") as f:
            f.write(writer.bytes())


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    generate(folder)


if __name__ == "__main__":
    main()
