/*
 * Holds one report definition at a time and moves it between disk and dialog: Select reads one,
 * New starts one and SaveAs writes one. On success each copies the definition to saved_ and sets
 * the status labels or flags that tell what may be done next. Beside this stand a folder chooser
 * that moves only to folders it can list, the summary and help texts, and the handling of
 * separators and simulation files.
 */
#include "output/report/ReportGenerator.h"

#include "platform/Encoding.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace kd7 {

namespace fs = std::filesystem;

namespace {

// Names of the files in `folder` whose extension is `ext` (compared without
// regard to case, as the folder listing of the original did).
std::vector<std::string> FilesWith(const fs::path& folder, const std::string& ext, std::size_t most, bool stem) {
    // The error_code forms keep a missing or locked folder from throwing; a failure halfway ends
    // the list with the names found so far.
    std::vector<std::string> out;
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) return out;
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return s;
    };
    const std::string want = lower(ext);
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fe;
        if (!it->is_regular_file(fe)) continue;
        const fs::path& p = it->path();
        // The whole extension is compared, so ".KD7Report" does not take in ".KD7ReportDiagram"
        // files.
        if (lower(p.extension().string()) != want) continue;
        out.push_back(stem ? p.stem().string() : p.filename().string());
    }
    // Sorted before the cut: above the limit the names first in order stay, whatever order the
    // folder gives.
    std::sort(out.begin(), out.end());
    if (out.size() > most) out.resize(most);
    return out;
}

}  // namespace

std::vector<std::string> ReportInstructionsIn(const fs::path& folder) {
    return FilesWith(folder, ".KD7Report", ReportGenerator::kMaxInstructions, true);
}
std::vector<std::string> ReportDiagramFilesIn(const fs::path& folder) {
    return FilesWith(folder, ".KD7ReportDiagram", ReportGenerator::kMaxDiagramFiles, false);
}

ReportGenerator::ReportGenerator(fs::path folder) : folder_(std::move(folder)) { Refresh(); }

void ReportGenerator::Refresh() {
    instructions_ = ReportInstructionsIn(folder_);
    diagramFiles_ = ReportDiagramFilesIn(folder_);
}

std::string ReportGenerator::Hint() const {
    if (selected_) return {};
    return instructions_.empty() ? "Add a new report by pressing the new button above!"
                                 : "Select the report you want to generate";
}

fs::path ReportGenerator::DefinitionFile() const { return folder_ / (name_ + ".KD7Report"); }

// The name is stored first because DefinitionFile builds the path from it. On failure the
// definition held before stays, and the two enable flags are set only after a complete read.
// message is filled only when the file exists but cannot be read.
bool ReportGenerator::Select(const std::string& name, std::string* message) {
    name_ = name;
    selected_ = true;
    status_ = {};
    std::error_code ec;
    const fs::path file = DefinitionFile();
    if (!fs::is_regular_file(file, ec)) {
        status_.label[0] = "There is no valid template file!";
        status_.label[2] = "The file is:";
        status_.label[3] = def_.templateFile;
        status_.shown = {true, false, true, true};
        return false;
    }
    ReportDefinitionRead r = OpenReportDefinition(file);
    if (!r.definition) {
        // A file that cannot be read whole is shown as the missing one: the
        // definition held stays, nothing can be generated from it.
        status_.label[0] = "There is no valid template file!";
        status_.label[2] = "The file is:";
        status_.label[3] = r.message;
        status_.shown = {true, false, true, true};
        if (message) *message = r.message;
        return false;
    }
    def_ = std::move(*r.definition);
    saved_ = def_;
    status_.editEnabled = status_.generateEnabled = true;
    Describe();
    return true;
}

