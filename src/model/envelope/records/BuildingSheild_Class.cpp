/*
 * Stores the records under and around a building as a fixed sequence of fields, and solves a
 * steady heat balance for the basement temperature. Each parent saves and loads its children in
 * the same order; with no field tags in between, a change in one direction needs the same change
 * in the other. Temperature curves are not stored but rebuilt from their four end values, which
 * must happen after a load or an edit and before the balance reads them. `TempOfBasement` picks
 * the variant with or without floor heating, and the shared `balance` writes its results back into
 * the chosen value sets.
 */
#include "model/envelope/records/BuildingSheild_Class.h"

#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "base/SubscriptError.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

// Shifts the half-degree index to an array position: t = -100 is entry 0, t = 100 entry 200.
std::size_t Curve(int t) {
    if (t < -100 || t > 100) SubscriptOutOfRange();
    return static_cast<std::size_t>(t + 100);
}

// The clamped linear curve between (xLow, yLow) and (xHigh, yHigh).
float CurveValue(double x, double xHigh, double xLow, double yHigh, double yLow) {
    // The upper end is tested first, so equal or reversed ends give a step at `xHigh` instead of a
    // division by zero. Between the ends it interpolates: from 22 at -20 to 32 at 17, x = -1.5
    // gives 22 + 10 * 18.5 / 37 = 27.
    if (x > xHigh - 1e-10) return static_cast<float>(yHigh);
    if (x < xLow) return static_cast<float>(yLow);
    if (xHigh - xLow < 1e-10) return static_cast<float>(yHigh);
    return static_cast<float>(yLow + (yHigh - yLow) * (x - xLow) / (xHigh - xLow));
}

// The value set chosen by two selectors and two flags.
std::size_t ValueSlot(int i, int j, std::int16_t byFirst, std::int16_t bySecond) {
    // A flag at 0 pins its selector to 1, and the ignored selector is not range-checked. With both
    // flags set, (2, 1) is slot 2; with only the second set, (2, 2) is slot 1.
    const int a = byFirst != 0 ? i : 1;
    const int b = bySecond != 0 ? j : 1;
    if (a < 1 || a > 2 || b < 1 || b > 2) SubscriptOutOfRange();
    return static_cast<std::size_t>((a - 1) * 2 + (b - 1));
}

}  // namespace

float& TempCurve::operator()(int t) { return v_[Curve(t)]; }

void Area_Class::Save(BinaryWriter& w) const {
    w.f32(Area);
    w.f32(U);
    w.f32(UA);
}

void Area_Class::load(BinaryReader& r) {
    Area = r.f32();
    U = r.f32();
    // UA is taken as stored, not recomputed from area and U. The balance uses it directly for the
    // first three surfaces, but `Area` and `U` for the fourth.
    UA = r.f32();
}

// Resets the inputs and the set-temperature curve; the result curves `indoortemp` and
// `HeatingPower` keep their entries until the balance writes them again.
void Basement_Value_Class::Clear() {
    SetTempHigh = 16;
    SetTempLow = 16;
    OutTempHigh = 17;
    OutTempLow = -17;
    AirFlow2 = AirFlow1 = HeatGain2 = HeatGain1 = 0;
    SetTempCurve();
}

void Basement_Value_Class::SetTempCurve() {
    SetTempMax = std::max(SetTempHigh, SetTempLow);
    SetTempMin = std::min(SetTempHigh, SetTempLow);
    for (int t = -100; t <= 100; ++t) SetTemp(t) = CurveValue(t / 2.0, OutTempHigh, OutTempLow, SetTempHigh, SetTempLow);
}

