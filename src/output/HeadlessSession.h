#pragma once
// A project session without windows, for kd7calc, the benchmarks and tests
// that calculate whole projects: the program's settings, language texts and
// built-in climates from the program's data folder, questions answered with
// their defaults, notices to a stream (or recorded). Each session owns all
// it uses, so sessions on different threads share nothing.
#include "files/ProjectSession.h"
#include "model/supply/PrimEnergyData.h"
#include "platform/Clock.h"
#include "platform/Registry.h"
#include "platform/UserDialogs.h"
#include "settings/ProgramSettings.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kd7 {

struct ClimateLoadContext;

struct HeadlessOptions {
    // The shipped data (language, climate); the program's data folder when empty.
    std::filesystem::path dataDir;
    // Where the session keeps its registry and temporary files; a fresh
    // temporary folder, removed with the session, when empty.
    std::filesystem::path workDir;
    // Notices and messages go here; none when null.
    std::FILE* messages = stderr;
    // Language file of the texts ("svenska.cod", "english.cod").
    std::string languageFile = "english.cod";
    // A built-in site (0..5) or a climate file number for new projects.
    std::int32_t site = 3;
    // No notices and no progress (batch runs, --json).
    bool quiet = false;
};

class HeadlessSession {
public:
    explicit HeadlessSession(HeadlessOptions options = {});
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    // A new project of a building kind (0 standard, 1 office, 2 dwelling,
    // 3 school) at the session's site, calculated.
    bool NewProject(int kind);
    // Reads a project file (the session's messages say why when it cannot)
    // and calculates it.
    bool Open(const std::filesystem::path& file);
    // Saves the project under a new name (atomically).
    bool SaveAs(const std::filesystem::path& file);
    // Calculates the open project again.
    RunOutcome Calculate();

    KD7module& project() { return session_->project(); }
    const KD7module& project() const { return session_->project(); }
    ProjectSession& session() { return *session_; }
    RunContext& run() { return *run_; }
    // The last message shown (errors of Open and SaveAs).
    const std::string& lastMessage() const { return lastMessage_; }

private:
    class Dialogs;
    HeadlessOptions options_;
    std::filesystem::path ownWorkDir_;
    std::unique_ptr<Dialogs> ui_;
    SystemClock clock_;
    std::unique_ptr<Registry> registry_;
    std::unique_ptr<ProgramSettings> settings_;
    std::unique_ptr<ClimateLoadContext> climate_;
    PrimEnergyData heatPlants_;
    std::unique_ptr<RunContext> run_;
    std::unique_ptr<ProjectSession> session_;
    std::string lastMessage_;
};

// The built-in site of a name ("Stockholm", "Malmö" or "Malmo", ...) or
// number; none for an unknown name.
std::optional<std::int32_t> BuiltInSiteOfName(std::string_view name);
// The display name of a built-in site 0..5.
std::string_view BuiltInSiteName(std::int32_t site);
// The building kind of a default input set's name ("standard", "office",
// "dwelling", "school"); none for another name.
std::optional<int> BuildingKindOfName(std::string_view name);

}  // namespace kd7
