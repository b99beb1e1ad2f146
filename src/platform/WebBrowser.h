#pragma once
// Opening a web page in the user's browser. Windows hold a WebBrowser and
// never call the desktop directly, so that tests put a recorder in its place.
// Only https pages are opened: an address that comes from a setting or a
// downloaded file cannot start a program or open a local file this way.
#include <string>
#include <string_view>

namespace kd7 {

// "https://host/..." with a host, no user part and no blanks or control characters.
bool IsWebPageAddress(std::string_view address);

class WebBrowser {
public:
    virtual ~WebBrowser() = default;
    // False when the address is not a web page or the browser could not be started.
    virtual bool OpenPage(const std::string& address) = 0;
};

}  // namespace kd7
