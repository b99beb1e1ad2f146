/*
 * Edits the walls' area, heaviness factor and U-value per facade as rows of text, and stores them
 * in the overview's draft at OK. The constructor fills the rows from the draft; leaving a field or
 * switching to a coarser mode then copies text from wider fields to narrower ones, because OK
 * reads the direction fields. OK parses and checks everything first, asks about walls smaller than
 * their windows, and after that stores, marks the change and computes the summary lines. The
 * bridge model is a private copy that goes back to the overview with a successful OK.
 */
#include "model/envelope/gui/facades/FacadeWallPresenter.h"

#include "base/FormatPattern.h"
#include "base/NumberFormats.h"
#include "base/Texts.h"
#include "base/ValueQuestion.h"
#include "editors/StoredBounds.h"
#include "model/envelope/gui/constructions/ConstructionOverview.h"
#include "platform/UserDialogs.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kd7 {

namespace {

constexpr int kRowDecimals[3] = {kAreaDecimals, kHeavinessDecimals, kUValueDecimals};
// A row's box named in a message: which row, facing which facade (%1).
constexpr int kRowText[3] = {20982, 20983, 20984};
constexpr const char* kRowDefault[3] = {"Väggarea mot %1", "Tyngd mot %1", "Väggens U-värde mot %1"};


// Only a difference above a thousandth counts as a change.
bool Differs(float a, float b) { return std::fabs(static_cast<double>(a) - static_cast<double>(b)) > 0.001; }

}  // namespace

// ---- the row ----

FacadeField FacadeRow::direction(int d) {
    // The order is that of the first index of Bv_Wall, so d must be 0 to 3 and matches k in the
    // loops below.
    static constexpr FacadeField f[] = {FacadeField::vs0, FacadeField::vo0, FacadeField::vv0, FacadeField::vn0};
    return f[d];
}

void FacadeRow::spreadFromPairs() {
    at(FacadeField::vn0) = at(FacadeField::vns0);
    at(FacadeField::vs0) = at(FacadeField::vns0);
    at(FacadeField::vo0) = at(FacadeField::vov0);
    at(FacadeField::vv0) = at(FacadeField::vov0);
}

// The pair fields must be filled first, because the directions are copied from them: "0.30" in v0
// ends up in the other six.
void FacadeRow::spreadFromAll() {
    at(FacadeField::vns0) = at(FacadeField::v0);
    at(FacadeField::vov0) = at(FacadeField::v0);
    spreadFromPairs();
}

void FacadeRow::left(FacadeField f, const std::function<std::string(const std::string&)>& normalised) {
    // Normalising comes first so that the copies carry the same text. An empty result flows on
    // too, so clearing v0 can clear the narrower fields with it.
    at(f) = normalised(at(f));
    switch (f) {
    case FacadeField::v0: spreadFromAll(); break;
    case FacadeField::vns0:
        at(FacadeField::vn0) = at(FacadeField::vns0);
        at(FacadeField::vs0) = at(FacadeField::vns0);
        break;
    case FacadeField::vov0:
        at(FacadeField::vo0) = at(FacadeField::vov0);
        at(FacadeField::vv0) = at(FacadeField::vov0);
        break;
    default: break;
    }
}

bool FacadeRow::switchAsks(int to) const { return (to == 1 && (mode == 2 || mode == 4)) || (to == 2 && mode == 4); }

void FacadeRow::switchTo(int to) {
    if (to == mode) return;
    // One value is kept for all: from mode 4 with 0.2, 0.3, 0.4 and 0.5 every field becomes 0.2,
    // the south value. From mode 2 the north-south pair wins.
    if (to == 1) {
        if (mode == 2) at(FacadeField::v0) = at(FacadeField::vns0);
        else if (mode == 4) at(FacadeField::v0) = at(FacadeField::vs0);
        spreadFromAll();
    } else if (to == 2 && mode == 4) {
        // The pair fields keep what they held; what was typed per facade goes.
        spreadFromPairs();
    }
    mode = to;
}

bool SwitchQuestions::allow(const FacadeRow& row, int to, int textToOne, int textToTwo) {
    if (to == row.mode) return false;
    if (!on_ || !row.switchAsks(to) || !ask_) return true;
    const SwitchAnswer a = ask_(to == 1 ? textToOne : textToTwo);
    if (a == SwitchAnswer::No) return false;
    if (a == SwitchAnswer::NoMoreChecks) on_ = false;
    return true;
}

// ---- the editor ----

