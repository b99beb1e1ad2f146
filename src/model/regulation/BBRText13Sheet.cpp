#include "model/regulation/BBRText13Sheet.h"

#include "base/FormatPattern.h"
#include "model/regulation/BBR29.h"
#include "model/regulation/RegulationNames.h"
#include "model/regulation/RegulationResult.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace kd7 {

namespace {

// The number's account, a line a part (energy × weight × factor => weighted):
// the lines multiply out and add up to the number printed under them.
// Returns the number as printed beside them.
// With `decimals` the account is printed at those (a sheet that prints its
// parts' own sums with it as one group).
std::string AddAccount(BBRText13Sheet& s, const RegulationResult& r, char d, const Texts& texts,
                       std::optional<int> decimals = {}) {
    if (!r.number) return {};
    if (r.account.empty()) return FormatPattern(*r.number, "0.00", d);
    const ShownProducts account = AccountAsShown(r.account, *r.number, d, decimals);
    BBRSheetLine head{"Konto", TextOrDefault(texts, 14886, "Talets redovisning: energi × vikt × faktor")};
    head.Heading = true;
    s.Lines.push_back(std::move(head));
    for (std::size_t i = 0; i < account.lines.size(); ++i) {
        const ShownProductLine& l = account.lines[i];
        s.Lines.push_back({"Konto_" + std::to_string(i + 1), RegulationPartName(r.account[i].part, texts) + ": " +
                                                                 l.energy + " × " + l.factors.at(0) + " × " +
                                                                 l.factors.at(1) + " => " + l.product + " [kWh/m²]"});
    }
    return account.total;
}

// A limit at the decimals at which the parts printed beside it add up to it.
std::string LimitFigure(float limit, const std::optional<LimitParts>& parts, char d) {
    int decimals = 2;
    if (parts) decimals = PrintedPartsOf(*parts, limit).decimals;
    return FormatPattern(limit, DecimalsPattern(decimals), d);
}

// "a + b - c" as printed beside its sum: the parts' figures at `shown`.
std::string TermsText(const std::vector<float>& plus, const ShownTerms& shown, char d) {
    const std::string pattern = DecimalsPattern(shown.decimals);
    std::string line;
    for (std::size_t i = 0; i < shown.parts.size(); ++i) {
        const std::string figure = FormatPattern(i < plus.size() ? shown.parts[i] : -shown.parts[i], pattern, d, kSingleDigits);
        line += i == 0 ? figure : (i < plus.size() ? " + " : " - ") + figure;
    }
    return line;
}

std::vector<double> SignedParts(const std::vector<float>& plus, const std::vector<float>& minus) {
    std::vector<double> parts(plus.begin(), plus.end());
    for (float m : minus) parts.push_back(-static_cast<double>(m));
    return parts;
}

// "a + b - c => sum", the figures and the sum at the same decimals: the
// fewest, two up to four, at which each its own rounding adds up to the sum
// as printed; else at four, the sum its own rounding and the parts nearest
// half a digit moved by one toward their value.
// With `decimals` the line is printed at those, as a part of a larger group
// whose total was shown first: `total` is then the figure that group gave it.
std::string SumLine(const std::vector<float>& plus, const std::vector<float>& minus, double total, char d,
                    std::optional<int> decimals = {}) {
    const ShownTerms shown = TermsAsShown(SignedParts(plus, minus), total, 2, decimals);
    return TermsText(plus, shown, d) + " => " + FormatPattern(shown.total, DecimalsPattern(shown.decimals), d, kSingleDigits);
}

// The terms of a sum printed on the next line as the operand of
// "Summa = sum * factor => product" (the product at two decimals), and the
// operand: at the same decimals, the fewest, two up to four, at which the
// terms add up to the sum and the sum times the printed factor gives the
// product as printed; else at four, the sum its own rounding and the terms
// made to add up to it. Without a factor the sum stands alone.
struct TermsAndSum {
    std::string terms, sum;
};
TermsAndSum TermsWithOperand(const std::vector<float>& plus, const std::vector<float>& minus, float total,
                             std::optional<float> factor, float product, char d) {
    const std::vector<double> parts = SignedParts(plus, minus);
    std::optional<int> decimals;
    for (int n = 2; n <= 4 && !decimals; ++n) {
        if (!AddsUpAsShown({parts, total}, n, kSingleDigits)) continue;
        if (factor && DecimalsMultiplyingOut(total, {AccountFactorShown(*factor)}, product, 2, n, n, kSingleDigits) != n)
            continue;
        decimals = n;
    }
    // Terms that do not make up their sum keep their own rounding beside
    // it; the sum then takes the decimals its product needs.
    if (!decimals && !PartsMakeUpTotal(parts, total, 4)) {
        decimals = 2;
        if (factor)
            decimals = DecimalsMultiplyingOut(total, {AccountFactorShown(*factor)}, product, 2, 2, 4, kSingleDigits)
                           .value_or(2);
    }
    const ShownTerms shown = TermsAsShown(parts, total, 2, decimals.value_or(4));
    return {TermsText(plus, shown, d), FormatPattern(total, DecimalsPattern(shown.decimals), d, kSingleDigits)};
}

}  // namespace

