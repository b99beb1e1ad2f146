/*
 * Edits a private copy of one facade element's values, turns typed text into floats and floats
 * into box text, and works out the figure to draw. A load copies the values out of the facade
 * tree; the field setters then change the copy and redraw, so the geometry and the warning follow
 * what is typed. Commit writes the copy to the element and needs one to have been loaded. The
 * glass share travels beside the other values and is copied separately.
 */
#include "model/envelope/gui/facades/FacadeElementPresenter.h"

#include "base/FormatPattern.h"
#include "base/NumberFormats.h"
#include "base/NumericInput.h"
#include "model/envelope/facadetree/W_Element.h"
#include "model/envelope/facadetree/W_Facade.h"
#include "model/envelope/facadetree/W_Facades.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace kd7 {

namespace {

// A decimal comma is accepted as a point, so "12,5" reads as 12.5, and leading blanks are skipped.
// An empty or blank text gives 0.
float ReadNumber(const std::string& t) {
    std::string s = t;
    std::replace(s.begin(), s.end(), ',', '.');
    const auto first = s.find_first_not_of(" \t");
    const double v = first == std::string::npos ? 0 : Global::ValDot(std::string_view(s).substr(first));
    // The range is tested while the number is still a double, because converting one beyond the
    // float range is undefined. Infinity and NaN also end as 0, so no typed text can put them into
    // the values.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return 0;
    return static_cast<float>(v);
}

constexpr double kTop = 1320, kHeight = 2175;

// The names the facade tree gives its facades and elements itself follow the
// language; a name the user typed stands as it is.
std::string ShownName(const std::string& name, const Texts& text) {
    static constexpr struct {
        const char* name;
        int text;
    } kMade[] = {{"SöderFacade", 14800}, {"ÖsterFacade", 14801}, {"VästerFacade", 14802}, {"NorrFacade", 14803},
                 {"ny elementdel", 14804}};
    for (const auto& m : kMade)
        if (name == m.name) return TextOrDefault(text, m.text, name);
    // "Facade n", as the tree names a facade it creates.
    static constexpr std::string_view kFacade = "Facade ";
    // One to three digits must follow the prefix: "Facade 12" passes "12" on to the pattern, while
    // "Facade 2b" and "Facade 1234" stay as typed. The first length test matters because all_of is
    // true for an empty range.
    if (name.size() > kFacade.size() && name.size() <= kFacade.size() + 3 && name.starts_with(kFacade) &&
        std::all_of(name.begin() + static_cast<std::ptrdiff_t>(kFacade.size()), name.end(),
                    [](char c) { return c >= '0' && c <= '9'; }))
        return TextWith(text, 16952, "Facade %1", {name.substr(kFacade.size())});
    return name;
}

}  // namespace

FacadeElementPresenter::FacadeElementPresenter(W_Facades& tree, int facade, int index, char decimalSign)
    : tree_(&tree), sign_(decimalSign) {
    // Without an element the fields act on a new element's values.
    const W_Element fresh;
    values.CopyValues(fresh);
    glassShare = fresh.FönsterGlasPart;
    if (facade >= 0) Choose(facade, index);
    else DrawElement();
}

// No tree is kept here, so the entry lists come back empty, Choose does nothing and facade() stays
// -1.
FacadeElementPresenter::FacadeElementPresenter(W_Facade& facade, int index, char decimalSign) : sign_(decimalSign) {
    const W_Element fresh;
    values.CopyValues(fresh);
    glassShare = fresh.FönsterGlasPart;
    if (index >= 0 && index < std::clamp<int>(facade.ElementNrOf, 0, 256)) load(facade, index);
    else DrawElement();
}

std::vector<std::string> FacadeElementPresenter::FacadeEntries(const Texts& text) const {
    std::vector<std::string> out;
    if (!tree_) return out;
    const int n = std::clamp<int>(tree_->FacadeNrOf, 0, 256);
    const std::string facade = TextOrDefault(text, 11488, "Fasad ");
    // A space between the number and the name: "Fasad 1 SöderFacade".
    for (int i = 0; i < n; ++i)
        out.push_back(facade + std::to_string(i + 1) + " " + ShownName(tree_->Facade(i)->Name, text));
    return out;
}