// Copies the eight stored inputs only. The curve and its limits stay those of the target until
// `SetTempCurve` is called.
void Basement_Value_Class::CopyOf(const Basement_Value_Class& o) {
    SetTempHigh = o.SetTempHigh;
    SetTempLow = o.SetTempLow;
    OutTempHigh = o.OutTempHigh;
    OutTempLow = o.OutTempLow;
    AirFlow2 = o.AirFlow2;
    AirFlow1 = o.AirFlow1;
    HeatGain2 = o.HeatGain2;
    HeatGain1 = o.HeatGain1;
}

void Basement_Value_Class::Save(BinaryWriter& w) const {
    // The second air flow and heat gain come before the first ones in the record; `load` lists
    // them in the same order.
    for (float v : {SetTempHigh, SetTempLow, OutTempHigh, OutTempLow, AirFlow2, AirFlow1, HeatGain2, HeatGain1}) w.f32(v);
}

void Basement_Value_Class::load(BinaryReader& r) {
    for (float* v : {&SetTempHigh, &SetTempLow, &OutTempHigh, &OutTempLow, &AirFlow2, &AirFlow1, &HeatGain2, &HeatGain1})
        *v = r.f32();
}

Basement_Value_Class& Basement_Class::Value(int i, int j) {
    return values_[ValueSlot(i, j, ByFirstIndex, BySecondIndex)];
}

Basement_Value_Class& Basement_Class::Period(int i, int j) { return values_[ValueSlot(i, j, 1, 1)]; }

void Basement_Class::Zero() {
    BasementType = 0;
    Area1.Zero();
    Area2.Zero();
    Area3.Zero();
    Area4.Zero();
    // 1 makes the balance take the floor from `Area4` rather than from the ground slab. The flags
    // at 0 below let all selectors share the first value set.
    FloorFromArea = 1;
    BasementFlag = BySecondIndex = ByFirstIndex = 0;
    for (auto& v : values_) v.Clear();
}

void Basement_Class::Save(BinaryWriter& w) const {
    w.i16(BasementType);
    for (const Area_Class* a : {&Area1, &Area2, &Area3, &Area4}) a->Save(w);
    for (std::int16_t v : {FloorFromArea, BasementFlag, BySecondIndex, ByFirstIndex}) w.i16(v);
    for (const auto& v : values_) v.Save(w);
}

void Basement_Class::load(BinaryReader& r) {
    BasementType = r.i16();
    for (Area_Class* a : {&Area1, &Area2, &Area3, &Area4}) a->load(r);
    for (std::int16_t* v : {&FloorFromArea, &BasementFlag, &BySecondIndex, &ByFirstIndex}) *v = r.i16();
    for (auto& v : values_) {
        v.load(r);
        // The record holds only the end values, so the curve must be rebuilt here before the
        // balance can use it.
        v.SetTempCurve();
    }
}

void Floorheat_Value_Class::Clear() {
    FloorHeatPart = 0;
    MediaTempHigh = 32;
    MediaTempLow = 22;
    OutTempHigh = 17;
    OutTempLow = -20;
    FloorHeatMode = 0;
    SetMediaCurve();
}

void Floorheat_Value_Class::SetMediaCurve() {
    // Sorted limits, because the balance clamps the water temperature between them and
    // `std::clamp` needs the lower one first, even when the "High" end is the colder.
    MediaTempMax = std::max(MediaTempHigh, MediaTempLow);
    MediaTempMin = std::min(MediaTempHigh, MediaTempLow);
    for (int t = -100; t <= 100; ++t)
        MediaTemp(t) = CurveValue(t / 2.0, OutTempHigh, OutTempLow, MediaTempHigh, MediaTempLow);
}

// As with the basement values, the media curve and its limits are not copied; `SetMediaCurve` has
// to follow.
void Floorheat_Value_Class::CopyOf(const Floorheat_Value_Class& o) {
    MediaTempHigh = o.MediaTempHigh;
    MediaTempLow = o.MediaTempLow;
    OutTempHigh = o.OutTempHigh;
    OutTempLow = o.OutTempLow;
    FloorHeatMode = o.FloorHeatMode;
    FloorHeatPart = o.FloorHeatPart;
}

