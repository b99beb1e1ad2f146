#pragma once
// The extra electricity users window without a window ("Extra
// elförbrukare"): a working copy of the project's list, five rows shown at
// a time over it, each row's power and yearly energy and the totals, and
// the OK that writes the list back only when something differs. The list
// keeps at most the project's 101 rows; a new row comes when the user types
// in the empty row after the last.
#include "base/Texts.h"
#include "model/loads/LoadState.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace kd7 {

class UserDialogs;

class ExtraElEditor {
public:
    static constexpr int kVisible = 5;
    static constexpr int kMaxRows = 101;
    enum class Field { Beskriv, Antal, Drifttid, Data_1, Data_2, Data_3 };

    struct Services {
        UserDialogs* ui = nullptr;
        kd7::Texts text;
    };

    ExtraElEditor(const LoadState& loads, Services s);

    const std::vector<ExtraElRecord>& rows() const { return rows_; }
    int count() const { return static_cast<int>(rows_.size()); }

    // The view: the first row shown and the scroll range 0..ScrollMax; the
    // empty row after the last has a line of its own once five rows are full.
    int top() const { return top_; }
    int ScrollMax() const { return std::max(0, count() - kVisible); }
    void Scroll(int top);

    // Power of a record in kW by its kind, cut to three decimals; its energy in MWh.
    static float Power(const ExtraElRecord& r);
    static double Energy(const ExtraElRecord& r) { return double(r.Effekt) * r.Drifttid / 1000; }
    double TotalEnergy() const;  // MWh
    double TotalPower() const;   // kW

    // What the user typed into a field of record i. Typing into the empty
    // row after the last adds a row (number 1, 8760 h); a 102nd row is
    // refused with a message, and so is a box that does not hold a number.
    bool Type(int i, Field f, const std::string& text);
    bool SetKind(int i, int kind);
    // Removes record i; nothing without a selected row (i outside the list).
    void Remove(int i);

    // OK: writes the list into `loads` when it differs; true when it did.
    bool Commit(LoadState& loads) const;

private:
    void Tell(int n, const std::string& fallback) const;

    std::vector<ExtraElRecord> rows_;
    int top_ = 0;
    Services s_;
};

}  // namespace kd7
