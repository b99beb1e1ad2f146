#include "model/regulation/RegulationNames.h"

#include "base/FormatPattern.h"
#include "base/NumberFormats.h"
#include "model/regulation/BBR_Class.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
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

int SumDecimals(const std::vector<float>& parts, float total, int decimals) {
    ShownSum sum;
    for (float p : parts) sum.parts.push_back(p);
    sum.total = total;
    return DecimalsAddingUp({sum}, decimals, decimals + 2, kSingleDigits).value_or(decimals);
}

ShownFactor AccountFactorShown(float v) {
    const std::string t = AccountFactorText(v, '.');
    const std::size_t mark = t.find('.');
    return {PrintedValue(t, '.'), mark == std::string::npos ? 0 : static_cast<int>(t.size() - mark - 1)};
}

namespace {
bool Finite(const std::vector<double>& values, double total) {
    return std::isfinite(total) && std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}
}  // namespace

bool PartsMakeUpTotal(const std::vector<double>& parts, double total, int decimals) {
    if (!Finite(parts, total)) return false;
    long long have = 0;
    for (double p : parts) have += ShownLastDigits(p, decimals, kSingleDigits);
    return std::llabs(ShownLastDigits(total, decimals, kSingleDigits) - have) <= static_cast<long long>(parts.size());
}

ShownTerms TermsAsShown(const std::vector<double>& parts, double total, int usual, std::optional<int> decimals) {
    ShownTerms out;
    const ShownSum sum{parts, total};
    // Parts that miss their total by more than a digit each do not make it
    // up (a total not of these parts): each keeps its own rounding rather
    // than print a figure far from its value.
    if (decimals) out.decimals = *decimals;
    else if (const std::optional<int> adding = DecimalsAddingUp({sum}, usual, usual + 2, kSingleDigits)) out.decimals = *adding;
    else out.decimals = PartsMakeUpTotal(parts, total, usual + 2) ? usual + 2 : usual;
    out.fellBack = !AddsUpAsShown(sum, out.decimals, kSingleDigits) && PartsMakeUpTotal(parts, total, out.decimals);
    const double scale = std::pow(10.0, out.decimals);
    out.total = std::isfinite(total) ? static_cast<double>(ShownLastDigits(total, out.decimals, kSingleDigits)) / scale
                                     : total;
    if (out.fellBack) {
        out.parts = ShownParts(parts, total, out.decimals, {}, kSingleDigits);
    } else {
        // A figure that is no number stays none rather than showing 0.
        for (double p : parts)
            out.parts.push_back(std::isfinite(p) ? static_cast<double>(ShownLastDigits(p, out.decimals, kSingleDigits)) / scale
                                                 : p);
    }
    return out;
}

ShownProducts ProductsAsShown(const std::vector<ProductTerm>& terms, double total, char sign, int usual,
                              std::optional<int> decimals) {
    std::vector<double> products;
    for (const ProductTerm& t : terms) products.push_back(t.product);
    ShownProducts out;
    const ShownTerms first = TermsAsShown(products, total, usual, decimals);
    out.decimals = first.decimals;
    out.fellBack = first.fellBack;
    out.totalShown = first.total;
    const std::string pattern = DecimalsPattern(out.decimals);
    out.total = FormatPattern(total, pattern, sign, kSingleDigits);
    std::vector<std::vector<ShownFactor>> factors(terms.size());
    for (std::size_t i = 0; i < terms.size(); ++i)
        for (double f : terms[i].factors) factors[i].push_back(AccountFactorShown(static_cast<float>(f)));
    // The decimals at which the energy, its own rounding, times the printed
    // factors gives `product` as printed; the energy gets up to two more
    // than the products.
    auto operand = [&](std::size_t i, double product) {
        return DecimalsMultiplyingOut(terms[i].energy, factors[i], product, out.decimals, out.decimals,
                                      out.decimals + 2, kSingleDigits);
    };
    std::vector<double> shown = first.parts;
    if (out.fellBack) {
        // A product moved to a figure its printed operands do not give is
        // kept at its own rounding, and another takes the digit; a product
        // moves past that only where no other can.
        std::vector<bool> keep(terms.size(), false);
        for (std::size_t round = 0; round < terms.size(); ++round) {
            bool again = false;
            for (std::size_t i = 0; i < terms.size(); ++i) {
                const bool moved = ShownLastDigits(shown[i], out.decimals, kSingleDigits) !=
                                   ShownLastDigits(products[i], out.decimals, kSingleDigits);
                if (moved && !keep[i] && !operand(i, shown[i])) keep[i] = again = true;
            }
            if (!again) break;
            shown = ShownParts(products, total, out.decimals, keep, kSingleDigits);
        }
    }
    for (std::size_t i = 0; i < terms.size(); ++i) {
        ShownProductLine l;
        const std::optional<int> d = std::isfinite(shown[i]) ? operand(i, shown[i]) : std::nullopt;
        l.multipliesOut = d.has_value();
        l.energy = FormatPattern(terms[i].energy, DecimalsPattern(d.value_or(out.decimals)), sign, kSingleDigits);
        for (double f : terms[i].factors) l.factors.push_back(AccountFactorText(static_cast<float>(f), sign));
        l.productShown = shown[i];
        l.product = FormatPattern(shown[i], pattern, sign, kSingleDigits);
        // A line whose printed factors are all 1 prints one quantity twice:
        // moved where no other line could take the digit, both figures move.
        double printed = 1;
        for (const ShownFactor& f : factors[i]) printed *= f.value;
        if (!l.multipliesOut && printed == 1 && std::isfinite(shown[i])) {
            l.energy = l.product;
            l.multipliesOut = true;
        }
        out.lines.push_back(std::move(l));
    }
    return out;
}

ShownProducts AccountAsShown(const std::vector<RegulationAccountLine>& account, float number, char sign,
                             std::optional<int> decimals) {
    std::vector<ProductTerm> terms;
    for (const RegulationAccountLine& l : account) terms.push_back({l.energy, {l.weight, l.factor}, l.weighted});
    return ProductsAsShown(terms, number, sign, 2, decimals);
}

int LimitDecimals(const std::vector<float>& parts, float limit) { return SumDecimals(parts, limit, 2); }

std::vector<std::string> LimitPartsText(const std::vector<float>& parts, float limit, char sign) {
    // Each part its own rounding: a part whose last digit were moved to make
    // up the limit would print one quantity two ways.
    const std::string pattern = DecimalsPattern(LimitDecimals(parts, limit));
    std::vector<std::string> out;
    for (float p : parts) out.push_back(FormatPattern(p, pattern, sign));
    return out;
}

std::vector<double> LimitPartsPrinted(const std::vector<float>& parts, float limit) {
    (void)limit;
    return std::vector<double>(parts.begin(), parts.end());
}

}  // namespace kd7
