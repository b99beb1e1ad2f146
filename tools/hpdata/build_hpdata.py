#!/usr/bin/env python3
"""Build the heat-plant data files ("Data Svenska.KD7HPData",
"Data English.KD7HPData") from the one table below.

The tables here are the one place where the base data of heat production are
written: energy sorts, fuels with price, CO2 and weighting factor, heater
types, COP tables and system-temperature tables. Where each figure comes from
is in data/HeatPlants/README.md. The files are generated and committed beside
the README, so the program never needs this script at run time.

Usage:
  build_hpdata.py           write both files
  build_hpdata.py --check   fail when a committed file differs from what the
                            tables give (for tests and CI)
"""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT_DIR = os.path.join(ROOT, "data", "HeatPlants")
DATA_VERSION = "2024.1"

# language key -> (file language name, title)
LANGUAGES = {
    "sv": ("Svenska", "KD7 värmeproduktion grunddata"),
    "en": ("English", "KD7 heat-plant base data"),
}

# Unit types, indexed by the unit kind 0..3.
TYPES = [
    (0, "Panna för bränsle", "Fuel boiler"),
    (1, "El och fjärrvärme", "Electric and district heating"),
    (2, "Värmepump", "Heat pump"),
    (3, "Solenergi", "Solar energy"),
]

# Energy sorts (quantity units); -1 is the reference sort.
SORTS = [
    (-1, "kWh", "kWh"),
    (0, "Wh", "Wh"),
    (1, "kWh", "kWh"),
    (2, "MWh", "MWh"),
    (3, "m³", "m³"),
    (4, "liter", "litre"),
    (5, "kg", "kg"),
    (6, "ton", "tonne"),
    (7, "m³s", "loose m³"),
]
SORT_DEFAULT = 1

# Fuels: index (selects the regulation carrier), Swedish name (as the
# regulation's fuel table spells it), English name, short names, menu number,
# sort index, energy-use value, kWh per unit of the sort, price per unit (SEK),
# kg CO2 per kWh, weighting factor of the building regulations (BBR 29).
FUELS = [
    (1, "Fjärrvärme", "District heating", "FJV", "DH", 1, 1, 1, 1, 0.95, 0.05, 0.7),
    (2, "Fjärrkyla", "District cooling", "FJK", "DC", 20, 1, 1, 1, 0.80, 0.01, 0.6),
    (3, "El", "Electricity", "El", "El", 3, 1, 1, 1, 1.80, 0.04, 1.8),
    (4, "Olja", "Heating oil", "Olja", "Oil", 4, 3, 1, 9950, 17000, 0.267, 1.8),
    (5, "Gas", "Gas", "Gas", "Gas", 5, 1, 1, 1, 1.30, 0.202, 1.8),
    (6, "Biobränsle", "Biofuel", "Bio", "Bio", 6, 1, 1, 1, 0.60, 0.0, 0.6),
    (7, "Gasol", "LPG (propane)", "Gasol", "LPG", 7, 5, 1, 12.8, 25, 0.227, 1.8),
    (8, "Naturgas", "Natural gas", "NG", "NG", 8, 3, 1, 11.0, 14, 0.202, 1.8),
    (9, "Pellets (lufttorkad, 1ton=1,5m³)", "Wood pellets", "Pellets", "Pellets", 9, 6, 1, 4800, 3800, 0.0, 0.6),
    (10, "Flis, stjälpt mått lufttorkat (30*2)", "Wood chips (air-dried)", "Flis", "Chips", 10, 7, 1, 800, 220, 0.0, 0.6),
    (11, "Ved", "Firewood", "Ved", "Wood", 11, 7, 1, 1000, 700, 0.0, 0.6),
]
FUEL_DEFAULT = 1

