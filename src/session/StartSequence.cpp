// The start of the program as a state machine.
#include "session/StartSequence.h"

#include "settings/startup/StartChoices.h"

#include "base/Texts.h"
#include "climate/ClimatInfoClass.h"
#include "climate/ClimateLibClass.h"
#include "climate/sites/LoadClimateBySite.h"
#include "session/ProjectSession.h"
#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/Folders.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"
#include "settings/folders/Adress.h"
#include "settings/language/Language.h"
#include "settings/folders/OpenFileAtNear.h"
#include "settings/startup/ProgramBackup_Class.h"
#include "settings/ProgramSettings.h"
#include "settings/Register.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace fs = std::filesystem;

namespace {

std::string Trimmed(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r' || s[b - 1] == '\n')) --b;
    return std::string(s.substr(a, b - a));
}

}  // namespace

std::optional<StandardBuildingNames> ReadStartIni(const fs::path& folder) {
    const auto found = FindFileIgnoreCase(folder, "KD7start.ini");
    if (!found) return std::nullopt;
    std::string bytes;
    try {
        bytes = ReadFileText(*found);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!IsValidUtf8(bytes)) bytes = Cp1252ToUtf8(bytes);
    const auto items = InputItems(bytes);
    if (items.size() < 6) return std::nullopt;
    StandardBuildingNames out;
    for (std::size_t i = 0; i < 3; ++i) {
        out.names[i] = items[2 * i];
        const std::string file = items[2 * i + 1];
        if (!file.empty()) out.files[i] = found->parent_path() / PathFromStored(file);
    }
    return out;
}

StartCommand ParseStartCommand(std::string_view commandLine) {
    StartCommand c;
    const std::string trimmed = Trimmed(commandLine);
    if (trimmed.empty()) return c;
    if (ToLowerUtf8(trimmed) == "reset") {
        c.kind = StartCommand::Reset;
        return c;
    }
    std::string file;
    for (char ch : trimmed)
        if (ch != '"') file += ch;
    c.kind = StartCommand::File;
    c.file = PathFromStored(Trimmed(file));
    return c;
}

const std::vector<std::pair<int, const char*>>& StartWindowDefaultTexts() {
    static const std::vector<std::pair<int, const char*>> texts = {
        {4354, "Avsluta KD7"},
        {4355, "Steg i sekvens"},
        {4356, "Visa inte denna meny vid start"},
        {4357, "Nytt projekt"},
        {4358, "Filen"},
        {4359, " kan ej hittas! Som startvärden används inbyggd kontortyp."},
        {4361, "typkontor"},
        {4362, "typbostad"},
        {4363, "typskola"},
        {4364, "senaste sparade"},
        {4365, "kontorstyp"},
        {4366, "öppna projekt"},
        {4367, "Välj typhus att starta simuleringen med genom att klicka på någon av ovanstående val"},
    };
    return texts;
}

DecimalSignCheck CheckDecimalSign(std::string_view sign) {
    if (sign == ".") return DecimalSignCheck::Fine;
    if (sign == ",") return DecimalSignCheck::Ask;
    return DecimalSignCheck::AskAndTellUnknown;
}

VersionCaptions VersionTexts(int editionYear, int major, int minor, int revision, std::string_view buildNote,
                             std::string_view updateText) {
    const std::string year = std::to_string(editionYear), rev = std::to_string(revision), note(buildNote);
    if (minor == 0) return {"Version " + year + "Beta:" + rev, "Testutgåva, skapad " + note};
    if (minor == 999) return {"Version " + year + "Alfa:" + rev, "Intern förversion, skapad " + note};
    return {"Version " + std::to_string(major) + ":" + std::to_string(minor) + ":" + rev,
            updateText.empty() ? "Skapad " + note : std::string(updateText)};
}

PriceAdvanced InitPrices() {
    PriceAdvanced p;
    p.TaxeSystem = 0;
    p.SetValue(1.0f, 0);
    return p;
}

