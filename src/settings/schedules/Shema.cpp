/*
 * Holds a day as a step function in a table of times and values, turns it into time-weighted
 * averages for 08:00 to 18:00 and for the rest of the day, draws it, and moves it to and from
 * several record formats. Rows 0 to Ntal+1 carry the curve, and the last of them closes the day at
 * minute 1440. Averages and extremes are stored results, so after a change to the rows CalcAver,
 * CalcAverFan or DrawShema has to run before they are read. Drawing goes from scale to axes to
 * curve, as DrawShema does it.
 */
#include "settings/schedules/Shema.h"

#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kd7 {

namespace {

constexpr float kDayStart = 480;    // 08:00
constexpr float kDayEnd = 1080;     // 18:00
constexpr float kDayEndOfDay = 1440;
// Divisors of the two averages. They must match the boundaries above: 1080 - 480 = 600, and 480 +
// (1440 - 1080) = 840.
constexpr float kDayMinutes = 600;    // 10 h
constexpr float kNightMinutes = 840;  // 14 h

[[noreturn]] void SubscriptError() { throw WordedRangeError(11180, "Subscript out of range"); }

// Turns an index with its own lower bound into an array position. Matrix row -2 becomes 0 and row
// 100 becomes 102; anything outside throws before the array is touched.
std::size_t Index(int k, int first, int last) {
    if (k < first || k > last) SubscriptError();
    return static_cast<std::size_t>(k - first);
}

}  // namespace

// A new schedule has the value 1 all day: with Ntal 0, row 0 opens the day at minute 0 and row 1
// closes it at 1440.
Shema::Shema() {
    Mat(0, 0) = 0;
    Mat(1, 0) = kDayEndOfDay;
    Mat(0, 1) = 1;
    Mat(1, 1) = 1;
}

float& Shema::Mat(int i, int j) { return mvarMat[Index(i, MatFirstRow, MatLastRow)][Index(j, 0, 1)]; }
float Shema::Mat(int i, int j) const { return mvarMat[Index(i, MatFirstRow, MatLastRow)][Index(j, 0, 1)]; }
float& Shema::Avg(int k) { return mvarAvg[Index(k, 1, 2)]; }
float Shema::Avg(int k) const { return mvarAvg[Index(k, 1, 2)]; }
float& Shema::max(int k) { return mvarMax[Index(k, 0, 2)]; }
float Shema::max(int k) const { return mvarMax[Index(k, 0, 2)]; }
float& Shema::min(int k) { return mvarMin[Index(k, 0, 2)]; }
float Shema::min(int k) const { return mvarMin[Index(k, 0, 2)]; }

// One walk over the segments for both averages: the morning night part up
// to 480, the day part up to 1080, the evening night part. Each segment is
// counted in the part where its end lies, cut at the part boundaries. A
// segment that ends exactly on a boundary stays out of the next part's
// extremes.
void Shema::WalkAverages(bool fan) {
    // What a segment value stands for; a fan state that is not 1, 0.5 or 0
    // stands for nothing (its time still counts in the divisor).
    auto flow = [&](float v, int part) -> std::optional<float> {
        // An ordinary schedule averages its values as they stand; the states below are translated
        // for fans only. 1, 0.5 and 0 are exact in binary, so comparing with == is reliable here.
        if (!fan) return v;
        if (v == 1.0f) return VagHel;
        if (v == 0.5f) return VagHalv;
        if (v == 0.0f) return part == 1 ? VagHygDag : VagHygNatt;
        return std::nullopt;
    };
    auto add = [&](int part, float minutes, float v) {
        // Adds value times minutes; the division comes at the end of the walk. A fan at state 1
        // from 08:00 to 13:00 and 0.5 until 18:00, with VagHel 100 and VagHalv 40, collects 300 *
        // 100 + 300 * 40 = 42000, an average of 70.
        if (auto f = flow(v, part)) Avg(part) += minutes * *f;
    };
    auto extremes = [&](int part, float v) {
        // Fan states are not quantities, so a fan walk leaves max and min as they were.
        if (fan) return;
        if (max(part) < v) max(part) = v;
        if (min(part) > v) min(part) = v;
    };

    // The parts are summed into the result cells themselves, so both must start at zero.
    Avg(1) = 0;
    Avg(2) = 0;
    int i = 1;
    float t = 0;
    Mat(-1, 1) = Mat(0, 1);
    const int last = Ntal + 1;

    while (i <= last && Mat(i, 0) < kDayStart) {
        // Row i ends the segment that row i - 1 began, hence the value from i - 1 and the time
        // from i. t is the minute up to which the day has been counted.
        extremes(2, Mat(i - 1, 1));
        add(2, Mat(i, 0) - t, Mat(i - 1, 1));
        t = Mat(i, 0);
        ++i;
    }
    // The segment that runs over 08:00 (or the whole morning when no break
    // point lies before it).
    extremes(2, Mat(i - 1, 1));
    // Row i is now the first one at or after 08:00, so row i - 1 still holds the value in force.
    // Its remaining minutes before 08:00 go to the night part, and the day loop counts on from
    // 480.
    add(2, kDayStart - t, Mat(i - 1, 1));
    t = kDayStart;

    while (i <= last && Mat(i, 0) < kDayEnd) {
        // With a break point at exactly 480 the segment adds 0 minutes here. Without this test its
        // night value would still enter the day's max and min.
        if (Mat(i, 0) > kDayStart) extremes(1, Mat(i - 1, 1));
        add(1, Mat(i, 0) - t, Mat(i - 1, 1));
        t = Mat(i, 0);
        ++i;
    }
    extremes(1, Mat(i - 1, 1));
    add(1, kDayEnd - t, Mat(i - 1, 1));
    t = kDayEnd;

    // Runs through the closing row. The divisor of 840 fits only when that row stands at 1440.
    while (i <= last) {
        if (Mat(i, 0) > kDayEnd) extremes(2, Mat(i - 1, 1));
        add(2, Mat(i, 0) - t, Mat(i - 1, 1));
        t = Mat(i, 0);
        ++i;
    }

    // For rows 0:0, 480:1, 1080:0 and 1440 the sums are 600 and 0, which gives Avg(1) = 1 and
    // Avg(2) = 0.
    Avg(1) = Avg(1) / kDayMinutes;
    Avg(2) = Avg(2) / kNightMinutes;
}

