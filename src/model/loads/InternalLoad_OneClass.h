#pragma once
// One internal heat source (lighting, persons, machines or display
// counters): its day and night average power, diversity factors, option
// states, shares, heat per person and an optional clock-time profile over
// the 24 hours of a day, which it can draw.
#include "platform/DrawingSurface.h"

#include <array>
#include <cstdint>

namespace kd7 {

class InternalLoad_OneClass {
public:
    static constexpr int kLastPoint = 255;

    // A new source: rows 0-8 h at 1, 8-18 h at 2, 18-24 h at 1.
    InternalLoad_OneClass();

    std::int16_t LoadKind = 0;   // kind 1..6 of the cell it was last read from or stored in
    std::int16_t ValueMode = 0;  // 0..5
    std::int16_t RefIndex = 0;
    std::int16_t TimeMode = 0;   // 0 standard day 08-18, 1 own clock times
    float UserElShare = 0;       // [%]
    float ZoneHeatShare = 0;     // [%]
    float NrOfPoints = 4;        // points of the profile including the start at 0 h
    float PersonHeat = 0;        // [W]

    // Indexed values; an index outside the bounds throws RangeError
    // ("Subscript out of range").
    float& Klockslag(int i);  // 0..255, hours
    float Klockslag(int i) const;
    float& MatrisValue(int i);  // 0..255, value of the row ending at Klockslag(i)
    float MatrisValue(int i) const;
    std::int16_t& Options(int i);  // 0..6
    std::int16_t Options(int i) const;
    float& Power_Average(int i);  // 0 24-hour mean, 1 day, 2 night
    float Power_Average(int i) const;
    float& Sammanlagring_Energy(int i);
    float Sammanlagring_Energy(int i) const;
    float& Sammanlagring_Power(int i);
    float Sammanlagring_Power(int i) const;
    float& Avg(int i);
    float Avg(int i) const;
    float& max(int i);
    float max(int i) const;
    float& min(int i);
    float min(int i) const;
    float ScaleTop() const { return mScaleTop; }

    // Copies the source's values (not Avg, max, min or the diagram's scale).
    void CopyOf(const InternalLoad_OneClass& other);
    // The profile diagram: background of the day parts, grid, the rows as
    // green bars with their outline, and the averages below the time axis.
    void DrawShema(DrawingSurface& picture);

    bool operator==(const InternalLoad_OneClass&) const = default;

private:
    std::array<std::int16_t, 7> mOptions{};
    std::array<float, 3> mPowerAverage{};
    std::array<float, 3> mEnergyFactor{};
    std::array<float, 3> mPowerFactor{};
    std::array<float, 256> mKlockslag{};
    std::array<float, 256> mMatrisValue{};
    std::array<float, 3> mAvg{};
    std::array<float, 3> mMax{};
    std::array<float, 3> mMin{};
    float mScaleTop = 0;

    // NrOfPoints as a count (0 for a value that is not a number or negative).
    int PointCount() const;
};

}  // namespace kd7
