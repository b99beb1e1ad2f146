// kd7: the desktop program.
#include "platform/gui/QtUserDialogs.h"
#include "ui/MainWindow.h"

#include <QApplication>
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
    kd7::MainWindow window;
    app.dialogs.setParent(&window);
    window.show();
    return app.exec();
}
