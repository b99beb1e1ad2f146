/*
 * Keeps a working copy of a project's measures analysis and carries out what the analysis window
 * does to it. List lines are 0-based while measures, positions and service-life classes count from
 * 1, so a line becomes a number by adding 1. The sort, service-life and price panels work on state
 * of their own, which reaches the analysis through their OK methods. A run goes from RunStart to
 * either RunFinished or RunStopped, and its positions then feed Reevaluate and PackageOrder.
 * BuildingOfChoice finally applies the chosen measures to a building.
 */
#include "analysis/TotalAnalysForm.h"

#include "analysis/AnalysisResultTables.h"
#include "analysis/AutoAnalys.h"
#include "analysis/MeasureApply.h"
#include "model/analysis/TotalAnalysAtgardClass.h"
#include "platform/Numerics.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kd7 {

namespace {

// The captions of the stop rules, checked and unchecked.
constexpr const char* kRuleOn[4] = {"Utför inte åtgärd med ränta lägre än ",
                                    "Bryt vid ränta för all åtgärder lägre än",
                                    "Utför inte värmeåtgärd med ränta lägre än ",
                                    "Bryt vid ränta för all värmeåtgärder lägre än"};
constexpr const char* kRuleOff[4] = {
    "Utför inte åtgärd vid ränta lägre än ett visst värde (större än 0)",
    "Bryt analys vid ränta (för all åtgärder) lägre än ett visst värde (större än 0)",
    "Utför inte värmeåtgärd vid ränta lägre än ett visst värde (större än 0)",
    "Bryt analys vid ränta (för all värmeåtgärder) lägre än ett visst värde (större än 0)"};
constexpr int kRuleWideTwips = 7000, kRuleNarrowTwips = 3495;
// The copy arrays of the service-life panel have 26 places because index 0 is no row: row 0 of the
// panel is class 1 and row 24 is class 25.
constexpr int kLifeRows = 25;

// Gives a reference, so the same mapping serves reading and writing. Every k other than 0, 1 and 2
// lands on the last limit, which is why callers clamp or reject k before they come here.
float& RuleValue(TotalAnalysClass& a, int k) {
    switch (k) {
        case 0: return a.LägstaLönsamhetInd;
        case 1: return a.LägstaLönsamhet;
        case 2: return a.LägstaLönsamhetIndVärme;
        default: return a.LägstaLönsamhetVärme;
    }
}

// The leading number of a text, '.' or ',' as decimal sign; none gives 0.
double LeadingNumber(std::string_view text) {
    std::string t(text);
    std::replace(t.begin(), t.end(), ',', '.');
    const double v = Val(t);
    return std::isfinite(v) ? v : 0.0;
}

// A whole number of a read value, a half to the even neighbour, kept in range.
long Whole(double v) {
    // The negated comparison also catches NaN, which ends at the upper bound. Without this line
    // the cast below would be undefined for values that a long cannot hold.
    if (!(std::fabs(v) < 1e9)) return v < 0 ? -1000000000L : 1000000000L;
    // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<long>(std::nearbyint(v));
}

}  // namespace

std::string ShortSingleText(float value, char decimalSign) {
    if (!std::isfinite(value)) return "0";
    char b[64];
    // Fixed notation avoids an exponent in a text box, and 64 characters hold even the longest
    // single written that way. No terminating null is written, so the string is built up to r.ptr.
    const auto r = std::to_chars(b, b + sizeof b, value, std::chars_format::fixed);
    std::string t(b, r.ptr);
    if (decimalSign != '.') std::replace(t.begin(), t.end(), '.', decimalSign);
    return t;
}

int AnalyseCalculations(double n, bool stepwise) {
    // Limiting the count before the multiplication bounds the result: 10 measures give 10
    // calculations stepwise and 55 with all combinations, and 255 measures give 32640.
    const long m = std::clamp<long>(Whole(n), 0, TotalAnalysClass::kMaxMeasures);
    return stepwise ? static_cast<int>(m) : static_cast<int>(m * (m + 1) / 2);
}

