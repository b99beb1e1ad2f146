#pragma once
// The break-point window's logic (`CalculateMaxPower_fromFluid`), without Qt:
// a private copy of the project's break-point set, the distribution mode and
// the reshaping it brings, the list selection, inputs typed for one point or
// for all selected points, the order check, and the diagram of the points
// over the outdoor temperature drawn on a DrawingSurface. OK hands the copy
// back; nothing reaches the project before.
#include "model/ventilation/CalculateMaxPFF_Class.h"
#include "platform/DrawingSurface.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kd7 {

class TextTable;

// The fields of a point that the window's boxes edit.
enum class BreakPointField { Flow, High_temp, High_temp_moister, Low_temp, Low_temp_moister, Defrosting, Effichency, Result };

// The diagram's temperature axis, °C: the points' range (widened by 5 °C in
// mode 1) out to multiples of 5 within -50..60 and -60..50; ends that meet or
// cross are moved 5 °C apart each way.
std::pair<int, int> BreakPointAxis(double lowest, double highest, int mode);
// A curve's label: "0" above 1000, "0.000" below 0.1, "0.00" below 1, "0.0" below 10, else "0".
std::string BreakPointLabel(double v);

// The list texts of the set (the window's language texts, built-in Swedish).
std::vector<std::string> BreakPointMediaList(const TextTable* texts);
std::vector<std::string> BreakPointFlowUnits();
std::vector<std::string> BreakPointDefrostingList(const TextTable* texts);
std::vector<std::string> BreakPointResultUnits();

class BreakPointEditor {
public:
    BreakPointEditor(const CalculateMaxPFF_Class& project, float floorArea);

    CalculateMaxPFF_Class Calc;
    // The language of the list, the selection line, the refusal and the
    // chart's titles (none: the built-in Swedish).
    const TextTable* texts = nullptr;

    // `SetMode`: reshapes the set for a new distribution (the same mode changes nothing).
    void SetMode(int newMode);
    // The point a column shows: mode 1 column c is point c; mode 0 point 0;
    // mode 2 the first selected point (nothing without a selection).
    std::optional<int> PointOfColumn(int column) const;

    // The count box: at most 255, at least 1; the list and the points follow.
    // "-" or a count of 0 or less changes nothing (false).
    bool SetCount(const std::string& text);
    std::vector<std::string> ListItems() const;

    // The list selection (0-based points), kept in the points' flags.
    void Select(const std::vector<int>& points);
    std::vector<int> Selected() const;
    // "Brytpunkt nr 1, 3 : Utetemp = -10, 10[°C]", or the single point's line.
    std::string SelectionText() const;

    // A field typed in a column: every selected point with a multi-selection,
    // else the column's point; the points are calculated again. False: no
    // point to take it.
    bool SetField(BreakPointField f, int column, double value);
    // The humidity flag, for the same points.
    bool SetHumidity(int column, bool on);
    // A field's text as the column shows it: the common value of a
    // multi-selection, two spaces when they differ by more than 0.001.
    std::string FieldText(BreakPointField f, int column) const;
    // "0.00" of the column's point's result (or the common result), "-" without a point.
    std::string ResultText(int column) const;

    // The outdoor-temperature box. Several selected: all get it, the set is
    // sorted at once and the same points stay selected. One selected: it gets
    // it (the order check follows). None selected: the message text, nothing stored.
    std::optional<std::string> SetOutdoorTemp(double t);
    // The common outdoor temperature of the selection, or two spaces.
    std::string OutdoorTempText() const;

    bool InOrder() const { return Calc.InOrder(); }
    void SortPoints();

    // The medium; true when the temperature and flow curves go (medium 2).
    bool SetMedia(int m);
    void SetUnits(int flowSort, int defrostingSort, int resultSort);

    // `ReDraw`: the diagram with the curves ticked (0 result, 1 temperature, 2 flow).
    void Draw(DrawingSurface& s, const std::array<bool, 3>& curves, std::array<double, 3>* largest = nullptr);

    // OK: the project's set becomes the copy, every point calculated.
    // True when the set changed.
    bool Commit(CalculateMaxPFF_Class& project) const;

    float floorArea() const { return area_; }

private:
    std::vector<int> targets(int column) const;
    static float& field(CalculatePointMaxPFF_Class& p, BreakPointField f);
    static float field(const CalculatePointMaxPFF_Class& p, BreakPointField f);
    float area_;
};

}  // namespace kd7
