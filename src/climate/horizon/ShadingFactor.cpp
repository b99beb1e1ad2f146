/*
 * Holds one horizon: its shading parts, the sky view they leave open and the factors derived from
 * it. Draw fills the sky with 1, lets each part shade it, then steps through the year and sums
 * sunlight with and without shading in paired counters, from which SetShadingFactors forms ratios
 * where 1 means unshaded. TempDistrube_SFT spreads the summer and winter factors over the
 * temperature classes, so those factors must be in place before it runs. Save and load keep the
 * same field order, and copies share the sky until one of them writes to it.
 */
#include "climate/horizon/ShadingFactor.h"
#include "platform/WordedError.h"

#include "base/FormatPattern.h"
#include "base/TextFields.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "base/SubscriptError.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <span>
#include <string>
#include <vector>
#include <tuple>

namespace kd7 {

namespace {
constexpr double kPi = SolarGeometry::Pi;
// The diffuse factor takes a fifth of the direct one: the single 1 - 0.8.
constexpr float kDirectShareOfDiffuse = 1.0f - 0.8f;
constexpr float kDiffuseShare = 0.8f;

[[noreturn]] void emptySlot() { throw KD7Error("Object variable or With block variable not set"); }

// Both ends are allowed: hi is the last valid index, not the number of entries.
void checkRange(int v, int lo, int hi) {
    if (v < lo || v > hi) SubscriptOutOfRange();
}

// Adds to a single-precision counter as the stored counters were summed.
void add(float& counter, double v) { counter = static_cast<float>(static_cast<double>(counter) + v); }

// The parts of the diffuse sky grid (3-degree steps) that each direction sees.
struct AzimuthRange {
    int from, to;
};
// Only the first count ranges are used. North needs two because its half of the sky lies on both
// sides of the -180/180 seam. Range ends are inclusive, so azimuth 0 counts for both east and
// west.
struct DirectionSky {
    AzimuthRange ranges[2];
    int count;
};
constexpr DirectionSky kDiffuseSky[5] = {
    {{{-180, 180}, {0, 0}}, 1},    // horizontal
    {{{-90, 90}, {0, 0}}, 1},      // south
    {{{-180, 0}, {0, 0}}, 1},      // east
    {{{0, 180}, {0, 0}}, 1},       // west
    {{{-180, -90}, {90, 180}}, 2}, // north
};

// These numbers are the rows of kDiffuseSky, the direction index of the counters and the rows of
// the factor table, with 0 for the horizontal surface; they must change together.
constexpr int kSouth = 1, kEast = 2, kWest = 3, kNorth = 4;

// Gives the pointer back on every way out of the calculation, the early return in manual mode and
// exceptions included.
class BusyPointer {
public:
    explicit BusyPointer(HorizonWindow& w) : w_(w) { w_.setBusy(true); }
    ~BusyPointer() { w_.setBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    HorizonWindow& w_;
};

// The class's numeric test: the whole text, blanks around it aside, is one
// number with an optional sign, one decimal point or comma and an exponent.
bool isNumericText(std::string_view t) {
    std::size_t i = 0, n = t.size();
    auto blank = [&](std::size_t k) { return t[k] == ' ' || t[k] == '\t'; };
    while (i < n && blank(i)) ++i;
    while (n > i && blank(n - 1)) --n;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    bool digits = false, point = false;
    // A second decimal sign ends the scan, so "1.000,5" stops at the comma and fails the last
    // test, while "1,5" passes.
    for (; i < n; ++i) {
        if (t[i] >= '0' && t[i] <= '9') digits = true;
        else if ((t[i] == '.' || t[i] == ',') && !point) point = true;
        else break;
    }
    // A sign or a decimal point alone is no number.
    if (!digits) return false;
    // D is accepted as an exponent letter beside E; an exponent without digits makes the whole
    // text invalid.
    if (i < n && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        bool expDigits = false;
        while (i < n && t[i] >= '0' && t[i] <= '9') { ++i; expDigits = true; }
        if (!expDigits) return false;
    }
    return i == n;
}

std::string percent(float density, char decimalSign) { return FormatPattern(density * 100.0f, "0", decimalSign); }
}  // namespace

// --- Creation, copies ---------------------------------------------------

// New horizons share one empty sky: it is copied only for a horizon that
// gets a sky of its own.
const SkyViewMatrix& ShadingFactor::SharedSky::Zero() {
    static const SkyViewMatrix zero;
    return zero;
}

// Gives a sky that belongs to this horizon alone, copying it first if others hold it too. Do not
// keep the reference across a copy of the horizon: the copy then shares the matrix, and a write
// through the old reference would change both.
SkyViewMatrix& ShadingFactor::SharedSky::mut() {
    if (!sky_) {
        sky_ = std::make_shared<SkyViewMatrix>();
    } else if (sky_.use_count() != 1) {
        sky_ = std::make_shared<SkyViewMatrix>(*sky_);
    } else {
        // The last other holder may have let go on another thread: its reads
        // come before these writes.
        std::atomic_thread_fence(std::memory_order_acquire);
    }
    return *sky_;
}

// When the sky is missing or shared, a new matrix is made with the value in it, which saves
// copying cells that would be overwritten at once. Other holders keep their old sky.
void ShadingFactor::SharedSky::fill(float v) {
    if (sky_.use_count() != 1) sky_ = std::make_shared<SkyViewMatrix>(v);
    else mut().fill(v);
}

// Slot 0 holds the base part that covers all directions; parts added by the user start at 1. Save,
// prepare and WriteParts throw when slot 0 is empty.
ShadingFactor::ShadingFactor() {
    parts_[0] = std::make_unique<ShadingFactorData>();
    ZeroShades();
}

// The delegated constructor sets up a valid horizon first, so CopyOf has slots to copy into.
ShadingFactor::ShadingFactor(const ShadingFactor& other) : ShadingFactor() { CopyOf(other); }

ShadingFactor& ShadingFactor::operator=(const ShadingFactor& other) {
    CopyOf(other);
    return *this;
}

// Moving hands over the parts, the base part included, so the source must be reset or assigned to
// before it is saved or calculated again.
ShadingFactor::ShadingFactor(ShadingFactor&&) noexcept = default;
ShadingFactor& ShadingFactor::operator=(ShadingFactor&&) noexcept = default;
ShadingFactor::~ShadingFactor() = default;

// --- Indexes and accessors ----------------------------------------------

std::size_t ShadingFactor::factorIndex(int kind, int direction, int period) {
    // The period runs fastest, then the direction, then the kind. Each index is checked on its
    // own, since a period that is too large would otherwise land unnoticed in the next direction's
    // entries.
    checkRange(kind, 0, Kinds - 1);
    checkRange(direction, 0, Directions - 1);
    checkRange(period, 0, Periods - 1);
    return static_cast<std::size_t>((kind * Directions + direction) * Periods + period);
}

std::size_t ShadingFactor::counterIndex(int kind, int direction, int period) {
    // The counters have their own number of directions, so an index made here must not be used on
    // the factors, or the other way round.
    checkRange(kind, 0, Kinds - 1);
    checkRange(direction, 0, CounterDirections - 1);
    checkRange(period, 0, Periods - 1);
    return static_cast<std::size_t>((kind * CounterDirections + direction) * Periods + period);
}

std::size_t ShadingFactor::classIndex(int kind, int direction, int temperatureClass) {
    // Classes are numbered from LowestClass, which is subtracted to start at 0. The classes of one
    // kind and direction lie next to each other; Save and load rely on this when they move them as
    // one span.
    checkRange(kind, 0, Kinds - 1);
    checkRange(direction, 0, Directions - 1);
    checkRange(temperatureClass, LowestClass, HighestClass);
    return static_cast<std::size_t>((kind * Directions + direction) * Classes + (temperatureClass - LowestClass));
}

std::size_t ShadingFactor::slot(int i) {
    checkRange(i, 0, MaxPart);
    return static_cast<std::size_t>(i);
}

float ShadingFactor::GetTotalCounter(int kind, int direction, int period) const {
    return totalCounter_[counterIndex(kind, direction, period)];
}
float ShadingFactor::GetShadeCounter(int kind, int direction, int period) const {
    return shadeCounter_[counterIndex(kind, direction, period)];
}
float ShadingFactor::GetSkyView(int azimuth, int altitude) const { return skyView_.get().at(azimuth, altitude); }
// Entry 0 is the declination of the day with the highest noon sun and entry 8 that of the lowest;
// Draw fills them.
float ShadingFactor::GetDecla(int i) const {
    checkRange(i, 0, 8);
    return decla_[static_cast<std::size_t>(i)];
}
// The horizon keeps ownership, and an empty slot gives null. The pointer is good only until the
// part is deleted, replaced or loaded over.
ShadingFactorData* ShadingFactor::Part(int i) { return parts_[slot(i)].get(); }
const ShadingFactorData* ShadingFactor::Part(int i) const { return parts_[slot(i)].get(); }
// Replaces the slot without touching NrOfPoint, so a caller that fills a new slot has to set the
// count as well.
void ShadingFactor::Part(int i, std::unique_ptr<ShadingFactorData> part) { parts_[slot(i)] = std::move(part); }
// The count is held as a single, the way it is filed, and leaves out the base part: with n parts
// the slots 0 to n are in use.
std::int16_t ShadingFactor::NrOfPart() const { return CInt(NrOfPoint); }
void ShadingFactor::NrOfPart(std::int16_t n) { NrOfPoint = n; }
float ShadingFactor::ShadingFactors(int kind, int direction, int period) const {
    return shadingFactors_[factorIndex(kind, direction, period)];
}
void ShadingFactor::ShadingFactors(int kind, int direction, int period, float value) {
    shadingFactors_[factorIndex(kind, direction, period)] = value;
}
float ShadingFactor::SFT(int kind, int direction, int temperatureClass) const {
    return sft_[classIndex(kind, direction, temperatureClass)];
}
void ShadingFactor::SFT(int kind, int direction, int temperatureClass, float value) {
    sft_[classIndex(kind, direction, temperatureClass)] = value;
}

// --- Parts ----------------------------------------------------------------

bool ShadingFactor::AddPart(const PointEditorView& window, const ShadingFactorData::NumberReader& numValue) {
    // Returns false when all slots are taken. The part is read completely before the count and the
    // slot change, so a read that throws leaves the horizon as it was.
    const int n = NrOfPart() + 1;
    if (n > MaxPart) return false;
    auto part = std::make_unique<ShadingFactorData>();
    part->PartNo = static_cast<std::int16_t>(n);
    part->ReadData(window, numValue);
    NrOfPoint = NrOfPoint + 1;
    parts_[slot(n)] = std::move(part);
    return true;
}

void ShadingFactor::DelPart(int n) {
    // The base part cannot be deleted, and a number outside the parts in use is ignored.
    if (NrOfPoint <= 0 || n <= 0 || n > NrOfPoint) return;
    const int top = NrOfPart();
    if (n < top) {
        // Closes the gap so that the used slots stay without holes, which the loops from 0 to n
        // depend on. Deleting part 2 of 3 moves part 3 into slot 2 and empties slot 3.
        for (int i = n; i <= top - 1; ++i) parts_[slot(i)] = std::move(parts_[slot(i + 1)]);
        parts_[slot(top)].reset();
    } else {
        parts_[slot(n)].reset();
    }
    NrOfPoint = NrOfPoint - 1;
}

void ShadingFactor::ReadPart(const PointEditorView& window, int n, const ShadingFactorData::NumberReader& numValue) {
    // Any filled slot can be read into, 0 for the base part included; an empty one is an error,
    // not a request to create a part.
    ShadingFactorData* part = Part(n);
    if (!part) emptySlot();
    part->ReadData(window, numValue);
}

void ShadingFactor::WritePart(PointEditorView& window, int n, std::string_view heading, char decimalSign) const {
    const ShadingFactorData* part = Part(n);
    if (!part) emptySlot();
    part->WriteData(window, heading, static_cast<std::int16_t>(n), decimalSign);
}

// Returns to an unshaded horizon with only the base part. The counters, the declinations,
// HorizonType and UseComponent keep their values. The text behind partName must not belong to one
// of the parts from 1 on, since these are freed before it is read.
void ShadingFactor::reset(std::string_view partName) {
    LatitudeRad = 0;
    Latitude = 0;
    HorizonActive = 0;
    Calculated = 1;
    NrOfPoint = 0;
    for (int i = 1; i <= MaxPart; ++i) parts_[slot(i)].reset();
    // Slot 0 can be empty after a move or after Part(0, null), so the base part is made again
    // here.
    if (!parts_[0]) parts_[0] = std::make_unique<ShadingFactorData>();
    ShadingFactorData& base = *parts_[0];
    base.reset(partName);
    HorizonName = "Horizont";
    // The base part goes all the way round, and its lower and upper edges coincide at 0 degrees,
    // which BaseDescription reports as no general shading.
    base.AngleLow = -180;
    base.AngleHigh = 180;
    base.TopAngleLow = base.TopAngleHigh = base.BottomAngleLow = base.BottomAngleHigh = 0;
    base.OpacTopAngleHigh = base.OpacTopAngleLow = base.OpacBottomAngleHigh = base.OpacBottomAngleLow = 1;
    ManualFactors = 0;
    skyView_.fill(1);
    shadingFactors_.fill(1);
    // The class factors become 0 here, whereas ZeroShades sets them to 1.
    sft_.fill(0);
}

void ShadingFactor::ZeroShades() {
    shadingFactors_.fill(1);
    sft_.fill(1);
}

// --- Factors typed by hand and per temperature class ----------------------

void ShadingFactor::SetFactor(const FactorTableView& window) {
    // Column of the table -> (kind, period).
    static constexpr int kKind[5] = {0, 2, 1, 2, 1};
    // Kind 1 is direct and 2 diffuse; period 1 is summer and 2 winter. Columns 1 to 4 are
    // therefore diffuse winter, direct winter, diffuse summer and direct summer, the order
    // WriteParts shows them in. Entry 0 is a filler because columns count from 1.
    static constexpr int kPeriod[5] = {0, 2, 2, 1, 1};
    // All twenty boxes are read before the first factor is written, so a conversion that throws
    // cannot leave the table half taken over. The factors of period 0 are not in the table and
    // stay as they are.
    float read[5][5];
    for (int i = 0; i <= 4; ++i)
        for (int col = 1; col <= 4; ++col) read[col][i] = CSng(NumValue(window.factorText(col, i)));
    for (int i = 0; i <= 4; ++i)
        for (int col = 1; col <= 4; ++col) sf(kKind[col], i, kPeriod[col]) = read[col][i];
}

// Chooses each class's factor by the share of the total that lies in that class and the ones below
// it: up to 0.2 the winter factor, from 0.8 the summer factor, and a straight line between. Share
// 0.35 gives w = 0.15 / 0.6 = 0.25, so summer 0.6 and winter 0.2 make 0.25 * 0.6 + 0.75 * 0.2 =
// 0.3.
void ShadingFactor::TempDistrube_SFT(std::span<const float, Classes> dayPart, std::span<const float, Classes> nightPart) {
    std::array<std::int32_t, Classes> cumulative{};
    std::int32_t s = 0;
    for (int k = 0; k < Classes; ++k) {
        // The running sum is made a whole number after every class, not once at the end, so
        // fractions in the input affect each step.
        s = CLng(static_cast<double>(s) + static_cast<double>(dayPart[static_cast<std::size_t>(k)]) +
                 static_cast<double>(nightPart[static_cast<std::size_t>(k)]));
        cumulative[static_cast<std::size_t>(k)] = s;
    }
    const std::int32_t total = s;
    // Thrown before any class factor is written, so the old ones survive an empty distribution.
    if (total == 0) throw KD7Error("Division by zero");
    for (int t = LowestClass; t <= HighestClass; ++t) {
        // The sum includes the class itself, so the highest class has share 1 and takes the summer
        // factor.
        const float f = static_cast<float>(static_cast<double>(cumulative[static_cast<std::size_t>(t - LowestClass)]) / total);
        for (int kind = 0; kind < Kinds; ++kind)
            for (int d = 0; d < Directions; ++d) {
                const float summer = sf(kind, d, 1), winter = sf(kind, d, 2);
                float v;
                if (f <= 0.2f) v = winter;
                else if (f >= 0.8f) v = summer;
                else {
                    const float w = static_cast<float>((static_cast<double>(f) - 0.2f) / 0.6f);
                    v = static_cast<float>(static_cast<double>(w) * summer + (1.0 - w) * winter);
                }
                sft_[classIndex(kind, d, t)] = v;
            }
    }
}

// --- The horizon section ----------------------------------------------------

void ShadingFactor::Save(BinaryWriter& file) const {
    // The count and every slot are checked before the first byte goes out, so an invalid horizon
    // does not leave a half-written section in the file.
    const int n = NrOfPart();
    if (n < 0 || n > MaxPart) SubscriptOutOfRange();
    for (int i = 0; i <= n; ++i)
        if (!parts_[slot(i)]) emptySlot();

    WriteCodedString(file, HorizonName);
    file.i16(0);  // an empty value, kept for the stored layout
    file.i16(UseComponent);
    // The count is filed as the single it is, not rounded; load rounds it again to find how many
    // parts follow. Parts 0 to n are written, one more than the count.
    file.f32(NrOfPoint);
    for (int i = 0; i <= n; ++i) parts_[slot(i)]->Save(file);
    file.i16(ManualFactors);
    file.i16(HorizonType);
    file.i16(Calculated);
    file.i16(HorizonActive);
    // Periods and classes alternate for each kind and direction, and below each total is followed
    // by its shade counter. Load reads in exactly this order, and its kTailBytes counts these
    // numbers, so a change here needs one in both places.
    for (int kind = 0; kind < Kinds; ++kind)
        for (int d = 0; d < Directions; ++d) {
            for (int p = 0; p < Periods; ++p) file.f32(shadingFactors_[factorIndex(kind, d, p)]);
            file.f32s(std::span<const float>(sft_).subspan(classIndex(kind, d, LowestClass), Classes));
        }
    for (int kind = 0; kind < Kinds; ++kind)
        for (int d = 0; d < CounterDirections; ++d)
            for (int p = 0; p < Periods; ++p) {
                file.f32(totalCounter_[counterIndex(kind, d, p)]);
                file.f32(shadeCounter_[counterIndex(kind, d, p)]);
            }
    file.f32s(skyView_.get().cells());
    file.f32(LatitudeRad);
    file.f32(Latitude);
    file.f32(SummerDecl);
    file.f32(WinterDecl);
    for (float v : decla_) file.f32(v);
}

namespace {
// The one self-describing value of the section: a type code and its data.
void skipStoredValue(BinaryReader& file) {
    // Save writes type 0, which has no data behind it. The other known types are stepped over by
    // their width so that the fields after them are still found; an unknown type has no known
    // width and ends the load.
    const std::int16_t type = file.i16();
    switch (type) {
        case 0: case 1: return;                 // empty, null
        case 17: file.skip(1); return;          // byte
        case 2: case 11: file.skip(2); return;  // integer, boolean
        case 3: case 4: file.skip(4); return;   // long, single
        case 5: case 6: case 7: file.skip(8); return;  // double, currency, date
        case 8: file.skip(file.u16()); return;  // text with its length
        default: throw WordedFormatError(19217, "Corrupt horizon section");
    }
}
}  // namespace

void ShadingFactor::load(BinaryReader& file) {
    // The head and the parts are read aside. Behind them the section holds
    // only numbers of fixed width; once the data is known to hold them all,
    // nothing can fail and they are read into place. A section that ends
    // early or is corrupt leaves this horizon as it was, and the horizon's
    // tables (the sky view alone is 131 kB) are not copied to make sure.
    constexpr std::size_t kTailBytes =
        4 * 2 + 4 * (std::size_t{Kinds} * Directions * (Periods + Classes)) +
        4 * 2 * (std::size_t{Kinds} * CounterDirections * Periods) +
        4 * (std::size_t{SkyViewMatrix::Azimuths} * SkyViewMatrix::Altitudes) + 4 * 4 + 4 * std::tuple_size_v<decltype(decla_)>;
    // Kept so that a failed load puts the reader back at the start of the section before the
    // exception goes on.
    const std::size_t start = file.position();
    std::string name;
    std::int16_t use = 0;
    float points = 0;
    int n = 0;
    std::vector<std::unique_ptr<ShadingFactorData>> parts;
    try {
        name = ReadCodedString(file);
        skipStoredValue(file);
        use = file.i16();
        points = file.f32();
        const double rounded = RoundHalfEven(points);
        // Written as a negated test so that NaN, which fails every comparison, is refused along
        // with negative and too large counts.
        if (!(rounded >= 0 && rounded <= MaxPart)) throw WordedFormatError(19217, "Corrupt horizon section");
        n = static_cast<int>(rounded);
        for (int i = 0; i <= n; ++i) {
            parts.push_back(std::make_unique<ShadingFactorData>());
            parts.back()->load(file);
        }
        // This is the last point that may refuse the data, and the horizon has not been changed
        // yet. A field added to the reads below must be added to kTailBytes too, or a short
        // section could fail halfway through.
        if (file.remaining() < kTailBytes) throw WordedFormatError(19110, "Unexpected end of file");
    } catch (...) {
        file.seek(start);
        throw;
    }
    HorizonName = std::move(name);
    UseComponent = use;
    NrOfPoint = points;
    for (int i = 0; i <= n; ++i) parts_[slot(i)] = std::move(parts[static_cast<std::size_t>(i)]);
    // Parts that the horizon had before the load and that lie beyond the new count must not
    // remain.
    for (int i = n + 1; i <= MaxPart; ++i) parts_[slot(i)].reset();
    ManualFactors = file.i16();
    HorizonType = file.i16();
    Calculated = file.i16();
    HorizonActive = file.i16();
    for (int kind = 0; kind < Kinds; ++kind)
        for (int d = 0; d < Directions; ++d) {
            for (int p = 0; p < Periods; ++p) shadingFactors_[factorIndex(kind, d, p)] = file.f32();
            file.f32s(std::span<float>(sft_).subspan(classIndex(kind, d, LowestClass), Classes));
        }
    for (int kind = 0; kind < Kinds; ++kind)
        for (int d = 0; d < CounterDirections; ++d)
            for (int p = 0; p < Periods; ++p) {
                totalCounter_[counterIndex(kind, d, p)] = file.f32();
                shadeCounter_[counterIndex(kind, d, p)] = file.f32();
            }
    // A horizon never drawn is filed with a sky of +0 cells: kept without
    // storage, as a new horizon's is.
    constexpr std::size_t skyBytes = 4 * std::size_t{SkyViewMatrix::Azimuths} * SkyViewMatrix::Altitudes;
    if (file.zerosAhead(skyBytes)) {
        skyView_.clear();
        file.skip(skyBytes);
    } else {
        file.f32s(skyView_.mut().cells());
    }
    LatitudeRad = file.f32();
    Latitude = file.f32();
    SummerDecl = file.f32();
    WinterDecl = file.f32();
    for (float& v : decla_) v = file.f32();
}

// Copies everything that is filed, but not the progress display or the stop request, which belong
// to a running calculation.
void ShadingFactor::CopyOf(const ShadingFactor& source) {
    if (&source == this) return;
    // The count is checked before anything is changed, so a source with an invalid count leaves
    // this horizon alone.
    const int m = source.NrOfPart();
    if (m < 0 || m > MaxPart) SubscriptOutOfRange();
    UseComponent = source.UseComponent;
    HorizonName = source.HorizonName;
    HorizonActive = source.HorizonActive;
    ManualFactors = source.ManualFactors;
    HorizonType = source.HorizonType;
    Calculated = source.Calculated;
    for (int i = m + 1; i <= MaxPart; ++i) parts_[slot(i)].reset();
    NrOfPoint = static_cast<float>(m);
    for (int i = 0; i <= m; ++i) {
        const ShadingFactorData* from = source.Part(i);
        auto& to = parts_[slot(i)];
        if (!from) {
            to.reset();
            continue;
        }
        // A part already in the slot is reused, which saves an allocation on repeated copies; an
        // empty source slot stays empty in the copy.
        if (!to) to = std::make_unique<ShadingFactorData>();
        to->CopyOf(*from);
    }
    shadingFactors_ = source.shadingFactors_;
    // The class factors are most of what is copied (14 kB), and a run's copy
    // of a horizon mostly holds the factors already (a run copies the
    // project's horizons every time): written only when a byte differs, so
    // that the result is the copy, -0, +0 and NaNs as they were.
    if (std::memcmp(sft_.data(), source.sft_.data(), sizeof sft_) != 0) sft_ = source.sft_;
    totalCounter_ = source.totalCounter_;
    shadeCounter_ = source.shadeCounter_;
    // Only the hold on the matrix is copied. The cells are duplicated when either horizon next
    // writes through mut().
    skyView_ = source.skyView_;
    LatitudeRad = source.LatitudeRad;
    Latitude = source.Latitude;
    SummerDecl = source.SummerDecl;
    WinterDecl = source.WinterDecl;
    decla_ = source.decla_;
}

void ShadingFactor::WriteParts(FactorTableView& window, PartListView& list, char decimalSign, const Texts& texts) const {
    list.clear();
    const int n = NrOfPart();
    // The base part comes first, so items are added in slot order, beginning with part 0.
    for (int i = 0; i <= n; ++i) {
        const ShadingFactorData* part = Part(i);
        if (!part) emptySlot();
        list.addItem(TextWith(texts, 18100, "%1 %2 grader till %3 grader ",
                              {part->Name, GeneralText(part->AngleLow, decimalSign),
                               GeneralText(part->AngleHigh, decimalSign)}));
    }
    // Uses the same columns as SetFactor. The texts carry four decimals, so reading them back
    // gives the rounded factors.
    for (int i = 0; i <= 4; ++i) {
        window.setFactorText(1, i, FormatPattern(shadingFactors_[factorIndex(2, i, 2)], "0.0000", decimalSign));
        window.setFactorText(2, i, FormatPattern(shadingFactors_[factorIndex(1, i, 2)], "0.0000", decimalSign));
        window.setFactorText(3, i, FormatPattern(shadingFactors_[factorIndex(2, i, 1)], "0.0000", decimalSign));
        window.setFactorText(4, i, FormatPattern(shadingFactors_[factorIndex(1, i, 1)], "0.0000", decimalSign));
    }
}

// --- Descriptions -------------------------------------------------------------

std::string ShadingFactor::PointDescription(int n, char decimalSign, const Texts& texts) const {
    const ShadingFactorData* p = Part(n);
    // An empty slot gives a sentence instead of an error, unlike WritePart and BaseDescription; a
    // number outside the slots still throws.
    if (!p) return TextWith(texts, 14065, "Del %1 är ej definierad!", {std::to_string(n)});
    auto num = [&](float v) { return GeneralText(v, decimalSign); };
    // The shading at one end of the part: its lower and upper edge.
    auto edge = [&](float bottom, float opacBottom, float top, float opacTop) {
        return TextWith(texts, 14067,
                        "skuggar delen från en höjdvinkel på %1 grader med en skuggningseffekt på %2% till en "
                        "höjdvinkel på %3 grader med en skuggningseffekt på %4%",
                        {num(bottom), percent(opacBottom, decimalSign), num(top), percent(opacTop, decimalSign)});
    };
    return TextWith(texts, 14066, "Del %1: Från vädersträcksvinkel %2 %3, till vädersträcksvinkel %4 %5.",
                    {std::to_string(n), num(p->AngleLow),
                     edge(p->BottomAngleLow, p->OpacBottomAngleLow, p->TopAngleLow, p->OpacTopAngleLow),
                     num(p->AngleHigh),
                     edge(p->BottomAngleHigh, p->OpacBottomAngleHigh, p->TopAngleHigh, p->OpacTopAngleHigh)});
}

std::string ShadingFactor::BaseDescription(char decimalSign, const Texts& texts) const {
    const ShadingFactorData* p = Part(0);
    if (!p) emptySlot();
    // Equal edges leave no band to shade. Only the values at the low end are looked at, as the
    // base part is described as the same for all directions.
    if (p->BottomAngleLow == p->TopAngleLow)
        return TextOrDefault(texts, 14063, "Ingen generell skuggning för alla väderstreck.");
    return TextWith(texts, 14064,
                    "Grundskuggning mot alla väderstreck skuggar delen från en höjvinkel på %1 grader med en "
                    "skuggningseffekt på %2% till en höjvinkel på %3 grader med en skuggningseffekt på %4%.",
                    {GeneralText(p->BottomAngleLow, decimalSign), percent(p->OpacBottomAngleLow, decimalSign),
                     GeneralText(p->TopAngleLow, decimalSign), percent(p->OpacTopAngleLow, decimalSign)});
}

// --- Progress -------------------------------------------------------------------

void ShadingFactor::SetAct(UserDialogs& ui, float v, std::string_view title) {
    // The sign and size of v choose the action: zero or less opens a display with -v as its total,
    // 256 closes it, and other values move it. Draw opens with -100 for a total of 100. A step of
    // exactly 256 can therefore not be shown.
    if (v <= 0) {
        progressTotal_ = CLng(-static_cast<double>(v));
        progress_ = ui.progress(title);
        progress_->setValue(0, progressTotal_ > 0 ? progressTotal_ : 1);
    } else if (v == 256) {
        progress_.reset();
    } else if (progress_) {
        // A display opened with total 0 has no scale to move on and is shown full; otherwise a
        // step beyond the total is held at the total.
        if (progressTotal_ == 0) progress_->setValue(1, 1);
        else progress_->setValue(std::min<double>(v, progressTotal_), progressTotal_);
    }
    // The stop request is stored in runV_ because the display, and its answer with it, is gone
    // once 256 has closed it.
    if (progress_ && progress_->cancelRequested()) runV_ = true;
}

bool ShadingFactor::cancelRequested() const { return runV_ || (progress_ && progress_->cancelRequested()); }

// --- The calculation over the year ----------------------------------------------

bool ShadingFactor::prepare(HorizonWindow& window, float firstProgress, UserDialogs& ui, bool report) {
    // A silent run keeps an earlier stop request and shows nothing; only a reporting run starts
    // afresh.
    if (report) runV_ = false;
    if (window.manualChecked()) {
        if (report) window.setManualModeVisible(true);
        // Leaves before the sky and the counters are cleared, so factors typed by hand and the
        // last sky stay in place.
        return false;
    }
    if (report) {
        window.setManualModeVisible(false);
        SetAct(ui, firstProgress, window.progressTitle());
    }
    // The sky starts fully open, and the parts then work on it in slot order, the base part first.
    // An empty slot throws with the sky only partly shaded.
    skyView_.fill(1);
    if (report) SetAct(ui, 1);
    const int n = NrOfPart();
    for (int i = 0; i <= n; ++i) {
        ShadingFactorData* part = Part(i);
        if (!part) emptySlot();
        part->SetSky(skyView_.mut());
    }
    if (report) {
        SetAct(ui, 2);
        SetAct(ui, 3);
    }
    // addSunHour only adds, so sums left from an earlier run would mix into the new factors.
    totalCounter_.fill(0);
    shadeCounter_.fill(0);
    return true;
}

void ShadingFactor::Zero_(HorizonWindow& window, std::int16_t /*flag*/, UserDialogs& ui) {
    prepare(window, -13, ui, window.name() != "HorizontalShadingPrint");
}

bool ShadingFactor::Draw(HorizonWindow& window, std::int16_t coarse, float climateLatitude, UserDialogs& ui) {
    BusyPointer busy(window);
    // The outside horizon component is not used: the calculation is always
    // the built-in one below, whatever UseComponent holds.
    runV_ = false;
    // Manual mode counts as finished, not as stopped: the typed factors stand.
    if (!prepare(window, -100, ui, true)) return true;

    Latitude = climateLatitude;
    LatitudeRad = CSng(Latitude / 180.0 * kPi);

    // The days of the highest and the lowest noon sun.
    double highest = 0, lowest = 10000;
    // The lowest search starts above any possible altitude. Both comparisons are strict, so the
    // first of several equal days wins, such as the first day on which the sun stays down at noon.
    int highDay = 170, lowDay = 365;
    for (int day = 1; day <= 365; ++day) {
        const float declination = CSng(Declination(day));
        const double noon = max(0, Altitude(declination, LatitudeRad, 0));
        if (noon > highest) { highest = noon; highDay = day; }
        if (noon < lowest) { lowest = noon; lowDay = day; }
    }
    SetAct(ui, 4);
    SummerDecl = CSng(Declination(highDay));
    WinterDecl = CSng(Declination(lowDay));
    decla_[0] = SummerDecl;
    decla_[8] = WinterDecl;
    // The steps are 365 / 16, about 22.8 days, so the nine values span half a year. With highDay
    // 172, entry 1 is day 195 and entry 7 day 332.
    for (int i = 1; i <= 7; ++i) decla_[static_cast<std::size_t>(i)] = CSng(Declination(CLng(highDay + 365.0 / 16 * i)));

    // Every second day is enough because the factors are ratios of two sums over the same days.
    for (int day = 1; day <= 365; day += 2) {
        if (cancelRequested()) {
            runV_ = true;
            break;
        }
        int period = 0;
        // Each season is a window of 36 days. With lowDay 355 winter runs from day 338 to the end
        // of the year and, by the second test, from day 1 to day 8. Days in neither window go to
        // period 0.
        if ((lowDay - 17 <= day && day <= lowDay + 18) || day <= lowDay + 18 - 365) period = 2;
        else if (highDay - 17 <= day && day <= highDay + 18) period = 1;
        SetAct(ui, static_cast<float>(day / 3.65));
        // The day's declination is kept apart: SummerDecl keeps the
        // highest-sun day's, which the horizon stores.
        const float declination = CSng(Declination(day));
        for (int hour = 0; hour <= 24; ++hour) addSunHour(declination, hour, period);
    }
    SetAct(ui, 5);
    // Also runs after a stop, on the days summed so far; the false result tells the caller that
    // the factors do not cover the year.
    SetShadingFactors();
    // Drawn before the display is closed, since the drawing reports its progress through SetAct as
    // well.
    if (window.name() == "HorizontalShading") DRAW_(window, coarse);
    SetAct(ui, 256);
    return !runV_;
}

// Adds one hour of one day to the counters of period p. The hour angle also serves as the azimuth:
// 15 o'clock gives h = 45 and column a = 225, with 180 as south, and hours 0 to 24 cover columns 0
// to 360.
void ShadingFactor::addSunHour(float declination, int hour, int p) {
    const int h = (hour - 12) * 15;  // hour angle, degrees
    const int a = h + 180;           // sun azimuth column
    const float alpha = Altitude(declination, LatitudeRad, CSng(h / 180.0 * kPi));
    // Picks the one-degree altitude cell, held within 0 to 90. An altitude of 0.5 radians is 28.65
    // degrees, 29.07 with the offset, and so cell 29; with this offset 28.1 degrees also goes to
    // cell 29.
    const int e = static_cast<int>(min(90, RoundHalfEven(max(0, alpha / kPi * 180 + 0.42))));
    // This is the sine of the altitude, the share of a beam that falls on a horizontal surface. It
    // also weights the diffuse sums, so hours with a high sun count for more.
    const double s = std::cos(kPi / 2 - alpha);
    if (alpha <= 0) return;

    const float sunSky = skyView_.get().at(a, e);
    // In each pair, total takes the light without a horizon and shade the part the sky lets
    // through, so shade divided by total is the factor.
    add(total(1, 0, p), s);
    add(shade(1, 0, p), s * sunSky);

    for (int d = 0; d <= 4; ++d) {
        float& t = total(2, d, p);
        float& sh = shade(2, d, p);
        const DirectionSky& range = kDiffuseSky[d];
        for (int r = 0; r < range.count; ++r)
            for (int z = range.ranges[r].from; z <= range.ranges[r].to; z += 3)
                for (int y = 0; y <= 90; y += 3) {
                    // The weight grows from 1 at the horizon to 2 in the zenith, 1.5 at 45
                    // degrees. The same weight goes into both sums, so an evenly open sky of 0.5
                    // gives a ratio of 0.5 whatever the weights are.
                    const float w = static_cast<float>(1 + y / 90.0);
                    add(t, s * w);
                    add(sh, s * static_cast<float>(w * skyView_.get().cell(z + 180, y)));
                }
    }

    auto facade = [&](int f, float c) {
        add(total(1, f, p), c);
        add(shade(1, f, p), static_cast<float>(static_cast<double>(sunSky) * c));
    };
    // These are the sizes of the sun direction's components across each facade, from the azimuth
    // alone. At 15 o'clock, a = 225, both eastWest and south are 0.71.
    const float eastWest = static_cast<float>(std::fabs(std::cos((a + 90) * kPi / 180)));
    const float south = static_cast<float>(std::fabs(std::cos(a * kPi / 180)));
    const float north = static_cast<float>(std::fabs(std::cos((a - 180) * kPi / 180)));
    // The sun reaches two neighbouring facades at a time. At the limits, 6, 12 and 18 o'clock, the
    // component that changes sides is practically 0, so it does not matter which branch takes the
    // hour.
    if (h < -90) {
        facade(kEast, eastWest);
        facade(kNorth, north);
    } else if (h < 0) {
        facade(kEast, eastWest);
        facade(kSouth, south);
    } else if (h < 90) {
        facade(kWest, eastWest);
        facade(kSouth, south);
    } else {
        facade(kWest, eastWest);
        facade(kNorth, north);
    }
}

// Turns the counters into factors. Period 0 of the counters holds only the days outside both
// seasons, while period 0 of the factors stands for the whole year and is made from all three
// sums.
void ShadingFactor::SetShadingFactors() {
    auto ratio = [](float s, float t) { return static_cast<float>(static_cast<double>(s) / t); };
    // A sky ratio of 0.75 with a direct factor of 0.5 gives 0.8 * 0.75 + 0.2 * 0.5 = 0.7.
    auto diffuse = [](float r, float direct) {
        return static_cast<float>(static_cast<double>(kDiffuseShare) * r +
                                  static_cast<double>(kDirectShareOfDiffuse) * direct);
    };
    for (int j = 0; j <= 4; ++j) {
        // Direct.
        const float t1 = static_cast<float>(static_cast<double>(total(1, j, 1)) + total(1, j, 0)) + total(1, j, 2);
        const float s1 = static_cast<float>(static_cast<double>(shade(1, j, 1)) + shade(1, j, 0)) + shade(1, j, 2);
        // The yearly factor comes first because a season without sun on this surface falls back on
        // it; with no sun all year the factor is 1, unshaded. This also keeps the divisions away
        // from zero.
        sf(1, j, 0) = t1 > 0 ? ratio(s1, t1) : 1.0f;
        for (int p = 1; p <= 2; ++p)
            sf(1, j, p) = total(1, j, p) > 0 ? ratio(shade(1, j, p), total(1, j, p)) : sf(1, j, 0);
        // Diffuse, with a fifth of the direct factor.
        const float t2 = static_cast<float>(static_cast<double>(total(2, j, 1)) + total(2, j, 0)) + total(2, j, 2);
        const float s2 = static_cast<float>(static_cast<double>(shade(2, j, 1)) + shade(2, j, 0)) + shade(2, j, 2);
        // Needs the direct factor of the same period, so the direct block above has to run first.
        sf(2, j, 0) = t2 > 0 ? diffuse(ratio(s2, t2), sf(1, j, 0)) : 1.0f;
        for (int p = 1; p <= 2; ++p)
            sf(2, j, p) = total(2, j, p) > 0 ? diffuse(ratio(shade(2, j, p), total(2, j, p)), sf(1, j, p)) : sf(2, j, 0);
    }
}

// --- Sun and horizon helpers --------------------------------------------------------

float ShadingFactor::CosZenith(float declination, float latitude, float hourAngle) {
    // All angles are in radians. Latitude 60 and declination 23.45 degrees at noon give 0.345 +
    // 0.459 = 0.803, the cosine of a zenith angle of 36.55 degrees.
    const double d = declination, f = latitude, h = hourAngle;
    const float a = static_cast<float>(std::sin(d) * std::sin(f));
    const float b = static_cast<float>(std::cos(h) * std::cos(d) * std::cos(f));
    return static_cast<float>(static_cast<double>(a) + b);
}

float ShadingFactor::Altitude(float declination, float latitude, float hourAngle) {
    // With the sun in the zenith the rounded cosine can come out a hair
    // above 1; it is the zenith all the same.
    return ArcSin(std::min(1.0f, CosZenith(declination, latitude, hourAngle)));
}

float ShadingFactor::Zenith(float declination, float latitude, float hourAngle) {
    return ArcCos(CosZenith(declination, latitude, hourAngle));
}

float ShadingFactor::TanAzimuth(float declination, float latitude, float hourAngle) {
    const double d = declination, f = latitude, h = hourAngle;
    const float p1 = static_cast<float>(std::cos(h) * std::sin(f));
    const float p2 = static_cast<float>(std::tan(d) * std::cos(f));
    double den = static_cast<double>(p1) - p2;
    // A denominator of exactly 0 means an azimuth at right angles to the meridian. The tiny value
    // gives a huge tangent that still fits a single, and 0 when the sine is 0 as well.
    if (den == 0) den = 1e-20;
    return static_cast<float>(std::sin(h) / den);
}

float ShadingFactor::Azimuth(float a, float b, float c, std::int16_t flag) {
    // The test is negated so that NaN in c also returns 0.
    if (flag != 1 || !(c >= 0)) return 0;
    const bool crossed = (static_cast<double>(b) - a) * b < 0;
    const double tanB = std::tan(static_cast<double>(b));
    // A tangent of 0 is ruled out before the division.
    const bool beyond = tanB != 0 && std::fabs(c) >= ArcCos(std::tan(static_cast<double>(a)) / tanB);
    // The result is pi when exactly one of the two conditions holds, and 0 when both or neither
    // do. With a = 0.4 and b = 1 the limit is 1.296, so c = 1.5 gives pi and c = 1 gives 0.
    return crossed != beyond ? static_cast<float>(kPi) : 0.0f;
}

float ShadingFactor::HAngle(float azimuth) const {
    double result = 0;
    const int n = NrOfPart();
    for (int i = 1; i <= n; ++i) {
        const ShadingFactorData* p = Part(i);
        if (!p || !(p->AngleLow <= azimuth && azimuth <= p->AngleHigh)) continue;
        double top = p->TopAngleLow;
        // The upper edge runs straight between the ends of the part: from 10 degrees at azimuth 0
        // to 30 at 90 it is 20 at 45. A part without width keeps its low-end value, which avoids
        // dividing by zero.
        if (p->AngleHigh != p->AngleLow)
            top += (static_cast<double>(p->TopAngleHigh) - p->TopAngleLow) * (azimuth - p->AngleLow) /
                   (static_cast<double>(p->AngleHigh) - p->AngleLow);
        result = min(result, top);
    }
    return static_cast<float>(result);
}

// Shifts an angle by whole turns into the range: 190 becomes -170 for -180 to 180. The range
// should span at least 360 degrees; in a narrower one the second loop can lift the angle above
// upper again.
double ShadingFactor::vink(double angle, double lower, double upper) {
    if (!std::isfinite(angle)) return angle;
    // Taking 360 from a very large number may not change it at all, and the loops below would
    // never end; the remainder brings it down first. Infinity and NaN have already been returned.
    if (std::fabs(angle) > 1e9) angle = std::fmod(angle, 360.0);
    while (angle > upper) angle -= 360;
    while (angle < lower) angle += 360;
    return angle;
}

void ShadingFactor::checktemp(float& temperature) {
    // Limits the caller's variable in place to 0 to 500. NaN passes both tests and stays.
    if (temperature > 500) temperature = 500;
    if (temperature < 0) temperature = 0;
}

// --- Auxiliary routines -------------------------------------------------------------

double ShadingFactor::NumValue(std::string_view text) {
    // Empty text and text that is not wholly a number, such as "12 m", count as 0 rather than as
    // an error.
    if (text.empty() || !isNumericText(text)) return 0;
    std::string t(text);
    // Either decimal sign may be typed, so "1,5" and "1.5" both give 1.5.
    std::replace(t.begin(), t.end(), ',', '.');
    return Val(t);
}

float ShadingFactor::PartOB(double a, double b, double c, double d, double e) {
    // Nearly equal d and e leave nothing to interpolate, and a c near 0 must not be divided by;
    // both cases give d.
    if (std::fabs(d - e) < 1e-20 || std::fabs(c) < 1e-20) return static_cast<float>(d);
    if (a > b) return CSng(d + (a - b) / c * (e - d));
    return CSng(e + (b - a) / c * (d - e));
}

bool ShadingFactor::operator==(const ShadingFactor& o) const {
    // Numbers are compared exactly, without tolerance, and NaN differs even from itself. The
    // progress display and the stop request are not part of the comparison.
    if (UseComponent != o.UseComponent || NrOfPoint != o.NrOfPoint || HorizonType != o.HorizonType ||
        HorizonActive != o.HorizonActive || Calculated != o.Calculated || ManualFactors != o.ManualFactors ||
        HorizonName != o.HorizonName || SummerDecl != o.SummerDecl || WinterDecl != o.WinterDecl ||
        Latitude != o.Latitude || LatitudeRad != o.LatitudeRad)
        return false;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const auto& a = parts_[i];
        const auto& b = o.parts_[i];
        // Every slot is compared, also those beyond the count: a slot has to be filled in both
        // horizons or empty in both.
        if (static_cast<bool>(a) != static_cast<bool>(b)) return false;
        if (a && !(*a == *b)) return false;
    }
    return shadingFactors_ == o.shadingFactors_ && sft_ == o.sft_ && skyView_ == o.skyView_ &&
           totalCounter_ == o.totalCounter_ && shadeCounter_ == o.shadeCounter_ && decla_ == o.decla_;
}

}  // namespace kd7
