/*
 * Turns an analysis's measures, or the steps of a finished run, into plain records and holds them
 * in an editable window model that the calculator draws from. The constructor copies the records
 * into `window`, converting investment to kkr and energy to per m². The edits, marks and unit
 * choices then change that model. `Redraw` is where the changes take effect: it refreshes the
 * table, rebuilds the curve rates, asks the calculator for a refusal and draws only if there is
 * none. The form and the calculator share `window`, so a value set there directly counts from the
 * next redraw.
 */
#include "analysis/ProfitabilityForm.h"

#include "analysis/AutoAnalys.h"
#include "analysis/RateSearches.h"
#include "base/FormatPattern.h"
#include "model/analysis/TotalAnalysClass.h"
#include "print/FormatNumber.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

namespace kd7::profitability {

// A run is used only if it ran and has more than one step, because step 0 is skipped as no
// measure. Otherwise the analysis's own measures are listed, numbered from 1 with gaps passed
// over, and their savings and energy figures stay 0.
std::vector<ProfitabilityMeasure> ProfitabilityMeasuresOf(const TotalAnalysClass& a, const AutoAnalysResult* run,
                                                          const MeasureBuilding& building, const Texts& texts) {
    std::vector<ProfitabilityMeasure> out;
    if (run && run->ran && run->steps.size() > 1) {
        for (std::size_t s = 1; s < run->steps.size(); ++s) {
            const StepRow& row = run->steps[s];
            // The chosen-measure list is indexed by step like `steps`. Where it is too short, the
            // row's own measure number is used.
            const int m = s < run->ValdÅtgärd.size() ? run->ValdÅtgärd[s] : row.measure;
            ProfitabilityMeasure p;
            const TotalAnalysÅtgärdClass* x = a.ÅtgärdIfAny(m);
            p.name = x ? x->Namn : TextOrDefault(texts, 9562, "Åtgärd") + " " + std::to_string(m);
            p.investment = row.kostnad;
            p.saving = row.Besparing[0];
            p.elSaving = row.Besparing[1];
            p.heatSaving = row.Besparing[2];
            // The step's lifetime comes first, then the measure's, then 1 year. A step with 0
            // whose measure has 15 gives 15, and if that measure no longer exists it gives 1.
            p.lifetime = row.Brukstid > 0 ? row.Brukstid : (x ? x->Brukstid : 1.0f);
            p.elKWh = row.EnergiBesparing[1];
            p.heatKWh = row.EnergiBesparing[2];
            out.push_back(std::move(p));
        }
        return out;
    }
    for (int i = 1; i <= a.AntalÅtgärder; ++i) {
        const TotalAnalysÅtgärdClass* x = a.ÅtgärdIfAny(i);
        if (!x) continue;
        TotalAnalysÅtgärdClass copy(*x);  // the cost is worked on a copy: the analysis stays as it is
        ProfitabilityMeasure p;
        p.name = x->Namn;
        p.investment = copy.TotalKostnad(building);
        p.lifetime = x->Brukstid;
        out.push_back(std::move(p));
    }
    return out;
}

// The table is built once, on the first call. A number it does not hold gives an empty text, not
// an error.
std::string DefaultText(int n) {
    static const std::map<int, std::string> t{
        {9561, "Lönsamhetskalkyl"},
        {9562, "Åtgärd"},
        {9563, "Investering [kkr]"},
        {9564, "Besparing [kkr/år]"},
        {9565, "Livslängd [år]"},
        {9566, "Lönsamhetsränta [%]"},
        {9567, "Ackumulerad internränta [%]"},
        {9568, "Diagram"},
        {9569, "Annuitetsfaktorer"},
        {9570, "Räntekurvor"},
        {9571, "Investering och besparing"},
        {9572, "Nuvärde av investering och besparing"},
        {9573, "Energianvändning före och efter"},
        {9574, "Kvoterad besparing"},
        {9575, "Ackumulerad räntekurva"},
        {9576, "Nollinvesteringskurvor"},
        {9577, "Återbetalningskurvor"},
        {9578, "Kalkyltid [år]"},
        {9579, "Kalkylränta [%]"},
        {9580, "Krav på ränta [%]"},
        {9581, "Visa kravlinje"},
        {9582, "Visa namn"},
        {9583, "Visa texter"},
        {9584, "Kostnadsenhet"},
        {9585, "Besparingsenhet"},
        {9586, "El före [kWh/m²]"},
        {9587, "Värme före [kWh/m²]"},
        {9588, "Kopiera"},
        {9589, "Skriv ut"},
        {9590, "Stäng"},
        {9591, "Värdet är inget tal:"},
        {9592, "Antal år måste vara större än 0."},
        {9593, "Kvoten måste vara större än 0 och livslängden 1 till 50 år."},
        {9594, "Energianvändningen före åtgärderna måste vara större än 0."},
        {9595, "Axlarnas största värden och steg måste vara större än 0."},
        {9596, "Antalet åtgärder är fel"},
        {9597, "Automatisk skala"},
        {9598, "Kvot P och livslängd [år]"},
        {9599, "Fel i kurvritning"},
        {19735, "Ta bort markerade åtgärder"},
        {19736, "Markera"},
        {19737, "Enhet för elbesparing"},
    };
    const auto it = t.find(n);
    return it == t.end() ? std::string() : it->second;
}

// A looked-up text that is empty or begins with '<' counts as missing and is replaced by the
// Swedish default. A language text therefore cannot begin with that character.
std::string ProfitabilityForm::text(int n) const {
    std::string s = texts ? texts(n) : std::string();
    if (s.empty() || s.front() == '<') s = DefaultText(n);
    return s;
}

ProfitabilityForm::ProfitabilityForm(const std::vector<ProfitabilityMeasure>& measures, DrawO& surface, float area,
                                     float heatBefore, float elBefore)
    : calc(surface), area_(area) {
    // Measures past the first 513 are dropped; the calculator's per-measure arrays run from 0 to
    // 512.
    const int n = static_cast<int>(std::min<std::size_t>(measures.size(), 513));
    window.resize(n);
    for (int k = 0; k < n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const ProfitabilityMeasure& m = measures[i];
        window.MyName[i] = m.name;
        window.MyKost[i] = m.investment / 1000;
        // The investment is held both as number and as text, and the calculator's `cCost` reads
        // the text. Whoever changes one must change the other.
        window.MyKostp[i] = SystemNumberText(window.MyKost[i]);
        window.MyTBesp[i] = m.saving;
        window.My_VBesp[i] = m.heatSaving;
        window.My_EBesp[i] = m.elSaving;
        // What is left of the saving after heat and electricity: 10000 kr with 6000 heat and 3000
        // electricity leaves 1000.
        window.MyOBesp[i] = m.saving - m.heatSaving - m.elSaving;
        window.MyBruk[i] = m.lifetime;
        window.MyVBespkWh[i] = m.heatKWh;
        window.MyEBespkWh[i] = m.elKWh;
        // The saving columns hold per m² in their chosen unit.
        const float heatM2 = area > 0 ? m.heatKWh / area : 0, elM2 = area > 0 ? m.elKWh / area : 0;
        // With no area the per m² figures are 0, which avoids a division by zero. Both columns
        // start in unit 1.
        window.My_VBespkWhM2[i] = TotalAnalysCalcylClass::SOVBesp(window, 1, heatM2);
        window.My_EBespkWhM2[i] = TotalAnalysCalcylClass::SOEBesp(window, 1, elM2);
    }
    // Shown to one decimal: the float's own noise is no part of the figure.
    auto oneDecimal = [](float v) { return std::round(static_cast<double>(v) * 10.0) / 10.0; };
    window.VärmeFöre = SystemNumberText(oneDecimal(heatBefore));
    window.ElFöre = SystemNumberText(oneDecimal(elBefore));
    window.DiagramTitle = DefaultText(kTextTitle);
    // The lines of the cumulative-curve diagrams sit at the fine rates.
    economy::FillCurveTable(0, window.CurveX);
    // A new calculator has unit factors of 0, which it refuses to draw with, so they are set here
    // from the window's default choices.
    SetUnits(window.CFC, window.CFB);
    calc.LanguageName = "Svenska";
    calc.ShowLabels = true;
}

namespace {
// A rate of the list, or "–" where it is a no-rate marker.
std::string Rate(float percent, char d) { return HasRate(percent) ? FormatPattern(percent, "0.00", d) : "–"; }
}  // namespace

std::string ProfitabilityForm::Cell(int row, int column) const {
    if (row < 0 || row >= rows()) return {};
    const auto i = static_cast<std::size_t>(row);
    const char d = calc.decimalSign;
    switch (column) {
    case Name: return window.MyName[i];
    case InvestmentKkr: return FormatPattern(window.MyKost[i], "0.000", d);
    case SavingKkr: return FormatPattern(TotalAnalysCalcylClass::SOBespI(window.MyTBesp[i]), "0.000", d);
    case Lifetime: return SystemNumberText(window.MyBruk[i], d);
    // A row beyond the end of the rate list shows an empty cell, while a no-rate marker shows a
    // dash.
    case OwnRate: return i < window.MyProc.size() ? Rate(window.MyProc[i], d) : std::string();
    case AccumulatedRate: return i < window.MyProcAccN.size() ? Rate(window.MyProcAccN[i], d) : std::string();
    default: return {};
    }
}

namespace {
// A whole number text: digits with one decimal sign, a sign and blanks.
bool IsNumber(const std::string& t) {
    bool digit = false;
    for (char c : t) {
        if (std::isdigit(static_cast<unsigned char>(c))) digit = true;
        else if (c != ' ' && c != ',' && c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E') return false;
    }
    // Blanks or signs alone hold no digit and are refused, so an empty cell is not taken as 0.
    return digit;
}
}  // namespace

// A row outside the table or a column that cannot be edited is ignored and gives an empty answer,
// the same as a value that was taken. The two rate columns belong to the latter.
std::string ProfitabilityForm::SetCell(int row, int column, const std::string& t) {
    if (row < 0 || row >= rows()) return {};
    const auto i = static_cast<std::size_t>(row);
    if (column == Name) {
        window.MyName[i] = t;
        return {};
    }
    if (column != InvestmentKkr && column != SavingKkr && column != Lifetime) return {};
    if (!IsNumber(t)) return text(kTextNotNumber) + " " + t;
    const float v = static_cast<float>(TotalAnalysCalcylClass::NVal(t));
    // Investment is kept in kkr as typed, but saving is kept in kr: a typed 3.5 is stored as 3500,
    // and `Cell` divides it by 1000 again.
    if (column == InvestmentKkr) {
        window.MyKost[i] = v;
        window.MyKostp[i] = t;
    }
    else if (column == SavingKkr) window.MyTBesp[i] = TotalAnalysCalcylClass::SOBesp(v);
    else {
        // A lifetime outside 1 to 200 years is refused before anything is stored, so the row keeps
        // its old value.
        if (v < 1 || v > 200) return text(kTextNotNumber) + " " + t;
        window.MyBruk[i] = v;
    }
    return {};
}

std::string ProfitabilityForm::SetNumber(std::string& field, const std::string& t, bool positive) {
    // The text is stored as typed, and only once it has passed both checks. With `positive`, 0 is
    // refused too.
    if (!IsNumber(t) || (positive && TotalAnalysCalcylClass::NVal(t) <= 0)) return text(kTextNotNumber) + " " + t;
    field = t;
    return {};
}

// The entered handler goes first because it records the mark column as the last control used
// before the click is handled.
void ProfitabilityForm::MarkClicked(int row, bool marked) {
    calc.DelActEntered(row);
    calc.DelActClicked(row, marked ? 1 : 0, window);
}

bool ProfitabilityForm::Marked(int row) const {
    return row >= 0 && row < static_cast<int>(window.MyDelAct.size()) &&
           window.MyDelAct[static_cast<std::size_t>(row)] == 1;
}

void ProfitabilityForm::RemoveMarked() {
    // Runs from the last row up, since erasing a row moves the later ones down. With rows 1 and 3
    // marked, erasing 3 first leaves row 1 in its place.
    for (int k = rows() - 1; k >= 0; --k)
        if (Marked(k)) window.erase(k);
    window.Command3Enabled = false;
}

const std::array<std::string, 2>& ProfitabilityForm::UnitTexts() {
    // The column's factors from kWh/m²: 1000 and 1e6.
    static const std::array<std::string, 2> t{"Wh/m²", "mWh/m²"};
    return t;
}

// The callback is set before `UnitInClicked`, which calls it after the new unit is chosen and
// before the table is refreshed.
void ProfitabilityForm::UnitChosen(int index, int position) {
    calc.EbespEntered(index);
    calc.unitChanged = [this](DiagramWindow& w) {
        // The column in the unit the bars read it in: the same energy whatever the unit.
        for (int i = 0; i < w.count() && i < static_cast<int>(w.MyEBespkWh.size()); ++i) {
            const auto k = static_cast<std::size_t>(i);
            // Worked out afresh from the yearly kWh, not from the column's present value, so
            // repeated unit changes add up no rounding or scaling.
            const float elM2 = area_ > 0 ? w.MyEBespkWh[k] / area_ : 0;
            w.My_EBespkWhM2[k] = TotalAnalysCalcylClass::SOEBesp(w, w.ebespSortIn[1], elM2);
        }
    };
    const auto& t = UnitTexts();
    // Positions outside the two-entry list go to the nearest end: 5 becomes 1.
    const int p = std::clamp(position, 0, 1);
    // The second list follows the first: both then show the first one's unit.
    const std::string& shown = t[static_cast<std::size_t>(index == 0 ? p : std::clamp<int>(window.ebespSortIn[0], 0, 1))];
    calc.UnitInClicked(index, static_cast<std::int16_t>(p), window, {shown, shown});
}

// Choices are clamped to 0 to 2 before their factors are looked up. With kkr the factor is 1/1000,
// so 25000 kr is drawn at 25.
void ProfitabilityForm::SetUnits(int cost, int saving) {
    window.CFC = static_cast<std::int16_t>(std::clamp(cost, 0, 2));
    window.CFB = static_cast<std::int16_t>(std::clamp(saving, 0, 2));
    // Display value = amount × factor: kkr shows a thousandth of the kronor.
    calc.InvestUnitFactor = 1.0f / UnitFactorOf(window.CFC);
    calc.SavingUnitFactor = 1.0f / UnitFactorOf(window.CFB);
}

std::string ProfitabilityForm::Redraw() {
    calc.UseLifeTimeColours = window.OptionVALUE.UseLiftimeColor;
    // An empty table skips the refresh, but the refusal check and the drawing still follow, since
    // some diagrams are not about the measures.
    if (rows() > 0) calc.Autos_Click(window);
    // Copied again so that the drawing follows the option as it stands after the refresh, which
    // may change the window.
    calc.UseLifeTimeColours = window.OptionVALUE.UseLiftimeColor;
    // Each drawing reads the rates afresh, so no picture depends on the one before.
    economy::FillCurveTable(0, window.CurveX);
    // The calculator's refusal is in its texts' language, the window's.
    const std::string why = calc.Refusal(diagram, window);
    if (!why.empty()) return why;
    calc.Draw(diagram, window);
    return {};
}

}  // namespace kd7::profitability
