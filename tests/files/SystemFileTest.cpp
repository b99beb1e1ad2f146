// The climate-control system file, the heating-system files and the import
// of envelope parts: layouts against hand-counted bytes, round trips,
// damaged files that change nothing, and the kinds that share ".kds".
#include "files/SystemFile.h"

#include "base/TextFields.h"
#include "base/TypedValueIO.h"
#include "base/ValueIO.h"
#include "model/supply/EnergySupplySection.h"
#include "model/supply/Primarenergi.h"
#include "model/supply/UnitFiles.h"
#include "platform/Errors.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/project/KD7module.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace kd7 {
namespace {

// A project whose system values all differ from a fresh project's.
std::unique_ptr<KD7module> SystemProject(std::int16_t type1) {
    auto p = std::make_unique<KD7module>();
    VentilationState& v = p->ventilation;
    // The running value goes up by 0.5 before it is returned, so the fields get 1.75, 2.25, 2.75
    // and so on: all different, so that two swapped fields show, and all exact as floats, so that
    // equality can be asked for.
    float x = 1.25f;
    auto next = [&x] { return x += 0.5f; };
    for (int u = 1; u <= 2; ++u) {
        v.Bv_Systemval(u) = static_cast<std::int16_t>(u == 1 ? type1 : 2);
        v.Bv_Verkningsgrad(u) = next();
        v.Bv_HxExhaustLimitOn(u) = 1;
        v.Bv_VerkningsgradVari(u) = next();
        v.Bv_VerkningsgradFull(u) = static_cast<std::int16_t>(u);
        for (int h = 1; h <= 10; ++h) {
            v.HxOptionStored(u, h) = next();
            v.Bv_SysHourValue_2(u, 1, h) = next();
            v.Bv_SysHourValue_2(u, 2, h) = next();
        }
        v.Bv_HygienFlow(u, 1) = next(), v.Bv_HygienFlow(u, 2) = next();
        v.Bv_SupplyAirFlow_Max(u) = next(), v.Bv_SupplyAirFlow_Dim(u) = next();
        for (int k = 0; k <= 2; ++k) v.Bl_VentSwitches(u, k) = static_cast<std::int16_t>(k + u), v.Bv_VentLimits(u, k) = next();
        for (int i = 1; i <= 4; ++i) v.AirControlOption(u, i) = static_cast<std::int16_t>(i);
        for (int m = 0; m <= 12; ++m) v.Bv_SpecialInairValueProject(u, m) = next();
        v.InAirTempOption(1, u) = -1;
        v.Bv_DiffInAirTempValueProject(u) = next();
        for (int b = 1; b <= 6; ++b)
            for (int c = 0; c <= 6; ++c) v.Bv_SysLossTable(u, b, c) = next();
        for (int i = 0; i <= 12; ++i) {
            // The text carries its own position, 2 and 12 giving "flöde 212", so a text read into
            // the wrong place can be told, and the ö tests the coding of letters outside ASCII.
            v.Bs_FlowTextProject(u, i) = "flöde " + std::to_string(u * 100 + i);
            v.Bl_FlowSortProject(u, i) = static_cast<std::int16_t>(i % 12);
        }
        v.Bv_Fantal(u) = next();
        v.Bl_DetaljFan(u) = FanDetail{1, static_cast<std::int16_t>(u + 4), "fläkt " + std::to_string(u)};
        v.Bl_AC(u) = 1, v.Bl_ACnight(u) = static_cast<std::int16_t>(u - 1);
        for (int a = 1; a <= 5; ++a) v.Bv_SystemTable(u, 1, a) = next(), v.Bv_SystemTable(u, 2, a) = next();
        v.Bv_HygienExist(u) = 1;
        for (int k = 1; k <= 2; ++k)
            v.Lv_MinTillatenTemp(u, k) = 18 + k, v.Lv_MaxTillatenTemp(u, k) = 25 + k, v.Lv_BörTemp(u, k) = 21 + k;
        v.Bv_CoolOnLevel(u) = next();
    }
    v.HVACDAY = 1;
    p->loads.Ll_Max_rumstyper = 3;
    p->climate.tables.SOLBELASTNING = true;
    p->building.Bv_Leaking = 0.75f;
    p->building.Bv_Leaking2 = 1.5f;
    return p;
}

// Builds a schedule group with two named schedules, first index 1 for weekdays and 2 for weekends.
// The name prefix tells whose group it is, so a test can see whether "open" was kept or "file" was
// taken. LShema gives a schedule to write to; the tests look it up afterwards with FindShema,
// which returns a pointer.
ShemaGrupp Schedules(const std::string& name) {
    ScriptedUserDialogs ui;
    ShemaGruppMessages msg{ui, {}};
    ShemaGrupp g;
    g.Initialize();
    g.LShema(1, 0, 1, 1, msg).Namn = name + " vardag";
    g.LShema(2, 0, 1, 1, msg).Namn = name + " helg";
    g.LShema(2, 0, 1, 1, msg).Mat(0, 1) = 0.5f;
    return g;
}

// Entry 1 to 5 take 6 + 2·4 + 2·6 + 4·6 + 2·4 = 58 bytes; entry 6 its 60 Singles.
constexpr std::size_t kEntry6 = 58;
// Sixty Singles of four bytes, each followed by a two-byte check word: 360 bytes, so entry 6 runs
// from 58 to 417.
constexpr std::size_t kEntry6Bytes = 60 * 6;

TEST(SystemFile, BeginsWithTheFormatAndTheSystemTypesInTheTypedStream) {
    auto p = SystemProject(5);
    const Bytes b = WriteSystemFile(*p, Schedules("s"));
    // The format number 1 as four bytes, then the types 5 and 2 as two bytes each, low byte first.
    // After each of them comes the check word E7 03, which is 999.
    const std::uint8_t head[] = {0x01, 0x00, 0x00, 0x00, 0xE7, 0x03, 0x05, 0x00, 0xE7, 0x03, 0x02, 0x00, 0xE7, 0x03};
    ASSERT_GT(b.size(), sizeof head);
    EXPECT_EQ(std::memcmp(b.data(), head, sizeof head), 0);
    // Entry 6 starts with Bv_SysHourValue_1(1, 1) as a Single.
    BinaryReader in(b);
    in.seek(kEntry6);
    // With the values from SystemProject this is 2.75, the third one drawn there.
    EXPECT_EQ(in.f32(), p->ventilation.HxOptionStored(1, 1));
    EXPECT_EQ(in.i16(), TypedValueCheckWord);
    EXPECT_EQ(KindOfSystemFile(b), SystemFileKind::TypedStream);
}

TEST(SystemFile, WrittenTwiceGivesIdenticalBytesAndReadsBackWhole) {
    auto p = SystemProject(5);
    const ShemaGrupp gs = Schedules("Kontor");
    const Bytes first = WriteSystemFile(*p, gs);
    EXPECT_EQ(WriteSystemFile(*p, gs), first);

    auto q = std::make_unique<KD7module>();
    ShemaGrupp qs;
    qs.Initialize();
    ScriptedUserDialogs ui;
    ASSERT_TRUE(ReadSystemFile(first, *q, qs, ui));
    EXPECT_TRUE(ui.said().empty());
    // What was read writes the same file again: every value came across.
    EXPECT_EQ(WriteSystemFile(*q, qs), first);
    // The comparison above cannot notice a value that both writer and reader leave out, so a few
    // values from different kinds of field are looked at directly, among them the last text index
    // and the schedule's matrix.
    EXPECT_EQ(q->ventilation.Bl_DetaljFan(2).Text, "fläkt 2");
    EXPECT_EQ(q->ventilation.Bs_FlowTextProject(2, 12), "flöde 212");
    EXPECT_EQ(q->ventilation.InAirTempOption(1, 2), -1);
    EXPECT_EQ(q->building.Bv_Leaking2, 1.5f);
    ASSERT_NE(qs.FindShema(2, 0, 1, 1), nullptr);
    EXPECT_EQ(qs.FindShema(2, 0, 1, 1)->Namn, "Kontor helg");
    EXPECT_EQ(qs.FindShema(2, 0, 1, 1)->Mat(0, 1), 0.5f);
    // The rest of the project is not the file's.
    EXPECT_EQ(q->building.Bv_VOLYM, KD7module().building.Bv_VOLYM);
}

// Type 5 at index 1 brings the leakage over; 1, 0 and 4 leave the receiver's own. Both leakage
// values go together, and the 9 set in the receiver marks what was not taken.
TEST(SystemFile, LeakageComesAlongOnlyWithNaturalDraught) {
    struct Row {
        std::int16_t type1;
        float expectedLeaking;
    };
    for (const Row r : {Row{5, 0.75f}, Row{1, 9.0f}, Row{0, 9.0f}, Row{4, 9.0f}}) {
        auto p = SystemProject(r.type1);
        const Bytes b = WriteSystemFile(*p, Schedules("s"));
        auto q = std::make_unique<KD7module>();
        q->building.Bv_Leaking = 9, q->building.Bv_Leaking2 = 9;
        ShemaGrupp qs;
        ScriptedUserDialogs ui;
        ASSERT_TRUE(ReadSystemFile(b, *q, qs, ui)) << r.type1;
        EXPECT_EQ(q->building.Bv_Leaking, r.expectedLeaking) << r.type1;
        EXPECT_EQ(q->building.Bv_Leaking2, r.expectedLeaking == 9.0f ? 9.0f : 1.5f) << r.type1;
        // The values after the leakage were read all the same.
        EXPECT_EQ(q->ventilation.Bv_Fantal(2), p->ventilation.Bv_Fantal(2)) << r.type1;
    }
}

// Entries 1 to 5 are intact in each cut, so the system types can already have been read when the
// end is met. They may reach the project only after the whole file was read, which is what the
// comparison with the earlier state asks for.
TEST(SystemFile, AFileCutInEntry6IsToldOnceAndChangesNothing) {
    auto p = SystemProject(5);
    const Bytes whole = WriteSystemFile(*p, Schedules("s"));
    // The cuts fall one byte into the first Single at 59, after exactly thirty whole values with
    // their check words at 238, and one byte before the end of the last check word at 417. A cut
    // between two values must be noticed as well as one inside a value.
    for (std::size_t cut : {kEntry6 + 1, kEntry6 + kEntry6Bytes / 2, kEntry6 + kEntry6Bytes - 1}) {
        const Bytes b(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        auto q = std::make_unique<KD7module>();
        const VentilationState before = q->ventilation;
        ShemaGrupp qs = Schedules("open");
        ScriptedUserDialogs ui;
        EXPECT_FALSE(ReadSystemFile(b, *q, qs, ui));
        ASSERT_EQ(ui.messages().size(), 1u) << cut;
        EXPECT_EQ(ui.messages()[0], "Unsynk in file!");
        EXPECT_TRUE(q->ventilation == before) << cut;
        EXPECT_EQ(qs.FindShema(1, 0, 1, 1)->Namn, "open vardag");
    }
}

TEST(SystemFile, AWrongCheckWordStopsTheReadAndChangesNothing) {
    auto p = SystemProject(5);
    Bytes b = WriteSystemFile(*p, Schedules("s"));
    // Only the low byte changes, so the word reads 0x03E8, 1000 instead of 999, while the Single
    // in front of it is intact.
    b[kEntry6 + 4] = 0xE8;  // the check word after Bv_SysHourValue_1(1, 1)
    auto q = std::make_unique<KD7module>();
    ShemaGrupp qs;
    ScriptedUserDialogs ui;
    EXPECT_FALSE(ReadSystemFile(b, *q, qs, ui));
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"Unsynk in file!"});
    // A new project holds type 0 and the file type 5 in an entry ahead of the bad word, so 0 shows
    // that what had been read was dropped.
    EXPECT_EQ(q->ventilation.Bv_Systemval(1), 0);
}

