#pragma once
// The air-handling aggregates (units) of one ventilation system, each
// defined per season and day type: `Aggregate_All_Class` holds the table of
// places (season 0..2, day type 0..2, aggregate 0..255), each empty or
// holding an `Aggregate_One_Class`; the same aggregate may sit in several
// places. The ventilation-aggregate editors create and change them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kd7 {

class Aggregate_One_Class {
public:
    std::string Name;
    std::int16_t Year = 0;  // season (0 summer, 1 winter)
    std::int16_t Week = 0;  // day type (0 workday, 1 weekend)
    std::int16_t nr = 0;    // 1..256
    std::int16_t Enabled = 0;
    std::int16_t AggregatTyp = 0;

    // The name only.
    void CopyOf(const Aggregate_One_Class& other) { Name = other.Name; }
};

class Aggregate_All_Class {
public:
    static constexpr int kSeasons = 3, kDayTypes = 3, kAggregates = 256;

    Aggregate_All_Class();
    Aggregate_All_Class(const Aggregate_All_Class&) = delete;
    Aggregate_All_Class& operator=(const Aggregate_All_Class&) = delete;

    std::int16_t NrOfAggregat = 1;

    // The aggregate in a place, made ("Aggregat " + number) when the place is
    // empty. An index out of range throws RangeError and changes nothing.
    std::shared_ptr<Aggregate_One_Class> Aggregat(int season, int dayType, int index);
    // Puts an aggregate into a place; its own values stay as they are.
    void setAggregat(int season, int dayType, int index, std::shared_ptr<Aggregate_One_Class> aggregate);
    // Whether a place holds an aggregate (reading with Aggregat fills it).
    bool Holds(int season, int dayType, int index) const;

    // The count and every place, as copies of their own: an editor that
    // works on a copy changes nothing until it copies back. An aggregate in
    // several places stays one (copied) aggregate in those places.
    void CopyOf(const Aggregate_All_Class& other);

private:
    static std::size_t Place(int season, int dayType, int index);
    std::vector<std::shared_ptr<Aggregate_One_Class>> places_;
};

}  // namespace kd7
