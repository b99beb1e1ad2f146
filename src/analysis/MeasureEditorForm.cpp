/*
 * Holds the state of an editor for one measure, without drawing anything. The constructor copies
 * the measure, the group tables and the service lives out of the analysis; edits then change these
 * copies, and Ok writes them back together. A type choice leads to a sub-type choice, which lays
 * out the page from the measure, and later edits store their value in the measure and refresh the
 * help and cost texts. The panels for details and zones remember the values they opened with so
 * that they can be cancelled. Texts shown to the user live in the head, page and panel structures
 * beside the measure's own values.
 */
#include "analysis/MeasureEditorForm.h"

#include "analysis/MeasureDescription.h"
#include "base/FormatPattern.h"
#include "climate/horizon/ShadingFactor.h"
#include "files/SystemFile.h"
#include "platform/Errors.h"
#include "model/envelope/BuildingInput.h"
#include "model/ventilation/VentilationState.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

// A stored position the list cannot show shows the first entry.
int Shown(double position, std::size_t count) {
    // A value that is not finite must be caught before the conversion to int, which is undefined
    // for it. In a list of 5, the positions 7 and -1 both show entry 0, and an empty list gives 0
    // as well. The stored value itself is not corrected.
    if (!std::isfinite(position)) return 0;
    const double r = std::nearbyint(position);
    return r >= 0 && r < static_cast<double>(count) ? static_cast<int>(r) : 0;
}

}  // namespace

// Collects the building's present figures that InsertCurrentValues can put into the boxes. Without
// a ventilation state the loss fields keep their initial values; the rest is read from the
// building alone.
MeasureCurrentValues MeasureCurrentValuesOf(const BuildingInput& b, const VentilationState* ventilation,
                                            int shadeSelector) {
    MeasureCurrentValues c;
    for (int k = 0; k < 4; ++k) c.window[k] = b.Bv_Window(0, k);
    c.roofU = b.Bv_Roof(2);
    c.baseU = b.Bv_Base(2);
    // The shading tables count their rows from -1, so the selector is the row itself.
    const int r = std::clamp(shadeSelector, -1, 4);
    for (int j = 0; j < 2; ++j) {
        c.shadeDir[j] = b.Bv_ShadeFaktorDir(r, j);
        c.shadeDiff[j] = b.Bv_ShadeFaktorDiff(r, j);
        c.shadeOn[j] = b.Bv_ShadeOnTemp(r, j);
    }
    if (ventilation) {
        // All 32 flat loss values are taken over in storage order. InsertCurrentValues later picks
        // the sixteen that the page shows and puts them in the page's order.
        for (int e = 0; e < 32; ++e) c.loss[static_cast<std::size_t>(e)] = ventilation->ExtraLossFlat(e);
        c.lossDaySet = ventilation->Ll_ExtraLossDaySplit;
        c.lossDistribution = ventilation->Ll_ExtraLossDistrib;
    }
    c.leaking = b.Bv_Leaking;
    c.leakingLarge = b.Bv_Leaking2;
    // The doors' common U-value is weighted by area: 2 m² at 1.0 and 6 m² at 2.0 give (2 + 12) / 8
    // = 1.75. Directions without door area are left out.
    double area = 0, ua = 0;
    for (int d = 0; d < 4; ++d)
        if (b.Bv_PortArea(d) > 0) {
            area += b.Bv_PortArea(d);
            ua += static_cast<double>(b.Bv_PortArea(d)) * b.Bv_PortUVal(d);
        }
    // With no door area at all there is nothing to divide by, so the first direction's U-value is
    // used as it stands.
    c.doorU = area > 0 ? static_cast<float>(ua / area) : b.Bv_PortUVal(0);
    return c;
}

