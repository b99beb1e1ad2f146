#!/bin/sh
# Writes the shipped standard-building library (data/TypicalBuildings) with
# the program's own project writer: one type folder per default input set,
# each with the set's project made in Swedish as construction "Standard"
# and made in English as "Standard (English)", each with a short
# description. A project keeps the names it was made with (its fuels,
# units, zones, result sets), so each language has its own construction.
# Usage: tools/typbuild/make_library.sh path/to/kd7calc
set -eu
calc=${1:?kd7calc}
root=$(cd "$(dirname "$0")/../.." && pwd)/data/TypicalBuildings
write() {  # folder set language construction description
    mkdir -p "$root/$1"
    "$calc" --language "$3" --new "$2" --save "$root/$1/$4.kd7" > /dev/null
    # The description file is Windows-1252 text with CR LF line ends.
    printf '%s\r\n' "$5" | iconv -f UTF-8 -t WINDOWS-1252 > "$root/$1/$4.kdi"
}
write Kontor office sv Standard "Kontorsbyggnad ur programmets standardindata för kontor."
write Flerbostadshus dwelling sv Standard "Flerbostadshus ur programmets standardindata för bostäder."
write Skola school sv Standard "Skolbyggnad ur programmets standardindata för skolor."
write Kontor office en "Standard (English)" "Office building from the program's default input for offices, with English names."
write Flerbostadshus dwelling en "Standard (English)" "Apartment building from the program's default input for dwellings, with English names."
write Skola school en "Standard (English)" "School building from the program's default input for schools, with English names."
