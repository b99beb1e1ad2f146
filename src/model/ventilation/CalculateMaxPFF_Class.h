#pragma once
// The project's break-point set `CalculateMaxPFF_Class`: how much power a
// heat source can take from outdoor air, a liquid, or a power given directly,
// as the outdoor temperature changes. One point the year round (mode 0), a
// winter and a summer point (mode 1), or break points by outdoor temperature
// (mode 2). A point's power is its own `CalculatePointMaxPFF_Class::Calculate`
// for the set's medium and units. The set is a value: copies are independent.
#include "model/ventilation/CalculatePointMaxPFF_Class.h"
#include "platform/BinaryIO.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kd7 {

class CalculateMaxPFF_Class {
public:
    static constexpr int kMaxPoints = 255;
    static constexpr int kMedia = 3, kFlowSorts = 2, kDefrostingSorts = 2, kResultSorts = 2;

    // 0 air (humidity and defrosting), 1 a liquid (flow, temperatures,
    // efficiency), 2 the power typed per point.
    std::int16_t Media = 0;
    std::int16_t Flowsort = 0;        // 0 l/s per m² floor, 1 m³/h
    std::int16_t DefrostingSort = 0;  // 0 minutes per hour, 1 share of the time
    std::int16_t ResultSort = 0;      // 0 kW, 1 W/m² floor
    std::int16_t Mode = 0;            // 0 one point, 1 winter and summer, 2 break points

    // The default set: one winter point at the point's defaults.
    CalculateMaxPFF_Class();

    std::int16_t NrOfPoint() const { return static_cast<std::int16_t>(points_.size()); }
    // 1..255 points; points that stay keep their records, new ones are new points.
    void SetNrOfPoint(int n);
    // Point i (0-based); an index outside 0..NrOfPoint-1 is an error (std::out_of_range).
    CalculatePointMaxPFF_Class& Point(int i) { return points_.at(static_cast<std::size_t>(i)); }
    const CalculatePointMaxPFF_Class& Point(int i) const { return points_.at(static_cast<std::size_t>(i)); }
    bool HasPoint(int i) const { return i >= 0 && i < NrOfPoint(); }

    void CopyOf(const CalculateMaxPFF_Class& other) { *this = other; }
    // By ascending outdoor temperature; equal temperatures keep their order,
    // and each point moves with all its fields.
    void Sort();
    // Works out point i's power for the medium and units, stores it in its
    // Result and returns it as "0.00". With medium 2 the typed Result stands.
    // A point the set does not hold gives "-" and changes nothing.
    std::string Calculate(int i, float floorArea);
    void CalculateAll(float floorArea);

    // The points in ascending order (equal neighbours allowed).
    bool InOrder() const;

    // The set's own section of the project file.
    void Write(BinaryWriter& out) const;
    // Whole or not at all: a short or bad section throws FormatError and
    // leaves the set as it was.
    void Read(BinaryReader& in);

    bool operator==(const CalculateMaxPFF_Class& o) const;

private:
    std::vector<CalculatePointMaxPFF_Class> points_;
};

}  // namespace kd7
