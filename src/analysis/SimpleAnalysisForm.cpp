/*
 * Turns typed texts into variants of a working analysis and turns that analysis back into table
 * rows, diagrams and file names. ConfirmVariant appends to working_, and the result comes from a
 * comparison with the stored base, so a base is stored first. The editing methods touch only
 * edit_, which OpenEdit fills and OkEdit or CancelEdit copies back. Ticks are held by position in
 * unpicked_, so they are cleared when the list is replaced. Place 0 is the base building and
 * variants run from 1 to the count.
 */
#include "analysis/SimpleAnalysisForm.h"

#include "analysis/InvestmentValues.h"
#include "base/FormatPattern.h"
#include "base/NumberFormats.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kd7 {

namespace {

// Takes comma or point as the decimal sign and drops spaces at the ends, so " 1,5 " gives 1.5. A
// blank text counts as 0, while "12 kr" or "1 000" gives nothing because strtod must consume the
// whole text.
std::optional<float> Typed(std::string t) {
    for (char& c : t)
        if (c == ',') c = '.';
    while (!t.empty() && t.back() == ' ') t.pop_back();
    while (!t.empty() && t.front() == ' ') t.erase(t.begin());
    if (t.empty()) return 0.0f;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // The limit lies just below the largest float, so the narrowing cast that follows cannot
    // overflow. The finite test turns away "inf" and "nan", which strtod accepts.
    if (!end || *end != '\0' || !std::isfinite(v) || std::fabs(v) > 3.0e38) return std::nullopt;
    return static_cast<float>(v);
}

std::string Plain(float v, const char* sign) { return GeneralText(v, sign[0]); }

// Present value over the service life of the yearly net saving against the investment.
float PresentValueOf(const TotalAnalyse_Simple_Measure_Class& m, float rate) {
    // A service life of 0 or less is valued as one year.
    const float life = m.LifeTime > 0 ? m.LifeTime : 1;
    // With a yearly saving of 12 kkr and an added maintenance of 2 kkr, 10 kkr a year is set
    // against the investment. YearSaving reads the last comparison, so GetResult must have run on
    // the measure first.
    const float net = m.YearSaving() - m.Maintenance;
    return economy::NuvärdeBesparing(life, net, rate, 0, 0) - economy::NuvärdeInvest(life, m.Cost, life, rate, 0, 0);
}

}  // namespace

SimpleCalculation SimpleCalculationOf(const KD7module& p) {
    SimpleCalculation c;
    // A pointer into the project, not a copy: the project must outlive the returned calculation.
    c.supply = &p.run.SupplyRun.EnergySupply;
    c.floorArea = p.building.Bv_Totalyta;
    const ResultatClass& y = p.results.YearResultSet;
    // Building electricity is the sum of these three sets, day and night kept apart. A day value
    // of 2500 Wh/m² adds 2.5 kWh/m².
    for (const FysikalClass* q : {y.CoolMachWaterEl(), y.CoolMachEl(), y.FanPart()}) {
        c.buildingElDay += q->Ene(1) / 1000.0f;  // the sets hold Wh/m²
        c.buildingElNight += q->Ene(2) / 1000.0f;
    }
    return c;
}

std::optional<std::string> AnalysisFolderName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 200) return std::nullopt;
    // The cast to unsigned keeps the bytes of letters such as "å" from counting as negative, and
    // so as control characters, where char is signed.
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':' || c == '\0' || static_cast<unsigned char>(c) < 32) return std::nullopt;
    return name;
}

SimpleAnalysisForm::SimpleAnalysisForm(const TotalAnalyse_Simple_Class& kept) : working_(kept) {}

// The texts put back here pass ConfirmVariant as they stand; a service life of "0" would be
// refused there.
void SimpleAnalysisForm::NewVariant() {
    variantName.clear();
    variantDescription.clear();
    variantInvestment = variantMaintenance = "0";
    variantLifeTime = "50";
}

