#pragma once
// The report generator window's frame, Qt-free: the report instructions of
// the reports folder, the one definition the window holds, what the status
// labels say and which buttons may be used, the template check, "New", and
// whether the definition has changes not yet saved.
#include "base/Texts.h"
#include "output/report/ReportDefinition.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

// The report instructions (".KD7Report", names without the extension) and
// the report-diagram files of a folder, sorted by name so that the list is
// the same on every file system; at most 10,000 and 999.
std::vector<std::string> ReportInstructionsIn(const std::filesystem::path& folder);
std::vector<std::string> ReportDiagramFilesIn(const std::filesystem::path& folder);

// The help panel's text for help button `button` (0 the variable types'
// button, any other the rest).
std::string ReportHelpText(int button, const Texts& texts = {});

// The folder chooser of the report frame: a folder list opened from a drive
// (a local root) or from the text of the "Url" box (a mounted share), and
// the folder reached, which OK writes into the report's folder.
class ReportFolderChooser {
public:
    enum class Unit { Drive, Url };
    Unit unit = Unit::Drive;
    std::string drive = "/";
    std::string url;  // no default share: the user types it

    // The "Url" box's OK, also run by a click on either unit option: the
    // folder list goes to the drive or the url; false with the message
    // shown when that folder cannot be read (the list keeps its folder).
    bool Apply(std::string* message = nullptr);
    // Opening a folder of the list by its name; ".." goes up.
    bool Open(const std::string& name);
    const std::filesystem::path& Folder() const { return folder_; }
    // The sub-folders of the folder, sorted.
    std::vector<std::string> Subfolders() const;
    // The result box.
    std::string Result() const { return folder_.string(); }

private:
    std::filesystem::path folder_;
};

// The summary of where the finished report goes (the frame's description).
std::string ReportDestinationSummary(const ReportDefinition& d, const Texts& texts = {});

class ReportGenerator {
public:
    static constexpr int kMaxInstructions = 10000;
    static constexpr int kMaxDiagramFiles = 999;
    inline static const std::string kNewName = "NewFile";

    explicit ReportGenerator(std::filesystem::path folder);

    // Activation: both lists read again from the folder.
    void Refresh();
    const std::filesystem::path& Folder() const { return folder_; }
    const std::vector<std::string>& Instructions() const { return instructions_; }
    const std::vector<std::string>& DiagramFiles() const { return diagramFiles_; }
    // The hint beside the list, and whether the arrow shows.
    std::string Hint() const;
    bool ShowArrow() const { return !instructions_.empty() && !selected_; }

    // A click in the list. False when the file is gone or cannot be read
    // (`message` then says why); the definition held is kept in both cases.
    bool Select(const std::string& name, std::string* message = nullptr);
    // "New": an empty definition named "NewFile"; equations, free texts and
    // simulation files keep what they held.
    void New();

    struct Status {
        std::array<std::string, 4> label;
        std::array<bool, 4> shown{};
        bool editEnabled = false;
        bool generateEnabled = false;
    };
    const Status& State() const { return status_; }

    const std::string& Name() const { return name_; }
    ReportDefinition& Definition() { return def_; }
    const ReportDefinition& Definition() const { return def_; }
    // The definition's file in the folder.
    std::filesystem::path DefinitionFile() const;

    // The template box: "Generate the word file" only for a file that exists.
    void SetTemplate(const std::string& path);
    bool TemplateUsable() const;
    // Both "Generate" buttons together: a definition read from its file and
    // a template that exists.
    bool CanGenerate() const { return status_.generateEnabled && TemplateUsable(); }

    // Writes the definition to `file` (atomically); the folder of the file
    // becomes the reports folder and the file's name the definition's name.
    bool SaveAs(const std::filesystem::path& file, std::string* why = nullptr);
    // Changes since the definition was read, made new or saved.
    bool Unsaved() const { return def_ != saved_; }

    // The properties panel's separator list: one entry per character code
    // 33 to 254 of the definition file's code page, "c (NNN)"; entry i is
    // code 33 + i. `SeparatorIndex` is -1 for a sign not in the list.
    static std::vector<std::string> SeparatorChoices();
    static int SeparatorIndex(const std::string& sign);
    // A choice in that list: the sign becomes the separator whatever texts
    // hold it; the title of the first text that holds it, nothing when none.
    std::optional<std::string> ChooseSeparator(const std::string& sign);
    // Saving is refused while a text holds the separator, as the file would
    // split that text on reading.
    bool SaveAllowed() const { return !SeparatorConflict(def_, def_.separator); }

    // The simulation-file panel: files after the last, at most 999; the
    // question before a removal; removal moves the later files up.
    static constexpr int kMaxSimulationFiles = 999;
    bool AddSimulationFile(const std::string& path);
    std::string DeleteSimulationQuestion(int row, const Texts& texts = {}) const;  // in the language of `texts`
    bool DeleteSimulationFile(int row);

private:
    std::filesystem::path folder_;
    std::vector<std::string> instructions_, diagramFiles_;
    std::string name_;
    bool selected_ = false;
    ReportDefinition def_, saved_;
    Status status_;
    void Describe();
};

}  // namespace kd7