const BBRSheetLine* BBRText13Sheet::Line(std::string_view name) const {
    for (const auto& l : Lines)
        if (l.Name == name) return &l;
    return nullptr;
}

std::string PS(float v, char d) {
    if (v <= 1000) return FormatPattern(v, "0", d) + " kWh";
    if (v <= 1000000) return FormatPattern(v / 1000.0, "0.0", d) + " MWh";
    if (v <= 1000000000) return FormatPattern(v / 1000000.0, "0.0", d) + " GWh";
    return FormatPattern(v / 1000000000.0, "0.0", d) + " TWh";
}

std::string TotSolElText(const BBR_Class& c, float area, char d, const Texts& texts) {
    const float T = c.Solceller_Tot_ÄrVärde, E = c.Solceller_Export_ÄrVärde;
    if (c.SolcellerUtanTimvärden)
        return TextOrDefault(texts, 18080, "Solceller: 0 kWh/m² - ej beräknade, klimatet saknar normalårets timvärden");
    if (!(T > 0)) return {};
    std::string t = TextWith(texts, 18081, "Totalt insamlad solel %1 ( %2 kWh/m²)", {PS(T * area, d), FormatPattern(T, "0.00", d)});
    if (E > 0) t += TextWith(texts, 18082, " Export av %1", {PS(E * area, d)});
    return t;
}

