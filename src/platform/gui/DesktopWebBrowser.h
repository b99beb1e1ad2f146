#pragma once
// The desktop's own browser through Qt, for web pages only.
#include "platform/WebBrowser.h"

namespace kd7 {

class DesktopWebBrowser final : public WebBrowser {
public:
    bool OpenPage(const std::string& address) override;
};

}  // namespace kd7
