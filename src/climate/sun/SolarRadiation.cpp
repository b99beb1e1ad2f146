#include "climate/sun/SolarRadiation.h"

#include "base/BitPattern.h"
#include "climate/ClimateFile.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/WordedError.h"
#include "base/SubscriptError.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <system_error>
#include <type_traits>
#include <utility>

namespace kd7 {

namespace {

// The curve value times this is the mean radiation in W/m2 over the day part.
constexpr double kCurveToWatts = 0.086;

std::string EnglishText(int number) {
    switch (number) {
    case 1192: return "An error occurred in the calculation:";
    case 1743: return "Error when calculating solar radiation.";
    case 1745: return "Requested kind of radiation:";
    case 1747: return "The calculation of solar radiation on the facade was stopped.";
    case 1748: return "Check the orientation of the building";
    case 1749: return "and the directions of the facades,";
    case 1750: return "the climate file and the horizon shading.";
    case 1751: return "The result may be wrong.";
    case 1752: return "Outdoor temperature: ";
    case 1753: return "Day part: ";
    case 1754: return "Solar radiation";
    case 19371: return "Direction: ";
    default: return {};
    }
}

// The run-time error number a message shows beside its description.
int ErrorNumber(const std::exception& e) {
    const std::string_view what = e.what();
    if (what == "Subscript out of range") return 9;
    if (what == "Overflow") return 6;
    if (what == "Division by zero") return 11;
    return 5;
}

// What solar heat stored between days makes of a curve with moving factor m
// at the class temperature t: it evens the curve out towards the mid
// temperature.
[[gnu::always_inline]] inline double MoveCorrection(float t, double m, float moveTemp) {
    const double dt = static_cast<double>(t) - moveTemp;
    return CSng(1.0 - dt * dt * m / 1000.0);
}

// The radiation of one curve at x, the class temperature t moved back by half
// the climate shift; m is the curve's moving factor, `correction` gives its
// correction at t (asked only where m counts) and `polyLast` is the place for
// the polynomial of a curve with one.
template <typename Corr, typename PolyLast>
[[gnu::always_inline]] inline float CurveRadiationWith(double x, double m, Corr&& correction, double lo, double below,
                                                       double hi, double above, const std::array<double, 5>& c,
                                                       bool solarLoad, PolyLast&& polyLast) {
    auto polynomial = [&] { return c[0] + c[1] * x + c[2] * x * x + c[3] * x * x * x + c[4] * x * x * x * x; };
    float result;
    if (m > 0.0001) {
        const double corr = correction();
        if (x < lo) {
            result = CSng(below * kCurveToWatts * corr);
        } else if (x > hi) {
            result = CSng(above * kCurveToWatts * corr);
        } else {
            const float p = CSng(polynomial());
            polyLast() = p;
            result = CSng(corr * (p * kCurveToWatts));
        }
    } else {
        const double v = x < lo ? below : x > hi ? above : polynomial();
        result = CSng(v * kCurveToWatts);
        if (!solarLoad) result = 0;
    }
    return result;
}

// The one body of the per-call and the once-read ways, so that both give the
// same digits.
template <typename PolyLast>
[[gnu::always_inline]] inline float CurveRadiation(double x, float t, double m, double lo, double below, double hi, double above,
                     const std::array<double, 5>& c, float moveTemp, bool solarLoad, PolyLast&& polyLast) {
    return CurveRadiationWith(
        x, m, [&] { return MoveCorrection(t, m, moveTemp); }, lo, below, hi, above, c, solarLoad,
        std::forward<PolyLast>(polyLast));
}

// The sun protection's factors at t: the first pair up to the first
// temperature, the second from the second, shared linearly between them.
void SunProtection(float t, double T0, double T1, float dir1, float diff1, double& fDir, double& fDiff) {
    if (T0 + 0.01 < T1 && T0 < t && t <= T1) {
        const double share = (t - T0) / (T1 - T0);
        fDir = fDir + (dir1 - fDir) * share;
        fDiff = fDiff + (diff1 - fDiff) * share;
    }
    if (t > T1) {
        fDir = dir1;
        fDiff = diff1;
    }
}

// The shaded direct and diffuse (with the ground's reflection) radiation on
// a direction from its unshaded radiation.
void ShadedRadiation(double Ib, double Id, double fDir, double fDiff, double hDir, double hDiff, float groundReflectance,
                     bool standardYear, float correctionDirect, float correctionDiffuse, float& direct, float& diffuse) {
    const double reflected = (Id + Ib) * groundReflectance;
    diffuse = CSng((Id * fDiff + reflected) * hDiff);
    direct = CSng(Ib * fDir * hDir);
    if (standardYear) {
        direct = CSng(direct * static_cast<double>(correctionDirect));
        diffuse = CSng(diffuse * static_cast<double>(correctionDiffuse));
    }
}

// The radiation that loads day part a: the day part takes the day shares,
// the night part the rest.
double DayPartRadiation(int a, double gDir, double gDiff, float direct, float diffuse) {
    if (a != 1) {
        gDir = 1 - gDir;
        gDiff = 1 - gDiff;
    }
    return gDir * direct + gDiff * diffuse;
}

}  // namespace

SolarRadiation::SolarRadiation(SolarTables& tables, const ClimateState& climate, const BuildingInput& building,
                               OmgivningClass& omgivning,
                               const SolarRunInput& run, const ShadingFactor& horizon, UserDialogs& ui,
                               LanguageText languageText)
    : tables_(tables), state_(climate), climate_(climate.tables), building_(building), omgivning_(omgivning), run_(run), horizon_(horizon), ui_(ui),
      languageText_(std::move(languageText)) {}

std::string SolarRadiation::text(int number) const {
    if (languageText_) return languageText_(number);
    return EnglishText(number);
}

float SolarRadiation::SolarAtTemp(int d, int kind, float t) {
    try {
        const int set = state_.Bl_WindowReflection - 1;
        auto c = [&](int n) { return static_cast<double>(climate_.Kv_SolarTable(set, kind, d, n)); };
        const double lo = c(-4);
        const double hi = c(-2);
        // The curves are read at the temperature shifted back by half an own
        // climate's shift.
        const double x = CSng(static_cast<double>(t) - climate_.Kv_ClimateShift(0) / 2.0);
        const double m = tables_.Kv_SolarMoveFactor(run_.Pl_SolarMoveRow, d);
        return CurveRadiation(x, t, m, lo, c(-3), hi, c(-1), {c(0), c(1), c(2), c(3), c(4)}, run_.SolarMoveTemp,
                              climate_.SOLBELASTNING, [&]() -> float& { return tables_.Kv_SolarPolyLast(kind, d); });
    } catch (const std::exception& e) {
        std::string msg = TextWith(languageText_, 14024, "Error %1: %2",
                                   {std::to_string(ErrorNumber(e)), ReasonIn(e, languageText_)}) +
                          "\n" + text(1743) + "\n" + text(1745) + " " + std::to_string(kind) + "\n" + text(19371) +
                          std::to_string(d);
        ui_.ask(msg, {}, Buttons::AbortRetryIgnore, AnswerAbort, MessageIcon::Warning);
        return 0;
    }
}

SolarCurveSet::SolarCurveSet(SolarRadiation& sun) : sun_(sun) {
    try {
        shift_ = sun_.climate_.Kv_ClimateShift(0);
        shiftReadable_ = true;
    } catch (const std::exception&) {
    }
    const int set = sun_.state_.Bl_WindowReflection - 1;
    for (int d = 0; d <= 4; ++d)
        for (int kind = 1; kind <= 2; ++kind) {
            Curve& k = curves_[static_cast<std::size_t>(d)][static_cast<std::size_t>(kind - 1)];
            try {
                auto c = [&](int n) { return static_cast<double>(sun_.climate_.Kv_SolarTable(set, kind, d, n)); };
                k.lo = c(-4);
                k.below = c(-3);
                k.hi = c(-2);
                k.above = c(-1);
                for (int n = 0; n <= 4; ++n) k.c[static_cast<std::size_t>(n)] = c(n);
                k.moveFactor = sun_.tables_.Kv_SolarMoveFactor(sun_.run_.Pl_SolarMoveRow, d);
                k.polyLast = &sun_.tables_.Kv_SolarPolyLast(kind, d);
                k.readable = true;
            } catch (const std::exception&) {
                k.readable = false;
            }
        }
    allReadable_ = shiftReadable_;
    for (const auto& byKind : curves_)
        for (const Curve& k : byKind) allReadable_ = allReadable_ && k.readable;
}

[[gnu::always_inline]] inline double SolarCurveSet::curveX(float t) const {
    return CSng(static_cast<double>(t) - shift_ / 2.0);
}

[[gnu::always_inline]] inline float SolarCurveSet::evaluateAt(const Curve& k, float t, double x) {
    return CurveRadiation(x, t, k.moveFactor, k.lo, k.below, k.hi, k.above, k.c, sun_.run_.SolarMoveTemp,
                          sun_.climate_.SOLBELASTNING, [&]() -> float& { return *k.polyLast; });
}

[[gnu::always_inline]] inline float SolarCurveSet::evaluate(int d, int kind, float t) {
    if (d < 0 || d > 4 || kind < 1 || kind > 2) SubscriptOutOfRange();
    const Curve& k = curves_[static_cast<std::size_t>(d)][static_cast<std::size_t>(kind - 1)];
    if (!k.readable || !shiftReadable_) SubscriptOutOfRange();
    return evaluateAt(k, t, curveX(t));
}

bool SolarCurveSet::ClassCurves(float t, unsigned wanted, std::array<float, 10>& out) {
    if (!allReadable_) return false;
    try {
        // The one temperature all curves of the class are read at, and
        // what every curve reads of the run, read once: the values written
        // are not these.
        const double x = curveX(t);
        const float moveTemp = sun_.run_.SolarMoveTemp;
        const bool solarLoad = sun_.climate_.SOLBELASTNING;
        // Each curve on its own, at its own place.
#pragma GCC unroll 5
        for (std::size_t d = 0; d <= 4; ++d)
            for (std::size_t kind = 0; kind <= 1; ++kind)
                if (wanted & (1u << (2 * d + kind))) {
                    const Curve& k = curves_[d][kind];
                    out[2 * d + kind] = CurveRadiation(x, t, k.moveFactor, k.lo, k.below, k.hi, k.above, k.c, moveTemp,
                                                       solarLoad, [&]() -> float& { return *k.polyLast; });
                }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

float SolarCurveSet::At(int d, int kind, float t, bool& fromCurves) {
    try {
        const float v = evaluate(d, kind, t);
        fromCurves = true;
        return v;
    } catch (const std::exception&) {
    }
    // The per-call way says what went wrong.
    fromCurves = false;
    return sun_.SolarAtTemp(d, kind, t);
}

bool SolarRadiation::Sol2a() {
    try {
        double angle = omgivning_.ByggnadsVinkel;
        // Whole turns up from below 0, then into 0..360.
        if (angle < 0) angle += 360.0 * std::ceil(-angle / 360.0);
        angle = std::fmod(angle + 360.0, 360.0);
        if (angle == 360.0) angle = 0;
        omgivning_.ByggnadsVinkel = CSng(angle);
        if (omgivning_.ByggnadsVinkel >= 360.0f) omgivning_.ByggnadsVinkel = 0;  // a remainder that rounds up
        angle = omgivning_.ByggnadsVinkel;

        tables_.Bv_WindowDirShare.fill(0);
        // Rows 0 south, 1 east, 2 west, 3 north. Turning the building by +90
        // degrees moves the south facade to west, west to north, north to
        // east and east to south; a facade between two turns is shared
        // linearly between the two directions it faces.
        static constexpr int kFacing[4][4] = {
            // facade 0, 1, 2, 3 by quarter turn q
            {0, 1, 2, 3},
            {2, 0, 3, 1},
            {3, 2, 1, 0},
            {1, 3, 0, 2},
        };
        const double f = angle / 90.0;
        const int q = angle < 90 ? 0 : angle < 180 ? 1 : angle < 270 ? 2 : 3;
        const double part = f - q;
        for (int j = 0; j <= 3; ++j) {
            tables_.Bv_WindowDirShare(kFacing[q][j], j) = CSng(1.0 - part);
            tables_.Bv_WindowDirShare(kFacing[(q + 1) % 4][j], j) = CSng(part);
        }
        return true;
    } catch (const std::exception& e) {
        ui_.busyPointer(false);
        ui_.message(text(1192) + "\n" + ReasonIn(e, languageText_), text(1754), MessageIcon::Warning);
        return false;
    }
}

float SolarRadiation::sol2Body(int a, int d, float t, float& result) {
    const int tI = CInt(2.0 * t);

    // Sun protection of the direction, changing between two temperatures.
    const float inUse = d == 0 ? building_.Bv_Roof(7) : building_.Bl_Avskuggning(d - 1);
    double fDir = 1;
    double fDiff = 1;
    if (inUse != 0) {
        fDir = building_.Bv_ShadeFaktorDir(d, 0);
        fDiff = building_.Bv_ShadeFaktorDiff(d, 0);
        SunProtection(t, building_.Bv_ShadeOnTemp(d, 0), building_.Bv_ShadeOnTemp(d, 1),
                      building_.Bv_ShadeFaktorDir(d, 1), building_.Bv_ShadeFaktorDiff(d, 1), fDir, fDiff);
    }

    // Share of the heat that loads the day part.
    const double gDir = InterpolateTwoPoint(t, tables_.Kv_SolarDayShare(0, d, 2), tables_.Kv_SolarDayShare(0, d, 1));
    const double gDiff = InterpolateTwoPoint(t, tables_.Kv_SolarDayShare(1, d, 2), tables_.Kv_SolarDayShare(1, d, 1));

    // Horizon shading, summer (1) and winter (2) factors.
    double hDir = 1;
    double hDiff = 1;
    if (horizon_.HorizonActive == 1) {
        hDiff = InterpolateTwoPoint(t, horizon_.ShadingFactors(2, d, 2), horizon_.ShadingFactors(2, d, 1));
        hDir = InterpolateTwoPoint(t, horizon_.ShadingFactors(1, d, 2), horizon_.ShadingFactors(1, d, 1));
    }

    // With the solar load switched off the building gets no sun, whichever
    // curve branch the radiation comes from.
    double Ib = SolarAtTemp(d, 1, t);
    double Id = SolarAtTemp(d, 2, t);
    if (!climate_.SOLBELASTNING) Ib = Id = 0;
    float direct = 0, diffuse = 0;
    ShadedRadiation(Ib, Id, fDir, fDiff, hDir, hDiff, state_.Kv_MarkReflektion, climate_.Kl_SvebyNr > 0,
                    run_.RadCorrectionDirect, run_.RadCorrectionDiffuse, direct, diffuse);
    tables_.Kv_SolarFacade(d, 1, a, tI) = direct;
    tables_.Kv_SolarFacade(d, 2, a, tI) = diffuse;

    const double r = DayPartRadiation(a, gDir, gDiff, direct, diffuse);
    if (d == 0) {
        result = CSng(r * building_.Bv_Roof(3) * building_.Bv_Roof(4) * building_.Bv_Roof(5) / 100.0);
    } else {
        result = CSng(r * glazing(d));
    }
    return result;
}

double SolarRadiation::glazing(int d) const {
    double sum = 0;
    for (int j = 0; j <= 3; ++j)
        sum += static_cast<double>(tables_.Bv_WindowDirShare(d - 1, j)) * building_.Bv_Window(j, 1) *
               building_.Bv_Window(j, 0) * building_.Bv_Window(j, 3) / 100.0;
    return sum;
}

std::optional<SolarRadiation::FacadeInputs> SolarRadiation::facadeInputs(int d) const {
    try {
        FacadeInputs in;
        in.inUse = d == 0 ? building_.Bv_Roof(7) : building_.Bl_Avskuggning(d - 1);
        in.dir0 = building_.Bv_ShadeFaktorDir(d, 0);
        in.diff0 = building_.Bv_ShadeFaktorDiff(d, 0);
        in.dir1 = building_.Bv_ShadeFaktorDir(d, 1);
        in.diff1 = building_.Bv_ShadeFaktorDiff(d, 1);
        in.onTemp0 = building_.Bv_ShadeOnTemp(d, 0);
        in.onTemp1 = building_.Bv_ShadeOnTemp(d, 1);
        in.dayDirWinter = tables_.Kv_SolarDayShare(0, d, 2);
        in.dayDirSummer = tables_.Kv_SolarDayShare(0, d, 1);
        in.dayDiffWinter = tables_.Kv_SolarDayShare(1, d, 2);
        in.dayDiffSummer = tables_.Kv_SolarDayShare(1, d, 1);
        in.horizon = horizon_.HorizonActive == 1;
        if (in.horizon) {
            in.hDiffWinter = horizon_.ShadingFactors(2, d, 2);
            in.hDiffSummer = horizon_.ShadingFactors(2, d, 1);
            in.hDirWinter = horizon_.ShadingFactors(1, d, 2);
            in.hDirSummer = horizon_.ShadingFactors(1, d, 1);
        }
        if (d == 0) {
            in.roof3 = building_.Bv_Roof(3);
            in.roof4 = building_.Bv_Roof(4);
            in.roof5 = building_.Bv_Roof(5);
        } else {
            in.glazing = glazing(d);
        }
        return in;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Everything the common way of Sol4 reads, bit for bit, field by field (the
// structures' padding left out): the curves, the directions' inputs, the
// run's figures and the tables' bounds. Where the tables lie does not count:
// what is kept is written into the tables at hand.
std::vector<unsigned char> SolarRadiation::setUpRead(const SolarCurveSet& curves,
                                                     const std::array<std::optional<FacadeInputs>, 5>& facades,
                                                     const SolarGainRows& gains) const {
    std::vector<unsigned char> out;
    out.reserve(1536);
    auto put = [&out](const auto& v) { PutBits(out, v); };
    put(curves.shift_);
    put(curves.shiftReadable_);
    put(curves.allReadable_);
    for (const auto& byKind : curves.curves_)
        for (const SolarCurveSet::Curve& k : byKind) {
            put(k.readable);
            put(k.lo);
            put(k.below);
            put(k.hi);
            put(k.above);
            for (double c : k.c) put(c);
            put(k.moveFactor);
        }
    for (const auto& in : facades) {
        put(in.has_value());
        if (!in) continue;
        put(in->inUse);
        put(in->onTemp0);
        put(in->onTemp1);
        put(in->dir0);
        put(in->diff0);
        put(in->dir1);
        put(in->diff1);
        put(in->dayDirWinter);
        put(in->dayDirSummer);
        put(in->dayDiffWinter);
        put(in->dayDiffSummer);
        put(in->horizon);
        put(in->hDirWinter);
        put(in->hDirSummer);
        put(in->hDiffWinter);
        put(in->hDiffSummer);
        put(in->roof3);
        put(in->roof4);
        put(in->roof5);
        put(in->glazing);
    }
    put(run_.Pl_SolarMoveRow);
    put(run_.SolarMoveTemp);
    put(run_.WinterLimit);
    put(run_.SummerLimit);
    put(run_.RadCorrectionDirect);
    put(run_.RadCorrectionDiffuse);
    put(run_.SiteTemperatureCorrectionOn);
    put(run_.SiteTemperatureCorrection);
    put(run_.Pl_StudyActive);
    put(run_.Pv_StudySolarFactor);
    put(climate_.SOLBELASTNING);
    put(climate_.Kl_SvebyNr);
    put(state_.Kv_MarkReflektion);
    put(building_.Bv_Totalyta);
    const auto& facade = tables_.Kv_SolarFacade;
    for (std::size_t d = 0; d < 4; ++d) {
        put(facade.lower(d));
        put(facade.upper(d));
    }
    const auto& polyLast = tables_.Kv_SolarPolyLast;
    for (std::size_t d = 0; d < 2; ++d) {
        put(polyLast.lower(d));
        put(polyLast.upper(d));
        put(gains.lower(d));
        put(gains.upper(d));
    }
    return out;
}

// sol2Body's sun on direction d at t from inputs read once; throws where
// sol2Body would report.
// `radiation(kind)` gives the curve of d and kind at t.
template <typename Radiation>
[[gnu::always_inline]] inline SolarRadiation::FacadeSun SolarRadiation::facadeSun(const FacadeInputs& in, float t,
                                                                                  const TwoPointAt& at, int tI,
                                                                                  Radiation&& radiation) const {
    FacadeSun sun;
    sun.tI = tI;
    double fDir = 1;
    double fDiff = 1;
    if (in.inUse != 0) {
        fDir = in.dir0;
        fDiff = in.diff0;
        SunProtection(t, in.onTemp0, in.onTemp1, in.dir1, in.diff1, fDir, fDiff);
    }
    sun.gDir = at(in.dayDirWinter, in.dayDirSummer);
    sun.gDiff = at(in.dayDiffWinter, in.dayDiffSummer);
    double hDir = 1;
    double hDiff = 1;
    if (in.horizon) {
        hDiff = at(in.hDiffWinter, in.hDiffSummer);
        hDir = at(in.hDirWinter, in.hDirSummer);
    }
    double Ib = radiation(1);
    double Id = radiation(2);
    if (!climate_.SOLBELASTNING) Ib = Id = 0;
    ShadedRadiation(Ib, Id, fDir, fDiff, hDir, hDiff, state_.Kv_MarkReflektion, climate_.Kl_SvebyNr > 0,
                    run_.RadCorrectionDirect, run_.RadCorrectionDiffuse, sun.direct, sun.diffuse);
    return sun;
}

// The gain of sol2Body for day part a; writes nothing.
float SolarRadiation::facadeGainOf(int a, int d, const FacadeInputs& in, const FacadeSun& sun) {
    const double r = DayPartRadiation(a, sun.gDir, sun.gDiff, sun.direct, sun.diffuse);
    if (d == 0) return CSng(r * in.roof3 * in.roof4 * in.roof5 / 100.0);
    return CSng(r * in.glazing);
}

// The rest of sol2Body for day part a.
float SolarRadiation::facadeGain(int a, int d, const FacadeInputs& in, const FacadeSun& sun) {
    tables_.Kv_SolarFacade(d, 1, a, sun.tI) = sun.direct;
    tables_.Kv_SolarFacade(d, 2, a, sun.tI) = sun.diffuse;
    return facadeGainOf(a, d, in, sun);
}

// The sun of one class on every direction and its gains for both day parts,
// from the inputs read once; nothing is written but the curves' last
// polynomial, which the per-call way writes alike. False where anything
// fails: the class then goes the way that reports it.
bool SolarRadiation::classSun(SolarCurveSet& curves, const std::array<std::optional<FacadeInputs>, 5>& facades,
                              float t, int tI, std::array<FacadeSun, 5>& sun,
                              std::array<std::array<float, 5>, 2>& gain) const {
    // A curve that cannot be read fails the class at once: the way that
    // reports it evaluates every curve again, in the same order.
    if (!curves.allReadable_) return false;
    try {
        // The temperature every curve of the class is read at, found once.
        const double x = curves.curveX(t);
        const TwoPointAt at = twoPointAt(t);
        // What every curve reads of the run, read once: the values written
        // are not these.
        const float moveTemp = curves.sun_.run_.SolarMoveTemp;
        const bool solarLoad = curves.sun_.climate_.SOLBELASTNING;
        // Each direction on its own: the roof's and the facades' gains and
        // every place are then known where the code is made.
#pragma GCC unroll 5
        for (int d = 0; d <= 4; ++d) {
            const auto k = static_cast<std::size_t>(d);
            if (!facades[k]) return false;
            const auto& byKind = curves.curves_[k];
            // Both kinds of a direction move by the same factor (its row of
            // the moving factors): the correction at t is found once for them.
            const SolarCurveSet::Curve& first = byKind[0];
            const bool oneFactor = first.moveFactor == byKind[1].moveFactor;
            const double corr = oneFactor && first.moveFactor > 0.0001
                                    ? MoveCorrection(t, first.moveFactor, moveTemp)
                                    : 0.0;
            auto radiation = [&](const SolarCurveSet::Curve& c) {
                if (!oneFactor) return curves.evaluateAt(c, t, x);
                return CurveRadiationWith(
                    x, c.moveFactor, [corr] { return corr; }, c.lo, c.below, c.hi, c.above, c.c, solarLoad,
                    [&]() -> float& { return *c.polyLast; });
            };
            // Direct, then diffuse, as the sun of the direction reads them.
            const float direct = radiation(first);
            const float diffuse = radiation(byKind[1]);
            sun[k] = facadeSun(*facades[k], t, at, tI, [direct, diffuse](int kind) { return kind == 1 ? direct : diffuse; });
            gain[0][k] = facadeGainOf(1, d, *facades[k], sun[k]);
            gain[1][k] = facadeGainOf(2, d, *facades[k], sun[k]);
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// What Sol2(a, d, t) gives, the sun of the class computed once for both day
// parts. Whatever fails goes the per-call way, which reports it as always.
float SolarRadiation::sol2Shared(int a, int d, float t, std::optional<int> tI, SolarCurveSet& curves,
                                 const std::optional<FacadeInputs>& in, std::optional<FacadeSun>& sun, bool& shared) {
    if (in && tI) {
        bool done = false;
        float gain = 0;
        try {
            if (!sun) sun = facadeSun(*in, t, twoPointAt(t), *tI, [&](int kind) { return curves.evaluate(d, kind, t); });
            gain = facadeGain(a, d, *in, *sun);
            done = true;
        } catch (const std::exception&) {
        }
        if (done) return gain;
    }
    shared = false;
    return Sol2(a, d, t);
}

float SolarRadiation::Sol2(int a, int d, float t) {
    float result = 0;
    try {
        return sol2Body(a, d, t, result);
    } catch (const std::exception& e) {
        const int answer = ui_.ask(text(1192) + "\n" + ReasonIn(e, languageText_), text(1754), Buttons::AbortRetryIgnore,
                                   AnswerAbort, MessageIcon::Warning);
        // Abort stops the solar set-up; the program goes on.
        if (answer == AnswerAbort) throw Cancelled();
        ui_.message(text(1747) + "\n" + text(1748) + "\n" + text(1749) + "\n" + text(1750) + "\n" + text(1751) +
                        "\n" + text(1752) + NumberText(t) + "\n" + text(1753) + std::to_string(a),
                    text(1754), MessageIcon::Information);
        return result;
    }
}

// A kept set-up's writes, taken instead of working them out.
bool SolarRadiation::takeKeptSetUp(const SolarSetUpKeep& keep, float* cells, SolarGainRows& gains) {
    std::copy(keep.facade.begin(), keep.facade.end(), cells);
    for (int p = 0; p <= 1; ++p)
        std::copy_n(keep.gains.begin() + p * 201, 201, &gains(p, -100));
    for (int d = 0; d <= 4; ++d)
        for (int kind = 1; kind <= 2; ++kind) {
            const auto k = static_cast<std::size_t>(2 * d + kind - 1);
            if (keep.polyWritten & (1u << k)) tables_.Kv_SolarPolyLast(kind, d) = keep.polyLast[k];
        }
    return true;
}

// The temperature class i is looked up at (`t`, corrected for the site) and
// the class its direct and diffuse cells go to, none when it is none.
std::optional<int> SolarRadiation::classCell(int i, float& t) const {
    // The curves describe the uncorrected climate: a corrected class
    // is looked up at the file's temperature.
    if (run_.SiteTemperatureCorrectionOn == 1) {
        double tc = i / 2.0 - run_.SiteTemperatureCorrection;
        t = CSng(tc < -50 ? -50 : tc > 50 ? 50 : tc);
    }
    // The class the direct and diffuse cells go to (sol2Body's first
    // step, the same for every direction).
    std::optional<int> tI;
    if (run_.SiteTemperatureCorrectionOn != 1) {
        tI = i;  // twice i / 2, a whole number: its own rounding
    } else {
        try {
            tI = CInt(2.0 * t);
        } catch (const std::exception&) {
        }
    }
    return tI;
}

// A class that went the common way, written in the order the per-call way
// writes it; `cell` finds a cell of the facade table.
template <typename Cell>
void SolarRadiation::writeClassCells(Cell&& cell, int i, int tI, bool ownCells,
                                     const std::array<FacadeSun, 5>& classSuns,
                                     const std::array<std::array<float, 5>, 2>& classGains, SolarGainRows& gains,
                                     std::array<float, 2>& dayPartGains) {
    for (int a = 1; a <= 2; ++a) {
        const auto p = static_cast<std::size_t>(a - 1);
        const std::array<float, 5>& gain = classGains[p];
        for (int d = 0; d <= 4; ++d) {
            const auto k = static_cast<std::size_t>(d);
            cell(d, 1, a, tI) = classSuns[k].direct;
            cell(d, 2, a, tI) = classSuns[k].diffuse;
            cell(d, 0, a, i) = gain[k];
        }
        // The three sums in one pass, each in the directions' order.
        double sum0 = 0, sum1 = 0, sum2 = 0;
        for (int d = 0; d <= 4; ++d) {
            const auto k = static_cast<std::size_t>(d);
            sum0 += gain[k];
            sum1 += ownCells ? classSuns[k].direct : cell(d, 1, a, i);
            sum2 += ownCells ? classSuns[k].diffuse : cell(d, 2, a, i);
        }
        const float total = CSng(sum0);
        cell(5, 0, a, i) = total;
        cell(5, 1, a, i) = CSng(sum1);
        cell(5, 2, a, i) = CSng(sum2);
        if (building_.Bv_Totalyta == 0) throw WordedRangeError(14014, "Division by zero");
        dayPartGains[p] = CSng(total / static_cast<double>(building_.Bv_Totalyta));
        gains(a - 1, i) = dayPartGains[p];
    }
}

// The common case, a class in its own cells by their places: what goes into
// them is read before any of them is written, not again after each.
void SolarRadiation::writeOwnClassCells(float* cells, int i, const std::array<FacadeSun, 5>& classSuns,
                                        const std::array<std::array<float, 5>, 2>& classGains, SolarGainRows& gains,
                                        std::array<float, 2>& dayPartGains) {
    std::array<float, 5> direct, diffuse;
    for (std::size_t k = 0; k < 5; ++k) {
        direct[k] = classSuns[k].direct;
        diffuse[k] = classSuns[k].diffuse;
    }
    const std::array<std::array<float, 5>, 2> gain = classGains;
    const float area = building_.Bv_Totalyta;
    float* const own = cells + (i + 100);
    constexpr int kKind = 2 * 201;  // from one kind's row to the next
    for (int a = 1; a <= 2; ++a) {
        const auto p = static_cast<std::size_t>(a - 1);
        double sum0 = 0, sum1 = 0, sum2 = 0;
        for (int d = 0; d <= 4; ++d) {
            const auto k = static_cast<std::size_t>(d);
            float* const row = own + (d * 3 * 2 + (a - 1)) * 201;
            row[kKind] = direct[k];
            row[2 * kKind] = diffuse[k];
            row[0] = gain[p][k];
            sum0 += gain[p][k];
            sum1 += direct[k];
            sum2 += diffuse[k];
        }
        float* const sums = own + (5 * 3 * 2 + (a - 1)) * 201;
        const float total = CSng(sum0);
        sums[0] = total;
        sums[kKind] = CSng(sum1);
        sums[2 * kKind] = CSng(sum2);
        if (area == 0) throw WordedRangeError(14014, "Division by zero");
        dayPartGains[p] = CSng(total / static_cast<double>(area));
        gains(a - 1, i) = dayPartGains[p];
    }
}

// A class where anything failed the common way: direction by direction.
void SolarRadiation::perCallClass(int i, float t, std::optional<int> tI, SolarCurveSet& curves,
                                  const std::array<std::optional<FacadeInputs>, 5>& facades, SolarGainRows& gains,
                                  std::array<float, 2>& dayPartGains) {
    // Both day parts see the same sun; only their shares of it differ.
    std::array<std::optional<FacadeSun>, 5> sun;
    for (int a = 1; a <= 2; ++a) {
        // The direct and diffuse cells of the class are the ones just
        // written unless a direction went the per-call way or the
        // class is looked up at a corrected temperature.
        bool ownCells = true;
        std::array<float, 5> gain{};
        for (int d = 0; d <= 4; ++d) {
            const auto k = static_cast<std::size_t>(d);
            gain[k] = sol2Shared(a, d, t, tI, curves, facades[k], sun[k], ownCells);
            tables_.Kv_SolarFacade(d, 0, a, i) = gain[k];
            ownCells = ownCells && sun[k] && sun[k]->tI == i;
        }
        std::array<float, 3> sums{};
        for (int kind = 0; kind <= 2; ++kind) {
            double sum = 0;
            for (int d = 0; d <= 4; ++d) {
                const auto k = static_cast<std::size_t>(d);
                sum += kind == 0  ? gain[k]
                       : ownCells ? (kind == 1 ? sun[k]->direct : sun[k]->diffuse)
                                  : tables_.Kv_SolarFacade(d, kind, a, i);
            }
            sums[static_cast<std::size_t>(kind)] = CSng(sum);
            tables_.Kv_SolarFacade(5, kind, a, i) = sums[static_cast<std::size_t>(kind)];
        }
        if (building_.Bv_Totalyta == 0) throw WordedRangeError(14014, "Division by zero");
        const auto p = static_cast<std::size_t>(a - 1);
        dayPartGains[p] = CSng(sums[0] / static_cast<double>(building_.Bv_Totalyta));
        gains(a - 1, i) = dayPartGains[p];
    }
}

void SolarRadiation::studySolarFactor(SolarGainRows& gains, int i, const std::array<float, 2>& dayPartGains) const {
    if (run_.Pl_StudyActive == 1) {
        gains(0, i) = CSng(dayPartGains[0] * static_cast<double>(run_.Pv_StudySolarFactor));
        gains(1, i) = CSng(dayPartGains[1] * static_cast<double>(run_.Pv_StudySolarFactor));
    }
}

// Everything a set-up that went the common way for every class wrote, with
// the bits of everything it read.
void SolarRadiation::keepSetUp(SolarSetUpKeep& keep, const float* cells, const SolarGainRows& gains,
                               const SolarCurveSet& curves, std::vector<unsigned char>&& read) const {
    constexpr std::size_t kCells = 6 * 3 * 2 * 201;
    keep.facade.assign(cells, cells + kCells);
    keep.gains.resize(2 * 201);
    for (int p = 0; p <= 1; ++p) std::copy_n(&gains(p, -100), 201, keep.gains.begin() + p * 201);
    // The common way writes a curve's last polynomial at a class
    // whose temperature lies between the curve's breaks, where the
    // curve has a moving factor.
    unsigned written = 0;
    for (int i = -100; i <= 100; ++i) {
        const double x = curves.curveX(CSng(i / 2.0));
        for (int d = 0; d <= 4; ++d)
            for (int kind = 1; kind <= 2; ++kind) {
                const SolarCurveSet::Curve& k = curves.curve(d, kind);
                if (k.moveFactor > 0.0001 && !(x < k.lo) && !(x > k.hi)) written |= 1u << (2 * d + kind - 1);
            }
    }
    keep.polyWritten = written;
    for (int d = 0; d <= 4; ++d)
        for (int kind = 1; kind <= 2; ++kind)
            keep.polyLast[static_cast<std::size_t>(2 * d + kind - 1)] = tables_.Kv_SolarPolyLast(kind, d);
    keep.read = std::move(read);
}

bool SolarRadiation::Sol4(SolarGainRows& gains, SolarSetUpKeep* keep, const DynArray<float, 4>* facadeFrom) {
    // The facade table's owed values, once, before anything reads or writes it.
    auto takeFacade = [&] {
        if (!facadeFrom) return;
        tables_.Kv_SolarFacade = *facadeFrom;
        facadeFrom = nullptr;
    };
    try {
        Sol2a();
        // What the classes share is read once: the curves and each
        // direction's building, day-share and horizon inputs.
        SolarCurveSet curves(*this);
        std::array<std::optional<FacadeInputs>, 5> facades;
        for (int d = 0; d <= 4; ++d) facades[static_cast<std::size_t>(d)] = facadeInputs(d);
        // The common case writes every class of every row of the facade
        // table: with the table's usual bounds a cell is found by its place,
        // without the checks of each subscript.
        auto& facade = tables_.Kv_SolarFacade;
        const bool usualBounds = facade.lower(0) == 0 && facade.upper(0) == 5 && facade.lower(1) == 0 &&
                                 facade.upper(1) == 2 && facade.lower(2) == 1 && facade.upper(2) == 2 &&
                                 facade.lower(3) == -100 && facade.upper(3) == 100;
        float* cells = usualBounds ? &facade(0, 0, 1, -100) : nullptr;
        auto placed = [&cells](int d, int kind, int a, int c) -> float& {
            return cells[((d * 3 + kind) * 2 + (a - 1)) * 201 + (c + 100)];
        };
        auto checked = [&facade](int d, int kind, int a, int c) -> float& { return facade(d, kind, a, c); };
        // A set-up that reads what the kept one read writes what it wrote:
        // every cell of the facade table, every gain, and the curves' last
        // polynomial where it wrote one.
        std::vector<unsigned char> read;
        if (keep) {
            read = setUpRead(curves, facades, gains);
            if (cells && !keep->read.empty() && read == keep->read) return takeKeptSetUp(*keep, cells, gains);
            keep->read.clear();
        }
        takeFacade();
        if (cells) cells = &facade(0, 0, 1, -100);  // where the copy left them
        // Whether every class goes the common way, in its own cells.
        bool everyClassCommon = cells != nullptr && gains.lower(0) == 0 && gains.upper(0) == 1 &&
                                gains.lower(1) == -100 && gains.upper(1) == 100;
        // What classSun gives a class; it writes every cell before it succeeds.
        std::array<FacadeSun, 5> classSuns;
        std::array<std::array<float, 5>, 2> classGains;
        for (int i = -100; i <= 100; ++i) {
            float t = CSng(i / 2.0);
            const std::optional<int> tI = classCell(i, t);
            std::array<float, 2> dayPartGains{};
            // The common case: every direction's sun of the class at once,
            // written in the order the per-call way writes it.
            if (tI && classSun(curves, facades, t, *tI, classSuns, classGains)) {
                const bool ownCells = *tI == i;
                // i is a class; the cells of a corrected class are one too,
                // unless its temperature lies outside the classes.
                if (cells && ownCells) {
                    writeOwnClassCells(cells, i, classSuns, classGains, gains, dayPartGains);
                } else if (cells && *tI >= -100 && *tI <= 100) {
                    everyClassCommon = false;
                    writeClassCells(placed, i, *tI, ownCells, classSuns, classGains, gains, dayPartGains);
                } else {
                    everyClassCommon = false;
                    writeClassCells(checked, i, *tI, ownCells, classSuns, classGains, gains, dayPartGains);
                }
                studySolarFactor(gains, i, dayPartGains);
                continue;
            }
            everyClassCommon = false;
            perCallClass(i, t, tI, curves, facades, gains, dayPartGains);
            studySolarFactor(gains, i, dayPartGains);
        }
        // With the site correction a class's direct and diffuse cells are
        // written by the class whose corrected temperature falls in it, which
        // may come later in the loop: its sums over the directions read above
        // would hold what the table held before this set-up. Once every class
        // is written they are taken again, in the same order, so that they
        // are this set-up's (a class that wrote its own cells sums to the
        // same value).
        if (run_.SiteTemperatureCorrectionOn == 1) sumFacadeRadiation();
        if (keep && everyClassCommon) keepSetUp(*keep, cells, gains, curves, std::move(read));
        return true;
    } catch (const Cancelled&) {
        takeFacade();
        ui_.busyPointer(false);
        return false;
    } catch (const std::exception& e) {
        takeFacade();
        ui_.busyPointer(false);
        ui_.message(text(1192) + "\n" + ReasonIn(e, languageText_), text(1754), MessageIcon::Warning);
        return false;
    }
}

void SolarRadiation::sumFacadeRadiation() {
    auto& facade = tables_.Kv_SolarFacade;
    for (int kind = 1; kind <= 2; ++kind)
        for (int a = 1; a <= 2; ++a)
            for (int i = -100; i <= 100; ++i) {
                double sum = 0;
                for (int d = 0; d <= 4; ++d) sum += facade(d, kind, a, i);
                facade(5, kind, a, i) = CSng(sum);
            }
}

void SolarRadiation::SaveSolarTables(const std::filesystem::path& fileName) const {
    Bytes out = ClimateFileBytes(climate_, state_.Bl_WindowReflection - 1);
    // An existing file keeps what it holds after the tables (the extra
    // curve sets of a climate file).
    std::error_code ec;
    if (std::filesystem::is_regular_file(fileName, ec)) {
        const Bytes old = ReadFileBytes(fileName);
        if (old.size() > out.size()) out.insert(out.end(), old.begin() + static_cast<std::ptrdiff_t>(out.size()), old.end());
    }
    WriteFileAtomic(fileName, out);
}

void SwitchSolarLoad(bool ticked, bool& SOLBELASTNING, SolarRadiation& solar, SolarGainRows& gains,
                     UserDialogs& ui) {
    SOLBELASTNING = ticked;
    if (ticked) {
        ui.busyPointer(true);
        solar.Sol4(gains);
        ui.busyPointer(false);
    } else {
        gains.fill(0);
    }
}

}  // namespace kd7