// Reads name_ and def_, so both must be up to date before the call. The last label shows only when
// the report is to be saved.
void ReportGenerator::Describe() {
    status_.label[0] = "Creating a report from the template:";
    status_.label[1] = name_;
    status_.shown = {true, true, true, def_.saveReport != 0};
    if (def_.saveReport != 0) {
        status_.label[2] = "Saving it in the file";
        status_.label[3] = def_.stdUrl + " " + def_.reportName;
    } else {
        status_.label[2] = "You must save the report from word to apropriet filename.";
        status_.label[3].clear();
    }
}

// Only template, diagrams, variables and multireport are cleared; the other fields carry over from
// the definition held.
void ReportGenerator::New() {
    name_ = kNewName;
    def_.templateFile.clear();
    def_.diagrams.clear();
    def_.variables.clear();
    def_.multireport = 0;
    saved_ = def_;
    selected_ = true;
    // Nothing of "NewFile" is on disk yet: it is edited, then saved.
    status_ = {};
    status_.editEnabled = true;
}

void ReportGenerator::SetTemplate(const std::string& path) { def_.templateFile = path; }

bool ReportGenerator::TemplateUsable() const {
    if (def_.templateFile.empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(fs::path(def_.templateFile), ec);
}

// A failed write leaves name, folder and status as they were. After a good one the order counts:
// Refresh lists the new folder_ and Describe shows the new name_. A file without a parent path
// keeps the folder.
bool ReportGenerator::SaveAs(const fs::path& file, std::string* why) {
    if (!SaveReportDefinition(def_, file, why)) return false;
    saved_ = def_;
    if (file.has_parent_path()) folder_ = file.parent_path();
    name_ = file.stem().string();
    Refresh();
    status_.editEnabled = status_.generateEnabled = true;
    Describe();
    return true;
}

namespace {
bool ReadableFolder(const fs::path& p) {
    std::error_code ec;
    if (p.empty() || !fs::is_directory(p, ec)) return false;
    // Opening the listing is the real test: a folder can exist and still refuse to be read.
    fs::directory_iterator it(p, ec);
    return !ec;
}
}  // namespace

// folder_ moves only when the target can be read. message may be null; a failed url with "//" in
// it gets the hint about backslashes.
bool ReportFolderChooser::Apply(std::string* message) {
    const fs::path target = unit == Unit::Drive ? fs::path(drive) : fs::path(url);
    if (ReadableFolder(target)) {
        folder_ = target;
        return true;
    }
    if (message) {
        if (unit == Unit::Drive)
            *message = "Can't read directory -> " + drive;
        else if (url.find("//") != std::string::npos)
            *message = "Can't access the url, Try to use \\\\ instead!";
        else
            *message = "Can't access url -> " + url;
    }
    return false;
}

bool ReportFolderChooser::Open(const std::string& name) {
    // A root has no relative part, so ".." stays where it is.
    const fs::path next = name == ".." ? (folder_.has_relative_path() ? folder_.parent_path() : folder_) : folder_ / name;
    if (!ReadableFolder(next)) return false;
    folder_ = next;
    return true;
}

std::vector<std::string> ReportFolderChooser::Subfolders() const {
    std::vector<std::string> out;
    std::error_code ec;
    if (folder_.empty()) return out;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e2;
        if (it->is_directory(e2)) out.push_back(it->path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Only the first gap found is told. Folder and file name are asked for only when the report is to
// be saved, so with saveReport 0 the template alone is enough.
std::string ReportDestinationSummary(const ReportDefinition& d, const Texts& texts) {
    const std::string& t = d.templateFile;
    if (t.empty()) return TextOrDefault(texts, 15869, "You must add the name of the Template file");
    if (d.saveReport == 0)
        return TextWith(texts, 18334, "The report will be as the word file %1 The result file will not be saved. Do this by manualy",
                        {t});
    if (d.saveArea.empty())
        return TextWith(texts, 18335, "You must add data in pos %1",
                        {TextOrDefault(texts, 9171, "Name of map where the file is stored")});
    if (d.reportName.empty())
        return TextWith(texts, 18335, "You must add data in pos %1", {TextOrDefault(texts, 9169, "Name of reportfile")});
    return TextWith(texts, 18336,
                    "The report will be as the word file %1 The result file will be saved in the library %2 The "
                    "reportfile will be %3",
                    {t, d.saveArea, d.reportName});
}

std::string ReportHelpText(int button, const Texts& texts) {
    if (button != 0) return TextOrDefault(texts, 18345, "Se manuale for help");
    // Text numbers with built-in wording for the name and the help of a kind. The number printed
    // is the row's place in the table, as in "1 : Indata", so moving a row renumbers the list.
    struct Kind {
        int name;
        const char* builtInName;
        int help;
        const char* builtInHelp;
    };
    static constexpr Kind kKinds[] = {
        {10063, "Indata", 18346, "Here you can select the figures from input data"},
        {1179, "Results", 18347, "Here you can select the figures from result of simulation"},
        {6161, "Economy", 18348, "Here you can select the figures of the economy calculation"},
        {18337, "Functions", 18349,
         "Here you can build your own function. Press the EDit button to go to the function edit screen"},
        {18352, "Multi economy", 18350, "Here you can select the figures from the multi economial analys"},
        {18353, "From staples", 18351, "Here you can select the figures from the staple diagram"},
    };
    std::string out = TextOrDefault(texts, 18344, "Here you can select type of data:");
    int i = 0;
    for (const Kind& k : kKinds)
        out += "\n" + std::to_string(++i) + " : " + TextOrDefault(texts, k.name, k.builtInName) + "\n   " +
               TextOrDefault(texts, k.help, k.builtInHelp);
    return out;
}

// Entry i stands for code 33 + i, 222 entries in all: "|" is code 124, so entry 91 reads "|
// (124)". SeparatorIndex relies on the same range and start.
std::vector<std::string> ReportGenerator::SeparatorChoices() {
    std::vector<std::string> out;
    for (int code = 33; code <= 254; ++code) {
        char num[8];
        std::snprintf(num, sizeof num, "%03d", code);
        const char byte = static_cast<char>(static_cast<unsigned char>(code));
        out.push_back(Cp1252ToUtf8(std::string_view(&byte, 1)) + " (" + num + ")");
    }
    return out;
}

int ReportGenerator::SeparatorIndex(const std::string& sign) {
    const std::string b = Utf8ToCp1252(sign);
    // Turning the byte back must give the same sign, which refuses a character the code page can
    // only replace by another. A ";" is code 59 and gives 26.
    if (b.size() != 1 || Cp1252ToUtf8(b) != sign) return -1;
    const int code = static_cast<unsigned char>(b[0]);
    return code >= 33 && code <= 254 ? code - 33 : -1;
}

// The sign is stored before the test, and a conflict returned does not undo the choice.
std::optional<std::string> ReportGenerator::ChooseSeparator(const std::string& sign) {
    def_.separator = sign;
    return SeparatorConflict(def_, sign);
}

// Whether the file exists is not asked, and the same path may stand twice.
bool ReportGenerator::AddSimulationFile(const std::string& path) {
    if (path.empty() || static_cast<int>(def_.refFiles.size()) >= kMaxSimulationFiles) return false;
    def_.refFiles.push_back(path);
    return true;
}

std::string ReportGenerator::DeleteSimulationQuestion(int row, const Texts& texts) const {
    if (row < 0 || row >= static_cast<int>(def_.refFiles.size())) return {};
    return TextWith(texts, 19633, "Do you whant to delete file ref:%1", {def_.refFiles[static_cast<std::size_t>(row)]});
}

// row is 0-based; the rows after it move up by one, so a row number kept from before may no longer
// fit.
bool ReportGenerator::DeleteSimulationFile(int row) {
    if (row < 0 || row >= static_cast<int>(def_.refFiles.size())) return false;
    def_.refFiles.erase(def_.refFiles.begin() + row);
    return true;
}

}  // namespace kd7
