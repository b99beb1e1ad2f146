/*
 * Holds the names and energy limits of the older rule sets together with the table that links
 * climate sites to regulation zones. A limit query goes from MaxAloud_Energy through the edition's
 * static function, using the zone, building type, heating, area and air flow set on the object
 * beforehand. The link table is filled by reading a link file or from the built-in sites; its
 * records start at slot 1, and GetIndex and WriteLinkTable go by the count kept beside them.
 * LoadLinkFile picks the file and turns a missing or damaged one into a message.
 */
#include "model/regulation/Swedish_Roules_Class.h"

#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <system_error>

namespace kd7 {

namespace {

constexpr double kNoLimit = -999;

// The electric limit is built from the base and two factors, k1 for area above 130 m² and k2 for
// air flow above 0.35; the two other limits are flat values. Dwellings have k2 at 0.
struct LimitRow {
    double electricBase, k1, k2, notElectric16, notElectric19;
};

// By building type (0 premises, 1 dwellings) and zone index 0..2.
constexpr std::array<std::array<LimitRow, 3>, 2> kLimits{{
    {{{55, 0.025, 0.022, 100, 80}, {75, 0.03, 0.026, 120, 100}, {95, 0.035, 0.03, 140, 120}}},
    {{{55, 0.025, 0, 110, 90}, {75, 0.03, 0, 130, 110}, {95, 0.035, 0, 150, 130}}},
}};

// A zone or type outside the table ends here, so the lookups below stay in range. Electrically
// heated dwellings of 230 m² in zone 0 get 55 + 100 × 0.025 = 57.5.
double MaxEnergy(int zone, int type, bool electric, double area, double flow, bool bbr19) {
    if (zone < 0 || zone > 2 || type < 0 || type > 1) return kNoLimit;
    const LimitRow& r = kLimits.at(static_cast<std::size_t>(type)).at(static_cast<std::size_t>(zone));
    // Without electric heating neither area nor air flow matters, and this is the one place where
    // the two editions differ: premises in zone 1 get 120 or 100.
    if (!electric) return bbr19 ? r.notElectric19 : r.notElectric16;
    double v = r.electricBase;
    if (area > 130) v += (area - 130) * r.k1;
    // The air-flow addition is for premises only.
    if (type == 0 && flow > 0.35) v += (flow - 0.35) * r.k2 * area;
    return v;
}

std::string NotImplemented(int index) { return "nr" + std::to_string(index) + " är icke implementerat!"; }

}  // namespace

void Swedish_Roules_Class::ElectricHeat(bool v) {
    ElectricHeat_ = v;
    countUp_ = v ? 1.0 : 3.0;
}

// The multiplier follows the heating alone, so the two setters can be called in either order.
void Swedish_Roules_Class::BuildingType(std::int16_t v) {
    BuildingType_ = v;
    countUp_ = ElectricHeat_ ? 1.0 : 3.0;
}

std::string Swedish_Roules_Class::RouleName(int index) const {
    switch (index) {
        case 0: return "SVERIGE BBR 15";
        case 1: return "SVERIGE BBR 16 (2010)";
        case 2: return "SVERIGE BBR 19 (2012)";
        case 3: return "SVERIGE BBR 20 (2013)";
        case 4: return "SVERIGE BBR 21 (2014" + PreliminärText + ")";
        // PreliminärText is put in without a space, so a non-empty text has to bring its own
        // separator.
        case 5: return "ESTLAND";
        case 6: return "PassivhusFEBY12";
        case 7: return "Nollenergihus FEBY12";
        case 8: return "Minienergihus FEBY12";
        default: return NotImplemented(index);
    }
}

std::string Swedish_Roules_Class::RouleNameShort(int index) const {
    switch (index) {
        case 0: return "BBR 15";
        case 1: return "BBR 16";
        case 2: return "BBR 19\r(2012)";
        case 3: return "BBR 20\r(2013)";
        case 4: return "BBR 21\r(2014)";
        case 5: return "ESTLAND";
        case 6: return "Passivhus\rFEBY12";
        case 7: return "Nollenergi\rFEBY12";
        case 8: return "Minienergi\rFEBY12";
        default: return NotImplemented(index);
    }
}

// This edition has two zones and ignores the building type, so zone index 2 gives no limit here
// though the later editions have one.
double Swedish_Roules_Class::MaxEnergy_BBR15(int zone, int, bool electric) {
    if (zone == 0) return electric ? 75 : 110;
    if (zone == 1) return electric ? 95 : 130;
    return kNoLimit;
}

double Swedish_Roules_Class::MaxEnergy_BBR16(int zone, int type, bool electric, double area, double flow) {
    return MaxEnergy(zone, type, electric, area, flow, false);
}

double Swedish_Roules_Class::MaxEnergy_BBR19(int zone, int type, bool electric, double area, double flow) {
    return MaxEnergy(zone, type, electric, area, flow, true);
}

// Indexes 2 to 4 share the limits of BBR 19; 5 to 8 have a name but no limit here, so −999 comes
// back for them.
double Swedish_Roules_Class::MaxAloud_Energy(int index) const {
    if (index == -1) index = RouleIndex_;
    switch (index) {
        case 0: return MaxEnergy_BBR15(SiteIndex_, BuildingType_, ElectricHeat_);
        case 1: return MaxEnergy_BBR16(SiteIndex_, BuildingType_, ElectricHeat_, AreaATemp, OutdoorAirFlow_);
        case 2:
        case 3:
        case 4: return MaxEnergy_BBR19(SiteIndex_, BuildingType_, ElectricHeat_, AreaATemp, OutdoorAirFlow_);
        default: return kNoLimit;
    }
}

// ---- the climate link table ----

std::int16_t Swedish_Roules_Class::GetIndex(std::int32_t idNr) const {
    if (idNr >= 999999) return -1;
    // A file may claim more records than there are slots; the cap keeps the scan inside the array,
    // and a count of 0 or less skips it. With duplicate numbers the lowest slot wins.
    const std::int32_t last = std::min<std::int32_t>(FileLink_NrOf, kLinkSlots - 1);
    for (std::int32_t i = 1; i <= last; ++i)
        if (IdNr(links_.at(static_cast<std::size_t>(i))) == idNr) return static_cast<std::int16_t>(i);
    return -1;
}

namespace {

// The tagged record count: a 16-bit type code and the value in that type.
std::int32_t ReadCount(BinaryReader& in) {
    const std::int16_t type = in.i16();
    double v = 0;
    switch (type) {
        case 2: return in.i16();
        case 3: return in.i32();
        case 4: v = in.f32(); break;
        case 5: v = in.f64(); break;
        default: throw WordedFormatError(11089, "The link file's record count has an unknown type code %1.", {std::to_string(type)});
    }
    // Must come before the clamp, which would let a NaN through to the integer conversion.
    if (!std::isfinite(v)) throw WordedFormatError(11090, "The link file's record count is no number.");
    v = std::nearbyint(v);
    return static_cast<std::int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
}

}  // namespace

bool Swedish_Roules_Class::ReadLinkTable(BinaryReader& in) {
    // Records, count and fault of an earlier reading go first, so a count that fails to read
    // leaves a count of 0 and no records.
    links_ = {};
    FileLink_NrOf = 0;
    read_ = 0;
    stop_ = nullptr;
    // The fault that ends the reading is kept for the caller to tell.
    try {
        FileLink_NrOf = ReadCount(in);
        const std::int32_t n = std::min<std::int32_t>(FileLink_NrOf, kLinkSlots - 1);
        for (std::int32_t i = 1; i <= n; ++i) {
            FileLink_Class r;
            // The value returned has to equal the slot number, so a record out of sequence stops
            // the reading before it reaches the table.
            if (r.LoadFile(in) != i)
                throw WordedFormatError(11750, "Record %1 of the link file has a wrong mark or number.",
                                        {std::to_string(i)});
            links_.at(static_cast<std::size_t>(i)) = std::move(r);
            // Raised after the slot is filled, so a fault in record 4 leaves read_ at 3 and slots
            // 1 to 3 usable.
            read_ = i;
        }
        // More records claimed than the slots hold: what follows is no flag.
        if (FileLink_NrOf > n)
            throw WordedFormatError(11751, "The link file holds %1 records; at most %2 are read.",
                                    {std::to_string(FileLink_NrOf), std::to_string(n)});
        BBR_Ask = in.i16();
    } catch (const FormatError&) {
        stop_ = std::current_exception();
        return false;
    }
    return true;
}

// Mirrors ReadLinkTable: type code 2 announces a 16-bit count, into which the cap of 255 fits.
void Swedish_Roules_Class::WriteLinkTable(BinaryWriter& out) const {
    const std::int32_t n = std::clamp<std::int32_t>(FileLink_NrOf, 0, kLinkSlots - 1);
    out.i16(2);
    out.i16(static_cast<std::int16_t>(n));
    for (std::int32_t i = 1; i <= n; ++i) links_.at(static_cast<std::size_t>(i)).StoreFile(out, static_cast<std::int16_t>(i));
    out.i16(BBR_Ask);
}

// True means that the file was there, not that it was whole; LinkReadStop tells the difference.
bool Swedish_Roules_Class::LoadLinkFile_(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        links_ = {};
        FileLink_NrOf = 0;
        read_ = 0;
        return false;
    }
    const Bytes b = ReadFileBytes(file, 16u << 20);
    BinaryReader in(b);
    ReadLinkTable(in);
    return true;
}

