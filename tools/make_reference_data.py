#!/usr/bin/python3
"""Generates the reference data files of the program folder from the public
tables in tools/refdata and the formulas cited beside each table.

    /usr/bin/python3 tools/make_reference_data.py [OUTPUT_FOLDER]

writes PipeThickness.dat, OrvelConvertData.dat, 単位変換.dat, Liqprop.dat,
Gasprop.dat, Steam.dat, Material.dat and Orifice.dat into OUTPUT_FOLDER
(default: data/ of the source tree). The output depends on nothing but these
scripts and the Debian packages python3-numpy, python3-scipy and
python3-iapws, so it is the same byte for byte on every machine; the check in
tools/check_reference_data.py compares it with the shipped files.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import refdata_fluids  # noqa: E402
import refdata_tables  # noqa: E402
from seqfile import SeqWriter, f32  # noqa: E402

SOURCE_DATA_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "data")


def pipe_thickness():
    w = SeqWriter()
    for row in refdata_tables.PIPE_TABLE:
        w.write([f32(v) for v in row[1:]])
    return w


def convert_names():
    w = SeqWriter()
    for block in refdata_tables.NAME_BLOCKS:
        w.write(list(block))
    return w


def unit_table():
    w = SeqWriter()
    for name, base_name, units in refdata_tables.UNIT_TABLE:
        names = [u[0] for u in units]
        w.write([name, len(units) - 1, names.index(base_name)])
        for unit_name, factor, offset in units:
            w.write([unit_name, float(factor), float(offset)])
    return w


def fluid_file(titles, records):
    w = SeqWriter()
    w.write(list(titles))
    for record in records:
        w.write(list(record))
    return w


def steam():
    w = SeqWriter()
    for coefficients in refdata_fluids.steam_viscosity_fit()["coefficients"]:
        w.write([f32(c) for c in coefficients])
    return w


def materials():
    names, fits = refdata_tables.material_table()
    w = SeqWriter()
    for name in names:
        w.write([name])
    values = [item for material in fits for fit in material for item in fit]
    w.write(values, end=False)
    # The table editor leaves the last line open: one block, no line end.
    return w


def orifice():
    tables = refdata_tables.orifice_tables()
    w = SeqWriter()
    for limits in tables["limits"]:
        w.write(list(limits))
    w.write(list(tables["vc_tap"]))
    for beta, s, radius in tables["quadrant"]:
        w.write([beta, s, radius])
    for upper, lower in tables["quadrant_re"]:
        w.write([upper, lower])
    return w


def all_files():
    liquids = refdata_fluids.liquid_records()
    gases = refdata_fluids.gas_records()
    return {
        "PipeThickness.dat": pipe_thickness(),
        "OrvelConvertData.dat": convert_names(),
        "単位変換.dat": unit_table(),
        "Liqprop.dat": fluid_file(refdata_fluids.LIQUID_TITLES, liquids),
        "Gasprop.dat": fluid_file(refdata_fluids.GAS_TITLES, gases),
        "Steam.dat": steam(),
        "Material.dat": materials(),
        "Orifice.dat": orifice(),
    }


def main(argv):
    out_dir = argv[1] if len(argv) > 1 else SOURCE_DATA_DIR
    os.makedirs(out_dir, exist_ok=True)
    for name, writer in all_files().items():
        with open(os.path.join(out_dir, name), "wb") as f:
            f.write(writer.bytes())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
