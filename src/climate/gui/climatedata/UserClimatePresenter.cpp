/*
 * Edits and draws hour counts per temperature class, a class being half a degree and the classes
 * running from -100 to 100. The edits go into work_, a copy taken at construction, and set
 * edited_; Commit writes the copy back and starts the calculation. period_ and diagram_ select the
 * curves for the level edits, the class limits and the drawing alike, while the file methods get
 * theirs as an argument.
 */
#include "climate/gui/climatedata/UserClimatePresenter.h"

#include "climate/gui/climatedata/OwnClimatePresenter.h"
#include "platform/AtomicFile.h"
#include "platform/DrawingSurface.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kd7 {

namespace {

enum : int { kLevel = 3109, kOutside = 9085, kNotANumber = 9081 };

// The values equal the options of diagram_, so a kind can be compared with it directly; option 0
// means both.
constexpr int kFictive = 1, kOutdoor = 2;

// Day and night together make 3650 + 5110 = 8760 hours, a year of 365 days.
int PeriodHours(int p) { return p == 1 ? 3650 : 5110; }

}  // namespace

// The project is held by reference and must outlive the presenter; work_ is a separate copy.
UserClimatePresenter::UserClimatePresenter(ClimateTables& project, Services services)
    : project_(project), s_(std::move(services)), work_(project) {}

// 20 degrees is class 40 and -0.5 is class -1. Levels within -50..50, as read admits them, stay
// within the classes -100..100.
int UserClimatePresenter::ClassOf(float level) { return CInt(2.0 * static_cast<double>(level)); }

std::string UserClimatePresenter::say(int n, const char* fallback) const {
    std::string t = s_.text ? s_.text(n) : std::string();
    return t.empty() || t.front() == '<' ? std::string(fallback) : t;
}

// level is written only on success; the limits -50 and 50 themselves are accepted.
bool UserClimatePresenter::read(const std::string& text, float& level) {
    const std::optional<float> v = OwnClimatePresenter::Number(text);
    if (!v) {
        if (s_.message) s_.message(say(kNotANumber, "Skriv ett tal."));
        return false;
    }
    if (*v < -50.0f || *v > 50.0f) {
        if (s_.message) s_.message(say(kOutside, "Temperaturnivån ska ligga mellan -50 och 50 °C."));
        return false;
    }
    level = *v;
    return true;
}

// The level edits write all columns of a kind, while the class limits and the drawing look at the
// first one only.
std::vector<int> UserClimatePresenter::columns(int kind) const {
    if (kind == kOutdoor) return {1};
    return {2, 3, 4, 5};
}

// Day-fictive, day-outdoor, night-fictive, night-outdoor, as selected.
template <typename F>
void UserClimatePresenter::forEachCase(F f) {
    // With period_ 0 and diagram_ 1, for example, this calls f(1, 1) and then f(2, 1).
    for (int p = 1; p <= 2; ++p) {
        if (!(period_ == 0 || period_ == p)) continue;
        for (int kind = kFictive; kind <= kOutdoor; ++kind)
            if (diagram_ == 0 || diagram_ == kind) f(p, kind);
    }
}

// Puts the whole period into one class: for 20 degrees the day gets 3650 hours in class 40 and 0
// elsewhere, the night 5110. The text is checked first, so a refused one changes nothing.
bool UserClimatePresenter::DoOneLevel(const std::string& text) {
    float level = 0;
    if (!read(text, level)) return false;
    const int m = ClassOf(level);
    // Row p - 1 of Kv_RowTable takes the highest temperature and row p + 1 the lowest: rows 0 and
    // 2 for the day, 1 and 3 for the night.
    forEachCase([&](int p, int kind) {
        for (int c : columns(kind))
            for (int k = -100; k <= 100; ++k) work_.Kl_ClassHours(p, c, k) = k == m ? PeriodHours(p) : 0;
        // The period's extremes are the level: the run's classes lie between them.
        if (kind == kFictive)
            for (int i = 0; i <= 40; ++i) work_.Kv_RowTable(p - 1, i) = work_.Kv_RowTable(p + 1, i) = level;
    });
    edited_ = true;
    return true;
}