void Floorheat_Value_Class::Save(BinaryWriter& w) const {
    for (float v : {MediaTempHigh, MediaTempLow, OutTempHigh, OutTempLow}) w.f32(v);
    w.i16(FloorHeatMode);
    w.f32(FloorHeatPart);
}

void Floorheat_Value_Class::load(BinaryReader& r) {
    for (float* v : {&MediaTempHigh, &MediaTempLow, &OutTempHigh, &OutTempLow}) *v = r.f32();
    FloorHeatMode = r.i16();
    FloorHeatPart = r.f32();
}

// Uses the floor heating's own two flags, so the same (i, j) can land in another slot here than in
// the basement's value sets.
Floorheat_Value_Class& FloorheatClass::Value(int i, int j) {
    return values_[ValueSlot(i, j, ByFirstIndex, BySecondIndex)];
}

Floorheat_Value_Class& FloorheatClass::Period(int i, int j) { return values_[ValueSlot(i, j, 1, 1)]; }

void FloorheatClass::Zero() {
    FloorHeatType = 0;
    Factor1 = 1;
    Factor2 = 0.05f;
    Factor3 = 1;
    Factor4 = 1;
    FloorHeatFlag = BySecondIndex = ByFirstIndex = 0;
    for (auto& v : values_) v.Clear();
}

// The order differs from the basement record: both index flags come before the factors, and
// `FloorHeatFlag` sits between the second and third factor.
void FloorheatClass::Save(BinaryWriter& w) const {
    w.i16(FloorHeatType);
    w.i16(BySecondIndex);
    w.i16(ByFirstIndex);
    w.f32(Factor1);
    w.f32(Factor2);
    w.i16(FloorHeatFlag);
    w.f32(Factor3);
    w.f32(Factor4);
    for (const auto& v : values_) v.Save(w);
}

void FloorheatClass::load(BinaryReader& r) {
    FloorHeatType = r.i16();
    BySecondIndex = r.i16();
    ByFirstIndex = r.i16();
    Factor1 = r.f32();
    Factor2 = r.f32();
    FloorHeatFlag = r.i16();
    Factor3 = r.f32();
    Factor4 = r.f32();
    for (auto& v : values_) {
        v.load(r);
        v.SetMediaCurve();
    }
}

void GroundSlab_Class::Save(BinaryWriter& w) const {
    for (float v : {Slab1, Slab2, Slab3, Slab4, Slab5}) w.f32(v);
}

void GroundSlab_Class::load(BinaryReader& r) {
    for (float* v : {&Slab1, &Slab2, &Slab3, &Slab4, &Slab5}) *v = r.f32();
}

// `BaseType` and `BaseValue` are left out, so the target keeps its own. The basement and
// floor-heating copies are whole, curves and results included.
void BaseOfBuilding_Class::CopyOf(const BaseOfBuilding_Class& o) {
    Basement.CopyOf(o.Basement);
    Floorheat.CopyOf(o.Floorheat);
    GroundSlab.CopyOf(o.GroundSlab);
}

void BaseOfBuilding_Class::Save(BinaryWriter& w) const {
    Basement.Save(w);
    Floorheat.Save(w);
    GroundSlab.Save(w);
}

void BaseOfBuilding_Class::load(BinaryReader& r) {
    Basement.load(r);
    Floorheat.load(r);
    GroundSlab.load(r);
}

XX_WallPart_Class& BuildingSheild_Class::Wall(int i) {
    // The limit is the count, not the vector's size, which can be larger after the count was
    // lowered. A returned reference may dangle once `SetNrOfWall` grows the list or `load`
    // replaces it.
    if (i < 1 || i > nrOfWall_) SubscriptOutOfRange();
    return walls_[static_cast<std::size_t>(i - 1)];
}