std::string AnalyseTimeText(double n, bool stepwise, double secondsPerCalculation, unsigned threads,
                            char decimalSign, const Texts& texts) {
    const int N = AnalyseCalculations(n, stepwise);
    // A thread count of 0 is taken as 1, so the division is always defined.
    const double seconds = N * secondsPerCalculation / std::max(1u, threads);
    // Minutes are cut down, not rounded, to one decimal: 75 seconds give floor(12.5) / 10 = 1.2.
    // Since minutes are used only above 1, 65 seconds give 1.0 and are still shown as seconds,
    // while 66 seconds give 1.1 minutes.
    const double minutes = std::floor(seconds / 6.0) / 10.0;
    const long whole = static_cast<long>(std::floor(seconds));
    // One second in the singular ("1 seconds" read as a slip).
    const std::string time = minutes > 1   ? TextWith(texts, 18235, "%1 minuter", {NumberText(minutes, decimalSign)})
                             : whole == 1 ? TextOrDefault(texts, 21080, "1 sekund")
                                          : TextWith(texts, 18236, "%1 sekunder", {std::to_string(whole)});
    return stepwise ? TextWith(texts, 18233, "Beräknad tid för analys är %1", {time})
                    : TextWith(texts, 18234, "Beräknad tid för analys (%1 st) är %2", {std::to_string(N), time});
}

TotalAnalysForm::TotalAnalysForm(const TotalAnalysClass& project, kd7::Texts text)
    : text_(std::move(text)) {
    // The form edits its own copy, so the project's analysis stays untouched until the caller
    // takes the result from analysis().
    a_.CopyOf(project);
    a_.ExitIfError_Auto = 1;
    LoadedImplementations = a_.AntalImplementeringar;
    ProjectAnalysisState = 1;
    // shown_ follows the measure count of the analysis, because SetCount starts from it when it
    // looks for places to fill. Methods here that change the measure list set it again afterwards.
    shown_ = a_.AntalÅtgärder;
}

std::string TotalAnalysForm::text(int n, const char* swedish) const {
    std::string t = text_ ? text_(n) : std::string();
    // An empty text or one beginning with '<' counts as missing, and the Swedish text given by the
    // caller takes its place.
    if (t.empty() || t.front() == '<') t = swedish;
    return t;
}

std::vector<std::string> TotalAnalysForm::MeasureLines() const {
    std::vector<std::string> out;
    for (int i = 1; i <= a_.AntalÅtgärder; ++i) {
        const TotalAnalysÅtgärdClass* m = a_.ÅtgärdIfAny(i);
        // A place without a measure still gets a line, with an empty name. Skipping it would shift
        // the lines behind it, and Delete, Clone and the sort panel would then act on the wrong
        // measure.
        std::string line = std::to_string(i) + " - " + (m ? ShownMeasureName(m->Namn, text_) : std::string());
        if (m) {
            auto group = [&](int n, const char* label, int kind, int g) {
                if (g == 0) return;
                // Group 0 means no group and adds nothing. A group number outside 1..25 is still
                // written out, but its name stays empty instead of being looked up.
                const std::string name = g > 0 && g <= 25 ? ShownMeasureName(a_.Gruppnamn(kind, g), text_) : std::string();
                line += TextWith(text_, n, label, {std::to_string(g), name});
            };
            group(18230, " Tillhör Skallgrupp %1 (%2)", 1, m->SkallGrupp);
            group(18231, " Tillhör Kombinationsgrupp %1 (%2)", 2, m->KombinationsIndex);
            group(18232, " Tillhör EjKombinationsgrupp %1 (%2)", 3, m->EjKombinationsIndex);
        }
        out.push_back(std::move(line));
    }
    return out;
}

// Both 0 and 2 stand for the first option, but a click on it stores 2, so a stored 0 lasts only
// until the user clicks. Any value besides 0, 1 and 2 selects no option.
int TotalAnalysForm::ValKodOption() const {
    if (a_.ValKod == 1) return 1;
    if (a_.ValKod == 0 || a_.ValKod == 2) return 0;
    return -1;
}