TEST(SystemFile, TheKindsThatShareTheExtensionAreToldApartByTheirFirstBytes) {
    auto p = SystemProject(1);
    BinaryWriter tpl;
    WriteCodedString(tpl, "/home/u/klimat/Kontor.kds");
    for (std::int16_t v : {1, 1, 0, 0}) tpl.i16(v);
    tpl.f32(1.4f);
    const std::string batch = "FileType\tKDS0701\r\nFiles\t1\r\n";
    struct Row {
        const char* what;
        Bytes bytes;
        SystemFileKind kind;
    };
    // The four-byte row holds the right format number 1 but ends before the check word, which is
    // not enough to count as a typed stream.
    const Row rows[] = {
        {"system file", WriteSystemFile(*p, ShemaGrupp()), SystemFileKind::TypedStream},
        {"template", tpl.data(), SystemFileKind::Template},
        {"batch description", Bytes(batch.begin(), batch.end()), SystemFileKind::Batch},
        {"empty", Bytes{}, SystemFileKind::Unknown},
        {"four bytes", Bytes{1, 0, 0, 0}, SystemFileKind::Unknown},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(KindOfSystemFile(r.bytes), r.kind) << r.what;
        if (r.kind == SystemFileKind::TypedStream) continue;
        // Every other kind is refused by the system-file reader before it reads a value.
        auto q = std::make_unique<KD7module>();
        const VentilationState before = q->ventilation;
        ShemaGrupp qs;
        ScriptedUserDialogs ui;
        EXPECT_FALSE(ReadSystemFile(r.bytes, *q, qs, ui)) << r.what;
        // Refusal by kind has a text of its own: "Ej tolkbar fil!" here, "Unsynk in file!" once a
        // typed stream was begun and broke off.
        EXPECT_EQ(ui.messages(), std::vector<std::string>{"Ej tolkbar fil!"}) << r.what;
        EXPECT_TRUE(q->ventilation == before) << r.what;
    }
}

