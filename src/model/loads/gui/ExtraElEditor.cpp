/*
 * Keeps the working copy of the list and the rules for changing it. The constructor copies the
 * records out of the project, Type(), SetKind() and Remove() change the copy, and Commit() writes
 * it back. Effekt is a derived figure: it is worked out with Power() after each change to a
 * record, and the totals rely on it being up to date.
 */
#include "model/loads/gui/ExtraElEditor.h"

#include "base/NumericHelpers.h"
#include "base/NumericInput.h"
#include "platform/UserDialogs.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kd7 {

namespace {

// Accepts a decimal comma by turning it into a point first; gives nothing when the helper returns
// something other than a double.
std::optional<double> Number(const std::string& text) {
    std::string t = text;
    std::replace(t.begin(), t.end(), ',', '.');
    const auto v = Global::ValOfNumericChars(t);
    if (const double* d = std::get_if<double>(&v)) return *d;
    return std::nullopt;
}

}  // namespace

ExtraElEditor::ExtraElEditor(const LoadState& loads, Services s) : s_(std::move(s)) {
    // A stored count outside 0..101 is cut to that range before the records are read.
    const int n = std::clamp<int>(loads.Bv_Antal_ExtraEl, 0, kMaxRows);
    for (int i = 0; i < n; ++i) rows_.push_back(loads.Bv_ExtraEl(i));
    for (ExtraElRecord& r : rows_) r.Effekt = Power(r);
}

void ExtraElEditor::Tell(int n, const std::string& fallback) const {
    if (!s_.ui) return;
    std::string t = s_.text ? s_.text(n) : std::string();
    if (t.empty() || t.front() == '<') t = fallback;
    s_.ui->message(t);
}

void ExtraElEditor::Scroll(int top) { top_ = std::clamp(top, 0, ScrollMax()); }

// The fan kind divides by the efficiency in percent: a flow of 2 m³/s at 500 Pa and 50 % gives 500
// * 2 / 50 / 10 = 2 kW for each unit.
float ExtraElEditor::Power(const ExtraElRecord& r) {
    double p = 0;
    switch (r.typ) {
    case 0: p = double(r.Data_1) * r.Antal; break;
    case 1: p = double(r.Data_2) * r.Data_1 * r.Antal; break;
    case 2:
        // An efficiency of 0 gives no power rather than a division by zero.
        if (std::fabs(r.Data_3) > 0.000001) p = double(r.Data_2) * r.Data_1 / r.Data_3 / 10 * r.Antal;
        break;
    default: break;
    }
    return static_cast<float>(Global::RoundDown3(static_cast<float>(p)));
}

double ExtraElEditor::TotalEnergy() const {
    double e = 0;
    for (const ExtraElRecord& r : rows_) e += Energy(r);
    return e;
}

double ExtraElEditor::TotalPower() const {
    double p = 0;
    for (const ExtraElRecord& r : rows_) p += r.Effekt;
    return p;
}

bool ExtraElEditor::Type(int i, Field f, const std::string& text) {
    if (i < 0 || i > count()) return false;
    float value = 0;
    if (f != Field::Beskriv) {
        // The number is read before a row is added, so a refused text never leaves a new row
        // behind.
        const std::optional<double> v = Number(text);
        if (!v) {
            Tell(9602, "Talet kan inte läsas:");
            return false;
        }
        value = static_cast<float>(*v);
    }
    if (i == count()) {
        if (count() >= kMaxRows) {
            Tell(9605, "Listan rymmer högst 101 extra elförbrukare.");
            return false;
        }
        rows_.push_back(ExtraElRecord{"", 1, 8760, 0, 0, 0, 0, 0});
    }
    // The reference is taken after push_back(), which may move the records in memory.
    ExtraElRecord& r = rows_[static_cast<std::size_t>(i)];
    switch (f) {
    case Field::Beskriv: r.Beskriv = text; break;
    case Field::Antal: r.Antal = value; break;
    case Field::Drifttid: r.Drifttid = value; break;
    case Field::Data_1: r.Data_1 = value; break;
    case Field::Data_2: r.Data_2 = value; break;
    case Field::Data_3: r.Data_3 = value; break;
    }
    r.Effekt = Power(r);
    return true;
}

bool ExtraElEditor::SetKind(int i, int kind) {
    if (i < 0 || i >= count() || kind < 0 || kind > 2) return false;
    ExtraElRecord& r = rows_[static_cast<std::size_t>(i)];
    r.typ = static_cast<std::int16_t>(kind);
    r.Effekt = Power(r);
    return true;
}

void ExtraElEditor::Remove(int i) {
    if (i < 0 || i >= count()) return;
    rows_.erase(rows_.begin() + i);
    // A shorter list can have a smaller scroll range, so the top row is cut to it again.
    Scroll(top_);
}

bool ExtraElEditor::Commit(LoadState& loads) const {
    bool same = loads.Bv_Antal_ExtraEl == count();
    for (int i = 0; same && i < count(); ++i) {
        // The stored power is the window's own figure; only the inputs tell a change.
        ExtraElRecord stored = loads.Bv_ExtraEl(i);
        stored.Effekt = Power(stored);
        same = stored == rows_[static_cast<std::size_t>(i)];
    }
    if (same) return false;
    // Entries past the new count are not cleared; the count written below marks where the list
    // ends.
    for (int i = 0; i < count(); ++i) loads.Bv_ExtraEl(i) = rows_[static_cast<std::size_t>(i)];
    loads.Bv_Antal_ExtraEl = static_cast<std::int16_t>(count());
    return true;
}

}  // namespace kd7