void Shema::CalcAver() {
    try {
        for (int k = 0; k <= 2; ++k) {
            // Starting points that the first segment replaces, as long as its value lies between
            // -9999 and 9999.
            max(k) = -9999;
            min(k) = 9999;
        }
        // Without intermediate break points the value of row 0 holds all day, so averages and
        // extremes are that value and no walk is needed.
        if (Ntal == 0) {
            const float v = Mat(0, 1);
            Avg(1) = v;
            Avg(2) = v;
            for (int k = 0; k <= 2; ++k) {
                max(k) = v;
                min(k) = v;
            }
            return;
        }
        WalkAverages(false);
        max(0) = max(1) > max(2) ? max(1) : max(2);
        min(0) = min(1) < min(2) ? min(1) : min(2);
    } catch (const RangeError&) {
        // A break-point count beyond the matrix: keep what was computed.
    }
}

// Uses the same walk as CalcAver, but with states translated to VagHel, VagHalv, VagHygDag and
// VagHygNatt. With no break points both averages become VagHel, whatever state row 0 holds.
void Shema::CalcAverFan() {
    try {
        if (Ntal == 0) {
            Avg(1) = VagHel;
            Avg(2) = VagHel;
            return;
        }
        WalkAverages(true);
    } catch (const RangeError&) {
    }
}

// Rounds the largest value up to 1, 2 or 5 times a power of ten, so that the grid lines fall on
// even numbers. MaxEVärde keeps its set value unless MaxEVärdeAuto is 1.
void Shema::SetMax() {
    if (MaxEVärdeAuto != 1) return;
    MaxEVärde = 0;
    // A damaged count cannot walk past the break-point table.
    const int last = std::min(Ntal + 1, MatLastRow);
    for (int i = 0; i <= last; ++i)
        if (MaxEVärde < Mat(i, 1)) MaxEVärde = Mat(i, 1);
    // The logarithm needs a positive number. With no value above zero MaxEVärde stays 0,
    // ScaleVärde keeps its old value, and draw_axlar supplies a small height instead.
    if (MaxEVärde <= 0) return;
    // p is the power of ten at or below the maximum and m the factor left over. A maximum of 3.2
    // gives p = 1, m = 3.2 and a scale of 5; a maximum of 7 passes 5, so p becomes 10 and the
    // scale 10.
    double p = std::pow(10.0, std::floor(std::log(double(MaxEVärde)) / std::log(10.0)));
    const double m = MaxEVärde / p;
    ScaleVärde = 1;
    if (1 < m) {
        ScaleVärde = 2;
        if (2 < m) {
            ScaleVärde = 5;
            if (5 < m) {
                ScaleVärde = 1;
                p = 10 * p;
            }
        }
    }
    MaxEVärde = static_cast<float>(p * ScaleVärde);
}