void TotalAnalysForm::ClickValKod(int option) { a_.ValKod = option == 1 ? 1 : 2; }

std::optional<std::string> TotalAnalysForm::SetCount(std::string_view text) {
    const double v = Val(std::string(text));
    const long n = Whole(std::isfinite(v) ? v : 0.0);
    // A refused count returns before anything is changed, so both the analysis and the shown count
    // keep their old values.
    if (n < 0 || n > TotalAnalysClass::kMaxMeasures)
        return this->text(9303, "Antalet åtgärder ska vara mellan 0 och 255.");
    const int count = static_cast<int>(n);
    // Measures behind a lower count stay in the analysis, hidden.
    for (int i = shown_ + 1; i <= count; ++i)
        if (!a_.ÅtgärdIfAny(i)) {
            // Only empty places get a fresh measure. Going from 5 measures to 3 and back to 5
            // therefore brings measures 4 and 5 back with their contents, since both places are
            // still filled.
            TotalAnalysÅtgärdClass fresh;
            fresh.Parent = &a_;
            fresh.nr = static_cast<std::int16_t>(i);
            a_.SetÅtgärd(i, fresh);
        }
    a_.AntalÅtgärder = static_cast<std::int16_t>(count);
    shown_ = count;
    return std::nullopt;
}

StopRuleView TotalAnalysForm::StopRule(int k) const {
    k = std::clamp(k, 0, 3);
    StopRuleView v;
    // RuleValue needs a non-const analysis, but the reference is only read here, so the cast
    // changes nothing.
    const float value = RuleValue(const_cast<TotalAnalysClass&>(a_), k);
    v.checked = value != 0;
    v.caption = v.checked ? kRuleOn[k] : kRuleOff[k];
    v.widthTwips = v.checked ? kRuleNarrowTwips : kRuleWideTwips;
    v.limitText = v.checked ? ShortSingleText(value, decimalSign_) : "0";
    if (k < 2) {
        v.limitVisible = v.checked;
    } else {
        v.rowVisible = a_.TaVärmeSist == 1;
        v.limitVisible = v.rowVisible;
    }
    return v;
}

// A limit of 0 is how the analysis stores a rule that is off, so StopRule alone would show a
// freshly ticked box as unticked. This takes its view and overrides what depends on the tick; the
// limit text stays "0" until a limit is entered.
StopRuleView TotalAnalysForm::CheckedStopRule(int k) const {
    k = std::clamp(k, 0, 3);
    StopRuleView v = StopRule(k);
    v.checked = true;
    v.caption = kRuleOn[k];
    v.widthTwips = kRuleNarrowTwips;
    v.limitVisible = v.rowVisible;
    return v;
}

void TotalAnalysForm::ClickStopRule(int k, bool checked) {
    // Ticking a box stores nothing. The rule comes into force when SetStopRuleLimit stores a
    // number other than 0, and entering 0 there switches it off again.
    if (k < 0 || k > 3) return;
    // A box switched off stores 0, the value that means "off".
    if (!checked) RuleValue(a_, k) = 0;
}

void TotalAnalysForm::SetStopRuleLimit(int k, std::string_view text) {
    if (k < 0 || k > 3) return;
    RuleValue(a_, k) = static_cast<float>(LeadingNumber(text));
}

void TotalAnalysForm::ClickSplitHeat(bool checked) { a_.TaVärmeSist = checked ? 1 : 0; }

void TotalAnalysForm::SetSolarArea(std::string_view text) {
    // A dash (or nothing) is no limit on the collectors' area, as it is shown.
    const bool none = text.empty() || text == "–" || text == "-";
    // 999999 is the stored form of "no limit". A text without a leading number is not treated as a
    // dash: it gives an area of 0.
    a_.SolarArea = none ? 999999.0f : static_cast<float>(LeadingNumber(text));
}

