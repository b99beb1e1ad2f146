/*
 * Keeps a list of design points that never gets empty, has each point work out its power with the
 * set's shared medium and units, and files the whole in a versioned binary section. Calculate
 * delegates the physics to the point, which stores the outcome in its own Result, so results are
 * current only after Calculate or CalculateAll has followed a change. Sort reorders the points
 * themselves, so an index held from before it may then name another point. Write and Read mirror
 * each other field by field and must be changed together.
 */
#include "model/ventilation/CalculateMaxPFF_Class.h"

#include "base/FormatPattern.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

// Floats are compared exactly. Mother is left out, so points that differ only in it count as the
// same.
bool SamePoint(const CalculatePointMaxPFF_Class& a, const CalculatePointMaxPFF_Class& b) {
    return a.Index == b.Index && a.OutDoorTemp == b.OutDoorTemp && a.Flow == b.Flow && a.High_temp == b.High_temp &&
           a.High_temp_moister == b.High_temp_moister && a.Low_temp == b.Low_temp &&
           a.Low_temp_moister == b.Low_temp_moister && a.Defrosting == b.Defrosting && a.Effichency == b.Effichency &&
           a.Result == b.Result && a.Use_HighTemp_moister == b.Use_HighTemp_moister &&
           a.Use_LowTemp_moister == b.Use_LowTemp_moister && a.Use_moister_calc == b.Use_moister_calc &&
           a.Selected == b.Selected;
}

// The section's layout version, so that a later layout can be told apart.
constexpr std::int16_t kSectionVersion = 1;

}  // namespace

CalculateMaxPFF_Class::CalculateMaxPFF_Class() : points_(1) {}

// The count is clamped, so 0 gives 1 point and 300 gives 255. Shrinking drops points from the end.
// Growing from 1 to 3 adds points with Index 1 and 2, while existing Index values are not
// renumbered.
void CalculateMaxPFF_Class::SetNrOfPoint(int n) {
    n = std::clamp(n, 1, kMaxPoints);
    const std::size_t old = points_.size();
    points_.resize(static_cast<std::size_t>(n));
    for (std::size_t i = old; i < points_.size(); ++i) points_[i].Index = static_cast<std::int16_t>(i);
}

void CalculateMaxPFF_Class::Sort() {
    std::stable_sort(points_.begin(), points_.end(),
                     [](const auto& a, const auto& b) { return a.OutDoorTemp < b.OutDoorTemp; });
}

bool CalculateMaxPFF_Class::InOrder() const {
    for (std::size_t i = 1; i < points_.size(); ++i)
        if (points_[i - 1].OutDoorTemp > points_[i].OutDoorTemp) return false;
    return true;
}

std::string CalculateMaxPFF_Class::Calculate(int i, float area) {
    if (!HasPoint(i)) return "-";
    CalculatePointMaxPFF_Class& p = Point(i);
    if (Media == 2) return FormatPattern(p.Result, "0.00");
    // -999 makes the point use its own values. They must be fresh locals on each call, because the
    // point writes the resolved values back through the references.
    float flow = -999, defrost = -999, tempDiff = -999, efficiency = -999, moisture = -999;
    // A liquid has no frost to melt: the whole hour counts.
    if (Media == 1) defrost = -1;
    return p.Calculate(Media, Flowsort, DefrostingSort, ResultSort, flow, defrost, tempDiff, efficiency, moisture,
                       area);
}

void CalculateMaxPFF_Class::CalculateAll(float area) {
    for (int i = 0; i < NrOfPoint(); ++i) Calculate(i, area);
}

// Selected and Mother are not filed, so a point read back has Selected 0 and no Mother.
void CalculateMaxPFF_Class::Write(BinaryWriter& out) const {
    out.i16(kSectionVersion);
    for (std::int16_t v : {Media, Flowsort, DefrostingSort, ResultSort, Mode, NrOfPoint()}) out.i16(v);
    for (const CalculatePointMaxPFF_Class& p : points_) {
        out.i16(p.Index);
        for (float v : {p.OutDoorTemp, p.Flow, p.High_temp, p.High_temp_moister, p.Low_temp, p.Low_temp_moister,
                        p.Defrosting, p.Effichency, p.Result})
            out.f32(v);
        out.i16(p.Use_HighTemp_moister);
        out.i16(p.Use_LowTemp_moister);
        out.i16(p.Use_moister_calc);
    }
}

void CalculateMaxPFF_Class::Read(BinaryReader& in) {
    const std::int16_t version = in.i16();
    if (version != kSectionVersion) throw WordedFormatError(11074, "The break-point set has an unknown layout (%1).", {std::to_string(version)});
    // Everything is read into a local set and moved over at the end, so a throw on the way leaves
    // this one untouched. The reader's position is not put back.
    CalculateMaxPFF_Class s;
    // `count` is an exclusive limit: kMedia = 3 admits 0 to 2.
    auto setting = [&](std::int16_t& field, int count, const char* /*name*/) {
        const std::int16_t v = in.i16();
        if (v < 0 || v >= count)
            throw WordedFormatError(11075, "The break-point set holds a setting out of range (%1).", {std::to_string(v)});
        field = v;
    };
    setting(s.Media, kMedia, "medium");
    setting(s.Flowsort, kFlowSorts, "flow unit");
    setting(s.DefrostingSort, kDefrostingSorts, "defrosting kind");
    setting(s.ResultSort, kResultSorts, "result unit");
    setting(s.Mode, 3, "mode");
    const std::int16_t n = in.i16();
    if (n < 1 || n > kMaxPoints) throw WordedFormatError(11076, "The break-point set holds %1 points.", {std::to_string(n)});
    s.points_.assign(static_cast<std::size_t>(n), CalculatePointMaxPFF_Class{});
    for (CalculatePointMaxPFF_Class& p : s.points_) {
        p.Index = in.i16();
        for (float* v : {&p.OutDoorTemp, &p.Flow, &p.High_temp, &p.High_temp_moister, &p.Low_temp,
                         &p.Low_temp_moister, &p.Defrosting, &p.Effichency, &p.Result}) {
            *v = in.f32();
            // A NaN would also break the strict ordering that Sort's comparison relies on.
            if (!std::isfinite(*v)) throw WordedFormatError(11077, "The break-point set holds a value that is not a number.");
        }
        p.Use_HighTemp_moister = in.i16();
        p.Use_LowTemp_moister = in.i16();
        p.Use_moister_calc = in.i16();
    }
    *this = std::move(s);
}

bool CalculateMaxPFF_Class::operator==(const CalculateMaxPFF_Class& o) const {
    // The sizes are compared first because this form of std::equal takes the second range to be at
    // least as long as the first.
    return Media == o.Media && Flowsort == o.Flowsort && DefrostingSort == o.DefrostingSort &&
           ResultSort == o.ResultSort && Mode == o.Mode && points_.size() == o.points_.size() &&
           std::equal(points_.begin(), points_.end(), o.points_.begin(), SamePoint);
}

}  // namespace kd7
