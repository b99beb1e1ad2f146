#include "model/supply/EnergySupplySection.h"

#include "base/FileModeError.h"
#include "base/TextFields.h"
#include "base/ValueIO.h"
#include "model/supply/PrimEnergyData.h"
#include "model/supply/UnitFiles.h"
#include "platform/BinaryIO.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <array>
#include <memory>
#include <string>

namespace kd7 {

namespace {

// The layout gates; writer and reader ask the same ones.
bool HasLeadingStamp(std::int32_t stamp) { return stamp > 201010; }
bool HasSecondStamp(std::int32_t stamp) { return stamp > 201200; }
bool HasZoneBlock(std::int32_t stamp) { return stamp >= kEnergySupplyZoneStamp; }
// A stamp below 1000 is a set version of the oldest files.
bool IsSetVersion(std::int32_t stamp) { return stamp < 1000; }
constexpr std::int32_t kSetVersionStamp = 201009;

constexpr int kUnits = Primärenergi::kMaxUnits;
constexpr int kZones = Primärenergi::kMaxZones;

std::string CountText(const char* what, int n, int max) {
    return "The energy-supply set's section holds " + std::to_string(n) + " " + what + "; at most " +
           std::to_string(max) + " are possible.";
}

// What one section holds, gathered before the set changes.
struct ZoneBlock {
    std::int16_t UseZone = 0;
    std::int16_t ZoneNrOf = 0;
    std::array<std::string, kZones + 1> Name{};
    Primärenergi::ZoneSizeTable Size{};
    Primärenergi::ZoneCrossTable Cross{};
};

// The zones of a file without a zone block.
void ZoneDefaults(ZoneBlock& z) {
    z.UseZone = 0;
    z.ZoneNrOf = 2;
    for (int i = 1; i <= kZones; ++i) z.Name[static_cast<std::size_t>(i)] = "zon " + std::to_string(i);
    z.Size.fill(0);
    z.Cross.fill(0);
}

}  // namespace

void ReadEnergySupplySection(Primärenergi& set, BinaryReader& in, float VersionNr, std::int32_t& Stamp,
                             UserDialogs& ui, const PrimEnergyData* base, Primärenergi* mainSet) {
    std::int32_t stamp = Stamp;
    if (HasLeadingStamp(stamp)) (void)in.i32();
    std::int16_t maxType = 0;
    if (IsSetVersion(stamp)) {
        maxType = static_cast<std::int16_t>(stamp);
        stamp = kSetVersionStamp;
    } else {
        maxType = in.i16();
    }
    const std::int16_t unitNr = in.i16();
    if (unitNr < 0 || unitNr > kUnits)
        throw WordedFormatError(11070, "The energy-supply set's section holds %1 heat-supply units; at most %2 are possible.",
                                {std::to_string(unitNr), std::to_string(kUnits)});
    const std::int16_t advanced = in.i16();

    ValueFile file(in);
    std::array<std::shared_ptr<PrimärEnergiUnits>, kUnits + 1> units{};
    for (int i = 1; i <= unitNr; ++i) {
        units[static_cast<std::size_t>(i)] = std::make_shared<PrimärEnergiUnits>();
        FileIt(*units[static_cast<std::size_t>(i)], file, "Read", VersionNr, stamp, ui, base);
    }
    if (HasSecondStamp(stamp)) (void)in.i32();

    // Zones not in the file keep what the set holds.
    auto zones = std::make_unique<ZoneBlock>();
    zones->ZoneNrOf = set.ZoneNrOf();
    for (int z = 1; z <= kZones; ++z) zones->Name[static_cast<std::size_t>(z)] = set.ZoneName(z);
    zones->Size = set.ZoneSizes();
    zones->Cross = set.ZoneCrossValues();
    bool zoneBlock = false;
    if (HasZoneBlock(stamp)) {
        const std::size_t start = in.position();
        const std::int16_t useZone = in.i16();
        if (useZone == 0 || useZone == 1) {
            zoneBlock = true;
            zones->UseZone = useZone;
            zones->ZoneNrOf = in.i16();
            if (zones->ZoneNrOf < 0 || zones->ZoneNrOf > kZones)
                throw WordedFormatError(11071, "The energy-supply set's section holds %1 heating zones; at most %2 are possible.",
                                        {std::to_string(zones->ZoneNrOf), std::to_string(kZones)});
            for (int z = 1; z <= zones->ZoneNrOf; ++z) {
                zones->Name[static_cast<std::size_t>(z)] = ReadCodedString(in);
                for (int j = 1; j <= 3; ++j) {
                    zones->Size(z, j) = in.f32();
                    for (int u = 1; u <= unitNr; ++u) zones->Cross(z, j, u) = in.i16();
                }
            }
        } else {
            // Not a zone block: what follows belongs to the caller.
            in.seek(start);
        }
    }
    if (!zoneBlock) ZoneDefaults(*zones);

    // The shared primary-energy kind follows behind its own stamp; a section
    // without it reads the flag as 0.
    std::int16_t samePrim = 0;
    if (HasZoneBlock(stamp) && in.remaining() >= 4) {
        // A stamp with its flag cut off is a damaged section: the read throws.
        const std::size_t start = in.position();
        if (in.i32() == kEnergySupplySamePrimStamp) {
            samePrim = in.i16();
            if (samePrim != 0 && samePrim != 1) throw WordedFormatError(11072, "The energy-supply set's shared fuel kind is damaged.");
        } else {
            in.seek(start);
        }
    }

    // The whole section is read: the set takes it.
    set.MaxType = maxType;
    set.UnitNr = unitNr;
    set.NrOfUnits = unitNr;
    set.Advanced = advanced;
    set.SamePrimEnergi = samePrim;
    for (int i = 1; i <= kUnits; ++i) set.Unit(i, units[static_cast<std::size_t>(i)]);
    set.UseZone = zones->UseZone;
    set.ZoneNrOf(zones->ZoneNrOf);
    for (int z = 1; z <= kZones; ++z) set.ZoneName(z, zones->Name[static_cast<std::size_t>(z)]);
    set.ZoneSizes() = zones->Size;
    set.ZoneCrossValues() = zones->Cross;
    Primärenergi& main = mainSet ? *mainSet : set;
    for (int i = 1; i <= unitNr; ++i) {
        const PrimärEnergiUnits& u = *units[static_cast<std::size_t>(i)];
        if (u.Heater_Nr != 14) continue;
        main.Solceller_Export = u.Solceller_Export;
        break;
    }
    Stamp = stamp;
}

void WriteEnergySupplySection(const Primärenergi& set, BinaryWriter& out, float VersionNr, std::int32_t Stamp,
                              UserDialogs& ui) {
    if (set.UnitNr < 0 || set.UnitNr > kUnits) throw RangeError(CountText("heat-supply units", set.UnitNr, kUnits));
    for (int i = 1; i <= set.UnitNr; ++i)
        if (!set.Unit(i)) throw RangeError("The energy-supply set has no unit in place " + std::to_string(i) + ".");
    const std::int32_t stamp = IsSetVersion(Stamp) ? kSetVersionStamp : Stamp;
    if (HasZoneBlock(stamp) && (set.ZoneNrOf() < 0 || set.ZoneNrOf() > kZones))
        throw RangeError(CountText("heating zones", set.ZoneNrOf(), kZones));

    // Gathered first: a unit that cannot be written leaves the caller's file as it was.
    BinaryWriter w;
    if (HasLeadingStamp(Stamp)) w.i32(Stamp);
    if (!IsSetVersion(Stamp)) w.i16(set.MaxType);
    w.i16(set.UnitNr);
    w.i16(set.Advanced);
    ValueFile file(w);
    for (int i = 1; i <= set.UnitNr; ++i) {
        // The unit section's writer takes the unit by reference; it only reads it.
        FileIt(*set.Unit(i), file, "Save", VersionNr, stamp, ui);
    }
    if (HasSecondStamp(stamp)) w.i32(Stamp);
    if (HasZoneBlock(stamp)) {
        // Only 0 and 1 mark a zone block for the reader; any other value works as 0.
        w.i16(set.UseZone == 1 ? 1 : 0);
        w.i16(set.ZoneNrOf());
        for (int z = 1; z <= set.ZoneNrOf(); ++z) {
            WriteCodedString(w, set.ZoneName(z));
            for (int j = 1; j <= 3; ++j) {
                w.f32(set.ZoneSize(z, j));
                for (int u = 1; u <= set.UnitNr; ++u) w.i16(set.ZoneCrossValue(z, j, u));
            }
        }
        w.i32(kEnergySupplySamePrimStamp);
        w.i16(set.SamePrimEnergi != 0 ? 1 : 0);
    }
    out.bytes(w.data().data(), w.size());
}

void FileIt(Primärenergi& set, BinaryReader* in, BinaryWriter* out, std::string_view Mode, float VersionNr,
            std::int32_t& Stamp, UserDialogs& ui, const PrimEnergyData* base, Primärenergi* mainSet) {
    if (Mode == "Read") {
        if (!in) BadFileMode();
        ReadEnergySupplySection(set, *in, VersionNr, Stamp, ui, base, mainSet);
        return;
    }
    if (!out) BadFileMode();
    WriteEnergySupplySection(set, *out, VersionNr, Stamp, ui);
}

}  // namespace kd7
