/*
 * Fills a measure's input page from its stored fields, and words the help sentences that compare
 * old and new building values. LayOutMeasurePage picks a layout by measure type, and the layout
 * helpers copy numbered fields into the texts, lists and check boxes with the same meaning. They
 * write visibility, captions and values straight into the caller's page, so whatever a layout does
 * not set stays as the page had it. RefreshMeasureHelp is a separate pass that needs no laid-out
 * page: it computes from the measure's fields and a MeasureHelpValues snapshot taken from the
 * building. Stored field numbers count from 1, while the arrays in the snapshot count from 0.
 */
#include "analysis/MeasurePageLayout.h"

#include "base/FormatPattern.h"
#include "base/NumericInput.h"
#include "model/envelope/BuildingInput.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kd7 {

namespace {

// Column edges of the period pages (twips).
constexpr int kFirstColumn = 4560;
constexpr int kSecondColumn = 5640;
// A unit stands 960 twips after the left edge of the last visible column: 4560 + 960 = 5520 with
// one column, 5640 + 960 = 6600 with two. Change these together with the column edges, or the unit
// text will no longer follow its box.
constexpr int kUnitsBehindFirst = 5520;
constexpr int kUnitsBehindSecond = 6600;

const char* const kUValue = "[W/m²·°C]";

// A language text with its built-in Swedish.
struct Word {
    int n;
    const char* swedish;
};
// The number is looked up in the given texts, and the Swedish wording steps in when they have no
// entry for it.
std::string T(const Texts& texts, Word w) { return TextOrDefault(texts, w.n, w.swedish); }

// A field beyond the measure's list reads "0" without growing the list:
// showing a measure leaves it as it was.
std::string Field(TotalAnalysÅtgärdClass& m, int i) { return i >= 1 && i <= m.DataAntal() ? m.Data(i) : "0"; }

// Writes a whole row without checking its number, so callers must pass a row the page has. The
// unit is set member by member so that its left position survives, because a braced assignment
// would reset it.
void Direct(MeasurePage& p, int row, const std::string& caption, const std::string& value, const std::string& unit) {
    p.label[row] = {true, caption};
    p.text[row] = {true, value};
    p.unit[row].visible = true;
    p.unit[row].text = unit;
}

// Only the visible flags change. The caption, value and unit text remain in the page and reappear
// if the row is shown again without new text.
void HideDirect(MeasurePage& p, int row) {
    p.label[row].visible = false;
    p.text[row].visible = false;
    p.unit[row].visible = false;
}

// The position is the index into the entries and counts from 0. With three entries a stored 2
// selects the last one, while 3 or -1 falls back to entry 0.
void ShowList(PageList& l, std::vector<std::string> entries, int position) {
    l.visible = true;
    l.entries = std::move(entries);
    // A stored choice the list cannot show shows the first entry; nothing is stored.
    l.position = position >= 0 && position < static_cast<int>(l.entries.size()) ? position : 0;
}

std::string Failure(int type, int sub, const Texts& texts) {
    return TextWith(texts, 12700, "Fel i initsiering av meny Typ =%1 Undertyp =%2",
                    {std::to_string(type), std::to_string(sub)});
}

// The climate-control page's list decides whether row 2's box is used.
void SfpChoice(MeasurePage& p) {
    // Entries 0 and 3 of SfpEntries need a typed number, a new value or a percentage. Entries 1
    // and 2 derive the reduction from the flow, so their box is hidden. The list must have been
    // filled first, as ShowList settles the position read here.
    const int k = p.listSort2.position;
    p.text[2].visible = k == 0 || k == 3;
}

// One sub-type of a period page: the sentence shown above the rows and the unit shared by all four
// of them.
struct PeriodSub {
    Word sentence;
    const char* unit;
};

// Lays out four rows with one or two value columns: fields 1 to 4 fill the first column, 5 to 8
// the second, and 9 and 10 hold the check boxes. An unknown sub-type returns false only after the
// boxes and the second column have been set, so the page is then partly changed. Taking the table
// as a reference to an array of four makes the compiler reject a table of another size.
bool PeriodPage(MeasurePage& p, int sub, TotalAnalysÅtgärdClass& m, char ds, const PeriodSub (&subs)[4],
                const Texts& texts) {
    // Both boxes are read before either is set.
    const int c1 = MeasureWhole(Field(m, 9));
    const int c2 = MeasureWhole(Field(m, 10));
    p.check.visible = true;
    p.check.value = c1;
    p.check2.visible = true;
    p.check2.value = c2;
    // A caption already on the page is kept, and the text is fetched only for an empty one.
    if (p.check.caption.empty()) p.check.caption = T(texts, {12701, "Sommar/Vinter eller Vardag/helg"});
    if (p.check2.caption.empty()) p.check2.caption = T(texts, {12702, "Olika för Sommar,Vinter ,Vardag och helg"});
    const bool two = c2 == 1;
    p.ava1 = p.ava2 = two;
    // The second column gets its values even while hidden, so they are there when it is shown. Box
    // n belongs to row n - 4: field 7 stands in row 3 and moves the unit of that row.
    for (int n = 5; n <= 8; ++n) {
        p.text[n] = {two, MeasureNum(Field(m, n), ds)};
        p.unit[n - 4].left = two ? kUnitsBehindSecond : kUnitsBehindFirst;
    }
    static constexpr Word week[4] = {
        {12703, "Dagtid vardag"}, {12704, "Nattid vardag"}, {12705, "Dagtid helg"}, {12706, "Nattid helg"}};
    static constexpr Word season[4] = {
        {12707, "Dagtid sommar"}, {12708, "Nattid sommar"}, {12709, "Dagtid vinter"}, {12710, "Nattid vinter"}};
    // The second box alone also selects the weekday and weekend captions. With c1 = 0 and c2 = 1
    // the rows use the week wording and both columns show; with c1 = 1 and c2 = 0 the wording is
    // the same but one column shows; with both 0 the season wording is used.
    const bool byWeek = c1 == 1 || c2 == 1;
    if (sub < 1 || sub > 4) return false;
    p.describe = {true, T(texts, subs[sub - 1].sentence)};
    // ShowRow leaves the unit's left position alone, so the positions chosen in the loop above
    // still hold afterwards.
    for (int n = 1; n <= 4; ++n)
        ShowRow(p, n, T(texts, byWeek ? week[n - 1] : season[n - 1]), MeasureNum(Field(m, n), ds), subs[sub - 1].unit,
                -1);
    return true;
}

// Lighting and appliances: the same four sub-types of electricity use.
constexpr PeriodSub kElectricitySubs[4] = {{{12740, "Ange faktor för minskad elförbrukning"}, "[-]"},
                                           {{10655, "Ange ny elförbrukning"}, "[W]"},
                                           {{12741, "Ange borttagen elförbrukning"}, "[W]"},
                                           {{12742, "Ange minskad elförbrukning med en viss procentsats"}, "[%]"}};
constexpr Word kPerYearM2{12758, "[kWh/år.m²]"};

// Types 2, 4, 5: the U-value rows.
bool EnvelopeRow(MeasurePage& p, int type, int sub, TotalAnalysÅtgärdClass& m, char ds, const Texts& texts) {
    if (sub < 1 || sub > 5) return false;
    // Sub-types 2, 3 and 5 name the part: the wall (facade), the roof, the ground slab.
    static constexpr Word part[6][3] = {
        {}, {}, {{12712, "Ange U-värde för material som adderas till vägg"}, {12715, "Ange nytt U-värde för vägg"},
                 {12719, "Ange mm mineralull(0.037) som adderas till fasaden"}},
        {},
        {{12713, "Ange U-värde för material som adderas till tak"}, {12716, "Ange nytt U-värde för tak"},
         {12720, "Ange mm mineralull(0.037) som adderas till taket"}},
        {{12714, "Ange U-värde för material som adderas till bottenplatta"}, {12717, "Ange nytt U-värde för bottenplatta"},
         {12721, "Ange mm mineralull(0.037) som adderas till bottenplattan"}}};
    // The three words are ordered as added material, new U-value and added insulation, which are
    // sub-types 2, 3 and 5. Sub-types 1 and 4 read the same for every part and take their captions
    // in the switch.
    const auto& w = part[type];
    std::string caption, unit;
    switch (sub) {
        case 1: caption = T(texts, {12711, "Ange förhållande mellan nytt U-värde och gammalt"}); unit = "[-]"; break;
        case 2: caption = T(texts, w[0]); unit = kUValue; break;
        case 3: caption = T(texts, w[1]); unit = kUValue; break;
        case 4: caption = T(texts, {12718, "Ange förbättring av U-värde"}); unit = "[%]"; break;
        default: caption = T(texts, w[2]); unit = "[mm]"; break;
    }
    Direct(p, 1, caption, MeasureNum(Field(m, 1), ds), unit);
    return true;
}

}  // namespace

