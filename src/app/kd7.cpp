// kd7: the desktop program.
#include "base/Texts.h"
#include "platform/Folders.h"
#include "platform/FreedMemory.h"
#include "platform/Registry.h"
#include "platform/WordedError.h"
#include "platform/gui/DesktopOpener.h"
#include "platform/gui/ProcessLocale.h"
#include "platform/gui/WindowFit.h"
#include "platform/gui/QtUserDialogs.h"
#include "settings/SettingsEnvironment.h"
#include "ui/start/QtRunContext.h"
#include "ui/start/DesktopProgram.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/start/StartWindow.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QPrinterInfo>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {
// Errors are reported where they happen; this is the last guard so that
// nothing ever leaves the event loop as an exception.
class KD7Application : public QApplication {
public:
    using QApplication::QApplication;
    kd7::QtUserDialogs dialogs;
    // The program's language once the settings exist (English before).
    kd7::Texts texts;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            dialogs.message(kd7::TextWith(texts, 14023, "Error: %1", {kd7::ReasonIn(e, texts)}), "KD7",
                            kd7::MessageIcon::Critical);
        } catch (...) {
            dialogs.message(kd7::TextOrDefault(texts, 15516, "Error"), "KD7", kd7::MessageIcon::Critical);
        }
        return false;
    }
};
// The start-up benchmark's end (KD7_EXIT_AT_FIRST_WINDOW set): the program
// stops as soon as its first window is on screen.
class ExitAtFirstWindow : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched->isWindowType() && static_cast<QWindow*>(watched)->isExposed()) {
            std::fflush(nullptr);
            std::_Exit(0);
        }
        return false;
    }
};
}  // namespace

int main(int argc, char** argv) {
    kd7::KeepFreedMemoryForReuse();
    KD7Application app(argc, argv);
    if (qEnvironmentVariableIsSet("KD7_EXIT_AT_FIRST_WINDOW")) app.installEventFilter(new ExitAtFirstWindow(&app));
    kd7::KeepNumbersInTheCLocale();
    kd7::FitEveryWindowToScreen();
    QApplication::setApplicationName("KD7");
    QApplication::setApplicationVersion(KD7_VERSION);
    QApplication::setWindowIcon(QIcon(QString::fromStdString(kd7::InstalledIconPath().string())));

    app.dialogs.setErrorLog(kd7::UserDataFolder() / "KD7_errors.log");
    kd7::SystemClock clock;
    kd7::Registry registry(kd7::UserConfigFolder() / "registry");
    // The calculation's texts come from the settings once they exist.
    kd7::ProgramSettings* settings = nullptr;
    const kd7::Texts texts = [&settings](int n) {
        return settings ? settings->Language().Strings(n) : "<" + std::to_string(n) + ">";
    };
    app.texts = texts;
    app.dialogs.setWords(texts);
    kd7::QtRunContext run(nullptr, texts);
    kd7::DesktopServices services;
    services.dialogs = &app.dialogs;
    services.registry = &registry;
    services.clock = &clock;
    services.run = &run;
    services.environment = kd7::SettingsEnvironment::FromSystem(app.dialogs, registry, clock);
    // The currency texts of a settings reset: the locale's own currency symbol.
    if (const QString currency = QLocale().currencySymbol(); !currency.isEmpty())
        services.environment.locale.Currency = currency.toStdString();
    services.climateDir = kd7::ProgramDataFolder() / "climate";
    services.tempDir = kd7::TempFolder();
    services.openWithDesktop = kd7::OpenWithDesktop;
    // Uninstalled, the manual is beside the program in the build tree.
    services.manualFolders = {kd7::ProgramFolder()};
    services.printers = [] {
        std::vector<std::string> names;
        for (const QString& n : QPrinterInfo::availablePrinterNames()) names.push_back(n.toStdString());
        return names;
    };
    services.defaultPrinter = [] { return QPrinterInfo::defaultPrinterName().toStdString(); };
    kd7::DesktopProgram program(services);
    settings = &program.settings();
    app.dialogs.setParent(program.startWindow());
    QObject::connect(&program, &kd7::DesktopProgram::mainWindowShown, [&] {
        app.dialogs.setParent(program.mainWindow());
        run.setParent(program.mainWindow());
    });
    bool ended = false;
    QObject::connect(&program, &kd7::DesktopProgram::ended, [&] {
        ended = true;
        QApplication::quit();
    });
    std::string commandLine;
    for (int i = 1; i < argc; ++i) commandLine += (i > 1 ? " " : "") + std::string(argv[i]);
    program.start(commandLine);
    if (ended) return 0;
    return app.exec();
}
