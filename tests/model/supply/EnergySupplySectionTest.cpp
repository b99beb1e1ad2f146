// The energy-supply set's file section: a set with several units and zones
// reads back byte for byte; sections of older stamps (written here in their
// own layouts) read with the zone defaults; damaged sections change nothing;
// Clear gives a new project's set.
#include "model/supply/EnergySupplySection.h"
#include "model/supply/PriceAdvanced.h"
#include "model/supply/PrimEnergyData.h"
#include "model/supply/UnitFiles.h"
#include "base/TextFields.h"
#include "base/ValueIO.h"
#include "platform/BinaryIO.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "SupplyUnits.h"

#include <WordedFaults.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace kd7;

namespace {

constexpr std::int16_t kMarker = 12345;  // what the caller's file holds after the section

// Three units (the second solar cells) in three zones.
std::unique_ptr<Primärenergi> SampleSet() {
    // The three units differ on purpose: unit 2 has heater number 14 with its export setting on,
    // which the main-set test relies on, and unit 3 has fuel number 3. Tests that need another mix
    // change this set after taking it.
    auto s = std::make_unique<Primärenergi>();
    for (int i = 0; i < 3; ++i) test::AppendDefaultUnit(*s);
    s->MaxType = 9, s->Advanced = 1, s->UseZone = 1;
    s->Unit(1)->Name = "Fjärrvärme", s->Unit(1)->Heater_Nr = 3, s->Unit(1)->LimitedPower = 40;
    s->Unit(2)->Name = "Solceller", s->Unit(2)->Heater_Nr = 14, s->Unit(2)->Solceller_Export = 1;
    s->Unit(3)->Name = "Elpanna", s->Unit(3)->FuelNr = 3, s->Unit(3)->MaxPower = 12.5f;
    s->ZoneNrOf(3);
    // Each size tells its zone and column apart: zone 1 column 2 holds 0.27 and zone 2 column 1
    // holds 0.51, so a reader that swapped the two indexes would show. The cross values alternate
    // between 0 and 1.
    for (int z = 1; z <= 3; ++z) {
        s->ZoneName(z, "Zon å" + std::to_string(z));
        for (int j = 1; j <= 3; ++j) {
            s->ZoneSize(z, j) = 0.25f * static_cast<float>(z) + 0.01f * static_cast<float>(j);
            for (int u = 1; u <= 3; ++u) s->ZoneCrossValue(z, j, u) = static_cast<std::int16_t>((z + j + u) % 2);
        }
    }
    return s;
}

// Gives the section's bytes at the given stamp with the program version held at 201705, so two
// results differ only through the set or the stamp. The tests compare these bytes whole instead of
// listing every field.
Bytes Write(const Primärenergi& s, std::int32_t stamp) {
    ScriptedUserDialogs ui;
    BinaryWriter w;
    WriteEnergySupplySection(s, w, 201705.0f, stamp, ui);
    return w.take();
}

// Reads and checks that the section ends just before the marker that follows it.
void ReadExpectingMarker(Primärenergi& s, Bytes bytes, std::int32_t& stamp, Primärenergi* main = nullptr) {
    // The bytes come in by value, so the marker is added to a copy and the caller's section stays
    // as it was. A reader that stops early or runs on gets a wrong marker or leaves bytes behind.
    // The stamp is passed by reference because reading may replace it, as it does for a set
    // version.
    BinaryWriter tail;
    tail.i16(kMarker);
    bytes.insert(bytes.end(), tail.data().begin(), tail.data().end());
    BinaryReader in(bytes);
    ScriptedUserDialogs ui;
    ReadEnergySupplySection(s, in, 201705.0f, stamp, ui, nullptr, main);
    EXPECT_EQ(in.i16(), kMarker);
    EXPECT_TRUE(in.atEnd());
}

// These defaults are not what a new set holds: there zone 1 is called "Uppvärmningszon 1" and
// takes all of columns 2 and 3. The checks therefore pass only if the reader itself puts the
// defaults in, and they cover all 25 slots, not just the two that are counted.
void ExpectZoneDefaults(const Primärenergi& s) {
    EXPECT_EQ(s.UseZone, 0);
    EXPECT_EQ(s.ZoneNrOf(), 2);
    for (int z = 1; z <= 25; ++z) {
        EXPECT_EQ(s.ZoneName(z), "zon " + std::to_string(z));
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(s.ZoneSize(z, j), 0);
            for (int u = 1; u <= 25; ++u) EXPECT_EQ(s.ZoneCrossValue(z, j, u), 0);
        }
    }
}