std::string TotalAnalysForm::ClickSolarRoof(bool checked, float roofArea) {
    a_.SolarAreaRoof = checked ? 1 : 0;
    // Unticking leaves the area at its last value and does not bring back the one from before the
    // tick. The returned text is what the area box should then show.
    if (checked) a_.SolarArea = roofArea;
    return ShortSingleText(a_.SolarArea, decimalSign_);
}

std::string TotalAnalysForm::DeleteQuestion(int line) const {
    const TotalAnalysÅtgärdClass* m = a_.ÅtgärdIfAny(line + 1);
    return TextWith(text_, 13831, "Vill du ta bort åtgärd nr %1 (%2)",
                    {std::to_string(line + 1), m ? ShownMeasureName(m->Namn, text_) : std::string()});
}

std::string TotalAnalysForm::CloneQuestion(int line) const {
    const TotalAnalysÅtgärdClass* m = a_.ÅtgärdIfAny(line + 1);
    return TextWith(text_, 13832, "Vill du skapa kopia av åtgärd nr %1 (%2)",
                    {std::to_string(line + 1), m ? ShownMeasureName(m->Namn, text_) : std::string()});
}

bool TotalAnalysForm::Delete(int line) {
    if (line < 0 || line >= a_.AntalÅtgärder) return false;
    a_.Deldata(line + 1);
    shown_ = a_.AntalÅtgärder;
    return true;
}

bool TotalAnalysForm::Clone(int line) {
    // A full analysis is refused before the copy is made, so the measure count never goes past the
    // highest allowed number.
    if (line < 0 || line >= a_.AntalÅtgärder || a_.AntalÅtgärder >= TotalAnalysClass::kMaxMeasures) return false;
    a_.Clone(line + 1);
    shown_ = a_.AntalÅtgärder;
    return true;
}

std::string TotalAnalysForm::CheckAnalyseTime(bool stepwise, double secondsPerCalculation, unsigned threads,
                                              char decimalSign) {
    // The count fits 16 bits because it cannot exceed 32640, the result for 255 measures with all
    // combinations, against a highest value of 32767.
    a_.AntalSimulations = static_cast<std::int16_t>(AnalyseCalculations(a_.AntalÅtgärder, stepwise));
    return AnalyseTimeText(a_.AntalÅtgärder, stepwise, secondsPerCalculation, threads, decimalSign, text_);
}

void TotalAnalysForm::SortStart() {
    // A second start while the panel is open is ignored, as it would throw away the moves already
    // made.
    if (sortMode_) return;
    sortMode_ = true;
    sortLines_ = MeasureLines();
    sortFrom_.clear();
    sortTo_.clear();
    // The two lists hold indexes into sortLines_, which is taken once here. Each index sits in
    // exactly one list, so moving lines can neither lose nor double a measure.
    for (int i = 0; i < static_cast<int>(sortLines_.size()); ++i) sortFrom_.push_back(i);
}

std::vector<std::string> TotalAnalysForm::SortFromLines() const {
    std::vector<std::string> out;
    for (int i : sortFrom_) out.push_back(sortLines_[static_cast<std::size_t>(i)]);
    return out;
}

std::vector<std::string> TotalAnalysForm::SortToLines() const {
    std::vector<std::string> out;
    for (int i : sortTo_) out.push_back(sortLines_[static_cast<std::size_t>(i)]);
    return out;
}

void TotalAnalysForm::SortMoveRight(int line) {
    if (!sortMode_ || line < 0 || line >= static_cast<int>(sortFrom_.size())) return;
    sortTo_.push_back(sortFrom_[static_cast<std::size_t>(line)]);
    sortFrom_.erase(sortFrom_.begin() + line);
}

void TotalAnalysForm::SortMoveLeft(int line) {
    if (!sortMode_ || line < 0 || line >= static_cast<int>(sortTo_.size())) return;
    // A line moved back goes last in the left list, not to its former place, and the remaining
    // measures keep that order at OK.
    sortFrom_.push_back(sortTo_[static_cast<std::size_t>(line)]);
    sortTo_.erase(sortTo_.begin() + line);
}

