#pragma once
// The wall U-value tool without its window: the area-weighted mean U-value
// of a wall's parts (name, area, U-value; at most 200), and a sketch of the
// wall cut into vertical strips (strip 2 into three bands, the others one)
// in which a press marks the band under the pointer. Nothing here reads or
// writes the project. Sketch units: x 0..100 across (the picture shows
// -10..110), y 0..100 downwards.
#include "platform/DrawingSurface.h"

#include <string>
#include <vector>

namespace kd7 {

class WallUValue {
public:
    static constexpr int kMaxParts = 200;
    static constexpr int kMaxStrips = 100;

    struct Part {
        std::string name;
        float uValue = 0;
        float area = 0;
    };
    struct Cell {
        double left = 0, right = 0, top = 0, bottom = 0;
        int pattern = 0;  // 0 solid … 7 diagonal cross
        Colour colour = 0;
    };

    explicit WallUValue(char decimalSign = '.');

    // The parts, the selected one (row r is part r + 1) and its fields.
    std::vector<Part> parts;
    int current = 0;
    void Select(int r);
    // A new part after the others, selected; false at 200.
    bool AddPart();
    void SetName(const std::string& text);
    void SetArea(const std::string& text);
    void SetUValue(const std::string& text);
    std::string AreaText() const;
    std::string UValueText() const;
    // Σ U·A / Σ A with "0.00"; an empty area gives 0, never a division by zero.
    double Result() const;
    std::string ResultText() const;

    // The strip count as typed; an empty text is 0 strips. A count outside
    // 1..100 or no number is refused with the message text (the sketch stays).
    std::string SetStrips(const std::string& text);
    int strips() const { return strips_; }
    int bands(int strip) const;  // strip 1..n
    const Cell& cell(int strip, int band) const;
    static Colour BandColour(int band);

    // A press at (x, y): every cell that holds the point in turn, the last
    // one marked; false when none does.
    bool Press(double x, double y);
    int markedStrip = 0, markedBand = 0;

    void Draw(DrawingSurface& s) const;

private:
    std::vector<std::vector<Cell>> cells_;  // [strip - 1][band - 1]
    int strips_ = 0;
    char sign_;
};

}  // namespace kd7
