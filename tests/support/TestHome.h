#pragma once
// Every test program runs with a home of its own: settings, recent files and
// logs a test writes never meet the developer's own or another test's, and
// what the machine's user has set never reaches a test.
#include "TempDir.h"

#include <cstdlib>

namespace kd7::test {

class TestHome {
public:
    TestHome() {
        const auto set = [](const char* name, const std::filesystem::path& p) {
            std::filesystem::create_directories(p);
            ::setenv(name, p.c_str(), 1);
        };
        set("HOME", dir_.path());
        set("XDG_CONFIG_HOME", dir_ / ".config");
        set("XDG_DATA_HOME", dir_ / ".local/share");
        set("XDG_CACHE_HOME", dir_ / ".cache");
        set("XDG_STATE_HOME", dir_ / ".local/state");
    }
    const std::filesystem::path& path() const { return dir_.path(); }

private:
    TempDir dir_;
};

}  // namespace kd7::test
