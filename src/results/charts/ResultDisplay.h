#pragma once
// Helpers between the result model and the windows that show it: the
// maximum of the power axis of the result diagrams (`SetTempGraphScale`),
// the per-cent or hour axis of the duration diagrams (`AxisPercentLabel`,
// drawn on any drawing surface), the day, night and total boxes of a
// result-figure window (`ShowDayNightTotal`, through a small box interface).
// The building summary's cut to significant digits, `GraphResultValue`,
// lives with the number formats in base/.
#include "base/BoundedArray.h"
#include "platform/DrawingSurface.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kd7 {

class FysikalClass;

// The smallest of 1, 2, 4, 10, 20, 40, 60, 100, 200, 400, 1000, 2000, 4000,
// 10000 that is at least m; 20000 above 10000.
int PowerAxisMaxFor(float m);

// The run's per-class power curves: gains by user-day type, kind (0 the
// total), day part and class (`Lv_GainPerArea`, also `GainByClass`), the
// balance power by type, day part and class (`BalancePowerByClass`) and
// the damped classes that occur per day part (`Kl_FtempMin`/`Kl_FtempMax`,
// also `LowestDampedClass`/`HighestDampedClass`).
struct PowerCurveTables {
    const FixedArray<float, Dim<1, 2>, Dim<0, 4>, Dim<1, 2>, Dim<-100, 100>>& gains;
    const FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<-100, 100>>& balancePower;
    const FixedArray<int16_t, Dim<0, 2>>& lowestClass;
    const FixedArray<int16_t, Dim<0, 2>>& highestClass;
    int userDay = 1;  // `USERDAY_I`
};

// The largest value of gains minus balance power over the classes that
// occur by day and by night, starting from the total gain of the warmest
// day class.
float LargestPowerCurveValue(const PowerCurveTables& t);
// `PowerAxisMax` from the curves, unless the user chose a manual scale.
void SetTempGraphScale(int16_t& powerAxisMax, bool manualScale, const PowerCurveTables& t);

// Draws the ticks, labels and title of the horizontal axis of a duration
// diagram: `kind` -1..2 the heights, `unit` 1, 2 per cent or 11..62 hours of
// a day part, night part, year or period (odd the whole total, even its upper
// part). `hoursTitle` is the title of the hour axes.
void AxisPercentLabel(DrawingSurface& surface, double kind, double unit, Colour colour, int powerAxisMax,
                      std::string_view hoursTitle);
// The same axis through a pen of the caller's coordinates (a diagram frame
// that maps its own units onto the surface).
struct AxisPen {
    std::function<void(double x1, double y1, double x2, double y2)> line;
    std::function<void(double x, double y, std::string_view text)> text;
};
void AxisPercentLabel(const AxisPen& pen, double kind, double unit, int powerAxisMax, std::string_view hoursTitle);

// The text boxes of a result-figure window: `Resdag`, `Resnatt`, `Restot`.
enum class DayNightBox { Day, Night, Total };
class ResultFigureBoxes {
public:
    virtual ~ResultFigureBoxes() = default;
    virtual int NrOfDecimals() const = 0;
    virtual void SetBox(DayNightBox box, int row, const std::string& text) = 0;
};

// The maximum powers into the boxes of `powerRow` and the energies into
// those of `energyRow`, each scaled and formatted; presentation 1 per m² of
// floor, 2 the whole building (× `floorArea`), any other writes nothing.
void ShowDayNightTotal(ResultFigureBoxes& window, int powerRow, int energyRow, const FysikalClass& q,
                       int powerScale, int energyScale, double presentation, int digits, float floorArea);

}  // namespace kd7
