/*
 * Keeps a simple wall's editor values in maps keyed by control name and checks them before they go
 * into the wall. The constructor lets the wall list fill these maps, and a choice in a borrowing
 * list then brings in a group's values from another wall. Position 0 in a list means the wall's
 * own values; a higher position is the number of the wall borrowed from. StdSel writes to the
 * solar tables at once, whereas the wall is written in Ok. Callers must hand over typed texts with
 * SetText before Ok, since it reads the maps and no widgets.
 */
#include "model/envelope/gui/facades/WallSimplePresenter.h"

#include "base/FormatPattern.h"
#include "base/NumberFormats.h"
#include "platform/UserDialogs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace kd7 {

namespace {
// "," and "." alike, blanks around ignored, an empty box 0.
std::optional<double> Typed(const std::string& s) {
    // Both decimal signs become a point, so "12,5" gives 12.5, while "1.234,5" turns into
    // "1.234.5", where strtod stops early and the text is refused. The same end test refuses "12
    // m". The 3.0e38 limit lies below the largest float, about 3.4e38, so an accepted value still
    // fits the wall's float fields.
    std::string t;
    for (char c : s) t += c == ',' ? '.' : c;
    const auto first = t.find_first_not_of(" \t");
    if (first == std::string::npos) return 0.0;
    t = t.substr(first, t.find_last_not_of(" \t") - first + 1);
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || !std::isfinite(v) || std::fabs(v) > 3.0e38) return std::nullopt;
    return v;
}

// The number boxes with the text number and built-in text of the label the
// user sees beside each: a message names the box by that label.
struct NumberBox {
    const char* box;
    int label;
    const char* builtIn;
};
// Ok walks these in order and stops at the first text that fails, so the order decides which box
// the message names. The name box is left out because it holds free text.
constexpr NumberBox kNumberBoxes[] = {
    {"Area_Text", 13044, "Hela fasadens area"},
    {"Intertia_Text", 13046, "Fasadens tyngd"},
    {"UVal_Text", 13045, "Fasadens U-värde"},
    {"WindowArea_Text", 13052, "Fönsters area"},
    {"WindowGlasPart_Text", 13055, "Glasandel"},
    {"WindowSolarFactor_Text", 13054, "Solfaktor  (0=Tät 1=Ingen dämpning av sol)"},
    {"WindowUVal_Text", 13053, "Fönster U-värde"},
    {"WindowCurtain_Text", 13056, "Fördragna invändiga gardiner  (0=Tät 1=Ingen dämpning av sol)"},
    {"PortArea_Text", 13049, "Portars area"},
    {"PortUVal_Text", 13050, "Portars U-värde"},
};

// Direct winter, direct summer, diffuse winter, diffuse summer of the
// standard protections 2..4, by wall number 0..4.
constexpr float kStd[3][5][4] = {
    {{1, 0.48f, 0.69f, 0.59f}, {1, 0.61f, 0.69f, 0.61f}, {1, 0.32f, 0.69f, 0.55f}, {1, 0.32f, 0.69f, 0.55f},
     {1, 0.79f, 0.69f, 0.65f}},
    {{1, 0.55f, 0.77f, 0.68f}, {1, 0.61f, 0.77f, 0.67f}, {1, 0.51f, 0.77f, 0.67f}, {1, 0.51f, 0.77f, 0.67f},
     {1, 0.79f, 0.77f, 0.77f}},
    {{1, 0.55f, 1, 0.5f}, {1, 0.39f, 1, 0.46f}, {1, 0.88f, 1, 0.56f}, {1, 0.89f, 1, 0.56f}, {1, 0.5f, 1, 0.5f}},
};
}  // namespace

// These names serve both as keys of lists_ and as the object names by which the window finds its
// combo boxes, so the two must stay alike.
const char* WallSimplePresenter::ListOf(Group g) {
    switch (g) {
        case Facade: return "FasadData_Combo";
        case Window: return "WindowData_Combo";
        default: return "PortData_Combo";
    }
}

