/*
 * Turns the numbers typed in the horizon windows into captions, pictures and help texts, without
 * touching a horizon. Heights and a distance give elevation angles, which are worded as captions;
 * the values of the open part give a sector seen from above and two sections shaded by density.
 * Nothing is kept between calls: the results depend on the arguments, and the pictures go to
 * surfaces that the caller owns.
 */
#include "climate/horizon/HorizonEditorAids.h"

#include "base/FormatPattern.h"
#include "base/NumericHelpers.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

// An obstacle of height 3 seen from height 0 at distance 4 gives atan(0.75) = 0.6435, which the
// factors 2, 3.14 and 360 turn into 36.9 degrees. With a positive distance the angle is negative
// when the obstacle is lower than the viewing height.
float HorizonEditorAids::ElevationAngle(double h, double r, double d) {
    if (d == 0) return 90;
    return static_cast<float>(std::atan((h - r) / d) / 2 / 3.14 * 360);
}

std::string HorizonEditorAids::AngleCaption(double angle, char decimalSign, const Texts& texts) {
    return TextWith(texts, 13888, "Vinkel är %1 grader", {FormatPattern(angle, "0.0", decimalSign)});
}

std::array<std::string, 3> HorizonEditorAids::AngleHelpTexts(double building, double obstacle, double distance,
                                                            char decimalSign, const Texts& texts) {
    return {AngleCaption(ElevationAngle(obstacle, building / 2, distance), decimalSign, texts),
            AngleCaption(ElevationAngle(obstacle, building, distance), decimalSign, texts),
            AngleCaption(ElevationAngle(obstacle, 0, distance), decimalSign, texts)};
}

// Density 0 is white and density 1 black; anything outside is limited before rounding. With
// densities 0 and 1, a quarter of the way from a1 to a2 gives density 0.25, g 63.75 and grey 191.
Colour HorizonEditorAids::ColF(double a, double a1, double a2, double d1, double d2) {
    if (a2 == a1) return 0;
    const double t = (a - a1) / (a2 - a1);
    const double lo = std::min(d1, d2), hi = std::max(d1, d2);
    const double density = lo + t * (hi - lo);
    const double g = Global::MinVar(255.0, Global::MaxVar(0.0, 255 * density));
    const int c = static_cast<int>(std::lround(255 - g));
    return RGB(c, c, c);
}

void HorizonEditorAids::Draw(std::array<DrawingSurface*, 3> im, const std::map<int, double>& values) {
    // A value missing from the map counts as 0, so a half-filled editor still gets a picture.
    auto v = [&](int i) {
        auto it = values.find(i);
        return it == values.end() ? 0.0 : it->second;
    };
    constexpr double toRad = 3.1416 / 180;
    // Rays beyond one turn only draw over the first ones; a typed range of
    // many turns (or one so large that 0.01 no longer moves the angle) must
    // not keep the window drawing for ever.
    constexpr int kRaysPerTurn = 629;
    for (DrawingSurface* s : im) {
        s->setBackColour(RGB(255, 255, 255));
        s->clear();
        s->setScale(0, 0, 100, 100);
        s->setLineWidth(2);
        s->setLineStyle(LineStyle::Solid);
    }
    // The sector seen from above: direction 0 up, clockwise.
    DrawingSurface& top = *im[2];
    top.setForeColour(0);
    int rays = 0;
    // At 0.01 radians a step, 629 rays reach 6.28, one full turn. A start beyond the stop draws no
    // ray, only the axes.
    for (double a = v(0) * toRad; a <= v(1) * toRad && rays < kRaysPerTurn; a += 0.01, ++rays)
        top.line(50, 50, 50 + 40 * std::sin(a), 50 - 40 * std::cos(a));
    top.line(5, 50, 95, 50);
    top.line(50, 5, 50, 95);

    // The sections at the start and the stop direction.
    auto section = [&](DrawingSurface& s, int lower, int upper, int upperDensity, int lowerDensity) {
        const double a1 = v(lower) * toRad, a2 = v(upper) * toRad;
        int n = 0;
        for (double a = a1; a <= a2 && n < kRaysPerTurn; a += 0.01, ++n) {
            // With equal lower and upper angles the loop runs once, and ColF gives black without
            // dividing.
            s.setForeColour(ColF(a, a1, a2, v(upperDensity), v(lowerDensity)));
            s.line(20, 80, 20 + 80 * std::cos(a), 80 - 80 * std::sin(a));
        }
        s.setForeColour(0);
        s.line(5, 80, 95, 80);
        s.line(20, 5, 20, 95);
    };
    section(*im[0], 4, 2, 10, 6);
    section(*im[1], 5, 3, 11, 7);
}

std::string HorizonEditorAids::QuestionText(int i, const Texts& texts) {
    auto t = [&texts](int n, const char* builtIn) { return TextOrDefault(texts, n, builtIn); };
    switch (i) {
        case 0: return t(13882, "Här anges den övre höjd vinkel som hindret för solstrålning har.");
        case 1:
        case 3: return t(13883, "Här anges i ett tal från 0 till 1 hur mycket som hindret tar bort av solstrålning.");
        case 2: return t(13884, "Här anges den nedre höjd vinkel som hindret för solstrålning har.");
        case 4:
            return t(13885, "Här anges den horizontella vinkar som hindret för solstrålning har. Start och stopp vinklar");
        case 5: return t(13886, "Klicka på den del av solstrålningshinder som skall editeras eller tas bort ");
        case 6:
        case 7:
        case 8:
            return t(13887,
                     "Bygg upp solavskärmningen med ett eller flera olika delar.Lägg till dessa genom knapp 'Lägg till'");
        default: return {};
    }
}

}  // namespace kd7