// Type 1 holds the leakage back when it is read from a file, as tested above, but taking from
// another project has no such condition. The limit values at index 1 stay the receiver's, here 42,
// while those at index 2 are taken over.
TEST(SystemFile, TakenFromAProjectTheLeakageAlwaysComesAndTheFirstLimitValuesStay) {
    auto from = SystemProject(1);
    auto into = std::make_unique<KD7module>();
    into->building.Bv_Leaking = 9;
    into->ventilation.Bv_VentLimits(1, 1) = 42;
    into->building.Bv_VOLYM = 1234;
    ShemaGrupp intoSchedules = Schedules("open");
    ScriptedUserDialogs ui;
    TakeSystemFromProject(*from, Schedules("file"), *into, intoSchedules, ui);
    EXPECT_EQ(into->building.Bv_Leaking, 0.75f);
    EXPECT_EQ(into->ventilation.Bv_VentLimits(1, 1), 42);
    EXPECT_EQ(into->ventilation.Bv_VentLimits(2, 1), from->ventilation.Bv_VentLimits(2, 1));
    EXPECT_EQ(into->ventilation.Bv_SysLossTable(2, 6, 6), from->ventilation.Bv_SysLossTable(2, 6, 6));
    EXPECT_EQ(into->building.Bv_VOLYM, 1234);
    EXPECT_EQ(intoSchedules.FindShema(2, 0, 1, 1)->Namn, "file helg");
}

