// The save and load commands of the system files and the import of envelope
// parts, on a project session without windows: what reaches the project, the
// recalculation after a load, and files that change nothing.
#include "session/SystemFileCommands.h"

#include "files/SystemFile.h"
#include "model/supply/Primarenergi.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "session/ProjectSession.h"
#include "settings/schedules/ShemaGrupp.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <ProjectMachine.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

// Drives the commands against a ProjectSession whose driver is a stub: it counts its calls,
// records their cause and calculates nothing, so the project changes only through the tests' own
// writes and the commands. The tests typically set fields, write a file, overwrite the same fields
// and then load, so that a restored value has to come from the file. Dialog answers are queued in
// m.ui before the command that asks for them. The session member is declared last and therefore
// destroyed first, while m, run and the counters its driver writes to still exist.
struct Commands : ::testing::Test {
    test::Machine m;
    ScriptedRunContext run{std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours{10}};
    int runs = 0;
    std::vector<std::string> runCauses;
    std::unique_ptr<ProjectSession> session;

    void SetUp() override {
        SessionServices s{m.ui, *m.settings, run, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
        // Writes go to disk for real, so a test can check that a file exists and read it back.
        s.writeFile = [](const fs::path& p, const Bytes& b) { WriteFileAtomic(p, b); };
        s.driver = [this](KD7module&, RunContext&, const DriverArguments& a) {
            // This counts driver calls, not recalculations: one recalculation may call the driver
            // more than once, which is why several tests ask only for at least one run.
            ++runs;
            runCauses.push_back(a.options.Ps_ChangedInput);
            return RunOutcome{};
        };
        session = std::make_unique<ProjectSession>(std::move(s));
        m.settings->GS().Initialize();
    }
    fs::path file(const std::string& name) { return m.tmp.path() / name; }
    KD7module& p() { return session->project(); }
    // Moves the scripted clock 10 s on; it stands still otherwise, starting at 10:00 on 1 March
    // 2026.
    void later() { run.fixedClock().advance(std::chrono::seconds(10)); }
};

TEST_F(Commands, SavedSystemLoadsBackMarksTheProjectChangedAndRecalculates) {
    p().ventilation.Bv_Systemval(1) = 2;
    p().ventilation.Bv_Verkningsgrad(1) = 80;
    // A text with a decimal comma: it is compared as a string after the load, so it must come back
    // character for character.
    p().ventilation.Bs_FlowTextProject(1, 3) = "0,35";
    m.ui.scriptText(file("System.kds").string());
    ASSERT_TRUE(SaveVentSystem(*session));
    ASSERT_TRUE(fs::is_regular_file(file("System.kds")));
    EXPECT_EQ(runs, 0);
    // The fields above were written directly and did not mark the project as changed, so the mark
    // expected after the load is the load's own doing.
    EXPECT_FALSE(session->Changed());

    p().ventilation.Bv_Systemval(1) = 4;
    p().ventilation.Bv_Verkningsgrad(1) = 0;
    // The volume lies outside the ventilation system and is set after the save; the load must
    // leave 1234 standing.
    p().building.Bv_VOLYM = 1234;
    m.ui.scriptText(file("System.kds").string());
    ASSERT_TRUE(LoadVentSystem(*session));
    EXPECT_EQ(p().ventilation.Bv_Systemval(1), 2);
    EXPECT_EQ(p().ventilation.Bv_Verkningsgrad(1), 80);
    EXPECT_EQ(p().ventilation.Bs_FlowTextProject(1, 3), "0,35");
    EXPECT_EQ(p().building.Bv_VOLYM, 1234);
    EXPECT_TRUE(session->Changed());
    EXPECT_GE(runs, 1);
    EXPECT_EQ(runCauses.back(), "Klimathållningssystem");
    EXPECT_TRUE(m.ui.messages().empty());
}

TEST_F(Commands, TheChosenNameDecidesTheReaderUpperCaseKdsFirst) {
    struct Row {
        const char* name;
        VentFilePath path;
    };
    // The name x.kds.kd7 holds both endings and still counts as a system file, so the kds test has
    // to win over the kd7 test. Letter case plays no part in either.
    for (const Row r : {Row{"SYSTEM.KDS", VentFilePath::SystemFile}, Row{"system.kds", VentFilePath::SystemFile},
                        Row{"x.kds.kd7", VentFilePath::SystemFile}, Row{"Hus.kd7", VentFilePath::ProjectFile},
                        Row{"HUS.KD7", VentFilePath::ProjectFile}, Row{"system.txt", VentFilePath::NotReadable}})
        EXPECT_EQ(VentFilePathOf(r.name), r.path) << r.name;

    // A system file under each of those names loads as a system file.
    p().ventilation.Bv_Systemval(2) = 3;
    const Bytes b = WriteSystemFile(p(), m.settings->GS());
    for (const char* name : {"SYSTEM.KDS", "system.kds", "x.kds.kd7"}) {
        WriteFileAtomic(file(name), b);
        // Zeroed before each load, so the 3 expected below cannot be left over from the previous
        // name in the loop.
        p().ventilation.Bv_Systemval(2) = 0;
        EXPECT_TRUE(LoadVentSystemFile(*session, file(name))) << name;
        EXPECT_EQ(p().ventilation.Bv_Systemval(2), 3) << name;
    }
    // The three loads above have already run the driver, so the refusal is measured against this
    // count and not against zero.
    const int before = runs;
    // The bytes are the same ones that loaded under the other names; only the ending makes the
    // command refuse them.
    WriteFileAtomic(file("system.txt"), b);
    EXPECT_FALSE(LoadVentSystemFile(*session, file("system.txt")));
    EXPECT_EQ(m.ui.messages().back(), "Ej tolkbar fil!");
    EXPECT_EQ(runs, before);
}

TEST_F(Commands, AProjectFileThroughTheLoadCommandGivesOnlyItsSystem) {
    p().ventilation.Bv_Systemval(1) = 2;
    p().ventilation.Bv_SupplyAirFlow_Dim(1) = 1.8f;
    p().building.Bv_VOLYM = 500;
    ASSERT_TRUE(session->SaveAsFile(file("Hus.kd7")));
    // The open project is another one.
    p().ventilation.Bv_Systemval(1) = 4;
    p().ventilation.Bv_SupplyAirFlow_Dim(1) = 0.35f;
    p().building.Bv_VOLYM = 900;
    p().building.Bv_Wall(1, 0) = 44;
    p().loads.Lv_PersonHeat = 99;
    // The snapshot is taken after the edits above, so the comparisons below show what the load did
    // and not what the test wrote.
    const auto open = std::make_unique<KD7module>(p());
    m.ui.scriptText(file("Hus.kd7").string());
    ASSERT_TRUE(LoadVentSystem(*session));
    EXPECT_EQ(p().ventilation.Bv_Systemval(1), 2);
    // Exact equality is meant: 1.8f must pass through the project file without rounding, and must
    // replace the 0.35f of the open project.
    EXPECT_EQ(p().ventilation.Bv_SupplyAirFlow_Dim(1), 1.8f);
    // Nothing else of the open project changed.
    EXPECT_EQ(p().building.Bv_VOLYM, 900);
    EXPECT_TRUE(p().envelope.MyUm.Area_Bridge_Nr() == open->envelope.MyUm.Area_Bridge_Nr());
    EXPECT_TRUE(p().building.Bv_Wall == open->building.Bv_Wall);
    EXPECT_EQ(p().loads.Lv_PersonHeat, 99);
    EXPECT_TRUE(p().supply.EnergySupply == open->supply.EnergySupply);
    EXPECT_EQ(session->files().Ps_AktuelProjectFile, file("Hus.kd7").string());
    EXPECT_TRUE(session->Changed());
    EXPECT_GE(runs, 1);
}

TEST_F(Commands, ADamagedOrCancelledLoadChangesNothingAndDoesNotRecalculate) {
    p().ventilation.Bv_Systemval(1) = 5;
    const Bytes whole = WriteSystemFile(p(), m.settings->GS());
    // Keeps the first 200 bytes, which requires the whole file to be at least that long; a shorter
    // one would put the end iterator out of range.
    WriteFileAtomic(file("cut.kds"), Bytes(whole.begin(), whole.begin() + 200));
    WriteFileAtomic(file("junk.kd7"), std::string("not a project"));
    // The cut file was made with 5 here. Setting 1 before the snapshot makes a partly applied load
    // visible as a difference.
    p().ventilation.Bv_Systemval(1) = 1;
    const auto before = std::make_unique<KD7module>(p());
    const ShemaGrupp schedules = m.settings->GS();

    EXPECT_FALSE(LoadVentSystemFile(*session, file("cut.kds")));
    // Compares the whole message list, so the cut file must give exactly this one message. The
    // fixture's session has empty texts; the wording under a loaded language file is checked in
    // the language test below.
    EXPECT_EQ(m.ui.messages(), std::vector<std::string>{"Unsynk in file!"});
    EXPECT_FALSE(LoadVentSystemFile(*session, file("junk.kd7")));
    EXPECT_FALSE(LoadVentSystemFile(*session, file("missing.kds")));
    EXPECT_TRUE(m.ui.saidContaining(kLoadVentFailed));
    // Empties the log of the three refusals, so that the check for silence below covers the
    // cancelled commands alone.
    m.ui.clear();
    // Cancelling the dialog of every command: nothing said, nothing changed.
    for (bool (*command)(ProjectSession&) : {&LoadVentSystem, &SaveVentSystem, &LoadHeatSystem, &SaveHeatSystem}) {
        // Two cancels are queued for each command, so a second question from it would be cancelled
        // as well.
        m.ui.scriptCancel();
        m.ui.scriptCancel();
        EXPECT_FALSE(command(*session));
    }
    m.ui.scriptCancel();
    EXPECT_FALSE(ImportFromProject(*session, "All"));
    EXPECT_TRUE(m.ui.messages().empty());
    EXPECT_TRUE(p().ventilation == before->ventilation);
    EXPECT_TRUE(p().building == before->building);
    EXPECT_EQ(m.settings->GS().FindShema(1, 0, 1, 1) != nullptr, schedules.FindShema(1, 0, 1, 1) != nullptr);
    EXPECT_FALSE(session->Changed());
    EXPECT_EQ(runs, 0);
    // The cancelled save must not have taken a wildcard pattern for a file name and written to it.
    EXPECT_FALSE(fs::exists(file("*.kds")));
}

TEST_F(Commands, AHeatingSystemFileCarriesItsStampAndItsUnitsPatterns) {
    // A reference into the project, not a copy: the edits through it are what SaveHeatSystem
    // writes.
    Primärenergi& set = p().supply.EnergySupply;
    // Units are numbered from 1, and both counts are set to match the two units the loop adds.
    set.UnitNr = set.NrOfUnits = 2;
    for (int i = 1; i <= 2; ++i) {
        auto u = std::make_shared<PrimärEnergiUnits>();
        u->Name = "enhet " + std::to_string(i);
        set.Unit(i, u);
    }
    // The second unit's day pattern travels with the file.
    const int pattern = set.SetNew_DayTimeControlPattern(0, "enhet 2", m.ui);
    set.DayTimeControlPattern(pattern)->Mat(1, 0) = 420;
    // The unit refers to its pattern by number, so the number and the pattern's contents must both
    // be right after the load; 420 in cell (1, 0) is the value followed through.
    set.Unit(2)->DayTimeControlPatternNr = static_cast<std::int16_t>(pattern);
    m.ui.scriptText(file("Värme.kdh").string());
    ASSERT_TRUE(SaveHeatSystem(*session));
    const Bytes saved = ReadFileBytes(file("Värme.kdh"));
    BinaryReader whole(saved);
    EXPECT_EQ(whole.i32(), 201602);
    EXPECT_EQ(runs, 0);

    // Lowers the counts to 1, so the load has to bring back 2 from the file.
    set.UnitNr = set.NrOfUnits = 1;
    m.ui.scriptText(file("Värme.kdh").string());
    ASSERT_TRUE(LoadHeatSystem(*session));
    EXPECT_EQ(p().supply.EnergySupply.UnitNr, 2);
    EXPECT_EQ(p().supply.EnergySupply.Unit(2)->Name, "enhet 2");
    // Stops the test on a wrong number, since the next line looks up a pattern by it.
    ASSERT_EQ(p().supply.EnergySupply.Unit(2)->DayTimeControlPatternNr, pattern);
    EXPECT_EQ(p().supply.EnergySupply.DayTimeControlPattern(pattern)->Mat(1, 0), 420.0f);
    EXPECT_TRUE(session->Changed());
    EXPECT_EQ(runCauses.back(), "Uppvärmningssystem");

    // A file that claims 40 units is refused whole.
    Bytes forty = ReadFileBytes(file("Värme.kdh"));
    // The count is stored low byte first: 40 + 0 × 256 = 40. The stamp in bytes 0 to 3 is left
    // intact, so the file is refused for its count and not for its stamp.
    forty[6] = 40, forty[7] = 0;
    WriteFileAtomic(file("fyrtio.kdh"), forty);
    const Primärenergi before = p().supply.EnergySupply;
    const int runsBefore = runs;
    EXPECT_FALSE(LoadHeatSystemFile(*session, file("fyrtio.kdh")));
    EXPECT_TRUE(m.ui.saidContaining(kLoadHeatFailed));
    EXPECT_TRUE(p().supply.EnergySupply == before);
    EXPECT_EQ(runs, runsBefore);
}

TEST_F(Commands, ImportTakesThePartsOfAnotherProjectAndRecalculatesOnce) {
    p().building.Bv_Wall(0, 0) = 210;
    p().building.Bv_Window(0, 0) = 12;
    p().building.Bv_VOLYM = 777;
    ASSERT_TRUE(session->SaveAsFile(file("Annat.kd7")));
    // Values unlike the saved ones: walls 210 against 1, windows 12 against 2, volume 777 against
    // 3. Each check below thus tells whether that part was imported.
    p().building.Bv_Wall(0, 0) = 1;
    p().building.Bv_Window(0, 0) = 2;
    p().building.Bv_VOLYM = 3;
    p().ventilation.Bv_Systemval(1) = 4;
    later();

    m.ui.scriptText(file("Annat.kd7").string());
    ASSERT_TRUE(ImportFromProject(*session, "Facades"));
    EXPECT_EQ(p().building.Bv_Wall(0, 0), 210);
    // "Facades" brings the wall but not the window or the volume, which keep the open project's 2
    // and 3.
    EXPECT_EQ(p().building.Bv_Window(0, 0), 2);
    EXPECT_EQ(p().building.Bv_VOLYM, 3);
    EXPECT_TRUE(session->Changed());
    EXPECT_EQ(runs, 2);  // one recalculation (two passes of the driver)

    ASSERT_TRUE(ImportFromProjectFile(*session, "All", file("Annat.kd7")));
    EXPECT_EQ(p().building.Bv_Window(0, 0), 12);
    EXPECT_EQ(p().building.Bv_VOLYM, 777);
    // Even "All" stops at the building data here: the ventilation system keeps the 4 set after the
    // file was saved.
    EXPECT_EQ(p().ventilation.Bv_Systemval(1), 4);
    // Two passes for the first import and two for this one.
    EXPECT_EQ(runs, 4);

    // A file that cannot be read: one message, the project as it was, no run.
    WriteFileAtomic(file("trasig.kd7"), std::string("KD7 but not really"));
    const auto before = std::make_unique<KD7module>(p());
    // Cleared so that the count of one below belongs to the unreadable file alone.
    m.ui.clear();
    EXPECT_FALSE(ImportFromProjectFile(*session, "All", file("trasig.kd7")));
    EXPECT_EQ(m.ui.messages().size(), 1u);
    EXPECT_TRUE(p().building == before->building);
    EXPECT_EQ(runs, 4);
}

// "Hämta klimathållningssystem" tells a file it cannot read in the session's
// language: a file of another kind, and a system file cut inside a value.
TEST(SystemFileCommandsLanguage, ARefusedSystemFileIsToldInTheSessionsLanguage) {
    // One row per language: the texts given to the session, the language its messages are checked
    // against, and the expected words for each kind of refusal.
    const struct {
        const char* name;
        Texts texts;
        test::ShownLanguage shown;
        const char* notReadable;
        const char* outOfStep;
    } languages[] = {
        {"English", test::LanguageFile("english.cod"), test::ShownLanguage::English, "Not a readable file!",
         "The file is out of step!"},
        {"Swedish", test::LanguageFile("svenska.cod"), test::ShownLanguage::Swedish, "Ej tolkbar fil!",
         "Filen är i otakt!"},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.name);
        // A new machine for each language keeps messages and files of one round out of the next.
        // It is declared before the session and so outlives it.
        test::Machine m;
        ScriptedRunContext run{std::chrono::sys_days{std::chrono::year{2026} / 3 / 1}};
        SessionServices s{m.ui, *m.settings, run, l.texts, {}, {}, {}, {}, {}, {}, {}, {}, {}};
        s.driver = [](KD7module&, RunContext&, const DriverArguments&) { return RunOutcome{}; };
        ProjectSession session(std::move(s));
        m.settings->GS().Initialize();
        const Bytes whole = WriteSystemFile(session.project(), m.settings->GS());
        WriteFileAtomic(m.tmp.path() / "system.txt", whole);
        WriteFileAtomic(m.tmp.path() / "cut.kds", Bytes(whole.begin(), whole.begin() + 61));
        const struct {
            const char* file;
            const char* said;
        } cases[] = {{"system.txt", l.notReadable}, {"cut.kds", l.outOfStep}};
        for (const auto& c : cases) {
            // Remembers where the log stood, so the word check below reads only what this load
            // said.
            const std::size_t from = m.ui.said().size();
            EXPECT_FALSE(LoadVentSystemFile(session, m.tmp.path() / c.file)) << c.file;
            EXPECT_TRUE(m.ui.saidContaining(c.said)) << c.file;
            for (std::size_t k = from; k < m.ui.said().size(); ++k) {
                EXPECT_TRUE(test::ForeignWords(m.ui.said()[k].text, l.shown).empty()) << m.ui.said()[k].text;
                // The title is checked as well as the text, since a translated message under an
                // untranslated title would still mix languages.
                EXPECT_TRUE(test::ForeignWords(m.ui.said()[k].title, l.shown).empty()) << m.ui.said()[k].title;
            }
        }
    }
}

}  // namespace
}  // namespace kd7
