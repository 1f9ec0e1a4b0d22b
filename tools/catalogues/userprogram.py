"""UserProgram.dat: three empty user-program entries (title, path), each text
followed by a comma on one line, no line end at the end of the file."""


def write(w):
    w.open_values(*([""] * 6))
