"""The sequential data-file syntax of the suite, for the data generators and
their checks: values separated by commas, texts in double quotes, numbers
bare in general form, CR LF line ends, code page 932 bytes."""

import math
import struct


def _general(value, digits):
    """General number form with up to `digits` significant digits: trailing
    zeros dropped, exponent form (1E-05, 1.5E+16) when the decimal exponent
    is below -4 or at least `digits`."""
    if value == 0:
        return "0"
    if not math.isfinite(value):
        raise ValueError("not a finite number: %r" % value)
    text = format(value, ".%dG" % digits)
    if "E" in text:
        mantissa, exponent = text.split("E")
        sign = exponent[0]
        exponent = exponent[1:].lstrip("0").rjust(2, "0")
        text = "%sE%s%s" % (mantissa, sign, exponent)
    return text


def single(value):
    """The value as a 32-bit float."""
    return struct.unpack("<f", struct.pack("<f", value))[0]


class Double(float):
    """A number written as a 64-bit float (15 significant digits)."""


class Single(float):
    """A number written as a 32-bit float (7 significant digits)."""


class Bare(str):
    """A value written exactly as given, without quotes (a number kept as
    read, or an empty value)."""


def encode_value(value):
    if isinstance(value, Bare):
        return str(value)
    if isinstance(value, str):
        if '"' in value:
            raise ValueError("a text cannot hold a double quote: %r" % value)
        return '"%s"' % value
    if isinstance(value, Single):
        return _general(single(float(value)), 7)
    if isinstance(value, (Double, float)):
        return _general(float(value), 15)
    if isinstance(value, int):
        return str(value)
    raise TypeError("unsupported value %r" % (value,))


class SeqWriter:
    def __init__(self):
        self._parts = []

    def line(self, *values):
        """Writes the values as one line ended by CR LF."""
        self._parts.append(",".join(encode_value(v) for v in values) + "\r\n")

    def open_values(self, *values):
        """Writes the values, each followed by a comma, leaving the line open."""
        self._parts.append("".join(encode_value(v) + "," for v in values))

    def bytes(self):
        return "".join(self._parts).encode("cp932")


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
            end = size if close < 0 else close
            value = text[self._pos + 1:end]
            self._pos = size if close < 0 else close + 1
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

    def text(self):
        return self.raw()[0]

    def number(self):
        """A value read into a number field: its leading decimal number, 0
        when it has none."""
        return leading_number(self.text())

    def single(self):
        return single(self.number())

    def skip(self, count):
        for _ in range(count):
            self.raw()


def leading_number(text):
    """The decimal number at the start of the text (blanks skipped), 0 when
    there is none."""
    import re
    match = re.match(r"\s*([-+]?(\d+\.?\d*|\.\d+)([eEdD][-+]?\d+)?)", text)
    if not match:
        return 0.0
    return float(match.group(1).replace("d", "e").replace("D", "e"))
