#pragma once
// The combined regulation check of a building calculated in parts: area
// zones (each a calculation of its own, with its own floor area) over time
// zones (periods of the year with their share of the time). `BBR_Zon_Class`
// is the snapshot of one calculated check; `BBR_Zoner_Class` keeps 26 × 26
// of them and combines them (`Distrubute`): within a time zone the area
// zones are averaged by floor area, and the time zones are added by their
// time shares into cell (0, 0).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

class BBR_Class;

class BBR_Zon_Class {
public:
    // The zone figures, in their order; the last nine are the solar-cell
    // split, which is taken with the snapshot but not combined.
    static constexpr int kFigures = 51;
    static constexpr int kSolarSplit = 9;
    static std::string_view FigureName(int i);

    float tid = 0, Area = 0, TotalTid = 0;
    float TotalArea = 0;  // the zone's heated floor area, m²

    // Every figure and the bookkeeping to 0.
    void ReSetZone();
    // The snapshot of a calculated check of a building of `totalArea` m².
    void SetZone(const BBR_Class& check, float totalArea);
    // The combined figures into `check`'s fields of the same names (the two
    // solar-cell figures into its "_Tot" fields), so that what shows a check
    // shows the combination; the solar-cell split and every other field stay.
    void PutInto(BBR_Class& check) const;
    // f += data.f × part for the bookkeeping (but `TotalArea`) and every
    // figure but the solar-cell split. The two differ only in what the
    // caller passes.
    void TimePartOfData(float part, const BBR_Zon_Class& data) { Add(part, data); }
    void AreaPartOfData(float part, const BBR_Zon_Class& data) { Add(part, data); }

    // A figure by its name (the check's field names); nothing for another name.
    const float* Figure(std::string_view name) const;
    float Figure(int i) const { return figures_.at(static_cast<std::size_t>(i)); }
    // Whatever the index: the stored heating factors of part 0.
    float Primärenergifaktor_Värme_PE(int) const { return *Figure("Primärenergifaktor_Värme_PE_"); }
    float Primärenergifaktor_Värme_TOT(int) const { return *Figure("Primärenergifaktor_Värme_TOT_"); }

    bool operator==(const BBR_Zon_Class&) const = default;

private:
    void Add(float part, const BBR_Zon_Class& data);
    std::array<float, kFigures> figures_{};
};

class BBR_Zoner_Class {
public:
    static constexpr int kLast = 25;  // indices 0..25
    float AREAS = 0;  // number of area zones
    float TimeS = 0;  // number of time zones

    BBR_Zon_Class& zone(int t, int a);
    const BBR_Zon_Class& zone(int t, int a) const;
    float TimePart(int t) const;
    void TimePart(int t, float v);
    float AreaPart(int a) const;
    void AreaPart(int a, float v);

    void SetTimes(int t, float part) { TimePart(t, part); }
    void SetAreas(int a, float part, float totalArea);

    // Combines the cells into (0, 0): Σ_t part(t) × Σ_a A(t,a) f(t,a) / Σ_a A(t,a).
    // Counts above 25 are refused (RangeError). A time zone whose area zones
    // add up to no floor area is left out of the sum and named in the
    // returned notices (it would divide by 0). Time parts are used as given.
    std::vector<std::string> Distrubute();

private:
    static std::size_t slot(int i);
    std::array<std::array<BBR_Zon_Class, kLast + 1>, kLast + 1> cells_{};
    std::array<float, kLast + 1> time_{}, area_{}, totalArea_{};
};

}  // namespace kd7
