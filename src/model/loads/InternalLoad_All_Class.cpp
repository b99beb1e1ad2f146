/*
 * Keeps the sources in a sparse map under one packed number per position, beside a dense table
 * with the count of each list. The two are separate: storing a source leaves its list's count
 * alone, and a count can cover positions that hold nothing. Editing runs through the working list:
 * SetTempHeats loads it, AddTempHeats and SubTempHeats change its length, and AtetchTempHeats
 * writes it back with its new count. Once loaded, the entry at index NrOfTempHeats is the spare
 * and is not counted.
 */
#include "model/loads/InternalLoad_All_Class.h"

#include "platform/Errors.h"
#include "base/SubscriptError.h"

#include <algorithm>

namespace kd7 {

namespace {

int Checked(int i, int last) {
    if (i < 0 || i > last) SubscriptOutOfRange();
    return i;
}

// One count per kind 0..6, season 0..2, day type 0..2 and zone 0..255, 16128 in all; the factors
// must match those in CellKey.
constexpr std::size_t kCells = 7 * 3 * 3 * 256;

}  // namespace

std::uint32_t InternalLoad_All_Class::CellKey(int kind, int season, int dayType, int zone) {
    const auto k = static_cast<std::uint32_t>(Checked(kind, kLastKind));
    const auto s = static_cast<std::uint32_t>(Checked(season, kLastSeason));
    const auto d = static_cast<std::uint32_t>(Checked(dayType, kLastDayType));
    const auto z = static_cast<std::uint32_t>(Checked(zone, kLastZone));
    // Each checked combination gets its own number: kind 2, season 1, day type 2, zone 5 gives ((2
    // * 3 + 1) * 3 + 2) * 256 + 5 = 5893. An unchecked index would run into another cell.
    return ((k * 3 + s) * 3 + d) * 256 + z;
}

std::uint32_t InternalLoad_All_Class::Key(int kind, int season, int dayType, int zone, int source) {
    return CellKey(kind, season, dayType, zone) * 256 + static_cast<std::uint32_t>(Checked(source, kLastSource));
}

InternalLoad_All_Class::InternalLoad_All_Class() : mDataNr(kCells, 0) {
    for (int kind = 1; kind <= kLastKind; ++kind)
        for (int season = 0; season <= kLastSeason; ++season)
            for (int day = 0; day <= kLastDayType; ++day)
                for (int zone = 0; zone <= 1; ++zone) {
                    mData.emplace(Key(kind, season, day, zone, 0), InternalLoad_OneClass{});
                    DataNr(kind, season, day, zone) = 1;
                }
}

InternalLoad_OneClass& InternalLoad_All_Class::At(int kind, int season, int dayType, int zone, int source) {
    // try_emplace leaves a source that is already there untouched. The reference stays valid while
    // the map grows, until that source is erased.
    return mData.try_emplace(Key(kind, season, dayType, zone, source)).first->second;
}

InternalLoad_OneClass& InternalLoad_All_Class::Data(int kind, int season, int dayType, int zone, int source) {
    // At checks every index first, so a bad zone throws before MaxZone is raised.
    InternalLoad_OneClass& s = At(kind, season, dayType, zone, source);
    s.LoadKind = static_cast<std::int16_t>(kind);
    MaxZone = std::max<std::int16_t>(MaxZone, static_cast<std::int16_t>(zone));
    return s;
}

void InternalLoad_All_Class::SetData(int kind, int season, int dayType, int zone, int source,
                                     const InternalLoad_OneClass& value) {
    InternalLoad_OneClass& s = At(kind, season, dayType, zone, source);
    // Takes the whole value, with Avg, max, min and the scale, unlike a source's own CopyOf.
    s = value;
    s.LoadKind = static_cast<std::int16_t>(kind);
    MaxZone = std::max<std::int16_t>(MaxZone, static_cast<std::int16_t>(zone));
}

std::int16_t& InternalLoad_All_Class::DataNr(int kind, int season, int dayType, int zone) {
    return mDataNr[CellKey(kind, season, dayType, zone)];
}

std::int16_t InternalLoad_All_Class::DataNr(int kind, int season, int dayType, int zone) const {
    return mDataNr[CellKey(kind, season, dayType, zone)];
}

bool InternalLoad_All_Class::HasData(int kind, int season, int dayType, int zone, int source) const {
    return mData.count(Key(kind, season, dayType, zone, source)) != 0;
}

void InternalLoad_All_Class::CopyOf(const InternalLoad_All_Class& other) {
    // The lists are cleared before they are filled, so copying a set onto itself would lose its
    // sources.
    if (&other == this) return;
    const int ownZones = std::min<int>(MaxZone, kLastZone);
    for (int kind = 1; kind <= kLastKind; ++kind)
        for (int season = 0; season <= kLastSeason; ++season)
            for (int day = 0; day <= kLastDayType; ++day)
                for (int zone = 0; zone <= ownZones; ++zone) {
                    std::int16_t& count = DataNr(kind, season, day, zone);
                    for (int m = 0; m < std::min<int>(count, kLastSource + 1); ++m)
                        mData.erase(Key(kind, season, day, zone, m));
                    // Zones above the other set's MaxZone keep this count of 1 with no stored
                    // source; Data creates a default there when asked.
                    count = 1;
                }
    MaxZone = other.MaxZone;
    const int zones = std::min<int>(MaxZone, kLastZone);
    for (int kind = 1; kind <= kLastKind; ++kind)
        for (int season = 0; season <= kLastSeason; ++season)
            for (int day = 0; day <= kLastDayType; ++day)
                for (int zone = 0; zone <= zones; ++zone) {
                    const std::int16_t count = other.DataNr(kind, season, day, zone);
                    DataNr(kind, season, day, zone) = count;
                    for (int m = 0; m < count; ++m) {
                        // An empty position of the other set reads as a default source.
                        const auto it = other.mData.find(Key(kind, season, day, zone, m));
                        InternalLoad_OneClass source = it != other.mData.end() ? it->second : InternalLoad_OneClass{};
                        source.LoadKind = static_cast<std::int16_t>(kind);
                        InternalLoad_OneClass copy;
                        // Copying into a fresh source leaves Avg, max, min and the scale at 0 and
                        // the rows past the copied points at their defaults.
                        copy.CopyOf(source);
                        mData.insert_or_assign(Key(kind, season, day, zone, m), copy);
                    }
                }
}

InternalLoad_OneClass& InternalLoad_All_Class::Working(int index) {
    return mTempHeats.try_emplace(Checked(index, kLastSource)).first->second;
}

void InternalLoad_All_Class::SetTempHeats(int kind, int season, int dayType, int zone) {
    const std::int16_t count = DataNr(kind, season, dayType, zone);
    // One more entry than the list holds: the spare the editor adds into.
    Checked(count, kLastSource);
    NrOfTempHeats = count;
    // With a count of 2, entries 0 and 1 are the sources and 2 is the spare. At fills an empty
    // position in the store with a default but leaves the count.
    for (int m = 0; m <= NrOfTempHeats; ++m) Working(m).CopyOf(At(kind, season, dayType, zone, m));
}

InternalLoad_OneClass& InternalLoad_All_Class::TempHeat() { return Working(TempHeatIndex); }


const InternalLoad_OneClass* InternalLoad_All_Class::TempHeatAt(int index) const {
    const auto it = mTempHeats.find(index);
    return it == mTempHeats.end() ? nullptr : &it->second;
}

void InternalLoad_All_Class::AddTempHeats() {
    // A list full to its last position gets no further spare; nothing changes.
    Checked(NrOfTempHeats + 1, kLastSource);
    // The old spare becomes a counted source: from a count of 2, entry 2 now counts and entry 3 is
    // the spare.
    ++NrOfTempHeats;
    Working(NrOfTempHeats);
}

void InternalLoad_All_Class::SubTempHeats(int index) {
    Checked(index, kLastSource);
    // An empty list has nothing to remove; its count must not go below 0.
    if (NrOfTempHeats < 1) SubscriptOutOfRange();
    --NrOfTempHeats;
    // The count is already lowered, so the loop also moves the spare down. Removing entry 1 of
    // three sources copies 2 to 1 and the spare 3 to 2, then entry 3 is erased.
    for (int m = index; m <= NrOfTempHeats; ++m) Working(m).CopyOf(Working(m + 1));
    mTempHeats.erase(NrOfTempHeats + 1);
}

void InternalLoad_All_Class::AtetchTempHeats(int kind, int season, int dayType, int zone) {
    // Fetched first, so a bad position throws before anything is written. The spare is written
    // too, just past the new count.
    std::int16_t& count = DataNr(kind, season, dayType, zone);
    for (int m = 0; m <= NrOfTempHeats; ++m) At(kind, season, dayType, zone, m).CopyOf(Working(m));
    count = NrOfTempHeats;
}

}  // namespace kd7
