/*
 * Ranks energy measures by trying them one at a time on a copy of the session's project and
 * pricing the change against the untouched project. RankMeasures drives this: it applies a
 * measure, calculates, reads the yearly energies and turns the cost difference into profitability
 * and rate; on request it then stacks the ranked measures on one more copy. The prices sit in the
 * analysis, so they have to be set before ranking, and the same analysis has to be handed to the
 * printing. ReadMeasureSpec and SetPackageOfName fill measures from text. The printing functions
 * round a finished result so that its figures agree with each other.
 */
#include "analysis/MeasureVariants.h"

#include "analysis/EconomiClass.h"
#include "analysis/StepCapture.h"

#include "analysis/MeasureDescription.h"
#include "base/FormatPattern.h"
#include "settings/ProgramSettings.h"
#include "settings/schedules/ShemaGrupp.h"
#include "session/ProjectSession.h"
#include "model/project/EconomyInput.h"
#include "session/VariantRuns.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace kd7 {

namespace {

// One calculation of a copy as the session calculates its project, quiet,
// with the copy's own schedule group.
RunOutcome CalculateCopy(ProjectSession& s, KD7module& p, const ShemaGrupp& schedules) {
    // The arguments borrow the schedule group by address, so the caller's group has to live until
    // the driver returns.
    DriverArguments args;
    args.schedules = &schedules;
    args.options = s.options();
    args.options.Pl_AutoAnalysis = 1;
    args.options.Ps_ChangedInput = "Totalanalys 5";
    RunContext& run = s.run();
    // The run context belongs to the session and outlives this call, so its quiet flag is put back
    // to the state found here.
    const bool quiet = run.Quiet();
    run.SetQuiet(true);
    // One pass: the driver writes only the run state and the results, and
    // reads neither, so a second pass would give the same figures.
    const RunOutcome out = s.services().driver(p, run, args);
    run.SetQuiet(quiet);
    return out;
}

// The yearly cost of the energies under the analysis's prices.
float Cost(TotalAnalysClass& a, const VariantEnergies& e) {
    // The energies are narrowed to float here for step 0 and for the variants alike, so both sides
    // of a cost difference carry the same kind of rounding.
    return a.GetPrice("El", 0, static_cast<float>(e.el), 0, 0, 0, 0, 0) +
           a.GetPrice("Värme", 0, static_cast<float>(e.heat), 0, 1, 1, 1, 0) +
           a.GetPrice("Kyla", 0, static_cast<float>(e.cool), 0, 0, 0, 0, 0);
}

// Below half a kWh and half a krona a year: what the printed figures show as 0.
bool SavesNothing(const MeasureVariant& v) {
    // All four figures must be small. A measure that moves 100 kWh from heat to electricity at no
    // net cost still counts as having an effect, and so does one that makes things worse, because
    // the sizes are compared without sign. The wall loss is not looked at.
    return std::fabs(v.saved.el) < 0.5 && std::fabs(v.saved.heat) < 0.5 && std::fabs(v.saved.cool) < 0.5 &&
           std::fabs(v.Besparing) < 0.5f;
}

// With the base as `a`, a positive figure is a saving and a negative one an increase. The values
// are placed by position, so their order here has to follow the fields of VariantEnergies.
VariantEnergies Less(const VariantEnergies& a, const VariantEnergies& b) {
    return {a.el - b.el, a.heat - b.heat, a.cool - b.cool, a.wallLoss - b.wallLoss};
}

// Moves the run's notices into the result, headed by the measure's number unless the text already
// starts with that heading; rfind from position 0 tests only the start. Clearing the list keeps
// one measure's notices from being told again under the next.
void TakeNotices(int i, MeasureRunState& run, std::vector<std::string>& into, const Texts& text) {
    const std::string head = TextWith(text, 12620, "Åtgärd nr %1", {std::to_string(i)});
    for (std::string& n : run.notices) into.push_back(n.rfind(head, 0) == 0 ? n : head + ": " + n);
    run.notices.clear();
}

// Strips spaces only; tabs and line ends stay. A text of nothing but spaces becomes empty.
std::string Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// Empty parts are kept: "a;;b" gives "a", "" and "b", and an empty text gives one empty part. The
// callers need this, since data fields and facade shares are known by their position.
std::vector<std::string> Split(std::string_view s, char by) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = s.find(by, from);
        out.push_back(Trim(s.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from)));
        if (at == std::string_view::npos) return out;
        from = at + 1;
    }
}