void TotalAnalysForm::SortOk() {
    if (!sortMode_) return;
    std::vector<int> order = sortTo_;
    order.insert(order.end(), sortFrom_.begin(), sortFrom_.end());
    // All measures are copied out before any is written back. Writing directly would overwrite a
    // measure that a later place still has to read.
    std::vector<TotalAnalysÅtgärdClass> moved;
    for (int from : order)
        if (const TotalAnalysÅtgärdClass* m = a_.ÅtgärdIfAny(from + 1)) {
            moved.emplace_back();
            moved.back().CopyOf(*m);
        }
    for (std::size_t i = 0; i < moved.size(); ++i) {
        TotalAnalysÅtgärdClass& m = a_.Åtgärd(static_cast<int>(i) + 1);
        m.CopyOf(moved[i]);
        // The number must be that of the new place, whatever number the measure had before the
        // move.
        m.nr = static_cast<std::int16_t>(i + 1);
    }
    SortCancel();
}

void TotalAnalysForm::SortCancel() {
    sortMode_ = false;
    sortFrom_.clear();
    sortTo_.clear();
    sortLines_.clear();
}

void TotalAnalysForm::OpenLifePanel() {
    life_.count = a_.AntalBrukstider;
    for (int k = 0; k <= 25; ++k) {
        life_.years[static_cast<std::size_t>(k)] = a_.BrukstidsTid(k);
        life_.colours[static_cast<std::size_t>(k)] = a_.BrukstidsFärg(k);
    }
    life_.drawLines = a_.DrawBruksLines != 0;
    life_.useColours = a_.AnvändBrukstidsfärg != 0;
}

int TotalAnalysForm::LayOutLives(std::string_view text, std::string* corrected) {
    long n = Whole(LeadingNumber(text));
    std::string fixedText;
    // The corrected text is filled only when the count was out of range: "0" gives "1" and "40"
    // gives "25". An empty one tells the caller that the box can stay as typed.
    if (n < 1) {
        n = 1;
        fixedText = "1";
    } else if (n > kLifeRows) {
        n = kLifeRows;
        fixedText = "25";
    }
    if (corrected) *corrected = fixedText;
    life_.count = static_cast<int>(n);
    return life_.count;
}

void TotalAnalysForm::SetLifeYears(int row, std::string_view text) {
    if (row < 0 || row >= kLifeRows) return;
    life_.years[static_cast<std::size_t>(row) + 1] = static_cast<float>(LeadingNumber(text));
}

// Years are compared exactly, and a repeat is removed by moving the later rows up one step
// together with their colours. Years 20, 30, 20, 40 become 20, 30, 40 with a count of 3. The
// search then starts over, because both the count and the rows behind the repeat have changed.
void TotalAnalysForm::StoreLives() {
    int count = std::clamp(life_.count, 0, kLifeRows);
    // Each pass removes one repeat, so at most `count` passes.
    for (bool again = true; again;) {
        again = false;
        for (int i = 1; i <= count && !again; ++i)
            for (int j = i + 1; j <= count; ++j)
                if (life_.years[static_cast<std::size_t>(i)] == life_.years[static_cast<std::size_t>(j)]) {
                    for (int k = j; k < count; ++k) {
                        life_.years[static_cast<std::size_t>(k)] = life_.years[static_cast<std::size_t>(k) + 1];
                        life_.colours[static_cast<std::size_t>(k)] = life_.colours[static_cast<std::size_t>(k) + 1];
                    }
                    if (count > 1) --count;
                    again = true;
                    break;
                }
    }
    life_.count = count;
    a_.AntalBrukstider = static_cast<std::int16_t>(count);
    // Only the kept classes are written; places in the analysis above the new count are left as
    // they were.
    for (int i = 1; i <= count; ++i) {
        a_.BrukstidsTid(i) = life_.years[static_cast<std::size_t>(i)];
        a_.BrukstidsFärg(i) = life_.colours[static_cast<std::size_t>(i)];
    }
    a_.AnvändBrukstidsfärg = life_.useColours ? 1 : 0;
    a_.DrawBruksLines = life_.drawLines ? 1 : 0;
}

