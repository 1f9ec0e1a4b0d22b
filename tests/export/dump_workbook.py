#!/usr/bin/python3
"""Prints an .xlsx workbook as JSON for the export tests: per sheet its name,
the width and number format of each column, and every cell with its type,
value and number format."""
import json
import sys

import openpyxl
from openpyxl.utils import get_column_letter


def dump(path):
    book = openpyxl.load_workbook(path)
    sheets = []
    for sheet in book.worksheets:
        columns = {}
        for dimension in sheet.column_dimensions.values():
            if dimension.min is None:
                continue
            for column in range(dimension.min, dimension.max + 1):
                columns[column] = {"width": dimension.width, "format": dimension.number_format}
        cells = []
        for row in sheet.iter_rows():
            for cell in row:
                if cell.value is None:
                    continue
                kind = "number" if isinstance(cell.value, (int, float)) else type(cell.value).__name__
                cells.append({"row": cell.row, "column": cell.column, "type": kind,
                              "value": cell.value if kind in ("number", "str") else str(cell.value),
                              "format": cell.number_format})
        sheets.append({"name": sheet.title,
                       "columns": [{"column": c, **columns[c], "letter": get_column_letter(c)}
                                   for c in sorted(columns)],
                       "cells": cells})
    return sheets


if __name__ == "__main__":
    json.dump(dump(sys.argv[1]), sys.stdout, ensure_ascii=False)
