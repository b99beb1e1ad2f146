/*
 * Calculates a construction's U-value from its layer rows and decides which building surfaces
 * receive it. The presenter edits its own copy of the rows; `result` passes them to `CalcUValue`,
 * and `ok` passes that answer with the ticked targets to `RouteUValue`. The route is just a plan
 * of optional values, and `ApplyUValueRoute` later writes those that are set. Rows run from -1 to
 * 12: -1 and 12 are the outer and inner surface, whose `Thickness` holds a resistance, and 0 to 11
 * are material layers in millimetres.
 */
#include "model/envelope/gui/uvalue/UValueCalculatorPresenter.h"

#include "base/FormatPattern.h"
#include "base/NumericInput.h"
#include "model/materials/Material.h"
#include "platform/UserDialogs.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

// Large enough that U comes out as 1e-20 and is cut to 0, while 1 / R stays an ordinary finite
// number.
constexpr float kNoConduction = 1e20f;
constexpr float kAirGapMax = 20.0f;  // mm: a wider gap conducts as a 20 mm one

bool InUse(const LagerMaterialTyp& l) { return l.UserSet != 0; }

}  // namespace

// Adds up the resistances of the rows in use and inverts the sum. Problems with single rows are
// told through `ui` and the row is skipped, so a result can still come out of the remaining rows.
LayerUValue CalcUValue(const LayerList& layers, const Material& library, float air, UserDialogs& ui,
                       const std::string& missingAirText, char decimalSign) {
    // The list starts with the outer surface, so row -1 is element 0 and row 12 is element 13.
    auto row = [&](int i) -> const LagerMaterialTyp& { return layers[static_cast<std::size_t>(i + 1)]; };
    // An unknown material number has no kind, and comparing the empty value with 1 is false, so
    // such a row does not count as an air gap.
    auto kind = [&](int i) -> std::optional<int> {
        const MaterialSpec* m = library.Entry(row(i).MaterialNr);
        return m ? std::optional<int>(m->DataType) : std::nullopt;
    };
    float R = 0;
    if (InUse(row(-1))) R = row(-1).Thickness;
    if (InUse(row(12))) R = R + row(12).Thickness;
    bool noAir = false;
    for (int i = 0; i <= 11; ++i) {
        if (!InUse(row(i))) continue;
        const MaterialSpec* m = library.Entry(row(i).MaterialNr);
        if (!m) {
            ui.message("Unknown index " + std::to_string(row(i).MaterialNr));
            continue;
        }
        switch (m->DataType) {
            case 0:
                // Millimetres over conductivity over 1000 gives m²K/W: 100 mm at 0.04 adds 2.5. A
                // conductivity of practically 0 replaces the whole sum, and ordinary layers added
                // afterwards vanish in the single's rounding.
                if (m->Lambda > 1e-25f) R = R + row(i).Thickness / m->Lambda / 1000.0f;
                else R = kNoConduction;
                break;
            case 2:
                // For this kind `Lambda` is the resistance itself, so the row's thickness plays no
                // part.
                if (m->Lambda > 1e-25f) R = R + m->Lambda;
                else R = kNoConduction;
                break;
            case 1:
            case -1: {
                float gap = row(i).Thickness;
                // A gap in the first or last row has no layer on one side and adds no resistance.
                if (i == 0 || i == 11) break;
                int p = i - 1;
                while (p >= 0 && !InUse(row(p))) --p;
                // The nearest used row before must exist and not be a gap. A gap there means that
                // the run of gaps began in row 0, which does not count, so its continuation does
                // not count either.
                if (p < 0 || kind(p) == 1) break;
                bool counts = true;
                // Joins gaps that follow each other into one. Moving `i` to the last of them keeps
                // the outer loop from counting them again. The run counts only if a used row that
                // is not a gap comes after it.
                for (;;) {
                    int n = i + 1;
                    while (n <= 11 && !InUse(row(n))) ++n;
                    if (n > 11) {
                        counts = false;
                        break;
                    }
                    if (kind(n) != 1) break;
                    gap += row(n).Thickness;
                    i = n;
                    if (i >= 11) {
                        counts = false;
                        break;
                    }
                }
                if (!counts) break;
                // Written as a negation so that a NaN is caught as well. The loop goes on, so
                // other rows still get their messages, but no U-value is given at the end.
                if (!(air > 0)) {
                    noAir = true;
                    break;
                }
                // Gaps of 10 and 15 mm make 25 mm, which is limited to 20; with 0.026 for the air
                // that adds 20 / 0.026 / 1000, about 0.77.
                R = R + std::min(gap, kAirGapMax) / air / 1000.0f;
                break;
            }
            default: ui.message("Unknown index " + std::to_string(m->DataType)); break;
        }
    }
    LayerUValue r;
    r.R = R;
    // `U` stays empty here and for a zero sum below, which is how `ok` knows that there is nothing
    // to write.
    if (noAir) {
        r.shown = missingAirText;
        return r;
    }
    if (R == 0) {
        r.shown = "-*-";
        return r;
    }
    const float U = 1.0f / R;
    // Cuts to three significant digits between 0.1 and 100, always downwards: 0.3846 becomes
    // 0.384, 1.239 becomes 1.23 and 12.39 becomes 12.3. The cut figure, not the exact one, is what
    // gets written to the building.
    const float scale = U < 1 ? 1000.0f : U < 10 ? 100.0f : 10.0f;
    const float cut = std::floor(U * scale) / scale;
    r.U = cut;
    r.shown = GeneralText(cut, decimalSign);
    return r;
}