bool UserClimatePresenter::DoOneLevelCold(const std::string& text) {
    float level = 0;
    if (!read(text, level)) return false;
    const int m = ClassOf(level);
    forEachCase([&](int p, int kind) {
        for (int c : columns(kind)) {
            // The hours below the level go into its class: the period keeps its hours.
            int moved = 0;
            // With level 0, 20 hours in class -3 and 50 in class -1 join the 100 of class 0, which
            // becomes 170. A level of -50 moves nothing, as no class lies below it.
            for (int k = -100; k < m; ++k) {
                moved += work_.Kl_ClassHours(p, c, k);
                work_.Kl_ClassHours(p, c, k) = 0;
            }
            work_.Kl_ClassHours(p, c, m) = static_cast<std::int16_t>(work_.Kl_ClassHours(p, c, m) + moved);
        }
        // The period's lowest temperature is the level.
        if (kind == kFictive)
            for (int i = 0; i <= 40; ++i) work_.Kv_RowTable(p + 1, i) = level;
    });
    edited_ = true;
    return true;
}

std::vector<std::string> UserClimatePresenter::LevelList(const std::string& text) const {
    // Rounds to a whole number, so 2.4 gives two entries; a text that is no number counts as 0 and
    // gives none.
    const double n = std::nearbyint(OwnClimatePresenter::Number(text).value_or(0.0f));
    std::vector<std::string> out;
    if (n > 1 && n < 1000)
        for (int i = 1; i <= static_cast<int>(n); ++i) out.push_back(say(kLevel, "Nivå ") + std::to_string(i));
    return out;
}

int UserClimatePresenter::MinClass() const {
    // 101 lies above all classes and marks that no hours were found, which gives 0. Each curve is
    // searched from the cold end and left at its first class with hours.
    int lo = 101;
    for (int p = 1; p <= 2; ++p)
        for (int kind = kFictive; kind <= kOutdoor; ++kind) {
            if (!(period_ == 0 || period_ == p) || !(diagram_ == 0 || diagram_ == kind)) continue;
            const int c = columns(kind).front();
            for (int k = -100; k <= 100; ++k)
                if (work_.Kl_ClassHours(p, c, k) != 0) {
                    lo = std::min(lo, k);
                    break;
                }
        }
    return lo == 101 ? 0 : lo;
}

int UserClimatePresenter::MaxClass() const {
    // The mirror of MinClass: -101 marks no hours, and the search starts at class 100.
    int hi = -101;
    for (int p = 1; p <= 2; ++p)
        for (int kind = kFictive; kind <= kOutdoor; ++kind) {
            if (!(period_ == 0 || period_ == p) || !(diagram_ == 0 || diagram_ == kind)) continue;
            const int c = columns(kind).front();
            for (int k = 100; k >= -100; --k)
                if (work_.Kl_ClassHours(p, c, k) != 0) {
                    hi = std::max(hi, k);
                    break;
                }
        }
    return hi == -101 ? 0 : hi;
}

