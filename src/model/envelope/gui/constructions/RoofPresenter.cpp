#include "model/envelope/gui/constructions/RoofPresenter.h"

#include "editors/StoredBounds.h"

#include "base/FormatPattern.h"
#include "base/NumberFormats.h"
#include "model/envelope/gui/constructions/ConstructionOverview.h"
#include "model/envelope/gui/facades/FacadeWallPresenter.h"
#include "platform/UserDialogs.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kd7 {

namespace {

std::size_t U(int i) { return static_cast<std::size_t>(i); }

// The number of the error a field that holds no number raises.
constexpr const char* kTypeMismatch = "13";

// Decimals of rvarde: area, heaviness, U, window area, glass share (%), solar factor, window U.
constexpr int kRoofDecimals[7] = {kAreaDecimals,    kHeavinessDecimals, kUValueDecimals, kAreaDecimals,
                                  kPercentDecimals, kFactorDecimals,    kUValueDecimals};

}  // namespace

int RoofClassOf(float factor) {
    // The midpoints of the class factors, compared in single precision.
    constexpr float lightOrMedium = (0.05f + 0.02f) / 2, mediumOrHeavy = (0.02f + 0.0075f) / 2;
    if (factor > lightOrMedium) return 0;
    if (factor < mediumOrHeavy) return 2;
    return 1;
}

// ---- the roof ----

RoofPresenter::RoofPresenter(ConstructionOverview& overview) : overview_(overview) {
    const EnvelopeDraft& d = overview_.draft;
    const BuildingInput& b = d.building;
    bridges_ = d.MyUm;
    heavyClass = RoofClassOf(b.Bv_Roof(1));
    for (int i = 0; i <= 6; ++i) rvarde[U(i)] = overview_.shown(b.Bv_Roof(i), kRoofDecimals[i]);
    shade = b.Bv_Roof(7) != 0;
    intshade = overview_.shown(b.Bv_Roof(8), kFactorDecimals);
    special = {txt(b.Bv_Roofalfa), txt(b.Bv_Roofdeep), txt(b.Bv_Roofsunheat)};
    shading_.onTemp = b.Bv_ShadeOnTemp;
    shading_.direct = b.Bv_ShadeFaktorDir;
    shading_.diffuse = b.Bv_ShadeFaktorDiff;
}

std::string RoofPresenter::txt(float v) const { return GeneralText(v, overview_.decimalSign()); }

std::string RoofPresenter::text(int n, const char* fallback) const {
    const std::string t = overview_.languageText(n);
    return t.empty() ? std::string(fallback) : t;
}

const BuildingInput& RoofPresenter::constructionInEditing() const { return overview_.draft.building; }

void RoofPresenter::takeBridgeModel(const UmClass& edited) {
    const UmEnvelopeInput* input = bridges_.Input();
    bridges_ = edited;
    bridges_.SetInput(input);
}

void RoofPresenter::classPressed(int k) {
    heavyClass = k;
    rvarde[1] = overview_.shown(kHeavinessFactor[U(k)], kRoofDecimals[1]);
}