// Ticks the targets that match what the user was editing. Index 0 is the roof, 1 to 4 are the
// south, east, west and north walls, and 5 is the slab.
UValueTargets PreselectedTargets(ActiveEditor active, const FacadeUChoice& facade) {
    UValueTargets t{};
    if (active == ActiveEditor::Roof) t[0] = true;
    if (active == ActiveEditor::Ground) t[5] = true;
    if (active != ActiveEditor::Facades) return t;
    const std::optional<FacadeField> f = facade.field;
    // The facade mode decides how far one value reaches: mode 1 covers four walls, mode 2 a pair
    // (south and north, or east and west) and mode 4 a single wall. With no field given, modes 2
    // and 4 tick nothing.
    switch (facade.mode) {
        case 1: t[1] = t[2] = t[3] = t[4] = true; break;
        case 2:
            if (f == FacadeField::vns0) t[1] = t[4] = true;
            if (f == FacadeField::vov0) t[2] = t[3] = true;
            break;
        case 4:
            if (f == FacadeField::vs0) t[1] = true;
            if (f == FacadeField::vo0) t[2] = true;
            if (f == FacadeField::vv0) t[3] = true;
            if (f == FacadeField::vn0) t[4] = true;
            break;
        default: break;
    }
    return t;
}

// Works out what should be written without writing it. `walls` holds the present wall values in
// the order south, east, west, north and is needed to choose the new wall mode.
UValueRoute RouteUValue(bool fromCaller, ActiveEditor active, const UValueTargets& ticked, float u,
                        const std::string& shown, const std::array<float, 4>& walls) {
    UValueRoute r;
    r.resultsPending = std::none_of(ticked.begin(), ticked.end(), [](bool b) { return b; });
    // A calculator opened for a caller returns its text and touches no surface, whatever is
    // ticked.
    if (fromCaller) {
        r.callerText = shown;
        return r;
    }
    // An open editor's values go to the envelope draft it works on; only
    // the building input itself recalculates.
    r.toDraft = active != ActiveEditor::None;
    // The surface whose editor is open takes the value even when its box is not ticked.
    if (ticked[0] || active == ActiveEditor::Roof) r.roof = u;
    if (ticked[5] || active == ActiveEditor::Ground) r.slab = u;
    const bool s = ticked[1], e = ticked[2], w = ticked[3], n = ticked[4];
    // Called with the two walls of the other pair. If they agree to within 0.0001 the facades
    // still form two pairs and mode 2 fits; 0.30 and 0.35 need mode 4, one value per wall.
    auto mode = [](float a, float b) -> std::int16_t { return std::fabs(a - b) < 0.0001f ? 2 : 4; };
    if (s && e && w && n) {
        for (auto& x : r.walls) x = u;
        // The facade editor shows its one-value panel; the others keep the mode.
        if (active == ActiveEditor::Facades) r.wallMode = 1;
    } else if (s && n) {
        r.walls[0] = r.walls[3] = u;
        r.wallMode = mode(walls[1], walls[2]);
    } else if (e && w) {
        r.walls[1] = r.walls[2] = u;
        r.wallMode = mode(walls[0], walls[3]);
    } else {
        for (int k = 0; k < 4; ++k)
            if (ticked[static_cast<std::size_t>(k + 1)]) {
                r.walls[static_cast<std::size_t>(k)] = u;
                r.wallMode = 4;
            }
    }
    // Must come after the wall branches, since it looks at what they have set. Ticking nothing
    // with no editor open therefore starts no recalculation.
    const bool wrote = r.roof || r.slab || std::any_of(r.walls.begin(), r.walls.end(), [](auto& x) { return x.has_value(); });
    r.recalculate = !r.toDraft && wrote;
    return r;
}

