#pragma once
// Aids of the horizon windows that do not change the horizon: elevation
// angles from heights and a distance (the angle help panel), the preview of
// the part open in the point editor, and the "?" help texts.
#include "base/Texts.h"
#include "platform/DrawingSurface.h"

#include <array>
#include <map>
#include <string>

namespace kd7 {

class HorizonEditorAids {
public:
    // Degrees, from an obstacle of height h seen at height r over distance d
    // (3.14 for pi); 90 when d is 0.
    static float ElevationAngle(double h, double r, double d);
    // "Vinkel är 36.9 grader", in the language of `texts` when given.
    static std::string AngleCaption(double angle, char decimalSign = '.', const Texts& texts = {});
    // The captions of AngleText(0 to 2): seen from half the building, from
    // its top and from the ground.
    static std::array<std::string, 3> AngleHelpTexts(double building, double obstacle, double distance,
                                                     char decimalSign = '.', const Texts& texts = {});
    // The grey of a density that runs from the smaller of d1, d2 at angle a1
    // to the larger at a2; black when a1 equals a2.
    static Colour ColF(double a, double a1, double a2, double d1, double d2);
    // Redraws the preview pictures Im(0 to 2) from the point editor's values
    // (index as PunktEditor_Value: 0 to 7, 10 and 11; degrees and densities).
    static void Draw(std::array<DrawingSurface*, 3> im, const std::map<int, double>& values);
    // The text behind "?" button i (0 to 8), in the language of `texts` when given.
    static std::string QuestionText(int i, const Texts& texts = {});
};

}  // namespace kd7
