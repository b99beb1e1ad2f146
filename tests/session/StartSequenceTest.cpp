// The start of the program on a temporary machine, without windows: first
// start, a normal start, missing and damaged files, the start items and the
// command line.
#include "LocalTime.h"
#include "climate/ClimatInfoClass.h"
#include "climate/ClimateLibClass.h"
#include "climate/ClimateTables.h"
#include "climate/sites/LoadClimateBySite.h"
#include "session/ProjectSession.h"
#include "session/StartSequence.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/Registry.h"
#include "platform/UserDialogs.h"
#include "settings/language/Language.h"
#include "settings/startup/ProgramBackup_Class.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsEnvironment.h"
#include "simulation/project/RunContext.h"

#include <EndedRun.h>
#include <TempDir.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

namespace kd7 {
namespace {

namespace fs = std::filesystem;
const fs::path kSource = KD7_SOURCE_DIR;

// The first-start window: picks Swedish and records that it was shown.
class PickSwedish : public StartupWindows {
public:
    int shown = 0;
    std::string answer = "Selected";
    std::string FirstWindow(ProgramSettings& settings) override {
        ++shown;
        settings.SetDefinedLanguage("SVENSKA");
        return answer;
    }
};

class RecordingView : public StartView {
public:
    std::vector<std::string> progressTexts, captions;
    std::optional<StartMenu> shown;
    void progress(std::string_view t) override { progressTexts.emplace_back(t); }
    void stepCaption(std::string_view t) override { captions.emplace_back(t); }
    void showMenu(const StartMenu& m) override { shown = m; }
};

// One program folder (language files, heat-plant data), settings and user
// folders, a registry that survives between starts, scripted dialogs.
struct Machine {
    test::TempDir tmp;
    fs::path program = tmp.path() / "program";
    fs::path config = tmp.path() / "config";
    fs::path data = tmp.path() / "data";
    Registry registry{tmp.path() / "registry"};
    FixedClock clock{std::chrono::sys_days{std::chrono::year{2026} / 12 / 18} + std::chrono::hours{12}};
    LocaleValues locale;

    explicit Machine(bool languageFiles = true, bool heatPlantData = true) {
        fs::create_directories(program / "Language");
        fs::create_directories(config);
        if (languageFiles)
            for (const char* f : {"english.cod", "svenska.cod"})
                fs::copy_file(kSource / "data" / "language" / f, program / "Language" / f);
        if (heatPlantData) {
            fs::create_directories(program / "HeatPlants");
            for (const char* f : {"Data English.KD7HPData", "Data Svenska.KD7HPData"})
                fs::copy_file(kSource / "data" / "HeatPlants" / f, program / "HeatPlants" / f);
        }
    }
};

// One start of the program on a machine.
struct Start {
    Machine& m;
    ScriptedUserDialogs ui;
    ScriptedRunContext run{std::chrono::sys_days{std::chrono::year{2026} / 12 / 18} + std::chrono::hours{12}};
    std::unique_ptr<ProgramSettings> settings;
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<ProgramBackup_Class> backup;
    PrimEnergyData heatPlants;
    ReferenceDescriptions references;
    PickSwedish firstStart;
    RecordingView view;
    std::unique_ptr<StartSequence> sequence;
    int runs = 0;
    float newRoofArea = 100;
    std::function<void()> updateCheck;

    // The program's climate loader, when the start is given one.
    std::unique_ptr<ClimateLoadContext> climate;

