// The start-up steps of the settings object and the language choice.
#include "base/Texts.h"
#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/Folders.h"
#include "platform/UserDialogs.h"
#include "platform/WordedError.h"
#include "settings/language/ShownLanguage.h"
#include "settings/Register.h"
#include "settings/ProgramSettings.h"
#include "settings/folders/Adress.h"
#include "settings/CopySizeClass.h"
#include "settings/language/Language.h"
#include "settings/PrinterProp.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>

namespace kd7 {

namespace {

// Joins a message and a file name with one blank at each joint.
std::string Around(std::string_view before, std::string_view name, std::string_view after) {
    std::string s(before);
    if (!s.empty() && s.back() != ' ') s += ' ';
    s += name;
    if (!after.empty() && after.front() != ' ') s += ' ';
    s += after;
    return s;
}

std::string FileDate(const std::filesystem::path& p) {
    std::error_code ec;
    auto t = std::filesystem::last_write_time(p, ec);
    if (ec) return {};
    auto sys = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        t - std::filesystem::file_time_type::clock::now() + std::chrono::system_clock::now());
    std::time_t tt = std::chrono::system_clock::to_time_t(sys);
    std::tm tm{};
    localtime_r(&tt, &tm);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return buf;
}

// The standard analyses' names in the language the settings hold now
// (texts 14486 to 14492), the built-in ones where it has none.
using StandardFavouriteNames = std::array<std::string, ProgramSettings::TotalAnalys_StdFav_Ant>;
StandardFavouriteNames StandardFavouriteNamesOf(const Language& language) {
    const Texts raw = [&language](int n) { return language.Strings(n, true); };
    StandardFavouriteNames names;
    for (int k = 0; k < ProgramSettings::TotalAnalys_StdFav_Ant; ++k)
        names[static_cast<std::size_t>(k)] = TextOrDefault(raw, 14486 + k, ProgramSettings::TotalAnalys_StdFav_Name(k));
    return names;
}

// After a language was read: a favourite that stands for a standard
// analysis under its standard name (the built-in one, or the one the
// language read before gave it) takes the name of the language now read.
// A favourite the user named keeps its name.
void NameStandardFavourites(ProgramSettings& s, const StandardFavouriteNames& before) {
    const StandardFavouriteNames now = StandardFavouriteNamesOf(s.Language());
    const int count = std::clamp<int>(s.TotalAnalys_Fav_ant, 0, 256);
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < ProgramSettings::TotalAnalys_StdFav_Ant; ++k) {
            if (s.TotalAnalys_Fav_File(i) != ProgramSettings::TotalAnalys_StdFav_File(k)) continue;
            std::string& name = s.TotalAnalys_Fav_Name(i);
            if (name == ProgramSettings::TotalAnalys_StdFav_Name(k) || name == before[static_cast<std::size_t>(k)])
                name = now[static_cast<std::size_t>(k)];
        }
}

}  // namespace

std::string StartupWindows::FirstWindow(ProgramSettings& settings) {
    auto& lang = settings.Language();
    auto choice = settings.ui().choose(lang.LStrings(29) + " " + settings.ProgramDir + "?", lang.LStrings(10),
                                       {lang.LStrings(31), lang.LStrings(37)}, 0);
    return choice && *choice == 1 ? "End" : "Start";
}

std::string StartupWindows::IniFileselector(ProgramSettings& settings, const std::vector<std::string>& candidates) {
    auto& lang = settings.Language();
    auto choice = settings.ui().choose(lang.LStrings(41), lang.LStrings(42), candidates, 0);
    return std::to_string(choice.value_or(0));
}

bool ProgramSettings::Initialize(std::string_view commandLine, StartupWindows* windows) {
    StartupWindows standard;
    if (!windows) windows = &standard;
    bool reset = false;
    bool ended = false;
    bool firstWindowShown = false;
    std::int32_t iniForce = 0;
    std::string firstDate;
    auto& reg = Reg();
    const std::filesystem::path currentDir = env_.currentDir;

    // Each step reports its own error and lets the user end the program.
    auto step = [&](int n, auto&& work) -> bool {
        if (ended) return false;
        try {
            work();
            return !ended;
        } catch (const std::exception& e) {
            std::string text;
            const std::string reason = ReasonIn(e, Texts{[this](int t) { return language_->Strings(t); }});
            if (ShowsSwedish(*language_))
                text = "Fel vid start av program steg " + std::to_string(n) + " (" + reason + ") . Vill du fortsätta?";
            else
                text = "There is an error(" + reason + ") in reading reg step " + std::to_string(n) +
                       ". Do you whant to continue?";
            if (ui().ask(text, "ERROR", Buttons::YesNo, AnswerYes, MessageIcon::Critical) != AnswerYes) {
                ended = true;
                return false;
            }
            return true;
        }
    };

    if (!step(1, [&] { StartLogAndReset(commandLine, reg, reset); }))
        return false;

    if (!step(2, [&] {
            if (!reset) return;
            std::error_code ec;
            std::filesystem::remove(currentDir / "KD7.INI", ec);
        }))
        return false;

    if (!step(3, [&] {
            ReadStartFolders(reg, currentDir, firstDate, iniForce, firstWindowShown, ended, windows);
        }))
        return false;

    if (!step(4, [&] { FindLanguageFile(); }))
        return false;

    if (!step(5, [&] { ChooseSettingsFile(reg, currentDir, iniForce, windows); }))
        return false;

    if (!step(6, [&] { ReadSettingsFile(firstDate, firstWindowShown); }))
        return false;

    if (!step(7, [&] { LoadLanguage(); }))
        return false;

    return true;
}

