#pragma once
// The supply and return temperature curves of the system editor without a
// window (`Framledninsopt`, the panels `FramledningOptions` and
// `FramleldningWaterOptions`): the radiator and ventilation circuits' curves
// (the cold end point 0, break points 1..n, the warm end point -1; values 1
// outdoor, 2 supply, 3 return temperature) and the hot-water supply
// temperature. The panel edits a working copy; OK writes it into the
// editor's working set, Cancel leaves the set as it was.
#include "base/BoundedArray.h"
#include "base/Texts.h"
#include "model/supply/Primarenergi.h"

#include <array>
#include <string>
#include <vector>

namespace kd7 {

class SupplyCurveEditor {
public:
    static constexpr int kMaxBreakPoints = 256;
    using Curve = FixedArray<float, Dim<1, 3>, Dim<-1, 256>>;

    // `Framledninsopt`(circuit): 0 radiators, 1 ventilation (the curve
    // panel), 2 hot water (the water panel).
    void Open(const Primärenergi& set, int circuit);
    int circuit() const { return circuit_; }
    std::string heading;  // `Namv`
    std::string water;    // `FramWater`

    // ---- the curve panel ----
    Curve curve{};  // the working curve (`pFRCurvTemp`)
    std::string nrText;
    int n = 0;
    bool returShow = false, lowConst = false, highConst = false;
    bool rowVisible = true;  // row 1, the break point under the scroll bar
    bool scrollVisible = false;
    int scrollPos = 1;
    std::string message;
    // The language of `message`.
    Texts texts;
    // The program's decimal sign, for the figures the panels and the printout show.
    char decimalSign = '.';

    // `FramLedningsBryt`: n above 256 is refused with `message`.
    void NrTyped(const std::string& text);
    void Scroll(int v);
    // Row 0 the cold end, 1 the break point in view, 2 the warm end; value
    // 1 outdoor, 2 supply, 3 return temperature.
    void ValueTyped(int row, int value, const std::string& text);
    float Value(int row, int value) const { return curve(value, point(row)); }

    // The drawn curve: rows of outdoor, supply and return temperature, cold
    // end first (5 °C beyond an end held constant).
    struct ChartRow {
        float outdoor, supply, ret;
    };
    std::vector<ChartRow> Chart() const;

    // `FramledningOk`: the outdoor temperatures must not fall from the cold
    // end over the break points to the warm end (equal values pass). False
    // with "Temperaturer är ej i ordning" and nothing stored; otherwise the
    // circuit's curve and settings are written into `set`.
    bool Ok(Primärenergi& set);
    // `FramWaterOk`: the hot-water supply temperature; a text that is no
    // number is refused with `message`.
    bool WaterOk(Primärenergi& set, const std::string& text);

private:
    int point(int row) const { return row == 0 ? 0 : row == 2 ? -1 : scrollPos; }
    int circuit_ = 0;
};

// The printout of the heat-production system (`PrintBuild`, the page
// `Systemprint`): a block per circuit (radiators, ventilation) with its
// heading, the number of break points and the rows cold end, break points
// 1..n (at most 8 on the page), warm end; and the hot-water line. The
// blocks show the working set; the circuit open in the curve editor shows
// its end points as the editor holds them.
struct SystemPrintout {
    struct Row {
        std::string label;
        float outdoor = 0, supply = 0, ret = 0;
    };
    struct Block {
        std::string heading;
        int breakPoints = 0;
        bool returShow = false, lowConst = false, highConst = false;
        std::vector<Row> rows;
    };
    static constexpr int kRowsOnPage = 8;
    std::array<Block, 2> blocks;
    float water = 0;
    char decimalSign = '.';  // the program's, for the page's figures
};
// `texts`: the language of the blocks' headings and row labels.
SystemPrintout MakeSystemPrintout(const Primärenergi& set, const SupplyCurveEditor* shown, const Texts& texts = {},
                                  char decimalSign = '.');

}  // namespace kd7
