/*
 * Looks for known calculator programs in a list of folders and starts the first one found as a
 * detached process. The search depends on its arguments alone; the starting function is what falls
 * back to the environment.
 */
#include "platform/gui/DesktopCalculator.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cstdlib>

namespace kd7 {

const std::vector<std::string>& DesktopCalculators() {
    static const std::vector<std::string> kPrograms = {"gnome-calculator", "kcalc",         "galculator",
                                                       "mate-calc",        "qalculate-gtk", "xcalc"};
    return kPrograms;
}

std::string FindDesktopCalculator(const std::vector<std::string>& programs, const std::string& searchPath) {
    const QStringList folders = QString::fromStdString(searchPath).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // No folder means none, not the process's own path.
    if (folders.isEmpty()) return {};
    // The order of programs outweighs that of folders: a "kcalc" in the first folder loses to a
    // "gnome-calculator" in the last.
    for (const std::string& name : programs) {
        // Only plain program names: a name with a folder in it is not looked up.
        if (name.empty() || name.find('/') != std::string::npos) continue;
        const QString found = QStandardPaths::findExecutable(QString::fromStdString(name), folders);
        if (!found.isEmpty()) return found.toStdString();
    }
    return {};
}

bool StartDesktopCalculator(const std::vector<std::string>& programs, const std::string& searchPath) {
    std::string path = searchPath;
    // With PATH unset as well, the path stays empty, the search finds nothing and the result is
    // false.
    if (path.empty())
        if (const char* env = std::getenv("PATH")) path = env;
    const std::string program = FindDesktopCalculator(programs, path);
    if (program.empty()) return false;
    return QProcess::startDetached(QString::fromStdString(program), {});
}

}  // namespace kd7