TEST(SystemFile, TakenFromAProjectTheFanPowersBecomeWholeSwitchValues) {
    auto from = SystemProject(1);
    const float powers[3] = {1.5f, 2.5f, 3.7f};
    // These powers replace the ones from SystemProject, whose switches for index 1 are 1, 2 and 3.
    // Results of 2, 2 and 4 can therefore only come from the powers.
    for (int k = 0; k <= 2; ++k) from->ventilation.Bv_VentLimits(1, k) = powers[k];
    auto into = std::make_unique<KD7module>();
    into->ventilation.Bv_VentLimits(1, 0) = 8;
    into->building.Bv_Wall(0, 0) = 77;
    // The reference is taken before the transfer and used after it, which works only if the record
    // is filled in place and not replaced by another object.
    auto& detail = into->ventilation.Bl_DetaljFan(1);
    ShemaGrupp intoSchedules = Schedules("open");
    ScriptedUserDialogs ui;
    TakeSystemFromProject(*from, Schedules("file"), *into, intoSchedules, ui);
    // Halves go to the even neighbour: 1.5 and 2.5 both become 2, and 3.7 becomes 4. Cutting off
    // would give 1, 2, 3 and rounding halves up 2, 3, 4.
    const std::int16_t whole[3] = {2, 2, 4};
    for (int k = 0; k <= 2; ++k) EXPECT_EQ(into->ventilation.Bl_VentSwitches(1, k), whole[k]) << k;
    EXPECT_EQ(into->ventilation.Bv_VentLimits(1, 0), 8);
    EXPECT_EQ(into->building.Bv_Wall(0, 0), 77);
    // The fan-detail record is the taker's own, with the other project's values.
    EXPECT_EQ(&into->ventilation.Bl_DetaljFan(1), &detail);
    EXPECT_EQ(detail.Text, from->ventilation.Bl_DetaljFan(1).Text);
    // The schedules are copies: a later change to the taken ones leaves the source's.
    ShemaGrupp source = Schedules("file");
    ShemaGruppMessages msg{ui, {}};
    intoSchedules.LShema(2, 0, 1, 1, msg).Namn = "changed";
    EXPECT_EQ(source.FindShema(2, 0, 1, 1)->Namn, "file helg");
}

