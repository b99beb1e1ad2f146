#pragma once
// The program's language files as a look-up, read straight from the
// source tree's data/language: what the program shows in that language.
#include "base/Texts.h"

#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace kd7::test {

// "english.cod" or "svenska.cod"; an unreadable file gives an empty table
// (every text then falls back to its built-in one, which a test notices).
inline Texts LanguageFile(const std::string& name) {
    auto table = std::make_shared<std::map<int, std::string>>();
    std::ifstream in(std::string(KD7_SOURCE_DIR "/data/language/") + name);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto tab = line.find('\t');
        if (tab == std::string::npos || tab == 0 || line.find_first_not_of("0123456789") != tab) continue;
        (*table)[std::stoi(line.substr(0, tab))] = line.substr(tab + 1);
    }
    return [table](int n) {
        const auto it = table->find(n);
        return it == table->end() ? std::string() : it->second;
    };
}

}  // namespace kd7::test
