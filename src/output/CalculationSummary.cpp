#include "output/CalculationSummary.h"

#include "results/EnergyBalance.h"
#include "simulation/KD7module.h"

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

SummarySection EnergyByPart(const ResultatClass& y, double area) {
    SummarySection s{"energy", "Energy by part", {}};
    AddPerAreaAndTotal(s, "heating", "Space heating (radiators and coils)", YearKWh(y.HeatRad()) + YearKWh(y.HeatBatt()),
                       area);
    AddPerAreaAndTotal(s, "hot_water", "Hot water", YearKWh(y.HotWater()), area);
    AddPerAreaAndTotal(s, "fans", "Fans", YearKWh(y.FanPart()), area);
    AddPerAreaAndTotal(s, "cooling", "Cooling", YearKWh(y.CoolTotal()), area);
    AddPerAreaAndTotal(s, "household_el", "Household electricity (lighting, equipment)",
                       YearKWh(y.LightPart()) + YearKWh(y.AuxPart()), area);
    AddPerAreaAndTotal(s, "property_el", "Property electricity", YearKWh(y.ExtraEl()), area);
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

CalculationSummary SummarizeCalculation(const KD7module& p, const std::string& projectName) {
    CalculationSummary s;
    s.project = projectName;
    s.site = p.climate.tables.Ks_SiteName;
    s.area = p.building.Bv_Totalyta;
    s.current = p.results.ResultsCurrent;
    s.sections.push_back(EnergyByPart(p.results.YearResultSet, s.area));
    s.sections.push_back(Balance(p.results));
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
        out += "\n" + sec.caption + "\n";
        for (std::size_t i = 0; i < sec.figures.size(); ++i) {
            const SummaryFigure& f = sec.figures[i];
            const bool pair = i + 1 < sec.figures.size() && sec.figures[i + 1].key == f.key + "_total";
            if (pair) {
                const SummaryFigure& t = sec.figures[++i];
                std::snprintf(line, sizeof line, "  %-46s %10.1f %-8s %12.0f %s\n", f.caption.c_str(), f.value,
                              f.unit.c_str(), t.value, t.unit.c_str());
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
            out += "\"" + Escape(f.key) + "\":{\"value\":" + Number(f.value) + ",\"unit\":\"" + Escape(f.unit) + "\"}";
        }
        out += "}";
    }
    out += "}}\n";
    return out;
}

}  // namespace kd7