    explicit Start(Machine& machine, int backupInstance = 0, bool withClimateLoader = false) : m(machine) {
        if (withClimateLoader) climate = std::make_unique<ClimateLoadContext>(ui);
        SettingsEnvironment e;
        e.ui = &ui;
        e.registry = &m.registry;
        e.clock = &m.clock;
        e.programFile = m.program / "kd7";
        e.programDir = m.program;
        e.currentDir = m.config;
        e.userDataDir = m.data;
        e.homeDir = m.tmp.path();
        e.locale = m.locale;
        settings = std::make_unique<ProgramSettings>(e);
        SessionServices s{ui, *settings, run, [this](int n) { return settings->Language().Strings(n); },
                          m.data, {}, {}, {}, {}};
        // A new project with an envelope, so that its activation goes through.
        s.newProject = [this](KD7module& fresh, const ProjectRecord&, EditingState&, int) {
            fresh.building.Bv_Roof(0) = newRoofArea;
        };
        s.freeSpace = [](const fs::path&) { return std::optional<std::uintmax_t>(std::uintmax_t{1} << 40); };
        s.backupInstance = backupInstance;
        s.climate = climate.get();
        s.driver = [this](KD7module&, RunContext&, const DriverArguments&) {
            ++runs;
            return RunOutcome{};
        };
        session = std::make_unique<ProjectSession>(std::move(s));
        backup = std::make_unique<ProgramBackup_Class>(m.data, ui, m.clock);
        StartServices ss{ui, *settings, *session, *backup, heatPlants, references, m.data, m.tmp.path() / "work",
                         nullptr, nullptr, nullptr, {}, {}, 4, {}};
        ss.firstStart = &firstStart;
        ss.view = &view;
        ss.printers = [] { return std::vector<std::string>{"A", "Office laser", "C"}; };
        ss.defaultPrinter = [] { return std::string("Office laser"); };
        ss.calculations = 1;
        ss.updateCheck = [this] {
            if (updateCheck) updateCheck();
        };
        sequence = std::make_unique<StartSequence>(std::move(ss));
    }
    // Through the menu to a chosen item.
    StartSequence::Phase through(int item, std::string_view commandLine = "") {
        if (sequence->Load(commandLine) != StartSequence::Phase::WaitingForTimer) return sequence->phase();
        sequence->TimerFired();
        return sequence->Choose(item);
    }
};

using Phase = StartSequence::Phase;

TEST(StartSequence, FirstStartChoosesTheLanguageAndMakesTheFolders) {
    Machine m;
    Start s(m);
    EXPECT_EQ(s.sequence->Load(""), Phase::WaitingForTimer);
    EXPECT_EQ(s.firstStart.shown, 1);
    // The Swedish texts of the language file, on the start items too.
    EXPECT_EQ(s.settings->Language().Strings(4361), "Standardkontor");
    EXPECT_EQ(s.sequence->menu().captions[0], "Standardkontor");
    EXPECT_EQ(s.sequence->menu().captions[StartOpen], "öppna projekt");
    EXPECT_TRUE(fs::is_directory(m.data));
    EXPECT_TRUE(fs::is_directory(m.tmp.path() / "work"));
    EXPECT_TRUE(fs::exists(m.data / "BackUp.ini"));
    EXPECT_TRUE(fs::exists(m.config / "KD7.INI"));
    // The choice waits for the timer; a click before it changes nothing.
    EXPECT_FALSE(s.view.shown);
    EXPECT_EQ(s.sequence->Choose(0), Phase::WaitingForTimer);
    EXPECT_EQ(s.sequence->TimerFired(), Phase::WaitingForChoice);
    ASSERT_TRUE(s.view.shown);
    EXPECT_FALSE(s.view.shown->restoreEnabled);
    EXPECT_EQ(s.sequence->Choose(StartOffice), Phase::Done);
    EXPECT_EQ(s.session->files().Ps_AktuelProjectFile, s.settings->Language().Strings(5259));
    EXPECT_TRUE(s.sequence->heatPlantDataRead());
    EXPECT_GT(s.heatPlants.Fuels.NrOf, 0);
    // Printers in their order, the default found by name.
    EXPECT_EQ(s.sequence->printerList().size(), 3u);
    EXPECT_EQ(s.sequence->defaultPrinterIndex(), 1);
    EXPECT_TRUE(s.ui.messages().empty()) << s.ui.messages().front();
}

TEST(StartSequence, EndingAtTheFirstWindowEndsTheStart) {
    Machine m;
    Start s(m);
    s.firstStart.answer = "End";
    EXPECT_EQ(s.sequence->Load(""), Phase::Ended);
    EXPECT_EQ(s.sequence->RunMode, -99);
    EXPECT_EQ(s.sequence->TimerFired(), Phase::Ended);
}

TEST(StartSequence, ANormalStartAsksNothingAndKeepsTheLanguage) {
    Machine m;
    {
        Start first(m);
        ASSERT_EQ(first.through(StartOffice), Phase::Done);
        first.backup->QuitSafe();
    }
    Start s(m);
    EXPECT_EQ(s.through(StartSchool), Phase::Done);
    EXPECT_EQ(s.firstStart.shown, 0);
    EXPECT_EQ(s.settings->Language().Strings(4363), "Standardskola");
    EXPECT_EQ(s.session->files().Ps_AktuelProjectFile, s.settings->Language().Strings(5260));
    // The default project, then the start's calculation.
    EXPECT_GE(s.runs, 2);
    EXPECT_EQ(s.view.captions.back(), s.settings->Language().Strings(4355) + " III:6339");
    EXPECT_TRUE(s.ui.messages().empty());
}

TEST(StartSequence, TheRestoreItemIsOfferedOnlyAfterARunWithoutANormalExit) {
    Machine m;
    {
        Start first(m);
        ASSERT_EQ(first.through(StartOffice), Phase::Done);
        first.backup->QuitSafe();
    }
    // A backup in the data folder, left by a normal exit that discarded changes.
    WriteFileAtomic(m.data / "KD7LT.kd7", std::string_view("x"));
    {
        Start normal(m);
        ASSERT_EQ(normal.sequence->Load(""), Phase::WaitingForTimer);
        ASSERT_EQ(normal.sequence->TimerFired(), Phase::WaitingForChoice);
        ASSERT_TRUE(normal.view.shown);
        EXPECT_FALSE(normal.view.shown->restoreEnabled);
        // This run ends without a normal exit: its marker stays.
    }
    // The next start is another process: as the marker of one that has ended.
    ASSERT_EQ(test::MarkRunsAsEnded(m.data), 1);
    Start interrupted(m);
    ASSERT_EQ(interrupted.sequence->Load(""), Phase::WaitingForTimer);
    ASSERT_EQ(interrupted.sequence->TimerFired(), Phase::WaitingForChoice);
    ASSERT_TRUE(interrupted.view.shown);
    EXPECT_TRUE(interrupted.view.shown->restoreEnabled);
    EXPECT_TRUE(interrupted.view.shown->afterAbnormalEnd);
    EXPECT_EQ(interrupted.sequence->menu().captions[StartRestore], interrupted.settings->Language().Strings(4396));
}

// The id of a process that has ended.
int GoneProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// An instance's project marked by its volume, calculated twice (two run copies).
void WorkOn(Start& s, float volume) {
    ASSERT_EQ(s.through(StartOffice), Phase::Done);
    s.session->project().building.Bv_VOLYM = volume;
    for (int i = 0; i < 2; ++i) {
        s.run.fixedClock().advance(std::chrono::seconds(10));
        s.session->SetChangeTime();
        s.session->Calculate("Volym");
    }
}

TEST(StartSequence, AResumeBringsBackTheProjectOfTheInstanceThatEndedAbnormally) {
    struct Case {
        const char* name;
        bool otherEndsFirst;   // the live instance ends normally before the next start
        bool killedWorked;     // the killed instance made run copies
        bool oldVersion;       // the killed run was an earlier version's (one marker, shared copies)
        std::optional<float> resumed;
    };
    const Case cases[] = {
        {"one instance killed while another runs", false, true, false, 222.f},
        {"the other has ended normally since", true, true, false, 222.f},
        {"the killed one made no run copy", false, false, false, std::nullopt},
        {"an earlier version's interrupted run", false, true, true, 222.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Machine m;
        // A: a live instance (this process's marker) working on its project.
        Start a(m, ::getpid());
        WorkOn(a, 111.f);
        // B: started while A runs, then killed (its marker left, its process gone).
        const int gone = GoneProcess();
        if (c.killedWorked) {
            Start b(m, c.oldVersion ? 0 : gone);
            WorkOn(b, 222.f);
        }
        if (c.oldVersion) WriteFileAtomic(m.data / "KD7_RUNNING.tmp", std::string_view(""));
        else WriteFileAtomic(m.data / ("KD7_RUNNING_" + std::to_string(gone) + ".tmp"), std::to_string(gone));
        if (c.otherEndsFirst) {
            a.session->EndBackups();
            a.backup->QuitSafe();
        }
        Start next(m, 7);
        ASSERT_EQ(next.sequence->Load(""), Phase::WaitingForTimer);
        ASSERT_EQ(next.sequence->TimerFired(), Phase::WaitingForChoice);
        ASSERT_TRUE(next.view.shown);
        EXPECT_TRUE(next.view.shown->afterAbnormalEnd);
        EXPECT_EQ(next.view.shown->restoreEnabled, c.resumed.has_value());
        if (!c.resumed) continue;
        ASSERT_EQ(next.sequence->Choose(StartRestore), Phase::Done);
        EXPECT_EQ(next.session->project().building.Bv_VOLYM, *c.resumed);
        // The resumed project keeps a project's name, never a run copy's file or code.
        for (const std::string& n : {next.session->files().Ps_AktuelProjectFile, next.session->files().Ps_ProjectFileName,
                                     next.session->files().Ps_ProjectPath}) {
            EXPECT_EQ(n.find("KD7_BackUp"), std::string::npos) << n;
            EXPECT_EQ(n.find(".kdb"), std::string::npos) << n;
        }
        // A's own undo is still A's project.
        if (!c.otherEndsFirst) {
            ASSERT_TRUE(a.session->RestoreBackUp(2));
            EXPECT_EQ(a.session->project().building.Bv_VOLYM, 111.f);
        }
        // Ended normally, an instance leaves its copies under the shared names only.
        next.session->EndBackups();
        next.backup->QuitSafe();
        // Instance 7's own names only: the killed instance's pid may begin with 7 too.
        for (const char* own : {"KD7_BackUp-7.kd7", "KD7_BackUp-7_2.kd7", "KD7_BackUp-7_3.kd7"})
            EXPECT_FALSE(fs::exists(m.data / own)) << own;
        EXPECT_TRUE(fs::exists(m.data / "KD7_BackUp.kd7"));
    }
}

TEST(StartSequence, AMissingLanguageFileIsToldAndTheStartGoesOn) {
    Machine m(false);
    Start s(m);
    EXPECT_EQ(s.sequence->Load(""), Phase::WaitingForTimer);
    EXPECT_FALSE(s.ui.messages().empty());
    // The built-in start texts stand in for the missing file.
    EXPECT_EQ(s.sequence->menu().captions[0], "typkontor");
    s.sequence->TimerFired();
    EXPECT_EQ(s.sequence->Choose(StartOffice), Phase::Done);
}

TEST(StartSequence, MissingHeatPlantDataIsToldAndTheStartGoesOn) {
    Machine m(true, false);
    Start s(m);
    // The file search offers a file dialog; the user cancels it.
    EXPECT_EQ(s.sequence->Load(""), Phase::WaitingForTimer);
    EXPECT_FALSE(s.sequence->heatPlantDataRead());
    EXPECT_TRUE(s.ui.saidContaining(s.settings->Language().Strings(4397))) << s.settings->Language().Strings(4397);
    s.sequence->TimerFired();
    EXPECT_EQ(s.sequence->Choose(StartDwelling), Phase::Done);
}

// The reference climates are read at the start from the climate folder; a
// list without its file stays empty and the start says nothing of it.
TEST(StartSequence, TheReferenceClimatesAreReadAtTheStart) {
    Machine m;
    fs::create_directories(m.program / "climate");
    WriteFileAtomic(m.program / "climate" / "Ashrae_SW.KDI",
                    std::string_view("1\tSverige\r\n2\tKiruna\t20440\t-30\r\n2\tLund\t26360\t-15\r\n"));
    Start s(m);
    EXPECT_EQ(s.sequence->Load(""), Phase::WaitingForTimer);
    const ClimateLibClass* lib = s.settings->Climate();
    ASSERT_NE(lib, nullptr);
    // Every line is an entry: the country heading and the two stations.
    EXPECT_EQ(lib->AshraeNr, 3);
    EXPECT_EQ(lib->Ashrae(1).Name, "Kiruna");
    EXPECT_EQ(lib->Ashrae(2).Name, "Lund");
    EXPECT_EQ(lib->EnergyNr, 0);
    EXPECT_EQ(lib->AverageYearNr, 0);
    for (const auto& said : s.ui.said()) EXPECT_NE(said.kind, "message") << said.text;
}

// The start gives the climate loader the program's list of numbered climate
// files and the climate entry's information file; a site whose file is
// missing then has the list read from that file, its current climate the
// site asked for.
TEST(StartSequence, TheClimateLoaderReadsTheInformationListOfTheStart) {
    Machine m;
    const fs::path folder = m.program / "climate";
    fs::create_directories(folder);
    WriteFileAtomic(folder / "ClimateFiles.kdi",
                    std::string_view("12\t12 Lund.clm\tLund\t2001-05-17\t\r\n"
                                     "13\t13 Kiruna.clm\tKiruna\t2002-01-01\t\r\nend\r\n"));
    Start s(m, 0, true);
    EXPECT_EQ(s.sequence->Load(""), Phase::WaitingForTimer);
    ClimatInfoClass* info = s.settings->ClimatInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->NrOfFiles(), 0);
    EXPECT_EQ(s.climate->climatInfo, info);
    EXPECT_EQ(fs::weakly_canonical(s.climate->infoFile), fs::weakly_canonical(folder / "ClimateFiles.kdi"));
    auto tables = std::make_unique<ClimateTables>();
    s.climate->climateDir = folder;
    s.climate->programDir = m.program;
    s.climate->baseFolder = m.tmp.path();
    EXPECT_FALSE(LoadClimateBySite(*tables, *s.climate, 12, ""));
    EXPECT_EQ(info->NrOfFiles(), 2);
    EXPECT_EQ(info->IdNr(0), 12);
    EXPECT_EQ(info->FileName(1), "13 Kiruna.clm");
    EXPECT_EQ(info->Name(1), "Kiruna");
    EXPECT_EQ(info->Dates(0), (ClimateDate{2001, 5, 17}));
}

TEST(StartSequence, ADamagedHeatPlantFileIsToldAndTheStartGoesOn) {
    Machine m;
    for (const char* f : {"Data English.KD7HPData", "Data Svenska.KD7HPData"})
        WriteFileAtomic(m.program / "HeatPlants" / f, std::string("TYPE-, 0, 3, CUSTOM=0, NOFUEL=0, DEFAULT=0\r\nTYPE*, x1, \"A\"\r\n"));
    Start s(m);
    EXPECT_EQ(s.sequence->Load(""), Phase::WaitingForTimer);
    EXPECT_FALSE(s.sequence->heatPlantDataRead());
    EXPECT_TRUE(s.ui.saidContaining(s.settings->Language().Strings(4397)));
}

TEST(StartSequence, ADamagedSettingsFileIsRecreatedAndTheStartGoesOn) {
    Machine m;
    {
        Start first(m);
        ASSERT_EQ(first.through(StartOffice), Phase::Done);
        first.backup->QuitSafe();
    }
    ASSERT_TRUE(fs::exists(m.config / "KD7.INI"));
    WriteFileAtomic(m.config / "KD7.INI", std::string("KD7 settings\r\n\x01\x02\x03 damaged"));
    Start s(m);
    s.ui.scriptAnswer(AnswerYes);  // re-create the file
    EXPECT_EQ(s.through(StartOffice), Phase::Done);
    EXPECT_NE(ReadFileText(m.config / "KD7.INI").find("KD7"), std::string::npos);
    EXPECT_EQ(s.firstStart.shown, 0);
}

TEST(StartSequence, StandardBuildingsFromKD7startIni) {
    Machine m;
    // Beside the program and in the settings folder: the settings folder wins,
    // its files relative to that folder.
    WriteFileAtomic(m.program / "KD7start.ini", std::string("\"P1\",\"p1.kd7\"\r\n\"P2\",\"\"\r\n\"P3\",\"\"\r\n"));
    WriteFileAtomic(m.config / "KD7start.ini",
                    std::string("\"Kontor A\",\"a.kd7\"\r\n\"Bostad, B\",\"\"\r\n\"Skola C\",\"sub/c.kd7\"\r\n"));
    Start s(m);
    ASSERT_EQ(s.sequence->Load(""), Phase::WaitingForTimer);
    const auto& menu = s.sequence->menu();
    EXPECT_EQ(menu.captions[0], "Kontor A");
    EXPECT_EQ(menu.captions[1], "Bostad, B");
    EXPECT_EQ(menu.captions[2], "Skola C");
    EXPECT_EQ(s.session->standardBuildings[0].path, m.config / "a.kd7");
    EXPECT_EQ(s.session->standardBuildings[2].path, m.config / "sub" / "c.kd7");
    // An empty file field: the built-in defaults, no template.
    EXPECT_TRUE(s.session->standardBuildings[1].name.empty());
    s.sequence->TimerFired();
    // A template that is missing is told; the defaults are used.
    s.ui.clear();
    EXPECT_EQ(s.sequence->Choose(StartOffice), Phase::Done);
    ASSERT_EQ(s.ui.messages().size(), 1u);
    EXPECT_NE(s.ui.messages()[0].find((m.config / "a.kd7").string()), std::string::npos);
}

TEST(StartSequence, ChoosingTheDwellingWithoutATemplateSaysNothing) {
    Machine m;
    Start s(m);
    ASSERT_EQ(s.sequence->Load(""), Phase::WaitingForTimer);
    s.sequence->TimerFired();
    s.ui.clear();
    EXPECT_EQ(s.sequence->Choose(StartDwelling), Phase::Done);
    EXPECT_TRUE(s.ui.messages().empty());
}

TEST(StartSequence, CommandLines) {
    struct Row {
        const char* line;
        StartCommand::Kind kind;
        const char* file;
    } rows[] = {
        {"", StartCommand::None, ""},
        {"   ", StartCommand::None, ""},
        {"reset", StartCommand::Reset, ""},
        {"RESET", StartCommand::Reset, ""},
        {"\"/home/u/Mitt hus.kd7\"", StartCommand::File, "/home/u/Mitt hus.kd7"},
        {"/p/a.kd7", StartCommand::File, "/p/a.kd7"},
    };
    for (const Row& r : rows) {
        const StartCommand c = ParseStartCommand(r.line);
        EXPECT_EQ(c.kind, r.kind) << r.line;
        EXPECT_EQ(c.file, fs::path(r.file)) << r.line;
    }
}

TEST(StartSequence, AFileOnTheCommandLineSkipsTheMenu) {
    Machine m;
    std::string project;
    {
        Start first(m);
        ASSERT_EQ(first.through(StartOffice), Phase::Done);
        project = (m.tmp.path() / "Hus.kd7").string();
        ASSERT_TRUE(first.session->SaveAsFile(project));
        first.backup->QuitSafe();
    }
    Start s(m);
    EXPECT_EQ(s.sequence->Load("\"" + project + "\""), Phase::Done);
    EXPECT_FALSE(s.view.shown);
    EXPECT_EQ(s.session->files().Ps_AktuelProjectFile, project);
    EXPECT_EQ(s.settings->ProjectFileMemory(1), project);
}

TEST(StartSequence, AMissingCommandLineFileIsToldAndTheDefaultProjectStays) {
    Machine m;
    Start s(m);
    const std::string missing = (m.tmp.path() / "nowhere.kd7").string();
    EXPECT_EQ(s.sequence->Load(missing), Phase::Done);
    EXPECT_TRUE(s.ui.saidContaining("Cant find the file"));
    EXPECT_TRUE(s.ui.saidContaining(s.settings->Language().Strings(3600) + missing));
}

TEST(StartSequence, ResetListsWhatGoesAndAsksFirst) {
    Machine m;
    {
        Start first(m);
        ASSERT_EQ(first.through(StartOffice), Phase::Done);
        first.backup->QuitSafe();
    }
    const std::string other = (m.tmp.path() / "keep.txt").string();
    WriteFileAtomic(other, std::string("x"));
    {
        // No: the start goes on without a file, nothing removed.
        Start s(m);
        s.ui.scriptAnswer(AnswerNo);
        EXPECT_EQ(s.sequence->Load("reset"), Phase::WaitingForTimer);
        EXPECT_TRUE(s.ui.saidContaining("KD7.INI"));
        EXPECT_TRUE(fs::exists(m.config / "KD7.INI"));
        s.backup->QuitSafe();
    }
    Start s(m);
    s.ui.scriptAnswer(AnswerYes);
    EXPECT_EQ(s.sequence->Load("reset"), Phase::Ended);
    EXPECT_FALSE(fs::exists(m.config / "KD7.INI"));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_TRUE(fs::exists(m.program / "Language" / "svenska.cod"));
}

TEST(StartSequence, RestartWhileWaitingRunsTheStartAgain) {
    Machine m;
    Start s(m);
    ASSERT_EQ(s.sequence->Load(""), Phase::WaitingForTimer);
    s.sequence->TimerFired();
    WriteFileAtomic(m.config / "KD7start.ini", std::string("\"Nytt\",\"n.kd7\",\"\",\"\",\"\",\"\""));
    EXPECT_EQ(s.sequence->Restart(), Phase::WaitingForTimer);
    EXPECT_EQ(s.sequence->menu().captions[0], "Nytt");
    EXPECT_EQ(s.firstStart.shown, 1);
}

TEST(ChangeTime, DigitPairsOfTheMoment) {
    auto at = [](int y, int mo, int d, int h, int mi, int sec) { return test::LocalTimeAt(y, mo, d, h, mi, sec); };
    struct Row {
        std::tm t;
        double stamp;
    } rows[] = {
        {at(2026, 12, 16, 14, 5, 9), 261216140509.0},
        {at(2027, 1, 1, 0, 0, 1), 270101000001.0},
        {at(2026, 12, 31, 23, 59, 59), 261231235959.0},
        {at(2000, 2, 29, 9, 30, 0), 229093000.0},
    };
    for (const Row& r : rows) EXPECT_EQ(ProjectSession::ChangeTimeOf(r.t), r.stamp) << r.stamp;
    // A stamp of the new year is larger than every stamp of the old one.
    EXPECT_GT(rows[1].stamp, rows[2].stamp);
}

TEST(StartSequence, TheDecimalSignOfTheLocale) {
    struct Row {
        const char* sign;
        bool asked;
        int answer;      // to the question
        bool toldUnknown;
        Phase after;     // the phase after Load
    } rows[] = {
        {".", false, 0, false, Phase::WaitingForTimer},
        {",", true, AnswerYes, false, Phase::WaitingForTimer},
        {",", true, AnswerNo, false, Phase::Ended},
        {"'", true, AnswerYes, true, Phase::WaitingForTimer},
        {"'", true, AnswerNo, false, Phase::Ended},
    };
    for (const Row& r : rows) {
        Machine m;
        m.locale.DecimalSign = r.sign;
        m.locale.ThousandSign = std::string(r.sign) == "," ? " " : ",";
        Start s(m);
        if (r.asked) s.ui.scriptAnswer(r.answer);
        const std::string question = s.settings->Language().Strings(1417);
        EXPECT_EQ(s.sequence->Load(""), r.after) << r.sign;
        const std::string& lang1416 = s.settings->Language().Strings(1416);
        EXPECT_EQ(s.ui.saidContaining(lang1416 + "’" + r.sign + "’"), r.asked) << r.sign;
        EXPECT_EQ(s.ui.saidContaining(s.settings->Language().Strings(1421)), r.toldUnknown) << r.sign;
        if (r.after == Phase::Ended) {
            // No ends the start before any description file is read and
            // before the default project exists.
            EXPECT_EQ(s.sequence->RunMode, -99);
            EXPECT_FALSE(s.sequence->heatPlantDataRead()) << r.sign;
            EXPECT_EQ(s.runs, 0) << r.sign;
        } else {
            EXPECT_TRUE(s.sequence->heatPlantDataRead()) << r.sign;
        }
    }
}

TEST(StartSequence, TheUpdateCheckRunsOnlyWhenTheSettingsAskForIt) {
    for (const std::int16_t status : {1, 0}) {
        Machine m;
        {
            // The first start writes the settings file; the second reads the switch.
            Start first(m);
            ASSERT_EQ(first.through(StartOffice), Phase::Done);
            first.settings->CheckVersionStatus = status;
            first.settings->SaveIniFile();
            first.backup->QuitSafe();
        }
        Start s(m);
        int checks = 0;
        s.updateCheck = [&] { ++checks; };
        s.sequence->Load("");
        EXPECT_EQ(checks, status == 1 ? 1 : 0) << status;
        // Only the first load checks; a restart does not.
        s.sequence->Restart();
        EXPECT_EQ(checks, status == 1 ? 1 : 0) << status;
    }
}

TEST(StartSequence, VersionTexts) {
    struct Row {
        int major, minor, revision;
        const char* update;
        const char* version;
        const char* build;
    } rows[] = {
        {2017, 0, 3, "", "Version 2017Beta:3", "Testutgåva, skapad 18 dec"},
        {2017, 999, 12, "Ny version finns", "Version 2017Alfa:12", "Intern förversion, skapad 18 dec"},
        {2017, 4, 7, "", "Version 2017:4:7", "Skapad 18 dec"},
        {2017, 4, 7, "Ny version finns", "Version 2017:4:7", "Ny version finns"},
        {0, 1, 0, "", "Version 0:1:0", "Skapad 18 dec"},
    };
    for (const Row& r : rows) {
        const VersionCaptions v = VersionTexts(2017, r.major, r.minor, r.revision, "18 dec", r.update);
        EXPECT_EQ(v.version, r.version);
        EXPECT_EQ(v.build, r.build);
    }
}

TEST(StartSequence, PricesAtTheStart) {
    Machine m;
    Start s(m);
    ASSERT_EQ(s.through(StartOffice), Phase::Done);
    EXPECT_EQ(s.sequence->prices().TaxeSystem, 0);
    EXPECT_EQ(s.sequence->prices().Value(0), 1.0f);
}

TEST(Activation, BuildingSizeRefusal) {
    auto text = [](int n) { return "<" + std::to_string(n) + ">"; };
    struct Row {
        float roof;
        float wall[4];
        const char* refused;  // the message, "" accepted
    } rows[] = {
        {0, {0, 0, 0, 0}, "<408>0 m²\n<409>"},
        {0.05f, {0, 0, 0, 0}, "<408>0.05 m²\n<409>"},
        {0, {0.02f, 0.02f, 0.02f, 0.02f}, "<408>0.08 m²\n<409>"},
        // 0.1 held in single precision lies just above 0.1: accepted.
        {0.1f, {0, 0, 0, 0}, ""},
        {0, {0, 0, 0, 0.1f}, ""},
        {0, {30, 0, 0, 0}, ""},
        {120, {40, 25, 25, 40}, ""},
        // Areas that cancel out leave no envelope.
        {-5, {5, 0, 0, 0}, "<408>0 m²\n<409>"},
    };
    for (const Row& r : rows) {
        BuildingInput b;
        b.Bv_Roof(0) = r.roof;
        for (int j = 0; j <= 3; ++j) b.Bv_Wall(j, 0) = r.wall[j];
        const auto refused = BuildingSizeRefusal(b, text);
        EXPECT_EQ(refused.value_or(""), r.refused) << r.roof;
    }
}

TEST(Activation, ATooSmallBuildingIsToldAndStaysOpenUncalculated) {
    Machine m;
    std::string project;
    {
        Start first(m);
        first.newRoofArea = 0;
        ASSERT_EQ(first.through(StartOffice), Phase::Done);
        EXPECT_FALSE(first.sequence->activated());
        EXPECT_TRUE(first.ui.saidContaining(first.settings->Language().Strings(408) + "0 m²\n" +
                                            first.settings->Language().Strings(409)));
        project = (m.tmp.path() / "Tom.kd7").string();
        ASSERT_TRUE(first.session->SaveAsFile(project));
        first.backup->QuitSafe();
    }
    {
        // From the command line: opened, refused, no activation run.
        Start s(m);
        EXPECT_EQ(s.sequence->Load(project), Phase::Done);
        EXPECT_FALSE(s.sequence->activated());
        EXPECT_EQ(s.session->files().Ps_AktuelProjectFile, project);
        EXPECT_TRUE(s.ui.saidContaining(s.settings->Language().Strings(409)));
        s.backup->QuitSafe();
    }
    // A building with an envelope goes through and is titled by its file.
    std::string named;
    {
        Start maker(m);
        ASSERT_EQ(maker.through(StartOffice), Phase::Done);
        EXPECT_TRUE(maker.sequence->activated());
        named = (m.tmp.path() / "Kontor.kd7").string();
        ASSERT_TRUE(maker.session->SaveAsFile(named));
        maker.backup->QuitSafe();
    }
    Start s(m);
    EXPECT_EQ(s.sequence->Load(named), Phase::Done);
    EXPECT_TRUE(s.sequence->activated());
    EXPECT_EQ(s.sequence->ProjectTitle(), "Kontor.kd7");
}

TEST(Activation, ProjectTitles) {
    test::TempDir tmp;
    const std::string present = (tmp.path() / "Hus.kd7").string();
    WriteFileAtomic(present, std::string("x"));
    auto text = [](int n) { return "<" + std::to_string(n) + ">"; };
    struct Row {
        std::string file;
        bool fromFile;
        std::string title;
    } rows[] = {
        {present, false, "<222>"},
        {"", false, "<222>"},
        {present, true, "Hus.kd7"},
        {(tmp.path() / "borta.kd7").string(), true, "<1191>"},
        {"", true, "<1191>"},
    };
    for (const Row& r : rows) EXPECT_EQ(ProjectTitleOf(r.file, r.fromFile, text), r.title) << r.file;
}

}  // namespace
}  // namespace kd7
