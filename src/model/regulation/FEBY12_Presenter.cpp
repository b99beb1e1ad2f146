/*
 * Runs the FEBY12 windows on private copies of the project's criteria and keeps a view struct that
 * mirrors what the controls should show. In the passive and mini-energy presenter a setter stores
 * the input in both the view and the working copy, refreshes the energy sum where it can have
 * changed, and ends in skrivKrav, which rebuilds the requirement lines, the visible rows and the
 * diagram. The zero-energy presenter follows the same pattern with sumData as its last step. The
 * project's own object changes only when Commit copies the working copy back.
 */
#include "model/regulation/FEBY12_Presenter.h"

#include "model/regulation/Feby12DesignTemp.h"

#include "base/FormatPattern.h"

#include <utility>

#include <cmath>
#include <cstdlib>

namespace kd7 {

namespace {

constexpr std::pair<int, const char*> kZones[] = {
    {15901, "I - Norra Sverige"}, {15902, "II - Mellansverige"}, {15903, "III - Södra Sverige"}};
// The reference operating times end in their hours a week.
constexpr std::pair<int, const char*> kReferences[] = {{15904, "Skolor exkl. motion, kök - 50"},
                                                       {15905, "Förskolor - 60"},
                                                       {15906, "Serviceboende - 168"},
                                                       {15907, "Kontor - 45"},
                                                       {15908, "Lunchrestauranger - 21"}};
// Wind-shielding e by screening (none, moderate, heavy) and exposure
// (several sides, one side); f by exposure.
constexpr float kE[3][2] = {{0.10f, 0.03f}, {0.07f, 0.02f}, {0.04f, 0.01f}};
// Indexed by exposure alone, unlike kE, so screening has no influence on f.
constexpr float kF[2] = {15, 20};

Feby12DiagramColumn column(float K, std::optional<float> V, int step, bool guard, char sign) {
    Feby12DiagramColumn c;
    // A requirement of 17 gives 25.5 and a top value of 26, while 15 gives 22.5 and a top value of
    // 22.
    c.N = static_cast<int>(std::nearbyint(1.5 * static_cast<double>(K)));  // half to even
    for (int i = 0; i <= c.N; i += step) c.ticks.push_back(static_cast<double>(i) / c.N * 100.0);
    // A requirement the criteria cannot form (−9999, −999) or one too small
    // for a scale has no line and no bar to set against it.
    c.requirementKnown = Feby12Available(K) && c.N > 0;
    if (!c.requirementKnown) return c;
    // Heights are percentages of the top value: a requirement of 15 on a scale up to 22 lies at
    // 68.2.
    c.requirementY = K / static_cast<double>(c.N) * 100.0;
    c.requirementText = FormatPattern(K, "0.0", sign);
    // Without a value the column still shows its scale and requirement, only no bar.
    if (!V) return c;
    const double v = *V;
    c.barDrawn = !(guard && std::fabs(std::trunc(v)) >= 1000000.0);
    if (!c.barDrawn) return c;
    c.red = v > K;
    // A value beyond the scale is cut to the full height of 100, while valueText still gives the
    // real figure. A value above the requirement but within the scale is red at its true height.
    c.barHeight = c.red && v > c.N ? 100.0 : v / c.N * 100.0;
    c.valueText = FormatPattern(*V, "0.0", sign);
    return c;
}

}  // namespace

// Heat loss gets a tick for each unit and energy one for every fifth. Only the heat-loss column
// can have its bar left out for size.
Feby12Diagram MakeFeby12Diagram(float K1, std::optional<float> V, float K2, float E, bool passive, char sign) {
    return {column(K1, V, 1, passive, sign), column(K2, E, 5, false, sign)};
}

// ---- passive and mini-energy house ----

FEBY12_PAMPresenter::FEBY12_PAMPresenter(const FEBY12_PAM_Class& project, const FEBY12_class& table,
                                         const Feby12Facts* facts, NumericInputContext numbers, Texts texts)
    : table_(table), texts_(std::move(texts)), numbers_(std::move(numbers)) {
    // facts_ points into this object's own factsCopy_, so the caller's facts need not live on. A
    // memberwise copy of the presenter would point into the old one, which is why copying is
    // deleted.
    if (facts) factsCopy_ = *facts, facts_ = &*factsCopy_;
    sign_ = numbers_.decimalSign.empty() ? '.' : numbers_.decimalSign[0];
    // CopyOf refreshes automatic values in its source as it reads them, so it is given a temporary
    // and the project stays unchanged until Commit.
    FEBY12_PAM_Class source = project;
    work_.CopyOf(source, facts_, table_);
    v_.CalcMethod = work_.CalcMethod_I == 1 ? 1 : 0;
    for (const auto& [n, builtIn] : kZones) v_.KlimatzonItems.push_back(TextOrDefault(texts_, n, builtIn));
    const int zone = work_.Klimatzon(facts_);
    // Zones and sites count from 1 with 0 for none, list positions from 0 with -1 for none.
    v_.KlimatzonIndex = zone >= 1 && zone <= 3 ? zone - 1 : -1;
    // Item i of the list is table row i + 1; SelectDvut relies on this order.
    for (int i = 1; i <= table_.DUT_Antal; ++i)
        v_.DvutItems.push_back(table_.DUT_ORT(i) + " - " + plain(table_.DUT_DUT(i, 12)));
    const int ort = work_.Ort(facts_, table_);
    v_.DvutIndex = ort >= 1 && ort <= table_.DUT_Antal ? ort - 1 : -1;
    // A site without a row of the table has no design temperature to show.
    v_.DVUT_12 = Feby12DesignTempKnown(work_, facts_) ? plain(work_.DVUT_12(facts_, table_)) : std::string("–");
    for (const auto& [n, builtIn] : kReferences) v_.RefItems.push_back(TextOrDefault(texts_, n, builtIn));
    v_.Verksamhetstid = plain(work_.Verksamhetstid);
    // The boxes show the stored choices, so the rows shown agree with the
    // sum and the requirements.
    v_.ElVärmd = work_.El_värmd == 1;
    v_.Blandade = work_.Blandade == 1;
    v_.BlandadeEnabled = !v_.ElVärmd;
    v_.ElEnabled = !v_.Blandade;
    for (int i = 0; i < kRows; ++i) {
        v_.ETEnabled[static_cast<std::size_t>(i)] = true;
        // Row 4 is the weighted sum, which skrivKrav writes.
        if (i == 4) continue;
        showRow(i);
        if (std::int16_t* flag = rowFlag(i)) {
            v_.AT[static_cast<std::size_t>(i)] = *flag == 1;
            v_.ETEnabled[static_cast<std::size_t>(i)] = *flag != 1;
        }
    }
    // The sum must be fresh before skrivKrav, which reads E_sum_ for the energy line, row 4 and
    // the diagram without working it out.
    work_.SetSumEnergy(facts_);
    skrivKrav();
}

std::string FEBY12_PAMPresenter::GeneralTextOf(float x) const { return GeneralText(x, sign_); }

void FEBY12_PAMPresenter::Commit(FEBY12_PAM_Class& target) {
    // The mark is set on the working copy first, so that CopyOf carries it over to the project's
    // criteria.
    work_.DataChecked = true;
    target.CopyOf(work_, facts_, table_);
}

// Gives the automatic flag of a row, or null for the sum (4) and for rows 8, 9 and 10, which are
// entered by hand only. Callers must test for null. The row numbers here, in rowValue and in
// storeRow have to agree.
std::int16_t* FEBY12_PAMPresenter::rowFlag(int row) {
    switch (row) {
    case 0: return &work_.E_el_Auto;
    case 1: return &work_.E_ö_Auto;
    case 2: return &work_.E_fjv_Auto;
    case 3: return &work_.E_kyla_Auto;
    case 5: return &work_.UM_Auto;
    case 6: return &work_.AOMSLUT_Auto;
    case 7: return &work_.LäckageFlöde_Auto;
    case 11: return &work_.VentilationsFlöde_Auto;
    case 12: return &work_.VentilationsEfficiency_Auto;
    default: return nullptr;
    }
}

// The getters that take the facts may refresh the stored field on the way, so reading a row can
// change work_.
float FEBY12_PAMPresenter::rowValue(int row) {
    switch (row) {
    case 0: return work_.E_el(facts_);
    case 1: return work_.E_ö(facts_);
    case 2: return work_.E_fjv(facts_);
    case 3: return work_.E_kyla();
    case 5: return work_.UM(facts_);
    case 6: return work_.Aomslut(facts_);
    case 7: return work_.LäckageFlöde(facts_);
    case 8: return work_.OBalans_LäckageFlöde;
    case 9: return work_.Koefficient_E;
    case 10: return work_.Koefficient_F;
    case 11: return work_.VentilationsFlöde(facts_);
    case 12: return work_.VentilationsEfficiency(facts_);
    default: return 0;
    }
}

// Writes the stored field behind a row and leaves its automatic flag as it is. While that flag is
// set, the next read with facts may replace the figure, so SetET tests the flag first.
void FEBY12_PAMPresenter::storeRow(int row, float v) {
    switch (row) {
    case 0: work_.E_el_ = v; break;
    case 1: work_.E_ö_ = v; break;
    case 2: work_.E_fjv_ = v; break;
    case 3: work_.E_kyla_ = v; break;
    case 5: work_.UM_ = v; break;
    case 6: work_.AOMSLUT_ = v; break;
    case 7: work_.LäckageFlöde_ = v; break;
    case 8: work_.OBalans_LäckageFlöde = v; break;
    case 9: work_.Koefficient_E = v; break;
    case 10: work_.Koefficient_F = v; break;
    case 11: work_.VentilationsFlöde_ = v; break;
    case 12: work_.VentilationsEfficiency_ = v; break;
    default: break;
    }
}

void FEBY12_PAMPresenter::showRow(int row) { v_.ET[static_cast<std::size_t>(row)] = plain(rowValue(row)); }

void FEBY12_PAMPresenter::SetCalcMethod(int m) {
    v_.CalcMethod = m == 1 ? 1 : 0;
    work_.CalcMethod_I = static_cast<std::int16_t>(v_.CalcMethod);
    skrivKrav();
}

void FEBY12_PAMPresenter::SelectKlimatzon(int i) {
    if (i < 0 || i >= static_cast<int>(v_.KlimatzonItems.size())) return;
    v_.KlimatzonIndex = i;
    // The list position becomes the zone number, so the first item stores zone 1.
    work_.SetKlimatzon(static_cast<std::int16_t>(i + 1));
    skrivKrav();
}

void FEBY12_PAMPresenter::SelectDvut(int i) {
    if (i < 0 || i >= static_cast<int>(v_.DvutItems.size())) return;
    v_.DvutIndex = i;
    work_.SetOrt(static_cast<std::int16_t>(i + 1));
    // The site's temperature for heaviness class 12 goes in as if it had been typed, so view,
    // working copy and requirement lines follow in that one call.
    SetDVUT_12(plain(table_.DUT_DUT(i + 1, 12)));
}

void FEBY12_PAMPresenter::SetDVUT_12(const std::string& t) {
    v_.DVUT_12 = t;
    const auto v = static_cast<float>(num(t));
    // The passive-house window keeps an automatic DVUT that the text only repeats.
    if (!Passive() || v != work_.DVUT_12(facts_, table_)) work_.SetDVUT_12(v);
    skrivKrav();
}

void FEBY12_PAMPresenter::SetVerksamhetstid(const std::string& t) {
    v_.Verksamhetstid = t;
    // The hours matter to the heat-loss requirement only above 60 a week, but the lines are
    // rebuilt in any case.
    work_.Verksamhetstid = static_cast<float>(num(t));
    skrivKrav();
}

// Searches from the end for a blank followed by a number whose whole part is not zero, and returns
// the text after that blank. Translated items must therefore keep the hours as their last word.
std::string FEBY12_PAMPresenter::ReferenceTime(const std::string& item) {
    for (std::size_t pos = item.size(); pos-- > 0;) {
        if (item[pos] != ' ') continue;
        const std::string tail = item.substr(pos + 1);
        if (std::trunc(Global::ValDot(tail)) != 0) return tail;
    }
    return {};
}

void FEBY12_PAMPresenter::SelectReference(int i) {
    if (i >= 0 && i < static_cast<int>(v_.RefItems.size())) {
        const std::string t = ReferenceTime(v_.RefItems[static_cast<std::size_t>(i)]);
        // An item without a time leaves the entered hours as they are; the button comes back
        // either way.
        if (!t.empty()) SetVerksamhetstid(t);
    }
    v_.RefButtonVisible = true;
}

void FEBY12_PAMPresenter::SetElVärmd(bool on) {
    v_.ElVärmd = on;
    work_.El_värmd = on ? 1 : 0;
    // The two choices exclude each other. The nested call passes false, and SetBlandade calls back
    // only for true, so the pair cannot recurse without end.
    if (on && v_.Blandade) SetBlandade(false);
    v_.BlandadeEnabled = !v_.ElVärmd;
    work_.SetSumEnergy(facts_);
    skrivKrav();
}

void FEBY12_PAMPresenter::SetBlandade(bool on) {
    v_.Blandade = on;
    work_.Blandade = on ? 1 : 0;
    // Mirrors SetElVärmd: the other choice is switched off through its own setter, so that its
    // box, its stored flag and the enabling of this box follow.
    if (on && v_.ElVärmd) SetElVärmd(false);
    v_.ElEnabled = !v_.Blandade;
    work_.SetSumEnergy(facts_);
    skrivKrav();
}

void FEBY12_PAMPresenter::SetET(int row, const std::string& t) {
    if (row < 0 || row >= kRows || row == 4) return;
    v_.ET[static_cast<std::size_t>(row)] = t;
    const std::int16_t* flag = rowFlag(row);
    // A typed figure counts only for a row that is not automatic.
    if (!flag || *flag == 0) storeRow(row, static_cast<float>(num(t)));
    // Done for each row, though only the energy rows feed the sum. skrivKrav then replaces the
    // text of row 4.
    work_.SetSumEnergy(facts_);
    skrivKrav();
}

void FEBY12_PAMPresenter::SetAT(int row, bool on) {
    std::int16_t* flag = rowFlag(row);
    if (!flag) return;
    v_.AT[static_cast<std::size_t>(row)] = on;
    *flag = on ? 1 : 0;
    // The flag is already changed here. Switching on therefore shows the figure from the run if
    // there is one, and switching off leaves the last figure as the starting point for typing.
    showRow(row);
    v_.ETEnabled[static_cast<std::size_t>(row)] = !on;
    work_.SetSumEnergy(facts_);
    skrivKrav();
}

// Preselects the panel from the coefficient e now in row 9. The six values of kE all differ, so at
// most one pair matches: 0.07 marks several sides and moderate screening. Any other figure opens
// the panel with nothing chosen.
void FEBY12_PAMPresenter::OpenPanel() {
    const double e = num(v_.ET[9]);
    v_.Exposure = {}, v_.Screening = {};
    for (int s = 0; s < 3; ++s)
        for (int x = 0; x < 2; ++x)
            if (std::fabs(e - static_cast<double>(kE[s][x])) < 1e-6) {
                v_.Exposure[static_cast<std::size_t>(x)] = true;
                v_.Screening[static_cast<std::size_t>(s)] = true;
            }
    markKoeffs();
    v_.PanelVisible = true;
}

void FEBY12_PAMPresenter::SetExposure(int i, bool on) {
    if (i < 0 || i > 1) return;
    v_.Exposure[static_cast<std::size_t>(i)] = on;
    // Exposure is one choice of two, so the other box is cleared even when this one is switched
    // off.
    v_.Exposure[static_cast<std::size_t>(1 - i)] = false;
    markKoeffs();
}

void FEBY12_PAMPresenter::SetScreening(int i, bool on) {
    if (i < 0 || i > 2) return;
    for (int s = 0; s < 3; ++s) v_.Screening[static_cast<std::size_t>(s)] = s == i && on;
    markKoeffs();
}

// Reduces the boxes to at most one exposure and one screening, then marks the cells that pair
// selects. Cells 0..5 are kE row by row and cells 6 and 7 are kF. Heavy screening with one exposed
// side is s = 2 and x = 1, which marks cells 5 and 7.
void FEBY12_PAMPresenter::markKoeffs() {
    v_.CellRed = {};
    if (v_.Exposure[0]) v_.Exposure[1] = false;
    int s = -1;
    for (int k = 0; k < 3; ++k)
        if (v_.Screening[static_cast<std::size_t>(k)]) {
            s = k;
            break;
        }
    for (int k = 0; k < 3; ++k) v_.Screening[static_cast<std::size_t>(k)] = k == s;
    const int x = v_.Exposure[0] ? 0 : v_.Exposure[1] ? 1 : -1;
    v_.Ok1Visible = x >= 0 && s >= 0;
    if (v_.Ok1Visible) {
        v_.CellRed[static_cast<std::size_t>(s * 2 + x)] = true;
        v_.CellRed[static_cast<std::size_t>(6 + x)] = true;
    }
}

void FEBY12_PAMPresenter::PanelOk() {
    const int x = v_.Exposure[0] ? 0 : v_.Exposure[1] ? 1 : -1;
    int s = -1;
    for (int k = 0; k < 3; ++k)
        if (v_.Screening[static_cast<std::size_t>(k)]) s = k;
    if (x < 0 || s < 0) return;
    // Both coefficients go through SetET, so text, working copy, sum and diagram follow as if they
    // had been typed. Heavy screening and one exposed side enter 0.01 and 20.
    SetET(9, plain(kE[s][x]));
    SetET(10, plain(kF[x]));
    v_.PanelVisible = false;
}

void FEBY12_PAMPresenter::skrivKrav() {
    const float k1 = work_.Krav_Värmeförlusttal(facts_, table_);
    const float k2 = work_.Krav_MaxElFörbrukning(facts_);
    // Without facts from a run there is no heat loss to compare, so the label shows "-" and the
    // diagram column has no bar.
    const std::optional<float> vft = facts_ ? work_.VFTdvut(*facts_, table_) : std::nullopt;
    const auto requirement = [this](float k) {
        return Feby12Available(k) ? plain(k) : TextOrDefault(texts_, 10011, "Inget krav");
    };
    v_.Label6[0] = TextWith(texts_, 15912, "Max värmeförlusttal är %1", {requirement(k1)});
    v_.Label6[1] = TextWith(texts_, 15913, "Max energiförbrukning är %1", {requirement(k2)});
    v_.Label6[2] = TextWith(texts_, 15914, "Byggnadens värmeförlusttal är %1",
                            {vft ? FormatPattern(*vft, "0.00", sign_) : std::string("-")});
    v_.Label6[3] = TextWith(texts_, 15915, "Byggnadens energiförbrukning är %1", {FormatPattern(work_.E_sum_, "0.0", sign_)});
    // Rows shown by the boxes as they stand; the other rows always.
    v_.RowVisible.fill(true);
    // Shows the carriers that SetSumEnergy adds up: row 0 alone for electric heating, rows 0..3
    // for mixed, and otherwise row 2 alone.
    v_.RowVisible[0] = v_.ElVärmd || v_.Blandade;
    v_.RowVisible[1] = v_.Blandade;
    v_.RowVisible[2] = !v_.ElVärmd;
    v_.RowVisible[3] = v_.Blandade;
    v_.ET[4] = FormatPattern(work_.E_sum_, "0.0", sign_);
    v_.ETEnabled[4] = false;
    v_.Diagram = MakeFeby12Diagram(k1, vft, k2, work_.E_sum_, Passive(), sign_);
}

// ---- zero-energy house ----

FEBY12_NollPresenter::FEBY12_NollPresenter(const FEBY12_Nollenergihus_Class& project, const Feby12Facts* facts,
                                           NumericInputContext numbers)
    : numbers_(std::move(numbers)) {
    if (facts) factsCopy_ = *facts, facts_ = &*factsCopy_;
    sign_ = numbers_.decimalSign.empty() ? '.' : numbers_.decimalSign[0];
    work_.CopyOf(project);
    for (int i = 0; i < 4; ++i) {
        const auto u = static_cast<std::size_t>(i);
        // Each carrier is refreshed before its texts are made, so automatic rows open with the
        // last run's figures.
        const FEBY12_Nollenergihus_E_Class& c = refreshed(i);
        v_.AT[u] = c.Till_Auto != 0, v_.ETEnabled[u] = !v_.AT[u];
        v_.ET[u] = plain(c.Till);
        v_.AF[u] = c.Från_Auto != 0, v_.EFEnabled[u] = !v_.AF[u];
        v_.EF[u] = plain(c.Från);
        v_.Qvote[u] = plain(c.Qvote);
    }
    sumData();
}

std::string FEBY12_NollPresenter::plain(float x) const { return GeneralText(x, sign_); }

void FEBY12_NollPresenter::Commit(FEBY12_Nollenergihus_Class& target) {
    work_.DataChecked = true;
    target.CopyOf(work_);
}

// Gives the stored carrier for writing, without refreshing it. Rows outside 0..2 fall to cooling,
// so the setters check the range first.
FEBY12_Nollenergihus_E_Class& FEBY12_NollPresenter::carrier(int row) {
    switch (row) {
    case 0: return work_.E_el_;
    case 1: return work_.E_ö_;
    case 2: return work_.E_fjv_;
    default: return work_.E_kyla_;
    }
}

// Reads a carrier through its getter, which first fills in an automatic figure when there are
// facts. Cooling takes no facts.
const FEBY12_Nollenergihus_E_Class& FEBY12_NollPresenter::refreshed(int row) {
    switch (row) {
    case 0: return work_.E_el(facts_);
    case 1: return work_.E_ö(facts_);
    case 2: return work_.E_fjv(facts_);
    default: return work_.E_kyla();
    }
}

void FEBY12_NollPresenter::sumData() {
    // The three carriers that depend on the facts are refreshed first, because the sums below read
    // the stored fields directly.
    for (int i = 0; i < 3; ++i) refreshed(i);
    auto f = [this](double x) { return FormatPattern(x, "0.00", sign_); };
    v_.ET[4] = f(work_.E_Sum_Till());
    v_.EF[4] = f(work_.E_Sum_Från());
    v_.Bal = f(work_.E_Balans());
}

void FEBY12_NollPresenter::SetET(int row, const std::string& t) {
    if (row < 0 || row > 3) return;
    v_.ET[static_cast<std::size_t>(row)] = t;
    std::string s = t;
    // On a row still marked automatic this number lasts only until sumData refreshes it from the
    // facts.
    carrier(row).Till = static_cast<float>(Global::NumValue(s, numbers_));
    sumData();
}

void FEBY12_NollPresenter::SetEF(int row, const std::string& t) {
    if (row < 0 || row > 3) return;
    v_.EF[static_cast<std::size_t>(row)] = t;
    std::string s = t;
    carrier(row).Från = static_cast<float>(Global::NumValue(s, numbers_));
    sumData();
}

void FEBY12_NollPresenter::SetAT(int row, bool on) {
    if (row < 0 || row > 3) return;
    const auto u = static_cast<std::size_t>(row);
    v_.AT[u] = on, v_.ETEnabled[u] = !on;
    carrier(row).Till_Auto = on ? 1 : 0;
    // The flag is set before the refresh, since the getter fills in a figure only for automatic
    // rows. SetET then updates text and sums. Switching off changes no figure, so the sums still
    // hold.
    if (on) SetET(row, plain(refreshed(row).Till));
}

void FEBY12_NollPresenter::SetAF(int row, bool on) {
    if (row < 0 || row > 3) return;
    const auto u = static_cast<std::size_t>(row);
    v_.AF[u] = on, v_.EFEnabled[u] = !on;
    carrier(row).Från_Auto = on ? 1 : 0;
    // Takes the produced figure as stored, with no refresh from the facts, and enters it again so
    // that text and sums agree.
    if (on) SetEF(row, plain(carrier(row).Från));
}

}  // namespace kd7