FacadeWallPresenter::FacadeWallPresenter(ConstructionOverview& overview, bool checkChange)
    : overview_(overview),
      questions_(checkChange, [&overview](int n) {
          const std::string text = overview.languageText(n);
          const auto a = overview.dialogs().choose(
              text, "", ValueQuestionAnswers([&overview](int k) { return overview.languageText(k); }, true), 0);
          // Closing the dialog without an answer counts as No, so the mode is kept.
          if (!a || *a == 1) return SwitchAnswer::No;
          return *a == 2 ? SwitchAnswer::NoMoreChecks : SwitchAnswer::Yes;
      }) {
    const EnvelopeDraft& d = overview_.draft;
    bridges_ = d.MyUm;
    for (int i = 0; i < 3; ++i) {
        FacadeRow& r = rows[static_cast<std::size_t>(i)];
        for (int k = 0; k < 4; ++k) r.at(FacadeRow::direction(k)) = txt(i, d.building.Bv_Wall(k, i));
        // A wider box can hold one value, so the pairs start with south and east and v0 with
        // south. This loses nothing, since the directions are what gets stored.
        r.at(FacadeField::vns0) = txt(i, d.building.Bv_Wall(0, i));
        r.at(FacadeField::vov0) = txt(i, d.building.Bv_Wall(1, i));
        r.at(FacadeField::v0) = txt(i, d.building.Bv_Wall(0, i));
        const int m = d.building.Bl_Wall(i);
        r.mode = (m == 2 || m == 4) ? m : 1;
    }
    noSimp = d.noSimp != 0;
    if (!noSimp) {
        rows[1].mode = 0;
        // The clamp keeps a stored class outside 0 to 2 from indexing past kHeavinessFactor.
        classClicked(std::clamp(static_cast<int>(d.simpVal), 0, 2));
    }
}

const BuildingInput& FacadeWallPresenter::constructionInEditing() const { return overview_.draft.building; }

void FacadeWallPresenter::takeBridgeModel(const UmClass& edited) {
    // The edited model may carry another input pointer, so this copy's own is saved and set again
    // after the assignment.
    const UmEnvelopeInput* input = bridges_.Input();
    bridges_ = edited;
    bridges_.SetInput(input);
}

std::string FacadeWallPresenter::txt(int row, float v) const { return overview_.shown(v, kRowDecimals[row]); }

std::string FacadeWallPresenter::normalised(int row, const std::string& t) const {
    // An emptied box stays empty, for the OK to refuse it by name.
    if (ConstructionOverview::blank(t)) return {};
    return txt(row, static_cast<float>(overview_.number(t)));
}

void FacadeWallPresenter::left(int row, FacadeField f) {
    rows[static_cast<std::size_t>(row)].left(f, [this, row](const std::string& t) { return normalised(row, t); });
}

bool FacadeWallPresenter::modeClicked(int row, int to) {
    FacadeRow& r = rows[static_cast<std::size_t>(row)];
    if (!questions_.allow(r, to, 1972, 1974)) return false;
    r.switchTo(to);
    return true;
}

// k indexes kHeavinessFactor and must be 0 to 2. Class 1 puts the factor 0.02, formatted like the
// row's other texts, into all seven fields over what was typed there.
void FacadeWallPresenter::classClicked(int k) {
    heavyClass = k;
    facadeChanged_ = true;
    FacadeRow& r = rows[1];
    r.at(FacadeField::v0) = txt(1, kHeavinessFactor[static_cast<std::size_t>(k)]);
    r.spreadFromAll();
}

void FacadeWallPresenter::noSimpClicked(bool on) {
    noSimp = on;
    FacadeRow& r = rows[1];
    if (on) {
        const int m = overview_.draft.building.Bl_Wall(1);
        r.mode = (m == 2 || m == 4) ? m : 1;
    } else {
        // Class mode: the row shows one value; the factors stay as they are
        // until a class is clicked.
        if (r.mode != 1) r.switchTo(1);
        // switchTo(1) has to run before this, since it picks the value to keep by the old mode.
        r.mode = 0;
    }
}

