#pragma once
// The project session without windows, for kd7calc, the benchmarks and the
// tests that calculate whole projects: a `ProjectSession` over the program's
// settings, language texts and built-in climates from the program's data
// folder, questions answered with their defaults, notices to a stream (or
// nowhere). The session owns every service it is made with, so sessions on
// different threads share nothing they change (only, when asked, the
// language texts, which no one changes once read). It keeps no run backups: a calculation
// from the command line has no undo.
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "session/WorkerSessionPool.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

// The language texts and heat-plant data read by the first of several
// sessions, for the others to take instead of reading the same files again
// (an analysis's workers).
struct SharedLanguageTexts;
std::shared_ptr<SharedLanguageTexts> MakeSharedLanguageTexts();
class Language;
// A share holding `language`'s texts as the reading of `fileName` in the
// language folder of `dataDir` (the program's data folder when empty):
// sessions asking for that file there take them and read nothing. The desktop
// program hands its analyses' workers its own reading so. A language that
// holds no genuine reading gives an empty share (the sessions read the file).
std::shared_ptr<SharedLanguageTexts> ShareLanguageReading(const Language& language, const std::string& fileName,
                                                          const std::filesystem::path& dataDir = {});

struct HeadlessOptions {
    // The shipped data (language, climate); the program's data folder when empty.
    std::filesystem::path dataDir;
    // The climate folder the loaders read; `dataDir`'s "climate" when empty.
    std::filesystem::path climateDir;
    // Where the session keeps its registry and temporary files; a fresh
    // temporary folder, removed with the session, when empty.
    std::filesystem::path workDir;
    // With no workDir given: the fresh folder is only named, and made by
    // whatever first writes into it (the registry, a project's notes), so a
    // session that writes nothing (an analysis's worker) leaves no folder.
    bool workDirOnFirstUse = false;
    // Notices and messages go here; none when null.
    std::FILE* messages = stderr;
    // Language file of the texts ("svenska.cod", "english.cod").
    std::string languageFile = "english.cod";
    // The language of the heat-plant data file ("Svenska", "English", any
    // case); when empty, the language file's name without its ending.
    std::string heatPlantLanguage;
    // Sessions made with the same object share the texts of one reading of
    // the language file (the same file from the same folder; a file that is
    // not a genuine language file is read, and told, by each) and of the
    // heat-plant file (a file that cannot be read is told by each). None:
    // each session reads the files.
    std::shared_ptr<SharedLanguageTexts> languageTexts;
    // A built-in site (0..5) or a climate file number for new projects.
    std::int32_t site = 3;
    // No notices and no progress (batch runs, --json).
    bool quiet = false;
    // Who is told and asked; when null the session's own `HeadlessDialogs`
    // over `messages`. A caller's dialogs must outlive the session.
    UserDialogs* dialogs = nullptr;
    // Folder of the run backups; none (no run backups) when empty.
    std::filesystem::path backupDir;
    // Free space of the backup folder; the disk's own when empty (a test
    // gives a fixed figure, so a full disk does not decide its backups).
    std::function<std::optional<std::uintmax_t>(const std::filesystem::path&)> freeSpace;
    // Per-user data folder (the solar-cell year table); the user's data
    // folder when empty.
    std::filesystem::path userDataDir;
    // Where an analysis's worker sessions over these options are kept
    // between analyses (the open session's pool); none: each analysis makes
    // its own. A session made over them does not keep a pool of them.
    std::shared_ptr<WorkerSessionPool> workerPool;
};

// What makes worker sessions made over two options the same: their folders,
// language file and reading of it, heat-plant file (as it is on disk now)
// and site. None when such sessions are not to be kept (a caller's dialogs
// or free-space figure, which a pool cannot tell apart). `pin`, when given,
// gets what keeps the kind's language reading alive.
std::optional<std::string> WorkerSessionKind(const HeadlessOptions& options,
                                             std::shared_ptr<const void>* pin = nullptr);

// The options of the open session's analysis workers: quiet, in the open
// session's language (its file, its reading of it and the heat-plant data of
// that language) and kept between analyses in its pool.
HeadlessOptions WorkerOptionsOf(const ProjectSession& open);
// The same without a pool, in the language `settings` hold (the desktop
// program's), for a window that has no session at hand.
HeadlessOptions WorkerOptionsIn(ProgramSettings& settings);

// Every question takes its default answer; what is shown goes to the stream
// (if any), and the last message is kept for the caller (kd7calc tells it
// when a file cannot be read, also in a quiet run). A file to save is the
// suggested name in the suggested folder; a file to open is never chosen.
class HeadlessDialogs final : public UserDialogs {
public:
    explicit HeadlessDialogs(std::FILE* out = stderr, bool quiet = false) : out_(out), quiet_(quiet) {}

    const std::string& lastMessage() const { return last_; }
    void forgetLastMessage() { last_.clear(); }
    // Every message shown, in order (the first kMaxShown of them), so that a
    // quiet caller can still hand them on: kd7calc's JSON lists them.
    const std::vector<std::string>& shownMessages() const { return shown_; }
    static constexpr std::size_t kMaxShown = 100;

    std::optional<int> choose(std::string_view text, std::string_view title, const std::vector<std::string>& options,
                              int defaultIndex) override;
    std::optional<std::string> inputText(std::string_view prompt, std::string_view title,
                                         std::string_view defaultText) override;
    std::unique_ptr<Progress> progress(std::string_view title) override;
    std::optional<std::filesystem::path> chooseFile(const FileChoice& choice) override;

protected:
    void showMessage(std::string_view text, std::string_view title, MessageIcon icon) override;
    int askUser(std::string_view text, std::string_view title, Buttons buttons, int defaultAnswer,
                MessageIcon icon) override;

private:
    std::FILE* out_;
    bool quiet_;
    std::string last_;
    std::vector<std::string> shown_;
};

// A session with the services of `options`; its run context runs on the
// system clock and is quiet when the options are.
std::unique_ptr<ProjectSession> MakeHeadlessSession(HeadlessOptions options = {});

// The built-in site of a name ("Stockholm", "Malmö" or "Malmo", ...) or
// number; none for an unknown name.
std::optional<std::int32_t> BuiltInSiteOfName(std::string_view name);
// The display name of a built-in site 0..5.
std::string_view BuiltInSiteName(std::int32_t site);
// The building kind of a default input set's name ("standard", "office",
// "dwelling", "school"); none for another name.
std::optional<int> BuildingKindOfName(std::string_view name);

}  // namespace kd7