// The layouts of stamps 201010 and lower and of 201011..201702, as older
// programs wrote them: no zone block; the stamps only where the stamp asks.
Bytes WriteOldLayout(const Primärenergi& s, std::int32_t stamp) {
    ScriptedUserDialogs ui;
    BinaryWriter w;
    // The two limits give three layouts: 201010 starts directly with the counts, 201011 to 201200
    // have the leading stamp, and from 201201 a second stamp follows the units. Called with
    // 201705, this gives a section that ends where the zone block would begin.
    if (stamp > 201010) w.i32(stamp);
    w.i16(s.MaxType), w.i16(s.UnitNr), w.i16(s.Advanced);
    ValueFile f(w);
    for (int i = 1; i <= s.UnitNr; ++i) FileIt(*s.Unit(i), f, "Save", 201705.0f, stamp, ui);
    if (stamp > 201200) w.i32(stamp);
    return w.take();
}

TEST(EnergySupplySection, SeveralUnitsAndZonesRoundTripByteForByte) {
    const auto s = SampleSet();
    for (std::int32_t stamp : {kEnergySupplySectionStamp, 202601}) {
        SCOPED_TRACE(stamp);
        const Bytes first = Write(*s, stamp);
        auto back = std::make_unique<Primärenergi>();
        // A wrong count is set first, so the 3 expected below must come from the reading.
        back->NrOfUnits = 9;
        std::int32_t st = stamp;
        ReadExpectingMarker(*back, first, st);
        EXPECT_EQ(st, stamp);
        // Writing the read set again and comparing bytes covers every value the section holds; the
        // single checks below show which field is off when it fails.
        EXPECT_EQ(Write(*back, stamp), first);
        EXPECT_EQ(back->UnitNr, 3);
        EXPECT_EQ(back->NrOfUnits, 3);
        EXPECT_EQ(back->MaxType, 9);
        EXPECT_EQ(back->Advanced, 1);
        EXPECT_EQ(back->UseZone, 1);
        EXPECT_EQ(back->ZoneNrOf(), 3);
        EXPECT_EQ(back->ZoneName(3), "Zon å3");
        EXPECT_EQ(back->ZoneSize(2, 3), s->ZoneSize(2, 3));
        EXPECT_EQ(back->ZoneCrossValue(3, 2, 3), s->ZoneCrossValue(3, 2, 3));
        EXPECT_EQ(back->Unit(3)->Name, "Elpanna");
        EXPECT_EQ(back->Unit(3)->MaxPower, 12.5f);
        EXPECT_FALSE(back->Unit(4));
    }
}

TEST(EnergySupplySection, LayoutOfTheNewestStamp) {
    // One unit, one zone: the fields in their order, the unit's section between the stamps.
    auto s = std::make_unique<Primärenergi>();
    test::AppendDefaultUnit(*s);
    s->ZoneNrOf(1);
    s->ZoneName(1, "A");
    s->ZoneSize(1, 1) = 0.5f;
    s->ZoneCrossValue(1, 1, 1) = 1;
    const Bytes b = Write(*s, 201705);
    BinaryReader in(b);
    EXPECT_EQ(in.i32(), 201705);
    EXPECT_EQ(in.i16(), 0);  // MaxType
    EXPECT_EQ(in.i16(), 1);  // UnitNr
    EXPECT_EQ(in.i16(), 0);  // Advanced
    PrimärEnergiUnits u;
    // The value file works on the same reader as the direct reads, so reading the unit must leave
    // the position exactly at the second stamp. The unit's own layout is not spelled out here.
    ValueFile f(in);
    ScriptedUserDialogs ui;
    FileIt(u, f, "Read", 201705.0f, 201705, ui);
    EXPECT_EQ(u.Name, "new system nr 1");
    EXPECT_EQ(in.i32(), 201705);
    EXPECT_EQ(in.i16(), 0);  // UseZone
    EXPECT_EQ(in.i16(), 1);  // ZoneNrOf
    EXPECT_EQ(ReadCodedString(in), "A");
    EXPECT_EQ(in.f32(), 0.5f);
    EXPECT_EQ(in.i16(), 1);
    // Within a zone each column is written as its size followed by one cross value per unit. With
    // one unit that makes a float and a 16-bit value, three times.
    for (int j = 2; j <= 3; ++j) {
        EXPECT_EQ(in.f32(), 1);  // a new set's first zone takes all coil and hot-water demand
        EXPECT_EQ(in.i16(), 0);
    }
    // The same-energy setting is a block of its own after the zones, led by its own stamp.
    EXPECT_EQ(in.i32(), kEnergySupplySamePrimStamp);
    EXPECT_EQ(in.i16(), 0);  // SamePrimEnergi
    EXPECT_TRUE(in.atEnd());
}