std::vector<std::string> FacadeElementPresenter::ElementEntries(int facade, const Texts& text) const {
    std::vector<std::string> out;
    if (!tree_ || facade < 0 || facade >= std::clamp<int>(tree_->FacadeNrOf, 0, 256)) return out;
    W_Facade& f = *tree_->Facade(facade);
    const int n = std::clamp<int>(f.ElementNrOf, 0, 256);
    for (int i = 0; i < n; ++i) out.push_back(ShownName(f.Element(i)->Name, text));
    return out;
}

// Both indices are checked before anything changes, so a bad choice leaves the loaded element and
// the typed values as they were.
void FacadeElementPresenter::Choose(int facade, int index) {
    if (!tree_ || facade < 0 || facade >= std::clamp<int>(tree_->FacadeNrOf, 0, 256)) return;
    W_Facade& f = *tree_->Facade(facade);
    if (index < 0 || index >= std::clamp<int>(f.ElementNrOf, 0, 256)) return;
    facade_ = facade;
    load(f, index);
}

void FacadeElementPresenter::load(W_Facade& f, int index) {
    index_ = index;
    element_ = f.Element(index);
    values.CopyValues(*element_);
    glassShare = element_->FönsterGlasPart;
    shownName_ = f.ElementNrOf == 1 ? f.Name : element_->Name;
    DrawElement();
}

std::string FacadeElementPresenter::caption(const Texts& text) const {
    return figure_.warning.empty() ? ShownName(shownName_, text)
                                   : TextOrDefault(text, figure_.warningText, figure_.warning);
}

// The row and column pick a pointer into values, so a write through it changes the working copy at
// once. Outside 0 to 2 the result is null, which callers must test.
float* FacadeElementPresenter::cell(int row, int column) {
    static_assert(sizeof(float) == 4);
    float* const table[3][3] = {{&values.Area, &values.Uval, &values.AirLeakage},
                                {&values.PortArea, &values.PortUVal, &values.PortAirLeakage},
                                {&values.FönsterArea, &values.FönsterUVal, &values.FönsterAirLeakage}};
    if (row < 0 || row > 2 || column < 0 || column > 2) return nullptr;
    return table[row][column];
}

// Only an edited box is read (as typed), so the boxes may show the
// quantities' usual decimals: areas, U-values; the leakage as it is held.
std::string FacadeElementPresenter::Field(int row, int column) const {
    float* v = const_cast<FacadeElementPresenter*>(this)->cell(row, column);
    if (!v) return {};
    if (column == 0) return FieldNumber(*v, kAreaDecimals, sign_);
    if (column == 1) return FieldNumber(*v, kUValueDecimals, sign_);
    return GeneralText(*v, sign_);
}

std::string FacadeElementPresenter::Extra(enum Extra e) const {
    return e == GValue ? FieldNumber(values.FönsterGVal, kFactorDecimals, sign_)
                       : FieldNumber(glassShare, kPercentDecimals, sign_);
}

void FacadeElementPresenter::SetField(int row, int column, const std::string& text) {
    if (float* v = cell(row, column)) *v = ReadNumber(text);
    DrawElement();
}

void FacadeElementPresenter::SetExtra(enum Extra e, const std::string& text) {
    (e == GValue ? values.FönsterGVal : glassShare) = ReadNumber(text);
    DrawElement();
}

// Rounds to a whole position, so 1.6 gives 2. NaN, negative numbers and those from 1000 up give 0,
// and testing before lround keeps them out of the integer conversion.
int FacadeElementPresenter::thermalMass() const {
    const float t = values.ThermalMass;
    return std::isfinite(t) && t >= 0 && t < 1000 ? static_cast<int>(std::lround(t)) : 0;
}