bool FacadeWallPresenter::ok() {
    UserDialogs& ui = overview_.dialogs();
    auto text = [this](int n) { return overview_.languageText(n); };
    EnvelopeDraft& d = overview_.draft;

    // Everything is read and checked before anything is stored.
    std::array<std::array<float, 4>, 3> v{};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 4; ++k) {
            // Only the direction fields are read; a text typed in a wider box counts once left has
            // spread it.
            const std::string& typed = rows[static_cast<std::size_t>(i)].at(FacadeRow::direction(k));
            const auto x = ConstructionOverview::blank(typed)
                               ? std::nullopt
                               : overview_.kept(typed, d.building.Bv_Wall(k, i), kRowDecimals[i]);
            if (!x) {
                // The box is named: which row of which facade, and what it holds.
                overview_.refuseBox(TextWith(text, kRowText[i], kRowDefault[i], {text(336 + k)}), typed);
                return false;
            }
            v[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = static_cast<float>(*x);
        }
    for (int k = 0; k < 4; ++k)
        if (v[0][static_cast<std::size_t>(k)] < 0) {
            ui.message(text(1978) + "\n" + text(1979), text(1980), MessageIcon::Critical);
            return false;
        }
    for (int k = 0; k < 4; ++k)
        if (v[1][static_cast<std::size_t>(k)] < 0) {
            ui.message(text(1981) + "\n" + text(1982), text(1980), MessageIcon::Critical);
            return false;
        }
    const auto& uv = v[2];
    if (overview_.refusedNegative({uv[0], uv[1], uv[2], uv[3]}, 2050, 2051)) return false;
    // Within the bounds the project reader reads them within: a saved
    // project holding one beyond them could not be opened again.
    const StoredBounds bounded{text, &ui, overview_.decimalSign(), text(1980)};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 4; ++k)
            if (!bounded.within("building.Bv_Wall(" + std::to_string(k) + ", " + std::to_string(i) + ")",
                                TextWith(text, kRowText[i], kRowDefault[i], {text(336 + k)}),
                                v[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)]))
                return false;
    bool smaller = false;
    // The wall area includes its windows, so 10 with 12 of windows leaves less than nothing. This
    // is put as a question, and just the first answer goes on.
    for (int k = 0; k < 4; ++k) smaller = smaller || v[0][static_cast<std::size_t>(k)] < d.building.Bv_Window(k, 0);
    if (smaller) {
        const auto a = ui.choose(text(1983) + "\n" + text(192), "", ValueQuestionAnswers(text, true), 0);
        if (!a || *a != 0) return false;
    }

    // The summary's denominator is checked before the store: with nothing
    // left of the walls and no roof there is no mean heaviness.
    double net = d.building.Bv_Roof(0);
    for (int k = 0; k < 4; ++k) net += v[0][static_cast<std::size_t>(k)] - d.building.Bv_Window(k, 0);
    // The negated test also stops a NaN, which would otherwise reach the division for the mean.
    if (!(std::fabs(net) > 0)) {
        ui.message(text(9100), text(1980), MessageIcon::Critical);
        return false;
    }

    BuildingInput& b = d.building;
    for (int i = 0; i < 3; ++i) {
        const int m = rows[static_cast<std::size_t>(i)].mode;
        // Mode 0 is not stored, so the draft keeps the entry mode that noSimpClicked brings back
        // when the factors are typed again.
        if (m != 0) b.Bl_Wall(i) = static_cast<std::int16_t>(m);
        for (int k = 0; k < 4; ++k) {
            const float x = v[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
            // Compared before the store; 25.0005 over 25 is stored but does not count as a change.
            if (Differs(x, b.Bv_Wall(k, i))) facadeChanged_ = true;
            b.Bv_Wall(k, i) = x;
        }
    }
    if (facadeChanged_) {
        overview_.fields.standard[0] = false;
        d.facadeChanged = true;
    }
    d.noSimp = noSimp ? 1 : 0;
    if (heavyClass >= 0) d.simpVal = static_cast<std::int16_t>(heavyClass);

    // The summary lines of walls, windows and roof (doors not included).
    float ua = b.Bv_Roof(2) * b.Bv_Roof(0);
    float heavy = b.Bv_Roof(1) * b.Bv_Roof(0);
    for (int k = 0; k < 4; ++k) {
        // Windows are taken out of the wall and added with their own U-value: wall 30 at 0.2 with
        // windows 5 at 1.2 gives 25 × 0.2 + 5 × 1.2 = 11 W/°C. They add nothing to the heaviness.
        const float wall = b.Bv_Wall(k, 0) - b.Bv_Window(k, 0);
        ua += wall * b.Bv_Wall(k, 2);
        heavy += wall * b.Bv_Wall(k, 1);
        ua += b.Bv_Window(k, 2) * b.Bv_Window(k, 0);
    }
    heavy = static_cast<float>(heavy / net);
    summaryUA = ua;
    meanHeaviness = heavy;
    const char sign = overview_.decimalSign();
    // floor cuts after three decimals, so 11.0567 is shown as 11.056; summaryUA keeps the uncut
    // value.
    uaLine = text(1984) + GeneralText(static_cast<float>(std::floor(1000.0 * ua) / 1000.0), sign) + " W/°C";
    heavinessLine =
        text(397) + GeneralText(std::floor(1000.0f * heavy) / 1000.0f, sign);

    // Handed over after the checks, so a refused OK leaves the overview's bridge model alone.
    overview_.takeBridgeModel(bridges_);
    if (d.changedParts.empty()) d.changedParts = "Fasader";
    else d.changedParts += " - Fasad";
    return true;
}

}  // namespace kd7
