"""The data-file syntax of the suite, for the scripts that generate and check
the shipped reference data: code page 932 text, values separated by commas,
texts in double quotes, numbers bare in general number form, CR LF line ends.
"""

import math
import re
import struct


def general_number(value, digits=15):
    """A number as the program's writer puts it out: rounded to `digits`
    significant digits (from the binary value, as the program does), trailing
    zeros and a trailing point dropped, exponent form (1E-05, 1.5E+16) when
    the decimal exponent is below -4 or at least `digits`."""
    value = float(value)
    if not math.isfinite(value):
        raise ValueError("not a finite number: %r" % value)
    if value == 0.0:
        return "0"
    text = format(value, ".%dG" % digits)
    if "E" in text:
        mantissa, exponent = text.split("E")
        text = "%sE%s%s" % (mantissa, exponent[0], exponent[1:].lstrip("0").rjust(2, "0"))
    return text


def single(value):
    """The value as a 32-bit float."""
    return struct.unpack("<f", struct.pack("<f", float(value)))[0]


class Text(str):
    """A value written in double quotes."""


class Double(float):
    """A number written as a 64-bit float (15 significant digits)."""


class Single(float):
    """A number written as a 32-bit float (7 significant digits)."""


class Bare(str):
    """A value written exactly as given, without quotes (a number kept as
    read, or an empty value)."""


def f32(value):
    """A 32-bit float value (7 significant digits when written)."""
    return Single(value)


def encode_value(value):
    if isinstance(value, Bare):
        return str(value)
    if isinstance(value, Single):
        return general_number(single(value), 7)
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

    def line(self, *values):
        """Writes the values as one line ended by CR LF."""
        self.write(values, end=True)

    def open_values(self, *values):
        """Writes the values, each followed by a comma, leaving the line open."""
        self._parts.append("".join(encode_value(v) + "," for v in values))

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
        self.count = 0

    def at_end(self):
        return self._text[self._pos:].strip(" \t\r\n\x1a") == ""

    def raw(self):
        """The next value: (text, quoted)."""
        if self.at_end():
            raise EndOfFile("end of file after %d values" % self.count)
        text, size = self._text, len(self._text)
        while self._pos < size and text[self._pos] in " \t":
            self._pos += 1
        quoted = self._pos < size and text[self._pos] == '"'
        if quoted:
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
        self.count += 1
        return value, quoted

    def read_raw(self):
        return self.raw()[0]

    def read_text(self):
        return self.read_raw()

    def read_number(self):
        return leading_number(self.read_raw())

    # Short names used by the catalogue generators and checks.
    text = read_text
    number = read_number

    def single(self):
        return single(self.number())

    def skip(self, count):
        for _ in range(count):
            self.raw()


def leading_number(text):
    """The numeric value of the longest start of a text that reads as a
    number (blanks skipped); 0 when there is none."""
    match = re.match(r"\s*([+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?)", text)
    if not match:
        return 0.0
    return float(match.group(1).replace("d", "e").replace("D", "e"))
