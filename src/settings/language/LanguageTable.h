#pragma once
// The program's language object as a text table (window translation,
// result views and exports).
#include "settings/language/Language.h"
#include "settings/language/LanguageTexts.h"

namespace kd7 {

class LanguageTable final : public TextTable {
public:
    explicit LanguageTable(Language& language) : language_(language) {}
    std::string Strings(int n) const override { return language_.Strings(n); }
    void SetStrings(int n, std::string text) override { language_.SetStrings(n, std::move(text)); }

private:
    Language& language_;
};

}  // namespace kd7
