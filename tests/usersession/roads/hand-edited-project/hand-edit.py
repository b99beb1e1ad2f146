#!/usr/bin/env python3
"""A project file edited by hand: one number of a saved project set to a value
no building has, for the road.

    hand-edit.py SOURCE.kd7 TARGET.kd7 FIELD VALUE

The file begins with the version stamp (a Single) and the project's path (a
coded text: 16-bit characters, then a 0). Then come the walls' first
properties (four Singles), their switch (16-bit) and their second properties
(four Singles). FIELD is "wall0" (the first property of the first wall) or
"wall1" (the second property of the first wall); VALUE is a float as Python
reads it ("nan", "inf", "3.4e38").
"""
import struct
import sys
from pathlib import Path


def text_end(data, at):
    # The offset behind the text's end mark.
    while struct.unpack_from("<h", data, at)[0] != 0:
        at += 2
    return at + 2


def main():
    source, target, field, value = sys.argv[1:5]
    data = bytearray(Path(source).read_bytes())
    first = text_end(data, 4)
    offsets = {"wall0": first, "wall1": first + 16 + 2}
    struct.pack_into("<f", data, offsets[field], float(value))
    Path(target).write_bytes(bytes(data))


if __name__ == "__main__":
    main()