// The whole text must be a number: "1.5x" is refused, as are "inf" and "nan", which strtod itself
// accepts. `v` may be overwritten even when the answer is false, so it is to be used only after
// true.
bool Number(const std::string& t, double& v) {
    if (t.empty()) return false;
    char* end = nullptr;
    v = std::strtod(t.c_str(), &end);
    return end && *end == '\0' && std::isfinite(v);
}

}  // namespace

VariantEnergies EnergiesOf(const KD7module& p) {
    const ResultatClass& y = p.results.YearResultSet;
    // Dividing the area by 1000 here turns Wh/m² straight into kWh for the building: 50000 Wh/m²
    // on 1200 m² is 50000 · 1.2 = 60000 kWh.
    const double A = p.building.Bv_Totalyta / 1000.0;  // the sets hold Wh/m²
    VariantEnergies e;
    for (const FysikalClass* q :
         {y.LightPart(), y.AuxPart(), y.ExtraEl(), y.FanPart(), y.CoolMachWaterEl(), y.CoolMachEl()})
        e.el += q->Ene(0) * A;
    for (const FysikalClass* q : {y.HeatRad(), y.HeatBatt(), y.HotWater()}) e.heat += q->Ene(0) * A;
    // Cooling is a carrier of its own only when the factor is exactly 1. Otherwise e.cool is left
    // as it was, and cooling reaches the cost only through the electricity summed above.
    if (p.ventilation.Bv_CoolFactor(1) == 1.0f) e.cool = y.CoolTotal()->Ene(0) * A;
    // The sign is dropped so that a smaller loss after a measure comes out as a positive saving in
    // Less.
    e.wallLoss = std::fabs(y.Transmission(1, 6)->Ene(0)) * A;
    return e;
}

void TakeEconomyPrices(TotalAnalysClass& a, const EconomyInput& economy) {
    const EconomyCase& c = economy.Pv_EkonomiCase;
    a.PrisVärme = c.EnergyCost1;
    a.PrisEl = c.EnergyCost2;
    a.PrisKyla = c.EnergyCost3;
}

void TakeCarrierPrices(TotalAnalysClass& a, const KD7module& p) {
    TakeEconomyPrices(a, p.economy);
    const CarrierPrices c = CarrierPricesOf(p);
    a.PrisVärme = c.heat;
    a.PrisEl = c.el;
    a.PrisKyla = c.cool;
}

