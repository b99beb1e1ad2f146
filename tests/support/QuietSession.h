#pragma once
// A headless session over the program's own data folder with every notice
// kept quiet: what the whole-calculation tests start from.
#include "output/HeadlessSession.h"

#include <cstdint>
#include <filesystem>

namespace kd7::test {

inline HeadlessOptions QuietSession(std::int32_t site = 3) {
    HeadlessOptions o;
    o.dataDir = std::filesystem::path(KD7_SOURCE_DIR) / "data";
    o.quiet = true;
    o.messages = nullptr;
    o.site = site;
    return o;
}

}  // namespace kd7::test