WallSimplePresenter::WallSimplePresenter(XX_Walls_Class& walls, SolarProtectionTables& tables, int wallIndex,
                                   Services services)
    : walls_(walls), tables_(tables), wallIndex_(wallIndex), s_(std::move(services)), fIndex_(wallIndex) {
    // SetListIndex ignores a name that is not in lists_, so the four lists must be entered before
    // the wall list fills this view.
    for (const char* l : {"AllData_Combo", "FasadData_Combo", "WindowData_Combo", "PortData_Combo"}) lists_[l] = 0;
    checks_["WindowSheild_Check"] = 0;
    walls_.SetDataToForm(*this, wallIndex_);
    // Runs each group's stored position through ChooseGroup, so that an unusable position falls
    // back to 0 and a borrowing group starts with the other wall's values and its fields disabled.
    for (Group g : {Facade, Window, Door}) ChooseGroup(g, ListIndex(ListOf(g)));
}

std::string WallSimplePresenter::text(int n) const { return s_.text ? s_.text(n) : std::string(); }

std::vector<std::string> WallSimplePresenter::Entries() const {
    const auto say = [this](int n, const char* builtIn) { return TextOrDefault(s_.text, n, builtIn); };
    // The own-value entry comes first, so a list position equals a wall number: position 3 is
    // Wall(3). ChooseGroup and Ok rely on this and index the walls by position.
    std::vector<std::string> l{say(17308, "Unikt värde")};
    // The list holds four walls whatever its count says.
    for (int i = 1; i <= std::min<int>(walls_.NrOfWall(), 4); ++i)
        l.push_back(say(11450, "Samma som fasad ") + std::to_string(i) + ": " + walls_.Wall(i).Name);
    return l;
}

std::string WallSimplePresenter::Text(const std::string& control) const {
    auto it = texts_.find(control);
    return it == texts_.end() ? std::string() : it->second;
}

int WallSimplePresenter::ListCount(const std::string& combo) const {
    return lists_.count(combo) ? static_cast<int>(Entries().size()) : 0;
}

int WallSimplePresenter::ListIndex(const std::string& combo) const {
    auto it = lists_.find(combo);
    // An unknown list gives -1, which Ok treats like 0, as nothing borrowed.
    return it == lists_.end() ? -1 : it->second;
}

void WallSimplePresenter::SetListIndex(const std::string& combo, int index) {
    if (lists_.count(combo)) lists_[combo] = index;
}

int WallSimplePresenter::CheckValue(const std::string& check) const {
    auto it = checks_.find(check);
    return it == checks_.end() ? 0 : it->second;
}

bool WallSimplePresenter::OptionValue(const std::string& group, int index) const {
    auto it = options_.find(group);
    return it != options_.end() && it->second == index;
}

void WallSimplePresenter::SetOptionValue(const std::string& group, int index, bool value) {
    if (value) options_[group] = index;
    else if (OptionValue(group, index)) options_.erase(group);
}

void WallSimplePresenter::ChooseGroup(Group g, int position) {
    const int count = static_cast<int>(Entries().size());
    // A wall cannot borrow from itself.
    if (position < 0 || position >= count || position == wallIndex_) position = 0;
    // Stored after the correction, so the window shows what really applies: choosing entry 2 in
    // wall 2's own editor comes back as position 0.
    lists_[ListOf(g)] = position;
    if (position == 0) {
        // Going back to own values only unlocks the fields. The texts are not touched here, so
        // borrowed figures stay in the boxes as a starting point for typing.
        enabled_[static_cast<std::size_t>(g)] = true;
        fIndex_ = wallIndex_;
        return;
    }
    fIndex_ = position;
    enabled_[static_cast<std::size_t>(g)] = false;
    const XX_Wall_Class& other = walls_.Wall(position);
    if (g == Facade) other.SetDataToForm_SimpleF(*this, 0);
    else if (g == Window) other.SetDataToForm_SimpleW(*this, 0);
    else other.SetDataToForm_SimpleP(*this, 0);
}