void TotalAnalysForm::OpenPricePanel() {
    // Prices are held as text while the panel is open, so whatever is typed is first read as a
    // number in StorePrices.
    prices_.price = {ShortSingleText(a_.PrisVärme, decimalSign_), ShortSingleText(a_.PrisEl, decimalSign_),
                     ShortSingleText(a_.PrisKyla, decimalSign_)};
    prices_.tariff = {a_.PrisVärmeTaxeUseSystem != 0, a_.PrisElTaxeUseSystem != 0, a_.PrisKylaTaxeUseSystem != 0};
    prices_.ownHeatPrices = a_.PrisVärmeVal != 0;
}

void TotalAnalysForm::StorePrices() {
    a_.PrisVärme = static_cast<float>(LeadingNumber(prices_.price[0]));
    a_.PrisEl = static_cast<float>(LeadingNumber(prices_.price[1]));
    a_.PrisKyla = static_cast<float>(LeadingNumber(prices_.price[2]));
    a_.PrisVärmeVal = prices_.ownHeatPrices ? 1 : 0;
    a_.PrisVärmeTaxeUseSystem = prices_.tariff[0] ? 1 : 0;
    a_.PrisElTaxeUseSystem = prices_.tariff[1] ? 1 : 0;
    a_.PrisKylaTaxeUseSystem = prices_.tariff[2] ? 1 : 0;
}

TotalAnalysClass TotalAnalysForm::RunStart() {
    // The snapshot has to come before the two marks below, or RunStopped would restore the marked
    // values instead of the earlier ones.
    before_ = Before{a_, NeedsReset, LoadedImplementations, ProjectAnalysisState};
    ProjectAnalysisState = 1;
    NeedsReset = 1;
    return a_;
}

void TotalAnalysForm::RunFinished(const TotalAnalysClass& ran, const AutoAnalysResult& r) {
    a_.CopyOf(ran);
    // The result window, its exports and the reset read the run from the
    // analysis's step positions.
    if (!r.steps.empty()) StoreRun(a_, r);
    // The package's measures in their order, kept with the analysis for
    // the choice of building after it.
    for (int s = 1; s < static_cast<int>(r.ValdÅtgärd.size()) && s <= TotalAnalysClass::kMaxPosition; ++s)
        a_.Position(s).ValdÅtgärd = static_cast<std::int16_t>(r.ValdÅtgärd[static_cast<std::size_t>(s)]);
    // Read only after the run has been stored, so that both values describe the analysis as it now
    // stands. Dropping the snapshot then makes a later RunStopped do nothing.
    LoadedImplementations = a_.AntalImplementeringar;
    shown_ = a_.AntalÅtgärder;
    before_.reset();
}

FavouriteOutcome TotalAnalysForm::ChooseFavourite(const Favourite& f, TemplateContext& c) {
    const FavouriteOutcome out = ApplyFavourite(a_, f, c);
    if (out.countStep) shown_ = a_.AntalÅtgärder;
    return out;
}

bool TotalAnalysForm::LoadTemplate(TemplateContext& c) {
    // The qualified name is needed: inside the class, plain LoadTemplate means this method. A
    // failed read returns before NeedsReset is set.
    if (!kd7::LoadTemplate(a_, c)) return false;
    NeedsReset = 1;
    shown_ = a_.AntalÅtgärder;
    return true;
}

bool TotalAnalysForm::ImportCostText(TemplateContext& c) {
    if (!kd7::ImportCostText(a_, c)) return false;
    shown_ = a_.AntalÅtgärder;
    return true;
}