void BuildingSheild_Class::SetNrOfWall(std::int16_t n) {
    if (n < 0) SubscriptOutOfRange();
    // The list never shrinks here: going from 5 to 3 and back to 5 brings parts 4 and 5 back with
    // their old contents.
    if (static_cast<std::size_t>(n) > walls_.size()) walls_.resize(static_cast<std::size_t>(n));
    nrOfWall_ = n;
}

void BuildingSheild_Class::Save(BinaryWriter& w) const {
    BaseOfBuilding.Save(w);
    w.i16(nrOfWall_);
    // Only the counted parts are written; those kept beyond the count stay out of the record.
    for (int i = 0; i < nrOfWall_; ++i) walls_[static_cast<std::size_t>(i)].Save(w);
    FurtherWall.Save(w);
}

void BuildingSheild_Class::load(BinaryReader& r) {
    // Read into a copy: a record cut short leaves this one as it was.
    BuildingSheild_Class read;
    read.BaseOfBuilding.load(r);
    const std::int16_t n = r.i16();
    if (n < 0) throw WordedFormatError(11068, "The record of the building's walls is damaged.");
    // Checked before the list is allocated, so a damaged count cannot ask for parts the data
    // cannot hold. The extra one is `FurtherWall`: 3 walls need room for 4 records.
    if (r.remaining() < (static_cast<std::size_t>(n) + 1) * XX_WallPart_Class::kRecordBytes)
        throw WordedFormatError(11068, "The record of the building's walls is damaged.");
    read.walls_.assign(static_cast<std::size_t>(n), XX_WallPart_Class());
    read.nrOfWall_ = n;
    for (auto& part : read.walls_) part.load(r);
    read.FurtherWall.load(r);
    // The base type, the ground-side temperature and the ground curves are
    // not part of the record.
    read.BaseOfBuilding.BaseType = BaseOfBuilding.BaseType;
    read.BaseOfBuilding.BaseValue = BaseOfBuilding.BaseValue;
    BaseOfBuilding.CopyOf(read.BaseOfBuilding);
    walls_ = std::move(read.walls_);
    nrOfWall_ = read.nrOfWall_;
    FurtherWall = read.FurtherWall;
}

