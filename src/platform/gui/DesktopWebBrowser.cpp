/*
 * Hands an address to the desktop's opener only after IsWebPageAddress accepts it and strict
 * parsing yields a valid https URL.
 */
#include "platform/gui/DesktopWebBrowser.h"

#include "platform/gui/DesktopOpener.h"

#include <QUrl>

namespace kd7 {

bool DesktopWebBrowser::OpenPage(const std::string& address) {
    if (!IsWebPageAddress(address)) return false;
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != "https") return false;
    return StartDesktopOpener(url);
}

}  // namespace kd7
