// The whole unit as a unit text file ("KD7 HEATPLANT FILE"): a unit written
// and read back into another unit is the same unit value for value (its
// project-file section byte for byte); keys in any order; a decimal comma;
// untrusted files refused with the unit unchanged; the stored-unit list.
#include "model/supply/UnitFiles.h"

#include "base/ValueIO.h"
#include "platform/AtomicFile.h"
#include "platform/UserDialogs.h"
#include "WordedFaults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>
#include <unistd.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;
using UnitPtr = std::unique_ptr<PrimärEnergiUnits>;

constexpr const char* kHead = "KD7 HEATPLANT FILE\r\n";

// Something of its own in every group of the section.
UnitPtr Filled() {
    auto u = std::make_unique<PrimärEnergiUnits>();
    u->Name = "Pelletspanna källare";
    u->ID = 17;
    u->TypeNr = 3;
    u->Heater_Nr = 5;
    u->BrineLow = -3.5f;
    u->COPBrineLowHeatCircLow = 3.25f;
    u->HeatCircTemp(2) = 41.1f;
    u->COPResAll(2, 3) = 3.5f;
    u->Sort = "ton";
    u->NrOfOptions = 2;
    u->OptionData(-3) = 7;
    u->OptionData(2) = 8;
    u->NrOfCOP = -4;
    u->SysTempData(0) = 9;
    u->Energy = 4.8f;
    u->Efficiency = 0.87f;
    u->Price.SetValue(1.25f);
    u->Price.TaxeSystem = 2;
    u->SolarArea = 12;
    u->SolarInClin = -30;
    u->DispName = "Visas så här";
    u->Prior(2, 3) = 1;
    u->PowerType = 2;
    u->EffiType = 1;
    u->SPower = 14.5f;
    u->NrOfSetPointP = 3;
    u->TempP(1) = -20;
    u->TempP(2) = -5;
    u->TempP(3) = 1e-7f;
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
    u->PreTextNr = 2;
    u->PreText(1) = "Effekt";
    u->PreTextSort(2) = "kWh per år";
    u->AccB(2, 3) = 11;
    u->AccF(1) = -2;
    u->PowerMaxTable(3, 2, 1) = 12;
    u->PartSwitches(1) = -1;
    u->Fuel.Name = "Pellets";
    u->Fuel.Co2 = 0.02f;
    u->StorageTankVolume(-3) = 300;
    u->DtSet(3) = 4;
    u->DayAcc(1) = 1;
    u->UseHorisont = 2;
    u->FuelCO2 = 0.1f;
    u->LimetedSourcePower = 1;
    u->LimetedSourceHeatPowerValue_Def_n(1, 3) = 1e25f;
    u->EfficencyMode = 2;
    u->Solceller_UseForVent(25) = 3;
    u->AdvancedCOP(8) = 36;
    u->CompressorPower = 0;
    return u;
}

Bytes SectionOf(const PrimärEnergiUnits& unit) {
    auto u = std::make_unique<PrimärEnergiUnits>(unit);
    ScriptedUserDialogs ui;
    BinaryWriter w;
    ValueFile file(w);
    FileIt(*u, file, "Save", static_cast<float>(kUnitSectionVersion), kUnitSectionVersion, ui);
    return w.take();
}

class HeatPlantUnitFile : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("kd7_heatplant_" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    fs::path write(const std::string& name, const std::string& text) {
        WriteFileAtomic(dir / name, text);
        return dir / name;
    }
};

}  // namespace

TEST_F(HeatPlantUnitFile, ASourceFetchedIntoAnotherProjectIsTheSameUnit) {
    UnitPtr u = Filled();
    std::string message;
    // A new file: the save does not need one to exist.
    ASSERT_TRUE(SaveHeatPlantFile(*u, dir / "panna.kd7heatp", message)) << message;
    const std::string text = ReadFileText(dir / "panna.kd7heatp");
    EXPECT_TRUE(text.starts_with("KD7 HEATPLANT FILE\r\nId 17\r\nName Pelletspanna källare\r\nNr 17\r\n"));
    EXPECT_NE(text.find("\r\nSystemNr 5\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nInClin -30\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nTempP -20 -5 1e-07\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nPrior(2,3) 1\r\n"), std::string::npos);

    // Another project's source, different in every value the file holds.
    auto other = std::make_unique<PrimärEnergiUnits>();
    other->Name = "Elpanna";
    other->NrOfSetPointP = 7;
    other->Efficiency = 1;
    other->Fuel.Name = "El";
    ASSERT_TRUE(LoadHeatPlantFile(dir / "panna.kd7heatp", *other, message)) << message;
    EXPECT_EQ(SectionOf(*other), SectionOf(*u));
    EXPECT_EQ(other->Name, "Pelletspanna källare");
    EXPECT_EQ(other->Fuel.Name, "Pellets");
    EXPECT_FLOAT_EQ(other->TempP(3), 1e-7f);
    // And the file it writes is the file it read.
    EXPECT_EQ(HeatPlantFileText(*other), text);
    // The list reader finds it by its name.
    const auto list = ListHeatPlantFiles(dir);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "Pelletspanna källare");
}