void TotalAnalysForm::RunStopped() {
    if (!before_) return;
    a_.CopyOf(before_->a);
    NeedsReset = before_->NeedsReset;
    LoadedImplementations = before_->LoadedImplementations;
    ProjectAnalysisState = before_->ProjectAnalysisState;
    // The shown count is not part of the snapshot and is taken from the restored analysis.
    shown_ = a_.AntalÅtgärder;
    before_.reset();
}

std::vector<int> TotalAnalysForm::Reevaluate(const std::vector<float>& IntRänta, const std::vector<float>& IntRäntaTot) {
    // Rates are indexed by step with the reference at 0, so a list of 5 rates covers 4 steps. The
    // size is made signed before the subtraction, so an empty list gives -1 and no steps.
    const int steps = std::min<int>(a_.AntalImplementeringar, static_cast<int>(IntRänta.size()) - 1);
    auto rate = [](const std::vector<float>& v, int i) {
        return i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : 0.0f;
    };
    // A step's part: heat production (2) when its measure acts on the
    // heating system and those measures were calculated last.
    auto part = [&](int i) {
        if (a_.CalcPart(i) != 0) return static_cast<int>(a_.CalcPart(i));
        const TotalAnalysÅtgärdClass* m = a_.ÅtgärdIfAny(a_.Position(i).ValdÅtgärd);
        return a_.TaVärmeSist == 1 && m && m->typ == 8 ? 2 : 1;
    };
    std::vector<int> kept;
    for (int i = 1; i <= steps; ++i) {
        if (part(i) != 1) continue;
        // The first step below either limit ends its part, even if later steps would pass. With an
        // individual limit of 5 and rates 12, 8, 4, 9, steps 1 and 2 are kept and step 4 goes with
        // step 3. The heat production steps are judged in a pass of their own and are not affected
        // by a stop here.
        if (rate(IntRänta, i) < a_.LägstaLönsamhetInd || rate(IntRäntaTot, i) < a_.LägstaLönsamhet) break;
        kept.push_back(i);
    }
    if (a_.TaVärmeSist == 1)
        for (int i = 1; i <= steps; ++i) {
            if (part(i) != 2) continue;
            if (rate(IntRänta, i) < a_.LägstaLönsamhetIndVärme || rate(IntRäntaTot, i) < a_.LägstaLönsamhetVärme)
                break;
            kept.push_back(i);
        }
    // The kept steps move to the front of the package, in their order.
    std::vector<TotalAnalysPosition> moved;
    // Copied out first because the kept order need not rise. If steps 1 and 3 are ordinary and
    // step 2 is heat production, the order is 1, 3, 2, and writing position 2 directly would
    // destroy the step that position 3 needs.
    for (int i : kept) moved.push_back(a_.Position(i));
    for (std::size_t k = 0; k < moved.size(); ++k) a_.Position(static_cast<int>(k) + 1) = moved[k];
    const auto count = static_cast<std::int16_t>(kept.size());
    a_.AntalImplementeringar = count;
    a_.AntalÅtgärderValda = count;
    LoadedImplementations = count;
    before_.reset();
    return kept;
}