std::optional<std::string> BuildingSizeRefusal(const BuildingInput& b, const kd7::Texts& text) {
    // Summed as the envelope editors store the areas, in single precision:
    // 0.1 m2 held as a float lies just above 0.1 and is accepted.
    float size = b.Bv_Roof(0);
    for (int j = 0; j <= 3; ++j) size += b.Bv_Wall(j, 0);
    if (static_cast<double>(size) >= 0.1) return std::nullopt;
    // The area as the user entered it, without the float's trailing digits.
    return text(408) + NumberText(std::round(static_cast<double>(size) * 1000) / 1000) + " m²\n" + text(409);
}

std::string ProjectTitleOf(const std::string& projectFile, bool fromFile, const kd7::Texts& text) {
    if (!fromFile) return text(222);
    std::error_code ec;
    const fs::path file = PathFromStored(projectFile);
    if (projectFile.empty() || !fs::exists(file, ec)) return text(1191);
    return file.filename().string();
}

StartSequence::StartSequence(StartServices services) : s_(std::move(services)) {}

std::string StartSequence::text(int n) const { return s_.settings.Language().Strings(n); }

void StartSequence::progress(std::string_view t) {
    if (s_.view && RunMode == 0) s_.view->progress(t);
}

StartSequence::Phase StartSequence::Load(std::string_view commandLine) {
    if (phase_ != Phase::Idle) return phase_;
    commandLine_ = std::string(commandLine);
    return phase_ = loadSteps(true);
}

StartSequence::Phase StartSequence::Restart() {
    if (phase_ != Phase::WaitingForTimer && phase_ != Phase::WaitingForChoice) return phase_;
    return phase_ = loadSteps(false);
}

bool StartSequence::reset() {
    // Only this program's own settings go: its registry key and its
    // settings file; the user sees the list before saying yes.
    const fs::path ini = s_.settings.Environment().currentDir / "KD7.INI";
    const bool swedish = ToLowerUtf8(s_.settings.Environment().locale.Language) == "svenska";
    std::string question = swedish ? "Vill du ta bort inställningarna för programmet och sätta dom till standard?"
                                   : "Do you want to delete the settings for the program and set them to default?";
    question += "\n\n";
    if (const Registry* registry = s_.settings.Environment().registry)
        question += SettingsPlace(*registry, Register::ProgramKey) + "\n";
    question += ini.string();
    if (s_.ui.ask(question, "KD7", Buttons::YesNo, AnswerNo, MessageIcon::Question) != AnswerYes) return false;
    s_.settings.Reg().DeleteRegKey(Register::HKEY_CURRENT_USER, Register::ProgramKey);
    std::error_code ec;
    fs::remove(ini, ec);
    return true;
}