void WallSimplePresenter::ChooseAll(int position) {
    const int count = static_cast<int>(Entries().size());
    if (position < 0 || position >= count || position == wallIndex_) position = 0;
    lists_["AllData_Combo"] = position;
    if (position == 0) {
        enabled_[Facade] = true;
        listsEnabled_ = true;
        fIndex_ = wallIndex_;
        return;
    }
    fIndex_ = position;
    // Each group list takes the same position as the whole-wall list, so Ok, which looks at the
    // group lists alone, finds the source wall for every group.
    for (Group g : {Facade, Window, Door}) ChooseGroup(g, position);
    listsEnabled_ = false;
}

bool WallSimplePresenter::StdSel(int k) {
    if (k < 0 || k > 5) return false;
    // "Egna": the user's own parameters stay.
    if (k == 5) return true;
    // The slot is one above the wall number, so wall 1 uses slot 2. Without a usable slot the
    // tables stay as they are.
    if (wallIndex_ < 1 || slot() >= SolarProtectionTables::kSlots) {
        s_.ui.message(text(9405), "KD7", MessageIcon::Warning);
        return false;
    }
    tables_.Caller = static_cast<std::int16_t>(wallIndex_);
    // These starting values are choice 0: no reduction, with limits 0 and 10. Choice 1 keeps the
    // limits and halves the four factors.
    float limits[2] = {0, 10};
    float f[4] = {1, 1, 1, 1};
    if (k == 1) f[0] = f[1] = f[2] = f[3] = 0.5f;
    if (k >= 2) {
        // Choice 2 for wall 1 takes the row 1, 0.61, 0.69, 0.61, which gives slot 2 direct 1 in
        // winter and 0.61 in summer, and diffuse 0.69 and 0.61. Choice 4 brings its own limits,
        // while 2 and 3 take the fixed ones kept with the tables.
        for (int j = 0; j < 4; ++j) f[j] = kStd[k - 2][wallIndex_][j];
        if (k == 4) {
            limits[0] = 15;
            limits[1] = 17;
        } else {
            limits[0] = tables_.FixedLimitWinter;
            limits[1] = tables_.FixedLimitSummer;
        }
    }
    const int s = slot();
    // Written only where it differs.
    auto set = [](float& target, float v) {
        if (target != v) target = v;
    };
    set(tables_.Temp(s, 0), limits[0]);
    set(tables_.Temp(s, 1), limits[1]);
    set(tables_.Direct(s, 0), f[0]);
    set(tables_.Direct(s, 1), f[1]);
    set(tables_.Diffuse(s, 0), f[2]);
    set(tables_.Diffuse(s, 1), f[3]);
    return true;
}

std::string WallSimplePresenter::TA(int i) const {
    const int s = slot();
    // A wall without a slot shows empty boxes instead of reading outside the tables.
    if (s >= SolarProtectionTables::kSlots || s < 1) return {};
    switch (i) {
        case 0: return GeneralText(tables_.Direct(s, 0), DecimalSign());
        case 1: return GeneralText(tables_.Diffuse(s, 0), DecimalSign());
        case 2: return GeneralText(tables_.Temp(s, 0), DecimalSign());
        case 3: return GeneralText(tables_.Temp(s, 1), DecimalSign());
        case 4: return GeneralText(tables_.Direct(s, 1), DecimalSign());
        case 5: return GeneralText(tables_.Diffuse(s, 1), DecimalSign());
        default: return {};
    }
}