// ---- heating files

std::unique_ptr<Primärenergi> HeatSet(int units) {
    auto s = std::make_unique<Primärenergi>();
    // Both counts are kept equal to the number of units put in, and the units start at index 1.
    // Each name tells its own number, so the order can be checked after a read.
    s->UnitNr = static_cast<std::int16_t>(units);
    s->NrOfUnits = s->UnitNr;
    for (int i = 1; i <= units; ++i) {
        auto u = std::make_shared<PrimärEnergiUnits>();
        u->Name = "panna " + std::to_string(i);
        s->Unit(i, u);
    }
    return s;
}

TEST(HeatSystemFile, IsTheSetsSectionAtStamp201602AndReadsBackEqual) {
    ScriptedUserDialogs ui;
    auto set = HeatSet(2);
    const Bytes b = WriteHeatSystemFile(*set, ui);
    BinaryReader in(b);
    EXPECT_EQ(in.i32(), kHeatSystemFileStamp);
    EXPECT_EQ(kHeatSystemFileStamp, 201602);
    // The receiving set has one unit, so the read has to raise the count to 2 and supply unit 2
    // itself.
    auto back = HeatSet(1);
    ReadHeatSystemFile(b, *back, ui);
    EXPECT_EQ(back->UnitNr, 2);
    EXPECT_EQ(back->Unit(2)->Name, "panna 2");
    // The 201602 layout holds no zone block and not the newest unit values,
    // so the set read back is what that layout holds: it writes the same file.
    EXPECT_EQ(WriteHeatSystemFile(*back, ui), b);
}

// These files are refused with a KD7Error, unlike the system file, whose reader tells the user and
// returns false. A caller of ReadHeatSystemFile has to catch it.
TEST(HeatSystemFile, AFileClaimingMoreUnitsThanTheSetHoldsOrCutShortIsRefusedWhole) {
    ScriptedUserDialogs ui;
    const Bytes good = WriteHeatSystemFile(*HeatSet(2), ui);
    Bytes forty = good;
    forty[6] = 40, forty[7] = 0;  // after the stamp (4) and MaxType (2): UnitNr
    const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    for (const Bytes* b : {static_cast<const Bytes*>(&forty), &cut}) {
        auto set = HeatSet(1);
        const Primärenergi before = *set;
        EXPECT_THROW(ReadHeatSystemFile(*b, *set, ui), KD7Error);
        EXPECT_TRUE(*set == before);
    }
}

TEST(HeatPartFile, IsOneUnitsSectionAtStamp201705) {
    ScriptedUserDialogs ui;
    PrimärEnergiUnits unit;
    unit.Name = "värmepump";
    const Bytes b = WriteHeatPartFile(unit, ui);
    EXPECT_EQ(kHeatPartFileStamp, 201705);
    // The expected bytes come from FileIt alone, so the equality also shows that the part file has
    // no stamp in front, unlike the heat-system file. A reader must know 201705 beforehand.
    BinaryWriter expected;
    ValueFile f(expected);
    PrimärEnergiUnits copy = unit;
    FileIt(copy, f, "Save", 201705.0f, 201705, ui);
    EXPECT_EQ(b, expected.data());
    BinaryReader in(b);
    ValueFile rf(in);
    PrimärEnergiUnits back;
    FileIt(back, rf, "Read", 201705.0f, 201705, ui);
    EXPECT_TRUE(back == unit);
    EXPECT_TRUE(in.atEnd());
}

