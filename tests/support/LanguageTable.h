#pragma once
// A language's numbered texts as the windows' text table.
#include "LanguageFiles.h"
#include "settings/language/LanguageTexts.h"

#include <string>
#include <utility>

namespace kd7::test {

class LanguageTable final : public TextTable {
public:
    explicit LanguageTable(Texts texts) : texts_(std::move(texts)) {}
    // "english.cod" or "svenska.cod" of the source tree.
    explicit LanguageTable(const std::string& file) : LanguageTable(LanguageFile(file)) {}
    std::string Strings(int n) const override { return texts_(n); }
    void SetStrings(int, std::string) override {}

private:
    Texts texts_;
};

}  // namespace kd7::test
