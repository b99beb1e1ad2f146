/*
 * Turns what is typed about an own climate into climate tables. Grid edits change the month table
 * in gen_ and regenerate work_ through DOO; the simple year goes through RegenerateSimple, which
 * builds copies and keeps them if generation succeeds. The project is written in the two commit
 * methods alone, which then copy it back to work_, report the change and start the calculation, in
 * that order.
 */
#include "climate/gui/climatedata/OwnClimatePresenter.h"
#include "editors/FieldText.h"

#include "platform/Errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace kd7 {

namespace {

// Text numbers of the window's messages.
enum : int { kTooHigh = 9926, kTooLow = 9927, kOneClass = 9928, kNotANumber = 9929, kClassOverflow = 9922 };

// The standard grid: columns 1..3 of months 1..12 (column 4 is not written).
constexpr float kStandard[3][12] = {{-10, -5, 1, 3, 5, 12, 18, 5, 2, 0, -2, -5},
                                    {-14, -8, 0, 2, -10, 10, 17, 1, 0, -1, -3, -6},
                                    {4, 4, 4, 4, 4, 4, 8, 4, 4, 4, 4, 4}};

}  // namespace

OwnClimatePresenter::OwnClimatePresenter(ClimateTables& project, Services services)
    : project_(project), s_(std::move(services)), work_(project) {
    // Loads the committed grid without regenerating: until the first edit work_ is a plain copy of
    // the project.
    for (int m = 1; m <= 12; ++m)
        for (int c = 1; c <= 4; ++c) gen_.MonthTable(c, m) = project.Kv_OwnClimateMonth(c, m);
    gen_.Mode1 = OpeningMode(project);
}

int OwnClimatePresenter::OpeningMode(const ClimateTables& p) {
    // The project stores the mode plus 10, so 12 opens as mode 2. Values outside 10 to 13 mean no
    // grid was committed and give mode 1.
    return p.Kl_OwnClimateMode >= 10 && p.Kl_OwnClimateMode <= 13 ? p.Kl_OwnClimateMode - 10 : 1;
}

bool OwnClimatePresenter::OpensOnGrid(const ClimateTables& p) {
    return p.Kl_OwnClimateMode >= 10 && p.Kl_OwnClimateMode <= 13;
}

std::optional<float> OwnClimatePresenter::Number(const std::string& typed) {
    std::string s;
    // Spaces are dropped and a comma becomes a point, so "1 250,5" is read as 1250.5.
    for (char c : typed)
        if (c != ' ') s += c == ',' ? '.' : c;
    if (s.empty() || s == "-") return 0.0f;
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be used up: "12x" fails, and so does "1,250.5", which has become
    // "1.250.5". from_chars also accepts "inf" and "nan", which isfinite turns away.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string OwnClimatePresenter::text(int n, const char* fallback) const {
    std::string t = s_.text ? s_.text(n) : std::string();
    // A text that is empty or begins with '<' counts as missing and gives way to the fallback.
    return t.empty() || t.front() == '<' ? std::string(fallback) : t;
}

std::string OwnClimatePresenter::Field(int column, int month) const {
    return FieldText(gen_.MonthTable(column, month), sign());
}

bool OwnClimatePresenter::SetField(int column, int month, const std::string& typed) {
    if (column < 1 || column > 4 || month < 1 || month > 12) return false;
    const std::optional<float> v = Number(typed);
    if (!v) {
        if (s_.message) s_.message(text(kNotANumber, "Inte ett tal: ") + typed);
        return false;
    }
    gen_.MonthTable(column, month) = *v;
    Regenerate(month);
    return true;
}

void OwnClimatePresenter::SetMode(int mode) {
    // Held to 0..3, so 5 becomes 3 and -1 becomes 0.
    gen_.Mode1 = std::max(0, std::min(3, mode));
    Regenerate(gen_.ShownMonth);
}

void OwnClimatePresenter::StandardValues() {
    // Column 4 keeps what the user has typed.
    for (int m = 1; m <= 12; ++m)
        for (int c = 1; c <= 3; ++c) gen_.MonthTable(c, m) = kStandard[c - 1][m - 1];
    Regenerate(12);
}

// Index 0 copies column 1 to 2, index 1 copies 3 to 4, and index 2 copies the pair 1 and 2 to 3
// and 4. Another index returns in the first month, before anything is changed or regenerated.
void OwnClimatePresenter::AsDay(int index) {
    for (int m = 1; m <= 12; ++m) {
        auto& t = gen_.MonthTable;
        switch (index) {
            case 0: t(2, m) = t(1, m); break;
            case 1: t(4, m) = t(3, m); break;
            case 2: t(3, m) = t(1, m), t(4, m) = t(2, m); break;
            default: return;
        }
    }
    Regenerate(gen_.ShownMonth);
}