// ---- import of envelope parts

std::unique_ptr<KD7module> Donor() {
    auto p = std::make_unique<KD7module>();
    BuildingInput& b = p->building;
    b.Bv_Wall(0, 0) = 111, b.Bl_Wall(1) = 3, b.Bv_Wallalfa = 9.5f;
    b.Bv_Window(2, 0) = 22, b.Bl_Window(0) = 2, b.Lv_InternalShade = 0.4f;
    // Positions a part does not take.
    b.Bv_Wall(1, 3) = 5, b.Bv_Window(1, 3) = 40, b.Bl_Window(3) = 4;
    p->envelope.Omgivning.ByggnadsVinkel = 30;
    b.Bl_Avskuggning(3) = 1, b.Bv_ShadeFaktorDir(1, 0) = 0.3f;
    b.Bv_VOLYM = 4321, b.Bv_Roof(0) = 77, b.Bv_Leaking = 2.5f;
    p->envelope.Bl_ShadeInput = 7;
    p->envelope.Bv_ShadeParA(1) = 2;
    // Values that belong with ones the general part takes: the leakage's
    // temperature factor and the mark of a typed volume.
    b.Bv_Leakfakt = 3.5f, b.Bl_VolChange = 1;
    p->envelope.MyUm.SetArea_Bridge_Nr(2);
    return p;
}