namespace {
std::string_view WithoutFolder(std::string_view path) {
    // Accepts both kinds of slash and cuts after the last one. The result is a view into the
    // caller's path and must not outlive it.
    const auto slash = path.find_last_of("\\/");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

void RemoveEvery(std::string& s, std::string_view what) {
    // The search goes on from the place of the erasure, since the rest of the text has moved down
    // to it. The text to remove must not be empty: an empty one is found again at the same place
    // and the loop would not end.
    for (auto at = s.find(what); at != std::string::npos; at = s.find(what, at)) s.erase(at, what.size());
}
}  // namespace

std::string ShortName(std::string_view path) {
    // Only the project extension goes: a dot inside a name ("Hus 1.5") is the user's.
    std::string name(WithoutFolder(path));
    // Just these two spellings are removed, so "Hus.Kd7" keeps its ending.
    RemoveEvery(name, ".KD7");
    RemoveEvery(name, ".kd7");
    return name;
}

std::string FileTitleOf(std::string_view path) {
    const std::string_view name = WithoutFolder(path);
    // Cuts at the last dot, unlike ShortName: "Luft.2.kds" becomes "Luft.2", but a name "Hus 1.5"
    // without an extension would become "Hus 1". A name without a dot is returned whole.
    return std::string(name.substr(0, name.rfind('.')));
}

// Opens an existing measure, or starts a new one when the number lies outside 1..AntalÅtgärder.
// The order matters: group tables, service lives and type names must be in place before the first
// ChooseType, and the head's list positions are set after it.
MeasureEditorForm::MeasureEditorForm(const TotalAnalysClass& analysis, int measure, MeasureEditorSetup setup)
    : analysis_(analysis), setup_(setup) {
    adding_ = measure < 1 || measure > analysis.AntalÅtgärder;
    // The number is fixed here and used again in Ok. With 4 measures in the analysis, a new one
    // gets number 5.
    nr_ = adding_ ? analysis.AntalÅtgärder + 1 : measure;
    fixedPlaces_ = PlacementTexts(analysis.AntalÅtgärder, setup_.texts);
    for (int k = 1; k <= 3; ++k)
        for (int g = 0; g <= 25; ++g) {
            auto& a = const_cast<TotalAnalysClass&>(analysis);  // the tables' readers are not const
            gruppnamn_[k][g] = a.Gruppnamn(k, g);
            gruppKostnad_[k][g] = a.GruppKostnad(k, g);
            gruppKostnadsSort_[k][g] = a.GruppKostnadsSort(k, g);
        }
    antalBrukstider_ = analysis.AntalBrukstider;
    // At least class 1 is read even when the count is 0; the block below then replaces what was
    // read. The upper limit is the highest class number Ok writes.
    const int lives = std::max(1, std::min<int>(antalBrukstider_, 255));
    for (int k = 1; k <= lives; ++k) {
        brukstidsTid_.push_back(analysis.BrukstidsTid(k));
        brukstidsFärg_.push_back(const_cast<TotalAnalysClass&>(analysis).BrukstidsFärg(k));
    }
    if (antalBrukstider_ < 1) {
        // An analysis without service lives gets one; it reaches the analysis at OK.
        antalBrukstider_ = 1;
        brukstidsTid_ = {30};
        brukstidsFärg_ = {255};
    }

    work_ = std::make_unique<TotalAnalysÅtgärdClass>();
    if (adding_) {
        // The new measure points at the caller's analysis, which must therefore live for as long
        // as the measure uses its parent.
        work_->Parent = &analysis;
        work_->nr = static_cast<std::int16_t>(nr_);
    } else {
        work_->CopyOf(analysis.Åtgärd(nr_));
    }
    for (int t = 1; t <= analysis.ÅtgärdsTypAntal && t <= kMeasureTypes; ++t)
        {
        // Both lists keep the same positions, with type number minus one as index. types_ holds
        // the names as the analysis gives them and shownTypes_ the words for the user.
        types_.push_back(analysis.GetÅtgärdsTypNamn(t, 0));
        shownTypes_.push_back(ShownTypeName(types_.back(), setup_.texts));
    }

    TotalAnalysÅtgärdClass& m = *work_;
    if (adding_) {
        // Marks the measure as new, which makes ChooseSubType give it an automatic name from the
        // type and sub-type.
        NewItem = 1;
        m.KostnadSort = 0;
        m.SkallGrupp = 0;
        m.KombinationsIndex = 0;
        m.DriftKostnad = 0;
        m.kostnad = 100;
        m.Brukstid = 1;
        m.Andel = 1;
        head_.colour = 16711680;  // the box's blue; the measure keeps its own colour
        // Must come before ChooseType, whose refresh reads the share from the head's text and not
        // from the measure.
        showCosts();
        ChooseType(0);
    } else {
        // Types and sub-types count from 1, so a stored 0 or negative number is lifted to the
        // first before it is used as an index.
        if (m.typ < 1) m.typ = 1;
        if (m.UnderTyp < 1) m.UnderTyp = 1;
        head_.colour = m.Färg;
        showCosts();
        if (m.typ <= static_cast<int>(types_.size())) {
            // A stored sub-type its type lacks is told, as a wrong choice in the list is; the page
            // then opens at the type's last sub-type so that the measure can be mended.
            const int count = analysis_.ÅtgärdsSubTypAntal(m.typ);
            // If a type has 2 sub-types and the file says 4, the message names 4, and ChooseType
            // then limits the measure to 2. For type 1 the limiting happens without a message.
            if (m.typ != 1 && count > 0 && m.UnderTyp > count)
                messages_.push_back(TextWith(setup_.texts, 12700, "Fel i initsiering av meny Typ =%1 Undertyp =%2",
                                             {std::to_string(m.typ), std::to_string(m.UnderTyp)}));
            ChooseType(m.typ - 1);
        } else {
            // A type beyond the list (a file of a later version): shown as
            // an error, kept as it is unless the user picks a type.
            notImplemented = true;
            // Keeps Ok from writing a type from the list position over the stored one. ChooseType
            // clears the mark when the user picks a type that exists.
            unknownType_ = true;
            messages_.push_back(TextWith(setup_.texts, 12700, "Fel i initsiering av meny Typ =%1 Undertyp =%2",
                                         {std::to_string(m.typ), std::to_string(m.UnderTyp)}));
        }
    }
    // Read after the type choice, which may just have given the measure its automatic name.
    head_.name = m.Namn;
    restoreHead();
    for (int k = 0; k < 4; ++k) groupMarks(k);
    head_.workDay = m.WorkDayAction == 1;
    head_.weekEnd = m.WeekEndAction == 1;
    // Each day box is open only while the other limit is off, the same lock that SetRestriction
    // keeps during editing.
    head_.workDayBox = head_.weekEnd == 0;
    head_.weekEndBox = head_.workDay == 0;
    costLabel();
    operatingLabel();
    // The measure's own colour is offered only when the analysis does not colour by service life.
    head_.colourVisible = analysis.AnvändBrukstidsfärg == 0;
}

// Before the first type choice: the door page's help line reads the share.
void MeasureEditorForm::showCosts() {
    const TotalAnalysÅtgärdClass& m = *work_;
    const char ds = setup_.decimalSign;
    head_.cost = GeneralText(m.kostnad, ds);
    head_.operatingCost = GeneralText(m.DriftKostnad, ds);
    head_.share = GeneralText(m.Andel, ds);
}

void MeasureEditorForm::costLabel() {
    TotalAnalysÅtgärdClass& m = *work_;
    // The treated area is brought up to date first, since the edit that led here may have changed
    // the shares or the type.
    m.SetÅtgärdadArea(setup_.areas);
    // Units 0 to 2 get no converted amount and the label is emptied. From unit 3 the cost is shown
    // in thousands together with its area: 125000 is written as 125.0 kkr, with the user's decimal
    // sign.
    if (m.KostnadSort < 3) {
        head_.costLabel.clear();
        return;
    }
    const char ds = setup_.decimalSign;
    const float c = m.NormKostnadI(m.KostnadSort, setup_.areas);
    const float a = m.NormAreaI(m.KostnadSort, setup_.areas);
    head_.costLabel = TextWith(setup_.texts, 10550, "= %1 kkr (%2m²)", {FormatPattern(c / 1000, "0.0", ds), FormatPattern(a, "0", ds)});
}

void MeasureEditorForm::operatingLabel() {
    TotalAnalysÅtgärdClass& m = *work_;
    m.SetÅtgärdadArea(setup_.areas);
    // Works like costLabel, but for the yearly cost, where the conversion starts at unit 5 instead
    // of 3.
    if (m.DriftKostnadSort < 5) {
        head_.operatingLabel.clear();
        return;
    }
    const char ds = setup_.decimalSign;
    const float c = m.NormDriftKostnadI(m.DriftKostnadSort, setup_.areas);
    const float a = m.NormDriftAreaI(m.DriftKostnadSort, setup_.areas);
    head_.operatingLabel =
        TextWith(setup_.texts, 10551, "= %1 kkr/år (%2m²)", {FormatPattern(c / 1000, "0.0", ds), FormatPattern(a, "0", ds)});
}

// The "Ändra" button, marker and member text of group list `kind` (0..3).
void MeasureEditorForm::groupMarks(int kind) {
    static constexpr int kColour[4] = {0x0000FF, 0x0080FF, 0x80FF80, 0xFF8080};
    constexpr int kButtonFace = static_cast<int>(0x8000000F);
    const auto k = static_cast<std::size_t>(kind);
    const TotalAnalysÅtgärdClass& m = *work_;
    // The kinds count from 0 here, one less than in ChooseGroup and groups. Kind 3 holds the
    // number of another measure and not a group, so it has a marker but no button for changing a
    // group. Zero means that nothing is chosen and gives the neutral colour.
    const int g = kind == 0 ? m.SkallGrupp : kind == 1 ? m.KombinationsIndex : kind == 2 ? m.EjKombinationsIndex
                                                                                       : m.EfterAnnanÅtgärd;
    head_.groupChange[k] = g > 0 && kind < 3;
    head_.groupColour[k] = g > 0 ? kColour[k] : kButtonFace;
    // Only the groups of measures that exclude each other list their members; the text is emptied
    // when the measure leaves the group.
    if (kind == 2) head_.groupText[k] = g > 0 ? m.GruppText(2, g, TextOrDefault(setup_.texts, 10545, "I gruppen ingår åtgärderna "), setup_.texts) : std::string();
}

void MeasureEditorForm::restoreHead() {
    const TotalAnalysÅtgärdClass& m = *work_;
    // Sets the list positions from the stored values. Units and groups are stored as positions
    // from 0, whereas the service life is a class number from 1 and is therefore lowered by one.
    head_.costUnit = Shown(m.KostnadSort, costUnits().size());
    head_.operatingUnit = Shown(m.DriftKostnadSort, operatingUnits().size());
    head_.serviceLife = Shown(m.Brukstid - 1, serviceLives().size());
    head_.fixedPlace = Shown(m.prioritet, fixedPlaces_.size());
    head_.group = {Shown(m.SkallGrupp, 26), Shown(m.KombinationsIndex, 26), Shown(m.EjKombinationsIndex, 26),
                   Shown(m.EfterAnnanÅtgärd, static_cast<std::size_t>(analysis_.AntalÅtgärder) + 1)};
    head_.shield = Shown(m.UseHorisont, 3);
}

std::vector<std::string> MeasureEditorForm::subTypes(int type) const {
    std::vector<std::string> s;
    if (type < 0 || type > 255) return s;
    // The sub-type number is the position plus one. ChooseType relies on the same count when it
    // limits a stored sub-type.
    for (int k = 1; k <= analysis_.ÅtgärdsSubTypAntal(type); ++k) s.push_back(analysis_.ÅtgärdsSubTypNamn(type, k));
    return s;
}

std::vector<std::string> MeasureEditorForm::shownSubTypes(int type) const {
    std::vector<std::string> s = subTypes(type);
    for (std::string& name : s) name = ShownSubTypeName(name, setup_.texts);
    return s;
}

std::vector<std::string> MeasureEditorForm::groups(int kind) const {
    std::vector<std::string> g;
    // Kinds 1 to 3 give the names of groups 0 to 25 from the form's own tables, so a name changed
    // in the group panel shows before Ok. Another kind than 1 to 4 gives an empty list.
    if (kind >= 1 && kind <= 3) {
        for (int k = 0; k <= 25; ++k) g.push_back(ShownMeasureName(gruppnamn_[kind][k], setup_.texts));
    } else if (kind == 4) {
        // Entry 0 stands for no condition, which makes the position in this list equal to the
        // number of the measure that must come first.
        g.push_back(TextOrDefault(setup_.texts, 10541, "Kan alltid utföras"));
        for (int k = 1; k <= analysis_.AntalÅtgärder; ++k) {
            // A missing measure still gets its line, with an empty name. Skipping it would shift
            // the later positions away from their measure numbers.
            const TotalAnalysÅtgärdClass* m = analysis_.ÅtgärdIfAny(k);
            g.push_back(TextWith(setup_.texts, 10542, "Åtgärd nr %1 är genomförd. (%2)",
                                 {std::to_string(k), m ? ShownMeasureName(m->Namn, setup_.texts) : std::string()}));
        }
    }
    return g;
}

std::vector<std::string> MeasureEditorForm::serviceLives() const {
    std::vector<std::string> s;
    // Limited by both the count and the vector's length, so that the two may differ without a read
    // past the end.
    for (int k = 0; k < antalBrukstider_ && k < static_cast<int>(brukstidsTid_.size()); ++k)
        s.push_back(GeneralText(brukstidsTid_[static_cast<std::size_t>(k)], setup_.decimalSign));
    return s;
}

std::vector<std::string> MeasureEditorForm::costUnits() const {
    std::vector<std::string> u;
    // The count is limited to 64, so an unreasonable value in the measure cannot build an endless
    // list. operatingUnits does the same.
    for (int i = 0; i < std::clamp<int>(work_->KostnadSortAntal, 0, 64); ++i)
        u.push_back(TotalAnalysÅtgärdClass::KostnadsLabelI(i, setup_.texts));
    return u;
}

std::vector<std::string> MeasureEditorForm::operatingUnits() const {
    std::vector<std::string> u;
    for (int i = 0; i < std::clamp<int>(work_->DriftKostnadSortAntal, 0, 64); ++i)
        u.push_back(TotalAnalysÅtgärdClass::DriftKostnadsLabelI(i, setup_.texts));
    return u;
}

std::vector<std::string> MeasureEditorForm::shieldEntries(const Texts& texts) {
    // The order is that of the values in UseHorisont: 0 for none, 1 for the building's and 2 for
    // an own one, which is the position that opens the file box.
    return {TextOrDefault(texts, 17518, "Ingen horisontavskärmning"),
            TextOrDefault(texts, 10543, "Samma horisontavskärmning som för byggnad"),
            TextOrDefault(texts, 10544, "Egen angiven horisontavskärmning")};
}

// Switches the measure to the type at a list position and sets which parts of the head are open
// for it. A position outside the list changes nothing.
void MeasureEditorForm::ChooseType(int position) {
    const int t = position + 1;
    if (t < 1 || t > static_cast<int>(types_.size())) return;
    typePosition_ = position;
    unknownType_ = false;
    // A type without sub-types has no page to show. Only its position is remembered: the earlier
    // page and the measure's type stay until Ok, which then stores the chosen type with sub-type
    // 0.
    if (analysis_.ÅtgärdsSubTypAntal(t) <= 0) {
        notImplemented = true;
        return;
    }
    notImplemented = false;
    SelIndex = position;
    SelTypAvÅtgärd = t;
    TotalAnalysÅtgärdClass& m = *work_;
    // Types 14 and 15 open the detailed inputs, type 11 keeps the setting the measure already had,
    // and the others close them.
    if (t == 14 || t == 15) m.Detajed_indata_enabled = 1;
    else if (t != 11) m.Detajed_indata_enabled = 0;
    m.typ = static_cast<std::int16_t>(t);
    // A closed choice must not stay ticked, or MeasureDescriptionLines would go on listing details
    // the user can no longer reach.
    if (m.Detajed_indata_enabled == 0) m.Detajed_indata = 0;
    head_.detailedEnabled = m.Detajed_indata_enabled == 1;
    head_.workDayEnabled = t == 6 || t == 7 || t == 9 || t == 10 || t == 11 || t == 12;
    // Room types can be picked for types 7 and 9 only, and then just when there is more than one
    // room type or a batch is loaded.
    const bool rooms = (t == 7 || t == 9) && (setup_.roomTypes > 1 || setup_.batchLoaded);
    head_.roomEnabled = head_.roomButton = rooms;
    head_.horizonVisible = t == 14 || t == 15;
    head_.horizonFileVisible = head_.horizonVisible && m.UseHorisont == 2;
    head_.batchEnabled = setup_.batchLoaded;
    // Emptied first so that no share text of the former type remains. Places 1 to 4 are the
    // facades, 5 the roof and 6 the ground, the same numbers EditPart takes.
    head_.shares = {};
    const char ds = setup_.decimalSign;
    if (t == 2 || t == 3)
        for (int d = 1; d <= 4; ++d) head_.shares[static_cast<std::size_t>(d)] = GeneralText(m.fasad(d), ds);
    if (t == 3 || t == 11 || t == 12) head_.shares[5] = GeneralText(m.ROOF, ds);
    if (t == 11) head_.shares[6] = GeneralText(m.Ground, ds);
    const int count = analysis_.ÅtgärdsSubTypAntal(t);
    // Keeps the sub-type over a change of type when the new type has it: 3 stays 3 in a type with
    // four, but becomes 2 in a type with two. The early return above guarantees a count of at
    // least 1, which clamp needs.
    m.UnderTyp = static_cast<std::int16_t>(std::clamp<int>(m.UnderTyp, 1, count));
    // Reads SelIndex and SelTypAvÅtgärd, so both must have been set before this call.
    ChooseSubType(m.UnderTyp - 1);
    head_.shareVisible = t != 8;
    EditorReady = true;
}

// Stores the sub-type, renews an automatic name and lays out the page from the measure. The check
// boxes call it again for the same sub-type when their value changes what the page shows.
void MeasureEditorForm::ChooseSubType(int position) {
    TotalAnalysÅtgärdClass& m = *work_;
    const int t = SelTypAvÅtgärd;
    if (position < 0) position = 0;
    m.UnderTyp = static_cast<std::int16_t>(position + 1);
    SubSelIndex = position;
    SubSelTypAvÅtgärd = position + 1;
    if (NewItem == 1 || autoName) {
        // The automatic name is in the words the user reads in the lists.
        const auto subs = shownSubTypes(t);
        const std::string sub = position < static_cast<int>(subs.size()) ? subs[static_cast<std::size_t>(position)]
                                                                         : std::string();
        m.Namn = (t >= 1 && t <= static_cast<int>(shownTypes_.size()) ? shownTypes_[static_cast<std::size_t>(t - 1)]
                                                                       : std::string()) +
                 " " + sub;
        head_.name = m.Namn;
    }
    m.SetÅtgärdadArea(setup_.areas);
    const LayoutOutcome out =
        LayOutMeasurePage(page(SelIndex), t, SubSelTypAvÅtgärd, m, setup_.help, setup_.decimalSign, setup_.texts);
    // The layout may answer with another sub-type number, which the help texts then use.
    // SubSelIndex keeps the user's own choice, and that is the one Ok stores.
    SubSelTypAvÅtgärd = out.subSelTyp;
    // After a message from the layout the page is not refreshed and the cost label keeps its
    // former text.
    if (!out.message.empty()) {
        messages_.push_back(out.message);
        return;
    }
    // Positions 5 and 11 are types 6 and 12; their pages are left as the layout made them.
    if (out.commonEnd && SelIndex != 5 && SelIndex != 11) refresh();
    costLabel();
}

void MeasureEditorForm::refresh() {
    TotalAnalysÅtgärdClass& m = *work_;
    // Common end of the edits that can change the page's help lines: renews the treated area, the
    // help and the cost label. It leaves the typed texts of the head alone.
    m.SetÅtgärdadArea(setup_.areas);
    const float area = m.NormAreaI(SelIndex, setup_.areas);
    RefreshMeasureHelp(page(SelIndex), SelTypAvÅtgärd, SubSelTypAvÅtgärd, m, setup_.help,
                       MeasureSingle(NumValueH(head_.share)), area, setup_.decimalSign, setup_.texts);
    costLabel();
}

void MeasureEditorForm::EditName(std::string text) {
    // The text is copied to the measure first and moved to the head afterwards; the other order
    // would store an emptied string.
    work_->Namn = text;
    head_.name = std::move(text);
}

void MeasureEditorForm::EditText(int row, std::string text) {
    // The row number is also the number of the data field, both counted from 1. Other numbers are
    // ignored since they would index outside the page's boxes.
    if (row < 1 || row > kPageRows) return;
    MeasurePage& p = page(SelIndex);
    p.text[static_cast<std::size_t>(row)].text = text;
    // The first box keeps its text as typed (a file name on the heating page).
    work_->Data(row) = row == 1 ? text : MeasureNum(text, setup_.decimalSign);
    refresh();
}

void MeasureEditorForm::EditFile(std::string text) {
    // The ventilation file has a box of its own but is stored in data field 1, where the
    // description reads it.
    page(SelIndex).fileText.text = text;
    work_->Data(1) = text;
    if (autoName) {
        const auto subs = shownSubTypes(SelTypAvÅtgärd);
        const std::string type = typePosition_ < static_cast<int>(shownTypes_.size())
                                     ? shownTypes_[static_cast<std::size_t>(typePosition_)] : std::string();
        const std::string sub = SubSelIndex < static_cast<int>(subs.size())
                                    ? subs[static_cast<std::size_t>(SubSelIndex)] : std::string();
        // With automatic names the file's title is added, so "C:\sys\Luft2.kds" ends the name with
        // "Luft2".
        EditName(type + " " + sub + " " + FileTitleOf(text));
    }
    refresh();
}

// Fills the page with the building's present figures. Row numbers and values are gathered first
// and then sent through EditText, so they are stored and shown just as if the user had typed them.
// A type and sub-type without a line here changes nothing.
void MeasureEditorForm::InsertCurrentValues() {
    const MeasureCurrentValues& c = setup_.current;
    const int t = SelTypAvÅtgärd, sub = SubSelTypAvÅtgärd;
    std::vector<std::pair<int, float>> v;
    // Rows 1 to 3 are the fields the description reads as solar factor, U-value and glass share.
    // The first window figure, index 0, has no box.
    if (t == 3 && sub == 1) v = {{1, c.window[1]}, {2, c.window[2]}, {3, c.window[3]}};
    else if (t == 4 && sub == 1) v = {{1, c.roofU}};
    else if (t == 5 && sub == 1) v = {{1, c.baseU}};
    else if (t == 12)
        v = {{1, c.shadeDir[0]}, {2, c.shadeDiff[0]}, {3, c.shadeDir[1]},
             {4, c.shadeDiff[1]}, {5, c.shadeOn[0]}, {6, c.shadeOn[1]}};
    else if (t == 14) {
        // The page's order differs from the storage order: row 2 takes loss 2, row 3 takes loss 8
        // and row 9 takes loss 4. The list must stay in step with the rows the page shows.
        static constexpr int kOrder[16] = {0, 2, 8, 10, 16, 18, 24, 26, 4, 6, 12, 14, 20, 22, 28, 30};
        for (int k = 0; k < 16; ++k) v.emplace_back(k + 1, c.loss[static_cast<std::size_t>(kOrder[k])]);
    } else if (t == 16 && sub == 2) v = {{1, c.leaking}, {2, c.leakingLarge}};
    // The door page's one box is the doors' U-value, which the measure puts
    // on every treated door: the doors' own, never a window figure.
    else if (t == 17 && sub == 1) v = {{1, c.doorU}};
    for (const auto& [k, x] : v) EditText(k, GeneralText(x, setup_.decimalSign));
    // The two boxes follow after the sixteen values. They go through the click methods, so that
    // fields 17 and 18 are stored and the night boxes are shown or hidden.
    if (t == 14) {
        ClickCheck(c.lossDaySet);
        ClickCheck2(c.lossDistribution);
    }
}

void MeasureEditorForm::EditPart(int which, std::string text) {
    TotalAnalysÅtgärdClass& m = *work_;
    // Converted before the text is moved into the head below. The head keeps what was typed, while
    // the measure gets the number.
    const float v = MeasureSingle(NumValueH(text));
    if (which >= 1 && which <= 4) m.SetFasad(which, v);
    else if (which == 5) m.ROOF = v;
    else if (which == 6) m.Ground = v;
    else return;
    head_.shares[static_cast<std::size_t>(which)] = std::move(text);
    // Only the facade shares renew the help and cost texts; roof and ground are stored without it.
    if (which <= 4) refresh();
}

MeasureFileChoice MeasureEditorForm::fileChoice() const {
    const Texts& t = setup_.texts;
    // Type 6 asks for a ventilation system. Otherwise the sub-type decides: the first takes a
    // whole heating system and the others a part of one.
    if (SelTypAvÅtgärd == 6)
        return {"*.kds", TextOrDefault(t, 17712, "Klimathållningssystem (*.kds)|*.kds|Alla filer (*.*)|*.*"), "kds",
                TextOrDefault(t, 12793, "Välj ventilationssystem")};
    if (SubSelIndex == 0)
        return {"*.kdh", TextOrDefault(t, 17028, "KD7 Värmesystem (*.kdh)|*.kdh|Alla filer (*)|*"), "kdh",
                TextOrDefault(t, 12794, "Välj uppvärmningssystem")};
    return {"*.bhp", TextOrDefault(t, 17085, "KD7 Värmesystemsdel (*.bhp)|*.bhp|Alla filer (*)|*"), "bhp",
            TextOrDefault(t, 12795, "Välj uppvärmningssystemsdel")};
}

void MeasureEditorForm::ChooseSystemFile(const std::string& path) {
    // An empty path leaves the measure as it was. Type 6 goes through the file box and type 8
    // through row 1, which EditText keeps as typed, so the path is not converted as a number.
    // Other types ignore the file.
    if (path.empty()) return;
    if (SelTypAvÅtgärd == 6) EditFile(path);
    else if (SelTypAvÅtgärd == 8) {
        page(SelIndex).text[1].text = path;
        EditText(1, path);
    }
}

void MeasureEditorForm::ChooseList(int n, int position) {
    if (n < 1 || n > 3 || position < 0) return;
    page(SelIndex).list[static_cast<std::size_t>(n)].position = position;
    // Lists 1 to 3 are stored in fields 5 to 7. On a type 1 measure, position 1 in list 2 puts "1"
    // in field 6, which the description writes as MWh/år for the electricity.
    work_->Data(n + 4) = std::to_string(position);
}

void MeasureEditorForm::ChooseSfp(int position) {
    if (position < 0) return;
    MeasurePage& p = page(SelIndex);
    p.listSort2.position = position;
    // The second box is shown only for positions 0 and 3; hiding it does not clear its data field.
    p.text[2].visible = position == 0 || position == 3;
    work_->Data(4) = std::to_string(position);
}

void MeasureEditorForm::ClickCheck(int value) {
    TotalAnalysÅtgärdClass& m = *work_;
    MeasurePage& p = page(SelIndex);
    p.check.value = value;
    const int t = SelTypAvÅtgärd;
    // Both boxes are stored, also the one not clicked, and they must be in the measure before
    // ChooseSubType, which lays out the page from it.
    if (t == 7 || t == 9 || t == 15) {
        m.Data(9) = std::to_string(p.check.value);
        m.Data(10) = std::to_string(p.check2.value);
        ChooseSubType(SubSelIndex);
    } else if (t == 10) {
        // Type 10 keeps its box in field 7 and lays out its page again. A click on a type not
        // named here changes only the page's own mark.
        m.Data(7) = std::to_string(value);
        ChooseSubType(SubSelIndex);
    } else if (t == 14) {
        m.Data(17) = std::to_string(value);
        const bool night = value == 1;
        // Rows 2 and 4 and the day and night headings are shown only while the box is ticked. The
        // page is not laid out again, so the typed texts stay.
        for (int n = 2; n <= 4; n += 2) p.text[static_cast<std::size_t>(n)].visible = night;
        p.dag = p.natt = night;
    }
}

void MeasureEditorForm::ClickCheck2(int value) {
    TotalAnalysÅtgärdClass& m = *work_;
    MeasurePage& p = page(SelIndex);
    // The counterpart of ClickCheck for the second box. Type 14 stores it in field 18 without
    // changing what is visible, and type 10 has no field for it.
    p.check2.value = value;
    const int t = SelTypAvÅtgärd;
    if (t == 7 || t == 9 || t == 15) {
        m.Data(9) = std::to_string(p.check.value);
        m.Data(10) = std::to_string(p.check2.value);
        ChooseSubType(SubSelIndex);
    } else if (t == 14) {
        m.Data(18) = std::to_string(value);
    }
}

void MeasureEditorForm::EditCost(std::string text) {
    // The number is read before the text is moved away. The head keeps the text as typed, and only
    // the label shows the converted amount.
    work_->kostnad = MeasureSingle(NumValueH(text));
    head_.cost = std::move(text);
    costLabel();
}

void MeasureEditorForm::EditOperatingCost(std::string text) {
    work_->DriftKostnad = MeasureSingle(NumValueH(text));
    head_.operatingCost = std::move(text);
    operatingLabel();
}

void MeasureEditorForm::EditShare(std::string text) {
    work_->Andel = MeasureSingle(NumValueH(text));
    head_.share = std::move(text);
    // The head's text must be set first, since refresh reads the share from there. It also renews
    // the cost label.
    refresh();
}

void MeasureEditorForm::ChooseCostUnit(int position) {
    // A negative position means that nothing is chosen in the list, and the stored unit is kept.
    if (position < 0) return;
    work_->KostnadSort = static_cast<std::int16_t>(position);
    head_.costUnit = position;
    refresh();
}

void MeasureEditorForm::ChooseOperatingUnit(int position) {
    if (position < 0) return;
    work_->DriftKostnadSort = static_cast<std::int16_t>(position);
    head_.operatingUnit = position;
    operatingLabel();
}

void MeasureEditorForm::ChooseServiceLife(int position) {
    if (position < 0) return;
    // Stores the class number and not the years: the first entry in the list is class 1.
    work_->Brukstid = static_cast<std::int16_t>(position + 1);
    head_.serviceLife = position;
}

// The typed text is not used. The answer is the years of the chosen class, so the caller can put
// them back in the box, or an empty text when the class is not in the form's list.
std::string MeasureEditorForm::TypeServiceLife(const std::string&) const {
    const int k = work_->Brukstid - 1;
    if (k < 0 || k >= static_cast<int>(brukstidsTid_.size())) return {};
    return GeneralText(brukstidsTid_[static_cast<std::size_t>(k)], setup_.decimalSign);
}

void MeasureEditorForm::ChooseFixedPlace(int position) {
    if (position < 0) return;
    work_->prioritet = static_cast<float>(position);
    head_.fixedPlace = position;
}

void MeasureEditorForm::ChooseGroup(int kind, int position) {
    if (position < 0 || kind < 1 || kind > 4) return;
    // Kind 4 stores the number of a measure and the others a group number; 0 takes the measure
    // out. The marks count their kinds from 0, hence the lowered number below.
    const auto p = static_cast<std::int16_t>(position);
    TotalAnalysÅtgärdClass& m = *work_;
    (kind == 1 ? m.SkallGrupp : kind == 2 ? m.KombinationsIndex : kind == 3 ? m.EjKombinationsIndex
                                                                           : m.EfterAnnanÅtgärd) = p;
    head_.group[static_cast<std::size_t>(kind - 1)] = position;
    groupMarks(kind - 1);
}

void MeasureEditorForm::OpenGroupPanel(int kind) {
    if (kind < 0 || kind > 2) return;
    static const char* const kHead[3] = {"Grupp av åtgärder som måste utföras!", "Grupp av åtgärder som ska utföras ihop!",
                                         "Grupp av åtgärder som inte kan utföras tillsammans!"};
    static constexpr int kHeadText[3] = {10546, 10547, 10548};
    // Opens on the group the measure belongs to. The kind counts from 0 here, while the tables of
    // names and costs count from 1.
    int g = head_.group[static_cast<std::size_t>(kind)];
    if (g < 0) g = 1;
    if (g > 25) return;
    const auto k = static_cast<std::size_t>(kind + 1);
    const auto gi = static_cast<std::size_t>(g);
    panel_.kind = kind;
    panel_.group = g;
    panel_.head = TextOrDefault(setup_.texts, kHeadText[kind], kHead[kind]);
    // The shown name is remembered beside the editable one, so that GroupPanelOk can tell whether
    // the user changed it.
    panel_.name = panel_.shownName = ShownMeasureName(gruppnamn_[k][gi], setup_.texts);
    panel_.cost = GeneralText(gruppKostnad_[k][gi], setup_.decimalSign);
    // Reads the cost from the panel's text, which must therefore be filled in before.
    ChooseGroupUnit(gruppKostnadsSort_[k][gi]);
    panel_.visible = true;
}

void MeasureEditorForm::ChooseGroupUnit(int unit) {
    panel_.unit = unit;
    if (unit < 3) {
        panel_.label = TotalAnalysÅtgärdClass::KostnadsLabelI(unit, setup_.texts);
        return;
    }
    TotalAnalysÅtgärdClass& m = *work_;
    const char ds = setup_.decimalSign;
    const double v = NumValueH(panel_.cost);
    // The factor turns the typed cost into a total: a cost of 50 with a factor of 400 gives 20000,
    // shown as 20.0 kkr. Units below 3 show just the name of the unit.
    const float f = m.NormKostnadsFaktorI(unit, setup_.areas);
    const float a = m.NormAreaI(unit, setup_.areas);
    panel_.label = TextWith(setup_.texts, 10549, "Ställkostnaden för gruppen blir %1 kkr (area=%2m²)",
                            {FormatPattern(v * f / 1000, "0.0", ds), FormatPattern(a, "0", ds)});
}

void MeasureEditorForm::GroupPanelOk() {
    const int k = panel_.kind;
    panel_.visible = false;
    if (k < 0 || k > 2) return;
    const int g = panel_.group;
    const auto kk = static_cast<std::size_t>(k + 1);
    const auto gi = static_cast<std::size_t>(g);
    // An untouched name is not written, as the shown one may be a translation that would otherwise
    // replace the stored name.
    if (panel_.name != panel_.shownName) gruppnamn_[kk][gi] = panel_.name;
    // Confirming the panel also puts the measure in the group. The name, cost and unit go into the
    // form's tables and reach the analysis at Ok.
    ChooseGroup(k + 1, g);
    gruppKostnad_[kk][gi] = MeasureSingle(NumValueH(panel_.cost));
    gruppKostnadsSort_[kk][gi] = static_cast<std::int16_t>(panel_.unit);
}

MeasureFileChoice MeasureEditorForm::horizonChoice(const Texts& texts) {
    // The extension is the same as for heating systems in fileChoice, so a file's name does not
    // tell which of the two it is.
    return {"*.kdh", TextOrDefault(texts, 12799, "Horisontbeskrivningsfil (*.kdh)|*.kdh|Alla filer (*.*)|*.*"), "kdh",
            TextOrDefault(texts, 12796, "Välj horisontbeskrivningsfil")};
}

std::string MeasureEditorForm::ChooseHorizonFile(const std::string& path, const Bytes& content) {
    // Returns an empty text when the file was taken or no path was given, and otherwise the
    // message to show. On failure the measure keeps its former horizon file.
    if (path.empty()) return {};
    // A horizon description is a horizon section read whole; the horizon
    // read aside is not kept.
    bool horizon = false;
    // The file is tested by reading it as a horizon. A KD7Error means that it is not one; other
    // exceptions go on to the caller.
    try {
        BinaryReader in(content);
        ShadingFactor h;
        h.load(in);
        horizon = true;
    } catch (const KD7Error&) {
    }
    if (!horizon) {
        // A heating-system file leads with its stamp, a Long.
        bool heating = false;
        // Four bytes are needed before the stamp can be read. Values from 200000 to 209999 count
        // as a heating system, which only decides which of the two messages is given.
        if (content.size() >= 4) {
            BinaryReader in(content);
            const std::int32_t stamp = in.i32();
            heating = stamp >= 200000 && stamp < 210000;
        }
        return heating ? TextOrDefault(setup_.texts, 12739, kHeatingFileNoHorizon)
                       : TextOrDefault(setup_.texts, 11182, kNotReadableFile);
    }
    EditHorizonFile(path);
    return {};
}

void MeasureEditorForm::OpenDetails() {
    TotalAnalysÅtgärdClass& m = *work_;
    // The values are remembered only when the panel goes from closed to open. DetailsStandard
    // calls this again with the panel open, and a new copy then would make Cancel return to the
    // standard values.
    if (!details_.visible) {
        for (int i = 0; i <= 25; ++i) {
            detailsBefore_[static_cast<std::size_t>(i)] = m.Detalj(i);
            detailTextsBefore_[static_cast<std::size_t>(i)] = m.DetaljText(i);
        }
    }
    details_.rows.clear();
    // At most 21 details get a row. Row 0 shows detail 1.
    const int n = std::clamp<int>(m.AntalDetaljer(), 0, 21);
    for (int i = 1; i <= n; ++i)
        details_.rows.push_back(
            {m.DetaljNamn(i, setup_.texts), GeneralText(m.Detalj(i), setup_.decimalSign), m.DetaljSort(i, setup_.texts)});
    details_.visible = true;
}

void MeasureEditorForm::EditDetail(int row, std::string text) {
    // Changes only the panel's text; the measure gets the numbers in DetailsOk.
    if (row >= 0 && row < static_cast<int>(details_.rows.size()))
        details_.rows[static_cast<std::size_t>(row)].text = std::move(text);
}

void MeasureEditorForm::DetailsOk() {
    // Row r is written to detail r + 1, the reverse of the numbering in OpenDetails. The detail
    // texts have no boxes and are not changed here.
    for (std::size_t r = 0; r < details_.rows.size(); ++r)
        work_->Detalj(static_cast<int>(r) + 1) = MeasureSingle(NumValueH(details_.rows[r].text));
    details_.visible = false;
}

void MeasureEditorForm::DetailsCancel() {
    if (!details_.visible) return;
    // Puts back all 26 places, also those without a row, because the standard values may have
    // changed more than the panel shows.
    for (int i = 0; i <= 25; ++i) {
        work_->Detalj(i) = detailsBefore_[static_cast<std::size_t>(i)];
        work_->DetaljText(i) = detailTextsBefore_[static_cast<std::size_t>(i)];
    }
    details_.visible = false;
}

void MeasureEditorForm::DetailsStandard() {
    // Opening first makes the copy that Cancel needs while the user's own values are still there.
    // The second call rebuilds the rows from the standard values.
    if (!details_.visible) OpenDetails();
    work_->SetStandardDetalj();
    OpenDetails();
}

void MeasureEditorForm::OpenInfo() {
    // The two texts are stored in the opposite order: the first box is help text 3 and the second
    // is 2. InfoOk and the window's own boxes keep to the same pairing.
    info_.text = {work_->Help(3), work_->Help(2)};
    info_.visible = true;
}

void MeasureEditorForm::EditInfo(int i, std::string text) {
    if (i == 0 || i == 1) info_.text[static_cast<std::size_t>(i)] = std::move(text);
}

std::string MeasureEditorForm::windowInfo(int index) const {
    return index == 2 ? work_->Help(3) : index == 3 ? work_->Help(2) : std::string();
}

void MeasureEditorForm::EditWindowInfo(int index, std::string text) {
    if (index == 2) work_->SetHelp(3, std::move(text));
    else if (index == 3) work_->SetHelp(2, std::move(text));
}

void MeasureEditorForm::InfoOk() {
    TotalAnalysÅtgärdClass& m = *work_;
    m.SetHelp(3, info_.text[0]);
    m.SetHelp(2, info_.text[1]);
    // The losses page's boxes as shown: the sixteen fields and the two boxes.
    if (typePosition_ == 13) {
        // Position 13 is type 14. The texts are stored as they stand in the boxes, and the two
        // check boxes become "1" or "0", so any value other than 1 counts as not ticked.
        const MeasurePage& p = page(13);
        for (int k = 1; k <= kPageRows; ++k) m.Data(k) = p.text[static_cast<std::size_t>(k)].text;
        m.Data(17) = p.check.value == 1 ? "1" : "0";
        m.Data(18) = p.check2.value == 1 ? "1" : "0";
    }
    info_.visible = false;
}

std::string MeasureEditorForm::Summary() {
    // NicePrint leaves its result in the measure's GlobalString, which is why this method changes
    // the working copy and cannot be const.
    work_->NicePrint(setup_.areas, setup_.roomNames, nullptr, setup_.texts,
                     MeasureDescriptionLines(*work_, setup_.decimalSign, setup_.texts));
    return work_->GlobalString;
}

void MeasureEditorForm::OpenTextViewer() {
    viewer_.text[0] = work_->Namn;
    viewer_.text[2] = work_->Beskrivning;
    viewer_.visible = true;
}

void MeasureEditorForm::EditViewer(int i, std::string text) {
    if (i >= 0 && i <= 2) viewer_.text[static_cast<std::size_t>(i)] = std::move(text);
}

std::string MeasureEditorForm::CopyViewer(int i) {
    // The viewer closes for any index, also one without a text, which gives an empty string.
    viewer_.visible = false;
    return i >= 0 && i <= 2 ? viewer_.text[static_cast<std::size_t>(i)] : std::string();
}

std::vector<MeasureRoomBox> MeasureEditorForm::roomList() const {
    std::vector<MeasureRoomBox> boxes;
    // The number of room types is a floating value, so it is rounded, and one that is not finite
    // counts as 0. The limit of 255 is the same as in StoreRooms.
    const int n = std::clamp(static_cast<int>(std::lround(std::isfinite(setup_.roomTypes) ? setup_.roomTypes : 0)), 0, 255);
    int row = 0, column = 0;
    for (int p = 0; p < n; ++p) {
        const int i = p + 1;
        MeasureRoomBox b;
        b.type = i;
        b.row = row;
        b.column = column;
        const std::string name =
            i < static_cast<int>(setup_.roomNames.size()) ? setup_.roomNames[static_cast<std::size_t>(i)] : std::string();
        b.caption = TextOrDefault(setup_.texts, 2632, "Rumstyp ") + std::to_string(i) + " " + name;
        const float v = work_->RumVal(i);
        b.value = std::isfinite(v) ? static_cast<int>(std::lround(v)) : 0;
        boxes.push_back(std::move(b));
        // Starts a new column after p = 20, 40, 60 and so on. The first column thus holds 21
        // boxes, rows 0 to 20, and the following ones 20 each. The row is set to -1 because the
        // line below raises it to 0.
        if (p == 20 * (column + 1)) {
            ++column;
            row = -1;
        }
        ++row;
    }
    return boxes;
}

void MeasureEditorForm::StoreRooms(const std::vector<MeasureRoomBox>& boxes) {
    // Boxes are matched by their room type and not by their order, so the caller may send only
    // some of them.
    for (const MeasureRoomBox& b : boxes)
        if (b.type >= 1 && b.type <= 255) work_->RumVal(b.type) = static_cast<float>(b.value);
}

MeasureZoneGrid MeasureEditorForm::zoneGrid() const {
    MeasureZoneGrid g;
    // The grid shows no more rows and columns than it has room for. Rows count from 0 and areas
    // from 1, as ZonVal expects, while the grid's own arrays count both from 0.
    const int times = std::clamp(setup_.zoneTimes, 0, MeasureZoneGrid::kRows);
    const int areas = std::clamp(setup_.zoneAreas, 0, MeasureZoneGrid::kColumns);
    for (int k = 1; k <= areas; ++k) {
        g.headingVisible[static_cast<std::size_t>(k - 1)] = true;
        // Headings 11 and 12 have no caption.
        if (k <= 10) {
            const std::string file = k <= static_cast<int>(setup_.zoneFiles.size())
                                         ? setup_.zoneFiles[static_cast<std::size_t>(k - 1)]
                                         : std::string();
            g.heading[static_cast<std::size_t>(k - 1)] =
                TextWith(setup_.texts, 12798, "Zon area %1 : %2", {std::to_string(k), ShortName(file)});
        }
        for (int j = 0; j < times; ++j) {
            auto& cellVisible = g.visible[static_cast<std::size_t>(j)][static_cast<std::size_t>(k - 1)];
            cellVisible = true;
            const float v = work_->ZonVal(j, k);
            g.value[static_cast<std::size_t>(j)][static_cast<std::size_t>(k - 1)] =
                std::isfinite(v) ? static_cast<int>(std::lround(v)) : 0;
        }
    }
    return g;
}

void MeasureEditorForm::OpenZones() {
    // The whole grid is saved, also cells that are not shown, since ClickZone writes straight to
    // the measure and ZonesCancel must be able to undo it.
    for (int j = 0; j < MeasureZoneGrid::kRows; ++j)
        for (int k = 1; k <= MeasureZoneGrid::kColumns; ++k)
            zonesBefore_[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] = work_->ZonVal(j, k);
    zonesOpen_ = true;
}

void MeasureEditorForm::ClickZone(int row, int column, int value) {
    // The column counts from 1 and the row from 0, as in the saved copy.
    work_->SetZonVal(row, column, static_cast<float>(value));
}

void MeasureEditorForm::ZonesCancel() {
    // Without an open grid the saved values may be old or never filled, so they are not put back.
    if (!zonesOpen_) return;
    for (int j = 0; j < MeasureZoneGrid::kRows; ++j)
        for (int k = 1; k <= MeasureZoneGrid::kColumns; ++k)
            work_->SetZonVal(j, k, zonesBefore_[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)]);
    zonesOpen_ = false;
}