// Copies the present values out of the building, so the page code can work without the building
// itself. Doors are stored from index 0 and are read later as facade number minus 1.
MeasureHelpValues MeasureHelpValuesOf(const BuildingInput& b) {
    MeasureHelpValues v;
    v.wallU = b.Bv_Wall(0, 2);
    v.windowU = b.Bv_Window(0, 2);
    v.roofU = b.Bv_Roof(2);
    v.baseU = b.Bv_Base(2);
    v.leaking = b.Bv_Leaking;
    v.leaking2 = b.Bv_Leaking2;
    for (int d = 0; d < 4; ++d) {
        v.doorU[d] = b.Bv_PortUVal(d);
        v.doorArea[d] = b.Bv_PortArea(d);
    }
    return v;
}

// Entry 0 means no place, so the list index equals the place number: a stored 7 selects place 7.
// Inserting an entry before the places would shift the meaning of stored choices.
std::vector<std::string> PlaceEntries(const Texts& texts) {
    std::vector<std::string> e{T(texts, {12722, "Lägg inte in ett nytt system"})};
    for (int k = 1; k <= 25; ++k) e.push_back(TextWith(texts, 12723, "på plats nr %1", {std::to_string(k)}));
    return e;
}

// Follows the same numbering as PlaceEntries, with entry 0 for removing nothing and entry k for
// the unit on place k.
std::vector<std::string> RemovalEntries(const Texts& texts) {
    std::vector<std::string> e{T(texts, {12724, "Ta inte bort något system"})};
    for (int k = 1; k <= 25; ++k) e.push_back(TextWith(texts, 12725, "enhet på plats nr %1", {std::to_string(k)}));
    return e;
}