TEST_F(HeatPlantUnitFile, KeysInAnyOrderWithADecimalComma) {
    // "Nr" after "Name", "NrOfSetPointP" before "Nr": the full reader takes
    // the line of the key itself, not one that only begins with it.
    const std::string text = std::string(kHead) +
                             "NrOfSetPointP 2\r\nName Pannan\r\nNr 7\r\nEfficiency 0,85\r\nTempP -10,5 4\r\n";
    auto u = std::make_unique<PrimärEnergiUnits>();
    std::string message;
    ASSERT_TRUE(ReadHeatPlantFileText(text, *u, message)) << message;
    EXPECT_EQ(u->ID, 7);
    EXPECT_EQ(u->Name, "Pannan");
    EXPECT_EQ(u->NrOfSetPointP, 2);
    EXPECT_FLOAT_EQ(u->Efficiency, 0.85f);
    EXPECT_FLOAT_EQ(u->TempP(1), -10.5f);
    EXPECT_FLOAT_EQ(u->TempP(2), 4.0f);
    // What the file does not hold reads as "0".
    EXPECT_EQ(u->Sort, "0");
    EXPECT_EQ(u->PowerType, 0);
}

TEST_F(HeatPlantUnitFile, UntrustedFilesAreRefusedAndChangeNothing) {
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"no header", "KD7 HEATPLANT\r\nName X\r\n"},
        {"no key of the file", std::string(kHead) + "Effekt abc\r\n"},
        {"not a number", std::string(kHead) + "Efficiency abc\r\n"},
        {"number with text after it", std::string(kHead) + "Efficiency 0.9x\r\n"},
        {"whole number too large", std::string(kHead) + "TypeNr 40000\r\n"},
        {"whole number with a fraction", std::string(kHead) + "TypeNr 1.5\r\n"},
        {"float out of range", std::string(kHead) + "Efficiency 1e99\r\n"},
        {"too few points", std::string(kHead) + "NrOfSetPointP 3\r\nTempP 1 2\r\n"},
        {"count beyond its table", std::string(kHead) + "NrOfSetPointP 300\r\n"},
        {"damaged record", std::string(kHead) + "Price 0A0\r\n"},
        {"record cut short", std::string(kHead) + "Fuel 0A\r\n"},
    };
    for (const Case& c : cases) {
        UnitPtr u = Filled();
        const Bytes before = SectionOf(*u);
        std::string message;
        EXPECT_FALSE(ReadHeatPlantFileText(c.text, *u, message)) << c.name;
        EXPECT_FALSE(message.empty()) << c.name;
        EXPECT_EQ(SectionOf(*u), before) << c.name;
    }
    // More lines than the unit's line table holds.
    std::string longFile(kHead);
    for (int i = 0; i < 800; ++i) longFile += "Name X\r\n";
    UnitPtr u = Filled();
    std::string message;
    EXPECT_FALSE(ReadHeatPlantFileText(longFile, *u, message));
    EXPECT_NE(message.find("800"), std::string::npos);
    // The message names the line.
    EXPECT_FALSE(ReadHeatPlantFileText(std::string(kHead) + "Name A\r\nEffekt abc\r\n", *u, message));
    EXPECT_NE(message.find("Line 3"), std::string::npos) << message;
    EXPECT_EQ(u->Name, "Pelletspanna källare");
}

TEST_F(HeatPlantUnitFile, ARefusedFileIsToldInTheChosenLanguage) {
    const test::DamagedText cases[] = {
        {"no header", "KD7 HEATPLANT\r\nName X\r\n", "is not a unit file", "är ingen enhetsfil"},
        {"no key of the file", std::string(kHead) + "Effekt abc\r\n", "Line 2: \"Effekt abc\" is no line of a unit file",
         "Rad 2: \"Effekt abc\" är ingen rad i en enhetsfil"},
        {"not a number", std::string(kHead) + "Name A\r\nEfficiency abc\r\n", "Line 3: \"Efficiency abc\" is not a number",
         "Rad 3: \"Efficiency abc\" är inget tal"},
        {"a fraction", std::string(kHead) + "TypeNr 1.5\r\n", "is not a whole number", "är inget heltal"},
        {"beyond 16 bits", std::string(kHead) + "TypeNr 40000\r\n", "lies outside -32768..32767",
         "ligger utanför -32768..32767"},
        {"too few points", std::string(kHead) + "NrOfSetPointP 3\r\nTempP 1 2\r\n", "does not have 3 values",
         "har inte 3 värden"},
        {"a damaged record", std::string(kHead) + "Price 0A0\r\n", "is not a record", "är ingen post"},
        {"a record cut short", std::string(kHead) + "Fuel 0A\r\n", "is not a whole record", "är ingen hel post"},
    };
    const std::vector<std::string> names = {"KD7 HEATPLANT FILE", "KD7 HEATPLANT", "Effekt abc", "Efficiency abc", "TypeNr", "NrOfSetPointP",
                                            "TempP", "Price", "Fuel"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ExpectSaidInBothLanguages(
            [&](const Texts& texts) {
                UnitPtr u = Filled();
                std::string message;
                EXPECT_FALSE(ReadHeatPlantFileText(c.text, *u, message, texts));
                return message;
            },
            c.english, c.swedish, names);
    }
    // From the disk, the refusal opens with what became of the file.
    write("bad.kd7heatp", "KD7 HEATPLANT\r\n");
    test::ExpectSaidInBothLanguages(
        [&](const Texts& texts) {
            UnitPtr u = Filled();
            std::string message;
            EXPECT_FALSE(LoadHeatPlantFile(dir / "bad.kd7heatp", *u, message, texts));
            return message;
        },
        "No file was loaded! The file is not a unit file", "Ingen fil hämtades! Filen är ingen enhetsfil", names);
}