# Heaters: index (10 solar collectors, 14 solar cells, as the regulation
# check knows them), names, fuel, kind (0 fuel, 1 electric or district heat,
# 2 heat pump, 3 solar), COP table, system-temperature table, option,
# efficiency, power limited, power kW, serves radiators, ventilation coils,
# hot water, electricity.
HEATERS = [
    (1, "Fjärrvärme", "District heating", 1, 1, 1, 2, 0, 1.0, 0, 15, 1, 1, 1, 0),
    (2, "Elpanna", "Electric boiler", 3, 1, 1, 2, 0, 1.0, 0, 15, 1, 1, 1, 1),
    (3, "Bergvärmepump", "Ground-source heat pump", 3, 2, 3, 3, 0, 1.0, 1, 8, 1, 1, 1, 1),
    (4, "Luft/vatten-värmepump", "Air-to-water heat pump", 3, 2, 4, 4, 0, 1.0, 1, 8, 1, 1, 1, 1),
    (5, "Oljepanna", "Oil boiler", 4, 0, 1, 2, 0, 0.85, 0, 20, 1, 1, 1, 0),
    (6, "Gaspanna (kondenserande)", "Gas boiler (condensing)", 8, 0, 1, 2, 0, 0.95, 0, 20, 1, 1, 1, 0),
    (7, "Pelletspanna", "Pellet boiler", 9, 0, 1, 2, 0, 0.85, 0, 20, 1, 1, 1, 0),
    (8, "Vedpanna med ackumulatortank", "Wood boiler with storage tank", 11, 0, 1, 2, 0, 0.80, 0, 25, 1, 1, 1, 0),
    (9, "Frånluftsvärmepump", "Exhaust-air heat pump", 3, 2, 6, 5, 0, 1.0, 1, 5, 1, 1, 1, 1),
    (10, "Solfångare", "Solar collector", 3, 3, 5, 1, 0, 1.0, 0, 0, 0, 0, 1, 0),
    (11, "Direktverkande el", "Direct electric heating", 3, 1, 1, 1, 0, 1.0, 0, 10, 1, 0, 0, 1),
    (12, "Flispanna", "Wood-chip boiler", 10, 0, 1, 2, 0, 0.85, 0, 50, 1, 1, 1, 0),
    (13, "Vedkamin", "Wood stove", 11, 0, 1, 1, 0, 0.75, 1, 6, 1, 0, 0, 0),
    (14, "Solceller", "Solar cells", 3, 3, 1, 1, 0, 1.0, 0, 0, 0, 0, 0, 1),
]
HEATER_DEFAULT = 1