// Both checks run over the boxes before anything is written, so a refusal leaves the wall as it
// was and the editor can stay open.
bool WallSimplePresenter::Ok() {
    for (const NumberBox& b : kNumberBoxes)
        if (!Typed(Text(b.box))) {
            s_.ui.message(TextOrDefault(s_.text, 9600, "Inte ett tal:") + " " +
                              TextOrDefault(s_.text, b.label, b.builtIn) + ": " + Text(b.box),
                          "KD7", MessageIcon::Warning);
            return false;
        }
    // No area, U-value or factor of a wall is below 0: each would turn the
    // wall's loss into a gain. The window editor's messages.
    struct Floor {
        const char* box;
        int line1, line2;
    };
    static constexpr Floor kNotNegative[] = {
        {"Area_Text", 1978, 1979},          {"WindowArea_Text", 1978, 1979},   {"PortArea_Text", 1978, 1979},
        {"UVal_Text", 2050, 2051},          {"WindowUVal_Text", 2050, 2051},   {"PortUVal_Text", 2050, 2051},
        {"Intertia_Text", 1981, 1982},      {"WindowGlasPart_Text", 1981, 1982},
        {"WindowSolarFactor_Text", 1981, 1982},
    };
    // The result of Typed is used without a test because the loop above has already accepted these
    // boxes. A box added to this list must therefore also stand in kNumberBoxes.
    for (const Floor& f : kNotNegative)
        if (*Typed(Text(f.box)) < 0) {
            s_.ui.message(text(f.line1) + "\n" + text(f.line2), text(1980), MessageIcon::Critical);
            return false;
        }
    // Must come before the loop over borrowed values, which corrects single fields afterwards; in
    // the other order this read would put the rounded figures back.
    walls_.Wall(wallIndex_).GetDataFromForm_Simple(*this);
    // A group taken from another wall stores that wall's values as stored,
    // not its shown (rounded) texts read back; a box typed over keeps what
    // was typed.
    struct Borrowed {
        Group group;
        const char* box;
        float XX_WallSimple_Class::*value;
        int decimals;
    };
    static constexpr Borrowed kBorrowed[] = {
        {Facade, "Area_Text", &XX_WallSimple_Class::WallArea, kAreaDecimals},
        {Facade, "Intertia_Text", &XX_WallSimple_Class::WallHeavyIndex, kFactorDecimals},
        {Facade, "UVal_Text", &XX_WallSimple_Class::WallUval, kUValueDecimals},
        {Window, "WindowArea_Text", &XX_WallSimple_Class::WindowArea, kAreaDecimals},
        {Window, "WindowGlasPart_Text", &XX_WallSimple_Class::WindowGlasArea, kPercentDecimals},
        {Window, "WindowSolarFactor_Text", &XX_WallSimple_Class::WindowSolarfactor, kFactorDecimals},
        {Window, "WindowUVal_Text", &XX_WallSimple_Class::WindowUval, kUValueDecimals},
        {Window, "WindowCurtain_Text", &XX_WallSimple_Class::WindowIndCur, kFactorDecimals},
        {Door, "PortArea_Text", &XX_WallSimple_Class::PortArea, kAreaDecimals},
        {Door, "PortUVal_Text", &XX_WallSimple_Class::PortUVal, kUValueDecimals},
    };
    const int walls = std::min<int>(walls_.NrOfWall(), 4);
    XX_WallSimple_Class& mine = walls_.Wall(wallIndex_).Wall_Simple();
    for (const Borrowed& b : kBorrowed) {
        const int from = ListIndex(ListOf(b.group));
        // Own values, the wall itself and positions beyond the listed walls have no source to copy
        // from, so the figures just read from the boxes stand.
        if (from <= 0 || from == wallIndex_ || from > walls) continue;
        // For a field shown with two decimals, a stored 12.3456 appears as 12.35. If the box still
        // shows that, 12.3456 is copied; if the user typed 12.4, that stays.
        const float stored = walls_.Wall(from).Wall_Simple().*b.value;
        if (FieldUnchanged(Text(b.box), stored, b.decimals, DecimalSign())) mine.*b.value = stored;
    }
    s_.hooks.changed("Wall_Simple");
    return true;
}

}  // namespace kd7
