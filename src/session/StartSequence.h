#pragma once
// The start of the program, from a bare process to a project on screen, as
// a small state machine: the start window drives it with its events (the
// one-shot timer, a click on a start item, a restart request) and shows
// what it reports; nothing here waits or runs an event loop, so every path
// is tested headless.
//
//   Load(commandLine) -> WaitingForTimer -> TimerFired() -> WaitingForChoice
//   -> Choose(item) -> Done (a project is open; the main window takes over)
//   Any step may end in Ended (the user chose to end, or a reset).
//
// Nothing outside the program's own per-user folders and its own registry
// file is written or deleted.
#include "base/Texts.h"
#include "model/supply/PriceAdvanced.h"
#include "model/supply/PrimEnergyData.h"
#include "settings/startup/ReferenceDescriptions.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

class ProgramSettings;
class ProgramBackup_Class;
class ProjectSession;
class StartupWindows;
class FileSearchWindows;
class UserDialogs;
struct BuildingInput;

// Start items: 0..2 the standard buildings, 3 the latest saved project,
// 4 open a project, 5 reset the settings, 6 restore the latest backup.
enum StartItem : int {
    StartOffice = 0,
    StartDwelling = 1,
    StartSchool = 2,
    StartLatest = 3,
    StartOpen = 4,
    StartReset = 5,
    StartRestore = 6,
};

// What the start window shows on its items.
struct StartMenu {
    std::array<std::string, 7> captions;
    bool restoreEnabled = false;  // a backup to restore exists
    bool afterAbnormalEnd = false;  // the restore item resumes an interrupted project
    std::string latest;            // the latest saved project (recent file 1), "" none
};

// The start window as the sequence sees it.
class StartView {
public:
    virtual ~StartView() = default;
    // The progress label ("VadSker").
    virtual void progress(std::string_view) {}
    // The step caption while the start waits.
    virtual void stepCaption(std::string_view) {}
    // The start items are offered (shown and enabled).
    virtual void showMenu(const StartMenu&) {}
};

struct StartServices {
    UserDialogs& ui;
    ProgramSettings& settings;
    ProjectSession& session;
    ProgramBackup_Class& backup;
    PrimEnergyData& heatPlants;
    ReferenceDescriptions& references;
    // The per-user data folder (backups, BackUp.ini) and the work folder.
    std::filesystem::path userDataDir;
    std::filesystem::path tempDir;
    // The first-start windows and the missing-file dialog; the settings'
    // standard forms when null.
    StartupWindows* firstStart = nullptr;
    FileSearchWindows* fileSearch = nullptr;
    StartView* view = nullptr;
    // The system's printers and the default one's name (the printing layer).
    std::function<std::vector<std::string>()> printers;
    std::function<std::string()> defaultPrinter;
    // Calculations run after the project is opened (4; tests may lower it).
    int calculations = 4;
    // The update check, run when the settings ask for it
    // (`CheckVersionStatus` 1); none: the start checks nothing.
    std::function<void()> updateCheck;
};

// The decimal-sign check of the start: the program's own number reader
// knows only "." as written in its files; a locale that writes numbers with
// another sign is asked about (texts 1416-1418, title 1419; No ends the
// start), and a sign that is neither "." nor "," is told (1420, 1421).
enum class DecimalSignCheck { Fine, Ask, AskAndTellUnknown };
DecimalSignCheck CheckDecimalSign(std::string_view localeDecimalSign);

// The version and build texts of the start window. Minor 0 is a test
// edition ("Version 2017Beta:3", "Testutgåva, skapad ..."), minor 999 an
// internal one ("Alfa", "Intern förversion, skapad ..."); otherwise
// "Version major:minor:revision" and, as build text, the update check's
// message when there is one, else "Skapad " and the build note.
struct VersionCaptions {
    std::string version, build;
};
VersionCaptions VersionTexts(int editionYear, int major, int minor, int revision, std::string_view buildNote,
                             std::string_view updateText);

// The program-wide price object at the start: a fixed price of 1.
PriceAdvanced InitPrices();

