// kd7: the desktop program.
#include "climate/LoadClimateBySite.h"
#include "files/ProjectSession.h"
#include "platform/Folders.h"
#include "platform/Registry.h"
#include "platform/gui/QtUserDialogs.h"
#include "settings/Adress.h"
#include "settings/ProgramBackup_Class.h"
#include "settings/ProgramSettings.h"
#include "simulation/gui/QtRunContext.h"
#include "ui/LanguageTable.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <exception>

namespace {
// Errors are reported where they happen; this is the last guard so that
// nothing ever leaves the event loop as an exception.
class KD7Application : public QApplication {
public:
    using QApplication::QApplication;
    kd7::QtUserDialogs dialogs;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            dialogs.message(std::string("Error: ") + e.what(), "KD7", kd7::MessageIcon::Critical);
        } catch (...) {
            dialogs.message("Error", "KD7", kd7::MessageIcon::Critical);
        }
        return false;
    }
};
}  // namespace

int main(int argc, char** argv) {
    KD7Application app(argc, argv);
    QApplication::setApplicationName("KD7");
    QApplication::setApplicationVersion(KD7_VERSION);

    kd7::SystemClock clock;
    kd7::Registry registry(kd7::UserConfigFolder() / "registry");
    kd7::ProgramSettings settings(kd7::SettingsEnvironment::FromSystem(app.dialogs, registry, clock));
    if (!settings.Initialize("")) return 0;
    kd7::LanguageTable texts(settings.Language());
    auto text = [&settings](int n) { return settings.Language().Strings(n); };

    kd7::QtRunContext run(nullptr, text);
    const std::filesystem::path userData = kd7::UserDataFolder();
    kd7::ClimateLoadContext climate(app.dialogs);
    climate.climateDir = kd7::ProgramDataFolder() / "climate";
    climate.programDir = kd7::ProgramDataFolder();
    kd7::ProjectSession session(kd7::SessionServices{
        app.dialogs, settings, run, text, userData,
        kd7::NewProjectFromDefaultSets(settings, climate, text, kd7::TempFolder(), &clock), {}, {}, {}, nullptr,
        &climate});
    kd7::ProgramBackup_Class backup(userData, app.dialogs, clock);
    backup.StartProgram();

    kd7::MainWindowServices services;
    services.session = &session;
    services.settings = &settings;
    services.texts = &texts;
    services.backup = &backup;
    services.reloadLanguage = [&settings] {
        auto& entry = *settings.Adress().Language();
        settings.Language().SetLanguage(entry.FileName, kd7::PathFromStored(settings.Adress().DirName("Language")));
    };
    services.openWithDesktop = [](const std::string& file) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file)));
    };
    kd7::MainWindow window(services);
    app.dialogs.setParent(&window);
    run.setParent(&window);
    session.NewProject(kd7::KindStandard);
    window.MDIForm_Activate();
    window.show();
    return app.exec();
}
