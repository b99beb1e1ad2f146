// Writes the seed corpus of every fuzz target into <folder>/fuzz_<name>/,
// each seed made by the program's own writers, so the fuzzers start from
// valid files and reach past the headers. Run by `make fuzz` before the
// targets; nothing it writes is committed.
#include "SvebyTestFiles.h"
#include "platform/RtfDocument.h"
#include "model/supply/Taxesystem_man_Class.h"
#include "base/TextFields.h"
#include "climate/ClimateFile.h"
#include "climate/sites/PostNr_Class.h"
#include "climate/horizon/ShadingFactor.h"
#include "platform/Encoding.h"
#include "model/analysis/MeasureCostImport.h"
#include "model/analysis/TotalAnalysClass.h"
#include "base/TextFields.h"
#include "base/TypedValueIO.h"
#include "model/envelope/records/BuildingSheild_Class.h"
#include "model/envelope/records/FasadeData.h"
#include "model/envelope/sketch/GraphResultClass.h"
#include "model/loads/HotWater_Class.h"
#include "model/regulation/BBR_Class.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/sketch/SketchFile.h"
#include "model/materials/Material.h"
#include "model/envelope/records/ConstructionFile.h"
#include "model/loads/QVV_Class.h"
#include "model/supply/UnitFiles.h"
#include "model/supply/EnergySupplySection.h"
#include "model/supply/HeatUnitFiles.h"
#include "model/supply/HeatUnitPatternSection.h"
#include "base/ValueIO.h"
#include "settings/schedules/Shema.h"
#include "settings/schedules/ShemaGrupp.h"
#include "settings/schedules/ScheduleTools.h"
#include "model/envelope/uvalue/UmClass.h"
#include "model/envelope/records/XX_WallSimple_Class.h"
#include "output/report/ReportDefinition.h"
#include "output/spreadsheet/ExcelResults.h"
#include "platform/AtomicFile.h"
#include "platform/BinaryIO.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/Registry.h"
#include "platform/UserDialogs.h"
#include "platform/XlsxWorkbook.h"
#include "platform/XlsxEditor.h"
#include "analysis/series/SeriesRun.h"
#include "settings/language/LanguageTexts.h"
#include "platform/DocxDocument.h"
#include "DocxFixture.h"
#include "settings/language/BenamningarClass.h"
#include "base/FieldFile.h"
#include "settings/folders/FileId.h"
#include "settings/folders/FileLink_Class.h"
#include "model/regulation/BEN_Class.h"
#include "model/regulation/FEBY12_class.h"
#include "model/regulation/PE_Faktorer_Class.h"
#include "model/regulation/Swedish_Roules_Class.h"
#include "base/IniField.h"
#include "files/ArchiveFile.h"
#include "analysis/SimpleAnalysis.h"
#include "files/BatchDescription.h"
#include "files/FieldPass.h"
#include "files/ProjectFile.h"
#include "files/SystemFile.h"
#include "files/SystemTemplate.h"
#include "settings/folders/IniFile.h"
#include "settings/language/Language.h"
#include "settings/ProgramImage.h"
#include "results/balance/SelectedEnergy.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsEnvironment.h"
#include "simulation/project/KD7module.h"

#include "SketchBodies.h"
#include "SupplyUnits.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace fs = std::filesystem;
using namespace kd7;