std::optional<std::string> SimpleAnalysisForm::ConfirmVariant(const SimpleCalculation& calc, float interestRate,
                                                              const std::string& workFile) {
    // All three boxes are parsed and the count is checked before the list is touched, so a
    // returned text means that nothing was changed.
    const auto cost = Typed(variantInvestment), upkeep = Typed(variantMaintenance), life = Typed(variantLifeTime);
    if (!cost) return TextOrDefault(texts, 5398, "Investeringskostnad");
    if (!upkeep) return TextOrDefault(texts, 14483, "Underhållskostnad");
    // A blank box reads as 0, so it is refused here, although it is accepted for the investment
    // and the maintenance.
    if (!life || *life <= 0) return TextOrDefault(texts, 5405, "Livslängd");
    const int n = working_.Measures_NrOf() + 1;
    if (n > TotalAnalyse_Simple_Class::kMaxMeasures) return TextOrDefault(texts, 14484, "Antal åtgärder");
    working_.SetMeasures_NrOf(n);
    working_.CheckMeasure(n);
    TotalAnalyse_Simple_Measure_Class& m = *working_.Measures(n);
    m.Name = variantName.empty() ? TextWith(texts, 14480, "Ny åtgärd nr %1", {std::to_string(n)}) : variantName;
    m.Index = static_cast<std::int16_t>(n);
    m.Description = variantDescription;
    // The economy fields are set before GetResult, since the internal rate of the difference is
    // worked out from the measure's own inputs.
    m.Cost = *cost;
    m.Maintenance = *upkeep;
    m.LifeTime = *life;
    m.Period = *life;
    m.Interest = interestRate;
    // Without a proper work file name the measure keeps its default Filename, and VariantFile then
    // gives nothing for it.
    if (IsWorkFileName(workFile)) {
        m.Filename = workFile;
        m.FilenameDir = "TOTAL";
    }
    working_.GetResult(working_.Ground(), &m, calc);
    // Must follow GetResult, which forms the saving that the present value is built on.
    m.NUValue = PresentValueOf(m, interestRate);
    // Clears any mark left at this position, so the new variant starts ticked.
    SetPicked(n, true);
    return std::nullopt;
}

bool SimpleAnalysisForm::Picked(int variant) const {
    if (variant < 1 || variant > working_.Measures_NrOf()) return false;
    const auto k = static_cast<std::size_t>(variant - 1);
    // A position beyond the end of the vector counts as ticked: with two marks stored, variant 5
    // is ticked.
    return k >= unpicked_.size() || !unpicked_[k];
}

void SimpleAnalysisForm::SetPicked(int variant, bool on) {
    if (variant < 1 || variant > working_.Measures_NrOf()) return;
    const auto k = static_cast<std::size_t>(variant - 1);
    // Places filled in by the resize get false, so variants between the old end and this one stay
    // ticked.
    if (unpicked_.size() <= k) unpicked_.resize(k + 1, false);
    unpicked_[k] = !on;
}

std::vector<int> SimpleAnalysisForm::PickedVariants() const {
    std::vector<int> v;
    for (int i = 1; i <= working_.Measures_NrOf(); ++i)
        if (Picked(i) && working_.MeasureAt(i)) v.push_back(i);
    return v;
}

SimpleDiagram SimpleAnalysisForm::ValuesDiagram(const Texts& texts) const {
    SimpleDiagram d;
    d.title = TextOrDefault(texts, 19304, "Varianternas besparing, investering och nuvärde [kkr]");
    d.series = {TextOrDefault(texts, 19305, "Besparing [kkr/år]"), TextOrDefault(texts, 19306, "Investering [kkr]"),
                TextOrDefault(texts, 19307, "Nuvärde [kkr]")};
    d.values.resize(3);
    for (int i : PickedVariants()) {
        const auto& m = *working_.MeasureAt(i);
        d.categories.push_back(m.Name);
        d.values[0].push_back(m.YearSaving());
        d.values[1].push_back(m.Cost);
        d.values[2].push_back(m.NUValue);
    }
    return d;
}

// Both bars come from the variant's own status, so storing another base later does not alter them.
// A variant total of 80 MWh with a difference of −20 gives 100 before and 80 after.
SimpleDiagram SimpleAnalysisForm::BeforeAfterDiagram(const Texts& texts) const {
    SimpleDiagram d;
    d.title = TextOrDefault(texts, 19308, "Köpt energi före och efter åtgärd [MWh/år]");
    d.series = {TextOrDefault(texts, 19309, "Före"), TextOrDefault(texts, 19310, "Efter")};
    d.values.resize(2);
    for (int i : PickedVariants()) {
        const auto& m = *working_.MeasureAt(i);
        const Total_Status_1_Class& e = m.Status.Energy;
        d.categories.push_back(m.Name);
        // The difference is the variant less its base, so the base is what is left.
        d.values[0].push_back(e.ActValue.Total.Energy_tot - e.ActDifferans.Total.Energy_tot);
        d.values[1].push_back(e.ActValue.Total.Energy_tot);
    }
    return d;
}

