#include "platform/gui/DesktopOpener.h"

#include "platform/Folders.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace kd7 {

bool OpenWithDesktop(const std::string& file) {
    // A file URL only: a name can never become an address or a command.
    if (!IsFile(PathFromStored(file))) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file)));
}

}  // namespace kd7
