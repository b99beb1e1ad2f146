// Every late section of the project file takes no number that is not one,
// nor one beyond ±10^37, as the records do: such a file is refused naming
// the section, the byte in its body and the value, and the open project
// stays as it was. Before, most sections took it in silence, or dropped it
// and opened; where a record files the same value, the file opened and its
// own written copy was refused. A sound value at the same byte is read,
// written and read again as it was.
#include "files/ArchiveFile.h"
#include "files/FileMessages.h"
#include "files/ProjectFile.h"
#include "platform/AtomicFile.h"
#include "platform/BinaryIO.h"
#include "platform/Errors.h"
#include "simulation/project/KD7module.h"

#include "LateSectionEdit.h"
#include "OpenFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

namespace kd7 {
namespace {

// The saved office: the shipped typical office, written by this program so
// that it holds every late section, with an own climate, a wall of parts
// and an own heat tariff for the analysis, so that the sections holding
// numbers only for those hold some.
Bytes SavedOffice(ProjectFileContext& ctx) {
    const Bytes shipped =
        ReadProjectFileBytes(std::filesystem::path(KD7_SOURCE_DIR) / "data/TypicalBuildings/Kontor/Standard.kd7");
    KD7module office;
    ReadProjectBody(shipped, office, ctx);
    ClimateTables& t = office.climate.tables;
    t.Kl_OwnClimateMode = 1;
    t.MyClimate.Name = "Stockholm +1.5";
    t.Kv_ClimateShift(0) = 1.5f;
    XX_Wall_Class& north = office.envelope.SimpleWalls.Wall(4);
    north.SimpleData = false;
    north.Parts = {{"Tegel", 20, 0.2f}, {"Trä", 10, 0.5f}};
    TotalAnalysClass& a = office.MeasuresAnalysis;
    a.PrisVärmeTaxeUseSystem = 1;
    Taxesystem_Class& heat = a.PrisVärmeTaxeSystem();
    heat.Namn = "Egen fjärrvärmetaxa";
    heat.EnergiUpplösning = 1, heat.EffektNivåer = 2;
    heat.MaxEffekt(1) = 50, heat.Effektavgift(1) = 100, heat.Fastavgift(1) = 2000;
    return WriteProjectBody(office, ctx);
}

// The section's body with the Single at `at` (below 0: from the body's end) set to `v`.
Bytes WithSingle(Bytes body, int at, float v) {
    const std::size_t k = at < 0 ? body.size() - static_cast<std::size_t>(-at) : static_cast<std::size_t>(at);
    EXPECT_LE(k + 4, body.size());
    if (k + 4 > body.size()) return body;
    BinaryWriter w;
    w.f32(v);
    std::memcpy(body.data() + k, w.data().data(), 4);
    return body;
}

float SingleAt(const Bytes& body, int at) {
    const std::size_t k = at < 0 ? body.size() - static_cast<std::size_t>(-at) : static_cast<std::size_t>(at);
    if (k + 4 > body.size()) return std::numeric_limits<float>::quiet_NaN();
    const Bytes four(body.begin() + static_cast<std::ptrdiff_t>(k), body.begin() + static_cast<std::ptrdiff_t>(k) + 4);
    BinaryReader r(four);
    return r.f32();
}

struct Row {
    const char* section;
    int at;       // the byte of one Single in the body; below 0: from its end
    float sound;  // a value the section keeps
};

// One Single of every late section that holds numbers (the heating units'
// day patterns, which the saved office has none of, have their own test).
const Row kRows[] = {
    {kLatePartYear, 2, 200.0f},              // the year's days with operation
    {kLateAnalysisSettings, 12, 1234.5f},    // the analysis's cost
    {kLateUnitMonths, 2, 0.75f},             // the first unit's January share
    {kLateSfpPanel, 4, 0.25f},               // the zero-flow share
    {kLateBreakPoints, 16, -12.5f},          // the first point's outdoor temperature
    {kLatePowerLimits, 2, 42.0f},            // the first coil's limit
    {kLateHvacSettings, 4, 1.25f},           // the highest flow
    {kLateAiringPercent, 0, 12.5f},          // the first airing percentage
    {kLateEconomyReference, 0, 150000.0f},   // the reference investment
    {kLateBen, -4, 1.5f},                    // the last hot-water multiplier
    {kLateExtraCooling, 0, 3.5f},            // the extra cooling's power
    {kLateLatentCooling, 0, 0.45f},           // the latent cooling's share
    {kLateCoolingLimit, 2, 7.5f},            // the cooling limit's power
    {kLateElTariff, 0, 1.25f},               // the first electricity price
    {kLateSummerPeriods, 4, 12.0f},          // a summer period's days
    {kLateDaysPerWeek, 0, 5.5f},             // the workdays a week
    {kLateExternalPart, 4, 25.0f},           // the adjoining part's first area
    {kLateLoadChoices, -4, 0.5f},            // the last month reduction (night)
    {kLateEnvelopeChoices, 40, 0.6f},        // the ground's outdoor-air share
    {kLateClimateChoices, -4, 0.5f},         // the last solar-load storage factor
    {kLateRegulationZone, 2, 2.0f},          // the zone's code
    {kLateSystemDetails, -4, 0.5f},          // the last heat-recovery option
    {kLateSupplyCurves, -4, 55.0f},          // the frost-protection temperature
    {kLateBenHotWater, -4, 2.5f},            // the building's hot-water power
    {kLateOwnClimate, -4, 5.5f},             // the own climate's last monthly value
    {kLateComplexWalls, -4, 0.35f},          // the last wall part's U-value
    {kLateAnalysisTariffs, 6, 120.0f},       // the own heat tariff's first power fee
};

using LateSectionNumbers = OpenFixture;

TEST_F(LateSectionNumbers, ANumberThatIsNoneOrBeyondAnyQuantityRefusesTheFileByItsSectionByteAndValue) {
    const Bytes office = SavedOffice(pctx);
    KD7module open_project;
    open_project.building.Bv_Totalyta = 999;
    const KD7module before = open_project;
    EditingState editing;
    files.Ps_AktuelProjectFile = file.string();
    struct Bad {
        float v;
        const char* shown;
    };
    const Bad bads[] = {{std::numeric_limits<float>::quiet_NaN(), "nan"},
                        {-std::numeric_limits<float>::infinity(), "inf"},
                        {3.4e38f, "e+38"}};
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.section);
        const Bytes body = SectionBody(office, row.section);
        ASSERT_FALSE(body.empty());
        const std::size_t k =
            row.at < 0 ? body.size() - static_cast<std::size_t>(-row.at) : static_cast<std::size_t>(row.at);
        for (const Bad& bad : bads) {
            SCOPED_TRACE(bad.shown);
            const Bytes damaged = WithSectionBody(office, row.section, WithSingle(body, row.at, bad.v));
            KD7module scratch;
            std::string refused;
            try {
                ReadProjectBody(damaged, scratch, pctx);
            } catch (const KD7Error& e) {
                refused = e.what();
            }
            ASSERT_FALSE(refused.empty()) << "read";
            EXPECT_NE(refused.find(std::string("The section \"") + row.section + "\""), std::string::npos) << refused;
            EXPECT_NE(refused.find("byte " + std::to_string(k) + " "), std::string::npos) << refused;
            EXPECT_NE(refused.find(bad.shown), std::string::npos) << refused;
            EXPECT_NE(refused.find("1e+37"), std::string::npos) << refused;
        }
        // Opening it: told, and the open project stays as it was.
        WriteFileAtomic(file, WithSectionBody(office, row.section, WithSingle(body, row.at, bads[0].v)));
        m.ui.clear();
        OpenContext ctx = open();
        EXPECT_FALSE(OpenFileByType(open_project, editing, ctx));
        std::string said;
        for (const std::string& t : m.ui.messages()) said += t + "\n";
        EXPECT_NE(said.find(row.section), std::string::npos) << said;
        EXPECT_TRUE(open_project.building == before.building);
        EXPECT_TRUE(open_project.ventilation == before.ventilation);
        EXPECT_TRUE(open_project.record == before.record);
    }
}

