#include "session/ProjectSession.h"
#include "base/NumericHelpers.h"
#include "session/StartSequence.h"
#include "simulation/driver/RunInvariants.h"
#include "base/Texts.h"
#include "platform/WordedError.h"

#include "climate/sites/LoadClimateBySite.h"
#include "climate/sites/SiteFiles.h"
#include "climate/standardyear/LoadSvebyClimate.h"
#include "settings/folders/Adress.h"

#include "files/FileMessages.h"
#include "files/NewProject.h"
#include "files/SettingsSnapshot.h"

#include "platform/AtomicFile.h"
#include "platform/BinaryIO.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/Folders.h"
#include "settings/ProgramSettings.h"

#include <chrono>
#include <cmath>
#include <system_error>
#include <utility>

namespace kd7 {

namespace fs = std::filesystem;

namespace {

// The change time of a project that has none yet.
constexpr double kNoChangeTime = 999999999999.0;

struct StandardRow {
    const char* note;
    const char* loadedName;
    int fileNameText;
    const char* fileNameDefault;
};
// Office, dwelling, school.
constexpr StandardRow kStandard[3] = {
    {"new not saved office building?", "Nytt kontor", 5259, "Nytt kontor"},
    {"new not saved famely building?", "Ny Bostad", 5258, "Ny bostad"},
    {"new not saved school building?", "Ny skola", 5260, "Ny skola"},
};

bool IsProjectName(const fs::path& file) { return ToLowerUtf8(file.extension().string()) == ".kd7"; }

}  // namespace

NewProjectFunction NewProjectFromDefaultSets(ProgramSettings& settings, ClimateLoadContext& climate,
                                             kd7::Texts text, fs::path tempDir,
                                             const Clock* clock, std::optional<std::int32_t> site,
                                             const PrimEnergyData* heatPlants) {
    return [&settings, &climate, text = std::move(text), tempDir = std::move(tempDir), clock, site, heatPlants](
               KD7module& p, const ProjectRecord& previous, EditingState&, int kind) {
        NewProjectContext ctx{DefaultSetContext{settings, climate, text, nullptr, nullptr}, tempDir, clock, &previous,
                              heatPlants};
        // The zone question's answer lands in the tables just loaded; the
        // project being built is not yet the open one, so its zone fields
        // take the answer here.
        const std::function<void(ClimateTables&)> ask = climate.showZoneWindow;
        if (ask)
            climate.showZoneWindow = [&p, &ask](ClimateTables& loaded) {
                ask(loaded);
                if (&loaded != &p.climate.tables) return;
                p.regulation.SiteZone2006 = loaded.Kl_BBR2006Zone;
                p.regulation.Pl_RegulationZone = loaded.Kl_BBR2008Zone;
            };
        struct Restore {
            ClimateLoadContext& c;
            const std::function<void(ClimateTables&)>& hook;
            ~Restore() {
                if (hook) c.showZoneWindow = hook;
            }
        } restore{climate, ask};
        NewProjectInto(p, DefaultSetOfKind(kind), ctx, site);
    };
}

ProjectSession::ProjectSession(SessionServices services)
    : s_(std::move(services)),
      project_(std::make_unique<KD7module>()),
      pctx_{s_.settings, s_.ui, s_.text, &s_.settings.Benämningar(), nullptr, {}, &editing_, s_.heatPlants},
      actx_{pctx_} {
    if (!s_.driver)
        s_.driver = [](KD7module& p, RunContext& c, const DriverArguments& a) { return D____M_A_I_N(p, c, a); };
    files_.Ps_BackupTarget = RunBackupRotation(s_.backupDir, s_.backupInstance)[0].string();
    files_.Ps_ProjectPath = files_.Ps_LoadedFileNote = NeverSavedName();
    files_.Pv_SaveTime = project_->record.Pv_ChangeTime;
}

std::string ProjectSession::NeverSavedName() const {
    std::string t = s_.text ? s_.text(222) : std::string();
    return t.empty() || t.front() == '<' ? "Namnlöst projekt" : t;
}

bool ProjectSession::Changed() const { return project_->record.Pv_ChangeTime != files_.Pv_SaveTime; }

double ProjectSession::ChangeTimeOf(const std::tm& t) {
    double v = (t.tm_year + 1900) % 100;
    for (int part : {t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec}) v = v * 100 + part;
    return v;
}

void ProjectSession::SetChangeTime() {
    double v = ChangeTimeOf(LocalTimeOf(s_.run.clock().now()));
    // Two changes within one second still differ from the last save.
    if (v == files_.Pv_SaveTime) v += 0.5;
    project_->record.Pv_ChangeTime = v;
}

SaveContext ProjectSession::saveContext() { return SaveContext{files_, pctx_, s_.ui, s_.backupDir, s_.writeFile}; }

bool ProjectSession::isUnsavedName(const std::string& name) const {
    if (name.empty() || name == NeverSavedName()) return true;
    for (const StandardRow& r : kStandard)
        if (name == r.fileNameDefault || (s_.text && name == s_.text(r.fileNameText))) return true;
    return false;
}

bool ProjectSession::AskSaveChanges() {
    if (!Changed()) return true;
    SaveContext ctx = saveContext();
    const std::string question = s_.text ? s_.text(221) : std::string("Spara?");
    // A project without a file is saved under a name the user gives.
    if (isUnsavedName(files_.Ps_AktuelProjectFile)) files_.Ps_ProjectPath = NeverSavedName();
    return kd7::AskSaveChanges(*project_, ctx, question, NeverSavedName(), [this] { return SaveAs(); });
}

ProjectSession::~ProjectSession() { dropNotesCopy(files_.Ps_NotesTempFile); }

void ProjectSession::dropNotesCopy(const std::string& previous) const {
    if (previous.empty()) return;
    const fs::path p(previous);
    // Only a working copy the program named itself.
    if (p.filename().string().rfind("KD7_Notes_Temp", 0) != 0 || p.extension() != ".rtf") return;
    std::error_code ec;
    fs::remove(p, ec);
}

void ProjectSession::replaceProject(std::unique_ptr<KD7module> next) {
    if (beforeProjectReplaced) beforeProjectReplaced();
    project_ = std::move(next);
}

bool ProjectSession::newProject(int kind) {
    const std::string notesBefore = files_.Ps_NotesTempFile;
    auto fresh = std::make_unique<KD7module>();
    EditingState editing;
    if (s_.newProject) {
        try {
            s_.newProject(*fresh, project_->record, editing, kind);
        } catch (const KD7Error& e) {
            s_.ui.message(ReasonIn(e, s_.text), kFileMessageTitle, MessageIcon::Warning);
            return false;
        }
    }
    replaceProject(std::move(fresh));
    beginLineage();
    editing_ = std::move(editing);
    // The new project's notes get a working copy of their own, beside the
    // old one, which goes.
    if (!notesBefore.empty()) {
        files_.Ps_NotesTempFile = (fs::path(notesBefore).parent_path() /
                                   ("KD7_Notes_Temp" + Global::TimeStamp(s_.run.clock()) + ".rtf"))
                                      .string();
        if (files_.Ps_NotesTempFile != notesBefore) dropNotesCopy(notesBefore);
    }
    files_.Ps_AktuelProjectFile.clear();
    files_.Ps_ProjectFileName.clear();
    files_.Ps_ProjectPath = files_.Ps_LoadedFileNote = NeverSavedName();
    project_->record.Pv_ChangeTime = kNoChangeTime;
    files_.Pv_SaveTime = kNoChangeTime;
    files_.Pl_LoadFailed = 0;
    files_.Pl_StartKind = -1;
    return true;
}

bool ProjectSession::NewProject(int kind) {
    if (!AskSaveChanges()) return false;
    if (!newProject(kind)) return false;
    Calculate("Nytt projekt", 1);
    return true;
}

bool ProjectSession::StartProject(int kind) {
    if (!newProject(kind)) return false;
    struct Suppressed {
        bool& flag;
        ~Suppressed() { flag = false; }
    } suppressed{suppressBackups_};
    suppressBackups_ = true;
    Calculate("Nytt projekt", 1);
    return true;
}

bool ProjectSession::NewStandardBuilding(int kind) {
    if (kind < 1 || kind > 3) return NewProject(KindStandard);
    // Asked here as well: a template read over a changed project would lose it.
    if (!AskSaveChanges()) return false;
    const StandardRow& row = kStandard[kind - 1];
    const StandardBuilding& b = standardBuildings[static_cast<std::size_t>(kind - 1)];
    if (b.name.empty()) {
        if (!newProject(kind)) return false;
    } else {
        auto work = std::make_unique<KD7module>(*project_);
        EditingState editing;
        if (!readProject(b.path, *work, editing)) return false;
        replaceProject(std::move(work));
        beginLineage();
        editing_ = std::move(editing);
        project_->loads.Pl_BuildingType(0) = static_cast<std::int16_t>(kind);  // Ll_BuildingTypeChoice
        // The check judges the kind of building the template is.
        if (const auto t = RegulationBuildingIndexOfKind(kind)) project_->RegulationCheck.Byggnads_Index = *t;
    }
    files_.Ps_LoadedFileNote = row.note;
    files_.Ps_LoadedFileName = row.loadedName;
    std::string name = s_.text ? s_.text(row.fileNameText) : std::string();
    if (name.empty() || name.front() == '<') name = row.fileNameDefault;
    files_.Ps_ProjectFileName = name;
    files_.Ps_ProjectPath = name;
    files_.Ps_AktuelProjectFile = name;
    // Closing asks to save a template read as a new building; one made from
    // the default set is a new project like any other, unchanged until edited.
    project_->record.Pv_ChangeTime = kNoChangeTime;
    files_.Pv_SaveTime = b.name.empty() ? kNoChangeTime : 0;
    files_.Pl_StartKind = static_cast<std::int16_t>(2 * (kind - 1) + (b.name.empty() ? 1 : 0));
    files_.Ps_StartName = b.name;
    files_.Pv_StartChangeTime = project_->record.Pv_ChangeTime;
    Calculate(name, 2);
    return true;
}

bool ProjectSession::WriteCopyTo(const fs::path& file) {
    const FileState before = files_;
    files_.Ps_AktuelProjectFile = file.string();
    files_.Pl_SaveTarget = 0;
    SaveContext ctx = saveContext();
    const bool ok = Lp_Save_exp(*project_, ctx);
    const std::int16_t failed = files_.Pl_LoadFailed;
    files_ = before;
    files_.Pl_LoadFailed = failed;
    return ok;
}

bool ProjectSession::StartFromLibrary(const fs::path& file, const std::function<void(KD7module&)>& adjust) {
    if (!AskSaveChanges()) return false;
    auto work = std::make_unique<KD7module>(*project_);
    EditingState editing;
    if (!readProject(file, *work, editing)) return false;
    replaceProject(std::move(work));
    beginLineage();
    editing_ = std::move(editing);
    // Not the library's file: a later save must not write into the library.
    const std::string name = NeverSavedName();
    files_.Ps_ProjectFileName = name;
    files_.Ps_ProjectPath = name;
    files_.Ps_AktuelProjectFile = name;
    files_.Ps_LoadedFileName = file.filename().string();
    files_.Ps_LoadedFileNote = name;
    project_->record.Pv_ChangeTime = kNoChangeTime;
    files_.Pv_SaveTime = 0;
    Calculate("Laddning av fil", 2);
    if (adjust) adjust(*project_);
    Calculate("Laddning av fil", 1);
    return true;
}

bool ProjectSession::readProject(const fs::path& file, KD7module& into, EditingState& editing) {
    auto say = [this](int n, const std::string& fallback) {
        const std::string t = s_.text ? s_.text(n) : std::string();
        return t.empty() || t.front() == '<' ? fallback : t;
    };
    Bytes bytes;
    try {
        bytes = ReadProjectFileBytes(file);
    } catch (const FileError& e) {
        const bool missing = e.fault() == FileFault::Missing;
        s_.ui.message(CannotReadText(file.string(), e, s_.text), say(1446, kFileMessageTitle),
                      missing ? MessageIcon::None : MessageIcon::Warning);
        return false;
    }
    try {
        KD7module work = into;
        const LoadedClimate loaded = LoadedClimateOf(work);
        const ProjectFileHeader head = ReadProjectBody(bytes, work, pctx_);
        // The file's own climate, as an opened file gets it: a run copy or a
        // template read over a project on another site must not calculate on
        // that project's climate.
        if (s_.climate) {
            normalYearUnlessInstalled(work.climate.standardYear.Kl_SvebyYear, pctx_.quiet);
            LoadTheReadClimate(work, loaded, head,
                               [&](int site) { LoadProjectClimate(work.climate, *s_.climate, site); });
        }
        into = std::move(work);
        editing.Pl_GraphicActive = head.Pl_GraphicActive;
        return true;
    } catch (const KD7Error& e) {
        s_.ui.message(say(1447, "Kan ej läsa filen ") + file.string() + "\n" + ReasonIn(e, s_.text), say(1446, kFileMessageTitle),
                      MessageIcon::Warning);
        return false;
    }
}

void ProjectSession::normalYearUnlessInstalled(std::int16_t& year, bool quiet) const {
    // A test year whose climate files are not installed here: the normal year.
    if (year < 1 || year > 4 || !s_.climate) return;
    if (ScanStandardClimateFolders(s_.climate->climateDir).yearPresent[static_cast<std::size_t>(year)]) return;
    static constexpr const char* kYears[] = {"", "2015", "2016", "2018", "2019"};
    const std::string y = kYears[year];
    if (!quiet)
        s_.ui.message(kd7::TextWith(s_.text, 15127,
                                    "Sveby %1 som är inlagt i filen finns inte installerat här! Klimatet ändras till "
                                    "NORMALÅR istället för det specifika året %1!",
                                    {y}),
                      {}, MessageIcon::None);
    year = 0;
}

bool ProjectSession::ReadOtherProject(const fs::path& file, KD7module& into, ShemaGrupp* schedules) {
    // The reader files the schedules and a few part settings into the
    // program settings: they are put back whatever the file held.
    SettingsSnapshot keep(s_.settings);
    KD7module work = *project_;
    EditingState editing;
    const bool ok = readProject(file, work, editing);
    if (ok && schedules) *schedules = s_.settings.GS();
    keep.Restore();
    if (ok) into = std::move(work);
    return ok;
}

void ProjectSession::setNamesOf(const fs::path& file) {
    const std::string path = file.string();
    files_.Ps_AktuelProjectFile = path;
    files_.Ps_ProjectPath = path;
    files_.Ps_ProjectFileName = file.filename().string();
    files_.Ps_LoadedFileName = path;
    files_.Ps_LoadedFileNote = path;
    s_.settings.SetMemory(path);
    // The project folder is the saved file's own folder.
    if (file.has_parent_path()) s_.settings.Adress().Project()->SetDir(file.string());
}

bool ProjectSession::Open() {
    if (!AskSaveChanges()) return false;
    FileChoice c;
    c.mode = FileChoice::Mode::Open;
    c.title = s_.text ? s_.text(220) : "Öppna projekt";
    c.filter = s_.text ? s_.text(215) : "KD7-projekt (*.kd7)|*.kd7";
    c.folder = s_.settings.Adress().Project()->Dir;
    const auto file = s_.ui.chooseFile(c);
    if (!file || file->empty()) return false;
    return OpenFile(*file, false);
}

bool ProjectSession::OpenFile(const fs::path& name, bool askFirst, bool keepOnFailure) {
    if (askFirst && !AskSaveChanges()) return false;
    // The writer saves only to a full path: a name from the command line is
    // made one here, so that a later save goes back to the same file.
    std::error_code pathError;
    const fs::path absolute = name.empty() ? name : fs::absolute(name, pathError);
    const fs::path& file = pathError ? name : absolute;
    const FileState before = files_;
    files_.Ps_AktuelProjectFile = file.string();
    // The opened project's notes go beside the notes of the project it replaces.
    const fs::path notesDir =
        files_.Ps_NotesTempFile.empty() ? fs::path() : fs::path(files_.Ps_NotesTempFile).parent_path();
    OpenContext ctx{files_, actx_, s_.ui, {}, notesDir, &s_.run.clock(), keepOnFailure};
    if (s_.climate)
        ctx.loadClimateBySite = [this](int site) { LoadProjectClimate(project_->climate, *s_.climate, site); };
    ctx.checkClimateYear = [this](std::int16_t& year, bool quiet) { normalYearUnlessInstalled(year, quiet); };
    actx_.userDay = project_->run.USERDAY_I;
    if (!OpenFileByType(*project_, editing_, ctx)) {
        // The open project keeps its names: a later save goes where it went before.
        const std::int16_t failed = files_.Pl_LoadFailed;
        files_ = before;
        files_.Pl_LoadFailed = failed;
        return false;
    }
    if (before.Ps_NotesTempFile != files_.Ps_NotesTempFile) dropNotesCopy(before.Ps_NotesTempFile);
    beginLineage();
    files_.Pl_StartKind = -1;
    if (ctx.kindRead == FileKind::Archive) {
        // A template is not the project's file: saving asks for a name.
        files_.Ps_AktuelProjectFile.clear();
        files_.Ps_ProjectPath = NeverSavedName();
        files_.Ps_ProjectFileName = file.filename().string();
        files_.Ps_LoadedFileName = file.string();
        files_.Ps_LoadedFileNote = NeverSavedName();
    } else {
        setNamesOf(file);
    }
    // A building without an envelope is not calculated: it stays open for
    // the user to enter its areas, and no earlier run's figures stand for it.
    const kd7::Texts said = [this](int n) { return s_.text ? s_.text(n) : std::string(); };
    if (auto refused = BuildingSizeRefusal(project_->building, said)) {
        s_.ui.message(*refused, {}, MessageIcon::Information);
        project_->results = ResultState{};
        project_->results.NotCurrentReason = *refused;
        return true;
    }
    Calculate("Load file", 2);
    return true;
}

bool ProjectSession::OpenRecent(int i) {
    const std::string entry = s_.settings.ProjectFileMemory(i);
    if (entry.empty()) return false;
    // A remembered project whose file has gone is named by its file and
    // folder and offered for removal from the list; the project in hand
    // stays as it is, and the entry is not moved to the head.
    const fs::path remembered(entry);
    std::error_code ec;
    if (!fs::exists(remembered, ec) && !ec) {
        const std::string ask = TextWith(s_.text, 20907,
                                         "Projektfilen %1 finns inte längre i mappen %2. Ta bort den ur listan över "
                                         "senaste projekt?",
                                         {remembered.filename().string(), remembered.parent_path().filename().string()});
        if (s_.ui.ask(ask, TextOrDefault(s_.text, 17008, "Fråga"), Buttons::YesNo, AnswerYes) == AnswerYes) {
            s_.settings.SetProjectFileMemory(i, {});
            // The list closes up over the emptied place.
            s_.settings.SetIndivid();
            if (s_.keepRecentList) s_.keepRecentList();
        }
        return false;
    }
    return OpenFile(entry, true);
}

bool ProjectSession::OpenFileWithStamp(const fs::path& file, std::int32_t stamp) {
    files_.Pl_ForcedStamp = stamp;
    const bool ok = OpenFile(file, true);
    // A question the user cancelled, or a failed read, restores the file
    // state it began with: the stamp must not wait for the next file.
    files_.Pl_ForcedStamp = 0;
    return ok;
}

bool ProjectSession::OpenOlderFormat(std::int16_t restoreVersion) {
    actx_.project.Pl_RestoreVersion = restoreVersion;
    const bool ok = Open();
    actx_.project.Pl_RestoreVersion = 0;
    return ok;
}

bool ProjectSession::Save() {
    const std::string& file = files_.Ps_AktuelProjectFile;
    std::error_code ec;
    if (isUnsavedName(file) || !fs::is_regular_file(file, ec)) return SaveAs();
    files_.Pl_SaveTarget = 0;
    SaveContext ctx = saveContext();
    if (!Lp_Save_exp(*project_, ctx)) return false;
    rememberSaved(file);
    return true;
}

void ProjectSession::rememberSaved(const std::string& file) {
    s_.settings.SetMemory(file);
    if (s_.keepRecentList) s_.keepRecentList();
}

bool ProjectSession::SaveAs() {
    FileChoice c;
    c.mode = FileChoice::Mode::Save;
    c.title = s_.text ? s_.text(216) : "Spara projekt som";
    c.filter = s_.text ? s_.text(215) : "KD7-projekt (*.kd7)|*.kd7";
    c.folder = s_.settings.Adress().Project()->Dir;
    c.suggestedName = isUnsavedName(files_.Ps_ProjectFileName) ? std::string("*.kd7") : files_.Ps_ProjectFileName;
    auto file = s_.ui.chooseFile(c);
    if (!file || file->empty()) return false;
    // A name without an extension is a project file, as the dialog suggests;
    // another extension is a template (archive).
    if (!file->has_extension()) *file += ".kd7";
    return SaveAsFile(*file);
}

bool ProjectSession::SaveAsFile(const fs::path& name) {
    std::error_code pathError;
    const fs::path absolute = name.empty() ? name : fs::absolute(name, pathError);
    const fs::path& file = pathError ? name : absolute;
    const FileState before = files_;
    files_.Ps_AktuelProjectFile = file.string();
    files_.Pl_SaveTarget = 0;
    SaveContext ctx = saveContext();
    if (!IsProjectName(file)) {
        // An archive (template) of the project: the project keeps its own file.
        const bool ok = SaveArchFile(*project_, ctx, project_->run.USERDAY_I);
        const std::int16_t failed = files_.Pl_LoadFailed;
        files_ = before;
        files_.Pl_LoadFailed = failed;
        return ok;
    }
    if (!Lp_Save_exp(*project_, ctx)) {
        const std::int16_t failed = files_.Pl_LoadFailed;
        files_ = before;
        files_.Pl_LoadFailed = failed;
        return false;
    }
    setNamesOf(file);
    rememberSaved(file.string());
    return true;
}

void ProjectSession::backupAfterAction() {
    if (files_.Pl_StampUnread != 0 || s_.backupDir.empty()) return;
    RunBackupOptions backup;
    backup.backupDir = s_.backupDir;
    backup.instance = s_.backupInstance;
    backup.kept = s_.settings.RunBackupsKept;
    backup.freeSpace = s_.freeSpace;
    SaveContext ctx = saveContext();
    // Never throws; a copy that cannot be written is no reason to lose the results.
    if (BackupBeforeRun(*project_, ctx, backup, pendingInput_, s_.run.clock().now())) {
        copyNames_[2] = copyNames_[1];
        copyNames_[1] = copyNames_[0];
        copyNames_[0] = {true, lineage_};
    }
}

void ProjectSession::actionEnded() {
    if (!std::exchange(backupPending_, false)) return;
    backupAfterAction();
}

bool ProjectSession::UseStandardYearSite(int svebyNr, int year) {
    if (!s_.climate) return false;
    ClimateState& c = project_->climate;
    const std::int16_t oldNr = c.tables.Kl_SvebyNr, oldYear = c.standardYear.Kl_SvebyYear;
    const std::string oldName = c.standardYear.Ks_SvebySiteName;
    c.tables.Kl_SvebyNr = static_cast<std::int16_t>(svebyNr);
    c.standardYear.Kl_SvebyYear = static_cast<std::int16_t>(year);
    c.standardYear.Ks_SvebySiteName = c.standardYear.SvebySites.SiteName(svebyNr, year);
    if (LoadProjectClimate(c, *s_.climate, c.tables.Kl_SiteNr)) return true;
    c.tables.Kl_SvebyNr = oldNr;
    c.standardYear.Kl_SvebyYear = oldYear;
    c.standardYear.Ks_SvebySiteName = oldName;
    return false;
}

void ProjectSession::writeSolarCellTable() {
    const std::string& text = project_->run.SolarCells.YearTable;
    if (text.empty()) return;
    const fs::path folder = s_.userDataDir.empty() ? UserDataFolder() : s_.userDataDir;
    const fs::path file = folder / kCollectedSolarFile;
    // The table is a by-product: a folder that cannot take it is told, and
    // the calculation's results stand.
    try {
        std::error_code ec;
        fs::create_directories(folder, ec);
        WriteFileAtomic(file, std::string_view(text));
    } catch (const std::exception& e) {
        const std::string lead = s_.text ? s_.text(9413) : "Solcellstabellen kunde inte skrivas: ";
        s_.run.Notice("SolarCellTable", lead + file.string() + " (" + e.what() + ")", false, MessageIcon::Warning);
    }
}

RunOutcome ProjectSession::Calculate(const std::string& changedInput, int times) {
    options_.Ps_ChangedInput = changedInput;
    DriverArguments args;
    // The project's schedules live in the settings' schedule group (the
    // project reader and the default input sets fill it); each run reads the
    // group as it is now, since an editor may have replaced it.
    args.schedules = &s_.settings.GS();
    args.options = options_;
    args.showPrimHeatTemp = heatProductionDiagram_;
    args.resultsCollected = project_->results.DetailResultsDone;
    RunOutcome out;
    const Action action(*this);
    for (int i = 0; i < times; ++i) {
        // Results outside physics are no results, whatever brought them
        // there: judged before anyone reads them.
        out = JudgeRun(*project_, args.options, s_.run, s_.driver(*project_, s_.run, args));
        if (!out.ok) break;
        writeSolarCellTable();
        // The action's end backs up the state its runs calculated.
        if (!suppressBackups_) {
            backupPending_ = true;
            pendingInput_ = changedInput;
        }
    }
    return out;
}

bool ProjectSession::ShowRestorePos() const {
    std::error_code ec;
    if (s_.backupDir.empty() || !copyNames_[1].known || copyNames_[1].lineage != lineage_) return false;
    fs::create_directories(s_.backupDir, ec);
    return fs::is_regular_file(RunBackupRotation(s_.backupDir, s_.backupInstance)[1], ec);
}

void ProjectSession::AdoptUnfinishedBackups(const std::vector<int>& instances) {
    if (s_.backupDir.empty()) return;
    bool adopted = false;
    for (auto it = instances.rbegin(); it != instances.rend(); ++it) {
        if (!adopted) {
            adopted = AdoptRunBackups(s_.backupDir, *it, s_.backupInstance);
            continue;
        }
        // Older ones are kept where a later start finds an instance's copies.
        if (*it != 0) AdoptRunBackups(s_.backupDir, *it, 0);
    }
}

int ProjectSession::ResumeCopy() const {
    if (s_.backupDir.empty()) return 0;
    std::error_code ec;
    return fs::is_regular_file(RunBackupRotation(s_.backupDir, s_.backupInstance)[0], ec) ? 1 : 0;
}

void ProjectSession::EndBackups() {
    if (!s_.backupDir.empty()) AdoptRunBackups(s_.backupDir, s_.backupInstance, 0);
}

bool ProjectSession::RestoreBackUp(int n) {
    std::error_code ec;
    fs::create_directories(s_.backupDir, ec);
    bool restored = false;
    if (const auto file = RunBackupFile(s_.backupDir, n, s_.backupInstance)) {
        if (fs::is_regular_file(*file, ec)) {
            auto work = std::make_unique<KD7module>(*project_);
            EditingState editing;
            if (readProject(*file, *work, editing)) {
                replaceProject(std::move(work));
                editing_.Pl_GraphicActive = editing.Pl_GraphicActive;
                // Undo within the open project changes its values only: it
                // keeps the file it was last saved to. A copy of another
                // project comes back under that project's names, so a save
                // never puts one project's input into another's file.
                const CopyNames& c = copyNames_[static_cast<std::size_t>(n - 1)];
                if (!c.known || c.lineage != lineage_) {
                    if (const auto names = ReadRunBackupNames(*file)) {
                        files_.Ps_AktuelProjectFile = names->projectFile;
                        files_.Ps_ProjectPath = names->projectPath;
                        files_.Ps_ProjectFileName = names->projectFileName;
                        files_.Ps_LoadedFileName = names->loadedFileName;
                        files_.Ps_LoadedFileNote = names->loadedFileNote;
                        // A project with a file enters the recent list as an opened one does.
                        if (!isUnsavedName(names->projectFile) && fs::path(names->projectFile).is_absolute())
                            s_.settings.SetMemory(names->projectFile);
                    }
                    if (c.known) lineage_ = c.lineage;
                    else beginLineage();
                }
                // The restored input is not what the project file holds.
                SetChangeTime();
                restored = true;
            }
        } else {
            s_.ui.message(TextWith(s_.text, 11196, "Hittar ej filen %1", {file->string()}), kFileMessageTitle);
        }
    }
    s_.ui.busyPointer(true);
    options_.Ps_RunCause = "Restore oldrun";
    Calculate("Återställning", 2);
    s_.ui.busyPointer(false);
    files_.Pl_StampUnread = 0;
    return restored;
}

bool ProjectSession::RestoreRunCopy(const fs::path& copy) {
    auto work = std::make_unique<KD7module>(*project_);
    EditingState editing;
    if (!readProject(copy, *work, editing)) return false;
    replaceProject(std::move(work));
    beginLineage();
    editing_.Pl_GraphicActive = editing.Pl_GraphicActive;
    // The restored input is not what the project file holds.
    SetChangeTime();
    struct Suppressed {
        bool& flag;
        ~Suppressed() { flag = false; }
    } suppressed{suppressBackups_};
    suppressBackups_ = true;
    s_.ui.busyPointer(true);
    Calculate("Restore oldrun", 2);
    s_.ui.busyPointer(false);
    return true;
}

bool ProjectSession::QueryClose() {
    if (!Changed()) return true;
    auto t = [this](int n) { return s_.text ? s_.text(n) : std::string(); };
    // After a save that failed the question says so: Yes tries again, No
    // ends without saving, Cancel stays in the program.
    bool failed = false;
    for (;;) {
        const std::string question = failed ? t(210) : t(211) + "\n\n" + t(212) + "\n\n" + t(213);
        const int answer = s_.ui.ask(question, kFileMessageTitle, Buttons::YesNoCancel, AnswerNo, MessageIcon::Question);
        if (answer == AnswerNo) return true;
        if (answer != AnswerYes) return false;
        if (!isUnsavedName(files_.Ps_AktuelProjectFile) && !isUnsavedName(files_.Ps_ProjectPath)) {
            files_.Pl_SaveTarget = 0;
            SaveContext ctx = saveContext();
            if (Lp_Save_exp(*project_, ctx)) return true;
            failed = true;
            continue;
        }
        FileChoice c;
        c.mode = FileChoice::Mode::Save;
        c.title = t(216);
        c.filter = t(214);
        c.folder = s_.settings.Adress().Project()->Dir;
        c.suggestedName = files_.Ps_ProjectFileName;
        const auto file = s_.ui.chooseFile(c);
        // A cancelled file dialog saves nothing and keeps the program open.
        if (!file) return false;
        // An empty name asks the question again.
        if (file->empty()) continue;
        fs::path target = *file;
        if (!IsProjectName(target)) target += ".kd7";
        if (SaveAsFile(target)) return true;
        failed = true;
    }
}

}  // namespace kd7
