#pragma once
// A temporary machine for the settings: program folder with its language
// files, settings folder, user data folder, registry, scripted dialogs and a
// fixed clock.
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/Registry.h"
#include "platform/UserDialogs.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsEnvironment.h"

#include <TempDir.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kd7::test {

// Small language files; their check values come from the language files'
// own reference script, not from the loader.
inline const char* kEnglishCod =
    "9999\t1\n"
    "0\tKD7 language file English\n"
    "12\tOK\n"
    "13\tThe *<12>* button\n"
    "14\tPress *<<12>*\n"
    "16\toK\n"
    "17\tSay *<>16>* now\n"
    "20\tOne#(CrLf)#Two\n"
    "21\t#(12)# and #(22)#\n"
    "22\tlate\n"
    "30\tCost ##currency##/kWh\n"
    "735\tYear\n"
    "1476\tFans\n"
    "10000\t32261\n";

inline const char* kSwedishCod =
    "9999\t1\n"
    "0\tKD7 språkfil svenska\n"
    "12\tOK\n"
    "13\tKnappen *<12>*\n"
    "14\tTryck *<<12>*\n"
    "16\toK\n"
    "17\tSäg *<>16>* nu\n"
    "20\tEtt#(CrLf)#Två\n"
    "21\t#(12)# och #(22)#\n"
    "22\tsen\n"
    "30\tKostnad ##currency##/kWh\n"
    "735\tÅr\n"
    "1476\tFläktar\n"
    "10000\t23491\n";

struct SettingsMachine {
    TempDir tmp;
    ScriptedUserDialogs ui;
    Registry registry{tmp.path() / "registry"};
    FixedClock clock{std::chrono::sys_days{std::chrono::year{2026} / 12 / 18} + std::chrono::hours{12}};
    std::filesystem::path program = tmp.path() / "program";
    std::filesystem::path config = tmp.path() / "config";
    std::filesystem::path data = tmp.path() / "data";

    explicit SettingsMachine(bool withLanguageFiles = true, std::string locale = "en_GB.UTF-8") : locale_(std::move(locale)) {
        std::filesystem::create_directories(program / "language");
        std::filesystem::create_directories(config);
        std::filesystem::create_directories(data);
        if (withLanguageFiles) {
            WriteFileAtomic(program / "language" / "english.cod", std::string(kEnglishCod));
            WriteFileAtomic(program / "language" / "svenska.cod", std::string(kSwedishCod));
        }
    }

    SettingsEnvironment env() {
        SettingsEnvironment e;
        e.ui = &ui;
        e.registry = &registry;
        e.clock = &clock;
        e.programFile = program / "kd7";
        e.programDir = program;
        e.currentDir = config;
        e.userDataDir = data;
        e.homeDir = tmp.path();
        e.locale = LocaleValues::FromLocaleName(locale_);
        return e;
    }

    std::unique_ptr<ProgramSettings> settings() { return std::make_unique<ProgramSettings>(env()); }

private:
    std::string locale_;
};

}  // namespace kd7::test
