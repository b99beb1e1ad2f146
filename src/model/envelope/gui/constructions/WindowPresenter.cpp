#include "model/envelope/gui/constructions/WindowPresenter.h"

#include "editors/StoredBounds.h"

#include "base/FormatPattern.h"
#include "base/NumberFormats.h"
#include "model/envelope/gui/constructions/ConstructionOverview.h"
#include "base/Texts.h"
#include "base/ValueQuestion.h"
#include "platform/UserDialogs.h"

#include <cmath>
#include <optional>

namespace kd7 {

namespace {

// A row's box named in a message: which row, facing which facade (%1).
constexpr int kRowText[4] = {15102, 19395, 19393, 19394};
constexpr const char* kRowDefault[4] = {"Fönsterarea mot %1", "Solfaktor g mot %1", "U-värde mot %1",
                                        "Glasandel mot %1"};

// The answers of a value question in the window's language; the third only where asking can stop.
std::vector<std::string> Answers(const ConstructionOverview& o, bool noMoreChecks) {
    return ValueQuestionAnswers([&o](int n) { return o.languageText(n); }, noMoreChecks);
}

bool Differs(double a, double b) { return std::fabs(a - b) > 0.001; }

std::size_t U(int i) { return static_cast<std::size_t>(i); }

// Decimals of the rows: area, solar factor, U-value, glass share (%).
constexpr int kRowDecimals[4] = {kAreaDecimals, kFactorDecimals, kUValueDecimals, kPercentDecimals};

}  // namespace

WindowKeyFigures KeyFigures(const std::array<double, 4>& windowArea, const std::array<float, 4>& facadeArea,
                            double floorArea, char sign) {
    WindowKeyFigures k;
    double a = 0;
    for (double x : windowArea) a += x;
    float w = 0;
    for (float x : facadeArea) w += x;
    k.totWinArea = GeneralText(a, sign);
    k.totWallArea = GeneralText(w, sign);
    // Without a facade area there is no share: a dash, not a figure of -1 %.
    if (w > 0) k.totWinPart = GeneralText(std::floor(a / static_cast<double>(w) * 1000) / 10, sign);
    else k.totWinPart = "–";
    // Without a floor area the shares mean nothing.
    auto share = [&](double x) {
        return floorArea > 0 ? FormatPattern(x / (floorArea + 0.00001) * 100, "0.0", sign) : std::string("–");
    };
    for (int i = 0; i < 4; ++i) k.perFloorArea[U(i)] = share(windowArea[U(i)]);
    k.perFloorArea[4] = share(a);
    return k;
}

std::array<bool, 3> ReflectionOffered(int c) {
    return {c == 1 || c == 11 || c == 101 || c == 111, c == 10 || c == 11 || c == 110 || c == 111,
            c == 100 || c == 101 || c == 110 || c == 111};
}

WindowPresenter::WindowPresenter(ConstructionOverview& overview, bool checkChange)
    : overview_(overview),
      questions_(checkChange, [&overview](int n) {
          const auto a = overview.dialogs().choose(overview.languageText(n), "", Answers(overview, true), 0);
          if (!a || *a == 1) return SwitchAnswer::No;
          return *a == 2 ? SwitchAnswer::NoMoreChecks : SwitchAnswer::Yes;
      }) {
    const EnvelopeDraft& d = overview_.draft;
    const BuildingInput& b = d.building;

    reflectionShown = ReflectionOffered(d.reflectionData);
    const int shown = reflectionShown[0] + reflectionShown[1] + reflectionShown[2];
    reflectionFrame = shown >= 2;
    reflection = d.windowReflection;
    // The variant stored must be one the climate offers; with a single one
    // that one is meant (the frame is not shown then).
    if (shown > 0 && (reflection < 1 || reflection > 3 || !reflectionShown[U(reflection - 1)]))
        for (int i = 0; i < 3; ++i)
            if (reflectionShown[U(i)]) {
                reflection = i + 1;
                break;
            }

    shading_.onTemp = b.Bv_ShadeOnTemp;
    shading_.direct = b.Bv_ShadeFaktorDir;
    shading_.diffuse = b.Bv_ShadeFaktorDiff;
    for (int k = 0; k < 4; ++k) shade[U(k)] = b.Bl_Avskuggning(k) != 0;
    shadeAll = shadeNS = shade[0];
    shadeOV = shade[1];
    intshade = overview_.shown(b.Lv_InternalShade, kFactorDecimals);

    for (int i = 0; i < 4; ++i) {
        FacadeRow& r = rows[U(i)];
        for (int k = 0; k < 4; ++k) r.at(FacadeRow::direction(k)) = overview_.shown(b.Bv_Window(k, i), kRowDecimals[i]);
        r.at(FacadeField::vns0) = r.at(FacadeField::vs0);
        r.at(FacadeField::vov0) = r.at(FacadeField::vv0);
        r.at(FacadeField::v0) = r.at(FacadeField::vs0);
        if (i < 3) {
            const int m = b.Bl_Window(i);
            r.mode = (m == 2 || m == 4) ? m : 1;
        }
    }
    rows[3].mode = rows[0].mode;
}

std::string WindowPresenter::normalised(int row, const std::string& t) const {
    // An emptied box stays empty, for the OK to refuse it by name.
    if (ConstructionOverview::blank(t)) return {};
    return overview_.shown(static_cast<float>(overview_.number(t)), kRowDecimals[row]);
}

void WindowPresenter::left(int row, FacadeField f) {
    FacadeRow& r = rows[U(row)];
    r.left(f, [this, row](const std::string& t) { return normalised(row, t); });
    // Whatever field is left last, the fields of the other modes show its value.
    switch (f) {
    case FacadeField::v0: break;
    case FacadeField::vns0:
    case FacadeField::vov0: r.at(FacadeField::v0) = r.at(f); break;
    case FacadeField::vs0:
    case FacadeField::vn0:
        r.at(FacadeField::vns0) = r.at(f);
        r.at(FacadeField::v0) = r.at(f);
        break;
    case FacadeField::vo0:
    case FacadeField::vv0:
        r.at(FacadeField::vov0) = r.at(f);
        r.at(FacadeField::v0) = r.at(f);
        break;
    }
}

void WindowPresenter::switchRow(int row, int to) {
    FacadeRow& r = rows[U(row)];
    if (to == 2 && r.mode != 2) {
        // The pairs take south and east, and the facades follow their pairs.
        r.at(FacadeField::vns0) = r.at(FacadeField::vs0);
        r.at(FacadeField::vov0) = r.at(FacadeField::vo0);
        r.spreadFromPairs();
        r.mode = 2;
    } else {
        r.switchTo(to);
    }
}

bool WindowPresenter::modeClicked(int row, int to) {
    FacadeRow& r = rows[U(row)];
    if (!questions_.allow(r, to, 2036, 2037)) return false;
    const int from = r.mode;
    switchRow(row, to);
    if (row == 0) switchRow(3, to);
    if (row == 1) {
        if (to == 1) {
            shadeAllClicked(shade[0]);
        } else if (to == 2) {
            if (from == 4) {
                shade[2] = shade[1];
                shade[3] = shade[0];
            }
            shadeNS = shade[0];
            shadeOV = shade[1];
        }
    }
    return true;
}

void WindowPresenter::shadeClicked(int d, bool on) { shade[U(d)] = on; }

void WindowPresenter::shadeNSClicked(bool on) {
    shadeNS = on;
    if (rows[1].mode == 2) shade[0] = shade[3] = on;
}

void WindowPresenter::shadeOVClicked(bool on) {
    shadeOV = on;
    if (rows[1].mode == 2) shade[1] = shade[2] = on;
}

void WindowPresenter::shadeAllClicked(bool on) {
    shadeAll = on;
    if (rows[1].mode == 1) shade = {on, on, on, on}, shadeNS = shadeOV = on;
}

void WindowPresenter::benOk() {
    for (int d = 0; d < 4; ++d) {
        shade[U(d)] = true;
        shading_.onTemp(d + 1, 0) = 5;
        shading_.onTemp(d + 1, 1) = 10;
        shading_.direct(d + 1, 0) = 1;
        shading_.direct(d + 1, 1) = 0.71f;
        shading_.diffuse(d + 1, 0) = 1;
        shading_.diffuse(d + 1, 1) = 0.71f;
    }
    shadeNS = shadeOV = shadeAll = true;
    benShown = false;
}

WindowKeyFigures WindowPresenter::keyFigures() const {
    std::array<double, 4> a{};
    std::array<float, 4> w{};
    for (int k = 0; k < 4; ++k) {
        a[U(k)] = overview_.number(rows[0].at(FacadeRow::direction(k)));
        w[U(k)] = overview_.draft.building.Bv_Wall(k, 0);
    }
    return KeyFigures(a, w, overview_.number(overview_.fields.totyta), overview_.decimalSign());
}

bool WindowPresenter::ok() {
    UserDialogs& ui = overview_.dialogs();
    auto text = [this](int n) { return overview_.languageText(n); };

    const EnvelopeDraft& d0 = overview_.draft;
    // What the shown panel holds is what is stored.
    for (int i = 0; i < 4; ++i) {
        FacadeRow& r = rows[U(i)];
        if (r.mode == 1) r.spreadFromAll();
        else if (r.mode == 2) r.spreadFromPairs();
    }

    std::array<std::array<double, 4>, 4> v{};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k) {
            const std::string& typed = rows[U(i)].at(FacadeRow::direction(k));
            // An emptied box is no value either: it is refused, never taken as 0.
            const bool blank = ConstructionOverview::blank(typed);
            const auto x = blank ? std::nullopt : overview_.kept(typed, d0.building.Bv_Window(k, i), kRowDecimals[i]);
            if (!x) {
                // The box is named: which row of which facade, and what it holds.
                overview_.refuseBox(TextWith(text, kRowText[i], kRowDefault[i], {text(336 + k)}), typed);
                return false;
            }
            v[U(i)][U(k)] = *x;
        }
    const auto curtain = ConstructionOverview::blank(intshade)
                             ? std::nullopt
                             : overview_.kept(intshade, d0.building.Lv_InternalShade, kFactorDecimals);
    if (!curtain) {
        overview_.refuseBox(TextOrDefault(text, 19396, "Solfaktor för invändiga gardiner"), intshade);
        return false;
    }
    auto any = [&v](int row, auto test) {
        for (double x : v[U(row)])
            if (test(x)) return true;
        return false;
    };
    auto refuse = [&](int a, int b) {
        ui.message(text(a) + "\n" + text(b), text(1980), MessageIcon::Critical);
        return false;
    };
    auto confirmed = [&](int n) {
        const auto a = ui.choose(text(n), "", Answers(overview_, false), 0);
        return a && *a == 0;
    };
    if (any(0, [](double x) { return x < 0; })) return refuse(1978, 1979);
    // A facade holds no more window than its gross area.
    for (int k = 0; k < 4; ++k) {
        const double wall = d0.building.Bv_Wall(k, 0), x = v[0][U(k)];
        if (x <= wall) continue;
        const Texts said = text;
        const char sign = overview_.decimalSign();
        const std::string bounds =
            TextWith(said, 15308, "%1 till %2", {"0", FieldNumberShort(wall, sign) + " m²"});
        const std::string field = TextWith(said, 15102, "Fönsterarea mot %1", {text(336 + k)});
        ui.message(TextWith(said, 15307, "%1: %2 ligger utanför %3. Det lagrade värdet står kvar.",
                            {field, FieldNumberShort(x, sign) + " m²", bounds}),
                   text(1980), MessageIcon::Critical);
        return false;
    }
    if (any(1, [](double x) { return x < 0; })) return refuse(1981, 1982);
    if (any(2, [](double x) { return x < 0; })) return refuse(2050, 2051);
    // The solar factor, U-value and glass share of each facade's windows and
    // the curtains' solar factor within the bounds the project reader reads
    // them within: a solar factor is the share of the sun's energy let
    // through (above 1 the window would make energy), a glass share a part of
    // the window. Refused, not asked about: a saved project holding one
    // could not be opened again.
    {
        const StoredBounds bounded{text, &ui, overview_.decimalSign(), text(1980)};
        for (int i = 1; i < 4; ++i)
            for (int k = 0; k < 4; ++k)
                if (!bounded.within("building.Bv_Window(" + std::to_string(k) + ", " + std::to_string(i) + ")",
                                    TextWith(text, kRowText[i], kRowDefault[i], {text(336 + k)}), v[U(i)][U(k)]))
                    return false;
        if (!bounded.within("building.Lv_InternalShade",
                            TextOrDefault(text, 19396, "Solfaktor för invändiga gardiner"), *curtain))
            return false;
    }
    if (any(2, [](double x) { return x > 5; }) && !confirmed(2049)) return false;
    // Asked before the store, so that No leaves the draft as it was.
    bool thin = false;
    for (double x : v[3]) thin = thin || static_cast<float>(x) < 10.0f;
    const Texts said = text;
    if (thin && ui.ask(TextOrDefault(said, 13894,
                                     "Du har angivet att glasandelen i fönster är mindre än 10% är detta riktigt?(tryck "
                                     "nej för att gå tillbaka och ändra)"),
                       TextOrDefault(said, 17008, "Fråga"), Buttons::YesNo, AnswerYes) != AnswerYes)
        return false;

