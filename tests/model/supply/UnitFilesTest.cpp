// A heat-supply unit on file: its project-file section round-trips for
// units of every kind, older sections read with their defaults, a cut or
// damaged section changes nothing, and the unit text file.
#include "model/supply/UnitFiles.h"

#include "base/ValueIO.h"
#include "model/supply/PrimEnergyData.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace kd7 {
namespace {

namespace fs = std::filesystem;
using UnitPtr = std::unique_ptr<PrimärEnergiUnits>;

// A unit of kind `kind` with something of its own in every group of items.
UnitPtr Unit(std::int16_t kind) {
    auto u = std::make_unique<PrimärEnergiUnits>();
    u->Name = "Enhet " + std::to_string(kind);
    u->ID = static_cast<std::int16_t>(10 + kind);
    u->TypeNr = u->Heater_TypeNr = kind;
    u->BrineLow = -3.5f;
    u->COPBrineLowHeatCircLow = 3.25f;
    u->HeatCircTemp(2) = 41;
    u->SysTempHeatCircHigh(3) = 58;
    u->COPResAll(1, 2) = 2.5f;
    u->COPResAll(2, 3) = 3.5f;
    u->Sort = "m3";
    u->NrOfOptions = 2;
    u->OptionData(-3) = 7;
    u->OptionData(2) = 8;
    u->NrOfCOP = -4;  // an empty table
    u->NrOfSysTemp = 0;
    u->SysTempData(0) = 9;
    u->Energy = 4.5f;
    u->Efficiency = 0.9f;
    u->Price.SetValue(1.25f);
    u->Price.TaxeSystem = 2;
    u->SolarArea = 12;
    u->SolarInClin = -30;
    u->DispName = "Visas";
    u->Prior(2, 3) = 1;
    u->NrOfSetPointP = 3;
    u->TempP(3) = -5;
    // Index 8 lies beyond the count of 3 set above, and the round-trip test expects it back as 6,
    // so the section must not cut this table at its count.
    u->TempPR(8) = 6;
    u->NrOfSetPointE = 1;
    u->TempER(-5) = 2;
    u->NrOfSetPointV = 2;
    u->TempV(2) = 4;
    u->NrOfSetPointPW = 2;
    u->POwer(1) = 5;
    u->POwerR(7) = 3;
    u->NrOfSetPointEf = 1;
    u->Effi(1) = 0.8f;
    u->ReadMax = 3;
    u->ReadM(2) = "Name X";
    u->DPSt = ",";
    u->NDPSt = ".";
    u->PreText(1) = "Effekt";
    u->PreTextSort(1) = "kWh";
    u->AccB(2, 3) = 11;
    u->PowerMaxTable(3, 2, 1) = 12;
    u->PartSwitches(1) = -1;
    u->Fuel.Name = "Pellets";
    u->Fuel.Co2 = 0.02f;
    u->StorageTankVolume(2) = 300;
    u->DtSet(3) = 4;
    u->DayAcc(1) = 1;
    u->UseHorisont = 2;
    u->FuelCO2 = 0.1f;
    u->LimetedSourcePower = 1;
    u->LimetedSourcePowerValue_s = 6;
    u->EfficencyMode = 2;
    u->Solceller_UseForLight_B = 2;
    u->Solceller_UseForVent(25) = 3;
    u->AdvancedCOP(8) = 36;
    u->CompressorPower = 0;
    return u;
}

// Gives the bytes FileIt saves for the stamp. It goes in as a float and as an integer; values such
// as 201705 lie below 2^24, so the float holds them exactly.
Bytes Section(PrimärEnergiUnits& u, std::int32_t stamp) {
    ScriptedUserDialogs ui;
    BinaryWriter w;
    ValueFile file(w);
    FileIt(u, file, "Save", static_cast<float>(stamp), stamp, ui);
    return w.take();
}

// Reads a section back through the same FileIt, with `base` as the source of defaults for items an
// old stamp lacks. A dialog message counts as a failure. If `end` is given it receives the
// position where reading stopped, which callers compare with the section's size.
void Read(PrimärEnergiUnits& u, const Bytes& bytes, std::int32_t stamp, const PrimEnergyData* base = nullptr,
          std::size_t* end = nullptr) {
    ScriptedUserDialogs ui;
    BinaryReader in(bytes);
    ValueFile file(in);
    FileIt(u, file, "Read", static_cast<float>(stamp), stamp, ui, base);
    EXPECT_TRUE(ui.messages().empty());
    if (end) *end = in.position();
}

// Saving, reading and saving again must give the same bytes. That alone would also hold if both
// directions skipped the same item, so some fields are compared one by one as well.
TEST(UnitSection, RoundTripsByteForByteForEveryKind) {
    for (std::int16_t kind : {0, 1, 2, 3}) {
        UnitPtr u = Unit(kind);
        const Bytes first = Section(*u, kUnitSectionVersion);
        auto back = std::make_unique<PrimärEnergiUnits>();
        std::size_t end = 0;
        Read(*back, first, kUnitSectionVersion, nullptr, &end);
        EXPECT_EQ(end, first.size()) << kind;
        EXPECT_EQ(Section(*back, kUnitSectionVersion), first) << kind;
        EXPECT_EQ(back->Name, u->Name);
        EXPECT_EQ(back->COPResAll(1, 2), 2.5f);
        EXPECT_EQ(back->COPResAll(2, 3), 3.5f);
        EXPECT_EQ(back->TempPR(8), 6);
        EXPECT_EQ(back->Price.TaxeSystem, 2);
        EXPECT_EQ(back->Fuel.Name, "Pellets");
        EXPECT_EQ(back->Solceller_UseForVent(25), 3);
        EXPECT_EQ(back->CompressorPower, 0);
        EXPECT_EQ(back->PartSwitches(1), -1);
        EXPECT_EQ(back->SolarInClin, -30);
    }
}

TEST(UnitSection, OlderStampsLeaveOutTheNewerItems) {
    // Bytes of the items a stamp adds: the two price records' tariff choice
    // and power tariff (2 + 194 each, after 201604) and manual tariff (194
    // each, after 201703), horizon 2, CO2 and export 8, limited source 12, solar
    // cells 180, advanced COP 32, compressor power 2.
    UnitPtr u = Unit(2);
    const std::size_t now = Section(*u, 201705).size();
    struct Case {
        std::int32_t stamp;
        std::size_t less;
    };
    // `less` adds up going back in time: 2 for compressor power, 34 with advanced COP, 214 with
    // the solar cells, 226 with the limited source. Neighbouring stamps such as 201620 and 201619
    // pin the limit where an item came in.
    for (const Case c : {Case{201620, 0}, Case{201619, 2}, Case{201606, 34}, Case{201605, 214}, Case{201206, 214},
                         Case{201201, 226}, Case{200800, 234}, Case{200700, 236}}) {
        // The price records have limits of their own. Stamp 201606 lacks only the manual tariffs,
        // 388 bytes, and is 34 + 388 = 422 shorter; 201206 lacks both parts, 392 + 388 = 780, and
        // is 214 + 780 = 994 shorter.
        const std::size_t prices = (c.stamp <= 201604 ? 2 * (2 + 194) : 0) + (c.stamp <= 201703 ? 2 * 194 : 0);
        EXPECT_EQ(Section(*u, c.stamp).size() + c.less + prices, now) << c.stamp;
        auto back = std::make_unique<PrimärEnergiUnits>();
        std::size_t end = 0;
        const Bytes old = Section(*u, c.stamp);
        Read(*back, old, c.stamp, nullptr, &end);
        EXPECT_EQ(end, old.size()) << c.stamp;
        EXPECT_EQ(Section(*back, c.stamp), old) << c.stamp;
    }
}

TEST(UnitSection, OldSectionReadsWithTheDefaults) {
    PrimEnergyData base;
    base.Fuels.reset(1, 3);
    // The expected CO2 value of 0.25 is the one put here; the saved unit and the receiver both
    // hold 0.1, so a value kept by mistake would show.
    base.Fuels.Unit(2).SetRaw(8, "0.25");
    base.Heaters.reset(1, 2);
    base.Heaters.StandardNr = 2;
    base.Heaters.Unit(2).SetRaw(3, "4");
    UnitPtr u = Unit(2);
    // A stored temperature of 0 counts as unset when this old section is read, and these three
    // become -20, 50 and 60. The receiver holds 58 in SysTempHeatCircHigh(3) beforehand, so the 60
    // cannot be a leftover.
    u->OutdoorTempLow = 0;
    u->SysTempHeatCircLow(1) = 0;
    u->SysTempHeatCircHigh(3) = 0;
    u->Heater_Nr = 1;
    const Bytes old = Section(*u, 200700);
    UnitPtr back = Unit(2);  // its own newer values must all give way
    Read(*back, old, 200700, &base);
    EXPECT_EQ(back->UseHorisont, 0);
    EXPECT_EQ(back->FuelNr, 4);
    EXPECT_FLOAT_EQ(back->FuelCO2, 0.25f);
    EXPECT_EQ(back->Solceller_Export, 0);
    EXPECT_EQ(back->LimetedSourcePower, 0);
    EXPECT_EQ(back->LimetedSourcePowerValue_s, 0);
    EXPECT_EQ(back->EfficencyMode, 0);
    EXPECT_EQ(back->LimetedSourceHeatPowerValue_Def_n(1, 3), 1e25f);
    EXPECT_EQ(back->LimetedSourceHeatPowerValue_Def_n(2, 1), -10);
    EXPECT_EQ(back->LimetedSourceHeatPowerValue_Def_n(2, 4), 1e25f);
    const float advanced[] = {4, 55, 5, 4, 55, 5, 35, 35};
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(back->AdvancedCOP(i), advanced[i - 1]) << i;
    EXPECT_EQ(back->CompressorPower, 1);
    // The heater has no system-temperature record: unset temperatures take the standard ones.
    EXPECT_EQ(back->OutdoorTempLow, -20);
    EXPECT_EQ(back->SysTempHeatCircLow(1), 50);
    EXPECT_EQ(back->SysTempHeatCircHigh(3), 60);
    EXPECT_EQ(back->SysTempHeatCircHigh(2), 1);  // set: kept
}

// A section of this stamp has no solar cell items, and reading it leaves the receiver's own
// settings alone: 7 stays although the saved unit held 3. The limited source power is in the
// section and does arrive.
TEST(UnitSection, Stamp201605KeepsTheUnitsSolarCellSettings) {
    UnitPtr u = Unit(1);
    u->Solceller_UseForLight_B = 3;
    const Bytes old = Section(*u, 201605);
    auto back = std::make_unique<PrimärEnergiUnits>();
    back->Solceller_UseForLight_B = 7;
    back->Solceller_UseForRad(4) = 9;
    Read(*back, old, 201605);
    EXPECT_EQ(back->Solceller_UseForLight_B, 7);
    EXPECT_EQ(back->Solceller_UseForRad(4), 9);
    EXPECT_EQ(back->LimetedSourcePowerValue_s, 6);  // 201206 and later
}

// Reading is all or nothing: FileIt must throw and leave the target equal to its copy wherever the
// bytes end, even at 0 bytes.
TEST(UnitSection, CutSectionsChangeNothing) {
    UnitPtr u = Unit(3);
    const Bytes whole = Section(*u, kUnitSectionVersion);
    auto target = std::make_unique<PrimärEnergiUnits>();
    target->Name = "Kvar";
    const auto before = std::make_unique<PrimärEnergiUnits>(*target);
    ScriptedUserDialogs ui;
    // The step is odd, so cuts fall at even and odd positions, between items and inside them. The
    // loop ends before the full size, where reading would succeed.
    for (std::size_t cut = 0; cut < whole.size(); cut += 7) {
        const Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        BinaryReader in(part);
        ValueFile file(in);
        EXPECT_THROW(FileIt(*target, file, "Read", 201705, 201705, ui), FormatError) << cut;
        ASSERT_TRUE(*target == *before) << cut;
    }
}

// A count outside its table must be refused with a FormatError both when saving and when reading;
// on reading, the message names the field and the unit stays as it was.
TEST(UnitSection, CountsOutOfRangeAreADamagedSection) {
    // Where each count lies in the section of a new unit, and a value past its table.
    auto u = std::make_unique<PrimärEnergiUnits>();
    const Bytes good = Section(*u, kUnitSectionVersion);
    struct Case {
        const char* name;
        std::int16_t PrimärEnergiUnits::*field;
        std::int16_t bad;
    };
    for (const Case c : {Case{"NrOfOptions", &PrimärEnergiUnits::NrOfOptions, 51},
                         Case{"NrOfCOP", &PrimärEnergiUnits::NrOfCOP, -5},
                         Case{"NrOfSetPointP", &PrimärEnergiUnits::NrOfSetPointP, 256},
                         Case{"NrOfSetPointEf", &PrimärEnergiUnits::NrOfSetPointEf, -1},
                         Case{"ReadMax", &PrimärEnergiUnits::ReadMax, 801},
                         Case{"PreTextNr", &PrimärEnergiUnits::PreTextNr, 300}}) {
        // The writer refuses the count too, before writing anything.
        auto bad = std::make_unique<PrimärEnergiUnits>();
        (*bad).*c.field = c.bad;
        BinaryWriter w;
        ValueFile wf(w);
        ScriptedUserDialogs ui;
        EXPECT_THROW(FileIt(*bad, wf, "Save", 201705, 201705, ui), FormatError) << c.name;
        EXPECT_EQ(w.size(), 0u);
        // A file holding it: find the count by writing a marker value.
        auto marked = std::make_unique<PrimärEnergiUnits>();
        (*marked).*c.field = 0x2A;
        // The marked unit and the one behind `good` differ in a single field, so the first
        // differing byte is the low byte of that count. This needs a marker whose low byte differs
        // from the count's starting value.
        const Bytes withMarker = Section(*marked, kUnitSectionVersion);
        std::size_t at = 0;
        for (std::size_t i = 0; i + 1 < good.size(); ++i)
            if (withMarker[i] != good[i]) {
                at = i;
                break;
            }
        Bytes damaged = good;
        // The count is stored low byte first: 801 is 0x0321 and goes in as 21 03, -5 is 0xFFFB and
        // goes in as FB FF.
        damaged[at] = static_cast<std::uint8_t>(c.bad & 0xFF);
        damaged[at + 1] = static_cast<std::uint8_t>((c.bad >> 8) & 0xFF);
        auto target = std::make_unique<PrimärEnergiUnits>();
        const auto before = std::make_unique<PrimärEnergiUnits>(*target);
        BinaryReader in(damaged);
        ValueFile file(in);
        try {
            FileIt(*target, file, "Read", 201705, 201705, ui);
            ADD_FAILURE() << c.name;
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
        }
        EXPECT_TRUE(*target == *before) << c.name;
    }
}

TEST(UnitBinaryForm, HoldsTheFixedItemsWithoutVersions) {
    UnitPtr u = Unit(2);
    BinaryWriter w;
    Save(*u, w);
    const Bytes section = Section(*u, kUnitSectionVersion);
    // Against the section: +6 (the three words 1, 2, 3), −(CO2 fields of the
    // fuel 4 + 2 + its name), −2 (export twice), −180 (solar cells),
    // −20 (AdvancedCOP 4..8), −2 (compressor power).
    const std::size_t fuelCO2 = 4 + 2 + 2 * (u->Fuel.CO2name.size() + 1);
    // Apart from the fuel's CO2 fields the section is 4 + 180 + 20 + 2 - 6 = 200 bytes longer than
    // the form. A three-character CO2 name adds 4 + 2 + 2 × 4 = 14 more.
    EXPECT_EQ(w.size() + fuelCO2 + 4 + 180 + 20 + 2 - 6, section.size());
    // The three words follow the accumulators; the form ends with AdvancedCOP(3).
    BinaryReader tail(w.data());
    tail.seek(w.size() - 4);
    EXPECT_EQ(tail.f32(), u->AdvancedCOP(3));
}

// Each test gets a new folder that is removed afterwards. The process id in its name keeps test
// runs going on at the same time apart.
class UnitTextFile : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("kd7_unitfile_" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    fs::path write(const std::string& name, const std::string& text) {
        WriteFileAtomic(dir / name, text);
        return dir / name;
    }
};

TEST_F(UnitTextFile, SaveLongRoundTripsThroughTheReaders) {
    UnitPtr u = Unit(3);
    u->Name = "Solfångare söder";
    u->ID = 42;
    EXPECT_EQ(SaveLong(*u, dir / "a.KD7HP"), 0);
    EXPECT_TRUE(ReadFileText(dir / "a.KD7HP").starts_with("KD7 HEATPLANT FILE\r\n"));
    auto back = std::make_unique<PrimärEnergiUnits>();
    EXPECT_EQ(LoadName(*back, dir / "a.KD7HP"), "Solfångare söder");
    EXPECT_EQ(back->ID, 42);
    // LoadName has already set the ID, so it is cleared to show that LoadLong reads it by itself.
    back->ID = 0;
    EXPECT_EQ(LoadLong(*back, dir / "a.KD7HP"), 0);
    EXPECT_EQ(back->ID, 42);
    EXPECT_EQ(back->ReadM(1), "KD7 HEATPLANT FILE");
}

TEST_F(UnitTextFile, KeysAreFoundInAnyOrder) {
    for (const char* text : {"KD7 HEATPLANT FILE\r\nName Pannan\r\nId 7\r\n", "KD7 HEATPLANT FILE\r\nId 7\r\nName Pannan\r\n"}) {
        auto u = std::make_unique<PrimärEnergiUnits>();
        EXPECT_EQ(LoadName(*u, write("b.txt", text)), "Pannan");
        EXPECT_EQ(u->ID, 7);
    }
}

// Without the right heading the `Name X` line is not used: the result is empty and the unit keeps
// its name. A missing file behaves the same and does not throw.
TEST_F(UnitTextFile, OtherFilesGiveNoName) {
    auto u = std::make_unique<PrimärEnergiUnits>();
    u->Name = "Kvar";
    EXPECT_EQ(LoadName(*u, write("c.txt", "Something else\r\nName X\r\n")), "");
    EXPECT_EQ(u->Name, "Kvar");
    EXPECT_EQ(LoadName(*u, dir / "missing.txt"), "");
    EXPECT_EQ(u->Name, "Kvar");
    // Saving into a folder that does not exist also returns 0 and creates no folder, so the return
    // value does not tell whether a file was written.
    EXPECT_EQ(SaveLong(*u, dir / "no" / "such" / "folder.txt"), 0);
    EXPECT_FALSE(fs::exists(dir / "no"));
}

// Comma and point both serve as the decimal sign, and a second one ends the number: `1.234,5`
// gives 1.234. Blanks are skipped even between digits, so `1 2` gives 12. A stray letter, like the
// x in `-2.5x`, ends it, and text without digits gives 0.
TEST(UnitTextFileNumbers, DecimalSignsAndEndOfTheNumber) {
    struct Case {
        const char* text;
        double value;
    };
    for (const Case c : {Case{"3,5", 3.5}, Case{"1.234,5", 1.234}, Case{" 7", 7}, Case{"-2.5x", -2.5},
                         Case{"abc", 0}, Case{"", 0}, Case{"1 2", 12}, Case{"1e2", 100}, Case{"+4", 4}}) {
        EXPECT_DOUBLE_EQ(KeyedNumber(c.text), c.value) << c.text;
    }
}

}  // namespace
}  // namespace kd7