std::vector<std::string> UnitEntries(const Texts& texts) {
    return {"%", T(texts, {3643, "MWh/år"}), T(texts, {12312, "kWh/m².år"})};
}

// The order is part of the stored data and of SfpChoice, which tests for indexes 0 and 3.
// Reordering the entries would show the box for the wrong choice.
std::vector<std::string> SfpEntries(const Texts& texts) {
    return {T(texts, {12726, "Nytt värde i W/l/s"}), T(texts, {12727, "minskning enligt flödesminskning upphöjt till 1.5"}),
            T(texts, {12728, "minskning enligt flödesminskning"}), T(texts, {12729, "minskning i %"})};
}

// The stored text is parsed to a number and written again, so what appears is the number in the
// chosen decimal sign and not the stored spelling. Text that must stay as typed, such as a file
// name, must not pass through here.
std::string MeasureNum(std::string_view text, char decimalSign) { return GeneralText(NumValueH(text), decimalSign); }

// Narrows to float without leaving its range, since converting a double beyond that range is
// undefined in C++. A finite 1e300 becomes the largest float, while infinity and NaN become 0.
float MeasureSingle(double value) {
    constexpr double top = std::numeric_limits<float>::max();
    if (!std::isfinite(value)) return 0;
    return static_cast<float>(std::clamp(value, -top, top));
}

// Reads a stored choice or check box as a whole number, giving 0 for anything not finite or beyond
// 32767 in either direction. The limit is tested before rounding, so 32767.4 gives 0. In the
// default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int MeasureWhole(std::string_view text) {
    const double v = Global::ValDot(text);
    if (!std::isfinite(v) || std::fabs(v) > 32767) return 0;
    return static_cast<int>(std::nearbyint(v));
}

std::string RowMessage(int row) { return "Wrong index in TotalAnalyticAss:Show:Step" + std::to_string(row); }

// Fills one row and returns an empty string, or a message when the row is out of range. The
// caption and unit may go to another row through labelRow: -1 means the same row, and a number
// outside the page rows, such as 0, writes neither. They are written before the row is checked, so
// a bad row with a valid labelRow still changes the label.
std::string ShowRow(MeasurePage& page, int row, std::string caption, std::string value, std::string unit,
                    int labelRow) {
    const int r = labelRow == -1 ? row : labelRow;
    if (r >= 1 && r <= kPageRows) {
        page.label[r] = {true, std::move(caption)};
        page.unit[r].visible = true;
        page.unit[r].text = std::move(unit);
    }
    if (row < 1 || row > kPageRows) return RowMessage(row);
    page.text[row] = {true, std::move(value)};
    return {};
}

// Accepts rows 1 to 6 and returns the message for others, leaving the page untouched. HideDirect
// does the same work without the check.
std::string HideRow(MeasurePage& page, int row) {
    if (row < 1 || row > 6) return RowMessage(row);
    HideDirect(page, row);
    return {};
}