TEST(ImportFromProject, EachKindTakesItsPartsAndNothingElse) {
    struct Row {
        const char* kind;
        std::vector<ImportPart> parts;
        bool general, facades, windows, shadings, bridges;
    };
    using P = ImportPart;
    // The kind must match exactly: "facades" in small letters and the empty text take nothing and
    // raise no error. The flags say which groups of values are expected to change.
    const Row rows[] = {
        {"All", {P::General, P::Facades, P::Windows, P::Solarshadings, P::Thermalbridge}, true, true, true, true, true},
        {"Facades", {P::Facades}, false, true, false, false, false},
        {"Windows", {P::Windows}, false, false, true, false, false},
        {"Solarshadings", {P::Solarshadings}, false, false, false, true, false},
        {"Thermalbridge", {P::Thermalbridge}, false, false, false, false, true},
        {"facades", {}, false, false, false, false, false},
        {"", {}, false, false, false, false, false},
    };
    const auto from = Donor();
    for (const Row& r : rows) {
        auto into = std::make_unique<KD7module>();
        into->ventilation.Bv_Systemval(1) = 3;
        // The copy is made after the system type is set to 3, so it is the receiver's exact state
        // before the import. Comparing with it, rather than with a new project, shows that type 3
        // was kept.
        const auto fresh = std::make_unique<KD7module>(*into);
        EXPECT_EQ(ImportParts(r.kind, *from, *into), r.parts) << r.kind;
        const BuildingInput& b = into->building;
        // Chooses the donor's value for a taken group and the receiver's earlier one otherwise.
        // The two arguments are typed separately, so a literal and a field need not have the same
        // type.
        auto pick = [](bool taken, auto a, auto b) { return taken ? a : b; };
        EXPECT_EQ(b.Bv_VOLYM, pick(r.general, 4321.0f, fresh->building.Bv_VOLYM)) << r.kind;
        EXPECT_EQ(b.Bv_Roof(0), pick(r.general, 77.0f, fresh->building.Bv_Roof(0))) << r.kind;
        EXPECT_EQ(b.Bv_Leaking, pick(r.general, 2.5f, fresh->building.Bv_Leaking)) << r.kind;
        EXPECT_EQ(b.Bv_Leakfakt, pick(r.general, 3.5f, fresh->building.Bv_Leakfakt)) << r.kind;
        EXPECT_EQ(b.Bl_VolChange, pick(r.general, decltype(b.Bl_VolChange){1}, fresh->building.Bl_VolChange)) << r.kind;
        EXPECT_EQ(b.Bv_Wall(0, 0), pick(r.facades, 111.0f, fresh->building.Bv_Wall(0, 0))) << r.kind;
        EXPECT_EQ(b.Bl_Wall(1), pick(r.facades, std::int16_t{3}, fresh->building.Bl_Wall(1))) << r.kind;
        // The one value here that two parts bring: both the facades and the general part take it,
        // so it changes for "All" and "Facades".
        EXPECT_EQ(b.Bv_Wallalfa, pick(r.facades || r.general, 9.5f, fresh->building.Bv_Wallalfa)) << r.kind;
        EXPECT_EQ(b.Bv_Window(2, 0), pick(r.windows, 22.0f, fresh->building.Bv_Window(2, 0))) << r.kind;
        // Walls and windows give their first three values only; the rest stays the taker's.
        EXPECT_EQ(b.Bv_Wall(1, 3), fresh->building.Bv_Wall(1, 3)) << r.kind;
        EXPECT_EQ(b.Bv_Window(1, 3), fresh->building.Bv_Window(1, 3)) << r.kind;
        EXPECT_EQ(b.Bl_Window(3), fresh->building.Bl_Window(3)) << r.kind;
        EXPECT_EQ(into->envelope.Omgivning.ByggnadsVinkel,
                  pick(r.general, 30.0f, fresh->envelope.Omgivning.ByggnadsVinkel))
            << r.kind;
        EXPECT_EQ(b.Lv_InternalShade, pick(r.windows, 0.4f, fresh->building.Lv_InternalShade)) << r.kind;
        EXPECT_EQ(b.Bl_Avskuggning(3), pick(r.shadings, std::int16_t{1}, fresh->building.Bl_Avskuggning(3))) << r.kind;
        EXPECT_EQ(b.Bv_ShadeFaktorDir(1, 0), pick(r.shadings, 0.3f, fresh->building.Bv_ShadeFaktorDir(1, 0)))
            << r.kind;
        EXPECT_EQ(into->envelope.Bl_ShadeInput, pick(r.shadings, std::int16_t{7}, fresh->envelope.Bl_ShadeInput))
            << r.kind;
        // Shading factors come with the inputs they were made from.
        EXPECT_EQ(into->envelope.Bv_ShadeParA(1), pick(r.shadings, 2.0f, fresh->envelope.Bv_ShadeParA(1))) << r.kind;
        EXPECT_EQ(into->envelope.MyUm.Area_Bridge_Nr(),
                  pick(r.bridges, std::int16_t{2}, fresh->envelope.MyUm.Area_Bridge_Nr()))
            << r.kind;
        // Never the climate-control system, the loads or the heat supply.
        EXPECT_TRUE(into->ventilation == fresh->ventilation) << r.kind;
        EXPECT_EQ(into->loads.Ll_Max_rumstyper, fresh->loads.Ll_Max_rumstyper) << r.kind;
        EXPECT_TRUE(into->supply.EnergySupply == fresh->supply.EnergySupply) << r.kind;
    }
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// A switch the project holds as an Integer but the file as a Single: a value
// beyond the Integer's range refuses the file instead of being cut.
TEST(SystemFile, ASwitchBeyondItsRangeRefusesTheFile) {
    auto p = SystemProject(5);
    Bytes b = WriteSystemFile(*p, Schedules("s"));
    BinaryWriter big;
    // 1e9 is a valid Single but far above 32767, the largest Integer of 16 bits.
    big.f32(1e9f);
    // Entries 1 to 3 take 6 + 8 + 12 = 26 bytes, so the first Single of entry 4 starts here. Its
    // check word at 30 is untouched, so the refusal comes from the value and not from a stream out
    // of step.
    std::memcpy(b.data() + 26, big.data().data(), 4);  // entry 4: Bv_SysDayValue_1(1)
    auto q = std::make_unique<KD7module>();
    const VentilationState before = q->ventilation;
    ShemaGrupp qs;
    ScriptedUserDialogs ui;
    EXPECT_FALSE(ReadSystemFile(b, *q, qs, ui));
    ASSERT_EQ(ui.messages().size(), 1u);
    // With position 0, rfind finds the text only at the very start, so the message has to begin
    // with it and may go on with more detail.
    EXPECT_EQ(ui.messages()[0].rfind("Ej tolkbar fil!", 0), 0u);
    EXPECT_TRUE(q->ventilation == before);
}

}  // namespace
}  // namespace kd7