StartSequence::Phase StartSequence::loadSteps(bool first) {
    RunMode = 0;
    std::error_code ec;
    // The program's own per-user folders.
    fs::create_directories(s_.userDataDir, ec);
    if (!s_.tempDir.empty()) fs::create_directories(s_.tempDir, ec);

    if (first) {
        s_.backup.StartProgram();
        // The resume offers the project of the instance that ended abnormally.
        s_.session.AdoptUnfinishedBackups(s_.backup.UnfinishedInstances);
        command_ = ParseStartCommand(commandLine_);
        if (command_.kind == StartCommand::Reset) {
            if (reset()) {
                RunMode = -99;
                return Phase::Ended;
            }
            command_ = {};
        }
        if (command_.kind == StartCommand::File && !fs::is_regular_file(command_.file, ec)) {
            std::string t = "Cant find the file\r";
            for (unsigned char ch : command_.file.string()) t += std::string(1, static_cast<char>(ch)) + "(" + std::to_string(ch) + ")";
            s_.ui.message(t);
        }
        const std::string fileArgument = command_.kind == StartCommand::File ? command_.file.string() : std::string();
        if (!s_.settings.Initialize(fileArgument, s_.firstStart)) {
            RunMode = -99;
            return Phase::Ended;
        }
        if (s_.settings.CheckVersionStatus == 1 && s_.updateCheck) s_.updateCheck();
    }

    // Built-in texts for every start-window number the language lacks.
    auto& lang = s_.settings.Language();
    for (const auto& [n, t] : StartWindowDefaultTexts())
        if (lang.Strings(n) == "<" + std::to_string(n) + ">") lang.SetStrings(n, t);

    // The restore item resumes the interrupted project after a run that
    // ended without a normal exit (its running marker was left) and a backup
    // in the data folder. After a normal exit it is not offered: the backups
    // are reached through the restore of earlier runs.
    menu_ = StartMenu{};
    menu_.afterAbnormalEnd = s_.backup.PreviousRunUnfinished;
    menu_.restoreEnabled = menu_.afterAbnormalEnd && s_.session.ResumeCopy() != 0;

    // The standard buildings: KD7start.ini beside the program, then in the
    // settings folder; the later one found wins.
    std::optional<StandardBuildingNames> names = ReadStartIni(PathFromStored(s_.settings.ProgramDir));
    if (auto second = ReadStartIni(PathFromStored(s_.settings.IniDir)); second) names = second;
    for (int i = 0; i < 3; ++i) {
        StandardBuilding& b = s_.session.standardBuildings[static_cast<std::size_t>(i)];
        if (names && !names->files[static_cast<std::size_t>(i)].empty()) {
            b.name = names->names[static_cast<std::size_t>(i)];
            b.path = names->files[static_cast<std::size_t>(i)];
        } else {
            b = {};
        }
        menu_.captions[static_cast<std::size_t>(i)] =
            names && !names->names[static_cast<std::size_t>(i)].empty() ? names->names[static_cast<std::size_t>(i)]
                                                                       : text(4361 + i);
    }
    menu_.captions[StartLatest] = text(4364);
    menu_.captions[StartOpen] = text(4366);
    menu_.captions[StartReset] = text(4394);
    menu_.captions[StartRestore] = menu_.afterAbnormalEnd ? text(4396) : text(4395);
    menu_.latest = s_.settings.ProjectFileMemory(1);

    if (first && !started_) {
        started_ = true;
        if (!initProgram()) return Phase::Ended;
    }

    if (command_.kind == StartCommand::File) return finish();
    if (s_.settings.WorkingMode != 0) {
        static constexpr std::int32_t kModes[] = {3, 1, 6};
        if (s_.settings.WorkingMode >= 1 && s_.settings.WorkingMode <= 3)
            s_.settings.Precentation_Mode_G = kModes[s_.settings.WorkingMode - 1];
        SetMode = 0;
        return finish();
    }
    if (s_.view) s_.view->stepCaption(text(4355) + " II:2745");
    return Phase::WaitingForTimer;
}

void StartSequence::useChosenClimateFolder() {
    // A climate folder the user pointed out (the options, the site window's
    // locator) is read from in every later start, so that a project saved on
    // a site of it opens on that site; the program's own folder otherwise.
    ClimateLoadContext* climate = s_.session.services().climate;
    const auto& chosen = s_.settings.Adress().Climate();
    if (!climate) return;
    // The list of numbered climate files, which the loader reads from the
    // climate entry's information file when a site's file is missing.
    climate->climatInfo = s_.settings.ClimatInfo();
    climate->infoFile.clear();
    if (chosen && !chosen->Dir.empty() && !chosen->InfoFileName.empty() && chosen->InfoFileName != "-")
        climate->infoFile = PathFromStored(chosen->Dir) / PathFromStored(chosen->InfoFileName);
    if (!chosen || chosen->Dir.empty()) return;
    Adress shipped;
    shipped.reset(s_.settings.ProgramDir);
    if (chosen->Dir == shipped.Climate()->Dir) return;
    if (const fs::path folder = PathFromStored(chosen->Dir); IsFolder(folder)) climate->climateDir = folder;
}

StartSequence::Phase StartSequence::TimerFired() {
    if (phase_ != Phase::WaitingForTimer) return phase_;
    if (s_.view) {
        s_.view->showMenu(menu_);
        s_.view->stepCaption(text(4355) + " III:6339");
    }
    return phase_ = Phase::WaitingForChoice;
}

StartSequence::Phase StartSequence::Choose(int item) {
    if (phase_ != Phase::WaitingForChoice) return phase_;
    SetMode = static_cast<std::int16_t>(item);
    if (item == StartReset) {
        if (reset()) {
            RunMode = -99;
            return phase_ = Phase::Ended;
        }
        return phase_;
    }
    return phase_ = finish();
}