// Activation refuses a building without an envelope: the roof and the four
// facades' wall areas, summed in single precision, below 0.1 m2. The
// message (texts 408, the area, "m²", 409) when refused, else nothing.
std::optional<std::string> BuildingSizeRefusal(const BuildingInput& building,
                                               const kd7::Texts& text);

// The project's title: text 222 for a project that came from no file,
// else the file's name, or text 1191 when that file is no longer there.
std::string ProjectTitleOf(const std::string& projectFile, bool fromFile, const kd7::Texts& text);

// "KD7start.ini": the names and files of the three standard buildings, six
// items (name, file, ...); a file is relative to the folder the file is in.
// Nothing when the file is missing or has fewer than six items.
struct StandardBuildingNames {
    std::array<std::string, 3> names;
    std::array<std::filesystem::path, 3> files;
};
std::optional<StandardBuildingNames> ReadStartIni(const std::filesystem::path& folder);

// The command line as the start takes it.
struct StartCommand {
    enum Kind { None, Reset, File } kind = None;
    std::filesystem::path file;  // quotes removed
};
StartCommand ParseStartCommand(std::string_view commandLine);

// The built-in texts of the start window, set for every number that the
// language file lacks.
const std::vector<std::pair<int, const char*>>& StartWindowDefaultTexts();

class StartSequence {
public:
    enum class Phase { Idle, WaitingForTimer, WaitingForChoice, Done, Ended };

    explicit StartSequence(StartServices services);

    // Runs the start up to the start choice. With a file on the command line,
    // or a working mode that skips the menu, it goes on to the end at once.
    Phase Load(std::string_view commandLine);
    // The one-shot timer of the start window ("ForceA").
    Phase TimerFired();
    // A click on a start item ("ForceT", "SetMode"); ignored unless the
    // choice is awaited.
    Phase Choose(int item);
    // While the start waits, runs the start again (the settings have
    // changed); skips what only the first start does.
    Phase Restart();

    Phase phase() const { return phase_; }
    const StartMenu& menu() const { return menu_; }
    const StartCommand& command() const { return command_; }
    const ReferenceReadReport& referenceReport() const { return referenceReport_; }
    bool heatPlantDataRead() const { return heatPlantRead_; }
    // After a change of language: the heat-plant data shipped in the new
    // language (its unit types and fuels) is read in place of the old; where
    // none is shipped the data read stays, without a question.
    void FollowLanguageHeatPlants();
    // The system printers and the default's index (0 when none matched).
    const std::vector<std::string>& printerList() const { return printers_; }
    const PriceAdvanced& prices() const { return prices_; }
    // The open project's title (main and result window captions); set when
    // the project is activated.
    const std::string& ProjectTitle() const { return projectTitle_; }
    // Whether the open project was activated; false when its size was refused
    // (the project stays open, uncalculated by the activation).
    bool activated() const { return activated_; }
    std::int16_t defaultPrinterIndex() const { return defaultPrinter_; }
    // 0 interactive start, -99 the start was ended.
    std::int16_t RunMode = 0;
    // The chosen item.
    std::int16_t SetMode = 0;

private:
    Phase loadSteps(bool first);
    bool initProgram();
    bool decimalSignAccepted();
    void activate(bool fromFile);
    void readHeatPlantData();
    void readClimateLibraries();
    void useChosenClimateFolder();
    Phase finish();
    bool reset();
    // False when the open-project dialog chose no project.
    bool openChoice();
    void progress(std::string_view text);
    std::string text(int n) const;

    StartServices s_;
    Phase phase_ = Phase::Idle;
    StartMenu menu_;
    StartCommand command_;
    ReferenceReadReport referenceReport_;
    bool heatPlantRead_ = false;
    bool started_ = false;
    std::string commandLine_;
    std::vector<std::string> printers_;
    std::int16_t defaultPrinter_ = 0;
    PriceAdvanced prices_;
    std::string projectTitle_;
    bool activated_ = false;
};

}  // namespace kd7