# Parameter rows: short name (looked up by the units), Swedish and English
# text, unit text.
P = {
    "BrineLowLimit": ("Lägsta tillåtna köldbärartemperatur", "Lowest allowed source temperature", "°C"),
    "BrineHighLimit": ("Högsta tillåtna köldbärartemperatur", "Highest allowed source temperature", "°C"),
    "HeatCircLowLimit": ("Lägsta tillåtna framledningstemperatur", "Lowest allowed supply temperature", "°C"),
    "HeatCircHighLimit": ("Högsta tillåtna framledningstemperatur", "Highest allowed supply temperature", "°C"),
    "BrineLow": ("Köldbärartemperatur, låg provpunkt", "Source temperature, low test point", "°C"),
    "BrineHigh": ("Köldbärartemperatur, hög provpunkt", "Source temperature, high test point", "°C"),
    "HeatCircLow": ("Framledningstemperatur, låg provpunkt", "Supply temperature, low test point", "°C"),
    "HeatCircHigh": ("Framledningstemperatur, hög provpunkt", "Supply temperature, high test point", "°C"),
    "COPBrineLowHeatCircLow": ("COP vid låg köldbärar- och låg framledningstemperatur", "COP at low source and low supply temperature", "-"),
    "COPBrineLowHeatCircHigh": ("COP vid låg köldbärar- och hög framledningstemperatur", "COP at low source and high supply temperature", "-"),
    "COPBrineHighHeatCircLow": ("COP vid hög köldbärar- och låg framledningstemperatur", "COP at high source and low supply temperature", "-"),
    "COPBrineHighHeatCircHigh": ("COP vid hög köldbärar- och hög framledningstemperatur", "COP at high source and high supply temperature", "-"),
    "UMinDt": ("Minsta temperaturskillnad", "Smallest temperature difference", "°C"),
    "NoLoEff": ("Ingen dellastförlust (1 = ja)", "No part-load loss (1 = yes)", "-"),
    "SolarCirkPumpCap": ("Cirkulationspumpens effekt", "Circulation pump power", "kW"),
    "SolarCirkPumpEff": ("Cirkulationspumpens verkningsgrad", "Circulation pump efficiency", "-"),
    "SolarEfficiencyDiffuse": ("Verkningsgrad för diffus strålning", "Efficiency for diffuse radiation", "-"),
    "SolarEfficiencyDirect": ("Verkningsgrad för direkt strålning", "Efficiency for direct radiation", "-"),
    "SolarMediaTemp": ("Medeltemperatur i solfångaren", "Mean collector temperature", "°C"),
    "SolarUValue": ("Värmeförlustkoefficient", "Heat loss coefficient", "W/m²K"),
    "SolarMediaMass": ("Värmekapacitet", "Heat capacity", "kJ/m²K"),
    "SolarOptimation": ("Endast tappvarmvatten (1 = ja)", "Hot water only (1 = yes)", "-"),
    "OutdoorTempMax": ("Högsta utetemperatur för drift", "Highest outdoor temperature of operation", "°C"),
    "OutdoorTempHigh": ("Utetemperatur, hög punkt", "Outdoor temperature, high point", "°C"),
    "OutdoorTempLow": ("Utetemperatur, låg punkt", "Outdoor temperature, low point", "°C"),
    "OutdoorTempMin": ("Lägsta utetemperatur för drift", "Lowest outdoor temperature of operation", "°C"),
    "SysTempBrineLow": ("Köldbärartemperatur vid låg utetemperatur", "Source temperature at the low outdoor temperature", "°C"),
    "SysTempBrineHigh": ("Köldbärartemperatur vid hög utetemperatur", "Source temperature at the high outdoor temperature", "°C"),
    "SysTempHeatCircLow_1": ("Framledning radiatorer vid låg utetemperatur", "Radiator supply at the low outdoor temperature", "°C"),
    "SysTempHeatCircLow_2": ("Framledning ventilationsbatteri vid låg utetemperatur", "Ventilation coil supply at the low outdoor temperature", "°C"),
    "SysTempHeatCircLow_3": ("Tappvarmvatten vid låg utetemperatur", "Hot water at the low outdoor temperature", "°C"),
    "SysTempHeatCircHigh_1": ("Framledning radiatorer vid hög utetemperatur", "Radiator supply at the high outdoor temperature", "°C"),
    "SysTempHeatCircHigh_2": ("Framledning ventilationsbatteri vid hög utetemperatur", "Ventilation coil supply at the high outdoor temperature", "°C"),
    "SysTempHeatCircHigh_3": ("Tappvarmvatten vid hög utetemperatur", "Hot water at the high outdoor temperature", "°C"),
    "AckTank": ("Ackumulatortank (1 = ja)", "Storage tank (1 = yes)", "-"),
}

HP_KEYS = ["BrineLowLimit", "BrineHighLimit", "HeatCircLowLimit", "HeatCircHighLimit", "BrineLow", "BrineHigh",
           "HeatCircLow", "HeatCircHigh", "COPBrineLowHeatCircLow", "COPBrineLowHeatCircHigh",
           "COPBrineHighHeatCircLow", "COPBrineHighHeatCircHigh", "UMinDt", "NoLoEff"]
SOLAR_KEYS = ["SolarCirkPumpCap", "SolarCirkPumpEff", "SolarEfficiencyDiffuse", "SolarEfficiencyDirect",
              "SolarMediaTemp", "SolarUValue", "SolarMediaMass", "SolarOptimation"]
OUT_KEYS = ["OutdoorTempMax", "OutdoorTempHigh", "OutdoorTempLow", "OutdoorTempMin"]
SUPPLY_KEYS = ["SysTempHeatCircLow_1", "SysTempHeatCircLow_2", "SysTempHeatCircLow_3",
               "SysTempHeatCircHigh_1", "SysTempHeatCircHigh_2", "SysTempHeatCircHigh_3"]