bool StartSequence::initProgram() {
    auto& settings = s_.settings;
    // Printers in the system's order, at most 513.
    printers_.clear();
    defaultPrinter_ = 0;
    if (s_.printers) {
        const std::string def = s_.defaultPrinter ? s_.defaultPrinter() : std::string();
        for (const std::string& p : s_.printers()) {
            if (printers_.size() > 512) break;
            if (p == def) defaultPrinter_ = static_cast<std::int16_t>(printers_.size());
            printers_.push_back(p);
        }
    }
    progress(text(1415));
    if (!decimalSignAccepted()) return false;
    progress(text(1422));
    progress(text(1423));
    referenceReport_ = ReadReferenceDescriptions(settings, s_.references, RunMode, s_.fileSearch);
    // The reading is over: its last step must not stay on the status line.
    if (s_.fileSearch && RunMode == 0) s_.fileSearch->SetStatus({});
    readHeatPlantData();
    readClimateLibraries();
    useChosenClimateFolder();
    if (settings.DontUseReg == 0) settings.Transfer_FromTo_Reg("Save");
    progress(text(1440));
    settings.NewStart = -1;
    prices_ = InitPrices();
    // The project the program holds until the user chooses one: never shown
    // as the user's work, so it leaves no run copy for the undo item.
    s_.session.StartProject(KindStandard);
    return true;
}

bool StartSequence::decimalSignAccepted() {
    const std::string sign = s_.settings.Environment().locale.DecimalSign;
    const DecimalSignCheck check = CheckDecimalSign(sign);
    if (check == DecimalSignCheck::Fine) return true;
    // The sign between typographic apostrophes, as the question shows it.
    const std::string question =
        text(1416) + "\u2019" + sign + "\u2019\n" + text(1417) + "\n" + text(1418);
    if (s_.ui.ask(question, text(1419), Buttons::YesNo, AnswerYes, MessageIcon::Question) != AnswerYes) {
        // The start ends here: nothing is read and no project is made.
        RunMode = -99;
        return false;
    }
    if (check == DecimalSignCheck::AskAndTellUnknown)
        s_.ui.message(text(1420) + "\n\n" + text(1421), text(1419), MessageIcon::Information);
    return true;
}

void StartSequence::FollowLanguageHeatPlants() {
    const fs::path dir = PathFromStored(s_.settings.Adress().DirName("HeatPlant"));
    const auto shipped = FindFileIgnoreCase(dir, HeatPlantDataFileName(s_.settings.Language().DefinedLanguage()));
    if (!shipped) return;
    HeatPlantReadOptions o;
    o.fileName = shipped->filename().string();
    o.decimalSign = s_.settings.DecimalSign.empty() ? "." : s_.settings.DecimalSign;
    o.texts = [this](int n) { return text(n); };
    PrimEnergyData read;
    if (read.ReadFile(*shipped, s_.ui, o).ok) {
        s_.heatPlants = std::move(read);
        heatPlantRead_ = true;
    }
}

void StartSequence::readClimateLibraries() {
    // The reference climates of the climate data window (ASHRAE design
    // values, energy statistics, average years); a list whose file is
    // missing stays empty, and the start goes on.
    Adress& adr = s_.settings.Adress();
    auto lib = std::make_shared<ClimateLibClass>();
    const std::pair<const char*, int (ClimateLibClass::*)(const fs::path&)> lists[] = {
        {"Ashrae", &ClimateLibClass::LoadAshraeFromFile},
        {"Energy", &ClimateLibClass::LoadEnergyFromFile},
        {"AverageYear", &ClimateLibClass::LoadAverageYearFromFile}};
    for (const auto& [entry, load] : lists) {
        const std::string name = adr.FileName(entry);
        if (name.empty()) continue;
        // Their own folder, else beside the climate files.
        for (const char* folder : {entry, "Climate"}) {
            const fs::path dir = PathFromStored(adr.DirName(folder));
            if (dir.empty()) continue;
            if (const auto file = FindFileIgnoreCase(dir, name); file && IsFile(*file)) {
                ((*lib).*load)(*file);
                break;
            }
        }
    }
    // The list of numbered climate files starts empty; the climate loader
    // fills it from the information file when it cannot find a site.
    s_.settings.SetClimateLibraries(std::move(lib), std::make_shared<ClimatInfoClass>());
}