TEST(EnergySupplySection, OlderStampsReadWithTheZoneDefaults) {
    const auto s = SampleSet();
    // The stamps sit on both sides of each layout limit: 200700 and 201010 have no stamps, 201011
    // and 201200 have the first, and 201201 to 201702 have both.
    for (std::int32_t stamp : {201010, 200700, 201011, 201200, 201201, 201602, 201702}) {
        SCOPED_TRACE(stamp);
        auto back = std::make_unique<Primärenergi>();
        std::int32_t st = stamp;
        ReadExpectingMarker(*back, WriteOldLayout(*s, stamp), st);
        EXPECT_EQ(st, stamp);
        EXPECT_EQ(back->UnitNr, 3);
        EXPECT_EQ(back->Unit(2)->Name, "Solceller");
        ExpectZoneDefaults(*back);
        // The writer lays it out the same way at that stamp.
        EXPECT_EQ(Write(*s, stamp), WriteOldLayout(*s, stamp));
    }
}

TEST(EnergySupplySection, SetVersionInPlaceOfAStamp) {
    const auto s = SampleSet();
    // A set version: no stamps, no MaxType; the units of stamp 201009.
    ScriptedUserDialogs ui;
    BinaryWriter w;
    // The section starts with the unit count here. The sample's MaxType of 9 is not in these
    // bytes, so the 7 expected after reading can only come from the number passed in as the stamp.
    w.i16(s->UnitNr), w.i16(s->Advanced);
    ValueFile f(w);
    for (int i = 1; i <= s->UnitNr; ++i) FileIt(*s->Unit(i), f, "Save", 201705.0f, 201009, ui);
    auto back = std::make_unique<Primärenergi>();
    // A small number such as 7 is taken as the set version: it goes into MaxType, and the caller's
    // variable is changed to 201009, the stamp that the units are then read with.
    std::int32_t st = 7;
    ReadExpectingMarker(*back, w.data(), st);
    EXPECT_EQ(st, 201009);
    EXPECT_EQ(back->MaxType, 7);
    EXPECT_EQ(back->UnitNr, 3);
    ExpectZoneDefaults(*back);
    EXPECT_EQ(Write(*s, 7), w.data());
}

TEST(EnergySupplySection, ZoneBlockEdgeCases) {
    auto s = SampleSet();
    // No zone records after ZoneNrOf 0; UseZone as read.
    s->ZoneNrOf(0);
    auto back = std::make_unique<Primärenergi>();
    std::int32_t st = kEnergySupplyZoneStamp;
    ReadExpectingMarker(*back, Write(*s, kEnergySupplyZoneStamp), st);
    EXPECT_EQ(back->UseZone, 1);
    EXPECT_EQ(back->ZoneNrOf(), 0);
    EXPECT_EQ(back->ZoneName(1), "Uppvärmningszon 1");  // records not in the file stay

    // A value other than 0 or 1 where UseZone belongs is not a zone block: step back.
    Bytes b = WriteOldLayout(*s, 201705);
    BinaryWriter other;
    other.i16(2);
    b.insert(b.end(), other.data().begin(), other.data().end());
    auto stepped = std::make_unique<Primärenergi>();
    st = 201705;
    // The section is read directly here, without the marker helper, because the value left in the
    // stream is itself what is checked.
    BinaryReader in(b);
    ScriptedUserDialogs ui;
    ReadEnergySupplySection(*stepped, in, 201705.0f, st, ui);
    EXPECT_EQ(in.i16(), 2);  // left for the caller
    ExpectZoneDefaults(*stepped);

    // The writer never writes such a value: any UseZone but 1 is written as 0.
    s->UseZone = 2;
    // The zone count is still 0 from the first part of this test, so the block written here is
    // just UseZone and the count.
    auto again = std::make_unique<Primärenergi>();
    st = 201705;
    ReadExpectingMarker(*again, Write(*s, 201705), st);
    EXPECT_EQ(again->UseZone, 0);
    EXPECT_EQ(again->ZoneNrOf(), 0);
}

