/*
 * Asks the loaded texts first and the settings' language name second. SaysSwedish gives yes, no or
 * no answer, and only without an answer does ShowsSwedish compare the name, in upper case so that
 * its spelling in capitals does not matter.
 */
#include "settings/language/ShownLanguage.h"

#include "platform/Encoding.h"
#include "settings/language/Language.h"

#include <string>

namespace kd7 {

std::optional<bool> SaysSwedish(const Texts& texts) {
    if (!texts) return std::nullopt;
    const std::string code = TextOrDefault(texts, kLanguageCodeText, "");
    // "|19507|": the texts are shown as their numbers, which says nothing.
    if (code.empty() || code.front() == '|') return std::nullopt;
    return code == "sv";
}

bool ShowsSwedish(const Language& language) {
    if (const auto said = SaysSwedish([&language](int n) { return language.Strings(n, true); })) return *said;
    const std::string name = ToUpperUtf8(language.DefinedLanguage());
    return name == "SVENSKA" || name == "SWEDISH";
}

}  // namespace kd7