void StartSequence::readHeatPlantData() {
    heatPlantRead_ = false;
    std::string title = TextOrDefault([this](int n) { return text(n); }, 14138, "Primärenergidata");
    OpenFileResult found;
    // The shipped files carry the language's name ("Data Svenska.KD7HPData");
    // only when none is found does the file search look further and ask.
    const fs::path dir = PathFromStored(s_.settings.Adress().DirName("HeatPlant"));
    if (auto shipped = FindFileIgnoreCase(dir, HeatPlantDataFileName(s_.settings.Language().DefinedLanguage()))) {
        found.status = 1;
        found.opened = true;
        found.path = *shipped;
    } else {
        try {
            found = OpenFileAtNear(s_.settings, "HeatPlant", "INPUT", title, s_.fileSearch);
        } catch (const std::exception& e) {
            s_.ui.message(text(4397) + "\n" + e.what(), text(1444), MessageIcon::Warning);
            return;
        }
    }
    if (found.status == 1 && found.opened) {
        HeatPlantReadOptions o;
        o.fileName = found.path.filename().string();
        o.decimalSign = s_.settings.DecimalSign.empty() ? "." : s_.settings.DecimalSign;
        o.texts = [this](int n) { return text(n); };
        heatPlantRead_ = s_.heatPlants.ReadFile(found.path, s_.ui, o).ok;
        if (heatPlantRead_) return;
    }
    // The start goes on: the heat-supply units keep their built-in defaults.
    s_.ui.message(text(4397), text(1444), MessageIcon::Warning);
}

bool StartSequence::openChoice() {
    auto& session = s_.session;
    std::error_code ec;
    switch (SetMode) {
        case StartOffice:
        case StartDwelling:
        case StartSchool: {
            StandardBuilding& b = session.standardBuildings[static_cast<std::size_t>(SetMode)];
            if (!b.name.empty() && !fs::is_regular_file(b.path, ec)) {
                s_.ui.message(text(4358) + b.path.string() + text(4359));
                b = {};
            }
            session.NewStandardBuilding(SetMode + 1);
            break;
        }
        case StartLatest:
            session.OpenRecent(1);
            break;
        case StartRestore:
            s_.settings.NewStart = 0;
            session.RestoreBackUp(menu_.afterAbnormalEnd ? std::max(session.ResumeCopy(), 1) : 1);
            break;
        default:
            // A cancelled dialog changes nothing: the start menu stays.
            return session.Open();
    }
    return true;
}

StartSequence::Phase StartSequence::finish() {
    auto& session = s_.session;
    // Opening, the start's calculations and the activation are one action.
    const ProjectSession::Action action(session);
    std::error_code ec;
    bool fromFile = false;
    if (command_.kind == StartCommand::File) {
        if (!fs::is_regular_file(command_.file, ec)) {
            // The default project stays open: a wrong name on the command
            // line must not leave the program without a main window.
            s_.ui.message(text(3600) + command_.file.string() + text(3601));
        } else if (session.OpenFile(command_.file, false)) {
            s_.settings.SetMemory(command_.file.string());
            fromFile = true;
        } else {
            session.NewProject(KindStandard);
        }
    } else {
        if (!openChoice()) {
            if (s_.view) s_.view->showMenu(menu_);
            return Phase::WaitingForChoice;
        }
        // A project read from a file is titled by its file, not as untitled.
        fromFile = SetMode >= StartLatest && SetMode != StartReset;
    }
    // The last of the start's calculations is the activation's own.
    if (s_.calculations > 1) session.Calculate("Starting KD7", s_.calculations - 1);
    s_.settings.NewStart = 0;
    activate(fromFile);
    return Phase::Done;
}

void StartSequence::activate(bool fromFile) {
    auto& session = s_.session;
    auto say = [this](int n) { return text(n); };
    activated_ = false;
    if (auto refused = BuildingSizeRefusal(session.project().building, say)) {
        // The project stays open as it is; the user enters the areas first.
        s_.ui.message(*refused, {}, MessageIcon::Information);
        return;
    }
    projectTitle_ = ProjectTitleOf(session.files().Ps_AktuelProjectFile, fromFile, say);
    if (s_.calculations > 0) session.Calculate("AktivateProjGrunden 2", 1);
    activated_ = true;
}

}  // namespace kd7
