#pragma once
// The desktop program from launch to the main window: owns the settings, the
// project session, the backups, the heat-plant data and the reference lists,
// runs the start sequence through the start window and, once a project is
// open, shows the main window. The program's main and the start-up tests
// both build one.
#include "climate/sites/LoadClimateBySite.h"
#include "session/ProjectSession.h"
#include "session/StartSequence.h"
#include "settings/startup/ProgramBackup_Class.h"
#include "ui/start/QtTranslations.h"
#include "settings/ProgramSettings.h"
#include "settings/startup/ReferenceDescriptions.h"
#include "ui/mainwindow/LanguageTable.h"

#include <QObject>

#include <functional>
#include <memory>

namespace kd7 {

class MainWindow;
class CheckUpdate;
class WebBrowser;
class StartWindow;
class Registry;
class Clock;
class RunContext;

struct DesktopServices {
    UserDialogs* dialogs = nullptr;
    Registry* registry = nullptr;
    const Clock* clock = nullptr;
    RunContext* run = nullptr;
    // The machine's folders (dialogs, registry and clock are put in here).
    SettingsEnvironment environment;
    std::filesystem::path climateDir;
    std::filesystem::path tempDir;
    // The first-start windows; the language choice window when null.
    StartupWindows* firstStart = nullptr;
    // Opens a file or address with the desktop's own program.
    std::function<bool(const std::string&)> openWithDesktop;
    // Where the manual is looked for after the program folder.
    std::vector<std::filesystem::path> manualFolders;
    std::function<std::vector<std::string>()> printers;
    std::function<std::string()> defaultPrinter;
    int calculations = 4;
    // The update check of the start (run when the settings ask for it);
    // none: the site of the update address is asked in the background and the
    // update window shown when it has a newer version (nothing without an address).
    std::function<void()> updateCheck;
    // The site of a new project: a built-in one, whose climate ships with
    // the program (3 Stockholm, as the command-line calculator takes).
    std::optional<std::int32_t> newProjectSite = 3;
};

class DesktopProgram : public QObject {
    Q_OBJECT
public:
    explicit DesktopProgram(DesktopServices services);
    ~DesktopProgram() override;

    // Shows the start window and runs the start up to the choice.
    void start(const std::string& commandLine);

    StartWindow* startWindow() const { return startWindow_.get(); }
    MainWindow* mainWindow() const { return mainWindow_.get(); }
    StartSequence& sequence() { return *sequence_; }
    ProjectSession& session() { return *session_; }
    ProgramSettings& settings() { return *settings_; }

signals:
    // The main window is shown with the project.
    void mainWindowShown();
    // The start was ended; the program ends.
    void ended();

private:
    std::string chosenLanguage() const;
    // Qt's own buttons and dialogs in the chosen language.
    void useQtTexts();
    void showMainWindow();
    void startUpdateCheck();

    DesktopServices s_;
    std::unique_ptr<ProgramSettings> settings_;
    std::unique_ptr<LanguageTable> texts_;
    std::unique_ptr<ClimateLoadContext> climate_;
    std::unique_ptr<ProjectSession> session_;
    std::unique_ptr<ProgramBackup_Class> backup_;
    PrimEnergyData heatPlants_;
    ReferenceDescriptions references_;
    std::unique_ptr<StartupWindows> ownFirstStart_;
    std::unique_ptr<StartWindow> startWindow_;
    std::unique_ptr<StartSequence> sequence_;
    std::unique_ptr<MainWindow> mainWindow_;
    QtTranslations qtTexts_;
    std::unique_ptr<WebBrowser> browser_;
    std::unique_ptr<CheckUpdate> updateWindow_;
};

}  // namespace kd7
