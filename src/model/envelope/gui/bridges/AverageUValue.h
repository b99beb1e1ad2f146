#pragma once
// The average U-value window ("Um") without its window: a free-standing
// envelope of its own, not the project's. Groups of surfaces (count, U,
// area per surface), area bridges that take the place of part of the
// surfaces, and linear and point bridges; Um is their UA over the
// surfaces' area. It writes nothing into the project.
#include "base/Texts.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class AverageUValue {
public:
    // Tabs: 0 area bridges with the result, 1 surfaces ("U-värden"),
    // 2 linear bridges, 3 point bridges.
    enum Tab { AreaBridges = 0, Surfaces = 1, Linear = 2, Point = 3 };
    // A row: a name and its figures as typed. Surfaces and area bridges:
    // count, U (W/m²K), area per item (m²); linear bridges: count, ψ (W/mK),
    // length per bridge (m); point bridges: count, χ (W/K).
    struct Row {
        std::string name;
        std::array<std::string, 3> value;
    };
    std::array<std::vector<Row>, 4> rows;

    // "Add": a new row with count 1 and zeros, named `name` (a built-in
    // name when empty); "Delete": the row goes.
    void add(Tab t, std::string name = {});
    void remove(Tab t, int row);

    // The surfaces' area, Σ count·area.
    double surfaceArea() const;
    // Um; none while the surfaces have no area or the area bridges cover
    // more than the surfaces.
    std::optional<double> um() const;
    // Um with three decimals, or "–".
    std::string umText(char decimalSign) const;
    // The surfaces' area in m² with at most two decimals.
    std::string areaText(char decimalSign) const;
    // The definition of Um as rich text, for the description panels.
    static const char* DefinitionHtml();
    // The same in the language of `text`.
    static std::string DefinitionHtml(const Texts& text);

private:
    static double number(const std::string& t);
};

}  // namespace kd7