std::string SimpleAnalysisForm::NextWorkFileName(const std::filesystem::path& workFolder) const {
    long highest = 0;
    auto consider = [&](const std::string& name) {
        if (!IsWorkFileName(name) || name.size() > 16) return;  // a longer number is no number we gave
        // Skips the five characters of "File_", and strtol stops at the point. With File_3 and
        // File_12 in use the result is File_13.
        highest = std::max(highest, std::strtol(name.c_str() + 5, nullptr, 10));
    };
    std::error_code ec;
    // A folder that is missing or cannot be read sets the error code and ends the loop, leaving
    // only the names held by the measures.
    for (std::filesystem::directory_iterator it(workFolder, ec), end; !ec && it != end; it.increment(ec))
        consider(it->path().filename().string());
    // Starts at 0 so that a file named by the base's slot is counted too.
    for (int i = 0; i <= working_.Measures_NrOf(); ++i)
        if (const auto* m = working_.MeasureAt(i)) consider(m->Filename);
    return "File_" + std::to_string(highest + 1) + ".kd7";
}

std::optional<std::filesystem::path> SimpleAnalysisForm::VariantFile(int variant,
                                                                     const std::filesystem::path& workFolder) const {
    const auto* m = variant >= 1 && variant <= working_.Measures_NrOf() ? working_.MeasureAt(variant) : nullptr;
    // Only the name is checked, not whether the file exists.
    if (!m || !IsWorkFileName(m->Filename)) return std::nullopt;
    return workFolder / m->Filename;
}

std::vector<SimpleAnalysisRow> SimpleAnalysisForm::Rows() const {
    std::vector<SimpleAnalysisRow> rows;
    for (int i = 1; i <= working_.Measures_NrOf(); ++i) {
        const auto* m = working_.MeasureAt(i);
        if (!m) continue;
        rows.push_back({m->Name, FormatDecimals(3, m->YearSaving(), 0, 40, decimalSign[0]), Plain(m->Cost, decimalSign),
                        FormatDecimals(1, m->NUValue, 0, 40, decimalSign[0]),
                        economy::HasRate(m->InternalRent) ? FormatDecimals(2, m->InternalRent, 0, 40, decimalSign[0])
                                                          : std::string("–")});
    }
    return rows;
}

// ---- the editing box ----

std::vector<std::string> SimpleAnalysisForm::OpenEdit(bool withNewPlace) {
    edit_ = working_;
    // At the highest count SetMeasures_NrOf ignores the call, and the box opens without a new
    // place.
    if (withNewPlace) edit_.SetMeasures_NrOf(edit_.Measures_NrOf() + 1);
    for (int i = 1; i <= edit_.Measures_NrOf(); ++i) {
        auto* m = edit_.Measures(i);
        m->Index = static_cast<std::int16_t>(i);
        m->Name = TextWith(texts, 14481, "Åtgärd nr %1", {std::to_string(i)});
    }
    // Reset after the renaming above, so that only the user's own edits count as changes.
    edit_.Changed = false;
    editing_ = true;
    chosen_ = -1;
    return EditEntries();
}

std::vector<std::string> SimpleAnalysisForm::EditEntries() const {
    std::vector<std::string> e{TextOrDefault(texts, 14482, "Utgångsbyggnad")};
    for (int i = 1; i <= edit_.Measures_NrOf(); ++i) {
        const auto* m = edit_.MeasureAt(i);
        // An empty slot still gets an entry, which keeps the position in the list equal to the
        // place number.
        e.push_back(m ? m->Name : std::string{});
    }
    return e;
}

SimplePlaceView SimpleAnalysisForm::Choose(int place) {
    SimplePlaceView v;
    // A place outside the list gives a blank view and leaves the earlier choice standing.
    if (place < 0 || place > edit_.Measures_NrOf()) return v;
    chosen_ = place;
    v.deleteShown = place > 0;
    // Place 1 cannot move up, since that would exchange it with the base at 0. Of three places, 1
    // can only move down, 2 both ways and 3 only up.
    v.upShown = place > 1;
    v.downShown = place > 0 && place < edit_.Measures_NrOf();
    v.kd7Shown = true;
    v.allFieldsShown = place > 0;
    if (const auto* m = edit_.MeasureAt(place)) {
        v.name = m->Name;
        v.description = m->Description;
        if (place > 0) {
            v.investment = Plain(m->Cost, decimalSign);
            v.maintenance = Plain(m->Maintenance, decimalSign);
            v.lifeTime = Plain(m->LifeTime, decimalSign);
        }
    }
    return v;
}