TEST_F(HeatPlantUnitFile, AFileThatCannotBeWrittenKeepsTheOldOne) {
    UnitPtr u = Filled();
    std::string message;
    write("a.kd7heatp", "old");
    u->Name = "Två\nrader";
    EXPECT_FALSE(SaveHeatPlantFile(*u, dir / "a.kd7heatp", message));
    EXPECT_TRUE(message.starts_with("No file was saved!")) << message;
    EXPECT_EQ(ReadFileText(dir / "a.kd7heatp"), "old");
    EXPECT_FALSE(LoadHeatPlantFile(dir / "missing.kd7heatp", *u, message));
    EXPECT_TRUE(message.starts_with("No file was loaded!")) << message;
}

TEST_F(HeatPlantUnitFile, TheStoredUnitListShowsUnitFilesOnly) {
    // Name on line 2, Id on line 3: found by the wrap-around search.
    write("b.kd7heatp", std::string(kHead) + "Name Pannan\r\nId 7\r\n");
    write("c.KD7HeatP", std::string(kHead) + "Id 3\r\n");  // no name: "0"
    write("d.kd7heatp", "");
    write("e.kd7heatp", "Something else\r\nName X\r\n");
    write("f.txt", std::string(kHead) + "Name Annan\r\n");
    // The list reader takes the first line that begins with the key.
    write("g.kd7heatp", std::string(kHead) + "IdX 5\r\nId 9\r\nName Först\r\n");
    // An empty name leaves the file out.
    write("h.kd7heatp", std::string(kHead) + "Id 4\r\nName \r\n");
    const auto list = ListHeatPlantFiles(dir);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].name, "Pannan");
    EXPECT_EQ(list[0].file.filename(), "b.kd7heatp");
    EXPECT_EQ(list[1].name, "0");
    EXPECT_EQ(list[2].name, "Först");
    auto u = std::make_unique<PrimärEnergiUnits>();
    EXPECT_EQ(LoadName(*u, dir / "b.kd7heatp"), "Pannan");
    EXPECT_EQ(u->ID, 7);
    EXPECT_EQ(LoadName(*u, dir / "g.kd7heatp"), "Först");
    EXPECT_EQ(u->ID, 5);
    EXPECT_TRUE(ListHeatPlantFiles(dir / "missing").empty());
}

// What the fuzz target asks of every input, over files cut from a full one:
// refused with the unit as it was, or read into a unit whose file reads back
// to the same file.
TEST_F(HeatPlantUnitFile, FilesCutFromAFullOneAreRefusedOrReadBackTheSame) {
    const std::string full = HeatPlantFileText(*Filled());
    std::vector<std::string> lines;
    for (std::size_t pos = 0; pos < full.size();) {
        const std::size_t end = full.find("\r\n", pos);
        lines.push_back(full.substr(pos, end - pos));
        pos = end + 2;
    }
    int read = 0, refused = 0;
    for (std::size_t drop = 1; drop < lines.size(); drop += 7) {
        for (int variant = 0; variant < 3; ++variant) {
            std::string text;
            for (std::size_t k = 0; k < lines.size(); ++k) {
                if (k == drop && variant == 0) continue;  // a line left out
                std::string l = lines[k];
                if (k == drop && variant == 1) l = l.substr(0, l.size() / 2);  // a line cut short
                text += l + "\r\n";
                if (k == drop && variant == 2) text += l + "\r\n";  // a line twice
            }
            auto u = std::make_unique<PrimärEnergiUnits>();
            const auto before = std::make_unique<PrimärEnergiUnits>(*u);
            std::string message;
            if (!ReadHeatPlantFileText(text, *u, message)) {
                ++refused;
                EXPECT_TRUE(*u == *before) << lines[drop];
                EXPECT_FALSE(message.empty());
                continue;
            }
            ++read;
            const std::string written = HeatPlantFileText(*u);
            auto again = std::make_unique<PrimärEnergiUnits>();
            ASSERT_TRUE(ReadHeatPlantFileText(written, *again, message)) << message;
            EXPECT_EQ(HeatPlantFileText(*again), written) << lines[drop];
        }
    }
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace kd7