// SetMax must come first because both drawing steps take their height from MaxEVärde. The axes
// clear the picture, so the curve has to follow them.
void Shema::DrawShema(int tag, DrawingSurface& picture, int highlight) {
    SetMax();
    draw_axlar(tag, picture);
    if (Vag)
        CalcAverFan();
    else
        CalcAver();
    draw_kurva(highlight, picture);
}

void Shema::draw_axlar(int /*tag*/, DrawingSurface& picture) const {
    picture.clear();
    // Keeps the height of the scale from being zero when MaxEVärde is 0 or close to it.
    const double top = std::fabs(MaxEVärde) < 0.001 ? 0.001 : MaxEVärde;
    picture.setScale(0, top, kDayEndOfDay, 0);
    picture.setLineWidth(1);
    const double bgTop = 0.999 * top;
    picture.fillBox(0, 0, kDayStart, bgTop, RGB(192, 192, 192));
    picture.fillBox(kDayStart, 0, kDayEnd, bgTop, RGB(224, 224, 224));
    picture.fillBox(kDayEnd, 0, kDayEndOfDay, bgTop, RGB(192, 192, 192));
    picture.setForeColour(0);
    picture.line(0, 0, kDayEndOfDay, 0);
    picture.line(0, 0, 0, bgTop);
}

void Shema::draw_kurva(int highlight, DrawingSurface& picture) const {
    try {
        picture.setLineWidth(1);
        // The yellow box covers the grey day and night shading, so it is painted before the grid
        // and the curve.
        if (highlight == 1) picture.fillBox(0, 0, kDayEndOfDay, MaxEVärde, RGB(255, 255, 0));
        picture.setForeColour(RGB(128, 128, 128));
        // The grid follows the factor chosen by SetMax: 1 and 5 are split into ten parts by nine
        // lines, 2 into eight parts by seven lines. For a top of 20 the lines are 2.5 apart. The
        // initial ScaleVärde of 0 gives no grid.
        if (ScaleVärde == -1 || ScaleVärde == 1 || ScaleVärde == 5) {
            for (int f = 1; f <= 9; ++f) {
                const double y = MaxEVärde * f / 10.0;
                picture.line(0, y, kDayEndOfDay, y);
            }
        } else if (ScaleVärde == 2) {
            for (int f = 1; f <= 7; ++f) {
                const double y = MaxEVärde * f / 8.0;
                picture.line(0, y, kDayEndOfDay, y);
            }
        }
        for (int i = 1; i <= Ntal + 1; ++i)
            picture.fillBox(Mat(i - 1, 0), 0, Mat(i, 0), Mat(i - 1, 1), RGB(0, 255, 0));
        picture.setLineWidth(2);
        picture.setForeColour(0);
        // The outline comes after the filled boxes so that they do not cover it. Each turn draws
        // the level stretch and then the step to the next value; the closing row has no step,
        // because no value follows it.
        for (int i = 1; i <= Ntal + 1; ++i) {
            picture.line(Mat(i - 1, 0), Mat(i - 1, 1), Mat(i, 0), Mat(i - 1, 1));
            if (i <= Ntal) picture.line(Mat(i, 0), Mat(i - 1, 1), Mat(i, 0), Mat(i, 1));
        }
        picture.setEnabled(true);
    } catch (const RangeError&) {
        // A break-point count beyond the matrix: what is drawn stays.
    }
}

// The copy starts from a default schedule, so whatever is not assigned here keeps its default,
// including mvarExist, ScaleVärde and the rows after Ntal+1.
Shema Shema::Tilldela_shema() const {
    Shema s;
    s.Avg(1) = Avg(1);
    s.Avg(2) = Avg(2);
    s.Ntal = Ntal;
    for (int i = 0; i <= Ntal + 1; ++i) {
        s.Mat(i, 0) = Mat(i, 0);
        s.Mat(i, 1) = Mat(i, 1);
    }
    s.MaxEVärde = MaxEVärde;
    s.MaxEVärdeAuto = MaxEVärdeAuto;
    s.MaxTVärde = MaxTVärde;
    s.MinEVärde = MinEVärde;
    s.MinTVärde = MinTVärde;
    s.Namn = Namn;
    s.OneStep = OneStep;
    s.Satt = Satt;
    s.TwoStep = TwoStep;
    s.UppEVärde = UppEVärde;
    s.UppTVärde = UppTVärde;
    s.VagHygDag = VagHygDag;
    s.VagHygNatt = VagHygNatt;
    s.VagHel = VagHel;
    s.VagHalv = VagHalv;
    s.Vag = Vag;
    return s;
}