std::vector<int> TotalAnalysForm::PackageOrder() const {
    std::vector<int> out;
    std::vector<bool> in(TotalAnalysClass::kMaxMeasures + 1, false);
    const int n = std::min<int>(a_.AntalÅtgärderValda, TotalAnalysClass::kMaxPosition);
    // The measures go in as the run calculated them, also when the package
    // is shown sorted: measures acting on one input leave the last one's
    // value. Positions without their run step (older files) keep their order.
    std::vector<int> places;
    bool known = true;
    for (int k = 1; k <= n; ++k) {
        places.push_back(k);
        // One position without a run step is enough to keep the whole package in its stored order,
        // since a partly known order cannot be sorted.
        known = known && a_.Position(k).PlatsIndex > 0;
    }
    if (known)
        std::stable_sort(places.begin(), places.end(),
                         [this](int x, int y) { return a_.Position(x).PlatsIndex < a_.Position(y).PlatsIndex; });
    for (int k : places) {
        const int m = a_.Position(k).ValdÅtgärd;
        const TotalAnalysÅtgärdClass* mm = a_.ÅtgärdIfAny(m);
        if (m < 1 || m > a_.AntalÅtgärder || !mm) continue;
        // The members of its combination group went in with it.
        auto add = [&](int j) {
            if (!in[static_cast<std::size_t>(j)]) {
                in[static_cast<std::size_t>(j)] = true;
                out.push_back(j);
            }
        };
        // The measure itself goes in first, then the other members of its group by number; the
        // flags in `in` keep a measure from entering twice. If the run took measure 2 and then 4,
        // and 2 shares a group with 5, the order is 2, 5, 4.
        add(m);
        if (mm->KombinationsIndex > 0)
            for (int j = 1; j <= a_.AntalÅtgärder; ++j)
                if (const TotalAnalysÅtgärdClass* mj = a_.ÅtgärdIfAny(j); mj && mj->KombinationsIndex == mm->KombinationsIndex)
                    add(j);
    }
    return out;
}

std::vector<bool> TotalAnalysForm::TakenMeasures() const {
    std::vector<bool> out;
    for (int i = 1; i <= a_.AntalÅtgärder; ++i) {
        const TotalAnalysÅtgärdClass* m = a_.ÅtgärdIfAny(i);
        // A missing measure gives false instead of being left out, so entry i - 1 always belongs
        // to measure i, the same indexing that `ticked` has in BuildingOfChoice.
        out.push_back(m && m->OrdningsPlats != 0);
    }
    return out;
}

std::optional<std::string> AddServiceLife(TotalAnalysClass& a, float years, std::int32_t colour,
                                          const kd7::Texts& text, char decimalSign) {
    for (int i = 1; i <= a.AntalBrukstider && i <= 255; ++i)
        if (a.BrukstidsTid(i) == years)
            return TextWith(text, 14197, "Brukstiden %1 finns redan!", {ShortSingleText(years, decimalSign)});
    if (a.AntalBrukstider >= 255) {
        std::string t = text ? text(9308) : std::string();
        if (t.empty() || t.front() == '<') t = "Analysen rymmer inte fler livslängder (högst 255).";
        return t;
    }
    // A negative count is treated as 0, so the first class lands at index 1. Both refusals above
    // return before the analysis is changed.
    const int m = std::max<int>(a.AntalBrukstider, 0) + 1;
    a.AntalBrukstider = static_cast<std::int16_t>(m);
    a.BrukstidsTid(m) = years;
    a.BrukstidsFärg(m) = colour;
    return std::nullopt;
}

std::vector<std::string> BuildingOfChoice(TotalAnalysClass& a, ResetChoice choice, const std::vector<bool>& ticked,
                                          KD7module& start, ShemaGrupp& schedules, const PrimEnergyData* heatPlants,
                                          const Texts& text) {
    std::vector<int> measures;
    if (choice == ResetChoice::Measured) {
        // A temporary form is used only to work out the order. It copies the analysis, so what its
        // constructor sets does not reach `a`.
        TotalAnalysForm f(a);
        measures = f.PackageOrder();
    } else if (choice == ResetChoice::PartlyMeasured) {
        for (int i = 1; i <= a.AntalÅtgärder && i <= static_cast<int>(ticked.size()); ++i)
            if (ticked[static_cast<std::size_t>(i) - 1] && a.ÅtgärdIfAny(i)) measures.push_back(i);
    }
    // One run state is shared by all measures: it gathers their notices, and its stop flag is
    // checked before each measure. Once that is set, the remaining measures are not applied, while
    // those already applied stay in `start`. For the original building the list is empty and
    // `start` is left as it came.
    MeasureRunState run;
    for (int i : measures) {
        if (run.Pl_TotalAnalysAvbryt) break;
        SetTotalAnalysFaktorer(a, i, {start, &schedules, heatPlants, text}, run);
    }
    return run.notices;
}

}  // namespace kd7
