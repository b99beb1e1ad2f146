#pragma once
// The user's own names of the result items (facades, windows, fans, ...):
// kept in a per-user names file and in the project file, and put in place
// of the standard names in any interface text while they are switched on.
#include "platform/BinaryIO.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kd7 {

class Language;

class BenämningClass {
public:
    bool ChangeAll = true;
    std::string OrgName;
    std::string OwnName;
    std::array<std::int32_t, 6> TextNumbers{-9999, -9999, -9999, -9999, -9999, -9999};
};

class BenämningarClass {
public:
    static constexpr int kPositions = 35;
    static constexpr int kNamedItems = 27;

    std::string FileVersion;
    bool UseThis = false;

    // The names file ("CustomNames.txt" in the user's data folder).
    void SetFilePath(std::filesystem::path path) { file_ = std::move(path); }
    const std::filesystem::path& FilePath() const { return file_; }

    // Rebuilds the 35 items with the defaults in the current language, then
    // applies the names file when there is one.
    void SetData(const Language& language);
    void Set_StdName(int position, std::string_view ownName, const std::array<std::int32_t, 6>& numbers,
                     const Language& language);
    std::int16_t AntalBenämningar() const { return count_; }

    std::string Benämning_Mitt_Nr(int position) const;
    void SetBenämning_Mitt_Nr(int position, std::string name);
    std::string Benämning_Org_Nr(int position) const;
    void SetBenämning_Org_Nr(int position, std::string name);
    std::int16_t Benämning_ChangeAll(int position) const;
    void SetBenämning_ChangeAll(int position, std::int16_t value);

    // The text with the user's names applied.
    std::string Benämning(std::int32_t textNumber, std::string_view text) const;

    void SaveTextFile() const;
    std::string TextFileContent() const;
    void LoadTextFile(std::string_view content);

    // The project-file section; the coded-string primitives of the project
    // file are passed in by the project reader and writer.
    using WriteText = std::function<void(BinaryWriter&, const std::string&)>;
    using ReadText = std::function<std::string(BinaryReader&)>;
    void SaveBinFile(BinaryWriter& out, const WriteText& writeText) const;
    void LoadBinFile(BinaryReader& in, const ReadText& readText);

    static std::string BoolToStr(bool v) { return v ? "1" : "0"; }
    static bool StrToBool(std::string_view s) { return s == "1"; }

    BenämningClass* Item(int position);
    const BenämningClass* Item(int position) const;

private:
    BenämningClass& item(int position);

    std::array<std::unique_ptr<BenämningClass>, kPositions> items_{};
    std::int16_t count_ = 0;
    std::filesystem::path file_;
};

}  // namespace kd7
