/*
 * Handles one obstruction of a horizon: its azimuth range, the heights of its upper and lower
 * edges at both ends, and the opacity at those four corners. The values come from the point
 * editor, a file, another part or a reset. SetSky then limits them, turns the azimuths into sky
 * columns and calls SetSkyLine for a column at a time, which lowers the cells the part covers. The
 * column positions are working values that SetSky derives again on each call, so copying, saving
 * and comparing leave them out.
 */
#include "climate/horizon/ShadingFactorData.h"

#include "base/FormatPattern.h"
#include "base/TextFields.h"
#include "platform/Numerics.h"

#include <cmath>

namespace kd7 {

namespace {
// Point-editor field of each of the ten values, in the record's order.
constexpr int kFieldAngleLow = 0, kFieldAngleHigh = 1, kFieldTopLow = 2, kFieldTopHigh = 3, kFieldBottomLow = 4,
              kFieldBottomHigh = 5, kFieldOpacBottomLow = 6, kFieldOpacBottomHigh = 7, kFieldOpacTopLow = 10,
              kFieldOpacTopHigh = 11;

// Whole degrees below a position; a value that is not a number is the
// caller's overflow error, as every conversion to a whole number.
std::int16_t floorToInt16(double x) { return CInt(std::floor(x)); }

// Keeps a cell's reduction within 0 to 1. A negative product of opacity and width becomes 0, so a
// part can never brighten the sky.
double clamp01(double c) { return ShadingFactorData::max(0, ShadingFactorData::min(1, c)); }

// Reductions from overlapping parts add up and stop at 0: a cell at 1 lowered twice by 0.6 goes to
// 0.4 and then to 0.
void lower(SkyViewMatrix& sky, int k, int row, double c) {
    float& cell = sky.at(k, row);
    cell = static_cast<float>(ShadingFactorData::max(0, cell - c));
}
}  // namespace

// Part 0, the base part, has its name and azimuth range locked; its heights and opacities stay
// editable like those of the other parts.
void ShadingFactorData::WriteData(PointEditorView& window, std::string_view heading, std::int16_t n,
                                  char decimalSign) const {
    window.setNamesText(Name);
    window.setNamesEnabled(n > 0);
    window.setDescriptCaption(heading);
    window.setDescriptVisible(n > 0);
    auto show = [&](int field, float v) { window.setValueText(field, GeneralText(v, decimalSign)); };
    show(kFieldAngleLow, AngleLow);
    show(kFieldAngleHigh, AngleHigh);
    show(kFieldTopLow, TopAngleLow);
    show(kFieldTopHigh, TopAngleHigh);
    show(kFieldBottomLow, BottomAngleLow);
    show(kFieldBottomHigh, BottomAngleHigh);
    show(kFieldOpacBottomLow, OpacBottomAngleLow);
    show(kFieldOpacBottomHigh, OpacBottomAngleHigh);
    show(kFieldOpacTopLow, OpacTopAngleLow);
    show(kFieldOpacTopHigh, OpacTopAngleHigh);
    for (int field : {kFieldAngleLow, kFieldAngleHigh}) window.setValueEnabled(field, n > 0);
    for (int field : {kFieldTopLow, kFieldTopHigh, kFieldBottomLow, kFieldBottomHigh, kFieldOpacBottomLow,
                      kFieldOpacBottomHigh, kFieldOpacTopLow, kFieldOpacTopHigh})
        window.setValueEnabled(field, true);
    window.setEditorVisible(true);
}

// PartNo is not touched, and the values are taken as typed; limits are applied only when SetSky
// runs.
void ShadingFactorData::ReadData(const PointEditorView& window, const NumberReader& numValue) {
    auto read = [&](int field) { return CSng(numValue(window.valueText(field))); };
    // Read everything before changing anything, so that a number too large
    // for a single leaves the part as it was.
    const float angleLow = read(kFieldAngleLow), angleHigh = read(kFieldAngleHigh);
    const float topLow = read(kFieldTopLow), topHigh = read(kFieldTopHigh);
    const float bottomLow = read(kFieldBottomLow), bottomHigh = read(kFieldBottomHigh);
    const float opacBottomLow = read(kFieldOpacBottomLow), opacBottomHigh = read(kFieldOpacBottomHigh);
    const float opacTopLow = read(kFieldOpacTopLow), opacTopHigh = read(kFieldOpacTopHigh);
    Name = window.namesText();
    AngleLow = angleLow;
    AngleHigh = angleHigh;
    TopAngleLow = topLow;
    TopAngleHigh = topHigh;
    BottomAngleLow = bottomLow;
    BottomAngleHigh = bottomHigh;
    OpacBottomAngleLow = opacBottomLow;
    OpacBottomAngleHigh = opacBottomHigh;
    OpacTopAngleLow = opacTopLow;
    OpacTopAngleHigh = opacTopHigh;
}

void ShadingFactorData::CopyOf(const ShadingFactorData& source) {
    PartNo = source.PartNo;
    Name = source.Name;
    AngleLow = source.AngleLow;
    TopAngleLow = source.TopAngleLow;
    BottomAngleLow = source.BottomAngleLow;
    AngleHigh = source.AngleHigh;
    TopAngleHigh = source.TopAngleHigh;
    BottomAngleHigh = source.BottomAngleHigh;
    OpacTopAngleHigh = source.OpacTopAngleHigh;
    OpacTopAngleLow = source.OpacTopAngleLow;
    OpacBottomAngleHigh = source.OpacBottomAngleHigh;
    OpacBottomAngleLow = source.OpacBottomAngleLow;
}

// The order of the values is the file format and must stay the same as in load.
void ShadingFactorData::Save(BinaryWriter& file) const {
    file.i16(PartNo);
    WriteCodedString(file, Name);
    for (float v : {AngleLow, AngleHigh, TopAngleLow, TopAngleHigh, BottomAngleLow, BottomAngleHigh,
                    OpacBottomAngleLow, OpacBottomAngleHigh, OpacTopAngleLow, OpacTopAngleHigh})
        file.f32(v);
}

// Fields are filled as they are read, so a read that throws midway leaves the earlier ones already
// replaced.
void ShadingFactorData::load(BinaryReader& file) {
    PartNo = file.i16();
    Name = ReadCodedString(file);
    for (float* v : {&AngleLow, &AngleHigh, &TopAngleLow, &TopAngleHigh, &BottomAngleLow, &BottomAngleHigh,
                     &OpacBottomAngleLow, &OpacBottomAngleHigh, &OpacTopAngleLow, &OpacTopAngleHigh})
        *v = file.f32();
}

// With both edges at height 0, a reset part lowers no cell, because SetSkyLine returns when the
// edges share a row.
void ShadingFactorData::reset(std::string_view partName) {
    PartNo = 0;
    Name = std::string(partName) + " - " + "0";
    AngleLow = TopAngleLow = BottomAngleLow = AngleHigh = TopAngleHigh = BottomAngleHigh = 0;
    OpacTopAngleHigh = OpacTopAngleLow = OpacBottomAngleHigh = OpacBottomAngleLow = 0;
}

// Brings an angle into lower to upper by whole turns: -190 with limits 0 and 360 gives 170. Both
// limits are allowed results, so 360 stays 360 and is not folded to 0. The limits must lie at
// least 360 apart, or the second loop can end above the upper one.
float ShadingFactorData::NoNegAngle(float angle, double lower, double upper) {
    double a = angle;
    // Adding or subtracting 360 never changes an infinity, so the loops below would not end.
    if (!std::isfinite(a)) return angle;
    // Far outside the limits whole turns are taken at once; subtracting one
    // turn at a time would never end where 360 is below the float's step.
    if (std::fabs(a) > 1e6) a = std::fmod(a, 360.0);
    while (a > upper) a = static_cast<float>(a - 360);
    while (a < lower) a = static_cast<float>(a + 360);
    return static_cast<float>(a);
}

// Straight line through (x1, y1) and (x2, y2), also followed outside x1 to x2. Between (10, 0) and
// (20, 40), x = 10.5 gives 2. Equal ends return y1, which also avoids dividing by zero for a part
// without width.
float ShadingFactorData::LineRegression(double x, double x1, double x2, double y1, double y2) {
    if (std::fabs(y1 - y2) < 1e-20 || std::fabs(x2 - x1) < 1e-20) return static_cast<float>(y1);
    return CSng(y1 + (x - x1) * (y2 - y1) / (x2 - x1));
}

// The limits are written back to the part itself, so a later Save or WriteData shows the limited
// values.
void ShadingFactorData::SetSky(SkyViewMatrix& sky) {
    auto limit = [](float& v, double lo, double hi) { v = static_cast<float>(max(lo, min(hi, v))); };
    limit(AngleLow, -180, 180);
    limit(AngleHigh, -180, 180);
    limit(TopAngleLow, 0, 90);
    limit(TopAngleHigh, 0, 90);
    limit(BottomAngleLow, 0, 90);
    limit(BottomAngleHigh, 0, 90);
    limit(OpacTopAngleHigh, 0, 1);
    limit(OpacTopAngleLow, 0, 1);
    limit(OpacBottomAngleHigh, 0, 1);
    limit(OpacBottomAngleLow, 0, 1);

    // Azimuths of -180 to 180 become positions 0 to 360, whose whole degrees are the sky columns.
    StartPos = NoNegAngle(AngleLow + 180.0f, 0, 360);
    StartCol = floorToInt16(StartPos);
    StopPos = NoNegAngle(AngleHigh + 180.0f, 0, 360);
    StopCol = floorToInt16(StopPos);

    // The part lies within one column, so its width is the share covered: 10.25 to 10.75 gives
    // centre 10.5 and width 0.5.
    if (StartCol == StopCol) {
        SetSkyLine(sky, StartCol, (StartPos + StopPos) / 2, StopPos - StartPos);
        return;
    }
    // Partly covered end columns are weighted by their covered width and then taken out of the
    // full range, so no column is lowered twice. Positions 5.25 to 8.5 give column 5 width 0.75,
    // columns 6 and 7 width 1, and column 8 width 0.5.
    int first = StartCol, last = StopCol;
    if (StartCol < StartPos) {
        SetSkyLine(sky, StartCol, (StartCol + StartPos) / 2, StartCol + 1 - StartPos);
        first = StartCol + 1;
    }
    if (StopCol < StopPos) {
        SetSkyLine(sky, StopCol, (StopCol + StopPos) / 2, StopPos - StopCol);
        last = StopCol - 1;
    }
    for (int k = first; k <= last; ++k)
        SetSkyLine(sky, static_cast<std::int16_t>(k), static_cast<float>(k + 0.5), 1.0f);
}

// Lowers the cells of column k, with edges and opacities interpolated at position x and w as the
// covered share of the column. StartPos and StopPos must already be set by SetSky.
void ShadingFactorData::SetSkyLine(SkyViewMatrix& sky, std::int16_t k, float x, float w) const {
    // The interpolated heights are limited again because x may fall outside the two ends; this
    // keeps the rows within 0 to 90.
    const double u = max(0, min(90, LineRegression(x, StartPos, StopPos, TopAngleLow, TopAngleHigh)));
    const double l = max(0, min(90, LineRegression(x, StartPos, StopPos, BottomAngleLow, BottomAngleHigh)));
    const double dU = LineRegression(x, StartPos, StopPos, OpacTopAngleLow, OpacTopAngleHigh);
    const double dL = LineRegression(x, StartPos, StopPos, OpacBottomAngleLow, OpacBottomAngleHigh);
    const int uf = floorToInt16(u), lf = floorToInt16(l);
    // Both edges in one whole-degree row: too thin to mark.
    if (uf == lf) return;

    // Rows are weighted like columns, by the height covered. With edges 10.25 and 12.5, opacities
    // 0.4 below and 0.8 above, and w = 1, row 10 loses 0.4 * 0.75 = 0.3 and row 12 loses 0.8 * 0.5
    // = 0.4.
    int first = lf, last = uf;
    if (lf < l) {
        lower(sky, k, lf, clamp01(dL * w * (lf + 1 - l)));
        first = lf + 1;
    }
    if (uf < u) {
        lower(sky, k, uf, clamp01(dU * w * (u - uf)));
        last = uf - 1;
    }
    // Full rows take the opacity at their middle, on a line between the two edges; in the same
    // example row 11 loses about 0.62.
    for (int r = first; r <= last; ++r) {
        const double d = LineRegression(r + 0.5, l, u, dL, dU);
        lower(sky, k, r, clamp01(d * w));
    }
}

// Compares exactly, without tolerance, and includes PartNo and Name, so equal shapes in different
// slots differ.
bool ShadingFactorData::operator==(const ShadingFactorData& o) const {
    return PartNo == o.PartNo && Name == o.Name && AngleLow == o.AngleLow && TopAngleLow == o.TopAngleLow &&
           BottomAngleLow == o.BottomAngleLow && AngleHigh == o.AngleHigh && TopAngleHigh == o.TopAngleHigh &&
           BottomAngleHigh == o.BottomAngleHigh && OpacTopAngleHigh == o.OpacTopAngleHigh &&
           OpacTopAngleLow == o.OpacTopAngleLow && OpacBottomAngleHigh == o.OpacBottomAngleHigh &&
           OpacBottomAngleLow == o.OpacBottomAngleLow;
}

}  // namespace kd7
