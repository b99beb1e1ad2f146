/*
 * Holds snapshots of calculated checks in a grid of cells and averages them into one result. One
 * table ties each figure's name to a getter and a setter on `BBR_Class`, and its row order is also
 * the order of `figures_`, so copying, adding and look-up by name all run over the same index. The
 * caller fills the cells from (1, 1) upwards with `SetZone`, sets the two counts and the time
 * parts, and calls `Distrubute`. The result is then in cell (0, 0), from where `PutInto` writes it
 * back into a check.
 */
#include "model/regulation/BBR_Zoner_Class.h"

#include "model/regulation/BBR_Class.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <cmath>

namespace kd7 {

namespace {

// One figure: its look-up name and how to read and write it in a check. The lambdas capture
// nothing, so they convert to plain function pointers.
struct FigureRow {
    std::string_view name;
    float (*get)(const BBR_Class&);
    void (*set)(BBR_Class&, float);
};

// The look-up name is the field's name letter for letter, so renaming a field renames its figure.
// The setter casts back to the field's declared type, as the zone itself stores only floats.
#define KD7_FIG(n)                                                                   \
    FigureRow{#n, [](const BBR_Class& c) { return static_cast<float>(c.n); },          \
              [](BBR_Class& c, float v) { c.n = static_cast<decltype(BBR_Class::n)>(v); }}

// The snapshot takes each figure from the check's field of the same name;
// the heating factors are those of part 0, and the two solar-cell totals
// come from the check's "_Tot" fields.
const std::array<FigureRow, BBR_Zon_Class::kFigures> kFigureRows{{
    KD7_FIG(Primärenergifaktor_Ort),
    FigureRow{"Primärenergifaktor_Värme_PE_", [](const BBR_Class& c) { return c.Primärenergifaktor_Värme_PE(0); },
              [](BBR_Class& c, float v) { c.Primärenergifaktor_Värme_PE(0, v); }},
    FigureRow{"Primärenergifaktor_Värme_TOT_", [](const BBR_Class& c) { return c.Primärenergifaktor_Värme_TOT(0); },
              [](BBR_Class& c, float v) { c.Primärenergifaktor_Värme_TOT(0, v); }},
    KD7_FIG(Värme_Radiator_ÄrVärde),
    KD7_FIG(Värme_Ventilation_ÄrVärde),
    KD7_FIG(Värme_Varmvatten_ÄrVärde),
    KD7_FIG(Solfångare_ÄrVärde),
    KD7_FIG(Värme_FrånSolceller_ÄrVärde),
    KD7_FIG(Värme_ÄrVärde),
    KD7_FIG(Värme_ÄrVärde_Korr),
    KD7_FIG(Fjärrkyla_ÄrVärde),
    KD7_FIG(Frikyla_ÄrVärde),
    KD7_FIG(Kyla_Kylmask_Water_ÄrVärde_Komp),
    KD7_FIG(Kyla_Kylmask_Air_ÄrVärde_Komp),
    KD7_FIG(Kyla_Kylmask_Water_ÄrVärde),
    KD7_FIG(Kyla_Kylmask_Air_ÄrVärde),
    KD7_FIG(ElUppvärmt),
    KD7_FIG(Kyla_Solceller_ÄrVärde),
    KD7_FIG(Kylenergi_ÄrVärde_Korr),
    KD7_FIG(Kylenergi_ÄrVärde_SubKorr),
    KD7_FIG(Primärenergifaktor_Kyla),
    KD7_FIG(Fastighetsel_Belysning_ÄrVärde),
    KD7_FIG(Fastighetsel_Maskiner_ÄrVärde),
    KD7_FIG(Fastighetsel_Fläktar_ÄrVärde),
    KD7_FIG(Fastighetsel_Extra_ÄrVärde),
    KD7_FIG(Fastighetsel_ÄrVärde),
    KD7_FIG(Fastighetsel_ÄrVärde_Korr),
    FigureRow{"Fastighetsel_Solceller_ÄrVärde", [](const BBR_Class& c) { return c.Fastighetsel_Solceller_ÄrVärde_Tot; },
              [](BBR_Class& c, float v) { c.Fastighetsel_Solceller_ÄrVärde_Tot = v; }},
    KD7_FIG(Byggnadens_primärenergital),
    KD7_FIG(SpecifikEnergi_Max),
    KD7_FIG(UM_Ärvärde),
    KD7_FIG(UM_Max),
    KD7_FIG(Effekt_ÄrVärde),
    KD7_FIG(Effekt_MaxInstallerad),
    KD7_FIG(Brukarel_Maskiner_ÄrVärde),
    KD7_FIG(Brukarel_Belysning_ÄrVärde),
    KD7_FIG(Brukarel_Extra_ÄrVärde),
    FigureRow{"Brukarel_Solceller_ÄrVärde", [](const BBR_Class& c) { return c.Brukarel_Solceller_ÄrVärde_Tot; },
              [](BBR_Class& c, float v) { c.Brukarel_Solceller_ÄrVärde_Tot = v; }},
    KD7_FIG(Brukarel_ÄrVärde),
    KD7_FIG(Solceller_Tot_ÄrVärde),
    KD7_FIG(Solceller_Export_ÄrVärde),
    KD7_FIG(Primärenergifaktor_Kyla_Disp),
    // The solar-cell split: taken, not combined.
    KD7_FIG(Brukarel_Solceller_ÄrVärde_Tot),
    KD7_FIG(Brukarel_Solceller_ÄrVärde_Bel),
    KD7_FIG(Brukarel_Solceller_ÄrVärde_Aux),
    KD7_FIG(Brukarel_Solceller_ÄrVärde_Ext),
    KD7_FIG(Fastighetsel_Solceller_ÄrVärde_Tot),
    KD7_FIG(Fastighetsel_Solceller_ÄrVärde_Bel),
    KD7_FIG(Fastighetsel_Solceller_ÄrVärde_Aux),
    KD7_FIG(Fastighetsel_Solceller_ÄrVärde_Ext),
    KD7_FIG(Fastighetsel_Solceller_ÄrVärde_Fan),
}};

#undef KD7_FIG

// 51 − 9 = 42: rows 0..41 are combined and rows 42..50 are the split. A new combined figure must
// stand before the split and raise `kFigures`; a table with too few rows still compiles, but
// leaves null function pointers for `SetZone` to call.
constexpr int kCombined = BBR_Zon_Class::kFigures - BBR_Zon_Class::kSolarSplit;

}  // namespace

// A negative index becomes a huge unsigned one, so `at` throws for it just as for an index past
// the end.
std::string_view BBR_Zon_Class::FigureName(int i) { return kFigureRows.at(static_cast<std::size_t>(i)).name; }

void BBR_Zon_Class::ReSetZone() { *this = BBR_Zon_Class{}; }

// Leaves `tid`, `Area` and `TotalTid` as they were; call `ReSetZone` first if the cell may hold
// old ones.
void BBR_Zon_Class::SetZone(const BBR_Class& check, float totalArea) {
    TotalArea = totalArea;
    for (std::size_t i = 0; i < kFigureRows.size(); ++i) figures_.at(i) = kFigureRows.at(i).get(check);
}

void BBR_Zon_Class::PutInto(BBR_Class& check) const {
    for (std::size_t i = 0; i < static_cast<std::size_t>(kCombined); ++i) kFigureRows.at(i).set(check, figures_.at(i));
}

// `TotalArea` is left out on purpose of the sums: a cell built by adding keeps the 0 that
// `ReSetZone` gave it.
void BBR_Zon_Class::Add(float part, const BBR_Zon_Class& d) {
    tid += d.tid * part;
    Area += d.Area * part;
    TotalTid += d.TotalTid * part;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kCombined); ++i) figures_.at(i) += d.figures_.at(i) * part;
}

