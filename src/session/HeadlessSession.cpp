#include "session/HeadlessSession.h"

#include "climate/sites/LoadClimateBySite.h"
#include "model/supply/PrimEnergyData.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/Registry.h"
#include "platform/WordedError.h"
#include "settings/folders/Adress.h"
#include "settings/language/Language.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsEnvironment.h"
#include "simulation/project/RunContext.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>
#include <random>
#include <system_error>

namespace kd7 {

namespace fs = std::filesystem;

struct SharedLanguageTexts {
    std::mutex mutex;
    // What the first genuine reading asked for and what it gave.
    bool loaded = false;
    // Handed a session's texts (ShareLanguageReading) rather than read.
    bool handed = false;
    std::string asked;
    fs::path dir;
    std::string found;
    Language::LoadedTexts texts;
    // The heat-plant data the first good reading of `plantsFile` gave; read
    // only from then on.
    fs::path plantsFile;
    std::shared_ptr<const PrimEnergyData> plants;
};

std::shared_ptr<SharedLanguageTexts> MakeSharedLanguageTexts() { return std::make_shared<SharedLanguageTexts>(); }

std::shared_ptr<SharedLanguageTexts> ShareLanguageReading(const Language& language, const std::string& fileName,
                                                          const fs::path& dataDir) {
    auto share = MakeSharedLanguageTexts();
    if (language.HighestTextNumber() <= 0) return share;
    share->loaded = share->handed = true;
    share->asked = share->found = fileName;
    share->dir = (dataDir.empty() ? ProgramDataFolder() : dataDir) / "language";
    share->texts = language.Loaded();
    return share;
}

namespace {

// Reads the language file into `language` (as SetLanguage does, `fileName`
// becoming the name read), or takes the texts an earlier session of the
// same share read from the same file.
void LoadLanguage(Language& language, std::string& fileName, const fs::path& dir, SharedLanguageTexts* share) {
    if (!share) {
        language.SetLanguage(fileName, dir);
        return;
    }
    // Held while the first session reads: the others would only read the same.
    std::lock_guard lock(share->mutex);
    if (share->loaded && share->asked == fileName && share->dir == dir) {
        language.UseLoaded(share->texts);
        fileName = share->found;
        return;
    }
    const std::string asked = fileName;
    if (language.SetLanguage(fileName, dir) != 2 || share->loaded) return;
    share->loaded = true;
    share->asked = asked;
    share->dir = dir;
    share->found = fileName;
    share->texts = language.Loaded();
}

// The heat-plant data of `file`, or those an earlier session of the same
// share read from it; null when the file cannot be read (told to `ui` by
// each session, as a first reading tells it).
std::shared_ptr<const PrimEnergyData> LoadHeatPlants(const fs::path& file, UserDialogs& ui,
                                                     const HeatPlantReadOptions& options, SharedLanguageTexts* share) {
    std::unique_lock<std::mutex> lock;
    if (share) {
        lock = std::unique_lock(share->mutex);
        if (share->plants && share->plantsFile == file) return share->plants;
    }
    auto plants = std::make_shared<PrimEnergyData>();
    if (!plants->ReadFile(file, ui, options).ok) return nullptr;
    if (share && !share->plants) {
        share->plantsFile = file;
        share->plants = plants;
    }
    return plants;
}

// The heat-plant data file of a session over `o` whose language file is
// `languageFile`: of the language asked for, or the language file's.
std::string HeatPlantFileOf(const HeadlessOptions& o, const std::string& languageFile) {
    if (!o.heatPlantLanguage.empty()) return HeatPlantDataFileName(o.heatPlantLanguage);
    return HeatPlantDataFileName(fs::path(languageFile).stem().string());
}

// A percentage on one terminal line; nothing when the stream is not a
// terminal, so logs and pipes stay clean.
class Bar final : public Progress {
public:
    Bar(std::FILE* out, std::string_view title) : out_(out && isatty(fileno(out)) ? out : nullptr), title_(title) {}
    ~Bar() override {
        if (out_ && shown_) std::fprintf(out_, "\r%*s\r", static_cast<int>(title_.size()) + 8, "");
    }
    void setValue(double done, double total) override {
        if (!out_ || total <= 0) return;
        const int percent = static_cast<int>(100.0 * std::clamp(done / total, 0.0, 1.0));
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
    int last_ = -1;
    bool shown_ = false;
};

// Said in the session's language once it has one (MakeHeadlessSession).
[[noreturn]] void NoWorkDir() { throw WordedFileError(19237, "no temporary folder for the calculation"); }

fs::path MakeWorkDir(bool onFirstUse) {
    std::random_device rd;
    std::error_code tempError;
    // TMPDIR naming no folder leaves the system without one.
    const fs::path base = fs::temp_directory_path(tempError);
    if (tempError) NoWorkDir();
    if (onFirstUse) {
        // Only named: 64 random bits make a name no other session takes.
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::uint64_t r = (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
            const fs::path p = base / ("kd7calc-" + std::to_string(r));
            std::error_code ec;
            if (!fs::exists(p, ec) && !ec) return p;
        }
        NoWorkDir();
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path p = base / ("kd7calc-" + std::to_string(rd()));
        std::error_code ec;
        if (fs::create_directory(p, ec)) return p;
    }
    NoWorkDir();
}

// What a headless session works with, owned by the session. Members are
// made in this order and go in the reverse one; the work folder last.
struct HeadlessServices {
    explicit HeadlessServices(HeadlessOptions o) : options(std::move(o)) {
        if (options.dataDir.empty()) options.dataDir = ProgramDataFolder();
        if (options.workDir.empty()) options.workDir = ownWorkDir = MakeWorkDir(options.workDirOnFirstUse);
    }
    ~HeadlessServices() {
        // The session and its project are gone before the services are.
        run.reset();
        climate.reset();
        settings.reset();
        registry.reset();
        ownUi.reset();
        if (!ownWorkDir.empty()) {
            std::error_code ec;
            fs::remove_all(ownWorkDir, ec);
        }
    }
    HeadlessOptions options;
    fs::path ownWorkDir;
    std::unique_ptr<HeadlessDialogs> ownUi;
    UserDialogs* ui = nullptr;
    SystemClock clock;
    std::unique_ptr<Registry> registry;
    std::unique_ptr<ProgramSettings> settings;
    std::unique_ptr<ClimateLoadContext> climate;
    std::shared_ptr<const PrimEnergyData> heatPlants;
    std::unique_ptr<RunContext> run;
};

}  // namespace

std::optional<int> HeadlessDialogs::choose(std::string_view text, std::string_view title,
                                           const std::vector<std::string>& options, int defaultIndex) {
    showMessage(text, title, MessageIcon::Question);
    if (defaultIndex < 0 || defaultIndex >= static_cast<int>(options.size())) return std::nullopt;
    return defaultIndex;
}

std::optional<std::string> HeadlessDialogs::inputText(std::string_view prompt, std::string_view title,
                                                      std::string_view defaultText) {
    showMessage(prompt, title, MessageIcon::Question);
    return std::string(defaultText);
}

std::unique_ptr<Progress> HeadlessDialogs::progress(std::string_view title) {
    return std::make_unique<Bar>(quiet_ ? nullptr : out_, title);
}

std::optional<fs::path> HeadlessDialogs::chooseFile(const FileChoice& choice) {
    if (choice.mode == FileChoice::Mode::Save && !choice.suggestedName.empty())
        return choice.folder / choice.suggestedName;
    return std::nullopt;
}

void HeadlessDialogs::showMessage(std::string_view text, std::string_view title, MessageIcon) {
    last_.assign(text);
    if (shown_.size() < kMaxShown) shown_.emplace_back(text);
    if (!out_ || quiet_) return;
    if (!title.empty()) std::fprintf(out_, "[%.*s] ", static_cast<int>(title.size()), title.data());
    std::fprintf(out_, "%.*s\n", static_cast<int>(text.size()), text.data());
}

int HeadlessDialogs::askUser(std::string_view text, std::string_view title, Buttons, int defaultAnswer,
                             MessageIcon icon) {
    showMessage(text, title, icon);
    return defaultAnswer;
}

std::unique_ptr<ProjectSession> MakeHeadlessSession(HeadlessOptions options) {
    // The session's reading, for its analyses' sessions to share.
    if (!options.languageTexts) options.languageTexts = MakeSharedLanguageTexts();
    std::shared_ptr<HeadlessServices> h;
    {
        const fs::path dataDir = options.dataDir;
        const std::string languageFile = options.languageFile;
        const std::shared_ptr<SharedLanguageTexts> share = options.languageTexts;
        try {
            h = std::make_shared<HeadlessServices>(std::move(options));
        } catch (const WordedFileError& e) {
            // No session to say it: the reason in the language it would have read.
            Language language;
            std::string file = languageFile;
            LoadLanguage(language, file, (dataDir.empty() ? ProgramDataFolder() : dataDir) / "language", share.get());
            const kd7::Texts texts = [&language](int n) { return language.Strings(n); };
            throw FileError(e.In(texts), e.fault());
        }
    }
    const HeadlessOptions& o = h->options;
    if (o.dialogs) {
        h->ui = o.dialogs;
    } else {
        h->ownUi = std::make_unique<HeadlessDialogs>(o.quiet ? nullptr : o.messages, o.quiet);
        h->ui = h->ownUi.get();
    }
    UserDialogs& ui = *h->ui;
    h->registry = std::make_unique<Registry>(o.workDir / "registry");

    SettingsEnvironment e;
    e.ui = &ui;
    e.registry = h->registry.get();
    e.clock = &h->clock;
    e.programDir = o.dataDir;
    e.programFile = o.dataDir / "kd7";
    e.currentDir = o.workDir;
    e.userDataDir = o.workDir;
    e.homeDir = o.workDir;
    h->settings = std::make_unique<ProgramSettings>(e);
    ProgramSettings& settings = *h->settings;
    std::string languageFile = o.languageFile;
    LoadLanguage(settings.Language(), languageFile, o.dataDir / "language", o.languageTexts.get());
    auto text = [s = &settings](int n) { return s->Language().Strings(n); };

    h->climate = std::make_unique<ClimateLoadContext>(ui);
    h->climate->climateDir = o.climateDir.empty() ? o.dataDir / "climate" : o.climateDir;
    h->climate->programDir = o.dataDir;
    h->climate->texts = text;  // the loader's messages in the run's language

    // The heat-plant data of the language give a new project's standard
    // heat-supply unit; a missing file is told and new projects start empty.
    const std::string plants = HeatPlantFileOf(o, languageFile);
    HeatPlantReadOptions ro;
    ro.fileName = plants;
    ro.unattended = true;
    ro.texts = text;
    h->heatPlants = LoadHeatPlants(o.dataDir / "HeatPlants" / plants, ui, ro, o.languageTexts.get());
    const PrimEnergyData* heatPlants = h->heatPlants.get();

    h->run = std::make_unique<RunContext>(ui, h->clock, text);
    h->run->SetQuiet(o.quiet);
    SessionServices services{ui, settings, *h->run, text, o.backupDir,
                             NewProjectFromDefaultSets(settings, *h->climate, text, o.workDir, &h->clock, o.site,
                                                       heatPlants),
                             {}, {}, {}, heatPlants, h->climate.get()};
    services.owned = h;
    services.userDataDir = o.userDataDir;
    services.languageTexts = o.languageTexts;
    services.freeSpace = o.freeSpace;
    return std::make_unique<ProjectSession>(std::move(services));
}

std::optional<std::string> WorkerSessionKind(const HeadlessOptions& options, std::shared_ptr<const void>* pin) {
    if (options.dialogs || options.freeSpace) return std::nullopt;
    const fs::path data = options.dataDir.empty() ? ProgramDataFolder() : options.dataDir;
    std::string kind;
    const auto add = [&kind](const std::string& part) {
        kind += std::to_string(part.size());
        kind += ':';
        kind += part;
    };
    add(data.string());
    add(options.workDir.string());
    add(options.backupDir.string());
    add(options.userDataDir.string());
    add(options.languageFile);
    add(std::to_string(options.site));
    // The texts the sessions hold: an open session's reading handed to them
    // (the same table: a Language that changes a text takes a table of its
    // own), or the language file as it is on disk now.
    bool handed = false;
    if (options.languageTexts) {
        std::lock_guard lock(options.languageTexts->mutex);
        if (options.languageTexts->handed) {
            handed = true;
            add(std::to_string(reinterpret_cast<std::uintptr_t>(options.languageTexts->texts.table.get())));
            add(options.languageTexts->asked);
            add(options.languageTexts->dir.string());
        }
    }
    const auto addFile = [&add](const fs::path& file) {
        add(file.string());
        std::error_code ec;
        const auto size = fs::file_size(file, ec);
        add(ec ? std::string("-") : std::to_string(size));
        const auto written = fs::last_write_time(file, ec);
        add(ec ? std::string("-") : std::to_string(written.time_since_epoch().count()));
    };
    if (!handed) addFile(data / "language" / options.languageFile);
    // The heat-plant file as it is now: a file changed on disk makes sessions
    // that read it before of another kind.
    addFile(data / "HeatPlants" / HeatPlantFileOf(options, options.languageFile));
    if (pin) *pin = options.languageTexts;
    return kind;
}

HeadlessOptions WorkerOptionsOf(const ProjectSession& open) {
    HeadlessOptions o;
    o.messages = nullptr;
    o.workerPool = open.services().workerPool;
    const std::shared_ptr<SharedLanguageTexts>& own = open.services().languageTexts;
    if (own) {
        // A headless session's own reading, asked for as it was read.
        std::lock_guard lock(own->mutex);
        if (own->loaded) {
            o.languageFile = own->asked;
            o.languageTexts = own;
            return o;
        }
    }
    HeadlessOptions in = WorkerOptionsIn(open.services().settings);
    in.workerPool = std::move(o.workerPool);
    return in;
}

HeadlessOptions WorkerOptionsIn(ProgramSettings& settings) {
    HeadlessOptions o;
    o.messages = nullptr;
    // The desktop program's language file, the texts it holds (with the
    // user's own changes) and that language's heat-plant data, as its start
    // reads them.
    const Language& language = settings.Language();
    if (const AdressSpecPtr& entry = settings.Adress().Language(); entry && !entry->FileName.empty())
        o.languageFile = entry->FileName;
    o.heatPlantLanguage = language.DefinedLanguage();
    o.languageTexts = ShareLanguageReading(language, o.languageFile, o.dataDir);
    return o;
}

namespace {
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
            ++i;
        }
    }
    return out;
}
}  // namespace

std::optional<std::int32_t> BuiltInSiteOfName(std::string_view name) {
    const std::string n = Lower(name);
    for (const auto& s : kSites)
        for (auto alias : s.names)
            if (!alias.empty() && alias == n) return s.site;
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '5') return n[0] - '0';
    return std::nullopt;
}

std::string_view BuiltInSiteName(std::int32_t site) {
    for (const auto& s : kSites)
        if (s.site == site) return s.shown;
    return {};
}

std::optional<int> BuildingKindOfName(std::string_view name) {
    const std::string n = Lower(name);
    if (n == "standard") return KindStandard;
    if (n == "office") return KindOffice;
    if (n == "dwelling") return KindDwelling;
    if (n == "school") return KindSchool;
    return std::nullopt;
}

}  // namespace kd7
