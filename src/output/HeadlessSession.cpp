/*
 * Builds a complete project session that runs without a user. The constructor sets up the parts in
 * the order they depend on each other: folders, dialogs, registry, settings with language,
 * climate, heat plants, run context and last the session that refers to them. `Dialogs` answers
 * questions at once and records each message in `lastMessage_`, which is how a caller learns why
 * `Open` or `SaveAs` failed. The functions at the end translate names from a command line or
 * similar into site and building-kind numbers.
 */
#include "output/HeadlessSession.h"

#include "climate/BuiltInClimates.h"
#include "climate/LoadClimateBySite.h"
#include "platform/Folders.h"
#include "settings/Language.h"
#include "settings/SettingsEnvironment.h"
#include "settings/ShemaGrupp.h"
#include "simulation/driver/Driver.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <system_error>

namespace kd7 {

namespace fs = std::filesystem;

// Every question takes its default answer; what is shown goes to the stream
// (if any) and the last message is kept for the caller.
class HeadlessSession::Dialogs final : public UserDialogs {
public:
    // `last` is a reference to the session's own string, so it must live as long as the dialogs
    // are used. A null `out` silences the printing but not the recording.
    Dialogs(std::FILE* out, bool quiet, std::string& last) : out_(out), quiet_(quiet), last_(last) {}

