#include "platform/gui/DesktopOpener.h"

#include "platform/Folders.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

#include <optional>

namespace kd7 {

namespace {

// Whether the desktop names a program for the file's kind (xdg-mime's
// default application); nothing when it cannot be asked. The desktop's
// opener is started detached and says nothing when it finds no program, so
// the question comes first.
std::optional<bool> DesktopHasProgramFor(const QString& file) {
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty()) return std::nullopt;
    const QString kind = QMimeDatabase().mimeTypeForFile(file).name();
    QProcess p;
    p.start(query, {QStringLiteral("query"), QStringLiteral("default"), kind});
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(1000);
        return std::nullopt;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return std::nullopt;
    return !p.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

bool StartDesktopOpener(const QUrl& url) {
    // The URL is one argument of xdg-open, never a shell's words.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return QDesktopServices::openUrl(url);
    // Detached, and holding none of the program's own input and output: the
    // viewer it starts lives on its own, and whoever reads the program's
    // output (a terminal, a pipe) is not held open by it.
    QProcess p;
    p.setProgram(opener);
    p.setArguments({url.toString(QUrl::FullyEncoded)});
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    return p.startDetached();
}

bool OpenWithDesktop(const std::string& file) {
    // A file URL only: a name can never become an address or a command.
    if (!IsFile(PathFromStored(file))) return false;
    const QString f = QString::fromStdString(file);
    if (DesktopHasProgramFor(f) == false) return false;
    return StartDesktopOpener(QUrl::fromLocalFile(f));
}

}  // namespace kd7
