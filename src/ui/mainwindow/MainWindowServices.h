#pragma once
// The program's services the main window and the rooms' commands work with.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kd7 {

class ProjectSession;
class ProgramSettings;
class TextTable;
class ProgramBackup_Class;
class Registry;
class UserDialogs;
class WebBrowser;
class PrimEnergyData;

struct MainWindowServices {
    ProjectSession* session = nullptr;
    ProgramSettings* settings = nullptr;
    // The language table the captions come from.
    TextTable* texts = nullptr;
    // Reloads the language texts from the language file (the language item).
    std::function<void()> reloadLanguage;
    // Qt's own buttons and dialogs take the language the settings now name
    // (after a language is chosen in the settings window).
    std::function<void()> followLanguage;
    // The run marker of the backups; closing marks the run ended cleanly.
    ProgramBackup_Class* backup = nullptr;
    // Opens a file or address with the desktop's own program; false on failure.
    std::function<bool(const std::string&)> openWithDesktop;
    // The program's own registry and the user's dialogs (the registry clean-up window).
    Registry* registry = nullptr;
    UserDialogs* dialogs = nullptr;
    // Opens web pages; nullptr: the desktop's browser.
    WebBrowser* browser = nullptr;
    // The user's data folder (update log, debug files); empty: the usual one.
    std::filesystem::path dataFolder;
    // Folders searched for the manual after the program folder (the build
    // tree keeps it beside the executable).
    std::vector<std::filesystem::path> manualFolders;
    // The heat-plant data the options window's files page may read anew.
    PrimEnergyData* heatPlants = nullptr;
};

}  // namespace kd7