// Values that are not set leave the building input as it is, so an empty route changes nothing.
void ApplyUValueRoute(const UValueRoute& r, BuildingInput& b) {
    if (r.roof) b.Bv_Roof(2) = *r.roof;
    if (r.slab) b.Bv_Base(2) = *r.slab;
    for (int k = 0; k < 4; ++k)
        if (const auto& x = r.walls[static_cast<std::size_t>(k)]) b.Bv_Wall(k, 2) = *x;
    if (r.wallMode) b.Bl_Wall(2) = *r.wallMode;
}

}  // namespace kd7

namespace kd7 {

// Works on a copy of the stored layers, so edits reach nothing outside until the owner takes them.
// The library is held by reference and must outlive the presenter.
UValueCalculatorPresenter::UValueCalculatorPresenter(const LayerList& stored, const Material& library, ActiveEditor active,
                                           Services services)
    : layers(stored), library_(library), active_(active), services_(std::move(services)) {
    // The surfaces come with the stored construction, so that it opens at the
    // U-value it was accepted with; one left out shows the standard figure,
    // which ticking it again brings in.
    const auto surface = [this](int r, float standard) {
        const LagerMaterialTyp& l = row(r);
        // Shows the standard figure for a surface out of use without changing its row, so opening
        // the calculator does not alter the result.
        return GeneralText(InUse(l) ? l.Thickness : standard, services_.decimalSign);
    };
    ryText = surface(-1, 0.04f);
    riText = surface(12, 0.13f);
    airText = GeneralText(0.026f, services_.decimalSign);
    targets = PreselectedTargets(active);
}

double UValueCalculatorPresenter::number(const std::string& t) const {
    std::string s = t;
    std::replace(s.begin(), s.end(), ',', '.');
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return 0;
    const double v = Global::ValDot(std::string_view(s).substr(first));
    // Beyond what a stored single can take is no figure here.
    return std::fabs(v) <= 1e15 ? v : 0;
}

std::string UValueCalculatorPresenter::rowName(int r) const {
    if (!InUse(row(r))) return "-";
    const MaterialSpec* m = library_.Entry(row(r).MaterialNr);
    return m ? m->Name : "-";
}

std::string UValueCalculatorPresenter::rowThickness(int r) const {
    return InUse(row(r)) ? GeneralText(row(r).Thickness, services_.decimalSign) : "-";
}

// Numbers outside 0 to 11 are ignored. The edit methods index with `current` unchecked and rely on
// this range.
void UValueCalculatorPresenter::selectRow(int r) {
    if (r >= 0 && r <= 11) current = r;
}

void UValueCalculatorPresenter::chooseMaterial(int m) {
    const MaterialSpec* spec = library_.Entry(m);
    if (!spec) return;
    LagerMaterialTyp& l = row(current);
    l.UserSet = -1;
    l.MaterialNr = static_cast<std::int16_t>(m);
    // A fixed thickness survives a change of material; otherwise the material's typical thickness
    // replaces what was there.
    if (l.ThicknessFixed == 0) l.Thickness = spec->Thickness;
}

// Typing brings the row into use, even when the text is empty and the thickness becomes 0.
void UValueCalculatorPresenter::thicknessTyped(const std::string& t) {
    LagerMaterialTyp& l = row(current);
    l.UserSet = -1;
    l.Thickness = static_cast<float>(number(t));
}

void UValueCalculatorPresenter::setFixed(bool fixed) { row(current).ThicknessFixed = fixed ? -1 : 0; }

// Switching off clears the row's resistance but not the text, so switching on again reads the same
// figure back.
void UValueCalculatorPresenter::setSurface(bool inner, bool on) {
    LagerMaterialTyp& l = row(inner ? 12 : -1);
    l.UserSet = on ? -1 : 0;
    l.Thickness = on ? static_cast<float>(number(inner ? riText : ryText)) : 0.0f;
}

void UValueCalculatorPresenter::surfaceTyped(bool inner, const std::string& t) {
    (inner ? riText : ryText) = t;
    setSurface(inner, true);
}

// Entry k shows the name and thickness of row k but carries the record of row k + 1. Row 0
// therefore has no record of its own, and its fixed mark is not saved.
ConstructionFileData UValueCalculatorPresenter::constructionFile() const {
    ConstructionFileData d;
    d.outerOn = surfaceOn(false);
    d.outerValue = static_cast<float>(number(ryText));
    d.innerOn = surfaceOn(true);
    d.innerValue = static_cast<float>(number(riText));
    d.count = 12;
    for (int k = 0; k <= 11; ++k) {
        ConstructionFileEntry e;
        e.name = rowName(k);
        e.shownThickness = InUse(row(k)) ? row(k).Thickness : 0.0f;
        // The record after the row: rows 1..11, then the inner surface.
        e.record = row(k + 1);
        d.entries.push_back(e);
    }
    return d;
}

void UValueCalculatorPresenter::loadConstruction(const ConstructionFileData& d) {
    const int n = static_cast<int>(d.entries.size());
    // Undoes the shift of `constructionFile`: the first entry's record goes to row 1 and the
    // twelfth to row 12. With fewer entries the later rows keep what they had.
    for (int j = 1; j <= n && j <= 12; ++j) {
        const LagerMaterialTyp& f = d.entries[static_cast<std::size_t>(j - 1)].record;
        LagerMaterialTyp& l = row(j);
        l.MaterialNr = f.MaterialNr;
        l.UserSet = f.UserSet != 0 ? -1 : 0;
        l.ThicknessFixed = f.ThicknessFixed != 0 ? -1 : 0;
        l.Thickness = f.Thickness;
    }
    if (n >= 1) {
        // Row 0 from what its entry shows: the material by name.
        const ConstructionFileEntry& first = d.entries.front();
        LagerMaterialTyp& l = row(0);
        l = LagerMaterialTyp();
        if (first.name != "-") {
            // One below the first valid number means not found. The search ends at the first
            // material with exactly this name, so with duplicates the lowest number wins.
            int found = Material::kFirst - 1;
            for (int m = Material::kFirst; m < library_.NrOfMaterials && found < Material::kFirst; ++m)
                if (const MaterialSpec* spec = library_.Entry(m); spec && spec->Name == first.name) found = m;
            if (found >= Material::kFirst) {
                l.MaterialNr = static_cast<std::int16_t>(found);
                l.UserSet = -1;
                l.Thickness = first.shownThickness;
            } else {
                // The row was reset above and stays out of use, so the loaded construction lacks
                // this layer.
                services_.ui.message((services_.text ? services_.text(9450) : std::string()) + first.name, "KD7", MessageIcon::Warning);
            }
        }
    }
    ryText = GeneralText(d.outerValue, services_.decimalSign);
    riText = GeneralText(d.innerValue, services_.decimalSign);
    // Comes after the record loop on purpose: a twelfth record has already filled row 12, and the
    // file's own surface values take precedence over it.
    row(-1).UserSet = d.outerOn ? -1 : 0;
    row(-1).Thickness = d.outerOn ? d.outerValue : 0.0f;
    row(12).UserSet = d.innerOn ? -1 : 0;
    row(12).Thickness = d.innerOn ? d.innerValue : 0.0f;
}

void UValueCalculatorPresenter::insertRow(int r) {
    if (r < 0 || r > 10) return;
    // Moves from the bottom up so that no row is overwritten before it has been copied. Row 11
    // drops out, and the inner surface in row 12 stays put.
    for (int i = 11; i >= r + 1; --i) row(i) = row(i - 1);
    row(r) = LagerMaterialTyp();
}

void UValueCalculatorPresenter::removeCurrent() {
    // The rows below move up and row 11 becomes empty. `current` is unchanged and now points at
    // the row that followed.
    for (int i = current; i <= 10; ++i) row(i) = row(i + 1);
    row(11) = LagerMaterialTyp();
}

void UValueCalculatorPresenter::removeAll() {
    for (int i = 0; i <= 11; ++i) row(i) = LagerMaterialTyp();
}

// Nothing is cached: each call calculates anew and may repeat its messages to the user.
LayerUValue UValueCalculatorPresenter::result() const {
    return CalcUValue(layers, library_, static_cast<float>(number(airText)), services_.ui,
                      services_.text ? services_.text(8901) : std::string(), services_.decimalSign);
}

UValueRoute UValueCalculatorPresenter::ok(bool fromCaller, const std::array<float, 4>& walls) const {
    const LayerUValue v = result();
    UValueRoute r = RouteUValue(fromCaller, active_, targets, v.U.value_or(0), v.shown, walls);
    if (!v.U && !fromCaller) {
        // No U-value: nothing is written anywhere.
        r = UValueRoute{};
        r.resultsPending = true;
    }
    return r;
}

}  // namespace kd7
