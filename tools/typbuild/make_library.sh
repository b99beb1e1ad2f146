#!/bin/sh
# Writes the shipped standard-building library (data/TypicalBuildings) with
# the program's own project writer: one type folder per default input set,
# each with the set's project as construction "Standard" and a short
# description. Usage: tools/typbuild/make_library.sh path/to/kd7calc
set -eu
calc=${1:?kd7calc}
root=$(cd "$(dirname "$0")/../.." && pwd)/data/TypicalBuildings
write() {  # folder set description
    mkdir -p "$root/$1"
    "$calc" --new "$2" --save "$root/$1/Standard.kd7" > /dev/null
    # The description file is Windows-1252 text with CR LF line ends.
    printf '%s\r\n' "$3" | iconv -f UTF-8 -t WINDOWS-1252 > "$root/$1/Standard.kdi"
}
write Kontor office "Kontorsbyggnad ur programmets standardindata för kontor."
write Flerbostadshus dwelling "Flerbostadshus ur programmets standardindata för bostäder."
write Skola school "Skolbyggnad ur programmets standardindata för skolor."
