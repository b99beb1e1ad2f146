#pragma once
// The heat-pump window ("VÄRMEPUMP") without Qt: a heat pump's data the way
// makers publish it. Operating points measured by EN 14511 or EN 255 with
// their editors and a built-in point model; a table of relative COP by brine
// temperature (columns) and heat-carrier temperature (rows) with a built-in
// table model, drawn as one curve per heat-carrier temperature. Nothing is
// stored with the project or passed on.
#include "model/supply/HeatPumpTestPoints.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kd7 {

class HeatPumpDataSheet {
public:
    // ---- operating points ----
    enum class Field { HeatCarrierTemp, BrineTemp, HeatPower, ElectricalPower, COP, PowerControlLevel };
    static constexpr std::array<const char*, 2> kStandards{"EN 14511", "EN 255"};
    static const std::vector<std::string>& PointModels();  // the model list's entries

    explicit HeatPumpDataSheet(std::string decimalSign = ",");

    const HEATPUMP_EN_ALL_Class& Points() const { return points_; }
    std::vector<std::string> PointNames() const;
    std::string PointCountText() const { return std::to_string(points_.PointsNr); }
    int Selected() const { return selected_; }
    // A click in the point list (-1: no selection).
    void Select(int i);
    // The editors' texts for the selected point (empty without a selection).
    std::string FieldText(Field f) const;
    std::string NameText() const;
    // The option the selected point's standard names: 0, 1, or -1 for neither
    // (the option buttons then keep their state).
    int StandardOption() const;

    // Typing in an editor stores the number at once; without a selected
    // point nothing is stored. The COP editor is also the table's factor.
    void SetField(Field f, const std::string& text);
    void SetName(const std::string& text);
    void SetStandardOption(int option);
    void SetPowerControlled(bool on) { points_.PowerControl = on ? 1 : 0; }
    // Loads entry `index` of PointModels(); any other index changes no point.
    // The selection is cleared.
    void LoadPointModel(int index);

    // ---- the COP table ----
    static constexpr int kCols = 7, kRows = 9;
    static const std::vector<std::string>& TableModels();  // prompt first, then the models
    std::string& Brine(int c) { return brine_.at(static_cast<std::size_t>(c)); }
    std::string& HeatCarrier(int r) { return heatCarrier_.at(static_cast<std::size_t>(r)); }
    std::string& Cell(int c, int r) { return cells_.at(static_cast<std::size_t>(c + kCols * r)); }
    const std::string& Brine(int c) const { return brine_.at(static_cast<std::size_t>(c)); }
    const std::string& HeatCarrier(int r) const { return heatCarrier_.at(static_cast<std::size_t>(r)); }
    const std::string& Cell(int c, int r) const { return cells_.at(static_cast<std::size_t>(c + kCols * r)); }
    // The COP factor box (the COP editor's text).
    const std::string& CopBox() const { return copBox_; }
    void SetCopBox(const std::string& text);

    // Use boxes: column k + 3 (k = 0..3), row k + 3 (k = 0..5); they always form a prefix.
    bool BrineUse(int k) const { return brineUse_.at(static_cast<std::size_t>(k)); }
    bool HeatCarrierUse(int k) const { return heatCarrierUse_.at(static_cast<std::size_t>(k)); }
    void ClickBrineUse(int k, bool ticked);
    void ClickHeatCarrierUse(int k, bool ticked);
    int LastCol() const;
    int LastRow() const;
    bool BrineEnabled(int c) const { return c < 3 || BrineUse(c - 3); }
    bool HeatCarrierEnabled(int r) const { return r < 3 || HeatCarrierUse(r - 3); }
    bool CellEnabled(int c, int r) const { return BrineEnabled(c) && HeatCarrierEnabled(r); }
    // Applies entry `index` of TableModels(); the prompt fills nothing and
    // clears the optional use boxes.
    void ApplyTableModel(int index);

    // ---- the chart ----
    struct Curve {
        double heatCarrierTemp = 0;
        std::vector<double> brine, cop;  // in column order, as typed
        std::uint32_t rgb = 0;           // 0xRRGGBB
        bool ownColour = false;          // false: the chart's default (a ninth curve)
    };
    struct Chart {
        std::vector<Curve> curves;
        double xMin = 0, xMax = 0;  // the first and last used brine temperature
    };
    Chart Curves() const;

private:
    double number(const std::string& text) const;
    std::string shown(float v) const;

    std::string decimalSign_;
    HEATPUMP_EN_ALL_Class points_;
    int selected_ = -1;
    std::array<std::string, kCols> brine_{};
    std::array<std::string, kRows> heatCarrier_{};
    std::array<std::string, kCols * kRows> cells_{};
    std::array<bool, 4> brineUse_{};
    std::array<bool, 6> heatCarrierUse_{};
    std::string copBox_;
};

}  // namespace kd7