BBRText13Sheet FillBBRText13(const BBR_Class& c, const std::string& climateName, float area, char d, const Texts& texts) {
    BBRText13Sheet s;
    auto F = [d](float x) { return FormatPattern(x, "0.00", d); };
    auto T = [&texts](int n, const char* builtIn) { return TextOrDefault(texts, n, builtIn); };
    auto add = [&s](std::string name, std::string text) -> BBRSheetLine& {
        s.Lines.push_back({std::move(name), std::move(text)});
        return s.Lines.back();
    };
    auto heading = [&add](std::string text) { add("", std::move(text)).Heading = true; };
    auto verdict = [&add](std::string name, bool ok, const std::string& yes, const std::string& no) {
        BBRSheetLine& l = add(std::move(name), ok ? yes : no);
        l.Bold = !ok;
        l.Red = !ok;
    };

    // The limits and verdicts as every place shows them: none where the edition sets none.
    const RegulationResult r = RegulationResultOf(c);
    const bool noRules = r.state == RegulationResultState::NoRulesKnown;
    auto judged = [&](std::string name, std::optional<bool> ok, const std::string& yes, const std::string& no) {
        if (ok) return verdict(std::move(name), *ok, yes, no);
        add(std::move(name), noRules ? T(18066, "Ingen bedömning: inga regler kända för denna upplaga")
                                     : T(18067, "Ingen bedömning"));
    };
    auto limit = [&](std::optional<float> v, const std::optional<LimitParts>& parts, const std::string& unit) {
        if (v) return LimitFigure(*v, parts, d) + " " + unit;
        return noRules ? T(18068, "inga regler kända för denna upplaga") : T(18069, "inget krav");
    };
    // A line of the account's terms: "a + b - c => Summa".
    auto terms = [&](std::initializer_list<std::pair<int, const char*>> plus, std::pair<int, const char*> minus) {
        std::string line;
        for (const auto& [n, builtIn] : plus) line += (line.empty() ? "" : " + ") + T(n, builtIn);
        return line + " - " + T(minus.first, minus.second) + " => " + T(7415, "Summa");
    };
    const std::pair<int, const char*> solarCells{2538, "Solceller"};

    std::string edition = c.VersionsNamn();
    for (std::size_t at; (at = edition.find("SVERIGE ")) != std::string::npos;) edition.erase(at, 8);
    add("HEADER", TextWith(texts, 18060, "Redovisning av specifik energianvändning enligt %1", {edition})).Bold = true;
    // The building type in the language; the zone and the climate are names.
    const std::string building = BuildingTypeInLanguage(c.ByggnadsNamnet(), texts);
    // A zone the user chose that is not the site's says so.
    const std::string zone = !r.siteZone.empty() && r.siteZone != r.zone
                                 ? TextWith(texts, 20834, "%1, vald (orten ligger i zon %2)", {r.zone, r.siteZone})
                                 : r.zone;
    add("SEC_HEADER", r.zone.empty()
                          ? TextWith(texts, 18062, "%1. Klimatdata för %2", {building, climateName})
                          : TextWith(texts, 18061, "%1 i zon %2. Klimatdata för %3", {building, zone, climateName}));
    if (c.BenVersion > 0)
        add("BENINFO", TextWith(texts, 18063, "Vid simuleringen har indata valts enligt BEN %1",
                                {FormatPattern(c.BenVersion, "0.0", d)}));

    // The chillers' figures, weighted by the edition's factor. An edition
    // that sets no factor (one without rules) weighs the machines'
    // electricity by nothing: it is counted as it is, never "× 0".
    const bool unweighted = c.KylUppräkning == 0.0f;
    const float water = unweighted ? c.Kyla_Kylmask_Water_ÄrVärde : c.Kyla_Kylmask_Water_ÄrVärde_Komp;
    const float air = unweighted ? c.Kyla_Kylmask_Air_ÄrVärde : c.Kyla_Kylmask_Air_ÄrVärde_Komp;
    const std::vector<float> heatPlus{c.Värme_Radiator_ÄrVärde, c.Värme_Ventilation_ÄrVärde, c.Värme_Varmvatten_ÄrVärde},
        heatMinus{c.Värme_FrånSolceller_ÄrVärde};
    const std::vector<float> coolPlus{c.Fjärrkyla_ÄrVärde}, coolMinus{c.Frikyla_ÄrVärde};
    const std::vector<float> propertyPlus{c.Fastighetsel_Belysning_ÄrVärde, c.Fastighetsel_Maskiner_ÄrVärde,
                                          c.Fastighetsel_Fläktar_ÄrVärde, c.Fastighetsel_Extra_ÄrVärde},
        propertyMinus{c.Fastighetsel_Solceller_ÄrVärde_Tot};
    // The blocks' sums are the lines of the number's account below them
    // (heat, cooling, the chillers' electricity, property electricity), so
    // the sums, the account and the number are one group: printed at the
    // fewest decimals, two to four, at which every sum adds up as printed
    // (93.28 + 0.00 + 43.59 + 27.99 stood over 164.8539), else at four with
    // the number its own rounding and the figures moved from the top down,
    // each block's sum the figure its account line shows.
    std::optional<int> grouped;
    std::array<double, 4> blockTotal{
        c.Värme_Radiator_ÄrVärde + c.Värme_Ventilation_ÄrVärde + c.Värme_Varmvatten_ÄrVärde - c.Värme_FrånSolceller_ÄrVärde,
        c.Fjärrkyla_ÄrVärde - c.Frikyla_ÄrVärde, 0.0, static_cast<double>(water) + air};
    blockTotal[2] = c.Fastighetsel_Belysning_ÄrVärde + c.Fastighetsel_Maskiner_ÄrVärde + c.Fastighetsel_Fläktar_ÄrVärde +
                    c.Fastighetsel_Extra_ÄrVärde - c.Fastighetsel_Solceller_ÄrVärde_Tot;
    constexpr std::array<RegulationPart, 4> kBlockPart{RegulationPart::Heat, RegulationPart::DistrictCooling,
                                                       RegulationPart::PropertyElectricity,
                                                       RegulationPart::ChillerElectricity};
    std::array<int, 4> blockLine{-1, -1, -1, -1};
    for (std::size_t b = 0; b < 4; ++b)
        for (std::size_t i = 0; i < r.account.size(); ++i)
            if (r.account[i].part == kBlockPart[b]) blockLine[b] = static_cast<int>(i);
    if (r.number && r.account.size() == 4 && std::find(blockLine.begin(), blockLine.end(), -1) == blockLine.end()) {
        std::vector<ShownSum> sums;
        ShownSum number{{}, *r.number};
        for (const RegulationAccountLine& l : r.account) number.parts.push_back(l.weighted);
        sums.push_back(number);
        const std::array<std::vector<double>, 4> blockParts{SignedParts(heatPlus, heatMinus),
                                                            SignedParts(coolPlus, coolMinus),
                                                            SignedParts(propertyPlus, propertyMinus),
                                                            std::vector<double>{water, air}};
        for (std::size_t b = 0; b < 4; ++b)
            sums.push_back({blockParts[b], r.account[static_cast<std::size_t>(blockLine[b])].weighted});
        grouped = DecimalsAddingUp(sums, 2, 4, kSingleDigits).value_or(4);
        const ShownProducts account = AccountAsShown(r.account, *r.number, d, grouped);
        for (std::size_t b = 0; b < 4; ++b)
            blockTotal[b] = account.lines[static_cast<std::size_t>(blockLine[b])].productShown;
    }

    heading(T(7411, "Värmeenergi"));
    add("", terms({{2892, "Radiatorvärme"}, {2889, "Värmning av tilluft"}, {2882, "Varmvatten"}}, solarCells));
    add("Värme", SumLine(heatPlus, heatMinus, blockTotal[0], d, grouped) + " [kWh/m²]");
    heading(T(7416, "Kylenergi"));
    add("", T(7417, "Fjärrkyla") + " - " + T(18065, "Egenproducerad kyla") + " => " + T(7415, "Summa"));
    add("Kyla", SumLine(coolPlus, coolMinus, blockTotal[1], d, grouped) + " [kWh/m²]");

    heading(T(7418, "Fastighetsel"));
    // The property electricity is the account's line of that name: without
    // the chillers' electricity, which the edition counts with its own
    // factor and which has a block of its own below.
    add("", terms({{879, "Belysning"}, {881, "Maskiner"}, {1476, "Fläktar"}, {7424, "Extra elförbrukare"}}, solarCells));
    add("Fastighetsel", SumLine(propertyPlus, propertyMinus, blockTotal[2], d, grouped) + " [kWh/m²]");

    heading(T(19650, "Kylmaskinernas el"));
    // With a cooling factor other than 1 the raw value, the factor and the compensated one are shown.
    // The machines' figures and their sum as one group; a weighted figure
    // shows its raw value and factor so that it multiplies out as printed.
    const bool factored = !unweighted && c.KylUppräkning != 1.0f;
    const std::string k = GeneralText(c.KylUppräkning, d);
    const std::vector<float> factors = factored ? std::vector<float>{c.KylUppräkning} : std::vector<float>{};
    const ShownProducts machines =
        ProductsAsShown({{factored ? c.Kyla_Kylmask_Water_ÄrVärde : water, {factors.begin(), factors.end()}, water},
                         {factored ? c.Kyla_Kylmask_Air_ÄrVärde : air, {factors.begin(), factors.end()}, air}},
                        blockTotal[3], d, 2, grouped);
    auto machine = [&](std::size_t i) {
        const ShownProductLine& l = machines.lines[i];
        return factored ? l.energy + "*" + k + "=" + l.product : l.product;
    };
    add("", T(7419, "Kylmaskin vattenkrets") + " + " + T(7420, "Kylmaskin luftkyla") + " => " + T(7415, "Summa"));
    add("KlylMask", machine(0) + " + " + machine(1) + " => " + machines.total + " [kWh/m²]");

    const std::string number = AddAccount(s, r, d, texts, grouped);
    s.EnergyOk = r.energyOk.value_or(false);
    add("SpecEnergi", T(7450, "Specifik energianvändning") + ": " +
                          (r.number ? number + " [kWh/m²]" : std::string("–")))
        .Bold = true;
    add("SpecEnergi_Krav", T(7425, "Krav på specifik energianvändning enligt BBR") + ": " + limit(r.energyLimit, r.energyLimitParts, "[kWh/m²]"))
        .Grey = true;
    if (r.energyLimit) add("TilläggEnergi_1", c.TilläggsText_Energi_1(d, texts));
    judged("SpecEnergi_Godkänd", r.energyOk, T(18070, "Godkänd energianvändning"), T(18071, "EJ godkänd energianvändning"));

    s.UmOk = r.umOk.value_or(false);
    add("UM_Ärvärde", T(18072, "Medel-U-värde") + ": " + F(c.UM_Ärvärde) + " [W/m²·°C]");
    add("Um_Krav", T(18073, "Krav på medel-u-värde enligt BBR") + ": " + limit(r.umLimit, std::nullopt, "[W/m²·°C]")).Grey = true;
    judged("UMKrav_Godkänd", r.umOk, T(18074, "Godkänt medel-u-värde"), T(18075, "EJ godkänt medel-u-värde"));

    s.PowerOk = r.powerOk.value_or(false);
    add("ElVärmeEffekt_Ärvärde", T(18076, "Max installerad eleffekt för uppvärmning") + ": " + F(c.Effekt_ÄrVärde) + " [kW]");
    add("ElVärmeEffekt_Krav",
        T(18077, "Krav på max installerad eleffekt för värme enligt BBR") + ": " + limit(r.powerLimit, r.powerLimitParts, "[kW]"))
        .Grey = true;
    // The limit's base and both additions before the verdict, so that they
    // add up to the limit as printed.
    if (r.powerLimit) {
        add("GrundVärde_Effekt", c.GrundVärdeText_Effekt_1(d, texts));
        add("TilläggEffekt_1", c.TilläggsText_Effekt_1(area, d, texts));
        add("TilläggEffekt_2", c.TilläggsText_Effekt_2(d, texts));
    }
    judged("ElVärmeEffekt_Godkänd", r.powerOk, T(18078, "Godkänt värde på installerad eleffekt för uppvärmning"),
           T(18079, "EJ godkänt värde på installerad eleffekt för uppvärmning"));

    heading(T(7426, "Verksamhets / Hushållsel"));
    add("", terms({{881, "Maskiner"}, {879, "Belysning"}, {7424, "Extra elförbrukare"}}, solarCells));
    add("BrukarEl", SumLine({c.Brukarel_Maskiner_ÄrVärde, c.Brukarel_Belysning_ÄrVärde, c.Brukarel_Extra_ÄrVärde},
                            {c.Brukarel_Solceller_ÄrVärde_Tot}, c.Brukarel_ÄrVärde, d) +
                        " [kWh/m²]");
    add("TotSolEl", TotSolElText(c, area, d, texts));
    return s;
}

