#include "output/CalculationSummary.h"

#include "results/balance/EnergyBalance.h"
#include "simulation/accumulation/DesignHeatPower.h"
#include "climate/ClimateTables.h"
#include "model/envelope/BuildingInput.h"
#include "model/supply/SupplyState.h"
#include "model/ventilation/VentilationState.h"
#include "results/ResultState.h"
#include "simulation/project/RunState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace kd7 {

const SummaryFigure* CalculationSummary::Find(const std::string& section, const std::string& key) const {
    for (const auto& s : sections)
        if (s.key == section)
            for (const auto& f : s.figures)
                if (f.key == key) return &f;
    return nullptr;
}

namespace {

// Year energy of an item in kWh/m² (the sets hold Wh/m²).
double YearKWh(const FysikalClass* q) { return q->Ene(0) / 1000.0; }

void AddPerAreaAndTotal(SummarySection& s, const std::string& key, const std::string& caption, double perM2,
                        double area) {
    s.figures.push_back({key, caption, perM2, "kWh/m2"});
    s.figures.push_back({key + "_total", caption, perM2 * area, "kWh"});
}

// Property electricity is the regulation check's own figure of the run (the
// building's fans, pumps and other property use), so the two never differ;
// the result item "extra electricity users" is a figure of its own.
SummarySection EnergyByPart(const ResultatClass& y, const BBR_Class& check, double area) {
    SummarySection s{"energy", "Energy by part", {}};
    AddPerAreaAndTotal(s, "heating", "Space heating (radiators and coils)", YearKWh(y.HeatRad()) + YearKWh(y.HeatBatt()),
                       area);
    AddPerAreaAndTotal(s, "hot_water", "Hot water", YearKWh(y.HotWater()), area);
    AddPerAreaAndTotal(s, "fans", "Fans", YearKWh(y.FanPart()), area);
    AddPerAreaAndTotal(s, "cooling", "Cooling", YearKWh(y.CoolTotal()), area);
    AddPerAreaAndTotal(s, "household_el", "Household electricity (lighting, equipment)",
                       YearKWh(y.LightPart()) + YearKWh(y.AuxPart()), area);
    AddPerAreaAndTotal(s, "property_el", "Property electricity (regulation check)",
                       check.Fastighetsel_ÄrVärde, area);
    AddPerAreaAndTotal(s, "extra_el", "Extra electricity users", YearKWh(y.ExtraEl()), area);
    return s;
}

// The year's balance: gains and losses (the closed year) and what the
// balance left open before its closure, also as a share of the losses.
SummarySection Balance(const ResultState& r) {
    const ResultatClass& y = r.YearResultSet;
    SummarySection s{"balance", "Energy balance of the year", {}};
    const double gains = BalanceGains(y, 0) / 1000.0, losses = -BalanceLosses(y, 0) / 1000.0;
    const double open = r.YearBalanceResidual / 1000.0;
    s.figures.push_back({"gains", "Gains (heating, sun, persons, electricity)", gains, "kWh/m2"});
    s.figures.push_back({"losses", "Losses (envelope, air, cooling)", losses, "kWh/m2"});
    s.figures.push_back({"imbalance", "Imbalance before closure", open, "kWh/m2"});
    s.figures.push_back(
        {"imbalance_share", "Imbalance share of the losses", losses > 0 ? 100.0 * open / losses : 0.0, "%"});
    return s;
}

// ---- the year balance item by item (begin) ----
// Every part the year balance counts, by a stable name: the gains (heating,
// the sun, persons, fans, equipment, lighting) and the losses (cooling, the
// envelope by building part, ventilation, leakage, the fans' heat that no air
// stream carries and the surplus aired out), as the closed year holds them;
// gains positive, losses negative.
SummarySection BalanceItems(const ResultState& r) {
    struct Item {
        int part;
        const char* key;
        const char* caption;
    };
    static constexpr Item kItems[] = {
        {1, "radiators", "Radiator heat"},
        {2, "heating_coil", "Heating coil in the supply air"},
        {3, "solar", "Sun through windows"},
        {4, "persons", "Persons"},
        {5, "fans", "Fan electricity"},
        {6, "equipment", "Equipment"},
        {7, "lighting", "Lighting"},
        {8, "cooling_supply_air", "Cooling in the supply air"},
        {9, "cooling_rooms", "Cooling in the rooms"},
        {10, "free_cooling", "Free cooling"},
        {11, "walls", "Transmission, walls"},
        {12, "windows", "Transmission, windows"},
        {13, "doors", "Transmission, doors and gates"},
        {14, "roof", "Transmission, roof"},
        {15, "slab", "Transmission, slab on ground"},
        {16, "ventilation", "Ventilation"},
        {17, "leakage", "Air leakage"},
        {kBalanceFanHeatOut, "fan_heat_out", "Fan heat with the exhaust air / outside"},
        {kBalanceHeatAiredOut, "heat_aired_out", "Excess heat aired out"},
        {kBalanceStoredDayNight, "heat_stored_day_night", "Heat stored day -> night"},
        {kBalanceStoredMass, "heat_stored_in_mass", "Heat stored in the building's mass"},
    };
    const ResultatClass& y = r.YearResultSet;
    SummarySection s{"balance_items", "Energy balance of the year by item (gains +, losses -)", {}};
    for (const Item& i : kItems)
        s.figures.push_back({i.key, i.caption, BalancePartSign(i.part) * BalancePart(y, i.part).Ene(0) / 1000.0,
                             "kWh/m2"});
    return s;
}
// ---- the year balance item by item (end) ----

// Bought energy of a unit in kWh: the store holds it in the unit's own
// energy unit (`Sort`); an unknown unit text goes by the unit's own factor.
double UnitBoughtKWh(const PrimärEnergiUnits& u, float bought) {
    std::string sort;
    for (char c : u.Sort) sort += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    double factor = u.Energy;
    if (sort == "wh") factor = 1e-3;
    else if (sort == "kwh") factor = 1.0;
    else if (sort == "mwh") factor = 1e3;
    else if (sort == "gwh") factor = 1e6;
    return double(bought) * factor;
}

// Bought energy by carrier (kWh/m² and kWh): electricity is what the result
// set books as electricity (fans, household, property, cooling machines)
// plus the electric heat-supply units; district heating and the other fuels
// are the bought energy of their units.
SummarySection BoughtByCarrier(const ResultatClass& y, const Primärenergi& set, double area) {
    double el = 0;  // kWh/m²
    for (const FysikalClass* q : {y.CoolMachWaterEl(), y.CoolMachEl(), y.LightPart(), y.AuxPart(), y.FanPart(),
                                  y.ExtraEl()})
        el += (double(q->Ene(1)) + q->Ene(2)) / 1000.0;
    double elUnits = 0, district = 0, other = 0;  // kWh
    bool haveDistrict = false, haveOther = false;
    for (int i = 1; i <= set.UnitNr; ++i) {
        const auto unit = set.Unit(i);
        if (!unit) continue;
        const double kwh = UnitBoughtKWh(*unit, set.Energy(0, 0, 3, i));
        if (unit->FuelNr == 3) {
            elUnits += kwh;
        } else if (unit->FuelNr == 1) {
            district += kwh;
            haveDistrict = true;
        } else {
            other += kwh;
            haveOther = true;
        }
    }
    const double perArea = area > 0 ? 1.0 / area : 0.0;
    SummarySection s{"bought", "Bought energy by carrier", {}};
    AddPerAreaAndTotal(s, "electricity", "Electricity", el + elUnits * perArea, area);
    if (haveDistrict) AddPerAreaAndTotal(s, "district_heating", "District heating", district * perArea, area);
    if (haveOther) AddPerAreaAndTotal(s, "other_fuels", "Other fuels", other * perArea, area);
    AddPerAreaAndTotal(s, "total", "Bought energy in all", el + (elUnits + district + other) * perArea, area);
    return s;
}

// The design heating power as the design-power window first shows it: the
// project's design-power settings with the program's indoor temperature and
// UA where they are chosen, at the design outdoor temperature of the last
// run. The larger of the day and night parts is the design power.
SummarySection DesignHeating(const SummarySources& p, double area) {
    const DesignPowerRecord& set = p.supply.DesignPowerSettings;
    const RunState& run = p.run;
    DesignPowerData d{};
    d.IndoorTempByProgram = set.IndoorTempAuto;
    d.IndoorTemp = set.IndoorTempAuto != 0 ? p.ventilation.Lv_MinTillatenTemp(run.USERDAY_I, 1) : set.IndoorTemp;
    d.UAByProgram = set.UAAuto;
    d.UA = set.UAAuto != 0 ? (run.Bv_UA(6) + run.Bv_UA(8)) / 1000.0f : set.UAValue;
    d.DUTChoice(std::clamp<int>(set.DUTChoice, 0, 2)) = -1;
    // The gains the design-power dialog starts with.
    const int flags = DesignPowerStartGainOptions(set.GainFlags);
    d.GainOptions = static_cast<int16_t>(flags);
    d.OwnGainOn = static_cast<int16_t>(flags & 1);
    d.EUTChoice(std::clamp<int>(set.EUTChoice, 0, 1)) = -1;
    d.DayNightDiffer = set.DayNightSeparate;
    d.StaticTemp = set.StaticOutdoorTemp;
    d.WholeBuilding = 0;
    for (int k = 0; k <= 1; ++k) {
        d.OwnDUT(k) = set.DUTOwn(k, 0);
        d.OwnEUT(k) = set.EUTOwn(k, 0);
        d.OwnGain(k) = set.GainOwn(k, 0);
    }
    DesignPower(d, DesignPowerSources{p.building, p.ventilation, run, p.results.YearResultSet});

    const int k = d.TotalPower(1) > d.TotalPower(0) ? 1 : 0;
    const double total = d.CoilPower(k) < -900 ? d.BuildingPower(k) : d.TotalPower(k);
    SummarySection s{"design", "Design heating power", {}};
    s.figures.push_back({"power", "Design heating power", total, "W/m2"});
    s.figures.push_back({"power_total", "Design heating power", total * area / 1000.0, "kW"});
    s.figures.push_back({"building", "Building (transmission, leakage less gains)", d.BuildingPower(k), "W/m2"});
    s.figures.push_back({"building_total", "Building (transmission, leakage less gains)",
                         d.BuildingPower(k) * area / 1000.0, "kW"});
    s.figures.push_back({"coil", "Ventilation air heating", d.CoilPower(k) < -900 ? 0.0 : d.CoilPower(k), "W/m2"});
    s.figures.push_back(
        {"coil_total", "Ventilation air heating", d.CoilPower(k) < -900 ? 0.0 : d.CoilPower(k) * area / 1000.0,
         "kW"});
    s.figures.push_back({"outdoor_temp", "Design outdoor temperature", d.DesignTemp(k), "°C"});
    s.figures.push_back({"ventilation_outdoor_temp", "Ventilation air design outdoor temperature",
                         d.EUTByProgram(k), "°C"});
    s.figures.push_back({"indoor_temp", "Indoor temperature", d.IndoorTemp, "°C"});
    std::string counted;
    for (int bit = 0; bit <= 6; ++bit)
        if ((flags >> bit & 1) != 0) counted += (counted.empty() ? "" : ", ") + std::string(DesignPowerGainName(bit));
    s.figures.push_back({"gains_counted", "Gains and rises counted", static_cast<double>(flags), "",
                         counted.empty() ? "none" : counted});
    return s;
}


// ---- the month table (heating, hot water, cooling, fans, electricity) ----

// The week's month m (1..12) of an item: the month sets of user-day type 1
// hold the whole week (with two user-day types the weekend's weighted
// months are added into them). Month 0 is the year set.
using MonthItem = const FysikalClass* (ResultatClass::*)() const;
double MonthKWh(const ResultState& r, int m, MonthItem item) {
    const ResultatClass& set = m == 0 ? r.YearResultSet : r.MonthResultSets(1, m);
    return (set.*item)()->Ene(0) / 1000.0;
}

// One figure per month and quantity ("heating_01" .. "heating_12") and the
// year ("heating_year"), kWh/m².
SummarySection MonthTable(const ResultState& r) {
    static constexpr const char* kMonth[13] = {"year", "01", "02", "03", "04", "05", "06",
                                               "07",   "08", "09", "10", "11", "12"};
    using Item = MonthItem;
    struct Column {
        const char* key;
        const char* caption;
        std::vector<Item> items;
    };
    const std::vector<Column> columns = {
        {"heating", "Heating", {&ResultatClass::HeatRad, &ResultatClass::HeatBatt}},
        {"hot_water", "Hot water", {&ResultatClass::HotWater}},
        {"cooling", "Cooling", {&ResultatClass::CoolTotal}},
        {"fans", "Fans", {&ResultatClass::FanPart}},
        {"electricity", "Electricity", {&ResultatClass::ElTotal}},
    };
    SummarySection s{"months", "Month table (kWh/m2)", {}};
    for (int m = 1; m <= 12; ++m)
        for (const Column& c : columns) {
            double v = 0;
            for (Item i : c.items) v += MonthKWh(r, m, i);
            s.figures.push_back({std::string(c.key) + "_" + kMonth[m], c.caption, v, "kWh/m2"});
        }
    for (const Column& c : columns) {
        double v = 0;
        for (Item i : c.items) v += MonthKWh(r, 0, i);
        s.figures.push_back({std::string(c.key) + "_year", c.caption, v, "kWh/m2"});
    }
    return s;
}

// The month table as rows of months and columns of quantities.
std::string MonthTableText(const SummarySection& s) {
    static constexpr const char* kNames[13] = {"Year", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul",  "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::string out = "\n" + s.caption + "\n";
    char line[256];
    std::snprintf(line, sizeof line, "  %-6s %10s %10s %10s %10s %12s\n", "", "Heating", "Hot water", "Cooling",
                  "Fans", "Electricity");
    out += line;
    constexpr std::size_t kColumns = 5;
    auto row = [&](const char* name, std::size_t first) {
        std::snprintf(line, sizeof line, "  %-6s %10.2f %10.2f %10.2f %10.2f %12.2f\n", name, s.figures[first].value,
                      s.figures[first + 1].value, s.figures[first + 2].value, s.figures[first + 3].value,
                      s.figures[first + 4].value);
        out += line;
    };
    for (int m = 1; m <= 12; ++m) row(kNames[m], static_cast<std::size_t>(m - 1) * kColumns);
    row(kNames[0], 12 * kColumns);
    return out;
}

// ---- end of the month table ----

std::string Escape(const std::string& t) {
    std::string out;
    for (unsigned char c : t) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default:
                if (c < 0x20) {
                    char b[8];
                    std::snprintf(b, sizeof b, "\\u%04x", c);
                    out += b;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out;
}

std::string Number(double v) {
    if (!std::isfinite(v)) return "null";
    char b[64];
    std::snprintf(b, sizeof b, "%.6g", v);
    return b;
}

}  // namespace

CalculationSummary SummarizeCalculation(const SummarySources& p, const std::string& projectName) {
    CalculationSummary s;
    s.project = projectName;
    // A standard-year climate is read through its reference site's climate
    // file; the site the user chose is the climate's name.
    s.site = p.climate.Kl_SvebyNr > 0 && !p.climate.MyClimate.Name.empty() ? p.climate.MyClimate.Name
                                                                           : p.climate.Ks_SiteName;
    s.area = p.building.Bv_Totalyta;
    s.current = p.results.ResultsCurrent;
    s.sections.push_back(EnergyByPart(p.results.YearResultSet, p.run.RegulationCheckRun, s.area));
    s.sections.push_back(BoughtByCarrier(p.results.YearResultSet, p.run.SupplyRun.EnergySupply, s.area));
    // The design case reads the last run's tables: none without a result.
    if (s.current) s.sections.push_back(DesignHeating(p, s.area));
    s.sections.push_back(Balance(p.results));
    s.sections.push_back(BalanceItems(p.results));
    s.sections.push_back(MonthTable(p.results));  // the month table
    return s;
}

std::string SummaryText(const CalculationSummary& s) {
    std::string out;
    char line[256];
    std::snprintf(line, sizeof line, "Project: %s\nSite: %s\nHeated floor area: %.1f m2\n", s.project.c_str(),
                  s.site.c_str(), s.area);
    out += line;
    if (!s.current) out += "The results are not current: the calculation did not complete.\n";
    for (const auto& sec : s.sections) {
        if (sec.key == "months" && sec.figures.size() == 65) {  // the month table
            out += MonthTableText(sec);
            continue;
        }
        out += "\n" + sec.caption + "\n";
        for (std::size_t i = 0; i < sec.figures.size(); ++i) {
            const SummaryFigure& f = sec.figures[i];
            const bool pair = i + 1 < sec.figures.size() && sec.figures[i + 1].key == f.key + "_total";
            if (pair) {
                const SummaryFigure& t = sec.figures[++i];
                std::snprintf(line, sizeof line, t.unit == "kW" ? "  %-46s %10.1f %-8s %12.1f %s\n"
                                                                : "  %-46s %10.1f %-8s %12.0f %s\n",
                              f.caption.c_str(), f.value, f.unit.c_str(), t.value, t.unit.c_str());
            } else if (!f.text.empty()) {
                std::snprintf(line, sizeof line, "  %-46s %s\n", f.caption.c_str(), f.text.c_str());
            } else {
                std::snprintf(line, sizeof line, "  %-46s %10.2f %s\n", f.caption.c_str(), f.value, f.unit.c_str());
            }
            out += line;
        }
    }
    return out;
}

std::string SummaryJson(const CalculationSummary& s) {
    std::string out = "{\"project\":\"" + Escape(s.project) + "\",\"site\":\"" + Escape(s.site) +
                      "\",\"area_m2\":" + Number(s.area) + ",\"current\":" + (s.current ? "true" : "false") +
                      ",\"sections\":{";
    for (std::size_t i = 0; i < s.sections.size(); ++i) {
        const auto& sec = s.sections[i];
        if (i) out += ",";
        out += "\"" + Escape(sec.key) + "\":{";
        for (std::size_t j = 0; j < sec.figures.size(); ++j) {
            const auto& f = sec.figures[j];
            if (j) out += ",";
            out += "\"" + Escape(f.key) + "\":{\"value\":" + Number(f.value) + ",\"unit\":\"" + Escape(f.unit) + "\"";
            if (!f.text.empty()) out += ",\"text\":\"" + Escape(f.text) + "\"";
            out += "}";
        }
        out += "}";
    }
    out += "}}\n";
    return out;
}

}  // namespace kd7