namespace {

// A ventilation system from its file, or a new flow or efficiency and SFP.
bool LayOutVentilationPage(MeasurePage& p, int sub, TotalAnalysÅtgärdClass& m, char ds, const Texts& texts) {
    auto word = [&](Word w) { return T(texts, w); };
    auto num = [&](int i) { return MeasureNum(Field(m, i), ds); };
    if (sub < 1 || sub > 6) return false;
    if (sub == 1) {
        p.label[0] = {true, word({12735, "Ange fil till lagrat ventilationssystem"})};
        p.fileText = {true, Field(m, 1)};
        p.fileButton = true;
        for (int n = 1; n <= 3; ++n) HideDirect(p, n);
        p.listSort2.visible = false;
    } else {
        p.label[0].visible = false;
        p.fileText.visible = false;
        p.fileButton = false;
        // Sub-type 2 asks for an efficiency in percent; sub-types 3 to 6 ask for a maximum flow.
        // The same flag picks both the caption and the unit of row 1, which keeps them in
        // agreement.
        const bool flow = sub != 2;
        p.label[1] = {true, flow ? word({12736, "Nytt maxflöde"}) : word({12737, "Ny Verkningsgrad"})};
        p.label[2] = {true, word({12738, "minskning av SFP"})};
        p.label[3] = {false, word({3257, "Fullflöde "})};
        p.text[1] = {true, num(1)};
        p.text[2] = {true, num(2)};
        p.text[3].visible = false;
        // Row 3 stays hidden but is loaded with field 3. Sub-type 3 is the exception: its row 3
        // keeps the text and unit it had before.
        if (sub != 3) p.text[3].text = num(3);
        p.unit[1].visible = true;
        p.unit[1].text = flow ? "[l/s.m²]" : "[%]";
        if (sub == 5) {
            // A new SFP value is a percentage of its own: the unit shows, the list does not.
            p.unit[2] = {true, "[%]", p.unit[2].left};
            p.listSort2.visible = false;
        } else {
            p.unit[2].visible = false;
            ShowList(p.listSort2, SfpEntries(texts), MeasureWhole(GeneralText(NumValueH(Field(m, 4)))));
            // This has to follow both the filling of the list and the line that shows the box in
            // row 2, because it may hide that box again.
            SfpChoice(p);
        }
        p.unit[3].visible = false;
        if (sub != 3) p.unit[3].text = "[l/s.m²]";
    }
    return true;
}

// A heating system, or a part of one, from its file; the place of a new unit and the unit it replaces.
bool LayOutHeatingPage(MeasurePage& p, int sub, TotalAnalysÅtgärdClass& m, const Texts& texts) {
    auto word = [&](Word w) { return T(texts, w); };
    if (sub < 1 || sub > 4) return false;
    const bool file = sub != 3, place = sub == 2 || sub == 4, removal = sub == 2 || sub == 3;
    p.label[1] = {file, sub == 1 ? word({12743, "Ange fil till lagrat uppvärmningssystem"})
                                 : word({12744, "Ange fil till lagrat uppvärmningssystemsdel"})};
    p.text[1] = {file, Field(m, 1)};  // a file name, as stored
    p.fileButton = file;
    p.label[3] = {place, word({12745, "Plats för ny enhet"})};
    if (place) ShowList(p.list[1], PlaceEntries(texts), MeasureWhole(Field(m, 5)));
    else p.list[1].visible = false;
    p.label[4] = {removal, word({12746, "Gammal enhet att ta bort"})};
    if (removal) ShowList(p.list[2], RemovalEntries(texts), MeasureWhole(Field(m, 6)));
    else p.list[2].visible = false;
    return true;
}

// The indoor temperatures' increases or new values, for workdays and weekends alike or each.
bool LayOutIndoorTemperaturePage(MeasurePage& p, int sub, TotalAnalysÅtgärdClass& m, char ds, const Texts& texts) {
    auto word = [&](Word w) { return T(texts, w); };
    auto num = [&](int i) { return MeasureNum(Field(m, i), ds); };
    p.check.visible = true;
    if (p.check.caption.empty()) p.check.caption = word({12747, "Olika temperaturer vardag helg"});
    p.check.value = MeasureWhole(Field(m, 7));
    const bool both = p.check.value == 1;
    for (int n : {2, 4, 6}) p.text[n].visible = both;
    p.vardag = p.helg = both;
    // With two columns the unit moves one column width to the right of the second edge: 2 * 5640 -
    // 4560 = 6720. With one column it stands at the second edge itself, 5640.
    const int left = both ? 2 * kSecondColumn - kFirstColumn : kSecondColumn;
    for (int n = 1; n <= 3; ++n) p.unit[n].left = left;
    if (sub < 1 || sub > 2) return false;
    static constexpr Word inc[3] = {{12748, "Ökning av max Inomhustemperatur"},
                                    {12749, "Ökning av börvärde inomhus kyla"},
                                    {12750, "Ökning av min Inomhustemperatur"}};
    static constexpr Word abs[3] = {
        {12751, "Max Inomhustemperatur"}, {12752, "Börvärde inomhus kyla"}, {12753, "Min Inomhustemperatur"}};
    for (int r = 1; r <= 3; ++r) {
        p.label[r] = {true, word(sub == 1 ? inc[r - 1] : abs[r - 1])};
        p.text[2 * r - 1] = {true, num(2 * r - 1)};
        // Only the text is set, since the second column's visibility was decided above by the
        // check box.
        p.text[2 * r].text = num(2 * r);
        p.unit[r].visible = true;
        p.unit[r].text = "[°C]";
    }
    return true;
}

// The sun shading's factors, at low and high temperatures, or their temperatures.
bool LayOutSunShadePage(MeasurePage& p, int sub, TotalAnalysÅtgärdClass& m, char ds, const Texts& texts) {
    auto word = [&](Word w) { return T(texts, w); };
    auto num = [&](int i) { return MeasureNum(Field(m, i), ds); };
    p.doit = {true, word({12759, "Läs in aktuell solskydd"})};
    ShowRow(p, 1, word({12760, "Direkt"}), num(1), word({12762, "Solkydd vid låg temperatur"}), -1);
    ShowRow(p, 2, word({12761, "Diffus"}), num(2), word({12763, "Solkydd vid hög temperatur"}), -1);
    ShowRow(p, 3, "", num(3), "-", -1);
    ShowRow(p, 4, "", num(4), "-", -1);
    p.heading = word({10563, "Solskydd"});
    if (sub < 1 || sub > 4) return false;
    // Must come after the ShowRow calls for rows 3 and 4, which write a plain dash into the same
    // units.
    p.unit[3].text = p.unit[4].text = sub == 4 ? "[%]" : "[-]";
    if (sub == 3) {
        ShowRow(p, 5, word({1064, "Temperatur"}), num(5), "[°C]", -1);
        ShowRow(p, 6, "", num(6), "[°C]", -1);
    } else {
        HideRow(p, 5);
        HideRow(p, 6);
    }
    return true;
}

// The extra heat and cooling, absolute or relative, by day part and by temperature difference.
bool LayOutExtraHeatPage(MeasurePage& p, TotalAnalysÅtgärdClass& m, char ds, const Texts& texts) {
    auto word = [&](Word w) { return T(texts, w); };
    auto num = [&](int i) { return MeasureNum(Field(m, i), ds); };
    if (p.doit.text.empty()) p.doit.text = word({10575, "Sätt in aktuella data"});
    p.doit.visible = true;
    static constexpr Word cap[8] = {
        {12764, "Absolut mängd extra radiatorervärme"}, {12765, "Relativ mängd extra radiatorervärme"},
        {12766, "Absolut mängd extra ventilationsvärme"}, {12767, "Relativ mängd extra ventilationsvärme"},
        {12768, "Absolut mängd extra kyla"}, {12769, "Relativ mängd extra kyla"},
        {12770, "Absolut mängd extra varmvattenenergi"}, {12771, "Relativ mängd extra varmvattenenergi"}};
    for (int k = 1; k <= 8; ++k) {
        const std::string unit = k % 2 == 1 ? word(kPerYearM2) : "[%]";
        if (k <= 2) {
            ShowRow(p, 2 * k - 1, word(cap[k - 1]), num(2 * k - 1), unit, k);
            // Label row 0 lies outside the page rows, so this call sets the night value without
            // touching the caption and unit written just before.
            ShowRow(p, 2 * k, "", num(2 * k), "", 0);
        } else {
            // The unfinished rows lie under their cover: they keep the
            // measure's values (never "0") but stay out of sight.
            p.label[k].text = word(cap[k - 1]);
            p.unit[k].text = unit;
            p.text[2 * k - 1].text = num(2 * k - 1);
            p.text[2 * k].text = num(2 * k);
        }
    }
    p.check = {true, word({12772, "Olika för dag och natt"}), MeasureWhole(MeasureNum(Field(m, 17)))};
    const bool night = p.check.value == 1;
    // Runs after the loop because ShowRow makes boxes 2 and 4 visible, and they must disappear
    // again when day and night share one value.
    for (int n = 2; n <= 4; n += 2) p.text[n].visible = night;
    p.dag = p.natt = night;
    p.check2 = {true, word({17162, "Fördelning efter temperaturdifferans ute och inne (gäller ej för varmvatten)"}),
                MeasureWhole(MeasureNum(Field(m, 18)))};
    return true;
}

// The air leakage: a factor, a change, new values or a percentage.
bool LayOutAirLeakagePage(MeasurePage& p, int sub, TotalAnalysÅtgärdClass& m, char ds, const Texts& texts) {
    auto word = [&](Word w) { return T(texts, w); };
    auto num = [&](int i) { return MeasureNum(Field(m, i), ds); };
    p.doit = {false, word({12777, "Läs in aktuella luftläckage värden"})};
    if (sub < 1 || sub > 4) return false;
    static constexpr Word sentence[4] = {
        {12778, "Ange hur mycket tätare byggnaden blir efter åtgärden i faktor av ursprungligt läckage."},
        {12779, "Ange minskningen i läckage i omsättningar per timme pga tätningen."},
        {12780, "Ange nya värden på luftläckage i byggnad."},
        {12781, "Ange hur mycket tätare byggnaden blir efter åtgärden i procent av ursprungligt läckage."}};
    p.describe = {true, word(sentence[sub - 1])};
    const std::string perHour = word({12784, "[oms/h]"});
    if (sub == 3) {
        ShowRow(p, 1, word({12782, "Läckage vid liten tempdiff"}), num(1), perHour, -1);
        ShowRow(p, 2, word({12783, "Läckage vid stor tempdiff"}), num(2), perHour, -1);
    } else {
        // The third unit is an empty filler that keeps the index equal to sub - 1; sub-type 3
        // never reaches this branch.
        const std::string unit[4] = {"[-]", perHour, "", "[%]"};
        ShowRow(p, 1, word({12785, "Ange minskning av läckage"}), num(1), unit[sub - 1], -1);
        HideRow(p, 2);
    }
    return true;
}

}  // namespace