bool SimpleAnalysisForm::SetPlaceField(int field, const std::string& text) {
    if (chosen_ < 0) return false;
    auto* m = edit_.Measures(chosen_);
    switch (field) {
    case 0: m->Name = text; break;
    case 1: m->Description = text; break;
    default: {
        const auto v = Typed(text);
        // Leaves before the assignment, so a bad number alters neither the field nor the Changed
        // mark.
        if (!v) return false;
        (field == 2 ? m->Cost : field == 3 ? m->Maintenance : m->LifeTime) = *v;
    }
    }
    edit_.Changed = true;
    return true;
}

std::string SimpleAnalysisForm::DeleteQuestion(int place, const Texts& texts) const {
    const auto* m = edit_.MeasureAt(place);
    return TextWith(texts, 13833, "Vill du ta bort åtgärd nr%1 %2?", {std::to_string(place), m ? m->Name : std::string{}});
}

int SimpleAnalysisForm::Delete(int place) {
    if (place <= 0 || place > edit_.Measures_NrOf()) return chosen_;
    edit_.RemoveItem(place);
    edit_.Changed = true;
    // Counts the base as an entry. Deleting place 3 of 3 leaves entries 0 to 2 and chooses 2;
    // deleting place 1 of 3 chooses 1, now the former place 2.
    const int entries = edit_.Measures_NrOf() + 1;
    chosen_ = place < entries ? place : entries - 1;
    return chosen_;
}

bool SimpleAnalysisForm::MoveUp(int place) {
    if (place <= 1 || place > edit_.Measures_NrOf()) return false;
    edit_.SwitchItem(place, place - 1);
    // Index travels with the exchanged measures, so both are numbered again by their new
    // positions.
    edit_.Measures(place)->Index = static_cast<std::int16_t>(place);
    edit_.Measures(place - 1)->Index = static_cast<std::int16_t>(place - 1);
    edit_.Changed = true;
    // No place is chosen after a move, so SetPlaceField refuses edits until Choose is called
    // again.
    chosen_ = -1;
    return true;
}

bool SimpleAnalysisForm::MoveDown(int place) {
    if (place <= 0 || place >= edit_.Measures_NrOf()) return false;
    edit_.SwitchItem(place, place + 1);
    edit_.Measures(place)->Index = static_cast<std::int16_t>(place);
    edit_.Measures(place + 1)->Index = static_cast<std::int16_t>(place + 1);
    edit_.Changed = true;
    chosen_ = -1;
    return true;
}

void SimpleAnalysisForm::OkEdit() {
    working_ = edit_;
    // Places may have been moved or deleted, and marks kept by position would then point at other
    // variants.
    unpicked_.clear();
    editing_ = false;
}

void SimpleAnalysisForm::CancelEdit(bool keep) {
    if (keep) {
        working_ = edit_;
        unpicked_.clear();
    }
    editing_ = false;
}

std::optional<std::filesystem::path> SimpleAnalysisForm::PlaceFile(const std::filesystem::path& totalFolder) const {
    // While the box is open the copy's name decides the folder, otherwise the working list's.
    const auto folder = AnalysisFolderName((editing_ ? edit_ : working_).Name);
    if (!folder || chosen_ < 0) return std::nullopt;
    char name[32];
    // Place 7 gives "Fil_007.kd7". This is a different pattern from the "File_" work files, so
    // NextWorkFileName does not count these.
    std::snprintf(name, sizeof name, "Fil_%03d.kd7", chosen_);
    return totalFolder / *folder / name;
}

void SimpleAnalysisForm::SetName(const std::string& name) {
    working_.Name = name;
    // The copy is renamed too, otherwise OkEdit would bring the old name back.
    edit_.Name = name;
}

void SimpleAnalysisForm::NewAnalysis() {
    working_ = TotalAnalyse_Simple_Class{};
    unpicked_.clear();
}

void SimpleAnalysisForm::TakeRead(const TotalAnalyse_Simple_Class& read) {
    const std::string name = read.Name;
    // Starting from a fresh list drops the stored base, so CanAddVariant is false until
    // StoreGround is called.
    working_ = TotalAnalyse_Simple_Class{};
    working_.CopyOf(read);
    working_.Name = name;
    unpicked_.clear();
}

}  // namespace kd7