TEST_F(LateSectionNumbers, ASoundValueOfEverySectionIsReadWrittenAndReadAgainAsItWas) {
    const Bytes office = SavedOffice(pctx);
    // The saved office itself reads and writes again byte for byte.
    {
        KD7module a;
        ASSERT_NO_THROW(ReadProjectBody(office, a, pctx));
        EXPECT_TRUE(WriteProjectBody(a, pctx) == office);
    }
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.section);
        const Bytes body = SectionBody(office, row.section);
        ASSERT_FALSE(body.empty());
        EXPECT_NE(SingleAt(body, row.at), row.sound) << "the office already holds the value";
        KD7module a;
        const Bytes edited = WithSectionBody(office, row.section, WithSingle(body, row.at, row.sound));
        ASSERT_NO_THROW(ReadProjectBody(edited, a, pctx));
        const Bytes once = WriteProjectBody(a, pctx);
        EXPECT_EQ(SingleAt(SectionBody(once, row.section), row.at), row.sound);
        KD7module b;
        ASSERT_NO_THROW(ReadProjectBody(once, b, pctx));
        const Bytes twice = WriteProjectBody(b, pctx);
        EXPECT_TRUE(twice == once);
        EXPECT_EQ(SingleAt(SectionBody(twice, row.section), row.at), row.sound);
    }
}

}  // namespace
}  // namespace kd7
