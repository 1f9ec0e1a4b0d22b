"""The data-file syntax of the suite, for the scripts that generate and check
the shipped reference data: code page 932 text, values separated by commas,
texts in double quotes, numbers bare in general number form, CR LF line ends.
"""

import decimal
import math


def general_number(value, digits=15):
    """A number as the program's writer puts it out: rounded to `digits`
    significant digits, trailing zeros and a trailing point dropped, exponent
    form (1E-05, 1.5E+16) when the decimal exponent is below -4 or at least
    `digits`."""
    value = float(value)
    if not math.isfinite(value):
        raise ValueError("not a finite number: %r" % value)
    if value == 0.0:
        return "0"
    exact = decimal.Decimal(repr(value))
    quantum = decimal.Decimal(1).scaleb(exact.adjusted() - digits + 1)
    rounded = exact.quantize(quantum, rounding=decimal.ROUND_HALF_EVEN)
    exponent = rounded.adjusted()
    sign = "-" if rounded < 0 else ""
    digits_text = "".join(map(str, abs(rounded).as_tuple().digits)).lstrip("0").rstrip("0") or "0"
    if exponent < -4 or exponent >= digits:
        mantissa = digits_text[0]
        if len(digits_text) > 1:
            mantissa += "." + digits_text[1:]
        return "%s%sE%s%02d" % (sign, mantissa, "-" if exponent < 0 else "+", abs(exponent))
    if exponent < 0:
        return sign + "0." + "0" * (-exponent - 1) + digits_text
    integer = digits_text[:exponent + 1].ljust(exponent + 1, "0")
    fraction = digits_text[exponent + 1:]
    return sign + integer + ("." + fraction if fraction else "")


class Text(str):
    """A value written in double quotes."""


def f32(value):
    """A 32-bit float value (7 significant digits when written)."""
    return ("f32", float(value))


def encode_value(value):
    if isinstance(value, tuple) and value and value[0] == "f32":
        return general_number(value[1], 7)
    if isinstance(value, str):
        if '"' in value:
            raise ValueError("a text value cannot hold a double quote: %r" % value)
        return '"' + value + '"'
    if isinstance(value, bool):
        raise TypeError("booleans are not written by these files")
    if isinstance(value, int):
        return str(value)
    return general_number(value, 15)


class SeqWriter:
    def __init__(self):
        self._parts = []

    def write(self, values, end=True):
        """One output operation: the values separated by commas, then CR LF
        (end) or a comma (the line stays open)."""
        self._parts.append(",".join(encode_value(v) for v in values))
        self._parts.append("\r\n" if end else ",")

    def text(self):
        return "".join(self._parts)

    def bytes(self):
        return self.text().encode("cp932")


class EndOfFile(Exception):
    pass


class SeqReader:
    """Reads values in order, regardless of how they are spread over lines."""

    def __init__(self, data):
        self._text = data.decode("cp932")
        self._pos = 0

    def at_end(self):
        return self._text[self._pos:].strip(" \t\r\n\x1a") == ""

    def read_raw(self):
        if self.at_end():
            raise EndOfFile()
        text, size = self._text, len(self._text)
        while self._pos < size and text[self._pos] in " \t":
            self._pos += 1
        if self._pos < size and text[self._pos] == '"':
            close = text.find('"', self._pos + 1)
            close = size if close < 0 else close
            value = text[self._pos + 1:close]
            self._pos = min(size, close + 1)
            while self._pos < size and text[self._pos] not in ",\r\n":
                self._pos += 1
        else:
            start = self._pos
            while self._pos < size and text[self._pos] not in ",\r\n":
                self._pos += 1
            value = text[start:self._pos].rstrip(" \t")
        if self._pos < size:
            if text[self._pos] == ",":
                self._pos += 1
            elif text[self._pos] == "\r":
                self._pos += 1
                if self._pos < size and text[self._pos] == "\n":
                    self._pos += 1
            elif text[self._pos] == "\n":
                self._pos += 1
        return value

    def read_text(self):
        return self.read_raw()

    def read_number(self):
        return leading_number(self.read_raw())


def leading_number(text):
    """The numeric value of the longest start of a text that reads as a
    number (blanks skipped); 0 when there is none."""
    import re
    match = re.match(r"\s*([+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?)", text)
    if not match:
        return 0.0
    return float(match.group(1).replace("d", "e").replace("D", "e"))
