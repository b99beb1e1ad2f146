#pragma once
// What the project search (`SökProjekt`) shows of a file the user clicks:
// the head of a project file read into scratch storage, never into the
// open project. Qt-free; the window only fills its labels from it.
#include "base/Texts.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace kd7 {

class ProgramSettings;
class UserDialogs;

struct ProjectSearchView {
    bool ok = false;
    std::string message;  // why nothing (or only part) is shown
    std::string mainVersion, partVersion;
    std::string datum;    // "YYYY/MM/DD hh:mm:ss", local time
    std::array<std::string, 10> beskriv;
    // Absent: the label keeps what it showed.
    std::optional<std::string> climateFile;
    std::optional<std::string> site;
};

// The edition and part version of a stamp: 201705 gives 2017 and 5.
std::pair<int, int> StampVersions(float stamp);
// The site of an older file's site number (0..5); empty for another number.
std::string OldSiteName(int number);

// Reads the head of `file`. A file that does not exist says "No File: "
// and the path; one that cannot be read or ends inside the head says so.
// `settings` is only read.
ProjectSearchView ReadProjectSearchView(const std::filesystem::path& file, ProgramSettings& settings,
                                        UserDialogs& ui, const kd7::Texts& text);

}  // namespace kd7
