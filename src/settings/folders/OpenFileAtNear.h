#pragma once
// Finding the program's description and data files (climate files, the
// heat-plant data, the reference lists, the material, authority, people and
// window lists) through the named directories: a missing file is looked for
// under the language's name, then asked for, and the user's choice is
// remembered in its entry. Also the small path helpers that go with it.
// Paths may use either separator.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

class ProgramSettings;

// What the file search shows the user: the start window's status line and
// the file-selection dialog. The dialog answers through the settings'
// AnserString ("¤Skip" when the user skipped), AnserString2 (the folder),
// AnserString3 (the file name) and AnserLogical (1: make it the default).
class FileSearchWindows {
public:
    struct Request {
        std::string title;          // "Missing file for" and the kind or climate number
        std::string folder;         // the folder shown
        std::string pattern;        // "*.clm"
        std::string fileName;       // the file looked for
        std::string description;    // "Descript", a line break and the caller's description
        std::string filter;         // description (pattern)|pattern|All files (*.*)|*.*
        std::string skipCaption, defaultCaption, okCaption, endCaption, changeCaption, selectCaption,
            standardPlaceCaption;
    };
    virtual ~FileSearchWindows() = default;
    virtual void SetStatus(std::string_view text) { status = std::string(text); }
    // The standard form asks through the settings' dialogs for a file.
    virtual void SelectFile(ProgramSettings& settings, const Request& request);
    std::string status;
};

struct OpenFileResult {
    std::int16_t status = 0;          // 1 found (and opened when asked), 0 nothing
    std::filesystem::path path;       // the file to read; empty for climate kinds and other modes
    std::string climateFileName;      // for climate kinds: the file found, without folder
    bool opened = false;              // "INPUT" or "BINARY" asked for and the file is there
};

// kind: "Climate", "HeatPlant", "Energy", "AverageYear", "Ashrae", "Material",
// "Authority", "People", "Window"; a path holding "KLM"; "OneMissingCLM" + n;
// "CLM" + n. mode: "INPUT" or "BINARY" in any case opens, anything else
// only finds. description is shown in the dialog (and replaced for the
// "OneMissingCLM" kinds).
OpenFileResult OpenFileAtNear(ProgramSettings& settings, const std::string& kind, const std::string& mode,
                              std::string& description, FileSearchWindows* windows = nullptr);

// The folder with one '/' at its end when it exists; otherwise the current
// folder, which then also replaces the argument.
std::string ExistingDir(std::string& dir);
// Text before the last separator; without one, up to and with the first
// ':'; without either, the empty text.
std::string DirOfPath(std::string_view path);
// Text after the last separator; without one, after the first ':'; else all.
std::string FileOfPath(std::string_view path);
// The path cut before its last '.', then the part after its last separator.
std::string FileTitle(std::string_view path);
// Splits at each separator character; parts are numbered from 1 (parts[0]
// stays empty). Returns the number of parts.
std::int16_t TextField(std::string_view text, std::vector<std::string>& parts, char separator);

}  // namespace kd7
