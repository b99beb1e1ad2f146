#!/usr/bin/env python3
"""A climate folder with one standard-year site, Lund, for the road.

    make-climate-folder.py FOLDER

FOLDER/klm must already hold the built-in sites as `kd7calc --make-climates`
writes them. Into FOLDER/Sveby16 go the reference site's numbered climate
file "57401 Malmo.clm" (a numbered head before the class tables of the
built-in Malmö), a synthetic typical year "Lund2016.csv" and the reference
site's normal year "Malmö 81-10 SvebySMHI.csv": hourly records of a yearly
and a daily swing of the temperature and a sun that follows the day.
"""
import math
import struct
import sys
from pathlib import Path

DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]


def coded(text):
    # Each character a 16-bit number, then a 0.
    return b"".join(struct.pack("<h", ord(c)) for c in text) + struct.pack("<h", 0)


def numbered_head():
    out = coded("Malmo")
    out += struct.pack("<fff", 55.6, 13.0, 8.5)
    out += coded("MALMO") + coded("numbered")
    out += struct.pack("<h", 1) + struct.pack("<fff", 10, 0.6, 2044)
    out += struct.pack("<fff", 0, 0, 0) + struct.pack("<h", 0) + struct.pack("<hhhh", 0, 0, 0, 0)
    out += b"".join(coded("") for _ in range(5))
    return out


def number(v):
    return f"{v:.1f}".replace(".", ",")


def year_text(mean, swing):
    lines = ["Standard year", "Station;Month;Day;Hour", "header 3"]
    day_of_year = 0
    for m, days in enumerate(DAYS, start=1):
        for d in range(1, days + 1):
            day_of_year += 1
            season = math.cos(2 * math.pi * (day_of_year - 20) / 365)
            for h in range(24):
                temp = mean - swing * season - 3 * math.cos(2 * math.pi * (h - 3) / 24)
                # The sun: a half sine over a day that is longest at midsummer.
                length = 12 - 6 * season
                rise = 12 - length / 2
                up = max(0.0, math.sin(math.pi * (h + 0.5 - rise) / length)) if rise <= h + 0.5 <= rise + length else 0.0
                direct = 600 * (1 - 0.6 * season) * up
                lines.append(f"2016;{m};{d};{h};x;y;{number(temp)};{number(70 + 10 * season)};{number(3)};0;"
                             f"{number(direct)};{number(direct / 2)}")
    return "\n".join(lines) + "\n"


def main():
    folder = Path(sys.argv[1])
    tables = (folder / "klm" / "Malmo.klm").read_bytes()
    sveby = folder / "Sveby16"
    sveby.mkdir(parents=True, exist_ok=True)
    (sveby / "57401 Malmo.clm").write_bytes(numbered_head() + tables)
    (sveby / "Lund2016.csv").write_text(year_text(7.5, 9), encoding="utf-8")
    (sveby / "Malmö 81-10 SvebySMHI.csv").write_text(year_text(8.0, 8.5), encoding="utf-8")


if __name__ == "__main__":
    main()