TEST(EnergySupplySection, FirstSolarCellUnitGivesItsExportSettingToTheMainSet) {
    const auto s = SampleSet();
    // Units 2 and 3 now both have heater number 14, with export settings 1 and 0. If the last one
    // counted, the main set would end at 0 instead of 1.
    s->Unit(3)->Heater_Nr = 14, s->Unit(3)->Solceller_Export = 0;  // only the first counts
    auto back = std::make_unique<Primärenergi>();
    auto main = std::make_unique<Primärenergi>();
    std::int32_t st = 201705;
    ReadExpectingMarker(*back, Write(*s, 201705), st, main.get());
    EXPECT_EQ(main->Solceller_Export, 1);
    EXPECT_EQ(back->Solceller_Export, 0);
    // Without a main set the export setting goes into the set being read; with one, as above, the
    // read set keeps 0.
    auto self = std::make_unique<Primärenergi>();
    st = 201705;
    ReadExpectingMarker(*self, Write(*s, 201705), st);
    EXPECT_EQ(self->Solceller_Export, 1);
}

// The section with the 16-bit value at `at` replaced.
Bytes Patched(Bytes b, std::size_t at, std::int16_t v) {
    // The low byte comes first, as in the file: 26 becomes 1A 00 and -1 becomes FF FF. The section
    // is passed by value, so the good one can be patched again.
    b[at] = static_cast<std::uint8_t>(v & 0xff);
    b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xff);
    return b;
}

// ZoneNrOf sits after the second stamp and UseZone; found from the end of the three units.
std::size_t ZoneCountAt(const Bytes& section) {
    BinaryReader in(section);
    // Skips the 4-byte stamp and the three 16-bit values MaxType, UnitNr and Advanced. The units
    // are then read for real because their length depends on their contents, such as the names.
    in.skip(4 + 6);
    ValueFile f(in);
    ScriptedUserDialogs ui;
    for (int i = 0; i < 3; ++i) {
        PrimärEnergiUnits u;
        FileIt(u, f, "Read", 201705.0f, 201705, ui);
    }
    return in.position() + 4 + 2;
}

TEST(EnergySupplySection, DamagedSectionsChangeNothing) {
    const auto s = SampleSet();
    const Bytes good = Write(*s, 201705);
    auto patched = [&](std::size_t at, std::int16_t v) { return Patched(good, at, v); };
    const std::size_t zoneCountAt = ZoneCountAt(good);
    // Offset 6 is UnitNr, after the 4-byte stamp and the 2 bytes of MaxType. Both counts are tried
    // just above their limit of 25 and below zero.
    std::vector<Bytes> damaged = {patched(6, 26), patched(6, -1), patched(zoneCountAt, 26),
                                  patched(zoneCountAt, -3)};
    // Cuts at every 53rd byte, starting with an empty section, end the data inside many different
    // fields. The last case lacks a single byte, so everything but the final 16-bit value can be
    // read.
    for (std::size_t cut = 0; cut < good.size(); cut += 53) damaged.emplace_back(good.begin(), good.begin() + cut);
    damaged.emplace_back(good.begin(), good.end() - 1);

    // The target's names differ from those in the damaged bytes, so a partly taken section would
    // show. One target serves all cases, which means that none of them may leave a trace.
    auto target = SampleSet();
    target->Unit(1)->Name = "before";
    target->ZoneName(2, "before");
    auto main = std::make_unique<Primärenergi>();
    const Primärenergi before = *target;
    for (std::size_t k = 0; k < damaged.size(); ++k) {
        SCOPED_TRACE(k);
        BinaryReader in(damaged[k]);
        ScriptedUserDialogs ui;
        std::int32_t st = 201705;
        EXPECT_THROW(ReadEnergySupplySection(*target, in, 201705.0f, st, ui, nullptr, main.get()), KD7Error);
        EXPECT_EQ(st, 201705);
        EXPECT_TRUE(*target == before);
        // Unit 2 of the section would set this to 1. It must stay 0 even when the cut comes after
        // that unit, so the main set may be changed only once the whole section has been read.
        EXPECT_EQ(main->Solceller_Export, 0);
    }
}

