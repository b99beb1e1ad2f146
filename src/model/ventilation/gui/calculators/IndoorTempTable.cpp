/*
 * Turns the twelve stored indoor temperature limits into editable texts and writes them back only
 * when all twelve pass. The constructor keeps each limit twice, as the stored number and as the
 * text first shown; the number later decides what is shown, the text tells whether a box was
 * edited. Commit gathers the new values in a local array, checks them in passes and touches the
 * state last, so a refusal leaves it as it was.
 */
#include "model/ventilation/gui/calculators/IndoorTempTable.h"

#include "base/FormatPattern.h"
#include "base/NumberFormats.h"
#include "model/ventilation/IndoorTemperatureBounds.h"
#include "model/ventilation/gui/calculators/PressureTestDialog.h"
#include "platform/UserDialogs.h"

#include <optional>

namespace kd7 {

namespace {
constexpr float kNoLimit = 999;
constexpr float kLowestIndoor = kLowestIndoorTemperature, kHighestIndoor = kHighestIndoorTemperature;
}

// The index splits into a row (i / 4) and a column (i % 4); u is 1 for columns 0 and 1 and 2 for
// the others, while p alternates between 1 and 2. Box 6 gives row 1, u = 2, p = 1, so
// Lv_MaxTillatenTemp(2, 1). Callers keep i within 0..11, as there is no range check.
float& IndoorTempTable::Limit(VentilationState& v, int i) {
    const int u = i % 4 < 2 ? 1 : 2, p = i % 2 + 1;
    switch (i / 4) {
        case 0: return v.Lv_MinTillatenTemp(u, p);
        case 1: return v.Lv_MaxTillatenTemp(u, p);
        default: return v.Lv_BörTemp(u, p);
    }
}
// The cast lets both overloads share one mapping; this one hands out a copy, not the reference.
float IndoorTempTable::Limit(const VentilationState& v, int i) { return Limit(const_cast<VentilationState&>(v), i); }

IndoorTempTable::IndoorTempTable(const VentilationState& v, char decimalSign)
    : split_(v.HVACDAY != 0), decimalSign_(decimalSign) {
    for (int i = 0; i < 12; ++i) {
        opened_[static_cast<std::size_t>(i)] = Limit(v, i);
        Value[static_cast<std::size_t>(i)] = FieldNumber(Limit(v, i), kTemperatureDecimals, decimalSign);
        shown_[static_cast<std::size_t>(i)] = Value[static_cast<std::size_t>(i)];
    }
}

// Judged by the value at opening, not by the current text, so typing 999 does not make a box
// disappear. The lowest limits (i < 4) show even at 999.
bool IndoorTempTable::BoxShown(int i) const {
    if (!split_ && i % 4 >= 2) return false;
    return i < 4 || opened_[static_cast<std::size_t>(i)] != kNoLimit;
}

bool IndoorTempTable::RowShown(int row) const {
    if (row == 0) return true;
    for (int k = 0; k < 4; ++k)
        if (opened_[static_cast<std::size_t>(row * 4 + k)] != kNoLimit) return true;
    return false;
}

bool IndoorTempTable::Commit(VentilationState& v, UserDialogs* ui, const Texts& text) const {
    std::array<float, 12> values{};
    for (int i = 0; i < 12; ++i) {
        // A box left as it opened keeps the stored value, not its rounded text.
        if (Value[static_cast<std::size_t>(i)] == shown_[static_cast<std::size_t>(i)]) {
            values[static_cast<std::size_t>(i)] = opened_[static_cast<std::size_t>(i)];
            continue;
        }
        // An emptied box reads as 0 here rather than as an error and goes on to the range check.
        const auto n = PressureTestNumber(Value[static_cast<std::size_t>(i)]);
        if (!n) {
            if (ui)
                ui->message("\"" + Value[static_cast<std::size_t>(i)] + "\" " + TextOrDefault(text, 17005, "är inget tal."),
                            TextOrDefault(text, 13707, "Temperaturer på inneklimat"), MessageIcon::Warning);
            return false;
        }
        values[static_cast<std::size_t>(i)] = static_cast<float>(*n);
    }
    // A typed limit outside the temperatures a building is kept at (999,
    // no limit, stays possible for the highest and the set point).
    for (int i = 0; i < 12; ++i) {
        const float t = values[static_cast<std::size_t>(i)];
        // A value equal to the stored one passes even outside the bounds; 999 newly typed as a
        // lowest limit (i < 4) gets no exception and meets the bounds check.
        if (t == opened_[static_cast<std::size_t>(i)] || (i >= 4 && t == kNoLimit)) continue;
        if (IndoorTemperatureWithinBounds(t)) continue;
        if (ui) {
            static constexpr int rows[] = {13708, 13709, 13710};
            static constexpr const char* rowNames[] = {"Lägsta tillåtna temperatur", "Högsta tillåtna temperatur",
                                                       "Börvärde kyla"};
            static constexpr int columnTexts[] = {15309, 15310, 15311, 15312};
            static constexpr const char* columns[] = {"vardag dag", "vardag natt", "helg dag", "helg natt"};
            const std::string field = TextOrDefault(text, rows[i / 4], rowNames[i / 4]) + ", " +
                                      TextOrDefault(text, columnTexts[i % 4], columns[i % 4]);
            const std::string bounds =
                TextWith(text, 15308, "%1 till %2", {FieldNumber(kLowestIndoor, 0, decimalSign_),
                                                    FieldNumber(kHighestIndoor, 0, decimalSign_)}) + " °C";
            ui->message(TextWith(text, 15307, "%1: %2 ligger utanför %3. Det lagrade värdet står kvar.",
                                 {field, Value[static_cast<std::size_t>(i)] + " °C", bounds}),
                        TextOrDefault(text, 13707, "Temperaturer på inneklimat"), MessageIcon::Warning);
        }
        return false;
    }
    // A lowest allowed temperature above the highest of the same day part
    // leaves no temperature the calculation could keep.
    for (int k = 0; k < 4; ++k) {
        // Boxes k and 4 + k share a column: k = 1 compares boxes 1 and 5. Equal limits pass, and
        // unedited values are compared too.
        const float low = values[static_cast<std::size_t>(k)], high = values[static_cast<std::size_t>(4 + k)];
        if (high != kNoLimit && low > high) {
            if (ui)
                ui->message(TextWith(text, 10727,
                                     "Lägsta tillåtna temperatur (%1 °C) är högre än högsta tillåtna temperatur (%2 °C).",
                                     {FieldNumber(low, kTemperatureDecimals, decimalSign_),
                                      FieldNumber(high, kTemperatureDecimals, decimalSign_)}),
                            TextOrDefault(text, 13707, "Temperaturer på inneklimat"), MessageIcon::Warning);
            return false;
        }
    }
    for (int i = 0; i < 12; ++i) Limit(v, i) = values[static_cast<std::size_t>(i)];
    return true;
}

}  // namespace kd7