// Works on an existing schedule: OneStep, TwoStep, Satt, the limits other than MaxEVärde, and rows
// after the source's Ntal+1 keep what they held.
void Shema::CopyOf(const Shema& source) {
    Namn = source.Namn;
    Avg(1) = source.Avg(1);
    Avg(2) = source.Avg(2);
    MaxEVärde = source.MaxEVärde;
    MaxEVärdeAuto = source.MaxEVärdeAuto;
    Ntal = source.Ntal;
    UppEVärde = source.UppEVärde;
    UppTVärde = source.UppTVärde;
    for (int i = 0; i <= source.Ntal + 1; ++i) {
        Mat(i, 0) = source.Mat(i, 0);
        Mat(i, 1) = source.Mat(i, 1);
    }
    VagHygDag = source.VagHygDag;
    VagHygNatt = source.VagHygNatt;
    VagHel = source.VagHel;
    VagHalv = source.VagHalv;
    Vag = source.Vag;
}

// Fills four rows, which are in use as a whole when Ntal is 2. Ntal is not set here, so the caller
// has to see to it.
void Shema::New_DayTimeControlPattern(const std::string& /*unit*/) {
    static constexpr float times[4] = {0, kDayStart, kDayEnd, kDayEndOfDay};
    static constexpr float values[4] = {0, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
        Mat(i, 0) = times[i];
        Mat(i, 1) = values[i];
    }
}

void Shema::ShemaPut(BinaryWriter& out) const {
    // Tested before the first write, so a refused schedule adds nothing to the file. The order of
    // the writes below is the record format and has to match ShemaGet.
    if (Ntal > MaxNtal) SubscriptError();
    WriteCodedString(out, Namn);
    out.f32(Avg(1));
    out.f32(Avg(2));
    out.f32(MaxEVärde);
    out.i16(MaxEVärdeAuto);
    out.i16(Ntal);
    out.f32(UppEVärde);
    out.f32(UppTVärde);
    for (int i = 0; i <= Ntal + 1; ++i) {
        out.f32(Mat(i, 0));
        out.f32(Mat(i, 1));
    }
    out.f32(VagHygDag);
    out.f32(VagHygNatt);
    out.f32(VagHel);
    out.f32(VagHalv);
    out.boolean16(Vag);
}

void Shema::ShemaGet(BinaryReader& in, const TextFieldMessages& texts) {
    // Reading goes into a copy of this schedule, so fields that the record lacks, such as OneStep
    // and Satt, survive the assignment at the end.
    Shema s = *this;
    s.Namn = ReadCodedString(in, texts);
    s.Avg(1) = in.f32();
    s.Avg(2) = in.f32();
    s.MaxEVärde = in.f32();
    s.MaxEVärdeAuto = in.i16();
    s.Ntal = in.i16();
    // The count decides how many rows follow, so it is tested before they are read. 99 is accepted
    // and fills rows 0 to 100; 100 is refused.
    if (s.Ntal > MaxNtal)
        throw WordedFormatError(11214, "Schedule with %1 break points", {std::to_string(s.Ntal)});
    s.UppEVärde = in.f32();
    s.UppTVärde = in.f32();
    for (int i = 0; i <= s.Ntal + 1; ++i) {
        s.Mat(i, 0) = in.f32();
        s.Mat(i, 1) = in.f32();
    }
    s.VagHygDag = in.f32();
    s.VagHygNatt = in.f32();
    s.VagHel = in.f32();
    s.VagHalv = in.f32();
    s.Vag = in.i16() != 0;
    *this = std::move(s);
}

// This record is shorter than that of ShemaPut: a name, a count and the rows, without averages or
// fan values.
int Shema::Save(BinaryWriter& out) const {
    // Checked first so that a failed record leaves nothing half-written.
    if (Ntal > MaxNtal) return 0;
    WriteCodedString(out, Namn);
    out.i16(Ntal);
    for (int i = 0; i <= Ntal + 1; ++i) {
        out.f32(Mat(i, 0));
        out.f32(Mat(i, 1));
    }
    return 1;
}