// Only a failure of step 0 ends the ranking with a message and `ok` unset. A measure that is
// refused or fails is kept among the variants with its reason in `why`, and the loop goes on with
// the next one.
MeasureRankingResult RankMeasures(ProjectSession& s, const TotalAnalysClass& analysis, RankOptions options) {
    MeasureRankingResult r;
    // Applying a measure takes the analysis as non-const, so the work is done on a copy and the
    // caller's analysis is left alone.
    TotalAnalysClass a(analysis);
    const ShemaGrupp& schedules = s.services().settings.GS();
    // Step 0: the project as it is, calculated on a copy.
    auto base = std::make_unique<KD7module>(s.project());
    {
        // The calculated base serves three ends afterwards: its energies are the reference, its
        // figures size the costs, and its inputs reset the measure copy.
        const RunOutcome out = CalculateCopy(s, *base, schedules);
        if (!out.ok) {
            r.message = out.message.empty() ? out.step : out.message;
            return r;
        }
    }
    r.base = EnergiesOf(*base);
    const float baseCost = Cost(a, r.base);
    // The solar measures are sized by the calculated project's figures.
    const MeasureBuilding building = MeasureBuildingOfCalculated(*base);
    // One run state serves all measures and the package. It carries the notices, the permission
    // and error text by measure number, and the cancel flag.
    MeasureRunState run;
    // These two lists grow together: entry k of one is the profitability of the measure whose
    // number is entry k of the other. Left out measures and those that save nothing enter neither.
    std::vector<float> lönsamhet;
    std::vector<int> calculated;
    // One copy for every measure, reset to step 0 before each: its storage is kept.
    std::unique_ptr<KD7module> copy;
    ShemaGrupp copySchedules(schedules);
    for (int i = 1; i <= a.AntalÅtgärder; ++i) {
        if (!a.ÅtgärdIfAny(i)) continue;
        TotalAnalysÅtgärdClass& m = a.Åtgärd(i);
        MeasureVariant v;
        v.nr = i;
        v.name = m.Namn;
        v.kostnad = m.TotalKostnad(building);
        // Brukstid in the measure is a choice, not years; BrukstidsTid turns it into years. A
        // choice outside 0..255 gives life 0, which later means no rate.
        v.Brukstid = m.Brukstid >= 0 && m.Brukstid <= 255 ? a.BrukstidsTid(m.Brukstid) : 0;
        if (!MeasureApplicable(m.typ, m.UnderTyp)) {
            // Told once and left out of this run; the measure stays as it is.
            v.why = NotImplementedText(i, m.typ, m.UnderTyp, s.services().text);
            r.notices.push_back(v.why);
            r.variants.push_back(v);
            continue;
        }
        if (copy) AssignInputs(*copy, *base);
        else copy = std::make_unique<KD7module>(*base);
        // The schedules are handed over for changing along with the copy, so they are reset as
        // well; otherwise one measure's schedule changes would be calculated into the next.
        copySchedules = schedules;
        SetTotalAnalysFaktorer(a, i, {*copy, &copySchedules, s.services().heatPlants, s.services().text}, run);
        TakeNotices(i, run, r.notices, s.services().text);
        if (run.KandidatTillåten[static_cast<std::size_t>(i)] == 0) {
            v.why = run.FelText[static_cast<std::size_t>(i)];
            r.variants.push_back(v);
            continue;
        }
        const RunOutcome out = CalculateCopy(s, *copy, copySchedules);
        if (!out.ok) {
            v.why = out.message.empty() ? out.step : out.message;
            r.variants.push_back(v);
            continue;
        }
        v.calculated = true;
        v.after = EnergiesOf(*copy);
        // Solar cells change no input: their share of the electricity comes off.
        v.after.el *= 1.0 - m.SolarCellShare();
        // With a solar share of 0.2 and 10000 kWh of electricity otherwise unchanged, the line
        // above leaves 8000 kWh and this one gives 2000 kWh saved.
        v.saved = Less(r.base, v.after);
        v.Besparing = baseCost - Cost(a, v.after);
        // A measure that saves nothing (no kWh of any carrier, no krona) is
        // not ranked, has no rate and is not taken into the package.
        if (SavesNothing(v)) {
            v.savesNothing = true;
            v.Lönsamhet = 0;
            v.IntRänta = kNoRate;
            r.variants.push_back(v);
            // A cancel is heeded only after the variant is stored, so the measure just calculated
            // is kept. The same flag skips the package below, while the ranking of what was
            // reached is still returned as ok.
            if (run.Pl_TotalAnalysAvbryt) break;
            continue;
        }
        v.Lönsamhet = ProfitabilityOf(v.Besparing, v.kostnad);
        // The cost is tested before the life, so a negligible investment gets its marker even
        // without a life. Both markers lie outside the range of real rates and are printed as a
        // dash.
        v.IntRänta = !(std::fabs(v.kostnad) > 0.00001f) ? kNoInvestment
                     : v.Brukstid > 0                    ? GetRent(v.Lönsamhet, v.Brukstid)
                                                         : kNoRate;
        r.variants.push_back(v);
        lönsamhet.push_back(v.Lönsamhet);
        calculated.push_back(i);
        if (run.Pl_TotalAnalysAvbryt) break;
    }
    // Sortera answers with positions in the list, counted from 1, which have to be mapped back to
    // measure numbers. If measures 1, 3 and 4 were calculated with 0.1, 0.5 and 0.2, it gives 2,
    // 3, 1 and the order becomes 3, 4, 1.
    for (int p : Sortera(1, lönsamhet)) r.order.push_back(calculated[static_cast<std::size_t>(p - 1)]);
    if (options.package && !run.Pl_TotalAnalysAvbryt) {
        // The ranked measures one after the other on one copy.
        auto pack = std::make_unique<KD7module>(*base);
        // Unlike the copy above, this pair is not reset between measures: each step is calculated
        // on top of the ones before it.
        ShemaGrupp packSchedules(schedules);
        float before = baseCost;
        std::vector<PackageStep> steps;
        double uncovered = 1.0;  // the electricity the package's solar cells leave
        for (int i : r.order) {
            // The calculation knows nothing of solar cells, so the shares are multiplied up over
            // the steps and applied to the full electricity every time: 0.2 and then 0.5 leave 0.8
            // and then 0.4.
            uncovered *= 1.0 - a.Åtgärd(i).SolarCellShare();
            SetTotalAnalysFaktorer(a, i, {*pack, &packSchedules, s.services().heatPlants, s.services().text}, run);
            TakeNotices(i, run, r.notices, s.services().text);
            // A failed step ends the package at the steps already stored; the single ranking stays
            // valid.
            if (!CalculateCopy(s, *pack, packSchedules).ok) break;
            VariantEnergies e = EnergiesOf(*pack);
            e.el *= uncovered;
            const float now = Cost(a, e);
            // The search cannot miss: a number enters r.order only together with a stored variant
            // of the same number.
            const MeasureVariant& v = *std::find_if(r.variants.begin(), r.variants.end(),
                                                    [i](const MeasureVariant& x) { return x.nr == i; });
            // The saving is what this step adds to those before it, not what the measure saves
            // alone: yearly costs of 10000, 9000 and 8400 kr give steps of 1000 and 600. The
            // investment remains the one computed for step 0.
            steps.push_back({before - now, v.kostnad, v.Brukstid});
            // `steps` holds everything so far, so the rate is that of the package up to and
            // including this step, and the last entry is the rate of the whole.
            r.package.push_back({i, before - now, CalculateRent_Acc_TV(steps)});
            before = now;
        }
    }
    r.ok = true;
    return r;
}