TEST(EnergySupplySection, ADamagedSectionIsToldInTheChosenLanguage) {
    const auto s = SampleSet();
    const Bytes good = Write(*s, 201705);
    auto patched = [&](std::size_t at, std::int16_t v) { return Patched(good, at, v); };
    const std::size_t zoneCountAt = ZoneCountAt(good);
    BinaryWriter price;
    // The data ends after these three values, so the message about the bounds must come before any
    // row is read; otherwise the reading would fail for lack of data.
    for (std::int16_t v : {2, 100, 0}) price.i16(v);
    const struct {
        const char* what;
        Bytes bytes;
        bool section;
        const char* english;
        const char* swedish;
    } cases[] = {
        {"26 units", patched(6, 26), true, "holds 26 heat-supply units", "har 26 värmeproduktionsenheter"},
        {"26 zones", patched(zoneCountAt, 26), true, "holds 26 heating zones", "har 26 värmezoner"},
        {"a price table of 101 rows", price.take(), false, "The bounds of the price table are out of range.",
         "Pristabellens gränser ligger utanför sitt område."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ExpectRefusedInBothLanguages(
            [&] {
                // The reader and the target are made inside the lambda, so each run of it starts
                // at the first byte with a new set.
                BinaryReader in(c.bytes);
                ScriptedUserDialogs ui;
                if (c.section) {
                    auto target = std::make_unique<Primärenergi>();
                    std::int32_t st = 201705;
                    ReadEnergySupplySection(*target, in, 201705.0f, st, ui);
                } else {
                    PriceAdvanced().load(in, 201705);
                }
            },
            c.english, c.swedish);
    }
}

TEST(EnergySupplySection, WriterRefusesCountsOutOfRangeBeforeWriting) {
    auto s = SampleSet();
    ScriptedUserDialogs ui;
    // One writer serves all three attempts. Its size of 0 at the end shows that not even the
    // leading stamp was written before the counts were checked.
    BinaryWriter w;
    s->UnitNr = 26;
    EXPECT_THROW(WriteEnergySupplySection(*s, w, 201705.0f, 201705, ui), RangeError);
    s->UnitNr = 4;  // slot 4 is empty
    EXPECT_THROW(WriteEnergySupplySection(*s, w, 201705.0f, 201705, ui), RangeError);
    // The unit count is made valid again, so the next refusal can come only from the zone count.
    s->UnitNr = 3;
    s->ZoneNrOf(30);
    EXPECT_THROW(WriteEnergySupplySection(*s, w, 201705.0f, 201705, ui), RangeError);
    EXPECT_EQ(w.size(), 0u);
}

TEST(EnergySupplySection, FileItChoosesTheDirectionByMode) {
    const auto s = SampleSet();
    ScriptedUserDialogs ui;
    BinaryWriter w;
    std::int32_t st = 201705;
    FileIt(*s, nullptr, &w, "Save", 201705.0f, st, ui);
    EXPECT_EQ(w.data(), Write(*s, 201705));
    auto back = std::make_unique<Primärenergi>();
    BinaryReader in(w.data());
    FileIt(*back, &in, nullptr, "Read", 201705.0f, st, ui);
    EXPECT_EQ(back->UnitNr, 3);
    // The mode decides the direction, not which pointer is given: "Read" without a reader is an
    // error even though a writer is there.
    EXPECT_THROW(FileIt(*back, nullptr, &w, "Read", 201705.0f, st, ui), FileError);
}

TEST(EnergySupplySection, ClearLeavesOneStandardUnit) {
    PrimEnergyData base;
    ScriptedUserDialogs ui;
    HeatPlantReadOptions o;
    o.fileName = "Data English.KD7HPData";
    const auto r = base.ReadFile(
        std::filesystem::path(KD7_SOURCE_DIR) / "data" / "HeatPlants" / "Data English.KD7HPData", ui, o);
    // Clear takes the standard heater from this data, so the test stops here if the file can't be
    // read.
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_TRUE(base.Heaters.Has(1));
    auto s = SampleSet();
    // Two more units make five, so that Clear has slots to empty.
    test::AppendDefaultUnit(*s), test::AppendDefaultUnit(*s);
    s->NrOfUnits = 5;
    UncoveredTable uncovered{};
    // This makes the set sufficient first; without it the check that Clear takes that state away
    // would prove nothing.
    s->ClearEnergy(uncovered);
    ASSERT_TRUE(s->Sufficient());
    s->Clear(base, ui);
    EXPECT_EQ(s->UnitNr, 1);
    EXPECT_EQ(s->NrOfUnits, 1);
    EXPECT_EQ(s->MaxType, 9);
    EXPECT_FALSE(s->Sufficient());
    EXPECT_FALSE(s->Unit(2));
    EXPECT_EQ(s->Unit(1)->Heater_Nr, base.Heaters.StandardNr);
    EXPECT_EQ(s->Unit(1)->Name, base.Heaters.Unit(1).HeatersName());
    EXPECT_EQ(s->ZoneName(3), "Zon å3");  // zones stay
}

}  // namespace