// The pointer leads into this zone and lives no longer than it. The two heating-factor accessors
// in the class dereference it unchecked, so their names must stay in the table exactly as spelled,
// final underscore included.
const float* BBR_Zon_Class::Figure(std::string_view name) const {
    for (std::size_t i = 0; i < kFigureRows.size(); ++i)
        if (kFigureRows.at(i).name == name) return &figures_.at(i);
    return nullptr;
}

std::size_t BBR_Zoner_Class::slot(int i) {
    if (i < 0 || i > kLast) throw WordedRangeError(11779, "Regulation zone %1 outside 0..25", {std::to_string(i)});
    return static_cast<std::size_t>(i);
}

// `Distrubute` uses some cells for its own results: (t, 0) gets the area-weighted sum, (t, 1) the
// mean and (0, 0) the total.
BBR_Zon_Class& BBR_Zoner_Class::zone(int t, int a) { return cells_.at(slot(t)).at(slot(a)); }
const BBR_Zon_Class& BBR_Zoner_Class::zone(int t, int a) const { return cells_.at(slot(t)).at(slot(a)); }
float BBR_Zoner_Class::TimePart(int t) const { return time_.at(slot(t)); }
void BBR_Zoner_Class::TimePart(int t, float v) { time_.at(slot(t)) = v; }
float BBR_Zoner_Class::AreaPart(int a) const { return area_.at(slot(a)); }
void BBR_Zoner_Class::AreaPart(int a, float v) { area_.at(slot(a)) = v; }