# COP tables: index, names, values by key (empty: a table without parameters).
COPS = [
    (1, "Panna och fjärrvärme", "Boiler and district heating", {}),
    (2, "Elvärme", "Electric heating", {}),
    (3, "Bergvärmepump", "Ground-source heat pump", dict(zip(HP_KEYS,
        [-10, 20, 20, 65, 0, 10, 35, 55, 4.6, 3.0, 5.8, 3.8, 5, 0]))),
    (4, "Luft/vatten-värmepump", "Air-to-water heat pump", dict(zip(HP_KEYS,
        [-25, 35, 20, 60, -7, 7, 35, 55, 2.9, 2.1, 4.8, 3.2, 5, 0]))),
    (5, "Solfångare, plan", "Flat-plate solar collector", dict(zip(SOLAR_KEYS,
        [0.05, 1, 0.70, 0.78, 50, 3.8, 7, 0]))),
    (6, "Frånluftsvärmepump", "Exhaust-air heat pump", dict(zip(HP_KEYS,
        [10, 30, 20, 65, 15, 25, 35, 55, 3.6, 2.5, 4.4, 3.0, 5, 0]))),
    (7, "Solfångare, vakuumrör", "Evacuated-tube solar collector", dict(zip(SOLAR_KEYS,
        [0.05, 1, 0.60, 0.65, 50, 1.5, 10, 0]))),
]
COP_DEFAULT = 3

# System-temperature tables: 1 operating limits only, 2 supply temperatures,
# 3..7 supply and source temperatures (heat pumps).
RAD = [55, 55, 60, 20, 20, 60]    # radiators 55 °C at -20 °C, 20 °C at +20 °C
FLOOR = [35, 55, 60, 20, 20, 60]  # floor heating 35 °C at -20 °C
SYSTEMPS = [
    (1, "Endast driftgränser", "Operating limits only", dict(zip(["OutdoorTempMax", "OutdoorTempMin"], [50, -50]))),
    (2, "Radiatorer 55 °C", "Radiators 55 °C", dict(zip(OUT_KEYS + SUPPLY_KEYS, [50, 20, -20, -50] + RAD))),
    (3, "Bergvärme, radiatorer 55 °C", "Ground source, radiators 55 °C",
     dict(zip(OUT_KEYS + ["SysTempBrineLow", "SysTempBrineHigh"] + SUPPLY_KEYS, [50, 20, -20, -50, -3, 3] + RAD))),
    (4, "Uteluft, radiatorer 55 °C", "Outdoor air, radiators 55 °C",
     dict(zip(OUT_KEYS + ["SysTempBrineLow", "SysTempBrineHigh"] + SUPPLY_KEYS, [50, 20, -20, -25, -20, 20] + RAD))),
    (5, "Frånluft, radiatorer 55 °C", "Exhaust air, radiators 55 °C",
     dict(zip(OUT_KEYS + ["SysTempBrineLow", "SysTempBrineHigh"] + SUPPLY_KEYS, [50, 20, -20, -50, 20, 20] + RAD))),
    (6, "Bergvärme, golvvärme 35 °C", "Ground source, floor heating 35 °C",
     dict(zip(OUT_KEYS + ["SysTempBrineLow", "SysTempBrineHigh"] + SUPPLY_KEYS, [50, 20, -20, -50, -3, 3] + FLOOR))),
    (7, "Uteluft, golvvärme 35 °C", "Outdoor air, floor heating 35 °C",
     dict(zip(OUT_KEYS + ["SysTempBrineLow", "SysTempBrineHigh"] + SUPPLY_KEYS, [50, 20, -20, -25, -20, 20] + FLOOR))),
]
SYSTEMP_DEFAULT = 2

OPTIONS = [
    (1, "Standard", "Standard", {"AckTank": 0}),
]


def num(v):
    """A number as the file writes it: point as decimal sign, no trailing zeros."""
    if isinstance(v, int) or float(v).is_integer():
        return str(int(v))
    return repr(float(v))


def q(text):
    if '"' in text:
        raise ValueError("a double quote cannot be stored in a field: " + text)
    return '"' + text + '"'


