#include "ui/start/DesktopProgram.h"

#include "platform/Folders.h"
#include "platform/Processes.h"
#include "settings/folders/Adress.h"
#include "settings/startup/WindowHelpers.h"
#include "simulation/project/RunContext.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/start/StartSelectLanguage.h"
#include "ui/start/StartWindow.h"
#include "ui/program/UpdateCheck.h"
#include "platform/gui/DesktopWebBrowser.h"

namespace kd7 {

DesktopProgram::DesktopProgram(DesktopServices services) : s_(std::move(services)) {
    SettingsEnvironment env = s_.environment;
    env.ui = s_.dialogs;
    env.registry = s_.registry;
    env.clock = s_.clock;
    settings_ = std::make_unique<ProgramSettings>(env);
    texts_ = std::make_unique<LanguageTable>(settings_->Language());
    auto text = [this](int n) { return settings_->Language().Strings(n); };
    climate_ = std::make_unique<ClimateLoadContext>(*s_.dialogs);
    climate_->climateDir = s_.climateDir;
    climate_->programDir = env.programDir;
    climate_->texts = text;  // the loader's messages in the user's language
    const std::filesystem::path userData = env.userDataDir;
    SessionServices sessionServices{
        *s_.dialogs, *settings_, *s_.run, text, userData,
        NewProjectFromDefaultSets(*settings_, *climate_, text, s_.tempDir, s_.clock, s_.newProjectSite, &heatPlants_),
        {}, {}, {}, &heatPlants_, climate_.get()};
    // The solar-cell year table goes to the same per-user folder.
    sessionServices.userDataDir = userData;
    // Two instances in one folder keep their run copies apart.
    sessionServices.backupInstance = ThisProcessId();
    // A saved project is the latest saved at the next start, also after an
    // abnormal end; the close writes the settings again and tells a failure.
    sessionServices.keepRecentList = [settings = settings_.get()] {
        try {
            if (settings->DontUseReg == 0) settings->Transfer_FromTo_Reg("Save");
            settings->SaveIniFile();
        } catch (const std::exception&) {
        }
    };
    session_ = std::make_unique<ProjectSession>(std::move(sessionServices));
    backup_ = std::make_unique<ProgramBackup_Class>(userData, *s_.dialogs, *s_.clock);
    backup_->SetTexts(text);
    startWindow_ = std::make_unique<StartWindow>();
    startWindow_->setTexts(texts_.get());
    StartupWindows* firstStart = s_.firstStart;
    if (!firstStart) {
        ownFirstStart_ = std::make_unique<FirstStartWindows>(startWindow_.get());
        firstStart = ownFirstStart_.get();
    }
    StartServices ss{*s_.dialogs, *settings_, *session_, *backup_, heatPlants_, references_, userData, s_.tempDir,
                     nullptr, nullptr, nullptr, {}, {}, 4, {}};
    ss.firstStart = firstStart;
    ss.fileSearch = startWindow_.get();
    ss.view = startWindow_.get();
    ss.printers = s_.printers;
    ss.defaultPrinter = s_.defaultPrinter;
    ss.calculations = s_.calculations;
    ss.updateCheck = s_.updateCheck ? s_.updateCheck : [this] { startUpdateCheck(); };
    sequence_ = std::make_unique<StartSequence>(std::move(ss));
    startWindow_->setSequence(sequence_.get());
    startWindow_->setLanguageChosen([this] { useQtTexts(); });
    connect(startWindow_.get(), &StartWindow::started, this, [this] { showMainWindow(); });
    // Ended from the start window ("End KD7", a reset): a normal end, so
    // this instance's running marker goes as after the main window's close.
    connect(startWindow_.get(), &StartWindow::ended, this, [this] {
        session_->EndBackups();
        backup_->QuitSafe();
        emit ended();
    });
}

DesktopProgram::~DesktopProgram() = default;

void DesktopProgram::startUpdateCheck() {
    // Without an address there is no site to ask: the start says nothing.
    if (settings_->UpdateAddress.empty() || updateWindow_) return;
    if (!browser_) browser_ = std::make_unique<DesktopWebBrowser>();
    UpdateCheckServices u;
    u.address = settings_->UpdateAddress;
    u.texts = texts_.get();
    u.browser = browser_.get();
    u.dataFolder = s_.environment.userDataDir;
    updateWindow_ = std::make_unique<CheckUpdate>(u);
    // The site is asked in the background; the window shows itself only when
    // there is a newer version, so a start without news stays quiet.
    connect(updateWindow_.get(), &CheckUpdate::checked, this, [this] {
        if (updateWindow_->outcome().state == UpdateOutcome::State::Newer) updateWindow_->show();
    });
    updateWindow_->start();
}

std::string DesktopProgram::chosenLanguage() const {
    // The language file's name says it ("svenska.cod"); the settings' defined
    // language where no file is named.
    if (const auto& entry = settings_->Adress().Language(); entry && !entry->FileName.empty()) return entry->FileName;
    return settings_->Language().DefinedLanguage();
}

void DesktopProgram::useQtTexts() {
    qtTexts_.use(chosenLanguage(), [this](int n) { return texts_->Strings(n); });
}

void DesktopProgram::start(const std::string& commandLine) { startWindow_->Form_Load(commandLine); }

void DesktopProgram::showMainWindow() {
    MainWindowServices w;
    w.session = session_.get();
    w.settings = settings_.get();
    w.texts = texts_.get();
    w.backup = backup_.get();
    w.heatPlants = &heatPlants_;
    w.reloadLanguage = [this] {
        auto& entry = *settings_->Adress().Language();
        settings_->Language().SetLanguage(entry.FileName, PathFromStored(settings_->Adress().DirName("Language")));
        useQtTexts();
    };
    w.followLanguage = [this] {
        useQtTexts();
        sequence_->FollowLanguageHeatPlants();
    };
    // Qt's own buttons and dialogs follow the chosen language.
    useQtTexts();
    w.openWithDesktop = s_.openWithDesktop;
    w.manualFolders = s_.manualFolders;
    w.registry = s_.registry;
    w.dialogs = s_.dialogs;
    w.dataFolder = s_.environment.userDataDir;
    try {
        mainWindow_ = std::make_unique<MainWindow>(w);
    } catch (const std::exception& e) {
        // Without a main window there is nothing to go on with.
        std::int16_t mode = sequence_->RunMode;
        ReportFatalError(*s_.dialogs, [this](int n) { return settings_->Language().Strings(n); }, e.what(),
                         FaultOrigin::Start, mode, [this] { emit ended(); });
        return;
    }
    mainWindow_->show();
    // The project of the start with its result on screen (a refused project
    // was told why and shows its window without figures).
    mainWindow_->ActivateProject(sequence_->activated());
    // How the results are presented: asked at start unless a stored choice says so.
    mainWindow_->OpenWelcome(false);
    startWindow_->hide();
    emit mainWindowShown();
}

}  // namespace kd7
