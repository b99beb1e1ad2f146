/*
 * Holds the working copy of one body and the rules for changing it, apart from the window. Load
 * reads the body into `copy_` and `texts_`; the setters change these and record marks, and Apply
 * parses, checks and writes everything back in one go. Ok is Apply followed by the selection in
 * the sketch and the end of the edit, while Cancel just ends it. MultiHeightDo goes another way
 * and writes heights straight to the bodies.
 */
#include "model/envelope/gui/constructions/BuildPartPresenter.h"

#include "base/FormatPattern.h"
#include "model/envelope/sketch/ArchRecord.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/sketch/SketchTables.h"
#include "platform/UserDialogs.h"
#include "settings/language/LanguageTexts.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace kd7 {

namespace {

// What the user typed as a number: "," and "." alike, blanks around it
// ignored, an empty box 0; anything else is not a number.
std::optional<double> Typed(const std::string& s) {
    std::string t;
    for (char c : s) t += c == ',' ? '.' : c;
    const auto first = t.find_first_not_of(" \t");
    if (first == std::string::npos) return 0.0;
    t = t.substr(first, t.find_last_not_of(" \t") - first + 1);
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // The whole text must be used up: "12m" stops at the m and is refused, as are "inf" and "nan",
    // which strtod would accept.
    if (end != t.c_str() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Shorter sides are raised to this many metres on saving, without a message.
constexpr float kMinLength = 0.2f;
// How far, in metres, a body may pass the site's edge before it is refused.
constexpr float kSiteTolerance = 0.1f;

}  // namespace

const char* BuildPartPresenter::FieldName(Field f) {
    // In the order of Field. The names are also the keys of the marks, so the window must look
    // them up by the same spelling.
    static const char* names[FieldCount] = {"Heights", "Baselevel", "UndergroundLevel", "Xo", "Yo",
                                            "XL",      "YL",        "Angle",            "NrFloor", "fleffekt"};
    return names[f];
}

std::string BuildPartPresenter::FieldLabel(Field f) const {
    static const char* builtIn[FieldCount] = {"total höjd",     "lägsta höjd ovan mark", "djup under mark",
                                              "centrum i xled", "centrum i yled",        "längd i xled",
                                              "längd i yled",   "vinkel (grader)",       "Antal våningsplan",
                                              "Inre massa, värde"};
    // The labels are texts 16941 to 16950, in the fields' order.
    return TextOrDefault(s_.text, 16941 + f, builtIn[f]);
}

BuildPartPresenter::BuildPartPresenter(KD7ArchFile& arch, Services services) : arch_(arch), s_(std::move(services)) {}

std::string BuildPartPresenter::text(int n) const { return s_.text ? s_.text(n) : std::string(); }

void BuildPartPresenter::Load(int body) {
    // A number outside the bodies changes nothing, so an earlier loaded body stays open.
    if (body < 1 || body > arch_.CubeNr) return;
    valdFigur_ = body;
    // Mode 0 reads the body into the copy; Apply uses mode 1 to write it back.
    arch_.Cube(body).SetData(0, copy_);
    // Must follow the read, because the texts are made from the copy.
    fillTexts();
    marked_.clear();
    pending_ = false;
    arch_.Sketch().BuildPartIsLoaded = 1;
    status_ = 1;
}

namespace {
// One place that ties each field to its member of the copy. The 16-bit storey count passes through
// float without loss.
float Stored(const CubeClass::Values& c, BuildPartPresenter::Field f) {
    using F = BuildPartPresenter;
    switch (f) {
        case F::Heights: return c.height;
        case F::Baselevel: return c.baseLevel;
        case F::UndergroundLevel: return c.undergroundLevel;
        case F::Xo: return c.xo;
        case F::Yo: return c.yo;
        case F::XL: return c.xl;
        case F::YL: return c.yl;
        case F::Angle: return c.angle;
        case F::NrFloor: return c.nrFloor;
        case F::Fleffekt: return c.heavynessValue;
        case F::FieldCount: break;
    }
    return 0;
}
}  // namespace

// The text a box has when untouched. readNumbers compares with it to tell whether a field was
// edited, so it must give the same text for the same value.
std::string BuildPartPresenter::shown(Field f) const {
    if (f == NrFloor) return std::to_string(copy_.nrFloor);
    return GeneralText(Stored(copy_, f), sign());
}

void BuildPartPresenter::fillTexts() {
    for (int f = 0; f < FieldCount; ++f) texts_[static_cast<std::size_t>(f)] = shown(static_cast<Field>(f));
}

std::vector<std::string> BuildPartPresenter::BodyList() const {
    std::vector<std::string> list;
    for (int i = 1; i <= arch_.CubeNr; ++i) list.push_back(std::to_string(i) + " " + arch_.Cube(i).Name);
    return list;
}

// A reference is the row plus 1. A wall's list starts with the four facades, so references 1 to 4
// name another wall and 5 upwards a record: reference 6 is row 5, the second record. The roof and
// the base list records alone, so there the reference is the record number.
std::vector<std::string> BuildPartPresenter::SurfaceEntries(int i) const {
    std::vector<std::string> list;
    if (i >= 1 && i <= 4)
        for (int k = 1; k <= 4; ++k) list.push_back(text(4094) + " " + std::to_string(k));
    for (int k = 1; k <= arch_.FasadeDataNr(); ++k) list.push_back(arch_.FasadeData(k).Name());
    return list;
}

int BuildPartPresenter::SurfacePosition(int i) const {
    if (i < 0 || i > 5) return -1;
    const int r = copy_.fasadDataRef[static_cast<std::size_t>(i)];
    const int n = static_cast<int>(SurfaceEntries(i).size());
    // A reference of 0, or one past the end of the list, has no row and gives -1.
    return r >= 1 && r - 1 < n ? r - 1 : -1;
}

bool BuildPartPresenter::ChangeVisible(int i) const {
    if (i == 0 || i == 5) return true;
    // Rows 0 to 3 of a wall follow another facade; from row 4 on the wall has a record that can be
    // edited.
    return SurfacePosition(i) >= 4;
}

// Raises `pending_` but never lowers it. The flag makes SwitchTo ask before it drops the edits;
// Load, Apply and Cancel clear it.
void BuildPartPresenter::mark(const std::string& control, bool pendingToo) {
    marked_.insert(control);
    if (pendingToo) pending_ = true;
}

void BuildPartPresenter::SetName(const std::string& t) {
    copy_.name = t;
    mark("Namn", true);
}

void BuildPartPresenter::SetText(Field f, const std::string& t) {
    texts_[static_cast<std::size_t>(f)] = t;
    // The turn and the internal mass do not raise the change marker.
    mark(FieldName(f), f != Angle && f != Fleffekt);
}

void BuildPartPresenter::ChooseHeavyness(int k) {
    if (k < 0 || k > 2) return;
    copy_.heavyness = static_cast<std::int16_t>(k);
    // Marks the choice without raising the pending flag, as for the value of the internal mass.
    mark("Tyngd(" + std::to_string(k) + ")", false);
}

void BuildPartPresenter::ChooseSurface(int i, int position) {
    // Rows outside the current list are ignored, so a reference set here has an entry at that
    // moment.
    if (i < 0 || i > 5 || position < 0 || position >= static_cast<int>(SurfaceEntries(i).size())) return;
    copy_.fasadDataRef[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(position + 1);
    mark("SelFasade(" + std::to_string(i) + ")", true);
}

void BuildPartPresenter::SetFasadDataRefTemp(int i, int record) {
    // The body may have been deleted in the sketch meanwhile.
    if (i < 0 || i > 5 || valdFigur_ < 1 || valdFigur_ > arch_.CubeNr) return;
    // Turns a record number into a row. For kind 1 the four facade entries come first: record 2 is
    // row 5. In the other lists it is row 1. A record of 0 or less leaves the reference alone.
    if (record > 0) ChooseSurface(i, SurfaceKind(i) == 1 ? record + 3 : record - 1);
    const CubeClass& body = arch_.Cube(valdFigur_);
    // A surface whose reference again equals the stored one loses its mark; `pending_` is not
    // lowered by this.
    for (int k = 0; k <= 5; ++k)
        if (body.FasadDataRef(k) == copy_.fasadDataRef[static_cast<std::size_t>(k)])
            marked_.erase("SelFasade(" + std::to_string(k) + ")");
}

// The reverse of the step from record to row above: row 5 of kind 1 gives record 2. The result is
// 0 when there is no row or when the wall follows another facade.
int BuildPartPresenter::FacadeToEdit(int i) const {
    const int p = SurfacePosition(i);
    if (SurfaceKind(i) != 1) return p + 1;
    return p > 3 ? p - 3 : 0;
}

// Stops at the first text it cannot use and names that field in the message. `v` is then partly
// filled and must not be used.
bool BuildPartPresenter::readNumbers(std::array<double, FieldCount>& v) {
    for (int f = 0; f < FieldCount; ++f) {
        const std::string& t = texts_[static_cast<std::size_t>(f)];
        // A box still showing what it was given stands for the copy's value
        // itself: its text has only seven digits of it.
        if (t == shown(static_cast<Field>(f))) {
            v[static_cast<std::size_t>(f)] = Stored(copy_, static_cast<Field>(f));
            continue;
        }
        // The limit of 3.0e38 lies below the largest float, about 3.4e38, so the later casts
        // cannot overflow. For storeys the rounded value counts: 32767.4 passes and 32767.5 does
        // not.
        const auto n = Typed(t);
        // A storey count must fit its 16-bit field.
        const bool fits = n && (f != NrFloor || std::fabs(std::nearbyint(*n)) <= 32767) &&
                          std::fabs(*n) <= 3.0e38;
        if (!fits) {
            s_.ui.message(text(9600) + " " + FieldLabel(static_cast<Field>(f)) + ": " + t, "KD7", MessageIcon::Warning);
            return false;
        }
        v[static_cast<std::size_t>(f)] = *n;
    }
    return true;
}

bool BuildPartPresenter::Apply() {
    if (valdFigur_ < 1 || valdFigur_ > arch_.CubeNr) return false;
    std::array<double, FieldCount> v{};
    if (!readNumbers(v)) return false;
    // The checks work on this local copy. A refusal on the way leaves `copy_`, the texts and the
    // model as they were.
    CubeClass::Values c = copy_;
    c.height = static_cast<float>(v[Heights]);
    c.baseLevel = static_cast<float>(v[Baselevel]);
    c.undergroundLevel = static_cast<float>(v[UndergroundLevel]);
    c.xo = static_cast<float>(v[Xo]);
    c.yo = static_cast<float>(v[Yo]);
    c.xl = static_cast<float>(v[XL]);
    c.yl = static_cast<float>(v[YL]);
    c.angle = static_cast<float>(v[Angle]);
    // Halves to the even storey count.
    c.nrFloor = static_cast<std::int16_t>(std::nearbyint(v[NrFloor]));
    c.heavynessValue = static_cast<float>(v[Fleffekt]);

    // Each wall must reach a facade record within four steps; an empty
    // reference is followed to the roof's.
    for (int i = 1; i <= 4; ++i) {
        int r = c.fasadDataRef[static_cast<std::size_t>(i)];
        // Facade 1 following 2, which has reference 6, stops after one step. Facades 1 and 2
        // following each other would go round for ever; after four steps the reference is still
        // below 5 and the save is refused. The longest chain without a loop, through all four
        // walls, needs three steps.
        for (int step = 0; step < 4 && r < 5; ++step) r = c.fasadDataRef[static_cast<std::size_t>(r)];
        if (r < 5) {
            s_.ui.message(text(7484) + std::to_string(i) + ". " + text(4015) + "!", "KD7", MessageIcon::Warning);
            return false;
        }
    }
    // Raised before the site check, so that the check sees the sides that will be stored.
    if (c.xl < kMinLength) c.xl = kMinLength;
    if (c.yl < kMinLength) c.yl = kMinLength;
    // The unturned rectangle must lie on the site.
    const std::string below = ComposeText(s_.text, {4122., " ", 4124., ", ", 4125., " ", 4127., " 0"});
    auto above = [this](float limit) {
        return text(4122) + " " + text(4124) + ", " + text(4125) + " " + text(4128) + " " + text(4129) + " (" +
               GeneralText(limit, sign()) + "m)";
    };
    std::string refused;
    // The position is the centre, so half a side is counted each way. On a site 30 m wide, centre
    // 28 with length 4.4 reaches 30.2, over the allowed 30.1, and is refused; length 4 reaches 30
    // and passes. The first edge that fails gives the message.
    if (c.xo - c.xl / 2 < -kSiteTolerance) refused = below;
    else if (c.xo + c.xl / 2 > arch_.Lot_Width + kSiteTolerance) refused = above(arch_.Lot_Width);
    else if (c.yo - c.yl / 2 < -kSiteTolerance) refused = below;
    else if (c.yo + c.yl / 2 > arch_.Lot_Length + kSiteTolerance) refused = above(arch_.Lot_Length);
    if (!refused.empty()) {
        s_.ui.message(refused, "KD7", MessageIcon::Warning);
        return false;
    }
    copy_ = c;
    // The model is written here, after every check has passed.
    arch_.Cube(valdFigur_).SetData(1, copy_);
    // Rounded or raised values get their new texts, so the next save sees these fields as
    // untouched.
    fillTexts();
    marked_.clear();
    pending_ = false;
    s_.hooks.changed("BuildPart");
    // The plan shows the body where it now stands.
    arch_.Sketch().Set_all_point_and_lines(s_.ui);
    if (s_.redraw) s_.redraw();
    return true;
}

bool BuildPartPresenter::Ok() {
    // A refused Apply keeps the window and the copy: closing would lose the edits.
    if (!Apply()) return false;
    arch_.Sketch().ValdFigur = static_cast<std::int16_t>(valdFigur_);
    if (s_.selectAndRedraw) s_.selectAndRedraw(valdFigur_, copy_.xo, copy_.yo);
    // Ends the edit by clearing the flag and marks; the values just written stay in the model.
    Cancel();
    return true;
}

// Undoes nothing in the model, so heights set by MultiHeightDo remain. `copy_` and the texts keep
// their old contents until the next Load replaces them.
void BuildPartPresenter::Cancel() {
    arch_.Sketch().BuildPartIsLoaded = 0;
    marked_.clear();
    pending_ = false;
}

bool BuildPartPresenter::SwitchTo(int body) {
    if (body < 1 || body > arch_.CubeNr) return false;
    if (pending_) {
        // Cancel stays on the present body, No drops its edits and Yes tries to save them first.
        const int a = s_.ui.ask(text(7481), text(7482), Buttons::YesNoCancel, AnswerYes);
        if (a == AnswerCancel) return false;
        // Yes switches also when Apply refused (the user was told).
        if (a == AnswerYes) Apply();
    }
    Load(body);
    return true;
}

std::string BuildPartPresenter::MultiHeightText() const { return text(7483) + texts_[Heights] + "m"; }

bool BuildPartPresenter::MultiHeightDo(const std::vector<int>& positions) {
    if (positions.empty()) return false;
    // An untouched box stands for the copy's exact height, as in readNumbers; an edited one is
    // parsed.
    const auto h = texts_[Heights] == shown(Heights) ? std::optional<double>(copy_.height) : Typed(texts_[Heights]);
    if (!h || std::fabs(*h) > 3.0e38) {
        s_.ui.message(text(9600) + " " + FieldLabel(Heights) + ": " + texts_[Heights], "KD7", MessageIcon::Warning);
        return false;
    }
    bool any = false;
    // Row p is body p + 1. Rows past the last body are skipped, and if none is left the result is
    // false and no change is reported.
    for (int p : positions)
        if (p >= 0 && p < arch_.CubeNr) {
            arch_.Cube(p + 1).Height = static_cast<float>(*h);
            any = true;
        }
    // The heights are in the model now: the project must count as changed.
    if (any) s_.hooks.changed("BuildPart");
    return any;
}

}  // namespace kd7