// Steady state: the temperature is the sum of each conductance times the temperature on its far
// side, plus the gains, divided by the total conductance S. Floor heating adds one more
// conductance, `Hf`, towards its water.
BasementBalance BuildingSheild_Class::balance(int i, int j, int t, float indoor, bool floorHeat) {
    Basement_Class& b = BaseOfBuilding.Basement;
    Basement_Value_Class& v = b.Value(i, j);
    const float outdoor = static_cast<float>(t) / 2.0f;
    BasementBalance e;
    if (b.FloorFromArea == 1) {
        e.A = b.Area4.Area;
        e.Uf = b.Area4.U;
    } else {
        e.A = BaseOfBuilding.GroundSlab.Slab2;
        e.Uf = BaseOfBuilding.GroundSlab.Slab3;
    }
    // Air flows are per m² of floor, hence the factor A: a flow of 0.5 over 100 m² gives 0.5 *
    // 1.2156 * 100 = 60.78 W/K.
    e.H1 = v.AirFlow1 * 1215.6f / 1000 * e.A;
    e.H2 = v.AirFlow2 * 1215.6f / 1000 * e.A;
    const FloorheatClass& fh = BaseOfBuilding.Floorheat;
    if (floorHeat) {
        e.Hf = fh.Factor4 * e.A * fh.Factor1;
        // Only the unheated share of the floor conducts to the ground here; the heated share is
        // coupled to the water through `Hf` instead. With 100 m², U 0.3 and a share of 0.8, the
        // floor's ground term falls from 30 to 6 W/K.
        e.Hg = (1 - fh.Factor4) * e.A * e.Uf + b.Area3.UA;
    } else {
        e.Hg = e.Uf * e.A + b.Area3.UA;
    }
    e.S = e.H1 + e.H2 + b.Area1.UA + b.Area2.UA + e.Hg;
    // An index t outside -100..100 throws here, before any result is written.
    const float setTemp = v.SetTemp(t);
    // Outdoor air and the outer surfaces at the outdoor temperature; the
    // air from the building and the surfaces towards it at its indoor
    // temperature; the ground at the base's ground-side temperature.
    const float gains = (v.HeatGain1 + v.HeatGain2) * e.A;
    const float sum = indoor * e.H2 + outdoor * e.H1 + outdoor * b.Area1.UA + indoor * b.Area2.UA +
                      BaseOfBuilding.BaseValue * e.Hg + gains;
    // Nothing couples the basement to its surroundings: it is taken to be
    // at its low set temperature, with no floor-heating exchange either.
    if (std::fabs(e.S) < 0.0001f) {
        // Dividing by a sum this close to 0 would give a meaningless temperature. The returned
        // water temperature and floor-heating power keep their initial zeros.
        e.FreeTemp = e.Temp = v.SetTempLow;
        v.indoortemp(t) = e.Temp;
        v.HeatingPower(t) = 0;
        if (floorHeat) BaseOfBuilding.Floorheat.Value(i, j).HeatingPower(t) = 0;
        return e;
    }
    e.FreeTemp = sum / e.S;
    // The balance has no heater of its own: the basement is at the
    // temperature its surroundings (and its floor heating) give it, even
    // below the set temperature, so the window shows where it falls short.
    if (!floorHeat) {
        e.Temp = e.FreeTemp;
    } else {
        Floorheat_Value_Class& w = BaseOfBuilding.Floorheat.Value(i, j);
        float water = w.MediaTemp(t);
        // Any other `FloorHeatPart` uses the water temperature from the curve as it is. The test
        // on `Hf` keeps the division below from dividing by 0.
        if (w.FloorHeatPart == 1 && e.Hf > 0) {
            // The floor heating alone holds the set temperature, its water
            // within the curve's limits.
            water = setTemp + (e.S * setTemp - sum) / e.Hf;
            water = std::clamp(water, w.MediaTempMin, w.MediaTempMax);
            // Replaces the curve's entry with the water temperature actually used; `SetMediaCurve`
            // brings the curve value back.
            w.MediaTemp(t) = water;
        }
        // With S = 100, sum = 1000 and Hf = 100, holding 18 °C takes water at 18 + (1800 - 1000) /
        // 100 = 26 °C. This line then gives (1000 + 2600) / 200 = 18, and the power is 100 * (26 -
        // 18) = 800 W. If the clamp changed the water, the temperature misses the set value.
        e.Temp = (sum + e.Hf * water) / (e.S + e.Hf);
        e.WaterTemp = water;
        // Negative when the water is colder than the basement, as the floor then draws heat out.
        e.FloorHeatPower = e.Hf * (water - e.Temp);
        w.HeatingPower(t) = e.FloorHeatPower;
    }
    v.indoortemp(t) = e.Temp;
    v.HeatingPower(t) = 0;
    return e;
}

BasementBalance BuildingSheild_Class::TempOfBasement_NoFloorHeat(int i, int j, int t, float indoor) {
    return balance(i, j, t, indoor, false);
}

BasementBalance BuildingSheild_Class::TempOfBasement_FloorHeat(int i, int j, int t, float indoor) {
    return balance(i, j, t, indoor, true);
}

// Only type 1 selects floor heating. The two variants can also be called directly, and then do not
// look at the type.
float BuildingSheild_Class::TempOfBasement(int i, int j, int t, float indoor) {
    const bool floorHeat = BaseOfBuilding.Floorheat.FloorHeatType == 1;
    return (floorHeat ? TempOfBasement_FloorHeat(i, j, t, indoor) : TempOfBasement_NoFloorHeat(i, j, t, indoor)).Temp;
}

}  // namespace kd7
