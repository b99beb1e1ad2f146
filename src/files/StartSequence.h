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
#include "model/PrimEnergyData.h"
#include "settings/ReferenceDescriptions.h"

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
};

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
    // The system printers and the default's index (0 when none matched).
    const std::vector<std::string>& printerList() const { return printers_; }
    std::int16_t defaultPrinterIndex() const { return defaultPrinter_; }
    // 0 interactive start, -99 the start was ended.
    std::int16_t RunMode = 0;
    // The chosen item.
    std::int16_t SetMode = 0;

private:
    Phase loadSteps(bool first);
    void initProgram();
    void readHeatPlantData();
    Phase finish();
    bool reset();
    void openChoice();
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
};

}  // namespace kd7