namespace {

// The sheet of editions 29 and later, block by block.
struct Sheet29 {
    BBR_Class& c;
    UserDialogs& ui;
    const char d;
    const Texts& texts;
    BBRText13Sheet s;
    const std::pair<int, const char*> solarCells{2538, "Solceller"};
    const std::string sum = T(7415, "Summa");
    // The factor the edition weighed the cooling with: edition 29 its
    // weighting factor, the later editions their primary-energy factor.
    bool weighting29 = false;

    Sheet29(BBR_Class& check, UserDialogs& dialogs, char sign, const Texts& catalogue)
        : c(check), ui(dialogs), d(sign), texts(catalogue) {}

    std::string F(float x) const { return FormatPattern(x, "0.00", d); }
    // A weight or factor with the digits it is calculated with, so that
    // "Summa = a * w => b" multiplies out as printed.
    std::string W(float w) const { return w == 999.0f ? std::string("-") : AccountFactorText(w, d); }
    std::string T(int n, const char* builtIn) const { return TextOrDefault(texts, n, builtIn); }
    BBRSheetLine& add(std::string name, std::string text) {
        s.Lines.push_back({std::move(name), std::move(text)});
        return s.Lines.back();
    }
    void heading(std::string text) { add("", std::move(text)).Heading = true; }
    // Here a verdict is never bold: black when met, red when not.
    void verdict(std::string name, std::string text, bool ok) { add(std::move(name), std::move(text)).Red = !ok; }
    // A line of the account's terms: "a + b - c".
    std::string terms(std::initializer_list<std::pair<int, const char*>> plus,
                      std::initializer_list<std::pair<int, const char*>> minus) const {
        std::string line;
        for (const auto& [n, builtIn] : plus) line += (line.empty() ? "" : " + ") + T(n, builtIn);
        for (const auto& [n, builtIn] : minus) line += " - " + T(n, builtIn);
        return line;
    }

