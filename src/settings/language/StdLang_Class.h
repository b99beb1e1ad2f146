#pragma once
// Translation of interface texts keyed by their own Swedish wording. The
// tables come from plain text files in the language folder, one standard
// file and one per group (a window's name), each line
// "<" swedish key in lower case ">" translation "</>". A text that is not
// found comes back unchanged, or as the caller's fallback; while collecting
// is on, it is also logged to "NotSetText.txt" for the translator.
#include "platform/UserDialogs.h"
#include "base/Texts.h"
#include "settings/language/FormTexts.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace kd7 {

class StdLang_Class {
public:
    // What the translation needs of the program settings.
    struct Settings {
        std::filesystem::path languageFolder;  // the Language entry of the named directories
        std::string definedLanguage;           // "SVENSKA", "ENGLISH", "DEUTSCH", ...
        std::string localeCurrency = "kr";
        bool collectMissing = false;           // translation-collection mode (translators only)
        Texts languageText{};                  // the tool's own messages; empty: built-in words
    };

    static constexpr int kGroupSlots = 255;
    static constexpr int kMaxRows = 51200;

    StdLang_Class(Settings settings, UserDialogs& ui);

    std::string S(const std::string& text, const std::string& group = {}, const std::string& fallback = {},
                  const std::string& mode = {});
    std::string S_FirstLarge(const std::string& text, const std::string& group = {},
                             const std::string& fallback = {}, const std::string& unused = {},
                             const std::string& keyword = {});
    std::string S_FirstLarge_Adv(const std::string& text, const std::string& group = {},
                                 const std::string& fallback = {});
    std::string S_AllLarge(const std::string& text, const std::string& group = {},
                           const std::string& fallback = {});
    std::string S_AllSmall(const std::string& text, const std::string& group = {},
                           const std::string& fallback = {});

    void reset();
    // Adds one line of a text file to the current slot.
    void set_str_of_line(const std::string& line);
    // Reads group's file; `slot` becomes the slot it went into (-1 when none).
    void ReadLangFile(const std::string& group, int& slot);

    // Translates a window's caption and its controls' texts; an empty group
    // means the window's own name.
    void SetForm(FormTexts& form, const std::string& unused = {}, const std::string& group = {},
                 const std::string& keyword = {});
    // Developer tool: writes or updates the window's text file (modes 0 to 4).
    void CreateFile(const FormTexts& form, int mode);
    // One row line: mode 2 "<" lower(y) ">" x "</>", otherwise "<" lower(x) ">" z "</>".
    static std::string PrintF(int mode, const std::string& x, const std::string& y, const std::string& z);

    // Splits one file line into key and translation; false when it has not
    // the "<" key ">" translation "</>" shape.
    static bool ParseLine(const std::string& line, std::string& key, std::string& translation);
    // File bytes to UTF-8 lines: UTF-8 (with or without a byte-order mark) or Windows-1252.
    static std::vector<std::string> DecodeLines(const std::string& bytes);

    std::filesystem::path missingLogPath() const { return settings_.languageFolder / "NotSetText.txt"; }
    const Settings& settings() const { return settings_; }
    void setDefinedLanguage(std::string language);

private:
    struct Slot {
        std::vector<std::string> keys;          // row r at index r - 1
        std::vector<std::string> translations;
        std::unordered_map<std::string, int> firstRow;  // key -> first row holding it
        int32_t rowCount = 0;
        std::string groupName;
        int16_t loaded = 0;
    };

    std::string lookup(const std::string& text, const std::string& group, const std::string& fallback,
                       const std::string& mode);
    std::filesystem::path fileFor(const std::string& group) const;
    std::string languageName() const;
    bool languageIs(const char* name) const;
    void appendMissing(const std::string& line);
    void clearSlot(int slot);
    std::vector<std::string> textsOfMode0(const FormTexts& form) const;
    std::string overwriting() const;

    Settings settings_;
    UserDialogs& ui_;
    std::vector<Slot> slots_;  // 0 standard, 1..255 groups, 255 also the developer tool's
    std::map<std::string, int> groupSlot_;
    int16_t slotCount_ = 0;
    int currentSlot_ = 0;
    std::string lastGroup_;
};

}  // namespace kd7
