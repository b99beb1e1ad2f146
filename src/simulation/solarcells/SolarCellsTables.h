#pragma once
// What the solar-cell step of a run leaves behind: for every hour of the year
// the demand of the building's electricity consumers (row 0) and what each
// solar-cell unit of the set delivered to them (row i for the i-th solar-cell
// unit), the last unit's hourly production, the day, month and year sums, the
// priority levels and the collected-production table text. Data only; part
// of the run state, so a copied project calculates with its own tables.
//
// Without a solar-cell unit the tables stay empty: a run of such a project
// allocates nothing here. Indices: month 1..12, day 1..31, hour 0..23,
// consumer -1..100; a subscript outside them is a RangeError.
#include "base/BoundedArray.h"
#include "base/SubscriptError.h"
#include "platform/Errors.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kd7 {

inline constexpr int kSolarConsumerFirst = -1;
inline constexpr int kSolarConsumerLast = 100;
inline constexpr int kSolarConsumers = kSolarConsumerLast - kSolarConsumerFirst + 1;
inline constexpr int kSolarExport = -1;    // in a delivery row: what is left over
inline constexpr int kSolarTotal = 96;     // to the building plus export

// The priority levels of one solar-cell unit: level 0 holds the consumers
// without a priority and is never served.
struct SolarCellLevels {
    std::int16_t LevelCount = 0;
    std::array<std::vector<std::int16_t>, 101> LevelMember{};
    bool operator==(const SolarCellLevels&) const = default;
};

struct SolarCellsTables {
    // Calendar year of the run's dates (2016 for the normal year); 0 for an
    // undefined climate kind.
    std::int16_t ThisYear_p = 2016;
    // Rows: 0 the demand, 1..UnitCount the solar-cell units in set order.
    std::int16_t UnitCount = 0;
    // Row i's position in the unit list (element 0 unused).
    std::vector<std::int16_t> UnitPosition;
    // Hourly production of the last unit computed, W.
    FixedArray<float, Dim<1, 12>, Dim<1, 31>, Dim<0, 24>> COLLECTED_Pos{};
    // Mean outdoor temperature of a date: period 0 whole day, 1 day part, 2 night part.
    FixedArray<float, Dim<0, 2>, Dim<1, 12>, Dim<1, 31>> OutdoorTemp{};
    std::vector<SolarCellLevels> Levels;  // by row (element 0 unused)
    // The collected-production table of the last unit (tab-separated); empty
    // when no solar-cell unit was computed. The session writes it.
    std::string YearTable;
    // The set has solar cells but the climate no hourly standard-year data:
    // every solar-cell figure of the run is 0 for want of hours, not of sun.
    bool WithoutHourlyClimate = false;

    // A run's start: the tables as a new state's. A run writes the hourly
    // and daily tables (42 kB) only for a set with solar-cell units, and
    // sizes them to its units (Allocate, at least 1) before it writes any:
    // while the sizes and the small members are new, so are the tables, and
    // nothing is copied.
    void Reset() {
        static const SolarCellsTables fresh{};
        if (UnitCount == fresh.UnitCount && ThisYear_p == fresh.ThisYear_p && UnitPosition.empty() && Levels.empty() &&
            YearTable.empty())
            return;
        *this = fresh;
    }

    int Rows() const { return UnitCount + 1; }
    // Sizes the tables for `units` solar-cell units, every value 0.
    void Allocate(int units) {
        UnitCount = static_cast<std::int16_t>(units);
        const auto rows = static_cast<std::size_t>(units + 1);
        demand_.assign(rows * 12 * 31 * 24 * kSolarConsumers, 0.0f);
        sumDay_.assign(rows * 12 * 31 * kSolarConsumers, 0.0f);
        sumMonth_.assign(rows * 12 * kSolarConsumers, 0.0f);
        sumYear_.assign(rows * kSolarConsumers, 0.0f);
        UnitPosition.assign(rows, 0);
        Levels.assign(rows, SolarCellLevels{});
    }

    float& EnergiDemand(int row, int m, int d, int h, int c) { return demand_[hourIndex(row, m, d, h, c)]; }
    float EnergiDemand(int row, int m, int d, int h, int c) const { return demand_[hourIndex(row, m, d, h, c)]; }
    // The whole consumer line of an hour (consumer -1 first).
    float* HourLine(int row, int m, int d, int h) { return &demand_[hourIndex(row, m, d, h, kSolarConsumerFirst)]; }
    const float* HourLine(int row, int m, int d, int h) const {
        return &demand_[hourIndex(row, m, d, h, kSolarConsumerFirst)];
    }
    float& SumDay(int row, int m, int d, int c) { return sumDay_[(dayBase(row, m, d)) * kSolarConsumers + at(c)]; }
    float SumDay(int row, int m, int d, int c) const { return sumDay_[(dayBase(row, m, d)) * kSolarConsumers + at(c)]; }
    float& SumMonth(int row, int m, int c) { return sumMonth_[monthBase(row, m) * kSolarConsumers + at(c)]; }
    float SumMonth(int row, int m, int c) const { return sumMonth_[monthBase(row, m) * kSolarConsumers + at(c)]; }
    float& SumYear(int row, int c) { return sumYear_[static_cast<std::size_t>(rowAt(row)) * kSolarConsumers + at(c)]; }
    float SumYear(int row, int c) const {
        return sumYear_[static_cast<std::size_t>(rowAt(row)) * kSolarConsumers + at(c)];
    }

    // Whole consumer lines of the sums (consumer -1 first).
    float* DayLine(int row, int m, int d) { return &sumDay_[dayBase(row, m, d) * kSolarConsumers]; }
    float* MonthLine(int row, int m) { return &sumMonth_[monthBase(row, m) * kSolarConsumers]; }
    float* YearLine(int row) { return &sumYear_[static_cast<std::size_t>(rowAt(row)) * kSolarConsumers]; }

    bool operator==(const SolarCellsTables&) const = default;

private:
    static void check(bool ok) {
        if (!ok) SubscriptOutOfRange();
    }
    int rowAt(int row) const {
        check(row >= 0 && row <= UnitCount && !sumYear_.empty());
        return row;
    }
    static std::size_t at(int c) {
        check(c >= kSolarConsumerFirst && c <= kSolarConsumerLast);
        return static_cast<std::size_t>(c - kSolarConsumerFirst);
    }
    std::size_t monthBase(int row, int m) const {
        check(m >= 1 && m <= 12);
        return static_cast<std::size_t>(rowAt(row)) * 12 + static_cast<std::size_t>(m - 1);
    }
    std::size_t dayBase(int row, int m, int d) const {
        check(d >= 1 && d <= 31);
        return monthBase(row, m) * 31 + static_cast<std::size_t>(d - 1);
    }
    std::size_t hourIndex(int row, int m, int d, int h, int c) const {
        check(h >= 0 && h <= 23);
        return (dayBase(row, m, d) * 24 + static_cast<std::size_t>(h)) * kSolarConsumers + at(c);
    }

    std::vector<float> demand_, sumDay_, sumMonth_, sumYear_;
};

}  // namespace kd7