    EnvelopeDraft& d = overview_.draft;
    BuildingInput& b = d.building;
    changed_ = false;
    for (int k = 0; k < 4; ++k)
        if ((b.Bl_Avskuggning(k) != 0) != shade[U(k)]) changed_ = true;
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k) {
            if (Differs(v[U(i)][U(k)], b.Bv_Window(k, i))) changed_ = true;
            b.Bv_Window(k, i) = static_cast<float>(v[U(i)][U(k)]);
        }
    for (int i = 0; i < 3; ++i) {
        if (b.Bl_Window(i) != rows[U(i)].mode) changed_ = true;
        b.Bl_Window(i) = static_cast<std::int16_t>(rows[U(i)].mode);
    }
    for (int k = 0; k < 4; ++k) b.Bl_Avskuggning(k) = shade[U(k)] ? 1 : 0;
    if (Differs(*curtain, b.Lv_InternalShade)) changed_ = true;
    b.Lv_InternalShade = static_cast<float>(*curtain);
    // The roof too: the shading dialog may give all facades the same device.
    for (int dir = 0; dir <= 4; ++dir)
        for (int s = 0; s <= 1; ++s) {
            if (b.Bv_ShadeOnTemp(dir, s) != shading_.onTemp(dir, s) ||
                b.Bv_ShadeFaktorDir(dir, s) != shading_.direct(dir, s) ||
                b.Bv_ShadeFaktorDiff(dir, s) != shading_.diffuse(dir, s))
                changed_ = true;
            b.Bv_ShadeOnTemp(dir, s) = shading_.onTemp(dir, s);
            b.Bv_ShadeFaktorDir(dir, s) = shading_.direct(dir, s);
            b.Bv_ShadeFaktorDiff(dir, s) = shading_.diffuse(dir, s);
        }
    if (d.windowReflection != reflection) changed_ = true;
    d.windowReflection = static_cast<std::int16_t>(reflection);
    if (changed_) overview_.fields.standard[static_cast<std::size_t>(StandardPart::Windows)] = false;
    d.changedParts = d.changedParts.empty() ? "Fönster" : d.changedParts + " - Fönst";
    return true;
}

}  // namespace kd7
