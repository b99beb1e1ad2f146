#include "settings/folders/Adress.h"

#include "base/SubscriptError.h"
#include "platform/Errors.h"
#include "platform/Folders.h"
#include "platform/UserDialogs.h"
#include "settings/folders/IniFile.h"
#include "settings/language/Language.h"
#include "settings/Register.h"
#include "settings/ProgramSettings.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <vector>

namespace kd7 {

namespace {

std::string Slashed(std::string_view path) {
    std::string s(path);
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

std::string Trimmed(std::string_view s) {
    auto b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

// The path as it stands on this machine, its parts matched ignoring case
// (stored names carry any case, "Language" for the folder "language").
std::optional<std::string> Existing(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return path;
    std::filesystem::path p(path);
    if (!p.is_absolute()) return std::nullopt;
    auto found = ResolvePathIgnoreCase(p.root_path(), p.relative_path());
    if (found) return found->string();
    return std::nullopt;
}

struct NameRow {
    std::string_view name;
    Adress::Code code;
};

constexpr NameRow kDirNames[] = {
    {"Program", Adress::ProgramCode},       {"Ini", Adress::IniCode},
    {"Language", Adress::LanguageCode},     {"Reports", Adress::ReportsCode},
    {"Climate", Adress::ClimateCode},       {"ClimateKLM", Adress::ClimateKLMCode},
    {"Project", Adress::ProjectCode},       {"Material", Adress::MaterialCode},
    {"Window", Adress::WindowCode},         {"People", Adress::PeopleCode},
    {"Authority", Adress::AuthorityCode},   {"Ashrae", Adress::AshraeCode},
    {"Energy", Adress::EnergyCode},         {"TypeBuild", Adress::TypeBuildCode},
    {"HeatPlant", Adress::HeatPlantCode},   {"PrimEnergy", Adress::HeatPlantCode},
    {"TypeStart1", Adress::TypeStart1Code}, {"TypeStart2", Adress::TypeStart2Code},
    {"TypeStart3", Adress::TypeStart3Code}, {"ClimateControl", Adress::ClimateControlCode},
    {"AverageYear", Adress::AverageYearCode},
};

struct FileRow {
    std::string_view name;
    Adress::Code code;
    std::string_view extension;  // empty: the plain form
};

constexpr FileRow kFileNames[] = {
    {"Program", Adress::ProgramCode, ""},          {"ProgramIni", Adress::IniCode, ""},
    {"Language", Adress::LanguageCode, ""},        {"Reports", Adress::ReportsCode, ""},
    {"Climate", Adress::ClimateCode, ""},          {"ClimateKLM", Adress::ClimateKLMCode, ""},
    {"Project", Adress::ProjectCode, ""},          {"Material", Adress::MaterialCode, ".KDI"},
    {"Window", Adress::WindowCode, ".KDI"},        {"People", Adress::PeopleCode, ".KDI"},
    {"Authority", Adress::AuthorityCode, ".KDI"},  {"Ashrae", Adress::AshraeCode, ""},
    {"Energy", Adress::EnergyCode, ""},            {"TypeBuild", Adress::TypeBuildCode, ""},
    {"HeatPlant", Adress::HeatPlantCode, ".KD7HPData"},
    {"PrimEnergy", Adress::PrimenergyCode, ".KD7"},
    {"TypeStart1", Adress::TypeStart1Code, ".KD7"}, {"TypeStart2", Adress::TypeStart2Code, ".KD7"},
    {"TypeStart3", Adress::TypeStart3Code, ".KD7"}, {"ClimateControl", Adress::ClimateControlCode, ""},
    {"AverageYear", Adress::AverageYearCode, ""},
};

struct RegRow {
    Adress::Code code;
    std::string_view prefix;
};

constexpr RegRow kRegistryOrder[] = {
    {Adress::ProgramCode, "Program"},       {Adress::IniCode, "Ini"},
    {Adress::LanguageCode, "Language"},     {Adress::ReportsCode, "Reports"},
    {Adress::ClimateCode, "Climate"},       {Adress::ClimateKLMCode, "ClimateKLM"},
    {Adress::ScheduleCode, "Schedule"},     {Adress::ProjectCode, "Project"},
    {Adress::MaterialCode, "Material"},     {Adress::WindowCode, "Window"},
    {Adress::PeopleCode, "People"},         {Adress::AuthorityCode, "Authority"},
    {Adress::AshraeCode, "Ashrae"},         {Adress::EnergyCode, "Energy"},
    {Adress::TypeBuildCode, "TypeBuild"},   {Adress::HeatPlantCode, "HeatPlant"},
    {Adress::PrimenergyCode, "Primenergy"}, {Adress::TypeStart1Code, "TypeStart1"},
    {Adress::TypeStart2Code, "TypeStart2"}, {Adress::TypeStart3Code, "TypeStart3"},
    {Adress::ClimateControlCode, "ClimateControl"}, {Adress::AverageYearCode, "AverageYear"},
};

void CheckCode(int code) {
    if (code < 0 || code >= Adress::kCodes) SubscriptOutOfRange();
}

}  // namespace

// ---- AdressSpec ----

AdressSpec::AdressSpec() {
    std::error_code ec;
    Dir = Slashed(std::filesystem::current_path(ec).string());
}

std::shared_ptr<AdressSpec> AdressSpec::CopyOf() const {
    return std::make_shared<AdressSpec>(*this);
}

void AdressSpec::SetDir(std::string_view path) {
    std::string p = Slashed(path);
    for (std::size_t i = p.size(); i-- > 1;) {
        if (p[i] == '/') {
            Dir = p.substr(0, i);
            return;
        }
    }
}

int AdressSpec::filing(IniFile& file, int direction, const std::string& key) {
    std::string label = "AdressSpecClass:";
    int status = file.field(label, direction, "String", key);
    if (status == 1) {
        // Written with '/', read with either separator.
        std::string dir = Slashed(Dir);
        status = file.field(dir, direction, "String", "Dir");
        if (direction == 2) Dir = Slashed(dir);
    }
    if (status == 1) status = file.field(FileName, direction, "String", "FileName");
    if (status == 1) status = file.field(InfoFileName, direction, "String", "InfoFileName");
    if (status == 1) status = file.field(Update, direction, "Integer", "Update");
    return status;
}

void AdressSpec::FromTo_Reg(Register& registry, std::string_view direction, const std::string& prefix) {
    // The file name goes under "_InfoFilename" and the information-file name
    // under "_Filename": values already stored depend on this pairing.
    registry.Transfer_One_FromTo_Reg(direction, &FileName, "String", prefix + "_InfoFilename");
    registry.Transfer_One_FromTo_Reg(direction, &InfoFileName, "String", prefix + "_Filename");
    std::string dir = Slashed(Dir);
    registry.Transfer_One_FromTo_Reg(direction, &dir, "String", prefix + "_Dir");
    if (direction == "Read") Dir = Slashed(dir);
    std::int32_t update = Update;
    registry.Transfer_One_FromTo_Reg(direction, &update, "Long", prefix + "_Update");
    // A stored value beyond the flag's range leaves the flag as it was.
    if (update >= std::numeric_limits<std::int16_t>::min() && update <= std::numeric_limits<std::int16_t>::max())
        Update = static_cast<std::int16_t>(update);
}

std::string AdressSpec::Save(std::string_view name) const {
    return std::string(name) + "\t" + Dir + "\t" + FileName + "\t" + std::to_string(Update);
}

std::string AdressSpec::load(std::string_view line) {
    auto t1 = line.find('\t');
    if (t1 == std::string_view::npos) return "UnSpec";
    auto t2 = line.find('\t', t1 + 1);
    if (t2 == std::string_view::npos) return "UnSpec";
    Dir = Slashed(line.substr(t1 + 1, t2 - t1 - 1));
    auto t3 = line.find('\t', t2 + 1);
    if (t3 == std::string_view::npos) return "UnSpec";
    FileName = std::string(line.substr(t2 + 1, t3 - t2 - 1));
    std::string rest(line.substr(t3 + 1));
    try {
        Update = static_cast<std::int16_t>(std::clamp(std::stol(rest), -32768L, 32767L));
    } catch (const std::exception&) {
        Update = 0;
    }
    return std::string(line.substr(0, t1));
}

// ---- Adress ----

Adress::Adress() {
    for (int c = 0; c < kCodes; ++c) {
        auto e = std::make_shared<AdressSpec>();
        named_[static_cast<std::size_t>(c)] = e;
        list_[static_cast<std::size_t>(c)] = e;
    }
}

const AdressSpecPtr& Adress::named(Code code) {
    auto& slot = named_[static_cast<std::size_t>(code)];
    if (!slot) slot = std::make_shared<AdressSpec>();
    return slot;
}

const AdressSpecPtr& Adress::AressReg(int code) const {
    CheckCode(code);
    return list_[static_cast<std::size_t>(code)];
}

void Adress::Change(int code, AdressSpecPtr entry) {
    CheckCode(code);
    list_[static_cast<std::size_t>(code)] = entry;
    named_[static_cast<std::size_t>(code)] = std::move(entry);
}

std::int16_t Adress::reset(std::string_view path) {
    std::string p = Slashed(path);
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    // A folder as it is named on disk ("climate" for "Climate"): every
    // reader of the stored settings, not only DirName, then finds it.
    // The folders share their first parts: each is looked up once.
    FolderLookups looked;
    auto sub = [&p, &looked](std::string_view relative) {
        const std::filesystem::path base = PathFromStored(p), rel(relative);
        if (auto found = ResolvePathIgnoreCase(base, rel, &looked)) return PathToStored(*found);
        // The folder there with the part below it not (yet) made.
        if (auto first = ResolvePathIgnoreCase(base, *rel.begin(), &looked))
            return PathToStored(*first / rel.lexically_relative(*rel.begin()));
        return p + "/" + std::string(relative);
    };
    auto set = [&](Code c, std::string dir, std::string_view file, std::string_view info = {}, bool setInfo = false) {
        auto& e = *named(c);
        e.Dir = std::move(dir);
        e.FileName = std::string(file);
        if (setInfo) e.InfoFileName = std::string(info);
    };
    // Each default names what the installed data folder holds: a folder
    // of no shipped files is the data folder itself, a file none is "-".
    set(ProgramCode, p, "kd7");
    set(IniCode, p, "KD7.INI");
    set(LanguageCode, sub("Language"), "english.cod");  // as shipped; older files read in any case
    set(ClimateCode, sub("Climate"), "-", "ClimateFiles.kdi", true);
    set(ClimateKLMCode, sub("Climate/klm"), "-");
    // Projects go to the data folder until the user picks a folder of
    // their own; no project ships, so no file is named.
    set(ProjectCode, p, "-");
    set(MaterialCode, p, "-");
    set(WindowCode, sub("Window_Descript"), "Window [Selected language].KDI");
    set(PeopleCode, sub("People_Descript"), "People [Selected language].KDI");
    set(AuthorityCode, p, "-");
    // The climate statistics lie beside the climate files.
    set(AshraeCode, sub("Climate"), "Ashrae_SW.KDI");
    set(EnergyCode, sub("Climate"), "Energy_SW.KDI");
    set(TypeBuildCode, sub("TypicalBuildings"), "-");
    // The user's own report definitions and system templates: the data
    // folder until the settings name the user's folder (ProgramSettings).
    set(ReportsCode, p, "-");
    set(HeatPlantCode, sub("HeatPlants"), "Data [Selected language].KD7HPData", "-", true);
    set(TypeStart1Code, sub("TypicalBuildings/Kontor"), "Standard.kd7", "Kontorstyp", true);
    set(TypeStart2Code, sub("TypicalBuildings/Flerbostadshus"), "Standard.kd7", "Hyresfastihetstyp", true);
    set(ClimateControlCode, p, "-", "ClimateControl fil", true);
    set(TypeStart3Code, sub("TypicalBuildings/Skola"), "Standard.kd7", "Skoltyp", true);
    set(AverageYearCode, sub("Climate"), "AverageYear_SW.KDI");
    return 1;
}

void Adress::message(const std::string& text) const {
    if (parent_) parent_->ui().message(text);
}

std::string Adress::DirName(std::string_view name) {
    const NameRow* row = nullptr;
    for (const auto& r : kDirNames)
        if (r.name == name) row = &r;
    if (!row) {
        message("Not defined name in Class:Adress,Function:DirName,Name:" + std::string(name));
        return {};
    }
    std::string t = Slashed(named(row->code)->Dir);
    if (t == "*") return {};
    if (t.size() > 1 && t.back() == '/') t.pop_back();
    if (auto found = Existing(t)) return *found;
    if (t.size() < 2) return {};
    std::size_t i = t.size() - 2;
    while (true) {
        if (t[i] == '/' && t.compare(i, std::string::npos, "/InfoFiles") != 0) break;
        if (i == 0) break;
        --i;
    }
    if (t[i] != '/') return {};
    std::string programDir = parent_ ? Slashed(parent_->ProgramDir) : std::string();
    while (programDir.size() > 1 && programDir.back() == '/') programDir.pop_back();
    std::string rebased = programDir + t.substr(i);
    if (auto found = Existing(rebased)) return *found;
    return rebased;
}

std::string Adress::FileName(std::string_view name) {
    const FileRow* row = nullptr;
    for (const auto& r : kFileNames)
        if (r.name == name) row = &r;
    if (!row) {
        message("Not defined name in Class:Adress,Function:FileName,Name:" + std::string(name));
        return {};
    }
    const std::string& stored = named(row->code)->FileName;
    if (row->extension.empty() || stored.empty() || stored == "-") return stored;
    std::string lang = parent_ ? Trimmed(parent_->Language().DefinedLanguage()) : std::string();
    std::string ext(row->extension);
    std::string composed;
    auto bracket = stored.find('[');
    auto dot = stored.rfind('.');
    if (bracket != std::string::npos) composed = stored.substr(0, bracket + 1) + lang + "]" + ext;
    else if (dot != std::string::npos) composed = stored.substr(0, dot) + " [" + lang + "]" + ext;
    else composed = stored + " [" + lang + "]" + ext;
    // The language's name may stand in another case than the shipped file's
    // ("english" for "… [English].KDI"): the file as it is in its folder.
    bool hasFolder = false;
    for (const auto& r : kDirNames) hasFolder = hasFolder || r.name == name;
    if (!hasFolder) return composed;
    const std::string dir = DirName(name);
    std::error_code ec;
    if (dir.empty() || std::filesystem::exists(std::filesystem::path(dir) / composed, ec)) return composed;
    if (auto found = FindFileIgnoreCase(dir, composed)) return found->filename().string();
    return composed;
}

const std::array<Adress::Filed, 21>& Adress::FileOrder() {
    static const std::array<Filed, 21> order = {{
        {ProgramCode, "ProgramAdressSpec"},     {IniCode, "IniAdressSpec"},
        {LanguageCode, "LanguageAdressSpec"},   {ReportsCode, "ReportsAdressSpec"},
        {ClimateCode, "ClimateAdressSpec"},     {ClimateKLMCode, "ClimateKLMAdressSpec"},
        {ScheduleCode, "ScheduleAdressSpec"},   {ProjectCode, "ProjectAdressSpec"},
        {MaterialCode, "MaterialAdressSpec"},   {WindowCode, "WindowAdressSpec"},
        {PeopleCode, "PeopleAdressSpec"},       {AuthorityCode, "AuthorityAdressSpec"},
        {AshraeCode, "AshraeAdressSpec"},       {EnergyCode, "EnergyAdressSpec"},
        {TypeBuildCode, "TypeBuildAdressSpec"}, {HeatPlantCode, "HeatPlantAdressSpec"},
        {PrimenergyCode, "PrimEnergAdressSpec"}, {TypeStart1Code, "TySt1_AdrSpec "},
        {TypeStart2Code, "TySt2_AdrSpec"},      {ClimateControlCode, "ClimateControlAdressSpec"},
        {AverageYearCode, "AshraeAdressSpec"},
    }};
    return order;
}

int Adress::filing(IniFile& file, int direction, std::string& value) {
    int status = file.field(value, direction, "String", "AdressClass:");
    for (const auto& f : FileOrder()) {
        if (status != 1) break;
        status = named(f.code)->filing(file, direction, std::string(f.key));
    }
    return status;
}

std::vector<std::string> Adress::replaceMissingFolders() {
    std::vector<std::string> replaced;
    const std::string programDir = parent_ ? Slashed(parent_->ProgramDir) : std::string();
    if (programDir.empty() || !Existing(programDir)) return replaced;
    Adress installed;
    installed.reset(programDir);
    const std::filesystem::path base = PathFromStored(programDir);
    for (const auto& f : FileOrder()) {
        if (f.code == IniCode) continue;  // the user's own folder, set apart
        AdressSpec& e = *named(f.code);
        const std::string stored = Slashed(e.Dir);
        if (stored.empty() || stored == "*" || Existing(stored)) continue;
        const std::string& dir = installed.named(f.code)->Dir;
        if (!Existing(dir)) continue;
        e.Dir = dir;
        // Named as the user finds it below the data folder.
        std::string shown = PathFromStored(dir).lexically_relative(base).generic_string();
        if (shown.empty() || shown == ".") shown = ".";
        if (std::find(replaced.begin(), replaced.end(), shown) == replaced.end()) replaced.push_back(shown);
    }
    if (!replaced.empty() && parent_) {
        std::string list;
        for (const std::string& r : replaced) list += (list.empty() ? "" : ", ") + r;
        std::string t = parent_->Language().Strings(20700);
        if (t.empty() || t.front() == '<') t = "Folders the settings name are not there; the data folder's are used: %1";
        const auto at = t.find("%1");
        if (at != std::string::npos) t.replace(at, 2, list);
        message(t);
    }
    return replaced;
}

void Adress::Transfer_One_FromTo_Reg(Register& registry, std::string_view direction) {
    for (const auto& r : kRegistryOrder) named(r.code)->FromTo_Reg(registry, direction, std::string(r.prefix));
}

std::string Adress::Save() const {
    std::string label = parent_ ? parent_->Language().Strings(3700) : std::string();
    std::string out;
    for (const auto& f : FileOrder()) {
        const auto& e = named_[static_cast<std::size_t>(f.code)];
        out += (e ? e->Save(label) : AdressSpec().Save(label)) + "\r\n";
    }
    return out;
}

void Adress::load(std::string_view text) {
    std::size_t pos = 0;
    for (const auto& f : FileOrder()) {
        if (pos > text.size()) break;
        auto end = text.find_first_of("\r\n", pos);
        std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        named(f.code)->load(line);
        if (end == std::string_view::npos) break;
        pos = end + 1;
        if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
    }
}

}  // namespace kd7