void UserClimatePresenter::Draw(DrawingSurface& g, bool manual, float minT, float maxT) const {
    // The vertical axis counts in classes, so manual limits in degrees are doubled: 30 becomes 60.
    double lo = manual ? 2.0 * minT : MinClass();
    double hi = manual ? 2.0 * maxT : MaxClass();
    // A scale of one class (or none) still gets some height.
    const double top = hi > 0 ? 1.1 * hi : hi + 2, bottom = lo < 0 ? 1.15 * lo : lo - 2;
    // The top is given first, so values grow upwards. Limits of -60 and 60 give an area from -69
    // to 66, and the width runs past 0..100 to hold the labels.
    g.setScale(-5, top, 107, bottom);
    g.fillBox(-5, top, 107, bottom, RGB(255, 255, 255));
    g.setLineWidth(1);
    // One line per degree and a darker one every fifth, from zero upwards and then from zero
    // downwards.
    for (int k = 0; k <= hi; k += 2) {
        g.setForeColour(k % 10 == 0 ? RGB(192, 192, 192) : RGB(224, 224, 224));
        g.line(0, k, 100, k);
    }
    for (int k = 0; k >= lo; k -= 2) {
        g.setForeColour(k % 10 == 0 ? RGB(192, 192, 192) : RGB(224, 224, 224));
        g.line(0, k, 100, k);
    }
    g.setForeColour(RGB(192, 192, 192));
    for (int x = 0; x <= 100; x += 10) g.line(x, lo, x, hi);
    g.setForeColour(RGB(0, 0, 0));
    g.line(0, bottom, 0, top);
    g.line(0, 0, 100, 0);
    // Labels stand ten degrees apart, class 40 being printed as 20. The second loop starts at -20
    // so that 0 is not printed twice.
    for (int k = 0; k <= hi; k += 20) g.printAt(102, k + 0.5, std::to_string(k / 2), RGB(0, 0, 0));
    for (int k = -20; k >= lo; k -= 20) g.printAt(102, k + 0.5, std::to_string(k / 2), RGB(0, 0, 0));
    for (int x = 0; x <= 100; x += 10) g.printAt(x, 1.02 * lo, std::to_string(x), RGB(0, 0, 0));

    // The duration curves: the share of the period's hours at or below each class.
    g.setForeColour(RGB(255, 0, 0));
    for (int p = 1; p <= 2; ++p)
        for (int kind = kFictive; kind <= kOutdoor; ++kind) {
            if (!(period_ == 0 || period_ == p) || !(diagram_ == 0 || diagram_ == kind)) continue;
            const int c = columns(kind).front();
            double total = 0;
            int first = 101, last = -101;
            for (int k = -100; k <= 100; ++k) {
                total += work_.Kl_ClassHours(p, c, k);
                if (work_.Kl_ClassHours(p, c, k) != 0) first = std::min(first, k), last = std::max(last, k);
            }
            // A curve without hours is skipped, which also keeps the share below from dividing by
            // zero.
            if (!(total > 0)) continue;
            // With all hours in one class, as DoOneLevel leaves them, there are no two classes to
            // join, so a level line is drawn.
            if (first == last) {
                g.line(0, first, 100, first);
                continue;
            }
            double below = 0;
            std::vector<double> share(202, 0);
            // Running sum in percent: with 100 hours in class 0 and 300 in class 2, classes 0 and
            // 1 get 25 and class 2 gets 100.
            for (int k = -100; k <= 100; ++k) {
                below += work_.Kl_ClassHours(p, c, k);
                share[static_cast<std::size_t>(k + 100)] = 100.0 * below / total;
            }
            // Joins each class to the next one; stopping before last keeps the index k + 101 at
            // 200 or less.
            for (int k = first; k < last; ++k)
                g.line(share[static_cast<std::size_t>(k + 101)], k + 1, share[static_cast<std::size_t>(k + 100)], k);
        }
}

bool UserClimatePresenter::SavePattern(const std::filesystem::path& file, const PatternCurves& curves) {
    try {
        // The copy is written, so edits not yet committed are in the file too.
        WriteFileAtomic(file, WriteClimatePattern(work_, curves));
        return true;
    } catch (const KD7Error& e) {
        if (s_.message) s_.message(say(13525, "Filen kunde inte skrivas: ") + e.what());
        return false;
    }
}

bool UserClimatePresenter::LoadPattern(const std::filesystem::path& file, const PatternCurves& take) {
    std::string text;
    try {
        // A curve file is a few kilobytes; anything far larger is no such file.
        const Bytes bytes = ReadFileBytes(file, 1u << 20);
        text.assign(bytes.begin(), bytes.end());
    } catch (const KD7Error& e) {
        if (s_.message) s_.message(say(13524, "Filen kunde inte läsas: ") + e.what());
        return false;
    }
    // The curves go into the copy, not the project. Only a full success sets edited_, so a refused
    // file does not by itself give Commit anything to do.
    const PatternResult r = ReadClimatePattern(text, take, work_);
    switch (r.problem) {
        case PatternProblem::None: edited_ = true; return true;
        case PatternProblem::NotAPatternFile:
            if (s_.message) s_.message(say(13520, "Filen är ingen fil med temperaturkurvor."));
            break;
        case PatternProblem::BadLine:
            if (s_.message) s_.message(say(13521, "Raden kan inte läsas: rad ") + std::to_string(r.line));
            break;
        case PatternProblem::WrongTotal:
            if (s_.message) s_.message(say(13522, "En kurvas timmar summerar inte till periodens timmar."));
            break;
        case PatternProblem::NoCurve:
            if (s_.message) s_.message(say(13523, "Filen har ingen av de valda kurvorna."));
            break;
    }
    return false;
}

void UserClimatePresenter::Commit() {
    if (!edited_) return;
    // The whole tables are assigned first; the mode and the name must follow, or the copy's values
    // would overwrite them.
    project_ = work_;
    // An own climate: the calculation runs on these class hours as they stand.
    project_.Kl_OwnClimateMode = 20;
    project_.MyClimate.Name = "Användarbaserat klimat";
    // Cleared so that a second Commit does nothing until the next edit.
    edited_ = false;
    s_.hooks.changed("Användarbaserat klimat");
    s_.hooks.calculate();
}

}  // namespace kd7
