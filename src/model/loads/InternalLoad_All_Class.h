#pragma once
// All internal heat sources of a project: a list of sources per kind
// (1..6), season (1 summer, 2 winter), day type (1 workday, 2 weekend) and
// zone, the count of each list, the highest zone in use, flags of the
// internal-heat window, and a working list through which the source editor
// edits one list. Only positions that were used hold a source. Copying the
// set copies its sources; two sets never share one.
#include "model/loads/InternalLoad_OneClass.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace kd7 {

class InternalLoad_All_Class {
public:
    static constexpr int kLastKind = 6, kLastSeason = 2, kLastDayType = 2, kLastZone = 255, kLastSource = 255;

    // A default source with count 1 in every list of kinds 1..6 and zones 0..1.
    InternalLoad_All_Class();

    std::int16_t NrOfTempHeats = 0;
    std::int16_t TempHeatIndex = 0;
    std::int16_t UseSimple = 1;
    std::int16_t YearDivided = 0;
    std::int16_t WeekDivided = 0;
    std::int16_t OfferSameAsSummer = 0;
    std::int16_t OfferSameAsWeekdays = 0;
    std::int16_t MaxZone = 1;

    // The source at a position, created (default) if the position is
    // empty; marks it with the kind and raises MaxZone to the zone. An index
    // outside its range throws RangeError ("Subscript out of range").
    InternalLoad_OneClass& Data(int kind, int season, int dayType, int zone, int source);
    // Stores the given source at a position, with the same marks.
    void SetData(int kind, int season, int dayType, int zone, int source, const InternalLoad_OneClass& value);
    std::int16_t& DataNr(int kind, int season, int dayType, int zone);
    std::int16_t DataNr(int kind, int season, int dayType, int zone) const;
    // Whether a position holds a source (reading Data would create one).
    bool HasData(int kind, int season, int dayType, int zone, int source) const;

    // This set becomes a copy of the other's lists (not its flags or working list).
    void CopyOf(const InternalLoad_All_Class& other);

    // The working list: filled from one list with one spare entry behind
    // its sources, edited, and written back.
    void SetTempHeats(int kind, int season, int dayType, int zone);
    InternalLoad_OneClass& TempHeat();
    // The working entry at a position, if there is one.
    const InternalLoad_OneClass* TempHeatAt(int index) const;
    void AddTempHeats();
    void SubTempHeats(int index);
    void AtetchTempHeats(int kind, int season, int dayType, int zone);

    // Number of positions holding a source.
    std::size_t StoredSources() const { return mData.size(); }

private:
    std::unordered_map<std::uint32_t, InternalLoad_OneClass> mData;
    std::vector<std::int16_t> mDataNr;
    std::map<int, InternalLoad_OneClass> mTempHeats;

    static std::uint32_t CellKey(int kind, int season, int dayType, int zone);
    static std::uint32_t Key(int kind, int season, int dayType, int zone, int source);
    // The source at a position, created if absent, without the marks of Data.
    InternalLoad_OneClass& At(int kind, int season, int dayType, int zone, int source);
    InternalLoad_OneClass& Working(int index);
};

}  // namespace kd7