// Index 0 of `totalArea_` also serves `Distrubute` as its running total, which overwrites a value
// set here for `a` = 0.
void BBR_Zoner_Class::SetAreas(int a, float part, float totalArea) {
    area_.at(slot(a)) = part;
    totalArea_.at(slot(a)) = totalArea;
}

// Weights come from each cell's own `TotalArea`, as given to `SetZone`. The mean replaces the
// snapshot in (t, 1) and leaves its `TotalArea` 0, so that cell must be set again before another
// call.
std::vector<std::string> BBR_Zoner_Class::Distrubute() {
    const auto count = [](float v, const char* what) {
        const double n = std::nearbyint(static_cast<double>(v));
        // Written as a negated test so that NaN is refused too. Rounding comes first: 25.4 counts
        // as 25.
        if (!(n >= 0 && n <= kLast))
            throw RangeError(std::string("Number of ") + what + " zones " + std::to_string(v) + " outside 0..25");
        return static_cast<int>(n);
    };
    const int times = count(TimeS, "time");
    const int areas = count(AREAS, "area");
    std::vector<std::string> notices;
    // A single time zone stands for the whole time, whatever part was set before.
    if (times == 1) TimePart(1, 1);
    zone(0, 0).ReSetZone();
    for (int t = 1; t <= times; ++t) {
        BBR_Zon_Class& sum = zone(t, 0);
        sum.ReSetZone();
        totalArea_.at(0) = 0;
        for (int a = 1; a <= areas; ++a) {
            const BBR_Zon_Class& z = zone(t, a);
            // Two area zones of 100 and 300 m² with a figure of 80 and 60 sum to 8000 + 18000 =
            // 26000 over 400 m²; the mean below is then 65.
            sum.AreaPartOfData(z.TotalArea, z);
            totalArea_.at(0) += z.TotalArea;
        }
        // Also catches a NaN total. The parts of the remaining time zones are not scaled up to
        // make good for the one left out.
        if (!(totalArea_.at(0) > 0)) {
            notices.push_back("Time zone " + std::to_string(t) + " has no floor area in its area zones: left out");
            continue;
        }
        BBR_Zon_Class& mean = zone(t, 1);
        mean.ReSetZone();
        mean.AreaPartOfData(1 / totalArea_.at(0), sum);
        // With parts of 0.5 each, means of 65 and 75 give 32.5 + 37.5 = 70.
        zone(0, 0).TimePartOfData(TimePart(t), mean);
    }
    return notices;
}

}  // namespace kd7