// Reads text such as "type=8,cost=12000,life=2" and returns nothing on success, otherwise the
// message of the first bad part. Parts before the bad one have already been written to `m`, so a
// refused measure should not be used. Commas split the parts, so no value, the name included, can
// hold one.
std::optional<std::string> ReadMeasureSpec(std::string_view spec, TotalAnalysÅtgärdClass& m, const Texts& texts) {
    bool typed = false;
    m.KostnadSort = 0;  // kr unless the measure names another unit
    for (const std::string& part : Split(spec, ',')) {
        if (part.empty()) continue;
        // Only the first equals sign divides key from value; later ones belong to the value.
        const std::size_t eq = part.find('=');
        if (eq == std::string::npos) return TextWith(texts, 12651, "\"%1\" is not key=value", {part});
        const std::string key = Trim(std::string_view(part).substr(0, eq));
        const std::string value = Trim(std::string_view(part).substr(eq + 1));
        double v = 0;
        auto whole = [&](std::int16_t& into, int lo, int hi) -> std::optional<std::string> {
            // The range is checked before the cast, so the value fits the 16-bit field. "2.0"
            // passes and "2.5" does not; a refused value leaves the field unchanged.
            if (!Number(value, v) || v != std::floor(v) || v < lo || v > hi)
                return TextWith(texts, 12652, "%1 must be a whole number %2..%3", {key, std::to_string(lo), std::to_string(hi)});
            into = static_cast<std::int16_t>(v);
            return std::nullopt;
        };
        auto share = [&](const std::string& t, float& into) -> std::optional<std::string> {
            if (!Number(t, v) || v < 0 || v > 1) return TextWith(texts, 12653, "%1 must be a share 0..1", {key});
            into = static_cast<float>(v);
            return std::nullopt;
        };
        std::optional<std::string> bad;
        if (key == "type") {
            bad = whole(m.typ, 1, 17);
            typed = true;
        } else if (key == "sub") {
            bad = whole(m.UnderTyp, 0, 32767);
        } else if (key == "data") {
            const auto fields = Split(value, ';');
            // The field count only grows. "5;;7" writes fields 1 to 3, the second as empty text,
            // and leaves a fourth one as it was.
            m.SetDataAntal(std::max<int>(m.DataAntal(), static_cast<int>(fields.size())));
            for (std::size_t k = 0; k < fields.size(); ++k) m.Data(static_cast<int>(k) + 1) = fields[k];
        } else if (key == "cost") {
            // The bound lies just under the largest float (about 3.4e38), so the narrowing below
            // cannot overflow. A negative cost is accepted.
            if (!Number(value, v) || std::fabs(v) > 3e38) bad = TextWith(texts, 12654, "%1 must be a number", {key});
            else m.kostnad = static_cast<float>(v);
        } else if (key == "unit") {
            bad = whole(m.KostnadSort, 0, 10);
        } else if (key == "life") {
            bad = whole(m.Brukstid, 1, 3);
        } else if (key == "share") {
            bad = share(value, m.Andel);
        } else if (key == "roof") {
            bad = share(value, m.ROOF);
        } else if (key == "facades") {
            const auto f = Split(value, ';');
            if (f.size() != 4) bad = TextWith(texts, 12655, "%1 takes four shares (south;east;west;north)", {key});
            for (std::size_t d = 0; !bad && d < f.size(); ++d) {
                float x = 0;
                // Shares are stored as they are read, so a bad third share leaves the first two
                // already set.
                bad = share(f[d], x);
                if (!bad) m.SetFasad(static_cast<int>(d) + 1, x);
            }
        } else if (key == "zones") {
            // The composed building's zone cells the measure is limited to:
            // time zone:area zone, both from 1.
            m.PartOfBatch = 1;
            // Earlier choices are dropped first, so a repeated `zones` replaces the former list
            // instead of adding to it.
            m.ClearZoneChoices();
            for (const std::string& cell : Split(value, ';')) {
                const std::size_t colon = cell.find(':');
                double t = 0, a = 0;
                if (colon == std::string::npos || !Number(Trim(std::string_view(cell).substr(0, colon)), t) ||
                    !Number(Trim(std::string_view(cell).substr(colon + 1)), a) || t != std::floor(t) ||
                    a != std::floor(a) || t < 1 || t > TotalAnalysÅtgärdClass::kZoneRows || a < 1 ||
                    a > TotalAnalysÅtgärdClass::kZoneColumns) {
                    bad = TextWith(texts, 12656, "%1 takes time zone:area zone pairs (1..12:1..12) split by ';'", {key});
                    break;
                }
                // The row counts from 0 and the column from 1, so "3:2" is stored as row 2, column
                // 2.
                m.SetZonVal(static_cast<int>(t) - 1, static_cast<int>(a), 1);
            }
        } else if (key == "name") {
            m.Namn = value;
        } else {
            bad = TextWith(texts, 12657, "unknown key %1", {key});
        }
        if (bad) return bad;
    }
    // The type has to be given in the text itself; one already present in `m` does not count.
    if (!typed) return TextWith(texts, 12658, "a measure needs %1", {"type=1..17"});
    return std::nullopt;
}