void MeasureEditorForm::ChooseShield(int position) {
    if (position < 0 || position > 2) return;
    work_->UseHorisont = static_cast<std::int16_t>(position);
    head_.shield = position;
    // The file box also needs a type with a horizon, 14 or 15. The file name is kept in the
    // measure when the box is hidden.
    head_.horizonFileVisible = head_.horizonVisible && position == 2;
}

void MeasureEditorForm::EditHorizonFile(std::string text) { work_->UseHorisontFile = std::move(text); }

void MeasureEditorForm::SetColour(int colour) {
    work_->Färg = colour;
    head_.colour = colour;
}

void MeasureEditorForm::SetRestriction(int which, int value) {
    TotalAnalysÅtgärdClass& m = *work_;
    const auto v = static_cast<std::int16_t>(value);
    switch (which) {
        // At most one of the day limits: ticking one clears and locks the other.
        case 0:
            // If the weekend limit was on and the workday limit is ticked, the weekend limit
            // becomes 0 and its box is locked. Unticking the workday limit opens that box again
            // but does not restore the mark.
            if (v == 1) {
                m.WeekEndAction = 0;
                head_.weekEnd = 0;
            }
            head_.weekEndBox = v != 1;
            m.WorkDayAction = v;
            head_.workDay = v;
            break;
        case 1:
            if (v == 1) {
                m.WorkDayAction = 0;
                head_.workDay = 0;
            }
            head_.workDayBox = v != 1;
            m.WeekEndAction = v;
            head_.weekEnd = v;
            break;
        case 2: m.PartOfRoom = v; break;
        case 3: m.PartOfBatch = v; break;
        default: break;
    }
}