    void Head(const std::string& climateName);
    void Heat();
    void Cooling();
    void PropertyElectricity();
    void Verdicts();
    void BenInfo(bool ownFactors);
    void UserElectricity(float area);
};

void Sheet29::Head(const std::string& climateName) {
    std::string edition = c.VersionsNamn();
    for (std::size_t at; (at = edition.find("SVERIGE ")) != std::string::npos;) edition.erase(at, 8);
    add("HEADER", TextWith(texts, 11609, "Redovisning av Primärenergital enligt %1", {edition})).Bold = true;
    {
        const RegulationResult head = RegulationResultOf(c);
        const std::string building = BuildingTypeInLanguage(c.ByggnadsNamnet(), texts);
        add("SEC_HEADER", head.geographicFactor
                              ? TextWith(texts, 11610, "%1 i %2, Geografisk justeringsfaktor är %3",
                                         {building, climateName, FormatPattern(*head.geographicFactor, "0.000", d)})
                              : TextWith(texts, 11611, "%1 i %2, Geografisk justeringsfaktor saknas", {building, climateName}));
    }
}

void Sheet29::Heat() {
    heading(T(7411, "Uppvärmning"));
    add("", terms({{2892, "Radiatorvärme"}, {2889, "Värmning av tilluft"}, {2882, "Varmvatten"}}, {solarCells}));
    // The terms and their sum, the operand below, at the same decimals.
    const TermsAndSum heat =
        TermsWithOperand({c.Värme_Radiator_ÄrVärde, c.Värme_Ventilation_ÄrVärde, c.Värme_Varmvatten_ÄrVärde},
                         {c.Värme_FrånSolceller_ÄrVärde}, c.Värme_ÄrVärde, c.Viktningsfaktor_Värme_TOT(0),
                         c.Värme_ÄrVärde_Korr, d);
    add("Värme", heat.terms);
    add("Solfångare", TextWith(texts, 11612, "Solfångare producerar %1 [kWh/m²]", {F(c.Solfångare_ÄrVärde)}));
    // The geographic factor the check applies, as the header gives it: the
    // stored mark of "no site factor" (1.0001) is a factor of 1.
    const std::optional<float> geo = RegulationResultOf(c).geographicFactor;
    add("Spec_19", TextWith(texts, 11613, "sammanvägt korrektion: Vikt.vägt = %1, Fgeo = %2",
                            {W(c.Viktningsfaktor_Värme_PE(0)), geo ? W(*geo) : std::string("-")}));
    add("Värmeenergi", sum + " = " + heat.sum + " * " + W(c.Viktningsfaktor_Värme_TOT(0)) + " => " +
                           F(c.Värme_ÄrVärde_Korr) + " [kWh/m²]");
}

void Sheet29::Cooling() {
    heading(T(7416, "Komfortkyla"));
    add("", terms({{7417, "Fjärrkyla"}, {7419, "Kylmaskin vattenkrets"}, {7420, "Kylmaskin luftkyla"}},
                  {{18065, "Egenprod. kyla"}, solarCells}));
    weighting29 = c.Version == 29;
    const float coolFactor = weighting29 ? c.Viktningsfaktor_Kyla : c.Primärenergifaktor_Kyla;
    const float coolShown = weighting29 ? c.Viktningsfaktor_Kyla_Disp : c.Primärenergifaktor_Kyla_Disp;
    // The terms and the operand below at the same decimals, those at which
    // the printed factor gives the printed product ("14.904 * 1.80 =>
    // 26.83", not "14.90") and the terms add up to it.
    const TermsAndSum cool =
        TermsWithOperand({c.Fjärrkyla_ÄrVärde, c.Kyla_Kylmask_Water_ÄrVärde_Komp, c.Kyla_Kylmask_Air_ÄrVärde_Komp},
                         {c.Frikyla_ÄrVärde, c.Kyla_Solceller_ÄrVärde}, c.Kylenergi_ÄrVärde_SubKorr,
                         coolFactor == 999.0f ? std::nullopt : std::optional<float>(coolShown), c.Kylenergi_ÄrVärde_Korr,
                         d);
    add("Kyla", cool.terms);
    if ((c.Kyla_Kylmask_Water_ÄrVärde > 0 || c.Kyla_Kylmask_Air_ÄrVärde > 0) && c.ElUppvärmt == 0)
        add("Kylmaskelinfo", T(11614, "El till kylmaskiner har multiplicerats med 1.875"));
    add("Kylenergi", sum + " = " + cool.sum + " * " +
                         (coolFactor == 999.0f ? std::string("-") : W(coolShown)) + " => " +
                         F(c.Kylenergi_ÄrVärde_Korr) + " [kWh/m²]");
}

void Sheet29::PropertyElectricity() {
    heading(T(7418, "Fastighetsel"));
    add("", terms({{879, "Belysning"}, {881, "Maskiner"}, {1476, "Fläktar"}, {7424, "Extra elförbrukare"}}, {solarCells}));
    // The factor electricity was weighed with: the one the sum was multiplied
    // by (an own factor of the project too), else the edition's; "-" when it has none.
    std::optional<float> elWeight;
    if (c.Fastighetsel_ÄrVärde > 0 && c.Fastighetsel_ÄrVärde_Korr > 0)
        elWeight = c.Fastighetsel_ÄrVärde_Korr / c.Fastighetsel_ÄrVärde;
    else if (const auto* rules = dynamic_cast<const BBR29*>(&c.VERSIONSDATA()))
        elWeight = weighting29 ? rules->ViktningsfaktorNamn("El") : rules->PrimärenergifaktorNamn("El");
    // The terms and the operand below at the same decimals.
    const TermsAndSum el = TermsWithOperand({c.Fastighetsel_Belysning_ÄrVärde, c.Fastighetsel_Maskiner_ÄrVärde,
                                             c.Fastighetsel_Fläktar_ÄrVärde, c.Fastighetsel_Extra_ÄrVärde},
                                            {c.Fastighetsel_Solceller_ÄrVärde_Tot}, c.Fastighetsel_ÄrVärde,
                                            elWeight == 999.0f ? std::nullopt : elWeight, c.Fastighetsel_ÄrVärde_Korr, d);
    add("Fastighetsel", el.terms);
    add("FastEl", sum + " = " + el.sum + " * " + W(elWeight.value_or(999.0f)) + " => " +
                      F(c.Fastighetsel_ÄrVärde_Korr) + " [kWh/m²]");
}

void Sheet29::Verdicts() {
    // Limits and verdicts as every place shows them: a limit that is not set
    // or cannot be formed is named so, and gives no verdict.
    const RegulationResult r = RegulationResultOf(c);
    const std::string number = AddAccount(s, r, d, texts);
    const bool factorMissing = r.state == RegulationResultState::FactorMissing;
    const std::string noVerdict =
        factorMissing ? T(11615, "Ingen bedömning: geografisk justeringsfaktor saknas för orten")
        : r.state == RegulationResultState::FuelWithoutFactor
            ? TextWith(texts, 11616, "Ingen bedömning: bränsle utan viktningsfaktor (%1)", {c.EnheterUtanFaktor})
            : T(18067, "Ingen bedömning");
    const std::string approved = T(11619, "Godkänd"), notApproved = T(11620, "Ej godkänd");
    const std::string approvedIt = T(11621, "Godkänt"), notApprovedIt = T(11622, "Ej godkänt");
    // No number is a dash, as in the result window's panel, and without a unit.
    add("SpecEnergi", T(10004, "Primärenergital") + ": " + (r.number ? number + " [kWh/m²]" : std::string("–")))
        .Bold = true;
    s.EnergyOk = r.energyOk.value_or(false);
    if (!r.energyLimit && !factorMissing) {
        add("Spec_15", T(11617, "Byggnadstypen har ej Krav på Primärenergital som enligt BBR.") + ": - [kWh/m²]").Grey = true;
    } else if (!r.energyOk) {
        add("Spec_15", noVerdict).Grey = true;
    } else {
        verdict("Spec_15",
                TextWith(texts, 11618, "%1 Krav på Primärenergital som enligt BBR ska vara mindre än: %2 [kWh/m²]",
                         {s.EnergyOk ? approved : notApproved, LimitFigure(*r.energyLimit, r.energyLimitParts, d)}),
                s.EnergyOk);
        s.Lines.back().Grey = true;
        add("GrundVärde_Energi", c.GrundVärdeText_Energi(ui, d, texts));
        add("TilläggEnergi_Flöde", c.TilläggsText_Energi_Flöde(d, texts));
    }

    s.UmOk = r.umOk.value_or(false);
    add("UM_Ärvärde", T(18072, "Medel-U-värde") + ": " + F(c.UM_Ärvärde) + " [W/m²·°C]");
    if (!r.umLimit || !r.umOk) {
        add("Spec_16", T(11623, "Byggnadstypen har ej krav på medel-u-värde som enligt BBR.") + ": - [W/m²·°C]").Grey = true;
    } else {
        verdict("Spec_16",
                TextWith(texts, 11624, "%1 krav på medel-u-värde som enligt BBR ska vara mindre än: %2 [W/m²·°C]",
                         {s.UmOk ? approvedIt : notApprovedIt, F(*r.umLimit)}),
                s.UmOk);
        s.Lines.back().Grey = true;
    }

    add("ElVärmeEffekt_Ärvärde", T(18076, "Max installerad eleffekt för uppvärmning") + ": " + F(c.Effekt_ÄrVärde) + " [kW]");
    s.PowerOk = r.powerOk.value_or(false);
    if (!r.powerLimit && !factorMissing) {
        add("Spec_21", T(11625, "Byggnadstypen har ej Krav på max installerad eleffekt för värme som enligt BBR.") +
                           ": - [kW]")
            .Grey = true;
    } else if (!r.powerOk) {
        add("Spec_21", noVerdict).Grey = true;
    } else {
        verdict("Spec_21",
                TextWith(texts, 11626,
                         "%1 värde på max installerad eleffekt för värme som enligt BBR ska vara mindre än: %2 [kW]",
                         {s.PowerOk ? approvedIt : notApprovedIt, LimitFigure(*r.powerLimit, r.powerLimitParts, d)}),
                s.PowerOk);
        s.Lines.back().Grey = true;
        add("GrundVärde_Effekt", c.GrundVärdeText_Effekt(d, texts));
        add("TilläggEffekt_Flöde", c.TilläggsText_Effekt_Flöde(d, texts));
        add("TilläggEffekt_Area", c.TilläggsText_Effekt_Area(d, texts));
    }
}

void Sheet29::BenInfo(bool ownFactors) {
    if (ownFactors) {
        BBRSheetLine& l = add("BENINFO", T(11627, "EGNA VÄRDEN PÅ Viktningsfaktorer!"));
        l.Red = true;
    } else if (c.BenVersion > 0) {
        add("BENINFO", TextWith(texts, 18063, "Vid simuleringen har indata valts enligt BEN %1",
                                {FormatPattern(c.BenVersion, "0.0", d)}));
    }
}

void Sheet29::UserElectricity(float area) {
    heading(T(7426, "Verksamhets / Hushållsel"));
    add("", terms({{881, "Maskiner"}, {879, "Belysning"}, {7424, "Extra elförbrukare"}}, {solarCells}) + " => " + sum);
    add("BrukarEl", SumLine({c.Brukarel_Maskiner_ÄrVärde, c.Brukarel_Belysning_ÄrVärde, c.Brukarel_Extra_ÄrVärde},
                            {c.Brukarel_Solceller_ÄrVärde_Tot}, c.Brukarel_ÄrVärde, d) +
                        " [kWh/m²]");
    add("TotSolEl", TotSolElText(c, area, d, texts));
    add("", T(11628, "* vägt efter olika för olika aggregat om detta finns."));
}

}  // namespace

BBRText13Sheet FillBBRText29(BBR_Class c, const std::string& climateName, float area, bool ownFactors,
                             UserDialogs& ui, char d, const Texts& texts) {
    Sheet29 w(c, ui, d, texts);
    w.Head(climateName);
    w.Heat();
    w.Cooling();
    w.PropertyElectricity();
    w.Verdicts();
    w.BenInfo(ownFactors);
    w.UserElectricity(area);
    return std::move(w.s);
}

}  // namespace kd7