void Swedish_Roules_Class::StoredLinkFile(const std::filesystem::path& file) const {
    BinaryWriter out;
    WriteLinkTable(out);
    WriteFileAtomic(file, out.data());
}

namespace {

// The shipped climate files: the built-in sites 0..5. Zones from the
// counties (the standard-climate site table's zones of the same places):
// four-zone map I..IV from 2015 on, three-zone map 1..3 (1 the north,
// min(four-zone, 3)), two-zone map 1 north (up to Dalarna and Värmland),
// 2 south. The FEBY12 row is the nearest station of the FEBY12 site table.
struct ShippedSite {
    const char* file;
    const char* name;
    std::int16_t zone4, zone3, zone2, feby;
};
// The position is the built-in site number: BuiltInSiteZone indexes by it and StandardLinkTable
// stores it as the record's identification number, so the order must be kept.
constexpr std::array<ShippedSite, 6> kShippedSites{{
    {"Malmo.klm", "Malmö", 4, 3, 2, 26},      // Skåne; Lund
    {"Vaxjo.klm", "Växjö", 3, 3, 2, 23},      // Kronoberg; Växjö
    {"Goteborg.klm", "Göteborg", 4, 3, 2, 19},  // Göteborg with the south; Säve
    {"Stokholm.klm", "Stockholm", 3, 3, 2, 12},  // Stockholm; Bromma
    {"Borlange.klm", "Borlänge", 2, 2, 1, 10},  // Dalarna; Falun
    {"Ostersnd.klm", "Östersund", 1, 1, 1, 6},  // Jämtland; Frösön
}};

}  // namespace