bool RoofPresenter::ok() {
    UserDialogs& ui = overview_.dialogs();
    std::array<float, 3> sp{};
    for (int i = 0; i < 3; ++i) {
        const auto x = overview_.parsed(special[U(i)]);
        if (!x) {
            ui.message(std::string(kTypeMismatch) + "Pr=", text(437, "Fel i takdata"), MessageIcon::Warning);
            return false;
        }
        sp[U(i)] = static_cast<float>(*x);
    }
    // The message names the roof area, the heaviness or (for everything from
    // the U-value on) the U-value.
    static constexpr const char* kStep[] = {"Fel i takarean.", "Fel i takets tyngd.", "Fel i U-värdet."};
    static constexpr int kStepText[] = {436, 21001, 427};
    auto refuse = [&](int step) {
        ui.message(text(kStepText[step], kStep[step]) + "\n" + text(424, "Felnummer: ") + kTypeMismatch,
                   text(425, "Fel vid inläsning av värden"), MessageIcon::Information);
        return false;
    };
    const BuildingInput& b0 = overview_.draft.building;
    std::array<float, 9> v{};
    for (int i = 0; i <= 6; ++i) {
        // An emptied box is no value either: refused by its caption, never read as 0.
        static constexpr int kCaption[] = {341, 343, 347, 3624, 2018, 855, 349};
        static constexpr const char* kCaptionDefault[] = {"Takarea [m²]", "Takkonstruktionens tyngd",
                                                          "U-värde [W/m²·°C]", "Total Takfönsteryta  [m²]",
                                                          "Glasandel [%]", "Solfaktor", "U-värden"};
        if (ConstructionOverview::blank(rvarde[U(i)])) {
            overview_.refuseBox(text(kCaption[i], kCaptionDefault[i]), rvarde[U(i)]);
            return false;
        }
        const auto x = overview_.kept(rvarde[U(i)], b0.Bv_Roof(i), kRoofDecimals[i]);
        if (!x) return refuse(std::min(i, 2));
        v[U(i)] = static_cast<float>(*x);
    }
    if (ConstructionOverview::blank(intshade)) {
        overview_.refuseBox(text(16401, "Fördragna invändiga gardiner"), intshade);
        return false;
    }
    const auto curtain = overview_.kept(intshade, b0.Bv_Roof(8), kFactorDecimals);
    if (!curtain) return refuse(2);
    v[7] = shade ? 1.0f : 0.0f;
    v[8] = static_cast<float>(*curtain);
    // No roof or roof window has a negative area, solar factor or U-value:
    // each would give the envelope a heat gain where it loses heat.
    if (overview_.refusedNegative({v[0], v[3]}, 1978, 1979) || overview_.refusedNegative({v[2], v[6]}, 2050, 2051) ||
        overview_.refusedNegative({v[1], v[4], v[5]}, 1981, 1982))
        return false;
    // The roof's area and U-value within the bounds the project reader reads
    // them within: a saved project holding one beyond them could not be
    // opened again.
    {
        const StoredBounds bounded{[this](int n) { return overview_.languageText(n); }, &ui, overview_.decimalSign(),
                                   text(1980, "Felaktigt värde")};
        if (!bounded.within("building.Bv_Roof(0)", text(341, "Takarea [m²]"), v[0]) ||
            !bounded.within("building.Bv_Roof(2)", text(20985, "Takets U-värde"), v[2]))
            return false;
    }

    EnvelopeDraft& d = overview_.draft;
    BuildingInput& b = d.building;
    for (int i = 0; i <= 2; ++i)
        if (std::fabs(static_cast<double>(v[U(i)]) - b.Bv_Roof(i)) > 0.001) changed_ = true;
    for (int i = 0; i <= 8; ++i) b.Bv_Roof(i) = v[U(i)];
    b.Bv_Roofalfa = sp[0];
    b.Bv_Roofdeep = sp[1];
    b.Bv_Roofsunheat = sp[2];
    // The shading dialog may have given the roof (or all facades) a device.
    for (int dir = -1; dir <= 4; ++dir)
        for (int s = 0; s <= 1; ++s) {
            if (b.Bv_ShadeOnTemp(dir, s) != shading_.onTemp(dir, s) ||
                b.Bv_ShadeFaktorDir(dir, s) != shading_.direct(dir, s) ||
                b.Bv_ShadeFaktorDiff(dir, s) != shading_.diffuse(dir, s))
                changed_ = true;
            b.Bv_ShadeOnTemp(dir, s) = shading_.onTemp(dir, s);
            b.Bv_ShadeFaktorDir(dir, s) = shading_.direct(dir, s);
            b.Bv_ShadeFaktorDiff(dir, s) = shading_.diffuse(dir, s);
        }
    if (changed_) overview_.fields.standard[static_cast<std::size_t>(StandardPart::Roof)] = false;
    overview_.takeBridgeModel(bridges_);
    d.changedParts = d.changedParts.empty() ? "Tak" : d.changedParts + " - Tak";
    return true;
}

// ---- the storeys ----

FloorPresenter::FloorPresenter(ConstructionOverview& overview) : overview_(overview) {
    const ConstructionOverview::Fields& f = overview_.fields;
    // Element 2 of the storey values holds the storeys below ground here,
    // which the overview's field carries: field 2 stays unused.
    fvarde = {f.perStorey, GeneralText(overview_.draft.building.Bv_Floor(1), overview_.decimalSign()), "",
              f.storeys, f.storeysBelow};
}

std::string FloorPresenter::text(int n, const char* fallback) const {
    const std::string t = overview_.languageText(n);
    return t.empty() ? std::string(fallback) : t;
}

bool FloorPresenter::ok() {
    struct Step {
        int field, textNumber;
        const char* fallback;
    };
    static constexpr Step kSteps[] = {{0, 1918, "Fel i golvarean."},
                                      {1, 1919, "Fel i inre tyngd."},
                                      {3, 1920, "Fel i antal våningsplan ovan mark."},
                                      {4, 1921, "Fel i antal våningsplan under mark."}};
    std::array<double, 5> v{};
    for (const Step& s : kSteps) {
        const auto x = overview_.parsed(fvarde[U(s.field)]);
        if (!x) {
            overview_.dialogs().message(text(s.textNumber, s.fallback) + "\n" + text(424, "Felnummer: ") +
                                            kTypeMismatch,
                                        text(425, "Fel vid inläsning av värden"), MessageIcon::Information);
            return false;
        }
        v[U(s.field)] = *x;
    }
    ConstructionOverview::Fields& f = overview_.fields;
    EnvelopeDraft& d = overview_.draft;
    auto differs = [](double a, double b) { return std::fabs(a - b) > 0.01; };
    if (differs(v[0], overview_.number(f.perStorey)) || differs(v[1], d.building.Bv_Floor(1)) ||
        differs(v[3], overview_.number(f.storeys)) || differs(v[4], overview_.number(f.storeysBelow)))
        changed_ = true;
    f.storeys = fvarde[3];
    f.storeysBelow = fvarde[4];
    f.perStorey = fvarde[0];
    f.totyta = GeneralText(static_cast<float>(v[0] * (v[3] + v[4])), overview_.decimalSign());
    d.building.Bv_Floor(0) = static_cast<float>(v[0]);
    d.building.Bv_Floor(1) = static_cast<float>(v[1]);
    // The overview follows the new total as it follows a typed one.
    overview_.totalAreaChanged();
    if (changed_) f.standard[static_cast<std::size_t>(StandardPart::Storeys)] = false;
    d.changedParts = d.changedParts.empty() ? "Plan" : d.changedParts + " - Pl";
    return true;
}

}  // namespace kd7