    std::optional<int> choose(std::string_view text, std::string_view title, const std::vector<std::string>& options,
                              int defaultIndex) override {
        showMessage(text, title, MessageIcon::Question);
        // With three options a default of 2 is taken, while -1 or 3 gives no answer instead of an
        // index outside the list.
        if (defaultIndex < 0 || defaultIndex >= static_cast<int>(options.size())) return std::nullopt;
        return defaultIndex;
    }
    std::optional<std::string> inputText(std::string_view prompt, std::string_view title,
                                         std::string_view defaultText) override {
        showMessage(prompt, title, MessageIcon::Question);
        return std::string(defaultText);
    }
    std::unique_ptr<Progress> progress(std::string_view title) override {
        return std::make_unique<Bar>(quiet_ ? nullptr : out_, title);
    }
    // Only a save with a suggested name can be answered, by that name in the proposed folder. Any
    // other request returns nothing, as there is no default file to choose.
    std::optional<fs::path> chooseFile(const FileChoice& choice) override {
        if (choice.mode == FileChoice::Mode::Save && !choice.suggestedName.empty())
            return choice.folder / choice.suggestedName;
        return std::nullopt;
    }

protected:
    // The message is recorded before the stream is checked, so quiet sessions keep it too. A
    // `string_view` need not end in a zero byte, hence the explicit lengths in the formats.
    void showMessage(std::string_view text, std::string_view title, MessageIcon) override {
        last_.assign(text);
        if (!out_) return;
        if (!title.empty()) std::fprintf(out_, "[%.*s] ", static_cast<int>(title.size()), title.data());
        std::fprintf(out_, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
    int askUser(std::string_view text, std::string_view title, Buttons, int defaultAnswer, MessageIcon icon) override {
        showMessage(text, title, icon);
        return defaultAnswer;
    }

private:
    // A percentage on one terminal line; nothing when the stream is not a
    // terminal, so logs and pipes stay clean.
    class Bar final : public Progress {
    public:
        // A stream that is no terminal is turned into null here, and the other methods then do
        // nothing.
        Bar(std::FILE* out, std::string_view title)
            : out_(out && isatty(fileno(out)) ? out : nullptr), title_(title) {}
        // Overwrites the line with blanks and returns to its start. The bar needs the title plus 6
        // characters (" 100 %"), so 8 covers it.
        ~Bar() override {
            if (out_ && shown_) std::fprintf(out_, "\r%*s\r", static_cast<int>(title_.size()) + 8, "");
        }
        void setValue(double done, double total) override {
            // Also keeps the division below from meeting a total of zero.
            if (!out_ || total <= 0) return;
            // Cut down, not rounded: 2 of 3 gives 66. The clamp keeps the figure within 0 to 100
            // if `done` runs past `total`.
            const int percent = static_cast<int>(100.0 * std::clamp(done / total, 0.0, 1.0));
            // Frequent calls cost nothing on the terminal until the whole percentage changes.
            if (percent == last_) return;
            last_ = percent;
            shown_ = true;
            std::fprintf(out_, "\r%s %3d %%", title_.c_str(), percent);
            std::fflush(out_);
        }
        void setText(std::string_view text) override { title_.assign(text); }
        bool cancelRequested() const override { return false; }

    private:
        std::FILE* out_;
        std::string title_;
        // No real percentage is -1, so the first call is drawn even at 0 %.
        int last_ = -1;
        bool shown_ = false;
    };

    std::FILE* out_;
    bool quiet_;
    std::string& last_;
};

namespace {
// `create_directory` returns true only when it made the folder, so a name already taken, perhaps
// by another session, leads to a new random one. This matters because the folder is later deleted
// with its contents. After 100 failed attempts it throws.
fs::path MakeWorkDir() {
    std::random_device rd;
    const fs::path base = fs::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path p = base / ("kd7calc-" + std::to_string(rd()));
        std::error_code ec;
        if (fs::create_directory(p, ec)) return p;
    }
    throw std::runtime_error("no temporary folder for the calculation");
}
}  // namespace

HeadlessSession::HeadlessSession(HeadlessOptions options) : options_(std::move(options)) {
    if (options_.dataDir.empty()) options_.dataDir = ProgramDataFolder();
    // `ownWorkDir_` is set only for a folder made here; the destructor uses it to decide what it
    // may delete.
    if (options_.workDir.empty()) options_.workDir = ownWorkDir_ = MakeWorkDir();
    ui_ = std::make_unique<Dialogs>(options_.quiet ? nullptr : options_.messages, options_.quiet, lastMessage_);
    registry_ = std::make_unique<Registry>(options_.workDir / "registry");

    // The current, user-data and home folders all point to the work folder, as the registry does,
    // so sessions with different work folders keep their settings apart.
    SettingsEnvironment e;
    e.ui = ui_.get();
    e.registry = registry_.get();
    e.clock = &clock_;
    e.programDir = options_.dataDir;
    e.programFile = options_.dataDir / "kd7";
    e.currentDir = options_.workDir;
    e.userDataDir = options_.workDir;
    e.homeDir = options_.workDir;
    settings_ = std::make_unique<ProgramSettings>(e);
    settings_->Language().SetLanguage(options_.languageFile, options_.dataDir / "language");
    // Captures the bare pointer, not the owner. `settings_` is declared before `run_` and
    // `session_` and so is destroyed after both of them, which keeps the pointer valid.
    auto text = [s = settings_.get()](int n) { return s->Language().Strings(n); };

    climate_ = std::make_unique<ClimateLoadContext>(*ui_);
    climate_->climateDir = options_.dataDir / "climate";
    climate_->programDir = options_.dataDir;

    // The heat-plant data of the language give a new project's standard
    // heat-supply unit; a missing file is told and new projects start empty.
    const std::string plants = HeatPlantDataFileName(
        options_.languageFile.rfind("svenska", 0) == 0 ? "Svenska" : "English");
    HeatPlantReadOptions ro;
    ro.fileName = plants;
    ro.unattended = true;
    // A failed read does not stop the construction; the session is then given null in place of the
    // plant data.
    const bool havePlants = heatPlants_.ReadFile(options_.dataDir / "HeatPlants" / plants, *ui_, ro).ok;

    run_ = std::make_unique<RunContext>(*ui_, clock_, text);
    run_->SetQuiet(options_.quiet);
    // Comes last because it takes references and pointers to the members set up above.
    session_ = std::make_unique<ProjectSession>(SessionServices{
        *ui_, *settings_, *run_, text, {},
        NewProjectFromDefaultSets(*settings_, *climate_, text, options_.workDir, &clock_, options_.site,
                                  havePlants ? &heatPlants_ : nullptr),
        {}, {}, {}, havePlants ? &heatPlants_ : nullptr, climate_.get()});
}

HeadlessSession::~HeadlessSession() {
    // The session is destroyed before its folder, so nothing it does on closing meets missing
    // files. The error code keeps a failed removal from throwing out of the destructor.
    session_.reset();
    if (!ownWorkDir_.empty()) {
        std::error_code ec;
        fs::remove_all(ownWorkDir_, ec);
    }
}

// True needs both a created project and current results, so a project whose calculation failed
// also gives false.
bool HeadlessSession::NewProject(int kind) {
    if (!session_->NewProject(kind)) return false;
    return project().results.ResultsCurrent;
}

bool HeadlessSession::Open(const fs::path& file) {
    // Cleared first, so that a message found after the call belongs to this file and not to an
    // earlier one.
    lastMessage_.clear();
    return session_->OpenFile(fs::absolute(file), false);
}

bool HeadlessSession::SaveAs(const fs::path& file) {
    lastMessage_.clear();
    return session_->SaveAsFile(fs::absolute(file));
}

RunOutcome HeadlessSession::Calculate() { return session_->Calculate("kd7calc"); }

namespace {
// `names` are compared with the output of `Lower` and must be written in lower case. Unused places
// are empty and are skipped in the search.
struct SiteName {
    std::int32_t site;
    std::string_view shown;
    std::array<std::string_view, 3> names;
};
constexpr std::array<SiteName, 6> kSites{{
    {0, "Malmö", {"malmö", "malmo", ""}},
    {1, "Växjö", {"växjö", "vaxjo", ""}},
    {2, "Göteborg", {"göteborg", "goteborg", "gothenburg"}},
    {3, "Stockholm", {"stockholm", "", ""}},
    {4, "Borlänge", {"borlänge", "borlange", ""}},
    {5, "Östersund", {"östersund", "ostersund", ""}},
}};

// Works on UTF-8 bytes: "Ö" is C3 96, and 96 + 20 (hex) gives C3 B6, "ö". Other letters after C3
// stay as they are.
std::string Lower(std::string_view s) {
    std::string out(s);
    // ASCII letters only; the Swedish letters of the table are matched as written
    // in lower case, and their capitals as UTF-8 pairs.
    for (std::size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') out[i] = static_cast<char>(c - 'A' + 'a');
        else if (c == 0xC3 && i + 1 < out.size()) {
            unsigned char d = static_cast<unsigned char>(out[i + 1]);
            if (d == 0x85 || d == 0x84 || d == 0x96) out[i + 1] = static_cast<char>(d + 0x20);  // Å Ä Ö
            // Steps over the second byte of the pair, which has been dealt with.
            ++i;
        }
    }
    return out;
}
}  // namespace

// "MALMÖ" and "malmo" both give 0. A number is accepted only as a single digit: "3" gives 3, while
// "7", "10" and "03" give none.
std::optional<std::int32_t> BuiltInSiteOfName(std::string_view name) {
    const std::string n = Lower(name);
    for (const auto& s : kSites)
        for (auto alias : s.names)
            if (!alias.empty() && alias == n) return s.site;
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '5') return n[0] - '0';
    return std::nullopt;
}

// The views point to string literals and stay valid for the whole program. An unknown number gives
// an empty view.
std::string_view BuiltInSiteName(std::int32_t site) {
    for (const auto& s : kSites)
        if (s.site == site) return s.shown;
    return {};
}

// The whole name must match apart from case, so "Office" is found but "offices" is not.
std::optional<int> BuildingKindOfName(std::string_view name) {
    const std::string n = Lower(name);
    if (n == "standard") return KindStandard;
    if (n == "office") return KindOffice;
    if (n == "dwelling") return KindDwelling;
    if (n == "school") return KindSchool;
    return std::nullopt;
}

}  // namespace kd7