namespace {

// Type 1: the heat, electricity and district-cooling savings, each with its unit.
void LayOutEnergySavingsPage(MeasurePage& p, TotalAnalysÅtgärdClass& m, char ds, const Texts& texts) {
    auto word = [&](Word w) { return T(texts, w); };
    auto num = [&](int i) { return MeasureNum(Field(m, i), ds); };
    static constexpr Word captions[4] = {{0, ""},
                                         {12730, "Besparing av värme"},
                                         {12731, "Besparing av el"},
                                         {12732, "Besparing av fjärrkyla"}};
    for (int n = 1; n <= 3; ++n) {
        if (p.label[n].text.empty()) p.label[n].text = word(captions[n]);
        p.label[n].visible = true;
        p.text[n] = {true, num(n)};
        ShowList(p.list[n], UnitEntries(texts), MeasureWhole(Field(m, n + 4)));
    }
}

// Type 17: the doors' U-value, with their areas by facade.
void LayOutDoorPage(MeasurePage& p, TotalAnalysÅtgärdClass& m, const MeasureHelpValues& b, char ds, const Texts& texts) {
    auto word = [&](Word w) { return T(texts, w); };
    auto num = [&](int i) { return MeasureNum(Field(m, i), ds); };
    p.doit = {true, word({12786, "Läs in aktuella dörrar"})};
    Direct(p, 1, word({4159, "U-värde"}), num(1), kUValue);
    HideDirect(p, 2);
    HideDirect(p, 3);
    for (int k = 1; k <= 4; ++k) p.info[k] = FormatPattern(b.doorArea[k - 1], "0.0", ds) + " m²";
}

}  // namespace

