#pragma once
// The wall-parts editor ("Väggdelar") without its window: a working copy of
// one complex wall of the wall list, its parts (name, area, U-value), the
// part being edited, the wall's summed area and area-weighted U-value, and
// the turn back to a simple wall. Nothing reaches the wall list before the
// window's OK.
#include "base/Texts.h"
#include "model/envelope/records/XX_Walls_Class.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class WallPartsPresenter {
public:
    static constexpr int kMaxParts = 200;
    // `parsed` reads a typed number (either decimal sign), nothing when the
    // text is none.
    WallPartsPresenter(const XX_Wall_Class& wall, Texts text,
                       std::function<std::optional<double>(const std::string&)> parsed, char decimalSign = '.');

    const XX_Wall_Class& wall() const { return wall_; }
    void SetName(const std::string& name) { wall_.Name = name; }
    int Count() const { return static_cast<int>(wall_.Parts.size()); }
    // "name: area m², U W/m²·°C" per part.
    std::vector<std::string> Entries() const;

    int Current() const { return current_; }
    void Select(int i);
    // The fields of the part being edited (empty without one).
    std::string PartName() const;
    std::string PartArea() const;
    std::string PartUValue() const;

    // A new part after the others, chosen; false at the most parts.
    bool Add();
    // Takes out the part being edited; the one after it (or before, at the
    // end) is chosen next. False without a part.
    bool Remove();
    // The typed fields into the part being edited. Nothing changes and the
    // message text is returned when a box holds no number or a negative one.
    std::optional<std::string> Change(const std::string& name, const std::string& area, const std::string& uValue);

    std::string AreaText() const;
    std::string UValueText() const;

    // OK's check: the message when the wall has no area to weigh by.
    std::optional<std::string> Refusal() const;
    // "Ändra till enkel vägg": the copy becomes a simple wall of the sum and mean.
    void ToSimple() { wall_.MakeSimple(); }

private:
    std::string text(int n, const char* fallback) const;

    XX_Wall_Class wall_;
    Texts text_;
    std::function<std::optional<double>(const std::string&)> parsed_;
    char sign_;
    int current_ = -1;
};

}  // namespace kd7