namespace {

// Set once in main from the program's argument, before the first seed function runs. Put,
// WriteDicts and the scratch folders build their paths on it, so a call made while it is still
// empty would write relative to the current folder.
fs::path g_root;

// The target's folder is made on demand, so a seed function needs no set-up of its own. The seed
// is written in binary mode, which keeps CR LF pairs and bytes such as 0x1A as they are, and is
// truncated first: a second run replaces the seeds of the first, and two calls with the same
// target and name leave only the later bytes.
void Put(const std::string& target, const std::string& name, std::string_view bytes) {
    const fs::path dir = g_root / target;
    fs::create_directories(dir);
    std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
// ---- dictionaries: the markers, stamps and keys of each format ----

std::map<std::string, std::set<std::string>> g_dict;

// Tokens are only gathered here; nothing reaches the disk until WriteDicts. The set drops a token
// that several callers add, and its sorted order makes the finished dictionary independent of the
// order of the calls.
void Word(const std::string& target, std::string_view bytes) { g_dict[target].insert(std::string(bytes)); }
void WordBytes(const std::string& target, const BinaryWriter& w) {
    Word(target, std::string_view(reinterpret_cast<const char*>(w.data().data()), w.size()));
}
// Each value becomes a token of the two bytes the binary writer gives a 16-bit field, so a fuzzer
// can drop a whole field into place. The cast cuts to 16 bits, so values must lie within -32768 to
// 32767; -1 becomes two bytes of FF.
void WordsI16(const std::string& target, std::initializer_list<int> values) {
    for (int v : values) {
        BinaryWriter w;
        w.i16(static_cast<std::int16_t>(v));
        WordBytes(target, w);
    }
}
// The same as WordsI16 for four-byte fields. File stamps such as 201705 stand as floats in several
// formats, and a float holds whole numbers of that size exactly, so the token equals the bytes a
// writer leaves in the file.
void WordsF32(const std::string& target, std::initializer_list<float> values) {
    for (float v : values) {
        BinaryWriter w;
        w.f32(v);
        WordBytes(target, w);
    }
}
// The token is the tag as WriteTagString files it, with whatever that function puts round the
// letters. WordsText adds the bare letters instead, so a binary section's tags belong here and a
// text format's keys there.
void WordsTag(const std::string& target, std::initializer_list<const char*> tags) {
    for (const char* t : tags) {
        BinaryWriter w;
        WriteTagString(w, t);
        WordBytes(target, w);
    }
}
// Each word arrives as a plain C string and so ends at its first zero byte. A token that holds a
// zero, such as the one for the end of a sheet row, has to go to Word with its length given.
void WordsText(const std::string& target, std::initializer_list<const char*> words) {
    for (const char* t : words) Word(target, t);
}
// Every field name of a file of named lines, with its TAB.
void WordsOfFieldLines(const std::string& target, std::string_view text) {
    // Lines are cut at CR, and the step of two passes over the CR LF pair. For "A", TAB, "1", CR
    // LF, "B", TAB, "2" the first end is 3 and the next start 5; no CR follows, so the end becomes
    // the size 8 and the start 10, which ends the loop. A lone LF does not divide lines here.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\r', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        const std::size_t tab = line.find('\t');
        // Only the key and its TAB are kept, since the value differs from file to file. A line
        // that begins with TAB has no key and is passed over, and the upper bound keeps a token to
        // 60 bytes at most, so a long text before a late TAB does not fill the dictionary.
        if (tab != std::string_view::npos && tab > 0 && tab < 60) Word(target, line.substr(0, tab + 1));
        start = end + 2;
    }
}

// Writes one <target>.dict beside the seed folders, in the fuzzer's dictionary form: one quoted
// token to a line. A target that never got a token gets no file. It has to run after the last call
// of Word, because a token added later would stay in memory only.
void WriteDicts() {
    for (const auto& [target, words] : g_dict) {
        std::ofstream out(g_root / (target + ".dict"), std::ios::binary | std::ios::trunc);
        for (const std::string& w : words) {
            out << '"';
            // The loop variable is unsigned on purpose: a byte such as 0xE5 is then 229, falls
            // outside the printable range and prints as \xE5, where a signed char could be widened
            // to a negative number and print eight digits. The quote and the backslash go the same
            // way, so they cannot end the token or start an escape. CR LF becomes \x0D\x0A.
            for (unsigned char c : w) {
                if (c >= 32 && c < 127 && c != '"' && c != '\\') {
                    out << static_cast<char>(c);
                } else {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\x%02X", c);
                    out << buf;
                }
            }
            out << "\"\n";
        }
    }
}

void Put(const std::string& target, const std::string& name, const Bytes& bytes) {
    Put(target, name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
// A seed whose first byte picks the target's reader or stamp.
// Two area bridges, a linear bridge counted per m² and a point bridge.
void AddSeedBridges(UmClass& um) {
    // Each list gets its count first and its entries after. The function fills both the U-value
    // section's own seed and the project file's thermal-bridge seed, so a change here alters two
    // corpora.
    um.SetArea_Bridge_Nr(2);
    um.SetArea_Bridge_Name(1, "Fönsterbank");
    um.SetArea_Bridge_Uvalue(1, 0.8f);
    um.SetArea_Bridge_Area(1, 3.5f);
    um.SetArea_Bridge_NumberPerDirection(1, 1, 4);
    um.SetArea_Bridge_Name(2, "Pelare");
    um.SetArea_Bridge_Uvalue(2, 1.2f);
    um.SetArea_Bridge_Area(2, 0.4f);
    um.SetLength_Bridge_Nr(1);
    um.SetLength_Bridge_Name(1, "Balkongplatta");
    um.SetLength_Bridge_Uvalue(1, 0.45f);
    um.SetLength_Bridge_Length(1, 12);
    um.SetLength_Bridge_NumberPerDirection(1, 1, 3);
    um.SetLength_Bridge_Meas(1, 1);
    um.SetPoint_Bridge_Nr(1);
    um.SetPoint_Bridge_Name(1, "Konsol");
    um.SetPoint_Bridge_Uvalue(1, 0.1f);
    um.SetPoint_Bridge_NumberPerDirection(0, 1, 20);
}

// Puts the selector byte in front of the format's own bytes; the target takes it off again before
// it reads. In the heat-supply unit target, for example, byte 2 picks the third stamp of its list,
// 201605. The caller must pair the byte with bytes written for that reader or stamp, since nothing
// here checks that they agree.
void PutWithMode(const std::string& target, const std::string& name, std::uint8_t mode, std::string_view bytes) {
    std::string s(1, static_cast<char>(mode));
    s += bytes;
    Put(target, name, s);
}
void PutWithMode(const std::string& target, const std::string& name, std::uint8_t mode, const Bytes& bytes) {
    PutWithMode(target, name, mode, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// ---- the drawn building and the envelope ----

void FillBuilding(KD7ArchFile& a, UserDialogs& ui) {
    // The first two bodies stand side by side: their origins are 10 apart in x and each is 10
    // long, so they share a side and the seed holds a contact between bodies. The third stands
    // apart and is turned by 30, which gives coordinates that are not whole numbers along the
    // axes.
    auto body = [&](float xo, float yo, float xl, float yl, float angle, const char* name) {
        kd7::test::AddBody(a, xo, yo, xl, yl, angle, name);
    };
    body(10, 10, 10, 10, 0, "Huvudbyggnad");
    body(20, 10, 10, 10, 0, "Tillbyggnad");
    body(50, 30, 12, 8, 30, "Förråd");
    a.Cube(2).Height = 6;
    a.Cube(2).SetFasadDataRef(2, 2);
    a.ConstructNrInternt(2);
    a.Construct(1).UVal = 0.9f;
    a.Construct(2).Name = "Treglas";
    a.Construct(2).GlasPart = 0.75f;
    a.FasadeDataNrInternt(2);
    LeakageData::Add(a);
    LeakageData::Add(a);
    a.Leakage(2).Data2 = 0.4f;
    a.SetDescription(0, "Kontor, Gävle");
    a.CombiNr = 2;
    for (int i = 1; i <= 2; ++i) a.SetCombiData(i, static_cast<std::int16_t>(i * 7));
    a.Lot_Length = 80;
    a.Lot_BackPicture = "C:\\Ritningar\\tomt.bmp";
    a.FileId = "Ritning 7";
    a.SubDate = KD7ArchFile::DateFromText("2024-03-05 14:30:00");
    a.MallNumber = 7;
    a.SetPassword("hemligt");
    // The calculation comes last, when bodies, constructions, facade data and leakage are in
    // place, so that what it derives belongs to the finished building and is filed with it.
    a.CalcMyBuilding(ui);
}

// One function gives the four variants used below. Without "filled" the section holds a new
// object's state; "envelope" installs the maker of envelope records before the building is filled,
// so that it is already there when bodies and records are added.
Bytes ArchSection(bool filled, bool envelope) {
    ScriptedUserDialogs ui;
    KD7ArchFile a;
    // The limits go in before FillBuilding sets its password of seven letters, so that they are
    // the ones in force at that moment.
    a.SetPasswordLimits(KD7ArchFile::PasswordLimits::Minimal());
    if (envelope) a.SetRecordMaker(std::make_shared<EnvelopeRecordMaker>());
    if (filled) FillBuilding(a, ui);
    BinaryWriter w;
    a.Fileing(w, 201800);
    return w.take();
}

void Building() {
    Put("fuzz_arch_section", "empty", ArchSection(false, false));
    Put("fuzz_arch_section", "three_bodies", ArchSection(true, false));
    {
        // Sketch files as the sketch editor writes them.
        ScriptedUserDialogs ui;
        KD7ArchFile a;
        a.SetPasswordLimits(KD7ArchFile::PasswordLimits::Minimal());
        a.SetRecordMaker(std::make_shared<EnvelopeRecordMaker>());
        // Taken before FillBuilding: the same object gives the empty seed first and the filled one
        // afterwards, so these lines cannot change places.
        Put("fuzz_sketch_file", "empty", SketchFileBytes(a));
        FillBuilding(a, ui);
        Put("fuzz_sketch_file", "three_bodies", SketchFileBytes(a));
    }

    // The records of this target share one corpus and are told apart by the selector byte: 0 to 2
    // are single records, 3 the whole building section with envelope records in it, and 4 the
    // building shield. The numbers must follow the target's own order of readers.
    const std::string t = "fuzz_envelope_records";
    {
        FasadeData f;
        BinaryWriter w;
        f.FileWork(w);
        PutWithMode(t, "facade_data", 0, w.data());
    }
    {
        GraphResultClass g;
        BinaryWriter w;
        g.FileWork(w);
        PutWithMode(t, "graph_result", 1, w.data());
    }
    {
        XX_WallSimple_Class v;
        BinaryWriter w;
        v.FileWork(w, "Yttervägg");
        PutWithMode(t, "wall_simple", 2, w.data());
    }
    PutWithMode(t, "arch_envelope_empty", 3, ArchSection(false, true));
    PutWithMode(t, "arch_envelope", 3, ArchSection(true, true));
    {
        BuildingSheild_Class g;
        BinaryWriter w;
        g.Save(w);
        PutWithMode(t, "building_sheild", 4, w.data());
    }

    {
        ScriptedUserDialogs ui;
        UmClass um;
        BinaryWriter w;
        um.filing(w, 201705, ui);
        Put("fuzz_um_section", "empty", w.data());
        // A second object rather than a changed first one, so that the two seeds differ in the
        // entered area alone.
        UmClass sized;
        sized.SumArea = 120;
        BinaryWriter w2;
        sized.filing(w2, 201705, ui);
        Put("fuzz_um_section", "sum_area", w2.data());
        // All three bridge lists filled, one with its per-m² switch: the
        // section then carries a flag list before its end mark.
        UmClass bridged;
        AddSeedBridges(bridged);
        BinaryWriter w3;
        bridged.filing(w3, 201705, ui);
        Put("fuzz_um_section", "bridges", w3.data());
    }

    {
        HotWater_Class h;
        h.HotWaterTemp = 55;
        h.ColdWaterTempSummer = 12;
        h.ColdWaterTempWinter = 8;
        BinaryWriter w;
        h.store(w);
        // For the two oldest stamps the section begins with this other record, and the hot-water
        // record follows it directly. "old" therefore holds both, while "w" holds the hot-water
        // record alone for the two newer stamps. Filed the other way round, the reader would take
        // one record's bytes for the other's.
        QVV_Class q;
        BinaryWriter old;
        q.PutToFile(old);
        old.bytes(w.data().data(), w.size());
        // The target's first byte picks the stamp: 201705, 201201, 200910, ...
        PutWithMode("fuzz_hot_water_section", "stamp_201705", 0, w.data());
        PutWithMode("fuzz_hot_water_section", "stamp_201201", 1, w.data());
        PutWithMode("fuzz_hot_water_section", "stamp_200910", 2, old.data());
        PutWithMode("fuzz_hot_water_section", "stamp_200201", 3, old.data());
    }
}

// ---- the regulation check ----

void RegulationCheck() {
    BBR_Class c;
    c.A_Temp = 130;
    c.Version = 29;
    c.Effekt_Ok = true;
    // StoreBin takes the stamp because the record's layout goes with it, so the newer and the
    // older form each need a writer of their own.
    BinaryWriter later, older;
    c.StoreBin(later, 201705);
    c.StoreBin(older, 201610);
    // The first byte picks the stamp (201705, 201612, 201611, 201610, 0),
    // bit 6 the restore mode 2, bit 7 the text file.
    PutWithMode("fuzz_regulation_check", "stamp_201705", 0, later.data());
    PutWithMode("fuzz_regulation_check", "stamp_201610", 3, older.data());
    // The selector is 0x42: the 2 picks stamp 201611 and bit 6 turns the restore mode on. The
    // bytes behind it are the ones stored for 201705.
    PutWithMode("fuzz_regulation_check", "restore_201611", 2 | 0x40, later.data());
    PutWithMode("fuzz_regulation_check", "text_comma", 0x80, c.SaveTextFile(','));
    PutWithMode("fuzz_regulation_check", "text_point", 0x80, c.SaveTextFile('.'));
    // The regulation window's stored standard values: the file as it saves it, and one cut short.
    const std::string stored = Utf8ToCp1252(c.SaveTextFile(','));
    Put("fuzz_regulation_standard_values", "comma", stored);
    Put("fuzz_regulation_standard_values", "point", Utf8ToCp1252(c.SaveTextFile('.')));
    // Half the bytes, wherever that falls: the cut may come in the middle of a line or a number,
    // which no run of the writer would produce.
    Put("fuzz_regulation_standard_values", "cut", std::string_view(stored).substr(0, stored.size() / 2));
    // The translators' log of missing texts: empty, and lines as the lookups add them.
    Put("fuzz_missing_texts_log", "empty", std::string_view());
    Put("fuzz_missing_texts_log", "lines",
        std::string_view("<Caption> ActualMenu=0 LastMenu=Standard\r\n<Other>Annan</>   New row to language file\r\n"));
}

// ---- heat-supply units ----

void HeatSupplyUnits() {
    ScriptedUserDialogs ui;
    // FileIt both reads and saves through the same non-const reference, so the lambda files a copy
    // and the caller's unit stays as it is for the next seed. The stamp is passed twice, as a
    // float and as a whole number, in the same way as the target does when it reads.
    auto section = [&](const PrimärEnergiUnits& u, std::int32_t stamp) {
        PrimärEnergiUnits copy = u;
        BinaryWriter w;
        ValueFile file(w);
        FileIt(copy, file, "Save", static_cast<float>(stamp), stamp, ui);
        return w.take();
    };
    auto unit = std::make_unique<PrimärEnergiUnits>();
    // The target's first byte picks the stamp: 201705, 201619, 201605, 201206, 201201, 200700.
    PutWithMode("fuzz_unit_section", "new_unit", 0, section(*unit, 201705));
    unit->Name = "Bergvärme";
    // Both type fields are set together here. Further down only Heater_TypeNr changes to 3, so the
    // solar seed keeps TypeNr 2 together with the set points and the option count given here.
    unit->Heater_TypeNr = unit->TypeNr = 2;
    unit->NrOfSetPointP = 3;
    unit->NrOfSetPointPW = 3;
    unit->NrOfOptions = 2;
    unit->ReadMax = 2;
    unit->ReadM(1) = "KD7 HEATPLANT FILE";
    PutWithMode("fuzz_unit_section", "heat_pump", 0, section(*unit, 201705));
    // The stamp handed to the lambda and the selector byte have to name the same version: 2 is the
    // place of 201605 in the target's list, counted from 0, and 5 that of 200700. With a
    // mismatched pair the target would read one layout's bytes by another layout's rules.
    PutWithMode("fuzz_unit_section", "heat_pump_201605", 2, section(*unit, 201605));
    PutWithMode("fuzz_unit_section", "heat_pump_200700", 5, section(*unit, 200700));
    unit->Heater_TypeNr = 3;
    unit->SolarArea = 12;
    PutWithMode("fuzz_unit_section", "solar_201206", 3, section(*unit, 201206));
}

// The energy-supply set's section; the target's first byte picks the stamp:
// 201705, 201703, 201602, 201200, 201010, a set version.
void EnergySupplySections() {
    ScriptedUserDialogs ui;
    // The first version number stays at 201705 for all these seeds and only the stamp changes. The
    // section writer takes the set as const, so unlike the unit's lambda this one needs no copy.
    auto section = [&](const Primärenergi& s, std::int32_t stamp) {
        BinaryWriter w;
        WriteEnergySupplySection(s, w, 201705.0f, stamp, ui);
        return w.take();
    };
    auto set = std::make_unique<Primärenergi>();
    test::AppendDefaultUnit(*set);
    PutWithMode("fuzz_energy_supply_section", "one_unit", 0, section(*set, 201705));
    // Units 2 and 3 are appended before they are reached by number below; Unit(n) counts from 1.
    test::AppendDefaultUnit(*set);
    test::AppendDefaultUnit(*set);
    set->Unit(2)->Heater_Nr = 14;
    set->Unit(3)->FuelNr = 3;
    set->UseZone = 1;
    set->ZoneNrOf(3);
    // Each pair of zone and j gets a single 1, and its place in the third index moves on from pair
    // to pair: zone 1 has it at 3, 1, 2, zone 2 at 1, 2, 3 and zone 3 at 2, 3, 1. A reader that
    // mixed up two of the indices would therefore give a different table.
    for (int z = 1; z <= 3; ++z)
        for (int j = 1; j <= 3; ++j) set->ZoneCrossValue(z, j, (z + j) % 3 + 1) = 1;
    PutWithMode("fuzz_energy_supply_section", "three_units_zones", 0, section(*set, 201705));
    // Stays on for the rest of the function, so the seeds for the older stamps hold the shared
    // fuel as well as the zones.
    set->SamePrimEnergi = 1;
    PutWithMode("fuzz_energy_supply_section", "three_units_shared_fuel", 0, section(*set, 201705));
    PutWithMode("fuzz_energy_supply_section", "three_units_201602", 2, section(*set, 201602));
    PutWithMode("fuzz_energy_supply_section", "three_units_201010", 4, section(*set, 201010));
    PutWithMode("fuzz_energy_supply_section", "set_version", 5, section(*set, 5));
}

// The heating-unit files; the target's first byte picks the reader: 0 a
// unit file (.huu), 1 a set file (.hsu).
void HeatUnitFileSeeds() {
    ScriptedUserDialogs ui;
    auto unit = std::make_unique<PrimärEnergiUnits>();
    // Taken while the unit is still new; the fields set below then turn the same object into the
    // heat-pump seed.
    PutWithMode("fuzz_heat_unit_files", "new_unit", 0, UnitFileBytes(*unit, ui));
    unit->Name = "Bergvärme";
    unit->Heater_TypeNr = unit->TypeNr = 2;
    unit->Limited = 1;
    unit->LimitedPower = 6;
    unit->EfficencyMode = 2;
    unit->LimetedSourcePower = 1;
    PutWithMode("fuzz_heat_unit_files", "heat_pump", 0, UnitFileBytes(*unit, ui));
    auto set = std::make_unique<Primärenergi>();
    test::AppendDefaultUnit(*set);
    PutWithMode("fuzz_heat_unit_files", "one_unit_set", 1, SetFileBytes(*set, ui));
    test::AppendDefaultUnit(*set);
    set->Unit(2)->Heater_Nr = 14;
    set->Unit(2)->Solceller_Export = 0;
    PutWithMode("fuzz_heat_unit_files", "two_unit_set", 1, SetFileBytes(*set, ui));
    // The same set with a day pattern for each unit, in the footer the set
    // file's reader passes over; the patterns' own target reads it as a
    // footer (odd first byte) and as the section's body.
    for (int u = 1; u <= 2; ++u) {
        // The call returns the number of the new pattern. That number is needed twice: to fetch
        // the schedule that is filled here, and as the link stored in the unit at the end of the
        // loop body.
        const int n = set->SetNew_DayTimeControlPattern(0, "Enhet", ui);
        Shema& s = *set->DayTimeControlPattern(n);
        s.Ntal = static_cast<std::int16_t>(u);
        s.Namn = "Enhet " + std::to_string(u);
        // Row 0 starts the day, rows 1 to Ntal are the changes and row Ntal + 1 closes it at 1440,
        // so the loop runs one past Ntal. Unit 1 gets the times 0, 360, 1440 with the values 0, 1,
        // 0; unit 2 gets 0, 360, 720, 1440 with 0, 1, 0, 1. The comma operator puts both columns
        // into one statement.
        for (int i = 0; i <= s.Ntal + 1; ++i) s.Mat(i, 0) = i == s.Ntal + 1 ? 1440.0f : 360.0f * i, s.Mat(i, 1) = i % 2;
        set->Unit(u)->DayTimeControlPatternNr = static_cast<std::int16_t>(n);
    }
    {
        Bytes withPatterns = SetFileBytes(*set, ui);
        // The patterns are added behind the finished set file, so the bytes in front of them are
        // exactly those of a set file without patterns.
        AppendHeatUnitPatterns(withPatterns, *set);
        PutWithMode("fuzz_heat_unit_files", "two_unit_set_patterns", 1, withPatterns);
        PutWithMode("fuzz_heat_unit_patterns", "set_file_footer", 1, withPatterns);
        BinaryWriter body;
        WriteHeatUnitPatterns(body, *set);
        PutWithMode("fuzz_heat_unit_patterns", "section_body", 0, body.data());
        WordsI16("fuzz_heat_unit_patterns", {0, 1, 2, 25, 99, 255});
        WordsF32("fuzz_heat_unit_patterns", {0, 480, 1080, 1440});
        // The footer mark is a 32-bit number, for which there is no helper as there is for 16-bit
        // numbers and floats; it is written by hand and added as one token of four bytes.
        BinaryWriter footer;
        footer.i32(kHeatUnitPatternFooter);
        WordBytes("fuzz_heat_unit_patterns", footer);
    }
    // Both counters go to 0 together, so that neither says there are units left. This comes last
    // in the function, since the seeds before it need the set's two units.
    set->UnitNr = set->NrOfUnits = 0;
    PutWithMode("fuzz_heat_unit_files", "empty_set", 1, SetFileBytes(*set, ui));
}

// The unit text file of the heat-production system editor.
void HeatPlantUnitFileSeeds() {
    auto unit = std::make_unique<PrimärEnergiUnits>();
    Put("fuzz_heatplant_unit_file", "new_unit", HeatPlantFileText(*unit));
    unit->Name = "Pelletspanna";
    unit->ID = 7;
    unit->PowerType = 2;
    // The count covers the three temperatures below, which rise from -20 over -5 to 15.
    unit->NrOfSetPointP = 3;
    unit->TempP(1) = -20;
    unit->TempP(2) = -5;
    unit->TempP(3) = 15;
    unit->Price.SetValue(1.25f);
    unit->Fuel.Name = "Pellets";
    Put("fuzz_heatplant_unit_file", "power_curve", HeatPlantFileText(*unit));
    // These two are typed out instead of written by HeatPlantFileText: the first has Name before
    // Nr and a decimal comma, the second a word where a number belongs.
    Put("fuzz_heatplant_unit_file", "keys_any_order", "KD7 HEATPLANT FILE\r\nName Pannan\r\nNr 7\r\nEfficiency 0,85\r\n");
    Put("fuzz_heatplant_unit_file", "bad_value", "KD7 HEATPLANT FILE\r\nEffekt abc\r\n");
    WordsText("fuzz_heatplant_unit_file", {"KD7 HEATPLANT FILE", "Nr ", "Name ", "NrOfSetPointP ", "TempP ", "Price ", "Fuel "});
}

// The system files; the target's first byte picks the reader: 0 the
// climate-control system file, 1 the heating-system file, 2 the template.
void SystemFiles() {
    ScriptedUserDialogs ui;
    auto p = std::make_unique<KD7module>();
    // Filed once before Initialize is called, which gives the seed of a group without its standard
    // schedules. From the next call on, the same object is the filled group.
    ShemaGrupp gs;
    PutWithMode("fuzz_system_file", "system_empty_group", 0, WriteSystemFile(*p, gs));
    gs.Initialize();
    ShemaGruppMessages msg{ui, {}};
    gs.LShema(1, 0, 1, 1, msg).Namn = "Vardag";
    gs.LShema(2, 0, 1, 1, msg).Namn = "Helg";
    p->ventilation.Bv_Systemval(1) = 5;
    p->ventilation.Bs_FlowTextProject(1, 2) = "0,35 l/s";
    p->ventilation.Bl_DetaljFan(2).Text = "Fläkt";
    p->building.Bv_Leaking = 0.5f;
    PutWithMode("fuzz_system_file", "system_natural_draught", 0, WriteSystemFile(*p, gs));
    auto set = std::make_unique<Primärenergi>();
    test::AppendDefaultUnit(*set);
    test::AppendDefaultUnit(*set);
    PutWithMode("fuzz_system_file", "heat_system_two_units", 1, WriteHeatSystemFile(*set, ui));
    set->Unit(1)->Name = "Pelletspanna";
    set->Unit(1)->LimitedPower = 35;
    // Selector 3 is one more reader beside the three listed above the function: the part file of a
    // single heating unit. It takes unit 1 after its name and power limit were changed.
    PutWithMode("fuzz_system_file", "heat_part_unit", 3, WriteHeatPartFile(*set->Unit(1), ui));
    auto tpl = std::make_unique<SystemTemplateCopy>();
    VentilationState project;
    tpl->edit.Bs_FlowTextProject(1, 1) = "0,35";
    // The first argument is the template's name. It is a bare word here and a whole path with
    // folder and ending in the next seed, so the corpus has both forms.
    PutWithMode("fuzz_system_file", "template_split_off", 2, WriteTemplateFile("System", *tpl, project));
    tpl->GSEdit.LShema(2, 0, 1, 1, msg).Namn = "Helg";
    tpl->edit.Bv_Systemval(2) = 2;
    PutWithMode("fuzz_system_file", "template_weekend", 2, WriteTemplateFile("/klimat/Kontor.kds", *tpl, project));
    WordsI16("fuzz_system_file", {999, 1, 5, -1});
    WordsF32("fuzz_system_file", {1.1f, 1.2f, 1.4f, 1.5f});
}

// ---- measures analysis ----

// Every measure of the start package and of the three built-in packages, as
// the measure's own filing writes it.
void MeasureRecords() {
    auto a = std::make_unique<TotalAnalysClass>();
    // Files whatever package the object holds at the moment of the call, one seed for each
    // measure, numbered from 1 as in office_1. The number of measures is asked for anew at each
    // call, because each Set_ function may leave a different one.
    auto put = [&](const std::string& prefix) {
        for (int i = 1; i <= a->AntalÅtgärder; ++i) {
            BinaryWriter w;
            ValueFile f(w);
            a->Åtgärd(i).FileHandler(0, f);
            Put("fuzz_measure_record", prefix + "_" + std::to_string(i), w.data());
        }
    };
    put("start");
    a->Set_Kontor_Nybyggnation(120);
    put("office");
    a->Set_Skola_Ombyggnad(120, ',');
    put("school_old");
    a->Set_Flerbostadshus_Nybyggnation(120);
    put("flats");
}

// The analysis section: the start package, a built-in package, an empty
// list and a file's sub-type names (first byte 1), as the analysis files them.
void AnalysisSections() {
    auto put = [](const std::string& name, TotalAnalysClass& a, bool names) {
        BinaryWriter w;
        // The choice byte goes into the same writer in front of the section, so the seed is stored
        // with Put; PutWithMode would add a second selector byte.
        w.u8(names ? 1 : 0);
        ValueFile f(w);
        a.FileHandler(0, f, names);
        Put("fuzz_analysis_section", name, w.data());
    };
    auto a = std::make_unique<TotalAnalysClass>();
    put("start", *a, false);
    put("start_with_names", *a, true);
    a->Set_Kontor_Ombyggnad(250);
    a->Namn = "Kontor";
    a->AntalFixPlatser = 2;
    a->FixPlats(1) = 3;
    put("office", *a, false);
    // An empty list is made by taking the measures away from the office package, so the name and
    // the fixed places set above are still in the section. It has to follow the office seed.
    a->SetAntalÅtgärder(0);
    put("empty", *a, false);
}

// Template files: the start package, and the office package with measures
// limited to zones of a composed building.
void AnalysisTemplates() {
    auto a = std::make_unique<TotalAnalysClass>();
    Put("fuzz_analysis_template", "start", a->TemplateBytes());
    a->Set_Kontor_Ombyggnad(250);
    // A limited measure needs both steps: the flag that says it holds for a part only, and at
    // least one zone cell set to 1. Measure 2 gets neither, so the template has limited and
    // unlimited measures side by side.
    a->Åtgärd(1).PartOfBatch = 1;
    a->Åtgärd(1).SetZonVal(0, 2, 1);
    a->Åtgärd(3).PartOfBatch = 1;
    a->Åtgärd(3).SetZonVal(1, 1, 1);
    a->Åtgärd(3).SetZonVal(11, 12, 1);
    Put("fuzz_analysis_template", "office_zones", a->TemplateBytes());
}

// The numbered layout: the start package, an office package with a step
// name and a result, and an empty list, as SaveNr writes them.
void NumberedAnalyses() {
    auto put = [](const std::string& name, TotalAnalysClass& a) {
        BinaryWriter w;
        ValueFile f(w);
        a.SaveNr(f, 0);
        Put("fuzz_analysis_numbered", name, w.data());
    };
    auto a = std::make_unique<TotalAnalysClass>();
    put("start", *a);
    a->Set_Kontor_Nybyggnation(250);
    // A simulation step needs its switch and its name. The stored result below is matched by a
    // counter of 1, so the two agree in the seed.
    a->ProcessSimulation = 1;
    a->ProcessSimulationText(1) = "steg";
    a->MaxTal = 2;
    a->SetMemory(1, 0, 0, "steg1.kd7");
    a->MemoryCounter(0, 0) = 1;
    put("office", *a);
    a->SetAntalÅtgärder(0);
    put("empty", *a);
}

// Measure-cost text files as a spreadsheet exports them (Windows-1252, tabs).
void MeasureCostFiles() {
    // The source text is UTF-8 and is converted to the code page of the exported file. The third
    // line spells the unit as "K K R" and ends the building part with a blank, so the corpus has
    // cells with stray spaces beside the plain ones.
    Put("fuzz_measure_cost_import", "three_lines",
        Utf8ToCp1252("Tilläggsisolering\t250000\tkr\tfasader\tMineralull\r\nFönsterbyte\t2\tMkr\tfönster\tU "
                     "1,0\r\nTak\t120\tK K R\tTak \tLösull\r\n"));
    // The first line has two fields instead of five and the second ends in LF without CR.
    Put("fuzz_measure_cost_import", "short_line", std::string("Namn\t5\r\nA\t1\tkkr\tgrund\tb\n"));
    Put("fuzz_measure_cost_import", "empty", std::string());
    WordsText("fuzz_measure_cost_import", {"\t", "\r\n", "kr", "kkr", "Mkr", "kr/m2Atemp", "kr/lägenhet", "fasader",
                                           "fönster", "tak", "grund"});
}

// ---- schedules and typed values ----

void Schedules() {
    ScriptedUserDialogs ui;
    Global::FieldContext ctx{ui, {}};
    ShemaGrupp g;
    g.Initialize();
    // The count is raised to 3 before schedule 3 is touched, so that the group's own schedule lies
    // within the counted ones when it is saved.
    g.G_Antal = 3;
    g.GShema(3).Namn = "Egen";
    g.GShema(3).Mat(0, 1) = 0.7f;
    {
        BinaryWriter w;
        g.Save(w);
        Put("fuzz_schedule_group", "library_form", w.data());
    }
    {
        // Template files: the day default, and one of ten changes.
        Shema day;
        // Two changes, in rows 1 and 2, and the closing row 3 at 1440. The closing row follows
        // from the count: with Ntal 10 in the next schedule it is row 11. Row 0 keeps what a new
        // schedule has.
        day.Ntal = 2;
        day.Mat(1, 0) = 480;
        day.Mat(1, 1) = 8;
        day.Mat(2, 0) = 1080;
        day.Mat(3, 0) = 1440;
        Put("fuzz_schedule_template_file", "day", TemplateFileBytes("Kontor", day));
        Shema ten;
        ten.Ntal = 10;
        for (int i = 1; i <= 10; ++i) {
            ten.Mat(i, 0) = 60.0f * i;
            ten.Mat(i, 1) = 0.5f * i;
        }
        ten.Mat(11, 0) = 1440;
        Put("fuzz_schedule_template_file", "ten_changes", TemplateFileBytes("", ten));
        WordsI16("fuzz_schedule_template_file", {0, 2, 99, 100, -1});
        // 1441 and -1 lie just outside the span from 0 to 1440 that these schedules use, so
        // mutated inputs can try both edges.
        WordsF32("fuzz_schedule_template_file", {0, 480, 1440, 1441, -1});
    }
    {
        // The same group again, now as named text lines in Windows-1252. The target's folder thus
        // holds a binary and a text form, and Dictionaries later collects the keys of the text
        // form from the file written here.
        FieldFile out(TextEncoding::Cp1252);
        std::string header = "LGS";
        g.filing(out, Global::kWriteField, header, ctx);
        Put("fuzz_schedule_group", "settings_lines", out.bytes());
    }
    {
        BinaryWriter w;
        TypedValueStream file(w, ui);
        bool status = false;
        g.GShema(1).SaveLoad_Shemagrupp(file, 1, status);
        Put("fuzz_typed_value_stream", "schedule_day", w.data());
        BinaryWriter w2;
        TypedValueStream file2(w2, ui);
        g.GShema(3).SaveLoad_Shemagrupp(file2, 1, status);
        Put("fuzz_typed_value_stream", "schedule_own", w2.data());
    }
    {
        // The target's mixed run reads Integer, Boolean, Long, Single, Double, String in turn.
        BinaryWriter w;
        TypedValueStream file(w, ui);
        std::int16_t i = -17;
        bool b = true;
        std::int32_t l = 123456;
        float f = 0.25f;
        double d = -1.5e-7;
        std::string s = "Kontor åäö";
        // The six calls must stay in the order of types given above, as the target reads them by
        // position. The second round adds the step from a String back to an Integer, which a
        // single round would not have.
        for (int k = 0; k < 2; ++k) {
            TypedValueIO(file, true, i);
            TypedValueIO(file, true, b);
            TypedValueIO(file, true, l);
            TypedValueIO(file, true, f);
            TypedValueIO(file, true, d);
            TypedValueIO(file, true, s);
        }
        Put("fuzz_typed_value_stream", "mixed_values", w.data());
    }
    {
        BinaryWriter w;
        // An ordinary text, an empty one and one with a line break follow one another in one seed,
        // so the reader must find each end by itself. The tags below are filed in another form and
        // get a seed of their own.
        WriteCodedString(w, "Göteborg");
        WriteCodedString(w, "");
        WriteCodedText(w, "Rad ett\r\nRad två");
        Put("fuzz_text_fields", "coded", w.data());
        BinaryWriter t;
        WriteTagString(t, "CubeList");
        WriteTagString(t, "B2");
        WriteTagString(t, "End");
        Put("fuzz_text_fields", "tags", t.data());
    }
}

// ---- climate ----

std::unique_ptr<ClimateTables> SampleClimate() {
    auto k = std::make_unique<ClimateTables>();
    k->Kv_SolarTableHead(0) = 1.5f;
    k->Kv_SolarTableHead(1) = -2.25f;
    for (int t = -100; t <= 100; ++t)
        for (int v = 1; v <= 5; ++v) {
            // The hours form a tent round 0 °C that grows with the class v. At t = -10 and v = 3
            // it gives (30 - 10) * 3 = 60 hours, and half of that, 30, in the second table. From
            // 30 degrees outwards it is 0, and the top, 30 * 5 = 150, is far within 16 bits.
            const int h = t >= -30 && t <= 30 ? (30 - (t < 0 ? -t : t)) * v : 0;
            k->Kl_ClassHours(1, v, t) = static_cast<std::int16_t>(h);
            k->Kl_ClassHours(2, v, t) = static_cast<std::int16_t>(h / 2);
        }
    // The extremes draw nearer 0 °C as the steps smooth the temperature.
    for (int j = 0; j <= 40; ++j) {
        // Rows 0 to 3 must stay in falling order at each step. At j = 0 they are 29.5, 18, -12.5
        // and -24; at j = 40 they are 25.5, 18, -12.5 and -20. The outer two move towards 0 and
        // the inner two stand still, so the order holds all the way.
        k->Kv_RowTable(0, j) = 29.5f - j / 10.0f;
        k->Kv_RowTable(1, j) = 18.0f;
        k->Kv_RowTable(2, j) = -12.5f;
        k->Kv_RowTable(3, j) = -24.0f + j / 10.0f;
    }
    // The value spells out its own place: set 1, p 2, d 3, c -4 gives 100 + 20 + 3 - 0.4 = 122.6.
    // No two cells are alike, so tables read with two indices exchanged would show it.
    for (int s = 0; s <= 2; ++s)
        for (int p = 1; p <= 2; ++p)
            for (int d = 0; d <= 4; ++d)
                for (int c = -4; c <= 4; ++c) k->Kv_SolarTable(s, p, d, c) = 100.0f * s + 10.0f * p + d + c / 10.0f;
    return k;
}

void Climate() {
    const std::string t = "fuzz_climate_file";
    auto k = SampleClimate();
    // The second argument picks the solar set that is filed. Set 1 goes in here, which is why the
    // seed with three sets below adds just the sets 0 and 2.
    const Bytes tables = ClimateFileBytes(*k, 1);
    PutWithMode(t, "tables", 0, tables);
    {
        // One warm extreme of 0 °C among the others: out of the steps' order.
        auto damaged = SampleClimate();
        // The cell held 29.5 - 1.9 = 27.6, between 27.7 and 27.5. At 0 it also falls below the 18
        // of row 1, so it breaks the order both along the steps and between the rows.
        damaged->Kv_RowTable(0, 19) = 0;
        PutWithMode(t, "extremes_out_of_order", 0, ClimateFileBytes(*damaged, 1));
    }
    // Appends one solar set of 2 * 5 * 9 = 90 floats, 360 bytes, with c running fastest. The loops
    // must keep this order, as the values carry no index in the file.
    auto solarSet = [&](BinaryWriter& w, int set) {
        for (int p = 1; p <= 2; ++p)
            for (int d = 0; d <= 4; ++d)
                for (int c = -4; c <= 4; ++c) w.f32(k->Kv_SolarTable(set, p, d, c));
    };
    {
        BinaryWriter w;
        w.bytes(tables.data(), tables.size());
        // Each further set stands behind a mark of its own: 20061 in front of set 0 and 20062 in
        // front of set 2. The 0 comes after the last set.
        w.i16(20061);
        solarSet(w, 0);
        w.i16(20062);
        solarSet(w, 2);
        w.i16(0);
        PutWithMode(t, "tables_three_sets", 0, w.data());
    }
    {
        BinaryWriter w;
        w.bytes(tables.data(), tables.size());
        // The 0 stands where a mark of a further solar set would be, so this file has none. The
        // two numbers 2 and 3 are then enclosed by the mark 20101 on both sides.
        for (std::int16_t v : {0, 20101, 2, 3, 20101}) w.i16(v);
        PutWithMode(t, "tables_zones", 0, w.data());
    }
    {
        // What the solar curve editor stores: set 1 in use, its curves
        // edited (a low break above the high one, a zeroed column, a
        // fraction) and written as the file's only set.
        auto edited = SampleClimate();
        for (int p = 1; p <= 2; ++p)
            for (int c = -4; c <= 4; ++c) edited->Kv_SolarTable(0, p, 0, c) = 0;
        edited->Kv_SolarTable(0, 1, 1, -4) = 30;
        edited->Kv_SolarTable(0, 1, 1, -2) = -10;
        edited->Kv_SolarTable(0, 2, 3, 1) = -22.6f;
        PutWithMode(t, "edited_curves", 0, ClimateFileBytes(*edited, 0));
    }
    {
        // Hourly ".stf" records: hour, then 51 values; hour -1 closes.
        BinaryWriter w;
        // Each record is 2 + 51 * 8 = 410 bytes, and the closing one carries its 51 values too.
        // The values are hour * 0.5 + s, so hour 8 runs from 4 to 54.
        for (int h : {1, 8, 12, 18, 24, -1}) {
            w.i16(static_cast<std::int16_t>(h));
            for (int s = 0; s <= 50; ++s) w.f64(h * 0.5 + s);
        }
        PutWithMode(t, "hourly_stf", 2, w.data());
    }
    {
        std::string sta;
        // Three blocks of 201 lines, one for each degree from -100 to 100, each line with its
        // degree and 13 columns. At 0 degrees the first column holds 365 and the other twelve
        // 30.6; elsewhere the columns hold 1.
        for (int block = 0; block < 3; ++block)
            for (int c = -100; c <= 100; ++c) {
                sta += std::to_string(c);
                for (int m = 0; m <= 12; ++m) sta += "\t" + std::string(c == 0 ? (m == 0 ? "365" : "30.6") : "1");
                sta += "\r\n";
            }
        PutWithMode(t, "statistics_sta", 7, sta);
        std::string hum = "t\thumidity\r\n";
        // Seven lines for -3 to 3, each with 101 columns whose values repeat 0 to 6. The heading
        // line in front has two fields only, unlike the lines below it.
        for (int tc = -3; tc <= 3; ++tc) {
            hum += std::to_string(tc);
            for (int r = 0; r <= 100; ++r) hum += "\t" + std::to_string(r % 7);
            hum += "\r\n";
        }
        PutWithMode(t, "humidity_hum", 3, hum);
    }

    {
        // The standard-year hourly file: the first days of a year. A whole
        // year would make every input a year of lines; the cut-file test
        // reads whole years. These exercise the record parsing; the reader
        // refuses them as short of a year before deriving anything.
        const std::string year = test::SvebyHourFileText(test::SquareDay);
        auto firstHours = [&](int hours) {
            // Keeps the three leading lines and one line for each hour: 51 lines for two days, 171
            // for a week. The text must hold that many lines; if no line end were found, npos + 1
            // would be 0 and the cut would start again from the top.
            std::size_t cut = 0;
            for (int n = 0; n < 3 + hours; ++n) cut = year.find('\n', cut) + 1;
            return year.substr(0, cut);
        };
        Put("fuzz_sveby_hour_file", "two_days", firstHours(48));
        Put("fuzz_sveby_hour_file", "one_week", firstHours(7 * 24));
    }

    {
        ShadingFactor h;
        BinaryWriter w;
        h.Save(w);
        Put("fuzz_horizon_section", "one_part", w.data());
        ShadingFactor named;
        named.HorizonName = "Innergård";
        BinaryWriter w2;
        named.Save(w2);
        Put("fuzz_horizon_section", "named", w2.data());
    }

    {
        // The head of a numbered climate file as the site window reads it.
        BinaryWriter w;
        // The fields have no names in the file, so the order of these calls is the format: a coded
        // string, three floats and two more coded strings.
        WriteCodedString(w, "37416 Kiruna");
        w.f32(67.85f);
        w.f32(-20.22f);
        w.f32(-1.2f);
        WriteCodedString(w, "Kiruna");
        WriteCodedString(w, "Kiruna flygplats");
        Put("fuzz_climate_file_head", "kiruna", w.data());
        WordsF32("fuzz_climate_file_head", {67.85f, -20.22f});
    }
    {
        std::vector<PlaceEntry> places = StandardRegisterPlaces();
        // Twelve places are enough for the record layout and keep the seed short. The size is
        // tested first because resize would otherwise lengthen a shorter list with blank places.
        if (places.size() > 12) places.resize(12);
        Put("fuzz_place_register", "places", RegisterFileBytes(places));
    }
}

// ---- settings, language and the small records ----

void Settings() {
    ScriptedUserDialogs ui;
    // A work folder for writers that can only write to a path. It lies under the corpus root but
    // belongs to no target, and it is removed at the end of this function.
    const fs::path scratch = g_root / ".scratch";
    fs::create_directories(scratch);
    Global::FieldContext ctx{ui, {}};
    {
        Registry registry(scratch / "registry");
        // The clock stands still at the epoch, so no seed depends on the time of the run and two
        // runs give the same bytes.
        FixedClock clock{std::chrono::system_clock::time_point{}};
        SettingsEnvironment e;
        e.ui = &ui;
        e.registry = &registry;
        e.clock = &clock;
        // Folders that do not exist, so that no settings or other files of the machine that runs
        // this can find their way into the seeds.
        e.programDir = "/nonexistent/kd7-fuzz";
        e.currentDir = "/nonexistent/kd7-fuzz";
        e.userDataDir = "/nonexistent/kd7-fuzz";
        ProgramSettings s(e);
        FieldFile out(TextEncoding::Utf8);
        IniFile file(out, ctx);
        std::string header = "KD7programsettings";
        s.filing(file, 1, header);
        Put("fuzz_settings_file", "defaults", out.bytes());
        // The same file with a number beyond the number range and one beyond
        // its Integer field (a damaged file reads as corrupt).
        for (const auto& [name, number] : {std::pair{"number_overflow", "1e9999"}, {"integer_overflow", "99999"}}) {
            // Starts from the undamaged bytes in each round, so each seed has one fault only. If
            // the key is not in the file, no seed is written.
            std::string damaged = out.bytes();
            // The CR LF in front makes the search match the key at the start of a line only, not
            // as the tail of a longer key. The replaced part runs from behind the TAB to the next
            // CR LF, so the line keeps its key and its end.
            const auto at = damaged.find("\r\nResTArea\t");
            if (at != std::string::npos) {
                const auto from = at + std::string("\r\nResTArea\t").size();
                damaged.replace(from, damaged.find("\r\n", from) - from, number);
                Put("fuzz_settings_file", name, damaged);
            }
        }

        // Written after the settings seed was taken, so these entries cannot show in the defaults.
        // A hive gets a seed only if its file is on disk, hence the test in the loop below.
        registry.setString(Hive::CurrentUser, "Software\\KD7\\Settings", "Language", "Svenska");
        registry.setDword(Hive::CurrentUser, "Software\\KD7\\Settings", "Decimals", 2);
        registry.createKey(Hive::LocalMachine, "Software\\KD7");
        for (Hive h : {Hive::CurrentUser, Hive::LocalMachine})
            if (fs::exists(registry.hiveFile(h)))
                Put("fuzz_registry", h == Hive::CurrentUser ? "current_user" : "local_machine",
                    ReadFileText(registry.hiveFile(h)));
        // The older settings images start with their version.
        BinaryWriter image;
        image.i16(ProgramImage::kCurrentVersion);
        // 64 zero words follow the version, which makes an image of 130 bytes in all: short, but
        // long enough to go past the version test.
        for (int i = 0; i < 64; ++i) image.i16(0);
        Put("fuzz_program_image", "current_version", image.data());
    }
    {
        struct {
            std::int16_t i = -17;
            std::int32_t l = 123456;
            float f = 1.5e-10f;
            std::string s = "Kontor";
            bool b = true;
        } v;
        FieldFile out(TextEncoding::Cp1252);
        Global::FieldWalk w(out, Global::kWriteField, ctx);
        // The type name decides how the value is read and written behind the untyped-looking
        // pointer, so it must fit the field: Integer is the 16-bit number, Long the 32-bit one and
        // Single the float.
        w(&v.s, "String", "Name")(&v.i, "Integer", "I")(&v.l, "Long", "L")(&v.f, "Single", "F")(&v.b, "Boolean", "B");
        Put("fuzz_field_lines", "five_types", out.bytes());
    }
    {
        Language lang;
        lang.SetInitLanguage("SVENSKA");
        lang.SetStrings(0, "Svenska");  // the check line every genuine file has
        for (int n : {1, 2, 76, 735, 1252, 1476}) lang.SetStrings(n, "Text " + std::to_string(n) + " åäö");
        // Takes the place of the "Text 735 åäö" that the loop has just stored.
        lang.SetStrings(735, "år");
        lang.SetStrings(1477, "Fläkt *<<1476>*");
        // SaveLanguage writes to a path, so the bytes take the way over the scratch folder and are
        // read back for the seed.
        const fs::path file = scratch / "small.cod";
        lang.SaveLanguage(file);
        Put("fuzz_language_file", "small", ReadFileText(file));

        BenämningarClass names;
        // The names are drawn from the language object, so its texts must be in place before this
        // call; the one changed name comes after it, on top of the standard ones.
        names.SetData(lang);
        names.SetBenämning_Mitt_Nr(1, "Fläktel");
        Put("fuzz_custom_names", "names_file", names.TextFileContent());
        BinaryWriter w;
        // The writer of the section leaves the form of its strings to the caller. The lambda gives
        // it the coded form used by the project file's other strings in these seeds.
        names.SaveBinFile(w, [](BinaryWriter& out, const std::string& s) { WriteCodedString(out, s); });
        Put("fuzz_custom_names", "project_section", w.data());
    }
    {
        ExcelResults_Class x;
        Put("fuzz_export_template", "defaults", Utf8ToCp1252(x.TemplateText()));
        x.Orientation = "Landscape", x.TemplateName = "Förslag", x.Sub(0, -1, 18), x.Sub(3, 4, 0), x.Powerneed = 100;
        x.LossesInPercent = 1, x.DayAndNightValue = 0;
        Put("fuzz_export_template", "changed", Utf8ToCp1252(x.TemplateText()));
    }
    {
        FileLink_Class r;
        r.Text1 = "BBR 29";
        r.Text2 = "Malmö";
        // The three numbers need more than 16 bits: 70000, a negative one, and 2000000000, which
        // is close to the largest 32-bit value, 2147483647.
        r.Number1 = 70000;
        r.Number7 = -123456;
        r.Number16 = 2000000000;
        BinaryWriter w;
        r.StoreFile(w, 3);
        Put("fuzz_filelink", "record", w.data());
        FileId id;
        id.Text1 = "Projekt";
        id.Number1 = 4;
        BinaryWriter w2;
        // The file id takes a time. The epoch is given in place of the present, which keeps the
        // bytes the same from run to run.
        id.Save(w2, std::chrono::system_clock::time_point{});
        Put("fuzz_filelink", "file_id", w2.data());
    }
    {
        // A link table of two sites, and one with a float count and no records.
        Swedish_Roules_Class t;
        FileLink_Class a;
        a.Text1 = "Malmö.kd7";
        a.Text3 = "Malmö";
        a.Number1 = 52350;
        a.Number3 = 1;
        a.Number9 = 3;
        // A copy, so that site two differs from site one in the three fields set below and shares
        // the rest, its first text included.
        FileLink_Class b = a;
        b.Text3 = "Kiruna";
        b.Number1 = 180940;
        b.Number9 = 1;
        t.FileLink(1, a);
        t.FileLink(2, b);
        t.FileLink_NrOf = 2;
        t.BBR_Ask = 1;
        BinaryWriter w;
        t.WriteLinkTable(w);
        Put("fuzz_link_file", "two_sites", w.data());
        BinaryWriter e;
        // Built by hand because WriteLinkTable gives the other form: here the version is followed
        // by the count as a float, 0, and then at once by the last field.
        e.i16(4);
        e.f32(0);
        e.i16(-1);
        Put("fuzz_link_file", "float_count_empty", e.data());
    }
    {
        // The shipped link file of the built-in sites.
        BinaryWriter w;
        Swedish_Roules_Class::StandardLinkTable().WriteLinkTable(w);
        Put("fuzz_link_file", "shipped_built_in_sites", w.data());
    }
    {
        // The project's own factors at the full and at the older layout.
        PE_Faktorer_Class f;
        f.UseStandard = 0;
        f.All_Fuel = 1;
        // Quarters are exact in binary, so the factors from 0.25 to 7.5 are stored without
        // rounding and each has a value of its own.
        for (int i = 1; i <= 30; ++i) f.Vikt(i, 0.25f * static_cast<float>(i));
        for (int v : {201705, 201650}) {
            BinaryWriter w;
            // The seed opens with the version as a 32-bit number and the section follows in the
            // layout of that same version; the two must come from the same v.
            w.i32(v);
            f.Save(w, v);
            Put("fuzz_pe_factors_section", "own_" + std::to_string(v), w.data());
        }
    }
    {
        // One field changed (fuzz_single_fields): mode byte (bit 0 the
        // climate, bit 1 a 16-bit field), byte position, new value. The
        // project's stamp and the climate's first check mark rewritten as
        // they stand, and a solar value of the climate beyond any sun.
        auto field = [](std::uint8_t mode, std::uint32_t at, const Bytes& value) {
            BinaryWriter w;
            w.u8(mode);
            w.u32(at);
            Bytes v = value;
            // The value is filled up with zero bytes, or cut, to four bytes, so a seed is 1 + 4 +
            // 4 = 9 bytes whatever the field. A 16-bit value such as the check mark leaves its
            // last two bytes 0.
            v.resize(4, 0);
            for (std::uint8_t b : v) w.u8(b);
            return w.take();
        };
        BinaryWriter stamp, mark, sun;
        stamp.f32(kProjectStamp);
        mark.i16(1111);
        sun.f32(1e5f);
        Put("fuzz_single_fields", "project-stamp", field(0, 0, stamp.data()));
        Put("fuzz_single_fields", "climate-mark", field(3, 4356, mark.data()));
        // The check mark at 4356 is two bytes long, so 4358 is the first byte behind it. Twelve
        // bytes further is the length of three floats, which puts the change on the fourth.
        Put("fuzz_single_fields", "climate-sun", field(1, 4358 + 12, sun.data()));
    }
    {
        // The FEBY12 criteria: the defaults, and entered values with flags off.
        FEBY12_class c;
        BinaryWriter w;
        c.Save(w);
        Put("fuzz_feby12_section", "defaults", w.data());
        c.Nollenergihus.DataChecked = true;
        c.Nollenergihus.E_el_.Från = 12.5f;
        c.Passivhus.SetDVUT_12(-16);
        c.Passivhus.CalcMethod_I = 1;
        c.Minienergihus.Blandade = 1;
        c.Minienergihus.E_fjv_Auto = 0;
        BinaryWriter e;
        c.Save(e);
        Put("fuzz_feby12_section", "entered", e.data());
    }
    {
        // The BEN inputs: the defaults, and a school with shares and flats.
        BEN_Class b;
        BinaryWriter w;
        b.Save(w);
        Put("fuzz_ben_section", "defaults", w.data());
        b.ByggnadsIndex = 5;
        for (int p = 1; p <= 4; ++p) b.AndelArea(p) = static_cast<float>(p);
        b.AntalLägenheter(2) = 8;
        BinaryWriter e;
        b.Save(e);
        Put("fuzz_ben_section", "school", e.data());
    }
    {
        Material m;
        PutWithMode("fuzz_material_library", "current_point", 0, m.StoreText("Header", '.'));
        PutWithMode("fuzz_material_library", "current_comma", 1, m.StoreText("Header", ','));
        // The standard library's lines (it has no writer), one with numbers
        // beyond the number range and beyond their fields.
        PutWithMode("fuzz_material_library", "standard_library", 0,
                    "Namn  nr  fav  densitet  v\xC3\xA4rmekap  lambda\r\nTegel  1  0  1800  840  0.6  120\r\n"
                    "Betong  40000  1e9999  1e300  -1e9999  1,7  1e39  3000000000  99999  -1e300\r\n");
    }
    {
        // Construction files: an empty calculator, a wall of three layers, one cut off.
        ConstructionFileData d;
        Put("fuzz_construction_file", "empty", WriteConstructionFile(d));
        for (int k = 0; k < 12; ++k) {
            // The twelve entries have four forms: 0 and 1 are named layers with a record, 2 is a
            // named layer without one, 3 to 10 are blanks, and 11 is a blank that still carries a
            // record.
            ConstructionFileEntry e{k < 3 ? "Mineralull" : "-", k < 3 ? 100.0f : 0.0f, {}};
            if (k < 2) e.record = LagerMaterialTyp{3, 95, 0, -1};
            if (k == 11) e.record = LagerMaterialTyp{0, 0.13f, 0, -1};
            d.entries.push_back(e);
        }
        const Bytes wall = WriteConstructionFile(d);
        Put("fuzz_construction_file", "wall", wall);
        // The first 40 bytes only, so the file ends while its entries are being read. The wall
        // file must be at least that long for the iterators to stay in range.
        Put("fuzz_construction_file", "cut", Bytes(wall.begin(), wall.begin() + 40));
    }
    // Simple measures analyses: empty, three variants with two packed work files.
    {
        kd7::TotalAnalyse_Simple_Class list;
        Put("fuzz_simple_list", "empty", kd7::WriteSimpleList(list, {}));
        list.Name = "Kv. Eken";
        list.SetMeasures_NrOf(3);
        for (int i = 1; i <= 3; ++i) list.Measures(i)->Name = "Åtgärd nr " + std::to_string(i);
        // The first packed file is empty and the second has three bytes, so the reader meets a
        // length of 0 followed by a further file.
        Put("fuzz_simple_list", "three", kd7::WriteSimpleList(list, {{"File_1.kd7", {}}, {"File_2.kd7", {1, 2, 3}}}));
        // The length is given because the token ends in a zero byte, which a plain C string would
        // lose.
        Word("fuzz_simple_list", std::string("\xE9\x13\x03\x00", 4));
    }
    // Window tables (the shipped kind has no writer): ranges, a name alone,
    // a name with one value, a leading minus and CR LF lines.
    Put("fuzz_window_table", "types", std::string("1-glas\t5,0-5,8\t0,85\r\n3-glas isolerruta\t1,8-1,9\t0,68\r\n"
                                                  "bara namn\r\nnamn\t1,1\n\n-typ\t-0.5-0.7\t-\t\textra\n"));
    // Person-activity tables: ranges, an activity alone, CR LF lines.
    Put("fuzz_person_activities", "activities", std::string("Sovande\t40-50\r\nStillasittande, kontorsarbete\t70-80\r\n"
                                                            "bara aktivitet\r\nGång\t110\n\n-x\t-0.5-0.7\textra\n"));
    Put("fuzz_translate_answer", "answer", std::string(R"([[["Radiators","Radiatorer",null,null,1]],null,"sv"])"));
    // The update site's two files, as the site serves them (first byte: 1 information file, 0 log).
    Put("fuzz_update_site", "infofile", std::string("\x01[KD7]\r\nVersion=2017\r\nUpplaga=5\r\nRevision=12\r\nDatum=2017-06-01\r\n"));
    // Of the three version lines the middle one has no semicolon, so a line that cannot be divided
    // stands between two that can. The target checks that each text and file name it gets back is
    // whole UTF-8.
    Put("fuzz_update_site", "infofile-versions",
        std::string("\x01[KD7]\r\nVersion=2017\r\nUpplaga=5\r\nRevision=13\r\nDatum=2017-06-01\r\n"
                    "2017.5.13 ny kurva;KD7_2017_5_13.exe\r\nutan semikolon\r\n2017.5.12;KD7_2017_5_12.exe\r\n"));
    // The length is given because the first byte, the choice of the log, is zero and would end a C
    // string at once. 75 is that byte and 74 bytes of log, in which ä and ö take two bytes each.
    // It has to be counted again when the text changes.
    Put("fuzz_update_site", "log", std::string("\x00v#2017.5.12@d#2017-05-02@a#R\xC3\xA4ttat f\xC3\xB6nster|v#2017.5.13@d#2017-06-01@a#Ny|", 75));
    // The version log: entries by "<br>", fields by ";"; a Windows-1252 letter, a lone field.
    Put("fuzz_version_log", "vlog", std::string("2017.5.13;2017-06-01;Ny kurva<br>2017.5.12;R\xC3\xA4ttat f\xC3\xB6nster<BR />\r\n"));
    // The single bytes for ö and ä are not UTF-8, so the parser must convert them for the target's
    // test to hold. The tail gives entries with nothing between the breaks and one with only a
    // separator; the target stops on an empty entry.
    Put("fuzz_version_log", "vlog-cp1252", std::string("2017.5.11;F\xF6nster<br/>bara ett f\xE4lt<br><br>;"));
    // The registry and the language file that used the folder are out of scope by now, and their
    // bytes are already in the corpus.
    fs::remove_all(scratch);
}

// Batch description files: the new project's table, and a full one.
void BatchFiles() {
    Put("fuzz_batch_description", "default", WriteBatchDescription(DefaultBatchTable()));
    BatchTable full;
    full.Bv_ZonAntalTime = 7;
    full.Bv_ZonAntalArea = 10;
    // Both loops include 0 and the upper count, so the table has 11 * 8 = 88 entries. The time
    // index comes first: for t = 3 and a = 4 the entry is /hus/zon3_4.kd7 with area 50 and time
    // 0.375.
    for (int a = 0; a <= 10; ++a)
        for (int t = 0; t <= 7; ++t) {
            BatchFileEntry& e = full.Bv_BatchFiler(t, a);
            e.Filname = "/hus/zon" + std::to_string(t) + "_" + std::to_string(a) + ".kd7";
            e.Area = 12.5f * a;
            e.Time = 0.125f * t;
            e.FileId = "Zon " + std::to_string(a);
        }
    Put("fuzz_batch_description", "full", WriteBatchDescription(full));
}

void BalanceItems() {
    SelectedEnergy_Class item;
    BinaryWriter fresh;
    // Stored before a field is changed; the second seed comes from the same item afterwards and
    // goes through StoreBin with 1 instead of 0.
    item.StoreBin(fresh, 0);
    Put("fuzz_selected_energy", "new_item", fresh.data());
    item.Name("Fasad söder");
    item.Item_Current = 22;
    item.Temp_Class = -40;
    item.Day_Part = 2;
    item.Value_Kind = 0;
    item.Value_Unit = 3;
    item.Extra_Value[0] = 1.5f;
    BinaryWriter named;
    item.StoreBin(named, 1);
    Put("fuzz_selected_energy", "named_item", named.data());
}

// The reference lists have no writer of their own: their lines as the
// shipped lists hold them, one seed per reader (the first byte picks it).
void ReferenceLists() {
    PutWithMode("fuzz_reference_lists", "window", 0, "2-glas\t2.9\t0.76\r\n3-glas\t1.9\t0.68\r\nLucka\r\n");
    PutWithMode("fuzz_reference_lists", "people", 1, "Kontor\t100 W\t8 h\r\nSkola\t80 W\r\n");
    // The literal is broken after \xA7 because a hex escape takes as many hex digits as follow it;
    // joined, the digit 1 would become part of the escape. The same holds for the 2 and for the
    // line with the overflowing number.
    PutWithMode("fuzz_reference_lists", "authority", 2, "\"\xC2\xA7" "1\"\r\n\"BBR 9:2, krav\"\r\n\"\xC2\xA7" "2\"\r\n\"x\",\"y\"\r\n");
    PutWithMode("fuzz_reference_lists", "authority_overflow", 2, "\"\xC2\xA7" "1e9999\"\r\n\"x\"\r\n");
    PutWithMode("fuzz_reference_lists", "kd7start", 3, "\"Kontor\",\"kontor.kd7\"\r\n\"Bostad\",\"\"\r\n\"Skola\",\"s.kd7\"\r\n");
    WordsText("fuzz_reference_lists", {"\t", "\r\n", ",", "\"", "\xC2\xA7"});
}

// The reference-climate library's lists, as the shipped files hold their
// lines (the first byte picks the list), each also with a number beyond the
// number range.
void ClimateLibrary() {
    // A valid decimal number whose value no double can hold, the largest being about 1.8e308. It
    // is put in place of a number in each list's overflow seed.
    const std::string huge = "1e9999";
    PutWithMode("fuzz_climate_library", "ashrae", 0,
                "1\tSWEDEN\t\r\n2\tSTOCKHOLM/ARLANDA\t24600\t59.65\t17.95\t61\t1013\t8201\t-21.3\r\n");
    PutWithMode("fuzz_climate_library", "ashrae_overflow", 0, "2\tSTOCKHOLM/ARLANDA\t" + huge + "\t59.65\r\n");
    PutWithMode("fuzz_climate_library", "energy", 1,
                "'comment\r\nLund\t1\t\t8.2\t9.5\t\r\nKiruna\t2\t-1.2\r\nLast\t9\r\n");
    PutWithMode("fuzz_climate_library", "energy_overflow", 1, "Lund\t1\t" + huge + "\t8.2\r\nLast\t9\r\n");
    PutWithMode("fuzz_climate_library", "average_year", 2,
                "' name\tsecond\twmo\r\nLund\tLund A\t2627\t55,71\t13.21\t73\t7.9\t-99\r\n");
    // This line mixes a decimal comma and a decimal point, so both are met in one record.
    PutWithMode("fuzz_climate_library", "average_year_overflow", 2,
                "Lund\tLund A\t" + huge + "\t55,71\t13.21\t73\t7.9\t-99\r\n");
    WordsText("fuzz_climate_library", {"\t", "\r\n", "'", ",", "-99"});
}

// The older reference-station files have no writer either: lines as the
// files hold them (the first byte picks the reader), and one with numbers
// beyond the number range and beyond a single.
void ReferenceStations() {
    PutWithMode("fuzz_reference_stations", "climate", 0,
                "1\theader\t5\r\n2\tStockholm\t23\t59.65\t17.95\t61\t101.6\r\n2\tKiruna\t20 44\t67.8\t20.4\t7.5\r\n");
    // The sizes are stepped: 400 nines exceed a double, 30000000000 exceeds 32 bits, and 1 with 45
    // zeros fits a double but not a float, which ends near 3.4e38.
    PutWithMode("fuzz_reference_stations", "climate_overflow", 0,
                "2\t" + std::string(400, '9') + "\t30000000000\t1" + std::string(45, '0') + "\t12\r\n");
    PutWithMode("fuzz_reference_stations", "energy", 1,
                "'comment line\r\nG\xC3\xA4vle\t12\t\t3.5\t\r\nLule\xC3\xA5\t1\t2\r\nlast\r\n");
    PutWithMode("fuzz_reference_stations", "energy_overflow", 1,
                "G\xC3\xA4vle\t" + std::string(400, '9') + "\t3\r\nlast\r\n");
    WordsText("fuzz_reference_stations", {"\t", "\r\n", "'", ".", "-999"});
}

// Adds the fixed tokens of the formats and, at its end, the keys found in the seeds already on
// disk. That last part goes through the folders of six text targets with a directory iterator,
// which throws when a folder is missing, so the functions that fill them must have run before.
void Dictionaries() {
    // The three targets read the same building section, alone, among other records or in a sketch
    // file, and so they share the tags. The numbers add stamps and small counts, with 255 and 256
    // on either side of a one-byte limit.
    for (const char* t : {"fuzz_arch_section", "fuzz_envelope_records", "fuzz_sketch_file"}) {
        WordsTag(t, {"CubeList", "ConstructList", "FasadeDataList", "LeakageList", "EndKD7ArchFile", "FileId",
                     "SubDate", "SubName", "SubDescript", "PasswordHash", "Verification", "UserRights",
                     "GraphicRights", "ClimateRights", "HvacTypeRights", "HvacTempF1Rights", "HvacTempF2Rights",
                     "HvacTempMaxRights", "HvacTempMinRights", "HvacTempSetRights", "LockMall", "Lot_Length",
                     "Lot_Width", "Lot_Direction", "Lot_Grid", "Lot_GridDraw", "Lot_GridDrawThick",
                     "Lot_BackPicture", "Lot_UseBackPicture", "Lot_ShowDirection", "Lot_LockData", "A1", "11"});
        WordsF32(t, {201800, 201705, 201201, 0, 1, -1});
        WordsI16(t, {0, 1, 2, -1, 255, 256});
    }
    WordsF32("fuzz_um_section", {201705, 201200, 201010, 0, 1});
    WordsI16("fuzz_um_section", {0, 1, -1});
    WordsF32("fuzz_hot_water_section", {201705, 201201, 200910, 55, 10, 0, 1});
    WordsI16("fuzz_unit_section", {0, 1, 2, 3, -1, -4, 50, 255, 256, 800});
    WordsI16("fuzz_energy_supply_section", {0, 1, 2, 3, 14, 25, 26, -1});
    WordsF32("fuzz_unit_section", {0, 1, -999, 1e25f, 1e14f});
    WordsI16("fuzz_hot_water_section", {0, 1, 2, -1});
    WordsF32("fuzz_horizon_section", {0, 1, 90, 255, 256});
    WordsI16("fuzz_horizon_section", {0, 1, 2, 3, 4, 5, 6, 7, 8, TypedValueCheckWord});
    for (const char* t : {"fuzz_typed_value_stream", "fuzz_schedule_group"}) {
        WordsI16(t, {TypedValueCheckWord, 0, 1, -1, 1080, 1440});
        WordsF32(t, {0, 1, 0.5f});
    }
    WordsText("fuzz_schedule_group", {"ShemaGrupp:\t", "Shema:\t", "True", "False", "\r\n"});
    WordsI16("fuzz_climate_file", {1111, 2222, 20061, 20062, 20101, -1, 0});
    WordsText("fuzz_climate_file", {"\t", "\r\n", "365", "-100", "100"});
    WordsText("fuzz_sveby_hour_file", {";", "\n", "2016;", ",", "-", "E", "24"});
    WordsI16("fuzz_filelink", {3, 2, 1, 0, 20021, 20022});
    WordsI16("fuzz_link_file", {9898, 2, 3, 4, 5, 1, 0, 255, 256});
    WordsI16("fuzz_program_image", {ProgramImage::kCurrentVersion, 20022, 20021, 20070, ProgramImage::kMark,
                                    ProgramImage::kOlderMark, ProgramImage::kStandardPrintMark16, 9602, 9801, 9900});
    WordsText("fuzz_text_fields", {"\r\n", "\xE5", "\xF6"});
    WordsI16("fuzz_text_fields", {0, 1, 255, -1});
    WordsText("fuzz_translate_answer", {"[", "]", "\"", "\\u", "\\\"", ",", "null", "\\ud83d\\ude00"});
    WordsText("fuzz_registry", {"[", "]", "=", "dword:", "\"", "\r\n", "\n", "HKEY_CURRENT_USER", "sz:", "KD7 registry hive 1\n"});
    WordsText("fuzz_language_file", {"\t", "\r\n", "9999", "735", "1252"});
    // The rows hold the same line twice, a second value for the same key and a line without
    // markup, so repeated and malformed rows are in the first inputs.
    Put("fuzz_language_rows", "rows", std::string_view("<a>x</>\r\n<b>y</>\r\n<a>x</>\r\n<a>>z</>\r\nno row\r\n"));
    WordsText("fuzz_language_rows", {"<", ">", "</>", "\r\n"});
    // Two texts in one seed, parted by a zero byte. It is added as a single character because a
    // zero inside the literal would end the string there. The county of the first line comes back
    // as the key of the second text.
    Put("fuzz_file_join", "counties",
        std::string("1,\"Stockholms l\xE4n\",a\r\n2,\"Ort\",b,c,\"Uppsala l\xE4n\"\r\n") + '\0' +
            "Stockholms l\xE4n\t2,5\r\n");
    WordsText("fuzz_file_join", {",", "\t", "\"", "s l\xE4n", " l\xE4n", "\r\n"});
    WordsText("fuzz_custom_names", {"\t", "\r\n", "1", "0"});
    WordsText("fuzz_export_template", {"</>", "\r\n", "<EnergyNeed_Sub_(", "<BuildingParam_Sub_(", ")>", "-1", "<Orientation>"});
    WordsText("fuzz_material_library", {"\t", "\r\n", ";", ",", "."});
    WordsText("fuzz_field_lines", {"Integer", "Long", "Single", "String", "Boolean", "True", "False", "\r\n", "&H",
                                   "&O", "E+", "D-"});
    WordsText("fuzz_settings_file", {"True", "False", "\r\n", "ProgramSettings:\t"});
    WordsText("fuzz_batch_description", {"FileType\t", "KDS0701", "\t", "\r\n", "Bv_BatchFiler(", ").Area", "7", "10",
                                         "12.5", "12,5"});
    // The project file and the archive that wraps one: stamps and section marks.
    for (const char* t : {"fuzz_project_file", "fuzz_archive_file", "fuzz_project_head"}) {
        // The project file, the archive and the project head share their stamps and marks. Each
        // mark must be added in the width it is filed in: the float marks here, the 16-bit marks
        // and the text marks of the late sections below.
        WordsF32(t, {kProjectStamp, kLateSectionStamp, kBuildingSectionVersion, kMarkRoomTypes, kMarkRoomTypesEnd,
                     kMarkExtraEl, kMarkMonthTables, 201800, 201705, 0, 1});
        WordsI16(t, {kMarkSchedule, kMarkDayTypeBlockEnd, TypedValueCheckWord, 0, 1, -1});
        WordsText(t, {kLatePartYear, kLateAnalysisSettings, kLateTariffPeriods, kLateUnitMonths, kLateAiringPercent, kLateSfpPanel, kLateBreakPoints,
                      kLateEconomyReference, kLateBen, kLateBenHotWater, kLatePowerLimits, kLateHvacSettings,
                      kLateOwnClimate, kLateInternalMass, kLateElTariff, kLateSummerPeriods, kLateEnergyDistribution,
                      kLateExtraCooling, kLateLatentCooling, kLateHotWaterYear, kLateComplexWalls, kLateSupplyTempControl,
                      kLateHeatUnitPatterns, kLateSupplyCurves, kLateUnitExhaustAir, kLateSystemDetails, kLateLoadChoices,
                      kLateAnalysisTariffs, kLateLocalCooling});
        WordsText(t, {kLateEnvelopeChoices, kLateClimateChoices, kLateRegulationZone, kLateDaysPerWeek});
    }
    WordsText("fuzz_archive_file", {kArchiveHeader, "\r\n"});
    WordsText("fuzz_heatplant_data", {"VERSION-", "HEATER*", "HEATER+", "FUEL*", ",", "\r\n", "\t", "."});
    WordsText("fuzz_chart_file", {"\t", "\r\n", "True", "False"});
    WordsI16("fuzz_place_register", {0, 1, 2, 25, 2000});
    WordsI16("fuzz_ventilation_records", {0, 1, 2, -1, 255});
    WordsF32("fuzz_ventilation_records", {0, 1, -1, 0.5f, 201705});
    // The keys each text format was written with.
    for (const auto& [target, folder] : std::map<std::string, std::string>{{"fuzz_settings_file", "fuzz_settings_file"},
                                                                          {"fuzz_schedule_group", "fuzz_schedule_group"},
                                                                          {"fuzz_field_lines", "fuzz_field_lines"},
                                                                          {"fuzz_batch_description", "fuzz_batch_description"},
                                                                          {"fuzz_registry", "fuzz_registry"},
                                                                          {"fuzz_language_file", "fuzz_language_file"}})
        for (const auto& entry : fs::directory_iterator(g_root / folder))
            WordsOfFieldLines(target, ReadFileText(entry.path()));
}


// Project files of older writers: one per version band, from the writer of
// the older layout (the current layout's seeds are in corpus/).
void OlderProjectFiles() {
    ScriptedUserDialogs ui;
    // Settings has removed this folder at its end, so it is made again here. The registry gets a
    // subfolder of another name.
    const fs::path scratch = g_root / ".scratch";
    fs::create_directories(scratch);
    Registry registry(scratch / "registry-projects");
    FixedClock clock{std::chrono::system_clock::time_point{}};
    SettingsEnvironment e;
    e.ui = &ui;
    e.registry = &registry;
    e.clock = &clock;
    e.programDir = e.currentDir = e.userDataDir = "/nonexistent/kd7-fuzz";
    ProgramSettings s(e);
    ProjectFileContext ctx{s, ui, {}, nullptr, nullptr, "/p.kd7"};
    // The stamps are whole numbers well below 2^24, so a float holds them exactly and the cast
    // gives them back for the name, as in older_199801.
    for (float stamp : {199801.0f, 200002.0f, 200401.0f, 200910.0f, 201203.0f, 201610.0f, 201701.0f}) {
        // A new project for each stamp, so that nothing one writer may leave in it reaches the
        // next file.
        KD7module p;
        p.loads.Ll_Max_rumstyper = 1;
        ApplySaveRules(p);
        Put("fuzz_project_file", "older_" + std::to_string(static_cast<int>(stamp)),
            WriteOlderProjectBody(p, ctx, stamp));
        // The same body serves the target that reads only the head, which so gets the same range
        // of versions.
        Put("fuzz_project_head", "older_" + std::to_string(static_cast<int>(stamp)),
            WriteOlderProjectBody(p, ctx, stamp));
    }
    // The current layout with measures limited to zones: the analysis's late
    // section then ends with its zone entries.
    KD7module p;
    // From here on one project is changed step by step and written after each step, so a later
    // seed also holds the changes before it: the supply-curve file still has the zones, the
    // complex wall and the day patterns. Moving a block changes the seeds behind it. The blocks
    // with a project of their own stay apart from this.
    p.loads.Ll_Max_rumstyper = 1;
    ApplySaveRules(p);
    TotalAnalysClass& a = p.MeasuresAnalysis;
    a.Åtgärd(2).PartOfBatch = 1;
    a.Åtgärd(2).SetZonVal(0, 2, 1);
    a.Åtgärd(2).SetZonVal(1, 2, 1);
    a.Åtgärd(a.AntalÅtgärder).SetZonVal(11, 12, 1);
    Put("fuzz_project_file", "measure_zones", WriteProjectBody(p, ctx));
    // A complex wall of two parts: the walls' late section holds their parts.
    XX_Wall_Class& west = p.envelope.SimpleWalls.Wall(2);
    // The switch makes the wall use its parts instead of its simple data. The shares 0.2 and 0.5
    // differ, so an exchange of the two parts would be seen.
    west.SimpleData = false;
    west.Parts = {{"Tegel", 20, 0.2f}, {"Trä", 10, 0.5f}};
    Put("fuzz_project_file", "complex_wall", WriteProjectBody(p, ctx));
    // Thermal bridges in the U-value model's section (record 125).
    {
        // A project of its own, so the bridges stay out of the seeds that follow.
        KD7module b;
        b.loads.Ll_Max_rumstyper = 1;
        AddSeedBridges(b.envelope.MyUm);
        ApplySaveRules(b);
        Put("fuzz_project_file", "thermal_bridges", WriteProjectBody(b, ctx));
    }
    // Two heating units with day patterns of their own: the patterns' late
    // section holds both schedules and the units' numbers.
    {
        Primärenergi& set = p.supply.EnergySupply;
        // The counters are set first, and then a unit object is put in each of the two places; the
        // lines below reach the units by the same numbers.
        set.UnitNr = set.NrOfUnits = 2;
        for (int u = 1; u <= 2; ++u) {
            set.Unit(u, std::make_shared<PrimärEnergiUnits>());
            const int n = set.SetNew_DayTimeControlPattern(0, "Enhet", ui);
            Shema& s = *set.DayTimeControlPattern(n);
            s.Ntal = static_cast<std::int16_t>(u + 1);
            s.Namn = "Enhet " + std::to_string(u);
            // The same scheme as in the set file with longer days: unit 1 has the times 0, 300,
            // 600, 1440 and unit 2 has 0, 300, 600, 900, 1440, the values alternating between 0
            // and 1 from row 0.
            for (int i = 0; i <= s.Ntal + 1; ++i) s.Mat(i, 0) = i == s.Ntal + 1 ? 1440.0f : 300.0f * i, s.Mat(i, 1) = i % 2;
            set.Unit(u)->DayTimeControlPatternNr = static_cast<std::int16_t>(n);
        }
        Put("fuzz_project_file", "heat_unit_patterns", WriteProjectBody(p, ctx));
        // A radiator curve with two break points: the curves' late section.
        set.FrRadCurvFrBryt = 2;
        set.FrRadCurv(1, 1) = -5, set.FrRadCurv(2, 1) = 50, set.FrRadCurv(3, 1) = 40;
        set.FrRadCurv(1, 2) = 5, set.FrRadCurv(2, 2) = 38, set.FrRadCurv(3, 2) = 31;
        Put("fuzz_project_file", "supply_curves", WriteProjectBody(p, ctx));
        // The first unit limited by its exhaust air.
        set.Unit(1)->LimetedPowerOfAir = 1;
        set.Unit(1)->LimetedSourcePower_AirFlowPart = 0.5f;
        set.Unit(1)->LimetedSourcePower_ExhaustTemp = 2;
        Put("fuzz_project_file", "exhaust_air_limit", WriteProjectBody(p, ctx));
    }
    // The system editor's fan curve, intake-air reference and heat-exchanger switches.
    for (int u = 1; u <= 2; ++u) {
        p.ventilation.Bl_IntakeTempAsRef(u) = 1;
        // The value depends on the system, 2 for the first and 3 for the second, so the two rows
        // of the section differ.
        p.ventilation.Bv_FanControl(u, 0) = static_cast<std::int16_t>(u + 1);
        p.ventilation.Bv_FanControl(u, 1) = 1;
        p.ventilation.Bv_FanControlData(u, 1) = 0.3f, p.ventilation.Bv_FanControlData(u, 2) = 0.8f;
        p.ventilation.Bv_HxOptions(u, 0) = 1, p.ventilation.Bv_HxOptions(u, 3) = 1;
    }
    Put("fuzz_project_file", "system_details", WriteProjectBody(p, ctx));
    // The room types' load choices and a month reduction.
    p.loads.Ll_PersonVariated = p.loads.Ll_TwoUserDays = 1;
    p.loads.Ll_CoolCounter(1, 1) = 1;
    p.loads.Lv_MonthReduction(1).Day = 20, p.loads.Lv_MonthReduction(1).Night = 40;
    Put("fuzz_project_file", "load_choices", WriteProjectBody(p, ctx));
    // Local cooling with a summer schedule: the local-cooling section holds
    // its hours, the weekend's powers and the schedule.
    {
        p.loads.Lv_Load(1, -1, 1, 1, 1) = 6, p.loads.Lv_Load(1, -2, 1, 1, 1) = 5, p.loads.Lv_Load(1, -2, 2, 1, 1) = 3;
        ShemaGruppMessages msg{ui, {}};
        // The schedule is kept by the settings object and not by the project, so it does not go
        // away with a change to p. The settings reach the writer through the context made above.
        Shema& cooling = s.GS().LShema(1, -1, 1, 1, msg);
        cooling.Namn = "Kyldisk";
        cooling.Ntal = 1;
        cooling.Mat(1, 0) = 480, cooling.Mat(1, 1) = 1, cooling.Mat(2, 0) = 780;
    }
    Put("fuzz_project_file", "local_cooling", WriteProjectBody(p, ctx));
    // A four-day working week.
    p.record.UserDayDays(1) = 4, p.record.UserDayDays(2) = 3;
    Put("fuzz_project_file", "days_per_week", WriteProjectBody(p, ctx));
    // Doors, the ground's outdoor-air share, a general sun-protection set,
    // thermal bridges not included; the
    // reflection in windows and an own solar-load distribution.
    p.building.Bv_PortArea(0) = 2.1f, p.building.Bv_PortUVal(0) = 1.2f, p.building.Bv_PortFlag(1) = 1;
    p.building.Bv_BaseMixShare = 0.3f;
    // Index -1 is the general set; the sets with an index of their own are left as they were.
    p.building.Bv_ShadeOnTemp(-1, 0) = 12, p.building.Bv_ShadeFaktorDir(-1, 1) = 0.5f;
    p.envelope.MyUm.Exist = 0;
    p.climate.Bl_WindowReflection = 3;
    p.climate.solar.Kl_SolarLoadTable.fill(40);
    p.climate.solar.Kv_SolarMoveFactor.fill(0.25f);
    Put("fuzz_project_file", "envelope_climate_choices", WriteProjectBody(p, ctx));
    // The measures analysis's own heat tariff, chosen for its heat price; the
    // BEN editor's cold water and the detailed hot water's own weekend.
    {
        Taxesystem_Class& t = p.MeasuresAnalysis.PrisVärmeTaxeSystem();
        // The tariff is used only when this switch is on, so it is set together with the tariff's
        // contents. Two power levels are counted: the first gets its upper limit and the second
        // its fee.
        p.MeasuresAnalysis.PrisVärmeTaxeUseSystem = 1;
        t.Namn = "Egen taxa", t.EnergiUpplösning = 1, t.EffektNivåer = 2;
        t.MaxEffekt(1) = 50, t.Effektavgift(2) = 80;
        p.loads.BenHotWater.Stored = 1;
        p.loads.BenHotWater.ColdWaterSummer = 12, p.loads.BenHotWater.ColdWaterWinter = 2;
        p.loads.HotWaterModel.Model = 1, p.loads.HotWaterModel.WeekendShareEqual = 0;
        Put("fuzz_project_file", "analysis_tariffs", WriteProjectBody(p, ctx));
    }
    // An own climate: its late section holds the shift, the class hours,
    // the extremes (in their order) and the month tables.
    {
        ClimateTables& t = p.climate.tables;
        t.Kl_SiteNr = 3;
        t.MyClimate.SiteNr = -99;
        t.MyClimate.Name = "Stockholm +1.5";
        t.Kl_OwnClimateMode = 1;
        t.Kv_ClimateShift(0) = 1.5f;
        // The four rows keep the falling order that the extremes need, 30.5, 26.5, -11.5 and
        // -15.5, and are the same at all 41 steps.
        for (int j = 0; j <= 40; ++j) {
            t.Kv_RowTable(0, j) = 30.5f, t.Kv_RowTable(1, j) = 26.5f;
            t.Kv_RowTable(2, j) = -11.5f, t.Kv_RowTable(3, j) = -15.5f;
        }
        t.Kv_OwnClimateMonth(2, 6) = 14;
        Put("fuzz_project_file", "own_climate", WriteProjectBody(p, ctx));
        t.Kl_OwnClimateMode = 0;
    }
    // A file that names no zone, on a numbered climate file of the zone
    // table: the reader takes the site's zone after record 172.
    for (float stamp : {201003.0f, 201705.0f}) {
        KD7module z;
        z.loads.Ll_Max_rumstyper = 1;
        // 0 stands for no zone. It is set together with the site number, from which the reader has
        // to work the zone out.
        z.regulation.Pl_RegulationZone = 0;
        z.climate.tables.MyClimate.SiteNr = 37411;
        ApplySaveRules(z);
        Put("fuzz_project_file", "site_zone_" + std::to_string(static_cast<int>(stamp)),
            WriteOlderProjectBody(z, ctx, stamp));
    }
    // Today's file of an unspecified zone: its late section keeps zone 0.
    {
        KD7module z;
        z.loads.Ll_Max_rumstyper = 1;
        z.regulation.Pl_RegulationZone = 0;
        z.climate.tables.MyClimate.SiteNr = 37411;
        ApplySaveRules(z);
        // The project is set up as for the two site_zone seeds and only the writer differs. The
        // current writer files the 0 in its late section, so the reader finds an answer there and
        // does not take the site's zone.
        Put("fuzz_project_file", "unspecified_zone", WriteProjectBody(z, ctx));
    }
    // A unit with tariff periods and a monthly operation of its own: both
    // late sections hold one unit's row.
    {
        KD7module u;
        u.loads.Ll_Max_rumstyper = 1;
        u.supply.EnergySupply.UnitNr = 1;
        // The unit is asked for and tested, since a place may have no object. In that case the
        // seed would be written without the tariff periods and the month value.
        if (const auto unit = u.supply.EnergySupply.Unit(1)) {
            unit->Price.Taxa.EnergiUpplösning = 4;
            unit->Price.Taxa_man.EffektNivåer = 12;
            unit->MontUsage(7) = 0.5f;
        }
        ApplySaveRules(u);
        Put("fuzz_project_file", "unit_tariff_periods", WriteProjectBody(u, ctx));
    }
    // A template with doors, a ground share and a solar-load distribution of
    // its own: its sections after the last value hold them.
    {
        KD7module t;
        t.loads.Ll_Max_rumstyper = 1;
        t.building.Bv_PortArea(1) = 3;
        t.building.Bv_BaseMixShare = 0.25f;
        t.climate.Bl_WindowReflection = 3;
        t.climate.solar.Kl_SolarLoadTable(0, 1, 0, 2, 3) = 60;
        ArchiveFileContext actx{ctx, 1};
        Put("fuzz_archive_file", "building_climate_choices", WriteArchiveBody(t, actx));
    }
}

// Workbooks as the exports write them: texts, numbers, blanks and a text
// that looks like a formula.
void Workbooks() {
    // One path in the system's temporary folder, used for each workbook in turn: saved, read back,
    // removed. Two runs at the same time would write to the same file.
    const fs::path tmp = fs::temp_directory_path() / "kd7_fuzz_seed_workbook.xlsx";
    auto put = [&](const std::string& name, const XlsxWorkbook& w) {
        w.Save(tmp);
        Put("fuzz_xlsx_reader", name, ReadFileBytes(tmp));
        std::error_code ec;
        // The form with an error code does not throw, so a file that cannot be removed does not
        // stop the run; the next Save goes to the same path.
        fs::remove(tmp, ec);
    };
    {
        XlsxWorkbook w;
        w.Text(1, 2, "Energier [kWh/m²,år]");
        w.Text(1, 3, "Total");
        w.Text(2, 1, "V Ä R M E");
        w.Text(2, 2, "Radiator");
        w.Number(2, 3, 12.5);
        w.Number(2, 4, -1234.5, XlsxWorkbook::Style::TwoDecimals);
        // Filed as text, not as a formula, so the cell must be read back as these characters. The
        // next cell is an empty text that carries a style only.
        w.Text(3, 2, "=SUM(A1:A2)");
        w.Text(3, 3, "", XlsxWorkbook::Style::Bold);
        w.ColumnWidth(2, 20);
        put("month_table", w);
    }
    {
        XlsxWorkbook w;
        w.Number(1, 1, 0);
        put("one_number", w);
    }
    // The series workbook, as its template writer leaves it, for the editor.
    {
        MapTextTable none;
        KD7module p;
        p.loads.Ll_Max_rumstyper = 1;
        const fs::path book = fs::temp_directory_path() / "kd7_fuzz_seed_series.xlsx";
        // The template needs a writer that can fail. Without it the seeds made from the template
        // are left out and the one-sheet workbook below is still written.
        if (WriteSeriesTemplate(p, book, none, 1).ok) {
            Put("fuzz_xlsx_editor", "series_template", ReadFileBytes(book));
            // Its input sheet's text, for the reading in parts.
            const XlsxEditor e = XlsxEditor::Open(book);
            // Takes the first part in a worksheets folder and stops there; one sheet is enough for
            // the reading in parts. The workbook is read through the editor before the file is
            // removed below.
            for (const std::string& part : e.PartNames())
                if (part.find("worksheets/") != std::string::npos) {
                    const std::string text = e.PartText(part);
                    Put("fuzz_xlsx_sheet_parts", "series_sheet", std::string_view(text));
                    break;
                }
        }
        std::error_code ec;
        fs::remove(book, ec);
        XlsxWorkbook w;
        w.Text(1, 1, "Sheet");
        w.Save(tmp);
        Put("fuzz_xlsx_editor", "one_sheet", ReadFileBytes(tmp));
        fs::remove(tmp, ec);
    }
    WordsText("fuzz_xlsx_editor", {"xl/workbook.xml", "[Content_Types].xml", "_rels/.rels",
                                   "xl/_rels/workbook.xml.rels", "<sheetData>", "<row r=\"", "<c r=\"",
                                   "t=\"inlineStr\"", "<sheet name=\"", "r:id=\"rId1\"", "xl/styles.xml",
                                   "<styleSheet", "<cellXfs", "<fonts", "<numFmts", "<xf ", " s=\"", "fontId=\"",
                                   "numFmtId=\""});
    WordsText("fuzz_xlsx_sheet_parts", {"<sheetData>", "</sheetData>", "<row r=\"", "</row>", "<c r=\"", "t=\"s\"",
                                        "t=\"inlineStr\"", "<v>", "<is><t>", "<!--", "<![CDATA[", "<?x?>"});
    Word("fuzz_xlsx_sheet_parts", std::string_view("</row>\0", 7));  // where pugixml's reading stops
    WordsText("fuzz_xlsx_reader", {"xl/workbook.xml", "xl/sharedStrings.xml", "xl/_rels/workbook.xml.rels",
                                   "xl/worksheets/sheet1.xml", "<sheet ", "<c r=\"", "t=\"s\"", "t=\"inlineStr\"",
                                   "<v>", "<si><t>", "<is><t>", "r:id=\"rId1\""});
}

}  // namespace

// Report definitions as the program writes them: empty, with every part, and
// with another separator.
void ReportDefinitions() {
    const std::string t = "fuzz_report_definition";
    kd7::ReportDefinition d;
    // The result is dereferenced at once, here and for the two seeds below, so each of the three
    // definitions must be one the writer accepts.
    Put(t, "empty", *kd7::ReportDefinitionBytes(d));
    d.multireport = 1;
    d.referenceFile = "ref.kd7";
    // Ten files, so that the numbers in the keys reach two digits.
    for (int i = 1; i <= 10; ++i) d.refFiles.push_back("variant" + std::to_string(i) + ".kd7");
    kd7::ReportDiagram g;
    g.mallName = "Graph1";
    g.name = "chart.KD7Graph";
    g.staples = 2;
    g.levels = 3;
    // Staples and levels count from 1. The first index of level is the staple and the second the
    // level, so with 2 staples and 3 levels the entry [2][3] is the last one in use; those between
    // stay at their defaults.
    g.staple[1] = {1, "First", 0};
    g.staple[2] = {2, "Second", 1};
    g.level[1][1] = {255, "Heat", 0, "info"};
    g.level[2][3] = {65280, "Area", 1, "more"};
    g.yAxis = {0, 100, 10, 1, 0};
    d.diagrams.push_back(g);
    d.variables = {{"Heat", 1001, "Radiator heat", "311021", ""}, {"Area", 52, "Floor area", "001021", "r"}};
    d.freeTexts = {{"Sweden", "Country"}};
    // The first two equations use the names Heat and Area, which are variables defined just above.
    // Between them the formulas have brackets, a function, a power and a number with an exponent,
    // and the last one has the mark ¤ within its text.
    d.equations = {{"Ratio", "Heat/Area*(1+2)", ""}, {"Root", "SQR(Area)^2-1E-5", ""},
                   {"Direct", "KD7\u00a4\u00a40052000021*2", ""}};
    Put(t, "full", *kd7::ReportDefinitionBytes(d));
    // The same definition once more with another separator, so the reader has to take the
    // separator from the file. The ¤ in the last equation is then an ordinary character.
    d.separator = "#";
    Put(t, "hash", *kd7::ReportDefinitionBytes(d));
    WordsText(t, {"\xA4", "#", "\r\n", "TemplateVariable\xA4", "Equation\xA4", "StapleRef(1)11\xA4",
                          "LevelsRef(1)11\xA4", "Yax(1)\xA4", "GraphNr\xA4", "NrOfLevelsv(1)\xA4",
                          "NrOfStapesv(1)\xA4", "NrReffile\xA4", "RefFiles(1)\xA4", "FreeTextNr\xA4",
                          "KD7\xA4\xA4", "SQR(", "EXP(", "LOG(", "^", "1E-5"});
}

// Report templates as the tests make them: a placeholder split over runs,
// a first-page header, a diagram placeholder, a text box paragraph, and a
// macro document's type.
// The formatted notes: what the notes' writer makes of text with formats, a
// bullet list, a picture and an embedded object.
void NotesRtf() {
    RtfDocument d;
    RtfParagraph a;
    a.align = RtfParagraph::Align::Centre;
    RtfItem t;
    // Braces and the backslash are RTF's own syntax and must be escaped by the writer, the TAB has
    // a control word, and the euro sign and the letters lie outside ASCII.
    t.text = "Anteckningar \xC3\xA5\xC3\xA4\xC3\xB6 \xE2\x82\xAC {x}\\\t";
    t.format.font = "Arial";
    t.format.bold = true;
    t.format.colour = 0xFF0000;
    a.items.push_back(t);
    d.paragraphs.push_back(a);
    RtfParagraph b;
    b.bullet = true;
    RtfItem pic;
    pic.kind = RtfItem::Kind::Picture;
    // The picture is only the eight signature bytes of a PNG with no image behind them. The notes
    // carry a picture as bytes, so the seed stays small.
    pic.picture = {"png", std::string("\x89PNG\r\n\x1a\n", 8), 1440, 720};
    b.items.push_back(pic);
    RtfItem obj;
    obj.kind = RtfItem::Kind::Object;
    // The object is carried as raw RTF. Its \bin4 says that the next four bytes are data, so a
    // reader must pass over "abcd" by count and not look for braces there.
    obj.raw = "{\\object\\objemb{\\*\\objclass Paint}{\\*\\objdata 0102}{\\result{\\pict\\jpegblip\\bin4 abcd}}}";
    b.items.push_back(obj);
    d.paragraphs.push_back(b);
    Put("fuzz_rtf_document", "notes.rtf", WriteRtf(d));
    Put("fuzz_rtf_document", "empty.rtf", WriteRtf(RtfDocument{}));
    // As word processors write it: tables and destinations the reader skips.
    Put("fuzz_rtf_document", "wordprocessor.rtf",
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}}"
        "{\\colortbl ;\\red255\\green0\\blue0;}{\\stylesheet{\\s0 Normal;}}{\\*\\generator Riched20;}"
        "{\\info{\\author A}}\\viewkind4\\uc1\\pard\\qc\\f0\\fs22 R\\'e4knad {\\b fet} {\\cf1 r\\'f6d}\\par\r\n"
        "{\\field{\\*\\fldinst{HYPERLINK \"x\"}}{\\fldrslt{l\\'e4nk}}}\\par\r\n"
        "{\\listtext\\'b7\\tab}\\pard\\ls1 punkt\\par\r\n}\r\n");
    WordsText("fuzz_rtf_document", {"{\\rtf1", "\\par", "\\pard", "\\b", "\\cf1", "\\fs24", "\\u8364?",
                                    "\\'e5", "{\\*", "\\fonttbl", "\\colortbl", "\\pict", "\\pngblip",
                                    "\\bin", "\\object", "\\result", "\\ls1", "\\pnlvlblt", "}"});
}

void ReportTemplates() {
    using kd7::test::Para;
    const std::string t = "fuzz_docx_document";
    Put(t, "plain", kd7::ZipParts(kd7::test::DocxParts(Para({"Area: AreaX m2"}) + Para({}))));
    // The three runs "Sp", "lit" and "X[1]" give the placeholder SplitX[1] only when they are
    // joined, so a search run by run would miss it.
    Put(t, "header_and_diagram",
        kd7::ZipParts(kd7::test::DocxParts(Para({"Sp", "lit", "X[1]"}) +
                                               kd7::test::Shape(3, "Shape 3", "idname:g1&#xD;&#xA;fontsize:8"),
                                           Para({"Head Area"}))));
    // The text box puts a whole paragraph inside a run of another paragraph, so a search for the
    // next paragraph end from the outer start would meet the inner one first.
    Put(t, "text_box",
        kd7::ZipParts(kd7::test::DocxParts("<w:p><w:r><w:t>out</w:t></w:r><w:r><w:pict><w:txbxContent>" +
                                           Para({"in"}) + "</w:txbxContent></w:pict></w:r></w:p>")));
    Put(t, "macro", kd7::ZipParts(kd7::test::DocxParts(Para({"m"}), {},
                                                      "application/vnd.ms-word.document.macroEnabled.main+xml")));
    WordsText(t, {"[Content_Types].xml", "_rels/.rels", "word/document.xml", "word/_rels/document.xml.rels",
                  "word/header1.xml", "<w:p>", "<w:r>", "<w:t>", "</w:t>", "<wp:docPr ", "descr=\"", "idname:",
                  "fontsize:", "fontname:", "officeDocument", "/header", "/footer", "Target=\"", "<w:txbxContent>"});
}

// The tariff file, the climate information file, the notes' working copy,
// the library's descriptions and the series workbook's variant columns.
void TariffInfoNotesLibrarySeries() {
    {
        Taxesystem_man_Class t;
        const std::string text = Utf8ToCp1252(t.SaveTextFile());
        // The full text and its first half, after the conversion to Windows-1252, so the cut falls
        // on a byte and not on part of a UTF-8 letter.
        Put("fuzz_tariff_file", "default", text);
        Put("fuzz_tariff_file", "cut", text.substr(0, text.size() / 2));
        WordsOfFieldLines("fuzz_tariff_file", t.SaveTextFile());
        WordsText("fuzz_tariff_file", {">", "\r\n", ";", "\t"});
    }
    {
        const std::string info =
            "37403\t37403 Abisko.clm\tAbisko\t2004-05-17\tspare\t\r\n"
            "no tab here\r\n"
            "37418\t37418 Kiruna.clm\tKiruna\t17.05.2004\t\r\n"
            "37999\tLast.clm\tLast\t2004/01/01\t\r\n";
        // The first two bytes: the climate number asked for.
        Put("fuzz_climate_info", "three_sites", std::string("\x02\x00", 2) + info);
        Put("fuzz_climate_info", "no_date", std::string("\x00\x00", 2) + "1\ta\tA\tyesterday\t\r\nend\r\n");
        WordsText("fuzz_climate_info", {"\t", "\r\n", "-", "/", ".", "2004", ".clm"});
    }
    {
        RtfDocument d;
        RtfParagraph a;
        RtfItem t;
        t.text = "Anteckningar om huset \xC3\xA5\xC3\xA4\xC3\xB6";
        t.format.bold = true;
        a.items.push_back(t);
        d.paragraphs.push_back(a);
        Put("fuzz_project_notes", "notes.rtf", WriteRtf(d));
        Put("fuzz_project_notes", "empty", std::string());
        Put("fuzz_project_notes", "plain_text", std::string("not rtf at all\r\n"));
        WordsText("fuzz_project_notes", {"{\\rtf1", "\\par", "\\b", "\\'e5", "}"});
    }
    {
        Put("fuzz_library_description", "cp1252", std::string("Kontor i betong\r\nfj\xE4rrv\xE4rme\r\n"));
        // LF, CR and CR LF each end a line here, and the last LF follows a CR LF directly, which
        // leaves an empty line.
        Put("fuzz_library_description", "lone_line_ends", std::string("a\nb\rc\r\n\n"));
        Put("fuzz_library_description", "empty", std::string());
        // 0x80 is the euro sign in Windows-1252, while 0x81 has no character there, so both sides
        // of the conversion are offered.
        WordsText("fuzz_library_description", {"\r\n", "\xE4", "\x80", "\x81"});
    }
    {
        MapTextTable none;
        KD7module p;
        p.loads.Ll_Max_rumstyper = 1;
        const fs::path book = fs::temp_directory_path() / "kd7_fuzz_seed_variants.xlsx";
        if (WriteSeriesTemplate(p, book, none, 1).ok) {
            const Bytes b = ReadFileBytes(book);
            // Column B (the template's first variant column), both user days.
            PutWithMode("fuzz_series_variants", "template_day1", 0x00, b);
            // The top bit of the selector picks the second user day and the low bits the column,
            // so 0x80 reads the same column as 0x00 and 0x01 the unit column.
            PutWithMode("fuzz_series_variants", "template_day2", 0x80, b);
            PutWithMode("fuzz_series_variants", "template_unit_column", 0x01, b);
        }
        std::error_code ec;
        fs::remove(book, ec);
        WordsText("fuzz_series_variants", {"Input data", "<c r=\"B", "<v>", "t=\"inlineStr\"", "<is><t>"});
    }
}

int main(int argc, char** argv) {
    // The folder is the only argument, and there is no default, so a call without it ends with
    // exit code 2 before a file is written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: kd7_fuzz_seeds <corpus folder>\n");
        return 2;
    }
    // Must come before the first seed function, since their paths start from it.
    g_root = argv[1];
    fs::create_directories(g_root);
    Building();
    HeatSupplyUnits();
    RegulationCheck();
    EnergySupplySections();
    HeatUnitFileSeeds();
    HeatPlantUnitFileSeeds();
    SystemFiles();
    Schedules();
    MeasureRecords();
    AnalysisSections();
    AnalysisTemplates();
    NumberedAnalyses();
    MeasureCostFiles();
    Climate();
    // Removes the scratch folder when it is done; OlderProjectFiles, called next, makes it again
    // for itself.
    Settings();
    OlderProjectFiles();
    BatchFiles();
    BalanceItems();
    ReferenceLists();
    ReferenceStations();
    ClimateLibrary();
    Workbooks();
    ReportDefinitions();
    ReportTemplates();
    NotesRtf();
    TariffInfoNotesLibrarySeries();
    // After the seed functions, because it reads the keys of the settings, schedule, field, batch,
    // registry and language seeds from the files they have written.
    Dictionaries();
    // Last, when the tokens of the seed functions and of Dictionaries are complete.
    WriteDicts();
    return 0;
}
