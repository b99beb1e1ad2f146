// The translators' log of missing texts ("NotSetText.txt"), which every
// lookup of a missing text reads and writes back with its line added: any
// bytes already in the log are kept as they are, the new line follows, and
// the language files beside it (the same bytes read as one) take any bytes.
#include "platform/AtomicFile.h"
#include "platform/UserDialogs.h"
#include "settings/language/StdLang_Class.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    static kd7::ScriptedUserDialogs& ui = *new kd7::ScriptedUserDialogs;
    static const fs::path& folder = *new fs::path([] {
        const fs::path f = fs::temp_directory_path() / ("kd7-fuzz-missing-" + std::to_string(::getpid()));
        fs::create_directories(f);
        return f;
    }());
    ui.clear();
    kd7::StdLang_Class::Settings settings;
    settings.languageFolder = folder;
    settings.definedLanguage = "ENGLISH";
    settings.collectMissing = true;
    kd7::StdLang_Class lang(settings, ui);
    const std::string_view old(reinterpret_cast<const char*>(data), size);
    kd7::WriteFileAtomic(lang.missingLogPath(), data, size);
    // The same bytes as the window's language file.
    kd7::WriteFileAtomic(folder / "Fuzz.txt", data, size);
    // Found in the file the bytes made: no line is missing.
    if (lang.S("Caption not there", "Fuzz") != "Caption not there") return 0;
    const std::string log = kd7::ReadFileText(lang.missingLogPath());
    if (log.size() <= old.size() || std::string_view(log).substr(0, old.size()) != old) std::abort();
    return 0;
}