// Returns the outcome while the page itself is changed in place. On success laidOut and commonEnd
// are set; on an unknown type or sub-type the outcome carries a message and commonEnd is false. A
// failed call neither sets nor clears laidOut, and may have changed part of the page. The caller
// should go on with the returned subSelTyp, since types 1 and 14 force it to 1.
LayoutOutcome LayOutMeasurePage(MeasurePage& p, int type, int sub, TotalAnalysÅtgärdClass& m,
                                const MeasureHelpValues& b, char ds, const Texts& texts) {
    LayoutOutcome out;
    out.subSelTyp = sub;
    auto word = [&](Word w) { return T(texts, w); };
    // Reads the sub-type from the outcome, so a case that overrides it must do so before failing
    // for the message to name the one used.
    auto fail = [&] {
        out.message = Failure(type, out.subSelTyp, texts);
        out.commonEnd = false;
        return out;
    };
    auto num = [&](int i) { return MeasureNum(Field(m, i), ds); };
    switch (type) {
        case 1:
            out.subSelTyp = 1;  // both sub-types give the same page
            LayOutEnergySavingsPage(p, m, ds, texts);
            break;
        case 2:
            if (!EnvelopeRow(p, 2, sub, m, ds, texts)) return fail();
            Direct(p, 2, word({12733, "Minskning av luftläckage i byggnaden pga åtgärden"}), num(2), "[%]");
            break;
        case 3:
            if (sub != 1) return fail();
            p.doit = {true, word({12734, "Läs in aktuellt fönster"})};
            Direct(p, 1, word({855, "Solfaktor"}), num(1), "[-]");
            Direct(p, 2, word({4159, "U-värde"}), num(2), kUValue);
            Direct(p, 3, word({2501, "Glasandel"}), num(3), "[%]");
            break;
        case 4:
        case 5:
            if (!EnvelopeRow(p, type, sub, m, ds, texts)) return fail();
            p.doit = {true, word({10575, "Sätt in aktuella data"})};  // fills the U-value on sub-type 1
            break;
        case 6:
            if (!LayOutVentilationPage(p, sub, m, ds, texts)) return fail();
            break;
        case 7: {
            if (!PeriodPage(p, sub, m, ds, kElectricitySubs, texts)) return fail();
            break;
        }
        case 8:
            if (!LayOutHeatingPage(p, sub, m, texts)) return fail();
            break;
        case 9: {
            if (!PeriodPage(p, sub, m, ds, kElectricitySubs, texts)) return fail();
            break;
        }
        case 10:
            if (!LayOutIndoorTemperaturePage(p, sub, m, ds, texts)) return fail();
            break;
        case 11: {
            static constexpr Word cap[4] = {{12754, "Ange förhållande mellan ny varmvattenförbrukning och gammal"},
                                            {12755, "Ange minskning av varmvattenförbrukning"},
                                            {12756, "Ange ny varmvattenförbrukning"},
                                            {12757, "Ange minskning av varmvattenförbrukning i procent"}};
            if (sub < 1 || sub > 4) return fail();
            const std::string unit[4] = {"[-]", word(kPerYearM2), word(kPerYearM2), "[%]"};
            ShowRow(p, 1, word(cap[sub - 1]), num(1), unit[sub - 1], -1);
            break;
        }
        case 12:
            if (!LayOutSunShadePage(p, sub, m, ds, texts)) return fail();
            break;
        case 13:
            // Ends without a message, unlike a failure, and leaves laidOut as it was.
            out.commonEnd = false;
            return out;  // no sub-types: nothing to lay out
        case 14:
            out.subSelTyp = 1;
            if (!LayOutExtraHeatPage(p, m, ds, texts)) return fail();
            break;
        case 15: {
            static constexpr PeriodSub subs[4] = {
                {{12773, "Ange faktor för minskad personförbrukning"}, "[-]"},
                {{12774, "Ange ny personförbrukning"}, "[W]"},
                {{12775, "Ange borttagen personförbrukning"}, "[W]"},
                {{12776, "Ange minskad personförbrukning med en viss procentsats"}, "[%]"}};
            if (!PeriodPage(p, sub, m, ds, subs, texts)) return fail();
            break;
        }
        case 16:
            if (!LayOutAirLeakagePage(p, sub, m, ds, texts)) return fail();
            break;
        case 17:
            LayOutDoorPage(p, m, b, ds, texts);
            break;
        default:
            return fail();
    }
    p.laidOut = true;
    out.commonEnd = true;
    return out;
}