// The name must match exactly, upper and lower case included. An unknown name returns false with
// the analysis unchanged.
bool SetPackageOfName(TotalAnalysClass& a, std::string_view name, float roofArea, const Texts& texts) {
    if (name == "office-new") a.Set_Kontor_Nybyggnation(roofArea, '.', texts);
    else if (name == "office-renovation") a.Set_Kontor_Ombyggnad(roofArea, '.', texts);
    else if (name == "school-new") a.Set_Skola_Nybyggnation(roofArea, '.', texts);
    else if (name == "school-renovation") a.Set_Skola_Ombyggnad(roofArea, '.', texts);
    else if (name == "flats-new") a.Set_Flerbostadshus_Nybyggnation(roofArea, '.', texts);
    else if (name == "flats-renovation") a.Set_Flerbostadshus_Ombyggnad(roofArea, '.', texts);
    else return false;
    return true;
}

ShownPrices ShownPricesOf(const TotalAnalysClass& a) {
    auto shown = [](float price) {
        // A price held as a single: its seven digits decide how many decimals it has.
        int d = 2;
        // Takes the fewest decimals, 2 to 6, that reproduce the price within a float's precision.
        // 0.85 stays at 2, while 1.2345 misses at 2 and 3 and settles at 4. The tolerance grows
        // with prices above 1 because a float's error does too.
        while (d < 6 && std::fabs(static_cast<double>(ShownLastDigits(price, d)) / std::pow(10.0, d) - price) >
                            5e-7 * std::max(1.0, std::fabs(static_cast<double>(price))))
            ++d;
        return ShownFactor{static_cast<double>(ShownLastDigits(price, d)) / std::pow(10.0, d), d};
    };
    return {shown(a.PrisVärme), shown(a.PrisEl), shown(a.PrisKyla)};
}

