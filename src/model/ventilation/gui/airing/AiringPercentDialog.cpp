/*
 * Turns the stored percentages of one user-day type into editable texts and, on OK, back into
 * numbers. The constructor fills the day and night texts, the caller may edit them, and Commit
 * parses and checks the whole set before it writes to the state it is given.
 */
#include "model/ventilation/gui/airing/AiringPercentDialog.h"
#include "editors/FieldText.h"

#include "base/NumericInput.h"
#include "editors/EditorCommit.h"
#include "platform/UserDialogs.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace kd7 {

namespace {

std::string Short(float v) { return FieldText(v); }

// Drops spaces and takes a comma as the decimal sign, so "1 000,5" is read as 1000.5.
std::optional<float> Number(std::string t) {
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    if (t.empty()) return 0.0f;
    std::replace(t.begin(), t.end(), ',', '.');
    const auto v = Global::ValOfNumericChars(t);
    if (const double* d = std::get_if<double>(&v)) return static_cast<float>(*d);
    return std::nullopt;
}

}  // namespace

// A userDay other than 2 is taken as 1.
AiringPercentDialog::AiringPercentDialog(const VentilationState& v, int userDay, Services s)
    : u_(userDay == 2 ? 2 : 1), s_(std::move(s)) {
    for (int r = 0; r < kRows; ++r) {
        Day[r] = Short(v.AiringPercent(u_, 0, r));
        Night[r] = Short(v.AiringPercent(u_, 1, r));
    }
}

std::string AiringPercentDialog::T(int n) const {
    std::string t = s_.text ? s_.text(n) : std::string();
    return t.empty() || t.front() == '<' ? "<" + std::to_string(n) + ">" : t;
}

bool AiringPercentDialog::Commit(VentilationState& into, bool& refused) const {
    refused = true;
    // Values are collected here first, so a bad twelfth box leaves `into` untouched.
    std::array<std::array<float, kRows>, 2> read{};
    for (int p = 0; p < 2; ++p) {
        for (int r = 0; r < kRows; ++r) {
            const std::string& text = (p == 0 ? Day : Night)[r];
            const std::optional<float> v = Number(text);
            if (!v) {
                if (s_.ui) s_.ui->message(T(9602) + " " + text, "KD7");
                return false;
            }
            if (*v <= -100) {
                if (s_.ui) s_.ui->message(T(1118), "KD7");
                return false;
            }
            read[p][r] = *v;
        }
    }
    // From here on, false means only that nothing changed; `refused` tells the two cases apart.
    refused = false;
    InputChange c;
    for (int p = 0; p < 2; ++p)
        for (int r = 0; r < kRows; ++r) c.SetIfChanged(into.AiringPercent(u_, p, r), read[p][r]);
    return c.changed;
}

}  // namespace kd7
