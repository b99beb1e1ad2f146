#pragma once
// A language file of the source tree read into a window's text table, for
// tests that give a window its texts without the program's settings.
#include "settings/language/LanguageTexts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace kd7::test {

// The numbered texts of a language file as they stand (no markers in the
// windows' texts), the way the program's language object reads them.
inline void LoadCod(MapTextTable& table, const std::string& name) {
    table.clear();
    std::ifstream in(std::string(KD7_SOURCE_DIR "/data/language/") + name);
    ASSERT_TRUE(in.good()) << name;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        table.SetStrings(std::stoi(line.substr(0, tab)), line.substr(tab + 1));
    }
}

}  // namespace kd7::test