// Rewrites only the help texts belonging to the type: type 2 uses help1 and help2, type 17 the
// four facade texts, and the rest the common help text. Types without help leave the page alone.
void RefreshMeasureHelp(MeasurePage& p, int type, int sub, TotalAnalysÅtgärdClass& m, const MeasureHelpValues& b,
                        float share, float area, char ds, const Texts& texts) {
    // A field that is 0 or not filled in is replaced by the given tiny number, so the formulas
    // have a nonzero operand while the rounded result still reads as for 0.
    auto value = [&](int i, double zero) {
        const double f = NumValueH(Field(m, i));
        return f == 0 ? zero : f;
    };
    // 1/x where x may be 0: an infinite resistance gives a U-value of 0.
    auto inv = [](double x) { return x == 0 ? std::numeric_limits<double>::infinity() : 1 / x; };
    auto fmt = [&](double x, const char* pattern) { return FormatPattern(x, pattern, ds); };
    auto uText = [&](double u, double n) {
        return TextWith(texts, 12787, "Gammalt U-värde är %1 [W/m²·°C] Nytt U-värde blir %2 [W/m²·°C]",
                        {fmt(u, "0.00"), fmt(n, "0.00")});
    };
    // Gives the old and new U-value for an envelope part, or an empty text for an unknown
    // sub-type, which clears the help. From an old value of 0.50, a factor of 0.8 gives 0.40, and
    // an improvement of 20 percent gives 0.40 as well.
    auto envelope = [&](double u, double f) -> std::string {
        switch (sub) {
            case 1: return uText(u, u * f);
            // Layers add by resistance, the inverse of the U-value: 0.50 with a layer of 0.50
            // gives 1 / (2 + 2) = 0.25. An old value of 0 makes the sum infinite and the result 0.
            case 2: return uText(u, inv(inv(u) + inv(f)));
            case 3: return uText(u, f);
            case 4: return uText(u, u * (1 - f / 100));
            case 5: {
                // Millimetres divided by the conductivity 0.037 and by 1000 give the resistance of
                // the added insulation. For 37 mm it is 1.0, so an old 0.50 becomes 1 / (2 + 1) =
                // 0.33, and the layer alone is shown as 1.000.
                const double r = f / 0.037 / 1000;
                const double n = inv(inv(u) + r);
                return TextWith(texts, 12788, "Gammalt U-värde är %1 [W/m²·°C] Nytt(addera %2 blir %3 [W/m²·°C]",
                                {fmt(u, "0.00"), fmt(inv(r), "0.000"), fmt(n, "0.00")});
            }
            default: return {};
        }
    };
    // Builds two sentences parted by a carriage return. The first sets n1 against the ordinary
    // leakage, the second n2 against the leakage at a large temperature difference, so the
    // arguments must keep that order.
    auto leak = [&](double n1, double n2) {
        return TextWith(texts, 12789, "Gammalt läckage är %1 [oms/tim] Nytt läckage blir %2 [oms/tim] ",
                        {fmt(b.leaking, "0.00"), fmt(n1, "0.00")}) +
               "\r" +
               TextWith(texts, 12790, "Gammalt läckage är vid stor tempdiff %1 [oms/tim] Nytt läckage blir här blir %2 [oms/tim] ",
                        {fmt(b.leaking2, "0.00"), fmt(n2, "0.00")});
    };
    switch (type) {
        case 2:
            p.help1 = envelope(b.wallU, value(1, 0.00001));
            p.help2.clear();
            break;
        case 3: p.help = sub == 1 ? uText(b.windowU, value(2, 1e-20)) : std::string(); break;
        case 4: p.help = envelope(b.roofU, value(1, 1e-20)); break;
        case 5: p.help = envelope(b.baseU, value(1, 1e-20)); break;
        case 14:
        case 15:
            // Sub-type 1 blanks the text and 2 shows the area without decimals; other sub-types
            // keep the text already there.
            if (sub == 1) p.help = " ";
            else if (sub == 2) p.help = TextWith(texts, 12791, "Ytan blir för denna byggnad %1 m²", {fmt(area, "0")});
            break;
        case 16: {
            const double f = value(1, 1e-20), g = value(2, 1e-20);
            const double l = b.leaking, l2 = b.leaking2;
            switch (sub) {
                case 1: p.help = leak(l * f, l2 * f); break;
                case 2:
                case 3: p.help = leak(f, g); break;
                case 4: p.help = leak(l * (1 - f / 100), l2 * (1 - f / 100)); break;
                default: break;
            }
            break;
        }
        case 17: {
            // Read directly, so a U-value of 0 counts as 0 and gets no tiny replacement.
            const double u = NumValueH(Field(m, 1));
            for (int d = 1; d <= 4; ++d) {
                // The new facade value is an average weighted by the part of the doors replaced.
                // With w = 0.25, an old 2.0 and a new 1.0 give 2.0 * 0.75 + 1.0 * 0.25 = 1.75; w =
                // 0 keeps the old value and w = 1 gives the new one.
                const double w = static_cast<double>(m.fasad(d)) * share;
                const float ud = MeasureSingle(b.doorU[d - 1] * (1 - w) + u * w);
                p.infoU[d] = TextWith(texts, 12792, "Uvärde=%1", {FormatPattern(ud, "0.00", ds)});
            }
            break;
        }
        default: break;
    }
}

}  // namespace kd7