void MeasureEditorForm::SetDetailed(int value) {
    // Ignored when the type has no detailed inputs, which keeps the rule ChooseType sets up.
    if (work_->Detajed_indata_enabled == 1) work_->Detajed_indata = static_cast<std::int16_t>(value);
}

// Writes the working copies to the given analysis. It should have the same measures as when the
// form was made, since the number was settled then.
void MeasureEditorForm::Ok(TotalAnalysClass& analysis) {
    TotalAnalysÅtgärdClass& m = *work_;
    // The type the list shows; a type without sub-types has none chosen.
    if (!unknownType_) {
        m.typ = static_cast<std::int16_t>(typePosition_ + 1);
        // The type comes from the list position, which may be a type that ChooseType could not
        // open; it is then stored with sub-type 0.
        m.UnderTyp = static_cast<std::int16_t>(notImplemented ? 0 : SubSelIndex + 1);
    }
    // Parent and number are set before the measure is handed over, so that it belongs to this
    // analysis and not to the one the form was opened on.
    m.Parent = &analysis;
    m.nr = static_cast<std::int16_t>(nr_);
    analysis.SetÅtgärd(nr_, m);  // raises the count when the measure is new
    // The three group tables are written back whole, so a change made to the analysis's groups
    // while the form was open is replaced.
    for (int k = 1; k <= 3; ++k)
        for (int g = 0; g <= 25; ++g) {
            analysis.Gruppnamn(k, g) = gruppnamn_[k][g];
            analysis.GruppKostnad(k, g) = gruppKostnad_[k][g];
            analysis.GruppKostnadsSort(k, g) = gruppKostnadsSort_[k][g];
        }
    // The classes added while editing (or the first one of an analysis without any).
    const int kept = std::max<int>(analysis.AntalBrukstider, 0);
    // Only classes above the analysis's own count are written. With 3 there and 5 in the form,
    // classes 4 and 5 are added from indexes 3 and 4, and the first three are left alone.
    if (antalBrukstider_ > kept) {
        for (int k = kept + 1; k <= antalBrukstider_ && k <= 255; ++k) {
            analysis.BrukstidsTid(k) = brukstidsTid_[static_cast<std::size_t>(k - 1)];
            analysis.BrukstidsFärg(k) = brukstidsFärg_[static_cast<std::size_t>(k - 1)];
        }
        analysis.AntalBrukstider = static_cast<std::int16_t>(std::min(antalBrukstider_, 255));
    }
}

void MeasureEditorForm::TakeServiceLife(float years, std::int32_t colour) {
    // 255 is the highest class number; a further one is dropped without notice.
    if (antalBrukstider_ >= 255) return;
    // Both lists are brought to the length of the count first, so the new life lands at the index
    // that belongs to its class number. The measure itself does not choose the new class here.
    brukstidsTid_.resize(static_cast<std::size_t>(antalBrukstider_));
    brukstidsFärg_.resize(static_cast<std::size_t>(antalBrukstider_));
    brukstidsTid_.push_back(years);
    brukstidsFärg_.push_back(colour);
    ++antalBrukstider_;
}

}  // namespace kd7