std::optional<std::int16_t> BuiltInSiteZone(std::int32_t site) {
    if (site < 0 || site >= static_cast<std::int32_t>(kShippedSites.size())) return std::nullopt;
    return kShippedSites.at(static_cast<std::size_t>(site)).zone4;
}

Swedish_Roules_Class Swedish_Roules_Class::StandardLinkTable() {
    Swedish_Roules_Class t;
    for (std::size_t i = 0; i < kShippedSites.size(); ++i) {
        const ShippedSite& s = kShippedSites.at(i);
        FileLink_Class r;
        r.Text1 = s.file;                  // FileName
        r.Text3 = s.name;                  // OrtName
        r.Text4 = "KD7 built-in climate";  // FileIdText
        r.Text2 = std::string("Built-in climate ") + s.name + ", generated from the 1961-1990 normals";
        r.Number1 = static_cast<std::int32_t>(i);  // IdNr: the built-in site number
        r.Number4 = 1;                             // FileGeneration
        r.Number2 = s.zone3;                       // BBR21_Index: the three-zone map of edition 21
        r.Number3 = s.feby;                        // FEBY_Index
        r.Number8 = s.zone2;                       // BBR15Zon
        r.Number9 = s.zone3;                       // BBR19Zon
        r.Number10 = s.zone4;                      // TypeCode: here the four-zone map
        // Slots start at 1 and site numbers at 0, so Borlänge, site 4, lands in slot 5 with number
        // 4.
        t.FileLink(static_cast<int>(i) + 1, r);
    }
    // The setter does not touch the count; left at 0, GetIndex would find nothing and
    // WriteLinkTable would write no records.
    t.FileLink_NrOf = static_cast<std::int32_t>(kShippedSites.size());
    t.read_ = static_cast<int>(kShippedSites.size());
    return t;
}

LinkFileLoad LoadLinkFile(Swedish_Roules_Class& table, const std::filesystem::path& userFolder,
                          const std::filesystem::path& climateFolder,
                          const kd7::Texts& languageText) {
    LinkFileLoad r;
    std::error_code ec;
    for (const auto& dir : {userFolder, climateFolder}) {
        // Joined with an empty folder, the bare file name would be looked up in the current
        // directory.
        if (dir.empty()) continue;
        const auto f = dir / kLinkFileName;
        // The first file found is final: a damaged user copy does not send the search on to the
        // climate folder.
        if (std::filesystem::is_regular_file(f, ec)) {
            r.file = f;
            break;
        }
    }
    if (r.file.empty()) {
        table = Swedish_Roules_Class{};
        r.message = TextOrDefault(languageText, 11091, "The climate link file cannot be found!");
        return r;
    }
    bool whole = false;
    std::string why;
    try {
        const Bytes b = ReadFileBytes(r.file, 16u << 20);
        BinaryReader in(b);
        whole = table.ReadLinkTable(in);
    } catch (const KD7Error& e) {
        // Unreadable: nothing of it is used.
        table = Swedish_Roules_Class{};
        why = ReasonIn(e, languageText);
    }
    if (whole) {
        r.state = LinkFileLoad::State::Loaded;
        return r;
    }
    // Set when the fault came while parsing; after an unreadable file the table is new and the
    // reason is already filled in. Rethrowing is the way to reach the exception behind the
    // pointer.
    if (table.LinkReadStop()) {
        try {
            std::rethrow_exception(table.LinkReadStop());
        } catch (const std::exception& e) {
            why = ReasonIn(e, languageText);
        }
    }
    r.state = LinkFileLoad::State::Damaged;
    std::string text = languageText ? languageText(9550) : std::string();
    if (text.empty()) text = "Klimatlänkfilen är skadad; de poster som lästes före skadan används:";
    r.message = text + " " + r.file.string() + " (" + std::to_string(table.LinkRecordsRead()) + " / " +
                std::to_string(std::max(table.FileLink_NrOf, 0)) + ")";
    if (!why.empty()) r.message += ": " + why;
    return r;
}

}  // namespace kd7
