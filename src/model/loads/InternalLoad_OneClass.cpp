/*
 * Holds one source's values behind bounds-checked accessors, and copies and draws its clock-time
 * profile. Row i runs from Klockslag(i - 1) to Klockslag(i) at MatrisValue(i), so n points, point
 * 0 included, give n - 1 rows. DrawShema derives its scale from those rows but prints Avg as it
 * stands. CopyOf does not carry Avg over, so the averages have to be set before a copied source is
 * drawn.
 */
#include "model/loads/InternalLoad_OneClass.h"

#include "platform/Errors.h"
#include "base/FormatPattern.h"
#include "base/SubscriptError.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

std::size_t Index(int i, int last) {
    if (i < 0 || i > last) SubscriptOutOfRange();
    return static_cast<std::size_t>(i);
}

constexpr Colour kBackground = RGB(224, 224, 224), kWhiteBox = RGB(255, 255, 255), kBlackLine = 0;
constexpr Colour kGridGrey = RGB(128, 128, 128), kHourGrey = RGB(192, 192, 192);
constexpr Colour kBar = RGB(0, 255, 0), kOutline = RGB(0, 238, 0);

void Line(DrawingSurface& pic, double x1, double y1, double x2, double y2, Colour colour) {
    pic.setForeColour(colour);
    pic.line(x1, y1, x2, y2);
}

}  // namespace

InternalLoad_OneClass::InternalLoad_OneClass() {
    mKlockslag[1] = 8;
    mKlockslag[2] = 18;
    mKlockslag[3] = 24;
    mMatrisValue[1] = 1;
    mMatrisValue[2] = 2;
    mMatrisValue[3] = 1;
    mPowerAverage[1] = 1;
    mPowerAverage[2] = 2;
    // Weighted by 10 and 14 hours: (10 * 1 + 14 * 2) / 24 = 38 / 24, about 1.58.
    mPowerAverage[0] = (10 * mPowerAverage[1] + 14 * mPowerAverage[2]) / 24;
}

float& InternalLoad_OneClass::Klockslag(int i) { return mKlockslag[Index(i, kLastPoint)]; }
float InternalLoad_OneClass::Klockslag(int i) const { return mKlockslag[Index(i, kLastPoint)]; }
float& InternalLoad_OneClass::MatrisValue(int i) { return mMatrisValue[Index(i, kLastPoint)]; }
float InternalLoad_OneClass::MatrisValue(int i) const { return mMatrisValue[Index(i, kLastPoint)]; }
std::int16_t& InternalLoad_OneClass::Options(int i) { return mOptions[Index(i, 6)]; }
std::int16_t InternalLoad_OneClass::Options(int i) const { return mOptions[Index(i, 6)]; }
float& InternalLoad_OneClass::Power_Average(int i) { return mPowerAverage[Index(i, 2)]; }
float InternalLoad_OneClass::Power_Average(int i) const { return mPowerAverage[Index(i, 2)]; }
float& InternalLoad_OneClass::Sammanlagring_Energy(int i) { return mEnergyFactor[Index(i, 2)]; }
float InternalLoad_OneClass::Sammanlagring_Energy(int i) const { return mEnergyFactor[Index(i, 2)]; }
float& InternalLoad_OneClass::Sammanlagring_Power(int i) { return mPowerFactor[Index(i, 2)]; }
float InternalLoad_OneClass::Sammanlagring_Power(int i) const { return mPowerFactor[Index(i, 2)]; }
float& InternalLoad_OneClass::Avg(int i) { return mAvg[Index(i, 2)]; }
float InternalLoad_OneClass::Avg(int i) const { return mAvg[Index(i, 2)]; }
float& InternalLoad_OneClass::max(int i) { return mMax[Index(i, 2)]; }
float InternalLoad_OneClass::max(int i) const { return mMax[Index(i, 2)]; }
float& InternalLoad_OneClass::min(int i) { return mMin[Index(i, 2)]; }
float InternalLoad_OneClass::min(int i) const { return mMin[Index(i, 2)]; }

int InternalLoad_OneClass::PointCount() const {
    // Negated so that NaN, which fails every comparison, also gives 0. The cap below keeps a huge
    // or infinite value within int, and a fraction is cut off: 4.7 counts as 4.
    if (!(NrOfPoints >= 0)) return 0;
    // Anything beyond the table fails at its first index past 255.
    return static_cast<int>(std::min(NrOfPoints, 100000.0f));
}

void InternalLoad_OneClass::CopyOf(const InternalLoad_OneClass& o) {
    if (&o == this) return;
    LoadKind = o.LoadKind;
    ValueMode = o.ValueMode;
    RefIndex = o.RefIndex;
    TimeMode = o.TimeMode;
    UserElShare = o.UserElShare;
    ZoneHeatShare = o.ZoneHeatShare;
    PersonHeat = o.PersonHeat;
    mOptions = o.mOptions;
    mPowerAverage = o.mPowerAverage;
    mEnergyFactor = o.mEnergyFactor;
    mPowerFactor = o.mPowerFactor;
    NrOfPoints = o.NrOfPoints;
    // Point 0 is 0 h in every source.
    const int n = o.PointCount();
    // Runs to n itself, one past the last row that is drawn. Rows beyond n keep what this object
    // held, so operator== can still differ after a copy.
    for (int i = 1; i <= n; ++i) {
        Klockslag(i) = o.Klockslag(i);
        MatrisValue(i) = o.MatrisValue(i);
    }
}