// The averages are not in this record and keep their former values until they are calculated
// again. After a return of 0 the reader is not moved back to where the record began.
int Shema::load(BinaryReader& in, const TextFieldMessages& texts) {
    try {
        Shema s = *this;
        s.Namn = ReadCodedString(in, texts);
        s.Ntal = in.i16();
        if (s.Ntal > MaxNtal) return 0;
        for (int i = 0; i <= s.Ntal + 1; ++i) {
            s.Mat(i, 0) = in.f32();
            s.Mat(i, 1) = in.f32();
        }
        *this = std::move(s);
        return 1;
    } catch (const KD7Error&) {
        return 0;
    }
}

void Shema::SaveLoad_Shemagrupp(TypedValueStream& file, int direction, bool& status) {
    const bool write = direction != 0;
    status = true;
    // After the first failure the remaining calls do nothing. Reading goes straight into the
    // members, so values read before a failure stay.
    auto io = [&](auto& value) {
        if (status) status = TypedValueIO(file, write, value);
    };
    io(Ntal);
    io(Namn);
    io(OneStep);
    io(TwoStep);
    io(UppTVärde);
    io(MinTVärde);
    io(MaxTVärde);
    io(UppEVärde);
    io(VagHygDag);
    io(VagHygNatt);
    io(VagHel);
    io(VagHalv);
    io(Vag);
    io(MinEVärde);
    io(MaxEVärde);
    io(MaxEVärdeAuto);
    io(Satt);
    io(mvarExist);
    // The whole matrix is filed whatever Ntal says: 103 rows of two values, including rows -2 and
    // -1.
    for (int i = MatFirstRow; i <= MatLastRow; ++i) {
        io(Mat(i, 0));
        io(Mat(i, 1));
    }
    io(Avg(1));
    io(Avg(2));
    for (int k = 0; k <= 2; ++k) io(max(k));
    for (int k = 0; k <= 2; ++k) io(min(k));
    io(ScaleVärde);
}

std::int16_t Shema::filing(FieldFile& file, std::int16_t direction, std::string& header,
                           const Global::FieldContext& ctx) {
    Global::FieldWalk walk(file, direction, ctx);
    walk(&header, "String", "Shema:");
    // Kept because the next call overwrites Ntal directly when reading.
    const std::int16_t heldNtal = Ntal;
    walk(&Ntal, "Integer", "Ntal");
    // A stored count beyond the matrix is refused before any row is read, so
    // the schedule keeps a count it can be written and calculated with.
    if (direction == Global::kReadField && Ntal + 1 > MatLastRow) {
        Ntal = heldNtal;
        SubscriptError();
    }
    walk(&Namn, "String", "Namn");
    walk(&OneStep, "Boolean", "OneStep");
    walk(&TwoStep, "Boolean", "TwoStep");
    walk(&UppTVärde, "Single", "UppTVärde");
    walk(&MinTVärde, "Single", "MinTVärde");
    walk(&MaxTVärde, "Single", "MaxTVärde");
    walk(&UppEVärde, "Single", "UppEVärde");
    walk(&VagHygDag, "Single", "VagHygDag");
    walk(&VagHygNatt, "Single", "VagHygNatt");
    walk(&VagHel, "Single", "VagHel");
    walk(&VagHalv, "Single", "VagHalv");
    walk(&Vag, "Boolean", "Vag");
    walk(&MinEVärde, "Single", "MinEVärde");
    walk(&MaxEVärde, "Single", "MaxEVärde");
    walk(&MaxEVärdeAuto, "Integer", "MaxEVärdeAuto");
    walk(&Satt, "Boolean", "Satt");
    walk(&mvarExist, "Boolean", "mvarExist");
    if (!walk.ok()) return walk.status();
    // Rows start at -2 here, unlike in the binary records. Ntal 2 gives rows -2 to 3, which is
    // twelve lines. The quoted names belong to the file format and must stay as they are.
    for (int i = MatFirstRow; i <= Ntal + 1 && walk.ok(); ++i)
        for (int j = 0; j <= 1; ++j)
            walk(&Mat(i, j), "Single", "mvarMat(" + std::to_string(i) + "," + std::to_string(j) + ")");
    for (int k = 1; k <= 2; ++k) walk(&Avg(k), "Single", "mvarAvg(" + std::to_string(k) + ")");
    for (int k = 0; k <= 2; ++k) walk(&max(k), "Single", "mvarMax(" + std::to_string(k) + ")");
    for (int k = 0; k <= 2; ++k) walk(&min(k), "Single", "mvarMin(" + std::to_string(k) + ")");
    walk(&ScaleVärde, "Single", "ScaleVärde");
    return walk.status();
}

}  // namespace kd7
