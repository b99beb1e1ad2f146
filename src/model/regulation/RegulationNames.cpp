#include "model/regulation/RegulationNames.h"

#include "base/FormatPattern.h"
#include "model/regulation/BBR_Class.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

namespace kd7 {

namespace {

// The names of the editions' and the BEN tables' building types, and their texts.
constexpr std::pair<std::string_view, int> kTypes[] = {
    {"Hus mindre än 50m²", 12191},
    {"Småhus", 12192},
    {"Flerbostadshus med små lägenheter", 12193},
    {"Flerbostadshus", 12194},
    {"Lokal", 12195},
    {"Bostad", 18710},
    {"Kontorslokaler", 18711},
    {"Förskolor", 18712},
    {"Grund o Gymnasieskolor", 18713},
    {"Högskolor o Universitet", 18714},
    {"Odefinierad", 18715},
    {"Småhus mindre än 50m²", 18716},
    {"Flerbostadshus med lägenheter mindre än 35m²", 18717},
    {"Lokaler", 18718},
    {"Lokaler mindre än 50m²", 18719},
};
// The BEN tables' user parts of schools and their texts.
constexpr std::pair<std::string_view, int> kUserParts[] = {
    {"Kök", 19046},
    {"Avdelningar och annat", 19047},
    {"Övriga utr., teknikrum, förråd m.m.", 19048},
    {"Kök och matsal", 19049},
    {"Idrott, dusch m.m.", 19050},
    {"Klassrum,grupprum m.m.", 19051},
    {"Undervisning och tillhörande utrymmen", 19052},
    {"Kontor och dyligt", 19053},
};
constexpr std::string_view kElectric = ", Eluppvärmt";
constexpr int kElectricText = 12196;
constexpr std::string_view kUnnamed = "Byggnadstyp:";  // a type the table has no name for, its number follows
constexpr int kUnnamedText = 18720;
constexpr std::string_view kZone = "Zon ";
constexpr int kZoneText = 12121;

// Text n, or nothing where the language has none.
std::string Text(const Texts& texts, int n) {
    if (!texts) return {};
    std::string t = texts(n);
    return t == "<" + std::to_string(n) + ">" ? std::string() : t;
}

}  // namespace

std::string BuildingTypeInLanguage(const std::string& name, const Texts& texts) {
    std::string_view type = name;
    std::string suffix;
    if (type.size() > kElectric.size() && type.substr(type.size() - kElectric.size()) == kElectric) {
        suffix = Text(texts, kElectricText);
        if (suffix.empty()) return name;
        type.remove_suffix(kElectric.size());
    }
    if (type.substr(0, kUnnamed.size()) == kUnnamed) {
        const std::string t = Text(texts, kUnnamedText);
        return t.empty() ? name : t + std::string(type.substr(kUnnamed.size())) + suffix;
    }
    for (const auto& [sv, n] : kTypes)
        if (type == sv) {
            const std::string t = Text(texts, n);
            return t.empty() ? name : t + suffix;
        }
    return name;
}

std::string BenUserPartInLanguage(const std::string& name, const Texts& texts) {
    for (const auto& [sv, n] : kUserParts)
        if (name == sv) {
            const std::string t = Text(texts, n);
            return t.empty() ? name : t;
        }
    return name;
}

std::string ZoneInLanguage(const std::string& zone, const Texts& texts) {
    if (zone.rfind(kZone, 0) != 0) return zone;
    const std::string t = Text(texts, kZoneText);
    return t.empty() ? zone : t + " " + zone.substr(kZone.size());
}

std::string RegulationPartName(RegulationPart part, const Texts& texts) {
    switch (part) {
        case RegulationPart::Heat: return TextOrDefault(texts, 12126, "värme");
        case RegulationPart::DistrictCooling: return TextOrDefault(texts, 14881, "fjärrkyla");
        case RegulationPart::ChillerElectricity: return TextOrDefault(texts, 14882, "kylmaskinernas el");
        case RegulationPart::PropertyElectricity: return TextOrDefault(texts, 12128, "fastighetsel");
    }
    return {};
}

float OwnPropertyElectricity(const BBR_Class& c) {
    if (c.Version >= 25) return c.Fastighetsel_ÄrVärde;
    return c.Fastighetsel_ÄrVärde - (c.Kyla_Kylmask_Water_ÄrVärde_Komp + c.Kyla_Kylmask_Air_ÄrVärde_Komp);
}

float BoughtCoolingEnergy(const BBR_Class& c) {
    if (c.Version >= 25) return c.Kylenergi_ÄrVärde;
    return c.Kylenergi_ÄrVärde + c.Kyla_Kylmask_Water_ÄrVärde + c.Kyla_Kylmask_Air_ÄrVärde;
}

std::string AccountFactorText(float v, char sign) {
    std::string t = FormatPattern(v, "0.0000", sign);
    const std::size_t mark = t.find(sign);
    if (mark == std::string::npos) return t;
    while (t.size() > mark + 3 && t.back() == '0') t.pop_back();
    return t;
}

namespace {
double PrintedValue(std::string t, char sign) {
    if (sign != '.') std::replace(t.begin(), t.end(), sign, '.');
    double x = 0;
    std::from_chars(t.data(), t.data() + t.size(), x);
    return x;
}
}  // namespace

std::string EnergyTextForProduct(float energy, double factor, float result, char sign) {
    // The product is printed to the hundredth: the energy gets the decimals
    // it needs for its product with the printed factor to give that figure
    // as printed (4.6975 × 3 => 14.09 needs "4.698"; "4.70" gave 14.10).
    const std::string printed = FormatPattern(result, "0.00", sign);
    for (int decimals = 2; decimals <= 6; ++decimals) {
        const std::string e = FormatPattern(energy, DecimalsPattern(decimals), sign);
        if (FormatPattern(PrintedValue(e, sign) * factor, "0.00", sign) == printed) return e;
    }
    return FormatPattern(energy, "0.00", sign);
}

std::string AccountProductText(const RegulationAccountLine& l, char sign) {
    const std::string weight = AccountFactorText(l.weight, sign), factor = AccountFactorText(l.factor, sign);
    return EnergyTextForProduct(l.energy, PrintedValue(weight, sign) * PrintedValue(factor, sign), l.weighted, sign) +
           " × " + weight + " × " + factor;
}

namespace {
std::vector<long long> LimitPartCents(const std::vector<float>& parts, float limit) {
    std::vector<long long> cents;
    std::vector<double> rest;
    long long sum = 0;
    for (float p : parts) {
        const double exact = static_cast<double>(p) * 100.0;
        // A part that is a whole number of cents but for the float's last bit is that number.
        const double down = std::floor(exact + 1e-6);
        cents.push_back(static_cast<long long>(down));
        rest.push_back(exact - down);
        sum += cents.back();
    }
    // The limit's cents as it is printed (the float's digits, halves away from 0).
    auto printedCents = [](float v) {
        const std::string t = FormatPattern(v, "0.00", '.');
        double x = 0;
        std::from_chars(t.data(), t.data() + t.size(), x);
        return std::llround(x * 100.0);
    };
    const long long need = printedCents(limit) - sum;
    if (need >= 0 && need <= static_cast<long long>(parts.size())) {
        std::vector<std::size_t> order(parts.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return rest[a] > rest[b]; });
        for (long long k = 0; k < need; ++k) ++cents[order[static_cast<std::size_t>(k)]];
    } else {
        // Parts that are not the limit's: each rounded on its own.
        for (std::size_t i = 0; i < parts.size(); ++i) cents[i] = printedCents(parts[i]);
    }
    return cents;
}
}  // namespace

std::vector<std::string> LimitPartsText(const std::vector<float>& parts, float limit, char sign) {
    std::vector<std::string> out;
    for (long long c : LimitPartCents(parts, limit)) out.push_back(FormatPattern(static_cast<double>(c) / 100.0, "0.00", sign));
    return out;
}

std::vector<double> LimitPartsPrinted(const std::vector<float>& parts, float limit) {
    std::vector<double> out;
    for (long long c : LimitPartCents(parts, limit)) out.push_back(static_cast<double>(c) / 100.0);
    return out;
}

}  // namespace kd7