void InternalLoad_OneClass::DrawShema(DrawingSurface& pic) {
    const int n = PointCount();
    // With 0 or 1 point there is no row and the loops over rows do nothing. The cap at 255 keeps
    // the unchecked lookups below inside the arrays.
    const int lastRow = std::min(n - 1, kLastPoint);
    // Scale and background.
    double M = 0;
    for (int i = 1; i <= lastRow; ++i) M = std::max<double>(M, mMatrisValue[static_cast<std::size_t>(i)]);
    int f = 1;
    if (M > 0) {
        // Rounds the highest row up to 1, 2 or 5 times a power of ten: 3.2 gives p = 1, r = 3.2
        // and a top of 5; 70 gives p = 10, r = 7, so p becomes 100 and the top is 100.
        const double e = std::floor(std::log10(M));
        double p = std::pow(10.0, e);
        const double r = M / p;
        if (r <= 1) f = 1;
        else if (r <= 2) f = 2;
        else if (r <= 5) f = 5;
        else {
            p *= 10;
            f = 1;
        }
        M = f * p;
    }
    // Stored before the substitute height is chosen, so a profile without height reports 0.
    mScaleTop = static_cast<float>(M);
    // A profile without height still gets a scale, as tall as its background.
    const double height = std::fabs(M) < 0.001 ? 0.001 : M;
    // Leaves one hour free on each side, 5 % above the top, and 15 % below the axis for the
    // averages.
    pic.setScale(-1, 1.05 * height, 25, -0.15 * height);
    pic.clear();
    pic.setLineWidth(1);
    const double h = std::fabs(M) < 0.001 ? 0.001 : 0.999 * M;
    // Later drawing covers earlier, hence the order background, grid, bars, outlines.
    pic.fillBox(0, 0, 8, h, kBackground);
    pic.fillBox(8, 0, 18, h, kWhiteBox);
    pic.fillBox(18, 0, 24, h, kBackground);
    Line(pic, 0, 0, 24, 0, kBlackLine);
    Line(pic, 0, 0, 0, h, kBlackLine);
    // A top of 2 is split into eighths, steps of 0.25; tops of 1 and 5 into tenths, steps of 0.1
    // and 0.5.
    if (f == 2) {
        for (int k = 1; k <= 7; ++k) Line(pic, 0, 0.125 * k * M, 24, 0.125 * k * M, kGridGrey);
    } else {
        for (int k = 1; k <= 9; ++k) Line(pic, 0, 0.1 * k * M, 24, 0.1 * k * M, kGridGrey);
    }
    for (int hour = 1; hour <= 23; ++hour) Line(pic, hour, 0, hour, M, kHourGrey);
    for (int hour = 0; hour <= 24; hour += 3) Line(pic, hour, 0, hour, M, kGridGrey);
    pic.setLineWidth(3);
    Line(pic, 12, 0, 12, M, kBlackLine);
    pic.setLineWidth(1);

    // The profile.
    auto K = [this](int i) { return static_cast<double>(mKlockslag[static_cast<std::size_t>(i)]); };
    auto V = [this](int i) { return static_cast<double>(mMatrisValue[static_cast<std::size_t>(i)]); };
    for (int i = 1; i <= lastRow; ++i) pic.fillBox(K(i - 1), 0, K(i), V(i), kBar);
    // A second pass, so that no bar's fill covers the outline of the bar before it. The last row
    // has no next row to be joined to.
    for (int i = 1; i <= lastRow; ++i) {
        Line(pic, K(i - 1), V(i), K(i), V(i), kOutline);
        if (i < lastRow) Line(pic, K(i), V(i), K(i), V(i + 1), kOutline);
    }
    pic.setForeColour(kOutline);
    for (int hour = 0; hour <= 23; ++hour) {
        double value = 0;
        // The row holding the start of the hour sets the whole box. A row excludes its end, so at
        // 8 a row 8-18 counts, not the row 0-8. An hour outside the rows gets height 0.
        for (int i = 1; i <= lastRow; ++i)
            if (K(i - 1) <= hour && hour < K(i)) {
                value = V(i);
                break;
            }
        pic.box(hour, 0, hour + 1, value);
    }
    Line(pic, 8, 0, 8, -0.25 * M, kBlackLine);
    Line(pic, 18, 0, 18, -0.25 * M, kBlackLine);
    auto label = [&pic](double centre, float value) {
        const std::string text = FormatPattern(value, "0.00");
        // Sizes as lengths, whichever way the scale's axes run.
        const double w = std::abs(pic.textWidth(text));
        const double th = std::abs(pic.textHeight(text));
        pic.printAt(centre - w / 2, -0.3 * th, text, kBlackLine);
    };
    // The centres are the middles of 0-8, 18-24 and 8-18; the two outer parts share Avg(1).
    label(4, mAvg[1]);
    label(21, mAvg[1]);
    label(13, mAvg[2]);
}

}  // namespace kd7
