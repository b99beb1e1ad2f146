#pragma once
// What the custom-names window edits: the user's names of the 27 result
// items with their "replace every occurrence" marks and the eight free word
// replacements behind them (entries 27..34), read from and written to the
// program's custom-names object.
#include "settings/language/BenamningarClass.h"

#include <array>
#include <string>

namespace kd7 {

struct CustomNamesForm {
    static constexpr int kNamed = BenämningarClass::kNamedItems;
    static constexpr int kFree = BenämningarClass::kPositions - BenämningarClass::kNamedItems;

    std::array<std::string, kNamed> names;
    std::array<bool, kNamed> changeAll{};
    std::array<std::string, kFree> replaced;     // "Ord som ska ersättas"
    std::array<std::string, kFree> replacement;  // "Ersättningsord"

    static CustomNamesForm Of(const BenämningarClass& names);
    // OK: the names are stored and switched on, and the file is written.
    void Apply(BenämningarClass& names) const;
};

// "Använd standard-text": the stored names stay, their use is switched off.
void UseStandardNames(BenämningarClass& names);

}  // namespace kd7
