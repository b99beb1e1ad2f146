#include "output/RegulationPanel.h"

#include "base/FormatPattern.h"
#include "base/UnitTexts.h"
#include "model/regulation/BBR_Class.h"
#include "model/regulation/RegulationNames.h"
#include "model/regulation/RegulationResult.h"
#include "platform/TextFill.h"
#include "settings/language/LanguageTexts.h"

#include <cmath>

namespace kd7 {

namespace {

constexpr float kFromSite = 1.0001f;

// A text of the panel in the program's language.
std::string Tx(const RegulationFacts& f, int n, const char* swedish) {
    return f.texts ? f.texts->Strings(n) : std::string(swedish);
}
constexpr Colour kHelpMet = RGB(0, 128, 0), kHelpFailed = RGB(255, 0, 0);

// The rows of the check that carry a verdict, and each row's verdict.
struct Verdicts {
    std::array<bool, 3> judged{};
    std::array<bool, 3> met{};
    std::array<bool, 3> noRequirement{};
};

// The verdicts are the run's check's own (the regulation result every place
// reads): a row is judged where its limit is set and the check could judge it.
Verdicts Judge(const BBR_Class& c, const RegulationFacts&, int family) {
    Verdicts v;
    if (family == 0) return v;
    const RegulationResult r = RegulationResultOf(c);
    // A check that could give no verdict at all leaves every row uncoloured.
    if (r.state != RegulationResultState::Rules && r.state != RegulationResultState::FactorMissing &&
        r.state != RegulationResultState::FuelWithoutFactor)
        return v;
    const std::array<std::optional<float>, 3> limits{r.energyLimit, r.powerLimit, r.umLimit};
    const std::array<std::optional<bool>, 3> oks{r.energyOk, r.powerOk, r.umOk};
    const bool factorMissing = r.state == RegulationResultState::FactorMissing;
    for (std::size_t i = 0; i < 3; ++i) {
        v.judged[i] = oks[i].has_value();
        v.met[i] = oks[i].value_or(true);
        // No limit where the edition sets none; without the site's factor the limit is missing, not absent.
        v.noRequirement[i] = !limits[i] && !(factorMissing && i < 2);
    }
    return v;
}

bool AllMet(const Verdicts& v) {
    for (int i = 0; i < 3; ++i)
        if (v.judged[i] && !v.met[i]) return false;
    return true;
}

bool AnyJudged(const Verdicts& v) { return v.judged[0] || v.judged[1] || v.judged[2]; }

RegulationHelp HelpBox(const RegulationFacts& f, int row) {
    RegulationHelp h;
    h.row = row;
    h.visible = f.showHelp;
    h.background = kHelpMet;
    return h;
}

void Verdict(RegulationHelp& h, bool met, const RegulationFacts& f) {
    if (met) {
        h.text += "\n" + Tx(f, 10020, "UPPFYLLER BBR KRAV!");
    } else {
        h.text += "\n" + Tx(f, 10021, "UPPFYLLER EJ BBR KRAV!");
        h.background = kHelpFailed;
    }
}

// Why the panel gives no verdict, in the panel's own language.
std::string NoticeOf(const BBR_Class& c, const RegulationResult& r, const RegulationFacts& f) {
    switch (r.state) {
        case RegulationResultState::NotCalculated: return Tx(f, 10012, "Ej beräknad");
        case RegulationResultState::NoFloorArea: return Tx(f, 10013, "Ingen golvarea: ingen bedömning");
        case RegulationResultState::NoHeatSupply: return Tx(f, 10014, "Ingen värmeförsörjning: ingen bedömning");
        case RegulationResultState::NoRulesKnown:
            return Tx(f, 10015, "Inga regler kända för denna upplaga: inga krav, ingen bedömning");
        case RegulationResultState::FactorMissing:
            return Tx(f, 10016, "Geografisk justeringsfaktor saknas för orten") +
                   (c.OrtUtanFaktor.empty() ? std::string() : " " + c.OrtUtanFaktor) +
                   Tx(f, 10017, ": ingen bedömning av primärenergital och installerad eleffekt");
        case RegulationResultState::FuelWithoutFactor:
            return Tx(f, 10018, "Bränsle utan viktningsfaktor (") + c.EnheterUtanFaktor +
                   Tx(f, 10019, "): ingen bedömning av primärenergitalet");
        case RegulationResultState::Rules: break;
    }
    return {};
}

}  // namespace

int RegulationFormFamily(const BBR_Class& check) {
    const BBR_Edition& e = check.VERSIONSDATA();
    if (!e.HasRules()) return 0;
    const int v = e.Version();
    if (v < 19) return 16;
    if (v <= 21) return 19;
    if (v <= 24) return 22;
    if (v <= 28) return 0;
    return 29;
}

RegulationPanelModel FillForm(const BBR_Class& c, const RegulationFacts& f) {
    RegulationPanelModel m;
    const int family = RegulationFormFamily(c);
    const char d = f.decimalSign;
    // The heading names the quantity of row 0's figures: the specific energy
    // use up to edition 24 (its head once read "Primärenergital" over BBR 24's
    // specific energy and its limit), the primary-energy number from 25 on,
    // as every other output names the check's number.
    m.heading = RegulationResultOf(c).primaryEnergy ? Tx(f, 10004, "Primärenergital")
                                                    : Tx(f, 5244, "Specifik energianvändning");
    m.variable = {family == 29 ? Tx(f, 10005, "PE tal [kWh/m²]") : Tx(f, 10006, "Energi [kWh/m²]"),
                  Tx(f, 10007, "Eleffekt [kW]"), Tx(f, 10008, "Um [W/m²·°C]")};
    m.version = c.VersionsNamn();
    m.building = BuildingTypeInLanguage(c.ByggnadsNamnet(),
                                        f.texts ? Texts([&f](int n) { return f.texts->Strings(n); }) : Texts());
    m.storCheckVisible = c.NormalStorlek == 1;
    m.elCheckText = Tx(f, 10046, "Elupvärmd");
    m.storCheckText = Tx(f, 10054, "normal");
    if (family == 29) {
        m.zoneHead = Tx(f, 10009, "Geo. faktor:");
        const std::string missing = Tx(f, 10010, "saknas");
        if (c.State == BBR_State::FactorMissing)
            m.zone = c.OrtUtanFaktor.empty() ? missing : missing + " (" + c.OrtUtanFaktor + ")";
        else
            // "From the site" left after a check: no standard-climate site, reckoned as 1.
            m.zone = GeneralText(c.Primärenergifaktor_Ort == kFromSite ? 1.0f : c.Primärenergifaktor_Ort, d);
        m.elCheckVisible = false;
    } else {
        m.zoneHead = f.texts ? f.texts->Strings(7459) : std::string("Klimatzon:");
        // The zone the run's result names (an edition without rules: the
        // site's), the same kd7calc gives; a dash where there is none.
        const RegulationResult judged = RegulationResultOf(c);
        m.zone = judged.zone.empty() ? std::string("–") : judged.zone;
        // A zone the user chose that is not the site's says so, as kd7calc does.
        if (!judged.zone.empty() && !judged.siteZone.empty() && judged.siteZone != judged.zone)
            m.zone = FilledText(Tx(f, 20834, "%1, vald (orten ligger i zon %2)"), {judged.zone, judged.siteZone});
        m.elCheckVisible = c.ElUppvärmt == 1;
    }

    const Verdicts v = Judge(c, f, family);
    const RegulationResult r = RegulationResultOf(c);
    // No number where the check has none (no rules, no factor): a dash, never 0.0.
    m.simulated[0].text = r.number ? FormatPattern(*r.number, "0.0", d) : std::string("–");
    m.simulated[1].text = FormatPattern(f.maxPowerElectric, "0.0", d);
    m.simulated[2].text = FormatPattern(f.um, "0.000", d);
    if (family != 0) {
        auto demand = [&](std::optional<float> limit, bool none, const char* pattern) {
            if (limit) return FormatPattern(*limit, pattern, d);
            return none ? Tx(f, 10011, "Inget krav") : Tx(f, 10010, "saknas");
        };
        m.demand[0].text = demand(r.energyLimit, v.noRequirement[0], "0.0");
        m.demand[1].text = demand(r.powerLimit, v.noRequirement[1], "0.0");
        m.demand[2].text = demand(r.umLimit, v.noRequirement[2], "0.000");
    } else {
        // An edition without rules has no requirement to show: a dash, as
        // its number has, never an empty cell.
        for (auto& cell : m.demand) cell.text = "–";
    }
    m.allMet = AllMet(v);
    for (int i = 0; i < 3; ++i) {
        auto& s = m.simulated[static_cast<std::size_t>(i)];
        s.coloured = v.judged[static_cast<std::size_t>(i)];
        s.background = v.met[static_cast<std::size_t>(i)] ? kCellMet : kCellFailed;
    }
    if (AnyJudged(v)) {
        m.coloured = true;
        m.frame = m.allMet ? kFrameMet : kFrameFailed;
        for (auto& cell : m.demand) {
            cell.coloured = true;
            cell.background = m.allMet ? kDemandMet : kDemandFailed;
        }
    }
    m.notice = NoticeOf(c, r, f);
    return m;
}

RegulationHelp MoveInForm_Demand(const BBR_Class& c, const RegulationFacts& f, int row) {
    RegulationHelp h = HelpBox(f, row);
    if (row < 0 || row > 2) return h;
    const int family = RegulationFormFamily(c);
    const char d = f.decimalSign;
    h.textSet = true;
    const RegulationResult r = RegulationResultOf(c);
    const std::string none = "\n" + (r.state == RegulationResultState::NoRulesKnown ? Tx(f, 10022, "inga regler kända")
                                                                                   : Tx(f, 10023, "inget krav"));
    const std::string mayBe = "\n" + Tx(f, 10026, "får vara ");
    if (row == 0)
        h.text = (family == 29 ? Tx(f, 10024, "Max Primärenergital") : Tx(f, 10025, "Max specifik energi")) +
                 (r.energyLimit ? mayBe + FormatPattern(*r.energyLimit, "0.0", d) + " kWh / m²" : none);
    else if (row == 1)
        h.text = Tx(f, 10027, "Max installerad effekt") +
                 (r.powerLimit ? mayBe + FormatPattern(*r.powerLimit, "0.00", d) + "kW" : none);
    else
        h.text = Tx(f, 10028, "Byggnadens medel-U-värde") +
                 (r.umLimit ? "\n" + Tx(f, 10029, "får vara max ") + FormatPattern(*r.umLimit, "0.00", d) + " " +
                                  kUValueUnit
                            : none);
    const Verdicts v = Judge(c, f, family);
    // The requirement box judges like the panel: a row without a verdict
    // there gets none here either.
    if (v.judged[static_cast<std::size_t>(row)]) Verdict(h, v.met[static_cast<std::size_t>(row)], f);
    return h;
}

RegulationHelp MoveInForm_Actual(const BBR_Class& c, const RegulationFacts& f, int row) {
    RegulationHelp h = HelpBox(f, row);
    if (row < 0 || row > 2) return h;
    const int family = RegulationFormFamily(c);
    const char d = f.decimalSign;
    h.textSet = true;
    if (row == 0) {
        // Variant B (edition 22) names the specific energy, the others the
        // primary-energy number: the number the cell shows, a dash where
        // the check has none (no rules, no factor), never 0.00.
        const std::optional<float> number = RegulationResultOf(c).number;
        h.text = (family == 22 ? Tx(f, 10030, "Specifik energi = ") : Tx(f, 10031, "PE tal är = ")) +
                 (number ? FormatPattern(*number, "0.00", d) + " kWh / m²" : std::string("–"));
    } else if (row == 1) {
        h.text = f.maxPowerElectric == 0
                     ? Tx(f, 10032, "Ingen installerad eleffekt") + "\n" + Tx(f, 10037, "för uppvärmning!")
                     : Tx(f, 10033, "Max effektbehov är ") + FormatPattern(f.maxPowerElectric, "0.00", d) + "kW";
    } else {
        h.text = Tx(f, 10034, "Byggnadens") + "\n" + Tx(f, 10038, "medel-U-värde = ") + FormatPattern(f.um, "0.000", d) +
                 " " + std::string(kUValueUnit);
    }
    const Verdicts v = Judge(c, f, family);
    // Edition 29 gives no verdict on a row without requirement.
    const bool unjudged = family == 29 && v.noRequirement[static_cast<std::size_t>(row)];
    if (v.judged[static_cast<std::size_t>(row)] && !unjudged) Verdict(h, v.met[static_cast<std::size_t>(row)], f);
    return h;
}

std::string PrimaryEnergyPageTitle(const BBR_Class& c, const TextTable* texts) {
    const RegulationFacts f{0, 0, 0, true, '.', texts};
    return RegulationResultOf(c).primaryEnergy ? Tx(f, 19500, "Primärenergi diagram")
                                               : Tx(f, 20823, "Diagram över specifik energianvändning");
}

namespace {

// A figure other than its energy: a weight or factor other than 1 (within
// the float's own noise) multiplies it.
bool Weighs(double weight) { return std::fabs(weight - 1) > 1e-6; }

}  // namespace

ChartGrid PrimaryEnergyGrid(const BBR_Class& c, const TextTable* texts) {
    const RegulationFacts f{0, 0, 0, true, '.', texts};
    const RegulationResult r = RegulationResultOf(c);
    ChartGrid g;
    g.seriesLabels = {r.primaryEnergy ? Tx(f, 10004, "Primärenergital") : Tx(f, 5244, "Specifik energianvändning")};
    g.heading = r.primaryEnergy ? Tx(f, 10005, "PE tal [kWh/m²]") : Tx(f, 10006, "Energi [kWh/m²]");
    g.coolingLast = false;  // one series: the number
    if (!r.number) return g;
    // Every bar whose figure is its energy weighted says so, in one way: a
    // reader adding the bars gets the number, not the energies bought.
    auto bar = [&](const std::string& name, double v, bool weighted) {
        g.barNames.push_back(weighted ? FilledText(Tx(f, 20822, "%1, viktad"), {name}) : name);
        g.values.push_back({v});
    };
    // The heat of each carrier: 0 none, 1 electricity, 2 district heating,
    // 3 district cooling, 4 biofuel, 5 oil, 6 gas.
    static constexpr std::pair<int, const char*> kCarrier[7] = {
        {19652, "Värme, annat"},     {19653, "Värme, el"},   {19654, "Värme, fjärrvärme"},
        {19655, "Värme, fjärrkyla"}, {19656, "Värme, biobränsle"}, {19657, "Värme, olja"},
        {19658, "Värme, gas"}};
    for (const RegulationAccountLine& l : r.account) {
        const bool weighted = Weighs(double(l.weight) * l.factor);
        switch (l.part) {
            case RegulationPart::Heat: {
                double weighed = 0;
                for (int k = 0; k <= 6; ++k) weighed += double(c.EnergiPerBärare(0, k)) * c.FaktorPerBärare(k);
                if (!(weighed > 0)) {
                    bar(Tx(f, 7411, "Värmeenergi"), l.weighted, weighted);
                    break;
                }
                // A carrier's bar is its heat times its own factor and the
                // heat line's (the site's): weighted where these are not 1.
                for (int k = 0; k <= 6; ++k) {
                    const double share = double(c.EnergiPerBärare(0, k)) * c.FaktorPerBärare(k) / weighed;
                    if (share > 0)
                        bar(Tx(f, kCarrier[k].first, kCarrier[k].second), l.weighted * share,
                            Weighs(double(c.FaktorPerBärare(k)) * l.factor));
                }
                break;
            }
            case RegulationPart::DistrictCooling:
                if (l.weighted != 0) bar(Tx(f, 7417, "Fjärrkyla"), l.weighted, weighted);
                break;
            case RegulationPart::ChillerElectricity:
                // The bar is the figure the number adds (the electricity
                // times its own factor), not the electricity itself that the
                // other pages print under that name.
                if (l.weighted != 0) bar(Tx(f, 19650, "Kylmaskinernas el"), l.weighted, weighted);
                break;
            case RegulationPart::PropertyElectricity:
                bar(Tx(f, 7418, "Fastighetsel"), l.weighted, weighted);
                break;
        }
    }
    return g;
}

}  // namespace kd7
