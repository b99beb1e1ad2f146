#include "output/CalculationSummary.h"

#include "model/regulation/RegulationNames.h"
#include "output/RunFigures.h"
#include "output/ShownSite.h"

#include "base/FormatPattern.h"
#include "base/NumberFormats.h"
#include "base/JsonNumber.h"

#include "results/balance/EnergyBalance.h"
#include "simulation/accumulation/DesignHeatPower.h"
#include "climate/ClimateTables.h"
#include "model/envelope/BuildingInput.h"
#include "model/supply/SupplyState.h"
#include "model/ventilation/VentilationState.h"
#include "platform/Encoding.h"
#include "platform/Numerics.h"
#include "results/ResultState.h"
#include "simulation/project/RunState.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>

namespace kd7 {

const SummaryFigure* CalculationSummary::Find(const std::string& section, const std::string& key) const {
    for (const auto& s : sections)
        if (s.key == section)
            for (const auto& f : s.figures)
                if (f.key == key) return &f;
    return nullptr;
}

namespace {

// A figure that rounds to nothing at `decimals` is printed as 0, never "-0.00".
double Unsigned0(double v, int decimals) { return std::fabs(v) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : v; }

// The summary's captions in the chosen language; English without a look-up.
struct Tr {
    const Texts& texts;
    std::string operator()(int n, const char* builtIn) const { return TextOrDefault(texts, n, builtIn); }
};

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
SummarySection EnergyByPart(const Tr& tr, const ResultatClass& y, const BBR_Class& check, double area) {
    SummarySection s{"energy", tr(12000, "Energy by part"), {}};
    AddPerAreaAndTotal(s, "heating", tr(12001, "Space heating (radiators and coils)"), YearKWh(y.HeatRad()) + YearKWh(y.HeatBatt()),
                       area);
    AddPerAreaAndTotal(s, "hot_water", tr(12002, "Hot water"), YearKWh(y.HotWater()), area);
    AddPerAreaAndTotal(s, "fans", tr(12003, "Fans"), YearKWh(y.FanPart()), area);
    AddPerAreaAndTotal(s, "cooling", tr(12004, "Cooling"), YearKWh(y.CoolTotal()), area);
    AddPerAreaAndTotal(s, "household_el", tr(12005, "Household electricity (lighting, equipment)"),
                       YearKWh(y.LightPart()) + YearKWh(y.AuxPart()), area);
    AddPerAreaAndTotal(s, "property_el", tr(12006, "Property electricity (regulation check)"),
                       OwnPropertyElectricity(check), area);
    AddPerAreaAndTotal(s, "extra_el", tr(12007, "Extra electricity users"), YearKWh(y.ExtraEl()), area);
    return s;
}

// The year's balance: gains and losses (the closed year) and what the
// balance left open before its closure, also as a share of the losses.
SummarySection Balance(const Tr& tr, const ResultState& r) {
    const ResultatClass& y = r.YearResultSet;
    SummarySection s{"balance", tr(12008, "Energy balance of the year"), {}};
    const double gains = BalanceGains(y, 0) / 1000.0, losses = -BalanceLosses(y, 0) / 1000.0;
    // The heat above the free-heat limits reaches the building all the same:
    // a gain of its own, so that what is left open is the balance's alone.
    const double unbooked = r.FreeHeatNotBooked / 1000.0;
    const double open = (double(r.YearBalanceResidual) + r.FreeHeatNotBooked) / 1000.0;
    s.figures.push_back({"gains", tr(12009, "Gains (heating, sun, persons, electricity)"), gains, "kWh/m2"});
    s.figures.push_back({"free_heat_not_booked", tr(20252, "Free heat not booked (above the limits)"),
                         unbooked, "kWh/m2"});
    // The losses count the heat stored in the building's mass (given off: less).
    s.figures.push_back({"losses", tr(20861, "Losses (envelope, air, cooling, storage in the mass)"), losses, "kWh/m2"});
    s.figures.push_back({"imbalance", tr(12011, "Imbalance before closure"), open, "kWh/m2"});
    s.figures.push_back(
        {"imbalance_share", tr(12012, "Imbalance share of the losses"), losses > 0 ? 100.0 * open / losses : 0.0, "%"});
    return s;
}

// ---- the year balance item by item (begin) ----
// Every part the year balance counts, by a stable name: the gains (heating,
// the sun, persons, fans, equipment, lighting) and the losses (cooling, the
// envelope by building part, ventilation, leakage, the heat an intake-air
// curve gives the air before the unit, the fans' heat that no air stream
// carries and the surplus aired out), as the closed year holds them; gains
// positive, losses negative.
SummarySection BalanceItems(const Tr& tr, const ResultState& r) {
    struct Item {
        int part;
        const char* key;
        int text;
        const char* caption;
    };
    static constexpr Item kItems[] = {
        {1, "radiators", 12013, "Radiator heat"},
        {2, "heating_coil", 12014, "Heating coil in the supply air"},
        {3, "solar", 12015, "Sun through windows"},
        {4, "persons", 12016, "Persons"},
        {5, "fans", 12017, "Fan electricity"},
        {6, "equipment", 12018, "Equipment"},
        {7, "lighting", 12019, "Lighting"},
        {8, "cooling_supply_air", 12020, "Cooling in the supply air"},
        {9, "cooling_rooms", 12021, "Cooling in the rooms"},
        {10, "free_cooling", 12022, "Free cooling"},
        {11, "walls", 12023, "Transmission, walls"},
        {12, "windows", 12024, "Transmission, windows"},
        {13, "doors", 12025, "Transmission, doors and gates"},
        {14, "roof", 12026, "Transmission, roof"},
        {15, "slab", 12027, "Transmission, slab on ground"},
        {16, "ventilation", 12028, "Ventilation"},
        {17, "leakage", 12029, "Air leakage"},
        {kBalanceIntake, "heat_from_intake_air", 20800, "Heat from the air intake before the unit"},
        {kBalanceFanHeatOut, "fan_heat_out", 12030, "Fan heat with the exhaust air / outside"},
        {kBalanceHeatAiredOut, "heat_aired_out", 12031, "Excess heat aired out"},
        {kBalanceStoredDayNight, "heat_stored_day_night", 12032, "Heat stored day -> night"},
        {kBalanceStoredMass, "heat_stored_in_mass", 12033, "Heat stored in the building's mass"},
        {kBalanceStoreCarried, "heat_carried_by_store", 21000, "Heat carried by the building's store"},
    };
    const ResultatClass& y = r.YearResultSet;
    SummarySection s{"balance_items", tr(12034, "Energy balance of the year by item (gains +, losses -)"), {}};
    for (const Item& i : kItems) {
        s.figures.push_back({i.key, tr(i.text, i.caption), BalancePartSign(i.part) * BalancePart(y, i.part).Ene(0) / 1000.0,
                             "kWh/m2"});
        // After the last gain: the heat the free-heat limits leave unbooked,
        // which the year's closure leaves out of the envelope items.
        if (i.part == 7)
            s.figures.push_back({"free_heat_not_booked", tr(20252, "Free heat not booked (above the limits)"),
                                 r.FreeHeatNotBooked / 1000.0, "kWh/m2"});
        // After the building parts: the heat through the surface towards the
        // adjoining building part (the year's losses and its closure count
        // it; 0 without a part).
        if (i.part == 15)
            s.figures.push_back({"heat_to_adjoining_part", tr(20860, "Transmission to the adjoining building part"),
                                 BalancePartSign(kBalanceAdjoiningPart) *
                                     BalancePart(y, kBalanceAdjoiningPart).Ene(0) / 1000.0,
                                 "kWh/m2"});
    }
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
// less the solar cells' counted electricity, plus the electric heat-supply
// units; district heating and the other fuels
// are the bought energy of their units.
SummarySection BoughtByCarrier(const Tr& tr, const ResultatClass& y, const Primärenergi& set, double area) {
    double el = 0;  // kWh/m²
    for (const FysikalClass* q : {y.CoolMachWaterEl(), y.CoolMachEl(), y.LightPart(), y.AuxPart(), y.FanPart(),
                                  y.ExtraEl()})
        el += (double(q->Ene(1)) + q->Ene(2)) / 1000.0;
    // The solar cells' counted electricity is not bought (0 without them).
    el -= (double(y.SolCellPart()->Ene(1)) + y.SolCellPart()->Ene(2)) / 1000.0;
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
    SummarySection s{"bought", tr(12035, "Bought energy by carrier"), {}};
    AddPerAreaAndTotal(s, "electricity", tr(12036, "Electricity"), el + elUnits * perArea, area);
    if (haveDistrict) AddPerAreaAndTotal(s, "district_heating", tr(12037, "District heating"), district * perArea, area);
    if (haveOther) AddPerAreaAndTotal(s, "other_fuels", tr(12038, "Other fuels"), other * perArea, area);
    AddPerAreaAndTotal(s, "total", tr(12039, "Bought energy in all"), el + (elUnits + district + other) * perArea, area);
    return s;
}

// The design heating power as the design-power window first shows it: the
// project's design-power settings with the program's indoor temperature and
// UA where they are chosen, at the design outdoor temperature of the last
// run. The larger of the day and night parts is the design power.
SummarySection DesignHeating(const Tr& tr, const SummarySources& p, double area) {
    const ShownDesignPower shown = DesignPowerAsShown(
        p.supply.DesignPowerSettings, DesignPowerSources{p.building, p.ventilation, p.run, p.results.YearResultSet});
    const DesignPowerData& d = shown.data;
    const int k = shown.shown;
    const double total = shown.total;
    const int flags = d.GainOptions;
    SummarySection s{"design", tr(12040, "Design heating power"), {}};
    const std::string power = tr(12040, "Design heating power");
    s.figures.push_back({"power", power, total, "W/m2"});
    s.figures.push_back({"power_total", power, total * area / 1000.0, "kW"});
    s.figures.push_back({"building", tr(12041, "Building (transmission, leakage less gains)"), d.BuildingPower(k), "W/m2"});
    s.figures.push_back({"building_total", tr(12041, "Building (transmission, leakage less gains)"),
                         d.BuildingPower(k) * area / 1000.0, "kW"});
    s.figures.push_back({"coil", tr(12042, "Ventilation air heating"), d.CoilPower(k) < -900 ? 0.0 : d.CoilPower(k), "W/m2"});
    s.figures.push_back(
        {"coil_total", tr(12042, "Ventilation air heating"), d.CoilPower(k) < -900 ? 0.0 : d.CoilPower(k) * area / 1000.0,
         "kW"});
    s.figures.push_back({"outdoor_temp", tr(12043, "Design outdoor temperature"), d.DesignTemp(k), "°C"});
    s.figures.push_back({"ventilation_outdoor_temp", tr(12044, "Ventilation air design outdoor temperature"),
                         d.EUTByProgram(k), "°C"});
    s.figures.push_back({"indoor_temp", tr(12045, "Indoor temperature"), d.IndoorTemp, "°C"});
    std::string counted;
    for (int bit = 0; bit <= 6; ++bit)
        if ((flags >> bit & 1) != 0) counted += (counted.empty() ? "" : ", ") + tr(12048 + bit, DesignPowerGainName(bit));
    s.figures.push_back({"gains_counted", tr(12046, "Gains and rises counted"), static_cast<double>(flags), "",
                         counted.empty() ? tr(12047, "none") : counted});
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
// Whether the climate gives each class's share of its hours month by month;
// a climate file without its statistics gives none, and the year is then
// split evenly over the months.
bool MonthSharesGiven(const ClimateTables& k) {
    const auto& share = k.Kv_MonthPartOfClass;
    for (int p = 0; p <= 2; ++p)
        for (int m = 1; m <= 12; ++m)
            for (int c = -100; c <= 101; ++c)
                if (share(p, m, c) != 0) return true;
    return false;
}

SummarySection MonthTable(const Tr& tr, const ResultState& r) {
    static constexpr const char* kMonth[13] = {"year", "01", "02", "03", "04", "05", "06",
                                               "07",   "08", "09", "10", "11", "12"};
    using Item = MonthItem;
    struct Column {
        const char* key;
        std::string caption;
        std::vector<Item> items;
    };
    const std::vector<Column> columns = {
        {"heating", tr(12056, "Heating"), {&ResultatClass::HeatRad, &ResultatClass::HeatBatt}},
        {"hot_water", tr(12002, "Hot water"), {&ResultatClass::HotWater}},
        {"cooling", tr(12004, "Cooling"), {&ResultatClass::CoolTotal}},
        {"fans", tr(12003, "Fans"), {&ResultatClass::FanPart}},
        {"electricity", tr(12036, "Electricity"), {&ResultatClass::ElTotal}},
    };
    SummarySection s{"months", tr(12055, "Month table (kWh/m²)"), {}};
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
std::string MonthTableText(const Tr& tr, const SummarySection& s) {
    auto name = [&](int m) { return MonthTableRowName(tr.texts, m); };
    std::string out = "\n" + s.caption + "\n";
    constexpr std::size_t kColumns = 5;
    // Each column as wide as its heading ("Tappvarmvatten"): the figures stand under their heading.
    const std::string heads[kColumns] = {tr(12056, "Heating"), tr(12002, "Hot water"), tr(12004, "Cooling"),
                                         tr(12003, "Fans"), tr(12036, "Electricity")};
    std::size_t width[kColumns];
    for (std::size_t c = 0; c < kColumns; ++c) width[c] = std::max<std::size_t>(c + 1 < kColumns ? 10 : 12, CharCount(heads[c]));
    out += "  " + Padded("", 6);
    for (std::size_t c = 0; c < kColumns; ++c) out += " " + Padded(heads[c], width[c], true);
    out += "\n";
    // The months add up to the year as printed.
    const std::vector<double> v = PrintedFigures(s);
    auto row = [&](const std::string& label, std::size_t first) {
        out += "  " + Padded(label, 6);
        for (std::size_t c = 0; c < kColumns; ++c) {
            char cell[64];
            const int decimals = PrintedDecimals(s, first + c);
            std::snprintf(cell, sizeof cell, "%.*f", decimals, Unsigned0(v[first + c], decimals));
            out += " " + Padded(cell, width[c], true);
        }
        out += "\n";
    };
    for (int m = 1; m <= 12; ++m) row(name(m), static_cast<std::size_t>(m - 1) * kColumns);
    row(name(0), 12 * kColumns);
    return out;
}

}  // namespace

bool IsMonthTable(const SummarySection& s) { return s.key == "months" && s.figures.size() == 13 * kMonthTableColumns; }

std::string MonthTableRowName(const Texts& texts, int m) {
    static constexpr const char* kNames[13] = {"Year", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul",  "Aug", "Sep", "Oct", "Nov", "Dec"};
    return m >= 0 && m <= 12 ? TextOrDefault(texts, 12057 + m, kNames[m]) : std::string();
}

namespace {

// ---- end of the month table ----

std::string Escape(const std::string& t) {
    std::string out;
    for (unsigned char c : ValidUtf8(t)) {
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

// A figure that is no number is refused by the writer (JsonNumberText): a
// run that left one is not current, and its figures are not written.
std::string Number(double v, std::string_view member) { return JsonNumberText(v, member); }

}  // namespace

// A run that ends on figures no building can have (a climate or input that
// no check caught) must not pass for a result: the first such figure, told.
std::string ImplausibleSummaryFigure(const CalculationSummary& s, const Texts& texts) {
    const Tr tr{texts};
    for (const SummarySection& sec : s.sections)
        for (const SummaryFigure& f : sec.figures)
            if (f.text.empty() && !std::isfinite(f.value))
                return TextWith(tr.texts, 19359, "the figure \"%1\" is no number", {f.caption});
    if (const SummaryFigure* t = s.Find("design", "outdoor_temp"); t && t->value > 40)
        return TextWith(tr.texts, 19360, "the design outdoor temperature is %1 °C, above 40 °C",
                        {NumberText(RoundTo(t->value, 1))});
    if (const SummaryFigure* w = s.Find("design", "power"); w && w->value > 1e4)
        return TextWith(tr.texts, 19361, "the design heating power is %1 W/m², beyond 10,000 W/m²",
                        {NumberText(RoundTo(w->value, 0))});
    // No heater delivers negative heat.
    if (const SummaryFigure* w = s.Find("design", "power"); w && w->value < 0)
        return TextWith(tr.texts, 20251, "the design heating power is %1 W/m², below 0 W/m²",
                        {NumberText(RoundTo(w->value, 1))});
    return {};
}

CalculationSummary SummarizeCalculation(const SummarySources& p, const std::string& projectName, const Texts& texts) {
    const Tr tr{texts};
    CalculationSummary s;
    // Names from the file system may be in another encoding: shown as UTF-8.
    s.project = ValidUtf8(projectName);
    s.site = ShownSiteName(p.climate);
    s.area = p.building.Bv_Totalyta;
    s.current = p.results.ResultsCurrent;
    s.sections.push_back(EnergyByPart(tr, p.results.YearResultSet, p.run.RegulationCheckRun, s.area));
    s.sections.push_back(BoughtByCarrier(tr, p.results.YearResultSet, p.run.SupplyRun.EnergySupply, s.area));
    // The design case reads the last run's tables: none without a result.
    if (s.current) s.sections.push_back(DesignHeating(tr, p, s.area));
    s.sections.push_back(Balance(tr, p.results));
    s.sections.push_back(BalanceItems(tr, p.results));
    s.sections.push_back(MonthTable(tr, p.results));  // the month table
    // Told beside the months: a climate without month shares splits its year evenly.
    if (!MonthSharesGiven(p.climate))
        s.sections.push_back({"month_split",
                              tr(15095, "The climate gives no month split (a climate file without its statistics file): "
                                        "the months show equal parts of the year."),
                              {}});
    if (s.current) {
        s.implausible = ImplausibleSummaryFigure(s, texts);
        if (!s.implausible.empty()) s.current = false;
    }
    s.reason = !s.implausible.empty() ? s.implausible : s.current ? std::string() : p.results.NotCurrentReason;
    TieBalanceSums(s);
    return s;
}

namespace {

// The year balance's items as the balance block's two sums take them: the
// gains (heating, sun, persons, electricity) and the losses, which count
// every other item with its sign (cooling, the envelope, the air and the
// heat stored in or given off by the building's mass). The heat the
// free-heat limits leave unbooked stands in neither.
bool BalanceGainItem(const std::string& key) {
    for (const char* k : {"radiators", "heating_coil", "solar", "persons", "fans", "equipment", "lighting"})
        if (key == k) return true;
    return false;
}

std::size_t IndexOf(const SummarySection& s, const std::string& key) {
    for (std::size_t i = 0; i < s.figures.size(); ++i)
        if (s.figures[i].key == key) return i;
    return s.figures.size();
}

bool IsBuildingTotal(const SummarySection& s, std::size_t i) {
    return i > 0 && i < s.figures.size() && s.figures[i].key == s.figures[i - 1].key + "_total";
}

// Figures printed beside their sum, printed as one group at the decimals
// at which every part, rounded as its own figure, adds up to its sum
// rounded as its own: the usual decimals, one or two more where those do
// not add up. Where none does, the group prints at two more: each sum its
// own rounding (the figure the JSON and the other outputs give), each part
// its own but for the fewest, nearest half a digit, that give up or take
// the digit the sum needs.
struct SumGroup {
    int decimals = 2;  // the usual ones
    std::vector<ShownSum> sums;
    // Where each sum's parts stand in the section, in the order of its parts.
    std::vector<std::vector<std::size_t>> parts;
};

bool Number(const SummaryFigure& f) { return f.text.empty() && std::isfinite(f.value); }

// The group figure i of the section prints in, or nothing.
std::optional<SumGroup> GroupOf(const SummarySection& s, std::size_t i) {
    if (i >= s.figures.size() || !Number(s.figures[i])) return std::nullopt;
    SumGroup g;
    if (IsMonthTable(s)) {
        // The months of a column make up its year: each column a group.
        const std::size_t c = i % kMonthTableColumns;
        ShownSum sum;
        std::vector<std::size_t> at;
        for (std::size_t m = 0; m < 12; ++m) {
            at.push_back(m * kMonthTableColumns + c);
            sum.parts.push_back(s.figures[at.back()].value);
        }
        sum.total = s.figures[12 * kMonthTableColumns + c].value;
        g.sums.push_back(sum);
        g.parts.push_back(at);
        return g;
    }
    if (s.key == "balance_items") {
        // Each group adds up to its sum in the balance block (another section).
        if (s.figures[i].key == "free_heat_not_booked") return std::nullopt;
        for (const bool gains : {true, false}) {
            ShownSum sum;
            std::vector<std::size_t> at;
            for (std::size_t k = 0; k < s.figures.size(); ++k) {
                const SummaryFigure& f = s.figures[k];
                if (f.key == "free_heat_not_booked" || BalanceGainItem(f.key) != gains || !Number(f)) continue;
                sum.parts.push_back(f.value);
                sum.total += f.value;
                at.push_back(k);
            }
            g.sums.push_back(sum);
            g.parts.push_back(at);
        }
        return g;
    }
    if (s.key == "bought" || s.key == "design") {
        // The carriers make up the bought energy in all, the building and
        // the ventilation air the design power: per m² and for the building.
        const std::string name = s.key == "bought" ? "total" : "power";
        const bool building = IsBuildingTotal(s, i) || (s.key == "design" && s.figures[i].key == "power_total");
        const std::size_t at = IndexOf(s, building ? name + "_total" : name);
        if (at >= s.figures.size() || !Number(s.figures[at]) || s.figures[i].unit != s.figures[at].unit)
            return std::nullopt;
        ShownSum sum{{}, s.figures[at].value};
        std::vector<std::size_t> where;
        for (std::size_t k = 0; k < s.figures.size(); ++k) {
            const SummaryFigure& f = s.figures[k];
            if (k == at || f.key == name || f.key == name + "_total" || f.unit != s.figures[at].unit) continue;
            if (IsBuildingTotal(s, k) != building) continue;
            if (!Number(f)) return std::nullopt;
            sum.parts.push_back(f.value);
            where.push_back(k);
        }
        if (sum.parts.empty()) return std::nullopt;
        g.decimals = !building ? 2 : s.key == "design" ? 1 : 0;
        g.sums.push_back(sum);
        g.parts.push_back(where);
        return g;
    }
    return std::nullopt;
}

// Whether a sum's total is its parts' total: within half a last digit a
// part of what they add up to as printed. Other figures beside a "sum" (the
// heating months beside a year of another run) are no sum: they keep their
// own roundings, and no part is moved toward them.
bool IsPartsTotal(const std::vector<double>& parts, double total, int decimals) {
    if (parts.empty() || !std::isfinite(total)) return false;
    long long digits = 0;
    for (double p : parts) {
        if (!std::isfinite(p)) return false;
        digits += ShownLastDigits(p, decimals, kSingleDigits);
    }
    const double digit = std::pow(10.0, -decimals);
    const double room = static_cast<double>(parts.size()) / 2 * digit + 1e-6 * std::fabs(total);
    return std::fabs(static_cast<double>(digits) * digit - total) <= room;
}

// A group whose parts add up at no precision up to two more decimals, and
// whose every sum is its parts' total, prints at two more with the sums
// their own rounding and the parts apportioned to them.
bool FallsBack(const SumGroup& g) {
    const int d = g.decimals + 2;
    if (DecimalsAddingUp(g.sums, g.decimals, d, kSingleDigits)) return false;
    for (const ShownSum& sum : g.sums)
        if (!IsPartsTotal(sum.parts, sum.total, d)) return false;
    return true;
}

// The balance items the result workbook prints as figures of their own
// (its energies and losses, a column's total there where the item is made
// of facades or parts): in the balance they keep their own rounding where
// another item can take the digit, so that one quantity prints one figure.
bool ShownInTheWorkbook(const std::string& key) {
    for (const char* k : {"radiators", "heating_coil", "solar", "persons", "fans", "equipment", "lighting",
                          "cooling_supply_air", "cooling_rooms", "walls", "windows", "roof", "slab", "ventilation",
                          "leakage"})
        if (key == k) return true;
    return false;
}

// The parts of a sum of the section that move only where no other can: a
// zero (a house without doors never reads -0.0001 for them) and a balance
// item printed in the workbook.
std::vector<bool> KeptParts(const SummarySection& s, const std::vector<std::size_t>& at) {
    std::vector<bool> keep;
    for (std::size_t k : at)
        keep.push_back(s.figures[k].value == 0 || (s.key == "balance_items" && ShownInTheWorkbook(s.figures[k].key)));
    return keep;
}

}  // namespace

int PrintedDecimals(const SummarySection& s, std::size_t i) {
    if (i >= s.figures.size()) return 2;
    if (s.figures[i].decimals >= 0) return s.figures[i].decimals;
    if (const auto g = GroupOf(s, i)) {
        if (FallsBack(*g)) return g->decimals + 2;
        return DecimalsAddingUp(g->sums, g->decimals, g->decimals + 2, kSingleDigits).value_or(g->decimals);
    }
    if (IsMonthTable(s)) return 2;
    const SummaryFigure& f = s.figures[i];
    if (IsBuildingTotal(s, i)) return f.unit == "kW" ? 1 : 0;
    if (s.key == "bought" || s.key == "design") return 2;
    if (i + 1 < s.figures.size() && s.figures[i + 1].key == f.key + "_total") return 1;
    return 2;
}

bool BalanceSidesClosed(double gains, double losses) {
    if (!std::isfinite(gains) || !std::isfinite(losses)) return false;
    return std::fabs(gains - losses) <= 1e-6 * std::max(std::fabs(gains), std::fabs(losses));
}

void TieBalanceSums(CalculationSummary& s) {
    SummarySection* items = nullptr;
    const SummarySection* months = nullptr;
    for (SummarySection& sec : s.sections) {
        if (sec.key == "balance_items") items = &sec;
        if (IsMonthTable(sec)) months = &sec;
    }
    if (!items) return;
    int decimals = -1;
    for (std::size_t i = 0; i < items->figures.size() && decimals < 0; ++i)
        if (GroupOf(*items, i)) decimals = PrintedDecimals(*items, i);
    if (decimals < 0) return;
    std::optional<SumGroup> sums;
    for (std::size_t i = 0; i < items->figures.size() && !sums; ++i) sums = GroupOf(*items, i);
    const bool fallsBack = sums && sums->sums.size() == 2 && FallsBack(*sums);
    for (SummaryFigure& f : items->figures) f.printed = std::numeric_limits<double>::quiet_NaN();
    // The block's gains and losses (the block holds the losses positive, the items negative).
    std::array<double, 2> totals{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    for (const SummarySection& sec : s.sections)
        if (sec.key == "balance")
            for (const SummaryFigure& f : sec.figures) {
                if (f.key == "gains") totals[0] = f.value;
                if (f.key == "losses") totals[1] = -f.value;
            }
    // The closed year's two sides differ by what their single-precision sums
    // leave (185.65665625 beside 185.656640625 in the new dwelling at
    // Stockholm): a closed balance, which prints one figure on both sides,
    // the gains' own rounding, the losses' items made to add up to it.
    const bool closed = BalanceSidesClosed(totals[0], -totals[1]);
    if (closed) totals[1] = -totals[0];
    if (fallsBack) {
        // The block's gains and losses keep their own rounding; the items
        // take the digits they need, where the block's figure is the items'
        // total. The fans are the month table's year of the fans too, a
        // total there: at the decimals that prints them they are fixed, and
        // another item gives; where none can, the group's decimals give.
        std::size_t fansYear = months ? IndexOf(*months, "fans_year") : 0;
        const int fansDecimals = months && fansYear < months->figures.size() ? PrintedDecimals(*months, fansYear) : -1;
        // The radiators and the coil are the heat's parts too (with the hot
        // water: the workbook's heat and its specific energy): where their
        // own roundings do not give the heat's, they are fixed at the figures
        // that heat needs, and another item gives, so that each prints one
        // figure in the text and the workbook alike (the standard set at
        // Borlänge: 61.8448 + 26.4386 + 5.0000 = 93.2834, the sun 43.9930).
        const std::size_t hotWaterYear = months ? IndexOf(*months, "hot_water_year") : 0;
        const std::optional<double> hotWater =
            months && hotWaterYear < months->figures.size() && std::isfinite(months->figures[hotWaterYear].value)
                ? std::optional<double>(months->figures[hotWaterYear].value)
                : std::nullopt;
        auto heatFixed = [&](const std::string& key, int d) -> std::optional<long long> {
            const std::size_t r = IndexOf(*items, "radiators"), c = IndexOf(*items, "heating_coil");
            if (!hotWater || r >= items->figures.size() || c >= items->figures.size()) return std::nullopt;
            const std::vector<double> heat{items->figures[r].value, items->figures[c].value, *hotWater};
            const double total = heat[0] + heat[1] + heat[2];
            if (!std::isfinite(total) || AddsUpAsShown({heat, total}, d, kSingleDigits)) return std::nullopt;
            // The hot water is the month table's year: it keeps its figure.
            const std::vector<double> p = ShownParts(heat, total, d, {false, false, true}, kSingleDigits);
            const double v = key == "radiators" ? p[0] : key == "heating_coil" ? p[1] : std::numeric_limits<double>::quiet_NaN();
            if (!std::isfinite(v)) return std::nullopt;
            return ShownLastDigits(v, d, kDoubleDigits);
        };
        std::array<std::vector<double>, 2> shown;
        std::optional<int> chosen;
        for (int d = sums->decimals + 2; d >= sums->decimals && !chosen; --d) {
            for (const bool withHeat : {true, false}) {
                if (chosen) break;
                // Only where the heat's own roundings leave it a digit apart.
                if (withHeat && !heatFixed("radiators", d) && !heatFixed("heating_coil", d)) continue;
                bool all = true;
                for (std::size_t k = 0; k < 2 && all; ++k) {
                    const auto& parts = sums->sums[k].parts;
                    shown[k].clear();
                    if (!IsPartsTotal(parts, totals[k], d)) {
                        for (double p : parts) shown[k].push_back(static_cast<double>(RunFigureDigits(p, d)) / std::pow(10.0, d));
                        continue;
                    }
                    std::vector<std::optional<long long>> fixed;
                    for (std::size_t j : sums->parts[k]) {
                        const SummaryFigure& f = items->figures[j];
                        // With the heat's parts fixed the fans keep their own figure too:
                        // they are the JSON's total of the fans, no part to give the digit.
                        if (f.key == "fans" && (d == fansDecimals || withHeat))
                            fixed.push_back(RunFigureDigits(f.value, d));
                        else if (withHeat) fixed.push_back(heatFixed(f.key, d));
                        else fixed.push_back(std::nullopt);
                    }
                    const auto p = PartsBesideFixed(parts, fixed, totals[k], d, KeptParts(*items, sums->parts[k]));
                    if (!p) all = false;
                    else shown[k] = *p;
                }
                if (all) chosen = d;
            }
        }
        if (chosen) {
            decimals = *chosen;
            for (std::size_t k = 0; k < 2; ++k)
                for (std::size_t j = 0; j < shown[k].size(); ++j) {
                    SummaryFigure& f = items->figures[sums->parts[k][j]];
                    f.printed = shown[k][j];
                    f.decimals = decimals;
                }
        } else {
            // No decimals let the fans keep theirs: the items as the group alone gives them.
            for (std::size_t k = 0; k < 2; ++k) {
                const auto& parts = sums->sums[k].parts;
                if (!IsPartsTotal(parts, totals[k], decimals)) continue;
                const std::vector<double> p =
                    ShownParts(parts, totals[k], decimals, KeptParts(*items, sums->parts[k]), kSingleDigits);
                for (std::size_t j = 0; j < p.size(); ++j) items->figures[sums->parts[k][j]].printed = p[j];
            }
        }
    } else if (closed && sums && sums->sums.size() == 2) {
        // The losses' items add up to their own total's rounding: to the
        // gains' figure they now print beside, where that is a digit apart.
        const auto& parts = sums->sums[1].parts;
        if (IsPartsTotal(parts, totals[1], decimals)) {
            const std::vector<double> p =
                ShownParts(parts, totals[1], decimals, KeptParts(*items, sums->parts[1]), kSingleDigits);
            for (std::size_t j = 0; j < p.size(); ++j) {
                items->figures[sums->parts[1][j]].printed = p[j];
                items->figures[sums->parts[1][j]].decimals = decimals;
            }
        }
    }
    for (SummarySection& sec : s.sections) {
        if (sec.key != "balance") continue;
        for (SummaryFigure& f : sec.figures) {
            // The imbalance stands beside the gains and the losses: at their
            // decimals, its own figure (it is what the balance left open
            // before its closure, no difference of the closed year's two).
            if (f.key == "imbalance") f.decimals = decimals;
            if (f.key != "gains" && f.key != "losses") continue;
            f.decimals = decimals;
            f.printed = closed && std::isfinite(totals[0])
                            ? static_cast<double>(RunFigureDigits(totals[0], decimals)) / std::pow(10.0, decimals)
                            : std::numeric_limits<double>::quiet_NaN();
        }
    }
}

std::vector<double> PrintedFigures(const SummarySection& s) {
    std::vector<double> printed(s.figures.size(), 0.0);
    for (std::size_t i = 0; i < s.figures.size(); ++i) {
        const double v = s.figures[i].value;
        if (std::isfinite(s.figures[i].printed)) {
            printed[i] = s.figures[i].printed;
            continue;
        }
        // A part of a group that adds up at no precision: apportioned to its
        // sum's own rounding. The sums themselves print their own rounding.
        if (const auto g = GroupOf(s, i); g && FallsBack(*g)) {
            bool found = false;
            for (std::size_t k = 0; k < g->parts.size() && !found; ++k) {
                const auto at = std::find(g->parts[k].begin(), g->parts[k].end(), i);
                if (at == g->parts[k].end()) continue;
                const std::vector<double> shown = ShownParts(g->sums[k].parts, g->sums[k].total, g->decimals + 2,
                                                             KeptParts(s, g->parts[k]), kSingleDigits);
                printed[i] = shown[static_cast<std::size_t>(at - g->parts[k].begin())];
                found = true;
            }
            if (found) continue;
        }
        // Each figure its own rounding, half away from zero on the figure as
        // its single-precision result holds it: 10.95 kWh/m² stored as
        // 10.9499998 prints 11.0, as the fans' 10.95 beside it does.
        printed[i] = std::isfinite(v) ? Val(FormatPattern(v, DecimalsPattern(PrintedDecimals(s, i)), '.', kSingleDigits)) : v;
    }
    return printed;
}

std::string ShownUnitText(const std::string& unit) {
    if (unit == "kWh/m2") return "kWh/m²";
    if (unit == "W/m2") return "W/m²";
    if (unit == "m2") return "m²";
    return unit;
}

std::string SummaryText(const CalculationSummary& summary, const Texts& texts) {
    CalculationSummary s = summary;
    TieBalanceSums(s);
    const Tr tr{texts};
    std::string out;
    char line[256];
    std::snprintf(line, sizeof line, "%s%s\n%s%s\n%s%.1f m²\n", tr(12070, "Project: ").c_str(), s.project.c_str(),
                  tr(12071, "Site: ").c_str(), s.site.c_str(), tr(12072, "Heated floor area: ").c_str(), s.area);
    out += line;
    if (!s.current) {
        // What a run that is not current left is no result: no figure of it.
        out += tr(12073, "The results are not current: the calculation did not complete.") + "\n";
        if (!s.reason.empty()) out += s.reason + "\n";
        return out;
    }
    for (const auto& sec : s.sections) {
        if (IsMonthTable(sec)) {
            out += MonthTableText(tr, sec);
            continue;
        }
        out += "\n" + sec.caption + "\n";
        // The figures of a section stand in one column: a caption longer
        // than the usual width ("Dimensionerande utetemperatur för
        // ventilationsluften") widens the section's, never shifts its own line.
        std::size_t width = 46;
        for (std::size_t i = 0; i < sec.figures.size(); ++i)
            // The second of a pair (its total) prints on the first's line, without its caption.
            if (i == 0 || sec.figures[i].key != sec.figures[i - 1].key + "_total")
                width = std::max(width, CharCount(sec.figures[i].caption));
        // The parts of a sum add up to it as printed.
        const std::vector<double> printed = PrintedFigures(sec);
        for (std::size_t i = 0; i < sec.figures.size(); ++i) {
            const SummaryFigure& f = sec.figures[i];
            const bool pair = i + 1 < sec.figures.size() && sec.figures[i + 1].key == f.key + "_total";
            if (pair) {
                const double v = printed[i];
                const SummaryFigure& t = sec.figures[++i];
                const int d = PrintedDecimals(sec, i - 1), dt = PrintedDecimals(sec, i);
                std::snprintf(line, sizeof line, "  %s %10.*f %s %12.*f %s\n", Padded(f.caption, width).c_str(), d,
                              Unsigned0(v, d), Padded(ShownUnitText(f.unit), 8).c_str(), dt, Unsigned0(printed[i], dt),
                              ShownUnitText(t.unit).c_str());
            } else if (!f.text.empty()) {
                // A text of any length: not through the fixed buffer, which would cut it.
                out += "  " + Padded(f.caption, width) + " " + f.text + "\n";
                continue;
            } else {
                const int d = PrintedDecimals(sec, i);
                std::snprintf(line, sizeof line, "  %s %10.*f %s\n", Padded(f.caption, width).c_str(), d,
                              Unsigned0(printed[i], d), ShownUnitText(f.unit).c_str());
            }
            out += line;
        }
    }
    return out;
}

std::string SummaryJson(const CalculationSummary& s) {
    std::string out = "{\"project\":\"" + Escape(s.project) + "\",\"site\":\"" + Escape(s.site) +
                      "\",\"area_m2\":" + (std::isfinite(s.area) ? Number(s.area, "area_m2") : std::string("null")) +
                      ",\"current\":" + (s.current ? "true" : "false") + ",\"reason\":" +
                      (s.current || s.reason.empty() ? std::string("null") : "\"" + Escape(s.reason) + "\"");
    // What a run that is not current left is no result: no figure of it.
    if (!s.current) return out + ",\"sections\":null}\n";
    out += ",\"sections\":{";
    for (std::size_t i = 0; i < s.sections.size(); ++i) {
        const auto& sec = s.sections[i];
        if (i) out += ",";
        out += "\"" + Escape(sec.key) + "\":{";
        for (std::size_t j = 0; j < sec.figures.size(); ++j) {
            const auto& f = sec.figures[j];
            if (j) out += ",";
            out += "\"" + Escape(f.key) + "\":{\"value\":" + Number(f.value, "sections." + sec.key + "." + f.key) +
                   ",\"unit\":\"" + Escape(f.unit) + "\"";
            if (!f.text.empty()) out += ",\"text\":\"" + Escape(f.text) + "\"";
            out += "}";
        }
        out += "}";
    }
    out += "}}\n";
    return out;
}

}  // namespace kd7