// Picks the rounding of one printed row so that a reader who multiplies the printed kWh by the
// printed prices arrives at the printed saving.
ShownMeasureLine ShownMeasureLineOf(const MeasureVariant& v, const ShownPrices& prices) {
    ShownMeasureLine l;
    auto at = [](double x, int d) { return static_cast<double>(ShownLastDigits(x, d)) / std::pow(10.0, d); };
    const long long saving = ShownLastDigits(v.Besparing, 0);
    auto products = [&](int d) {
        return at(v.saved.heat, d) * prices.heat.value + at(v.saved.el, d) * prices.el.value +
               at(v.saved.cool, d) * prices.cool.value;
    };
    // Fallback if no number of decimals below reproduces the exact saving: two decimals, with the
    // saving taken from the printed products instead.
    l.energyDecimals = 2;
    l.saving = static_cast<double>(ShownLastDigits(products(2), 0));
    // The fewest decimals that fit win. 1000.4 kWh at 1.50 saves 1500.6, printed 1501; whole kWh
    // give 1500 and fail, one decimal gives 1501 and is taken.
    for (int d = 0; d <= 2; ++d)
        if (ShownLastDigits(products(d), 0) == saving) {
            l.energyDecimals = d;
            l.saving = static_cast<double>(saving);
            break;
        }
    l.heat = at(v.saved.heat, l.energyDecimals);
    l.el = at(v.saved.el, l.energyDecimals);
    l.cool = at(v.saved.cool, l.energyDecimals);
    l.investment = at(v.kostnad, 0);
    const bool invested = std::fabs(v.kostnad) > 0.00001f;
    // An investment that rounds to 0 kr leaves the profitability unset, which avoids a division by
    // zero and is printed as a dash.
    if (invested && l.investment != 0) l.profitability = at(l.saving / l.investment, 4);
    l.rate = invested && !v.savesNothing && v.IntRänta != kNoRate && !HasNoOwnRate(v.IntRänta, v.Lönsamhet, v.Brukstid);
    // A reader checks the printed rate against the printed profitability:
    // the saving's rounding to the krona moves the rate by more than its
    // last digit where the profitability is high (777 kr on 2700 kr over 15
    // years: 28.09 % of the exact saving, 28.08 % of the printed 0.2878).
    l.rateShown = v.IntRänta;
    if (l.rate && l.profitability) {
        l.rateShown = GetRent(static_cast<float>(*l.profitability), v.Brukstid);
        // Rounding can push a barely repaying measure under the limit: 0.08334 over 12 years
        // returns just over 1, but the printed 0.0833 returns 0.9996, GetRent gives 0, and the
        // dash is shown instead.
        if (!(l.rateShown > 0)) l.rate = false;
    }
    return l;
}