def tables(lines, header, key, items, lang, default):
    lines.append(f"{header}, {items[0][0]}, {items[-1][0]}, NO=0, DEFAULT={default}")
    for idx, sv, en, values in items:
        name = sv if lang == "sv" else en
        keys = list(values)
        first, last = 1, max(1, len(keys))
        lines.append(f"{key}, 0, {idx}, {first}, {last}, {q(name)}, {idx}, {q(DATA_VERSION)}")
        if not keys:
            continue
        col = 1 if lang == "sv" else 2
        lines.append(f"{key}, 1, {idx}, {first}, {last}, " + ", ".join(q(P[k][col - 1]) for k in keys))
        lines.append(f"{key}, 2, {idx}, {first}, {last}, " + ", ".join(num(values[k]) for k in keys))
        lines.append(f"{key}, 3, {idx}, {first}, {last}, " + ", ".join(q(P[k][2]) for k in keys))
        lines.append(f"{key}, 4, {idx}, {first}, {last}, " + ", ".join(keys))


def build(lang):
    language, title = LANGUAGES[lang]
    sv = lang == "sv"
    L = [q(title)]
    L.append("** Generated by tools/hpdata/build_hpdata.py; do not edit by hand.")
    L.append("** Sources of every figure: data/HeatPlants/README.md")
    L.append(f"VERSION-, {DATA_VERSION}")
    L.append("**")
    L.append(f"TYPE-, {TYPES[0][0]}, {TYPES[-1][0]}, CUSTOM=0, NOFUEL=0, DEFAULT=0")
    for idx, s, e in TYPES:
        L.append(f"TYPE*, {idx}, {q(s if sv else e)}")
    L.append("**")
    L.append(f"SORT-, {SORTS[0][0]}, {SORTS[-1][0]}, CUSTOM=0, NOFUEL=0, DEFAULT={SORT_DEFAULT}")
    for idx, s, e in SORTS:
        L.append(f"SORT*, {idx}, {q(s if sv else e)}")
    L.append("**")
    L.append("** index, name, short name, menu, sort, energy use, kWh per unit, price per unit, kg CO2/kWh, weighting factor")
    L.append(f"FUEL-, {FUELS[0][0]}, {FUELS[-1][0]}, CUSTOM=0, NOFUEL=0, DEFAULT={FUEL_DEFAULT}")
    for (idx, ns, ne, ss, se, menu, sort, use, energy, price, co2, weight) in FUELS:
        L.append(f"FUEL*, {idx}, {q(ns if sv else ne)}, {q(ss if sv else se)}, {menu}, {sort}, {use}, "
                 f"{num(energy)}, {num(price)}, {num(co2)}, {num(weight)}")
    L.append("**")
    L.append("** index, name, fuel, kind, COP table, system temperatures, option, efficiency, limited, kW,"
             " radiators, ventilation, hot water, electricity")
    L.append(f"HEATER-, {HEATERS[0][0]}, {HEATERS[-1][0]}, CUSTOM=0, NOFUEL=0, DEFAULT={HEATER_DEFAULT}")
    for (idx, ns, ne, fuel, kind, cop, st, opt, eff, lim, power, rad, vent, water, el) in HEATERS:
        L.append(f"HEATER*, {idx}, {q(ns if sv else ne)}, {fuel}, {kind}, {cop}, {st}, {opt}, {num(eff)}, {lim}, "
                 f"{num(power)}, {rad}, {vent}, {water}, {el}")
    L.append("**")
    tables(L, "COPS-", "COPS*", COPS, lang, COP_DEFAULT)
    L.append("**")
    tables(L, "SYSTEMP-", "SYSTEMP*", SYSTEMPS, lang, SYSTEMP_DEFAULT)
    L.append("**")
    tables(L, "OPTIONS-", "OPTIONS*", OPTIONS, lang, 1)
    return f"Data {language}.KD7HPData", "\r\n".join(L) + "\r\n"


def main(argv):
    check = "--check" in argv
    bad = 0
    for lang in LANGUAGES:
        name, text = build(lang)
        path = os.path.join(OUT_DIR, name)
        data = text.encode("utf-8")
        if check:
            try:
                with open(path, "rb") as f:
                    same = f.read() == data
            except OSError:
                same = False
            if not same:
                print(f"{path} is out of date; run tools/hpdata/build_hpdata.py", file=sys.stderr)
                bad = 1
        else:
            os.makedirs(OUT_DIR, exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
    return bad


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
