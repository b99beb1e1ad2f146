#pragma once
// Duration curves of a result quantity over the outdoor-temperature classes
// (the power that is exceeded during so many hours of the year), and the
// coordinate systems and title size of the duration pictures.
#include "base/BoundedArray.h"

#include <functional>
#include <string>
#include <vector>

namespace kd7 {

class FysikalClass;

struct DurationPoint {
    double hours = 0;  // hours of the year with at least this power
    double power = 0;  // W/m²
};

// Classes sorted from the highest mean power down; each class adds its hours.
// `classHours`(p, t): hours of class t in period p (0 whole day, 1 day, 2 night).
// The curve starts at (0, the highest power) and has two points per class.
std::vector<DurationPoint> DurationCurve(const FysikalClass& item,
                                         const FixedArray<float, Dim<0, 2>, Dim<-100, 100>>& classHours,
                                         int period);

// A picture's coordinate system (left, top)-(right, bottom).
struct GraphScale {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool resultPicture = false;  // the result window's picture (background and frame painted)
};
// `ScaleGraphPicture`'s choice by `VarakPropType`, `DurationPart` (1 day part)
// and `PrintDiagramMode` 4 (vertical axis upward).
GraphScale DurationPictureScale(int varakPropType, int durationPart, int printDiagramMode);

// The first of 24, 18, 14, 12, 10, 8, 6, 5, 4, 3 at which the title's width
// (`widthAt`(size), in picture units) fits in the scale width divided by 5
// when the numbers panel is shown, else by 1.9; 3 when none fits.
int DurationTitleFontSize(const std::function<double(int)>& widthAt, double scaleWidth, bool numbersShown);

}  // namespace kd7