void OwnClimatePresenter::Regenerate(int month) { gen_.DOO(static_cast<std::int16_t>(month), work_); }

std::string OwnClimatePresenter::SimpleField(int index) const {
    if (index < 0 || index > 9) return {};
    // Fields 8 and 9, the hours, have a value from the start and never show "-".
    if (!simpleTyped_[index] && index <= 7) return "-";
    char buf[32];
    // The derived values: minimum and maximum and the day variation with two
    // decimals, the mean and the night variation with one.
    const float v = simple_.value[index];
    // The option in force tells which group was typed; the other group is derived and gets fixed
    // decimals, while typed values go through FieldText.
    const bool derived = simple_.maxMin ? index <= 3 : (index >= 4 && index <= 7);
    if (!derived) return FieldText(v, sign());
    const int decimals = index >= 4 || index == 2 ? 2 : 1;
    std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
    std::string shown = buf;
    std::replace(shown.begin(), shown.end(), '.', sign());
    return shown;
}

bool OwnClimatePresenter::SetSimpleField(int index, const std::string& typed) {
    if (index < 0 || index > 9) return false;
    const std::optional<float> v = Number(typed);
    if (!v) {
        if (s_.message) s_.message(text(kNotANumber, "Inte ett tal: ") + typed);
        return false;
    }
    // Kept because the new value and option must be in simple_ before generating; a refusal puts
    // both back.
    const ClimateData2::SimpleYear before = simple_;
    simple_.value[index] = *v;
    if (index <= 3) simple_.maxMin = false;
    else if (index <= 7) simple_.maxMin = true;
    if (!RegenerateSimple()) {
        simple_ = before;
        return false;
    }
    // What the option derives is shown too.
    for (int i = 0; i <= 7; ++i)
        if (i == index || (simple_.maxMin ? i <= 3 : i >= 4)) simpleTyped_[i] = true;
    return true;
}

void OwnClimatePresenter::SetSimpleMaxMin(bool maxMin) {
    simple_.maxMin = maxMin;
    RegenerateSimple();
}

void OwnClimatePresenter::SetYear(int index) {
    const ClimateData2::SimpleYear before = simple_;
    // Over 365 days 3650 is 10 hours a day and 5110 is 14, together the 8760 hours of the year.
    simple_.value[index == 0 ? 8 : 9] = index == 0 ? 3650.0f : 5110.0f;
    // Once the description has been typed into, the year's hours give a new
    // year as typed hours would; before that nothing is generated.
    bool typed = false;
    for (bool t : simpleTyped_) typed = typed || t;
    if (typed && !RegenerateSimple()) simple_ = before;
}

// Generates into copies, so a RangeError halfway leaves gen_ and work_ as they were. simple_ is
// not covered: SetSimpleField and SetYear restore it themselves when this returns false.
bool OwnClimatePresenter::RegenerateSimple() {
    ClimateTables next = work_;
    ClimateData2 gen = gen_;
    try {
        gen.DOOSimple(simple_, next);
    } catch (const RangeError&) {
        if (s_.message) s_.message(text(kClassOverflow, "En klass skulle få fler än 32767 timmar; klimatet är oförändrat."));
        return false;
    }
    gen_ = gen;
    work_ = std::move(next);
    return true;
}

// Both hooks must be set: they are called untested, unlike message, and an empty std::function
// throws.
void OwnClimatePresenter::CommitMonthly() {
    CommitMonthlyClimate(gen_, project_);
    work_ = project_;
    s_.hooks.changed("Klimatdata 21");
    s_.hooks.calculate();
}

bool OwnClimatePresenter::CommitShift(const std::string& shiftText) {
    const std::optional<float> s = Number(shiftText);
    if (!s) {
        if (s_.message) s_.message(text(kNotANumber, "Inte ett tal: ") + shiftText);
        return false;
    }
    // Each refusal returns before work_ is renewed or a hook is called. Restored and Shifted both
    // count as success and go on to recalculate.
    switch (ShiftLoadedClimate(project_, *s)) {
        case ClimateShiftOutcome::TooHigh:
            if (s_.message) s_.message(text(kTooHigh, "För högt medelvärde!"));
            return false;
        case ClimateShiftOutcome::TooLow:
            if (s_.message) s_.message(text(kTooLow, "För lågt medelvärde!"));
            return false;
        case ClimateShiftOutcome::OneClass:
            if (s_.message) s_.message(text(kOneClass, "Klimatet har alla timmar i en klass och kan inte flyttas."));
            return false;
        case ClimateShiftOutcome::Restored:
        case ClimateShiftOutcome::Shifted: break;
    }
    work_ = project_;
    s_.hooks.changed("Klimatdata 2");
    s_.hooks.calculate();
    return true;
}

}  // namespace kd7
