#pragma once
// What the settings object needs of the machine it runs on: the dialogs,
// the registry, the clock, where the program and its data lie, the default
// settings folder and the user's locale. Tests build one by hand; the
// program takes FromSystem.
#include <filesystem>
#include <string>

namespace kd7 {

class UserDialogs;
class Registry;
class Clock;

struct LocaleValues {
    std::string Language = "English";         // the locale's language name in its own words
    std::string LanguageEnglish = "English";
    std::string LanguageAbbrev = "ENU";
    std::string LanguageNative = "English";
    std::string CountryCode = "44";
    std::string Country = "United Kingdom";
    std::string CountryEnglish = "United Kingdom";
    std::string CountryAbbrev = "GBR";
    std::string CodePage = "1252";
    std::string DefaultCountry = "44";
    std::string LanguageId = "0809";
    std::string MoneyThousandSign = ",";
    std::string MoneyDecimalSign = ".";
    std::string Currency = "£";
    std::string DecimalSign = ".";
    std::string ThousandSign = ",";

    // The values of a POSIX locale name ("sv_SE.UTF-8"); unknown languages
    // give the English values.
    static LocaleValues FromLocaleName(std::string_view name);
};

struct SettingsEnvironment {
    UserDialogs* ui = nullptr;
    Registry* registry = nullptr;
    const Clock* clock = nullptr;
    // The program file, and the folder its data folders (Language, Climate,
    // Project, ...) lie under.
    std::filesystem::path programFile;
    std::filesystem::path programDir;
    // The settings folder unless the registry names another.
    std::filesystem::path currentDir;
    // The user's own files: "CustomNames.txt", "Language_Error.Err".
    std::filesystem::path userDataDir;
    // The user's documents folder.
    std::filesystem::path homeDir;
    LocaleValues locale;

    // The running program's values: the shipped data folder as program
    // directory, the per-user configuration folder for the settings, the
    // locale from LC_ALL / LC_MONETARY / LANG.
    static SettingsEnvironment FromSystem(UserDialogs& ui, Registry& registry, const Clock& clock);
};

}  // namespace kd7
