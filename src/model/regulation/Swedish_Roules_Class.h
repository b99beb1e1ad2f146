#pragma once
// The catalogue of the named rule sets of the older editions (BBR 15 to 21,
// an Estonian rule set and the three FEBY12 levels): their names and the
// allowed specific energy of the older editions, kWh per m² Atemp and year.
// The zone index counts from the south (0 the southernmost zone); building
// type 0 is premises, 1 dwellings. −999 is "no limit known".
//
// It also holds the climate link table of the link file `Standard_Link.prn`:
// one record per climate site, tying the site's identification number to
// its regulation zones and its FEBY12 row, in slots 1..`FileLink_NrOf`.
#include "base/Texts.h"
#include "platform/BinaryIO.h"
#include "settings/folders/FileLink_Class.h"

#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace kd7 {

// The link record's fields by the names of the link file.
inline std::int32_t IdNr(const FileLink_Class& r) { return r.Number1; }
inline std::int16_t FEBY_Index(const FileLink_Class& r) { return r.Number3; }
inline std::int16_t BBR15Zon(const FileLink_Class& r) { return r.Number8; }
inline std::int16_t BBR19Zon(const FileLink_Class& r) { return r.Number9; }

// The regulation zone of built-in site 0..5 on the four-zone map (1..4 for
// I..IV), as the standard-climate site table gives the same places: the one
// figure the site windows show and the check takes. None for another number.
std::optional<std::int16_t> BuiltInSiteZone(std::int32_t site);

class Swedish_Roules_Class {
public:
    static constexpr int kLinkSlots = 256;  // slots 0..255; slot 0 is never filled
    std::string PreliminärText;
    double OutdoorAirFlow_ = 0;  // l/s per m² floor area
    double AreaATemp = 0;        // m²
    std::int16_t SiteIndex_ = 0;
    std::int16_t RouleIndex_ = 0;
    std::int16_t RouleNrOf = 8;

    bool ElectricHeat() const { return ElectricHeat_; }
    // Also sets the cooling-machine multiplier: 1 when electrically heated, else 3.
    void ElectricHeat(bool v);
    std::int16_t BuildingType() const { return BuildingType_; }
    void BuildingType(std::int16_t v);
    double CountUppOfCoolMashine() const { return countUp_; }

    std::string RouleName(int index) const;
    std::string RouleNameShort(int index) const;
    // −1 means the chosen rule set `RouleIndex_`.
    double MaxAloud_Energy(int index) const;

    static double MaxEnergy_BBR15(int zone, int buildingType, bool electric);
    static double MaxEnergy_BBR16(int zone, int buildingType, bool electric, double area, double flow);
    static double MaxEnergy_BBR19(int zone, int buildingType, bool electric, double area, double flow);

    // ---- the climate link table ----
    std::int16_t BBR_Ask = 0;
    // The record count the file claimed (kept as read, even when fewer records follow).
    std::int32_t FileLink_NrOf = 0;
    const FileLink_Class& FileLink(int slot) const { return links_.at(static_cast<std::size_t>(slot)); }
    void FileLink(int slot, const FileLink_Class& r) { links_.at(static_cast<std::size_t>(slot)) = r; }
    // The slot of the site's record, −1 when there is none (999999 and above never match).
    std::int16_t GetIndex(std::int32_t idNr) const;
    // Reads the link table from bytes: the tagged record count, the records
    // 1..count and `BBR_Ask`. A record whose marker or number is wrong, or
    // that is cut short, ends the reading: the records before it stay and
    // `BBR_Ask` keeps its value. At most 255 records are read. A count that
    // cannot be read leaves the table empty. Returns false when the reading
    // ended early; `LinkReadStop()` then holds why.
    bool ReadLinkTable(BinaryReader& in);
    void WriteLinkTable(BinaryWriter& out) const;
    // The file forms: reading a file that is not there gives false and an
    // empty table; writing is atomic (FileError on failure).
    bool LoadLinkFile_(const std::filesystem::path& file);
    void StoredLinkFile(const std::filesystem::path& file) const;
    // Records read by the last reading (slots 1..n filled).
    int LinkRecordsRead() const { return read_; }
    // The fault that ended the last reading early (null when it ran whole).
    const std::exception_ptr& LinkReadStop() const { return stop_; }

    // The link table of the climate files the program ships (the six
    // built-in sites), as data/climate/Standard_Link.prn holds it.
    static Swedish_Roules_Class StandardLinkTable();

private:
    int read_ = 0;
    std::exception_ptr stop_;

public:

private:
    std::array<FileLink_Class, kLinkSlots> links_{};
    bool ElectricHeat_ = false;
    std::int16_t BuildingType_ = 0;
    double countUp_ = 3.0;
};

// The link file as the program finds it: the per-user copy first, then the
// one beside the climate files. A missing or damaged file leaves the table
// empty or holding the records before the damage, and says so in `message`.
struct LinkFileLoad {
    enum class State { Loaded, Missing, Damaged } state = State::Missing;
    std::filesystem::path file;  // the file read (empty when none was found)
    std::string message;         // empty when loaded whole
};
inline constexpr const char* kLinkFileName = "Standard_Link.prn";
// `languageText` gives the texts of the damaged-file message (number 9550);
// without it the Swedish text is used.
LinkFileLoad LoadLinkFile(Swedish_Roules_Class& table, const std::filesystem::path& userFolder,
                          const std::filesystem::path& climateFolder,
                          const kd7::Texts& languageText = {});

}  // namespace kd7