void FacadeElementPresenter::SetThermalMass(int position) { values.ThermalMass = static_cast<float>(std::max(position, 0)); }

// Builds the figure afresh from values and glassShare, so nothing of an earlier drawing or warning
// survives. At most one warning is kept, tested in the order openings, glass share, g-value.
void FacadeElementPresenter::DrawElement() {
    ElementFigure f;
    const float A = values.Area, W = values.FönsterArea, D = values.PortArea;
    // Area 0 leaves the wall and openings hidden and keeps the divisions by A below from dividing
    // by zero.
    if (A != 0) {
        f.wall.shown = true;
        f.wall.left = 120;
        f.wall.width = 975;
        if (W > 0 || D > 0) {
            f.window[0].shown = W > 0;
            f.door[0].shown = D > 0;
            if (W + D < A) {
                // To scale: the windows centred in the free height, the doors at the foot.
                f.window[1].shown = W > 0;
                f.door[1].shown = D > 0;
                f.wall.height = kHeight;
                f.wall.top = kTop;
                // With A 20, W 4 and D 2 the window band is 435 high and the door band 217.5. The
                // windows then start at 2081.25 and the doors at 3277.5, ending at the wall's
                // foot, 3495.
                const double hw = kHeight * W / A, hd = kHeight * D / A;
                for (int k = 0; k < 2; ++k) {
                    f.window[k].height = hw;
                    f.window[k].top = kTop + (kHeight - hw - hd) / 2;
                    f.door[k].height = hd;
                    f.door[k].top = kTop + kHeight - hd;
                }
            } else {
                // The openings fill the figure and the wall shrinks beside them.
                const double sum = static_cast<double>(W) + D;
                // The two bands share the full height by area: W 8 and D 4 give 1450 and 725, with
                // the doors starting at 2770, right under the windows.
                if (W > 0) f.window[0].height = kHeight * W / sum;
                if (D > 0) f.door[0].height = kHeight * D / sum;
                f.window[0].top = kTop;
                f.door[0].top = f.window[0].top + f.window[0].height;
                f.wall.height = A * f.window[0].height / sum;
                f.wall.top = kTop + (kHeight - f.wall.height) / 2;
                f.warning = "Fönster och portarea är större än väggelementets area!";
                f.warningText = 13901;
            }
            for (int k = 0; k < 2; ++k) {
                // Band 0 lies 120 inside the wall on either side, from 240 to 975, and band 1
                // spans the wall from 120 to 1095.
                f.window[k].left = k == 0 ? 240 : 120;
                f.window[k].width = k == 0 ? 735 : 975;
                f.door[k].left = f.window[k].left;
                f.door[k].width = f.window[k].width;
            }
        } else {
            f.wall.height = kHeight;
            f.wall.top = kTop;
        }
    }
    // Written as a negated range so that a NaN loaded from the element also counts as wrong.
    if (f.warning.empty() && !(glassShare >= 0 && glassShare <= 100)) {
        f.warning = "Glasandel är felaktig!";
        f.warningText = 13902;
    }
    if (f.warning.empty() && !(values.FönsterGVal >= 0 && values.FönsterGVal <= 1)) {
        f.warning = "G-värde är felaktig!";
        f.warningText = 13903;
    }
    figure_ = f;
}

bool FacadeElementPresenter::Commit() {
    if (!element_) return false;
    // The element keeps its place in the facade; only the edited values change.
    const float height = element_->Height, width = element_->Width, bottom = element_->Bottom,
                left = element_->Left;
    // The name must be a copy, not a reference, since it is read again after CopyValues has
    // written to the element.
    const std::string name = element_->Name;
    element_->CopyValues(values);
    element_->Height = height;
    element_->Width = width;
    element_->Bottom = bottom;
    element_->Left = left;
    element_->Name = name;
    element_->FönsterGlasPart = glassShare;
    return true;
}

}  // namespace kd7
