#include "platform/WebBrowser.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(WebBrowser, OnlyHttpsPagesAreOpened) {
    struct Case {
        const char* address;
        bool page;
    } cases[] = {
        {"https://www.example.se/Program/2017/", true},
        {"HTTPS://example.se", true},
        {"https://example.se:8443/x?y=1#z", true},
        {"http://example.se/", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"https:///path", false},
        {"https://user@example.se/", false},
        {"https://example.se/a b", false},
        {"https://example.se/\n", false},
        {"https://example.se\\..\\x", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsWebPageAddress(c.address), c.page) << c.address;
}

}  // namespace
}  // namespace kd7