// The command line kept, an unknown language logged, and the registry key removed on "RESET".
void ProgramSettings::StartLogAndReset(std::string_view commandLine, Register& reg, bool& reset) {
    CommandLine = std::string(commandLine);
    std::filesystem::path log = env_.userDataDir / "Language_Error.Err";
    std::error_code ec;
    std::string old;
    if (std::filesystem::is_regular_file(log, ec)) old = ReadFileText(log);
    std::filesystem::create_directories(env_.userDataDir, ec);
    // Only a language the program has no knowledge of is logged, as the
    // start window's flag does: a line at every start would grow the
    // log without end and tell nothing.
    const std::string known = ToUpperUtf8(language_->DefinedLanguage());
    if (!known.empty() && known != "SVENSKA" && known != "SWEDISH" && known != "ENGLISH" && known != "DEUTSCH")
        WriteFileAtomic(log, old + today() + " No knowledge of you language:" + language_->DefinedLanguage() + "\n");
    if (ToUpperUtf8(commandLine) == "RESET") {
        reg.DeleteRegKey(Register::HKEY_CURRENT_USER, Register::ProgramKey);
        reset = true;
    }
}

// The settings folder and the first start's date from the registry; the first-start window on the first start.
void ProgramSettings::ReadStartFolders(Register& reg, const std::filesystem::path& currentDir, std::string& firstDate,
                                       std::int32_t& iniForce, bool& firstWindowShown, bool& ended,
                                       StartupWindows* windows) {
    CheckNumSign();
    reg.Transfer_One_FromTo_Reg("Read", &firstDate, "String", "FirstDate");
    IniDir = PathToStored(currentDir);
    std::string stored;
    reg.Transfer_One_FromTo_Reg("Read", &stored, "String", "Ini_Dir");
    std::error_code ec;
    if (!stored.empty() && std::filesystem::is_directory(PathFromStored(stored), ec)) IniDir = stored;
    reg.Transfer_One_FromTo_Reg("Read", &iniForce, "Long", "Ini_Dir_Force");
    const std::string now = today();
    if (firstDate.empty()) {
        firstDate = now;
        firstWindowShown = true;
        if (windows->FirstWindow(*this) == "End") {
            ended = true;
            return;
        }
    }
    FirstDate = firstDate;
    resetAdress(ProgramDir);
    std::string iniDir2007 = IniDir;
    reg.Transfer_One_FromTo_Reg("Save", &iniDir2007, "String", "Ini_Dir2007");
    reg.Transfer_One_FromTo_Reg("Save", &iniForce, "Long", "Ini_Dir_Force2007");
    Transfer_FromTo_Reg("Save");
}

// The language file where the settings say, or asked for.
void ProgramSettings::FindLanguageFile() {
    auto& entry = *adress_->Language();
    std::string dir = adress_->DirName("Language");
    auto found = FindFileIgnoreCase(PathFromStored(dir), entry.FileName);
    if (!found) {
        WhereIsLanguagefiles();
    } else {
        language_->SetLanguage(entry.FileName, PathFromStored(dir));
    }
}

