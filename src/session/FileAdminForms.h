#pragma once
// The logic of the file-administration windows, without Qt: the recent-files
// editor ("Edit fast file memory"), the version-stamp lookup of the window
// that reads a file as another stamp ("Ändra versionsdatum på fil"), and the
// run-copy list and the "BackUp.ini" entry of the restore window
// ("Återställning av tidigare körningar"). The windows in ui/ bind controls
// to these and call the session for the reading.
#include "base/Texts.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

class ProgramSettings;
class UserDialogs;

// ---- recent files ----

// A whole number of the text within lo..hi; `fallback` for any other text.
std::int32_t LongCheck(const std::string& text, std::int32_t lo, std::int32_t hi, std::int32_t fallback = 0);

class RecentFilesForm {
public:
    static constexpr std::int32_t kMaxEntries = 14;
    static constexpr const char* kPlaceholder = "++++++";

    explicit RecentFilesForm(ProgramSettings& settings);

    // The list and the two numbers as the settings hold them.
    void Load();
    std::vector<std::string> entries;
    std::string maxText, actText;
    int selected = -1;
    std::string selectedText;
    bool editFrameShown = false;

    void Select(int k);
    // Copies the selected entry into the edit field.
    void Edit();
    // Replaces the selected entry by a non-empty edit field.
    void ChangeIt();
    void Add();
    void Remove();
    // The maximum field as typed: above 14 it becomes "14".
    void TypeMax(const std::string& text);
    // OK: the numbers and the non-empty entries into the settings.
    void Store();

private:
    ProgramSettings& settings_;
};

// ---- version stamps ----

// The stamps a project file can be read as, oldest first.
const std::array<std::int32_t, 31>& VersionStamps();
// "Version 200001", ... in table order.
std::vector<std::string> VersionLines();

// The stamp stored in a file's first four bytes and its line of the table.
struct StampLookup {
    std::optional<float> stamp;  // none: the file could not be read or is too short
    int line = -1;               // -1: not in the table
    std::string message;         // what the window tells; empty when a line was found
};
// `text` gives the language's texts (none: the Swedish ones).
StampLookup LookUpStamp(const std::filesystem::path& file, const kd7::Texts& text = {});

// ---- run copies ----

// The list line of a run copy's file name: "13/5 2017 - 08:15:02 - Kontor",
// or with an action "... - Fil : Kontor.kd7 - Åtgärd : Vind" (in the
// language of `texts`).
std::string RunCopyLine(const std::string& fileName, const Texts& texts = {});

// "BackUp.ini": the number of days of its first line's
// "<NumberOfDaysToStore>n</>" entry (none: no whole number of at least 1
// there), and the text with that entry set to `days` in the first line and
// every other non-empty line kept, CR LF after each.
std::optional<std::int32_t> DaysInBackUpIni(std::string_view text);
std::string BackUpIniWithDays(std::string_view text, std::int32_t days);

class RestoreRunsForm {
public:
    static constexpr const char* kIniName = "BackUp.ini";
    static constexpr const char* kDaysTag = "<NumberOfDaysToStore>";
    static constexpr std::size_t kMaxListed = 9999;

    RestoreRunsForm(std::filesystem::path folder, UserDialogs& ui, kd7::Texts text = {});

    // The number of days from "BackUp.ini" (1 without it), stored back, and
    // the copies listed, newest first.
    void Load();
    std::string daysText = "1";
    std::vector<std::string> lines;
    std::vector<std::filesystem::path> paths;  // beside each line

    // Stores the number of days typed: a whole number of at least 1 replaces
    // the entry and keeps the file's other entries; any other text is told
    // and nothing is written. True when stored.
    bool StoreDays();
    // The copy of a line; none (after "No selection!") without a selection.
    std::optional<std::filesystem::path> Chosen(int line) const;

private:
    std::filesystem::path folder_;
    UserDialogs& ui_;
    kd7::Texts text_;
};

// ---- manual load and save ----

// The window's remembered places, kept by the program between openings:
// 0 the root, 1 the folder of the folder list, 2 the folder of the file
// list, 3 the file name.
using ManualPlaces = std::array<std::string, 4>;

// The file-name field after a click on a file: the folder and the name,
// with one separator between them.
std::string ManualFileName(const std::string& folder, const std::string& file);

// What "Hämta" and "Spara" ask and do. `open` and `save` are the program's
// own opening and saving of the project (true when done); the places are
// remembered only when the user went on.
struct ManualFileSteps {
    UserDialogs& ui;
    std::function<bool(const std::filesystem::path&)> open, save;
    Texts texts;  // the language of the questions (the built-in Swedish without one)
};
bool ManualLoad(ManualFileSteps& steps, ManualPlaces& places, const ManualPlaces& shown);
bool ManualSave(ManualFileSteps& steps, ManualPlaces& places, const ManualPlaces& shown);
// "Clear memory": the program's remembered places are emptied; the answer
// tells how many there were ("Hittade inga sparade adresser!" when none).
std::string ManualClearMemory(ManualPlaces& places, const Texts& texts = {});

}  // namespace kd7