std::string MeasureRankingText(const TotalAnalysClass& a, const MeasureRankingResult& r, const Texts& texts) {
    auto tr = [&texts](int n, const char* english) { return TextOrDefault(texts, n, english); };
    auto fixed = [](double v, int decimals) {
        char b[64];
        std::snprintf(b, sizeof b, "%.*f", decimals, v);
        return std::string(b);
    };
    const ShownPrices prices = ShownPricesOf(a);
    std::string t = "\n" + tr(12200, "Measures, each alone on a copy of the project (the project itself is not changed)") + "\n";
    t += "  " + tr(12201, "Prices: heat ") + fixed(prices.heat.value, prices.heat.decimals) + tr(12202, ", electricity ") +
         fixed(prices.el.value, prices.el.decimals) + tr(12203, ", cooling ") +
         fixed(prices.cool.value, prices.cool.decimals) + " kr/kWh\n";
    t += "  " + tr(12204, "Project as it is: electricity ") + fixed(r.base.el, 0) + tr(12205, " kWh, heat ") +
         fixed(r.base.heat, 0) + tr(12206, " kWh, cooling ") + fixed(r.base.cool, 0) + tr(12207, " kWh a year") + "\n";
    // Each column as wide as its heading or its figures, whichever is wider.
    const std::pair<int, std::size_t> heads[] = {{12209, 10}, {12210, 9},  {20927, 9}, {12211, 15}, {12212, 7},
                                                 {12213, 10}, {12214, 4},  {12215, 13}, {12216, 6}};
    // `heads`, `english` and `units` run in parallel, and the cells below name their column by the
    // same index. A new column has to be added to all three and to every row form.
    const char* const english[] = {"heat saved", "el saved", "cooling saved", "wall loss saved", "saving", "investment",
                                   "life", "profitability", "rate"};
    const std::string units[] = {"[kWh]", "[kWh]", "[kWh]", "[kWh]", "[" + tr(12217, "kr/yr") + "]", "[kr]",
                                 "[" + tr(12218, "yr") + "]", "[" + tr(12219, "1/yr") + "]", "[%]"};
    std::vector<std::string> captions;
    std::vector<int> w;
    for (std::size_t k = 0; k < std::size(heads); ++k) {
        captions.push_back(tr(heads[k].first, english[k]));
        // The number beside each text is a minimum width. "cooling saved" has 13 characters
        // against a minimum of 9, so that column becomes 13 wide, and a longer translation widens
        // it further.
        w.push_back(static_cast<int>(std::max(heads[k].second, CharCount(captions[k]))));
    }
    t += "  " + Padded(tr(12208, "nr"), 2, true);
    for (std::size_t k = 0; k < captions.size(); ++k) t += "  " + Padded(captions[k], static_cast<std::size_t>(w[k]), true);
    t += "\n  " + Padded("", 2);
    for (std::size_t k = 0; k < captions.size(); ++k) t += "  " + Padded(units[k], static_cast<std::size_t>(w[k]), true);
    t += "\n";
    char b[400];
    // The buffer is shared, but a string copy is returned, so several cells can be joined in one
    // expression.
    auto cell = [&](double v, std::size_t k, int decimals) {
        std::snprintf(b, sizeof b, "  %*.*f", w[k], decimals, v);
        return std::string(b);
    };
    auto textCell = [&](const std::string& x, std::size_t k) { return "  " + Padded(x, static_cast<std::size_t>(w[k]), true); };
    // No rate, no profitability: the dash of a figure that is not there.
    const std::string none = "\u2013";
    for (const MeasureVariant& v : r.variants) {
        std::snprintf(b, sizeof b, "  %2d", v.nr);
        t += b;
        if (!v.calculated) {
            t += "  " + tr(12220, "left out: ") + v.why + "\n";
            continue;
        }
        const ShownMeasureLine l = ShownMeasureLineOf(v, prices);
        t += cell(l.heat, 0, l.energyDecimals) + cell(l.el, 1, l.energyDecimals) + cell(l.cool, 2, l.energyDecimals) +
             cell(static_cast<double>(ShownLastDigits(v.saved.wallLoss, 0)), 3, 0) + cell(l.saving, 4, 0) + cell(l.investment, 5, 0) + cell(v.Brukstid, 6, 0);
        if (!(std::fabs(v.kostnad) > 0.00001f)) {
            // A saving without investment has no profitability or rate to show.
            t += textCell(tr(12221, "no investment"), 7) + textCell(none, 8) + "  " + ShownMeasureName(v.name, texts) + "\n";
            continue;
        }
        if (v.savesNothing) {
            t += textCell(none, 7) + textCell(none, 8) + "  " + ShownMeasureName(v.name, texts) + " (" + tr(12222, "saves nothing: not ranked") + ")\n";
            continue;
        }
        // Profitability and rate are missing independently: a measure can show a profitability and
        // still have a dash for its rate, as when it never repays.
        t += (l.profitability ? cell(*l.profitability, 7, 4) : textCell(none, 7)) +
             (l.rate ? cell(l.rateShown, 8, 2) : textCell(none, 8)) + "  " + ShownMeasureName(v.name, texts) + "\n";
    }
    t += "  " + tr(12223, "Profitability order:");
    for (std::size_t k = 0; k < r.order.size(); ++k) t += (k ? ", " : " ") + std::to_string(r.order[k]);
    t += "\n";
    if (!r.package.empty()) {
        t += "  " + tr(12224, "Package in that order: step, measure, saving of the step [kr/yr], package rate [%]") + "\n";
        for (std::size_t k = 0; k < r.package.size(); ++k) {
            std::snprintf(b, sizeof b, "  %4zu  %2d  %9.0f  ", k + 1, r.package[k].nr, r.package[k].Besparing);
            t += b;
            // The package's markers (a saving that never pays, no investment) are no rate.
            if (r.package[k].IntRäntaTot <= kNoRate || IsRateWithoutInvestment(r.package[k].IntRäntaTot)) {
                t += Padded(none, 9, true) + "\n";
            } else {
                std::snprintf(b, sizeof b, "%9.2f\n", r.package[k].IntRäntaTot);
                t += b;
            }
        }
    }
    for (const MeasureVariant& v : r.variants) {
        // The descriptions cover the left out measures too, since they follow the variants and not
        // the order.
        const TotalAnalysÅtgärdClass* m = a.ÅtgärdIfAny(v.nr);
        if (!m) continue;
        t += "  " + tr(12225, "Measure ") + std::to_string(v.nr) + ":";
        for (const std::string& line : MeasureDescriptionLines(*m, '.', texts)) t += " " + line;
        t += "\n";
    }
    for (const std::string& n : r.notices) t += "  " + tr(12226, "Notice: ") + n + "\n";
    return t;
}

}  // namespace kd7