// Of two settings files, the one the user chooses.
void ProgramSettings::ChooseSettingsFile(Register& reg, const std::filesystem::path& currentDir,
                                         std::int32_t& iniForce, StartupWindows* windows) {
    const std::filesystem::path here = currentDir / "KD7.INI";
    const std::filesystem::path stored = PathFromStored(IniDir) / "KD7.INI";
    std::error_code ec;
    bool different = !std::filesystem::equivalent(currentDir, PathFromStored(IniDir), ec);
    if (!different || iniForce != 0) return;
    if (!std::filesystem::is_regular_file(here, ec) || !std::filesystem::is_regular_file(stored, ec)) return;
    std::vector<std::string> candidates = {
        language_->LStrings(43) + " " + PathToStored(currentDir) + "/KD7.INI  = " + FileDate(here),
        language_->LStrings(45) + " " + IniDir + "/KD7.INI  = " + FileDate(stored),
        language_->LStrings(47) + " " + IniDir + "/KD7.INI  = " + FileDate(stored) + " " +
            language_->LStrings(48),
    };
    std::string answer = windows->IniFileselector(*this, candidates);
    if (answer == "0") {
        IniDir = PathToStored(currentDir);
    } else if (answer == "2") {
        iniForce = 1;
    }
    std::string iniDir = IniDir;
    reg.Transfer_One_FromTo_Reg("Save", &iniDir, "String", "Ini_Dir");
    reg.Transfer_One_FromTo_Reg("Save", &iniForce, "Long", "Ini_Dir_Force");
}

// The settings file read, or new settings made and saved.
void ProgramSettings::ReadSettingsFile(const std::string& firstDate, bool firstWindowShown) {
    std::int16_t status = Load_ProgramImage_ADM(PathFromStored(IniDir) / "KD7.INI");
    if (status != 1) {
        const std::string chosen = language_->DefinedLanguage();
        NewSets(ProgramDir);
        // The language chosen in the first-start window outlives the
        // fresh defaults.
        if (firstWindowShown && !chosen.empty()) language_->SetDefinedLanguage(chosen);
        FirstDate = firstDate;
        Transfer_FromTo_Reg("Save");
        SaveIniFile(IniDir);
    }
    if (FirstDate.empty()) FirstDate = firstDate;
    // The folder the settings were read from stays the settings folder.
    adress_->Ini()->Dir = IniDir;
    auto& entry = *adress_->Language();
    if (entry.FileName.empty()) entry.FileName = "English.cod";
    if (!language_->DefinedLanguage().empty()) entry.FileName = language_->DefinedLanguage() + ".cod";
}

// The language read, from the settings' folder or the program's own.
void ProgramSettings::LoadLanguage() {
    const StandardFavouriteNames before = StandardFavouriteNamesOf(*language_);
    auto& entry = *adress_->Language();
    const std::filesystem::path dir = PathFromStored(adress_->DirName("Language"));
    std::string file = entry.FileName;
    std::int32_t loaded = language_->SetLanguage(file, dir);
    std::filesystem::path second;
    if (auto d = ResolvePathIgnoreCase(PathFromStored(ProgramDir), "Language")) second = *d;
    std::error_code ec;
    if (loaded == 0 && !second.empty() && !std::filesystem::equivalent(second, dir, ec)) {
        file = entry.FileName;
        loaded = language_->SetLanguage(file, second);
    }
    // Whatever kept the texts from loading, the user learns which file the
    // program wanted, even after a damaged file has told its own fault.
    if (loaded != 0) entry.FileName = file;
    else ui().message(Around(language_->LStrings(2), entry.FileName, language_->LStrings(3)));
    ResetBlanket();
    // The standard favourites were named before the language was read.
    NameStandardFavourites(*this, before);
}

void ProgramSettings::WhereIsLanguagefiles() {
    auto& entry = *adress_->Language();
    entry.FileName = "Svenska.cod";
    language_->SetLanguage(entry.FileName);
}

void ProgramSettings::SetDefinedLanguage(std::string_view name) {
    language_->SetDefinedLanguage(std::string(name));
    const std::string upper = ToUpperUtf8(name);
    std::string file;
    if (upper == "ENGLISH") file = "english.cod";
    else if (upper == "SVENSKA") file = "svenska.cod";
    else if (upper == "DEUTSCH") file = "deutsch.cod";
    else file = ToLowerUtf8(name) + ".cod";
    auto& entry = *adress_->Language();
    entry.FileName = file;
    const std::string dir = adress_->DirName("Language");
    const bool present = FindFileIgnoreCase(PathFromStored(dir), file).has_value();
    std::string used = file;
    const StandardFavouriteNames before = StandardFavouriteNamesOf(*language_);
    language_->SetLanguage(used, PathFromStored(dir));
    NameStandardFavourites(*this, before);
    const std::string path = dir + "/" + file;
    if (!present) {
        if (upper == "SVENSKA")
            ui().message("Kan inte hitta filen " + path + " som innehåller text strängar för KD7");
        else
            ui().message("Can't find the file " + path + " that's include the textstrings for KD7");
        return;
    }
    std::string languageString = file;
    std::string definedLanguage(name);
    Reg().Transfer_One_FromTo_Reg("Save", &languageString, "String", "LanguageString");
    Reg().Transfer_One_FromTo_Reg("Save", &definedLanguage, "String", "DefinedLanguage");
}

}  // namespace kd7
