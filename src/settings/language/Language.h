#pragma once
// The user-interface texts of the chosen language, numbered -1 to 9999 and
// 10001 to 21099 (texts added after the first range filled up), read from a language file ("english.cod", "svenska.cod"), plus a small set
// of start-up texts built into the program for the time before a file is
// read and for messages about the file itself.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kd7 {

class ProgramSettings;
class UserDialogs;
class IniFile;

class Language {
public:
    static constexpr int kFirstText = -1;
    static constexpr int kLastText = 21099;
    // The check-value line; the extended texts follow it in number.
    static constexpr int kCheckLine = 10000;
    // Text numbers that carry a text (and count in the check sum).
    static bool IsTextNumber(std::int64_t n) { return (n >= 1 && n <= 9998) || (n > kCheckLine && n <= kLastText); }
    static constexpr int kFirstInit = -1;
    static constexpr int kLastInit = 100;

    Language();
    // A copy shares the loaded texts it can (see LoadedTexts).
    Language(const Language& other);
    Language& operator=(const Language& other);
    Language(Language&&) noexcept = default;
    Language& operator=(Language&&) noexcept = default;
    ~Language() = default;

    // The language name of the user's locale, then the built-in texts for it.
    void Initialize(std::string_view localeLanguage);
    // Swedish for "SVENSKA", Estonian for "EESTI" (any case), otherwise English.
    void SetInitLanguage(std::string_view language);

    // Loads a language file from `directory` (the language entry's folder
    // when none is given). `fileName` is replaced by the name of the file
    // actually read. Returns 2 when a file was read, 0 when none was found or
    // it was not a genuine language file (the table then holds placeholders).
    std::int32_t SetLanguage(std::string& fileName);
    std::int32_t SetLanguage(std::string& fileName, const std::filesystem::path& directory);

    // Reads the content of a language file, as SetLanguage does.
    std::int32_t LoadText(std::string bytes);

    // What a language file gave, as SetLanguage or LoadText leaves it after
    // a genuine file. Its text table is never changed once loaded, so the
    // sessions of one analysis (on any thread) share one table instead of
    // each reading and decoding the file; a Language that changes a text
    // takes its own copy of the table first.
    struct LoadedTexts {
        std::shared_ptr<const void> table;  // opaque to callers
        std::int32_t highest = 0;
        std::string yearWord;
        double numericValue = 0;
    };
    // The texts now held, to hand to UseLoaded of another Language.
    LoadedTexts Loaded() const;
    // Takes `loaded` as if its file had been read here: the same texts,
    // highest number, year word and numeric value, and the owner's custom
    // names set up from them.
    void UseLoaded(const LoadedTexts& loaded);

    // Text n; `raw` returns it without the user's own names of result items.
    std::string Strings(int n, bool raw = false) const;
    void SetStrings(int n, std::string text);
    // Built-in start-up text i.
    std::string LStrings(int i, bool raw = false) const;

    // Writes the table as a language file that SetLanguage reads back.
    void SaveLanguage(const std::filesystem::path& fileName) const;

    // Text numbers of the long and short name (Namn, sNamn) of a named
    // result part ("FanPart", ...); 0 for a short name the part lacks.
    static std::optional<std::pair<int, int>> ResultPartTextNumbers(std::string_view part);

    // The settings-file block: "ProgramSettings:" with `header`, then
    // "DefinedLanguage:" with the chosen language's name.
    int filing(IniFile& file, int direction, std::string& header);

    // The chosen language name ("Svenska", "English", ...).
    const std::string& DefinedLanguage() const { return languageName_; }
    void SetDefinedLanguage(std::string name) { languageName_ = std::move(name); }

    std::int32_t HighestTextNumber() const { return highest_; }
    // Text 735 of the last file read.
    const std::string& YearWord() const { return yearWord_; }
    // The numeric value of the language (text 9999).
    double NumericValue() const { return numericValue_; }

    // The settings object whose currency, year text and presentation switch
    // the lookup reads, and whose dialogs report faults of the file.
    void SetOwner(ProgramSettings* owner) { owner_ = owner; }
    ProgramSettings* Owner() const { return owner_; }
    Language& Source() { return *this; }

    // The check sum a language file's check value must equal; `d` is the
    // first character's digit, the pairs are number and text as stored.
    static std::int64_t CheckSum(int d, const std::vector<std::pair<std::int64_t, std::u32string>>& lines);

private:
    static std::size_t index(int n) { return static_cast<std::size_t>(n - kFirstText); }
    // The file as read in `file`, the texts made from it (a reference filled
    // in, a text put again) one after the other in `store`, and each text
    // number's span of one of them (none: no text) in `spans`, which is made
    // with the first text put: a text that stands in the file as it is read
    // is not copied, and an empty table touches no memory. A text put again
    // is appended; its old bytes stay unused. Eight bytes a number: the
    // table of 20,001 spans is made with the first text of every reading.
    struct Span {
        static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
        static constexpr std::uint32_t kInFile = 0x80000000u;  // `begin` of a span of `file`
        std::uint32_t begin = 0, size = kNone;
    };
    struct Table {
        std::string file;
        std::string store;
        std::vector<Span> spans;
        bool has(std::size_t i) const { return i < spans.size() && spans[i].size != Span::kNone; }
        std::string_view at(std::size_t i) const {
            const Span& s = spans[i];
            return std::string_view((s.begin & Span::kInFile) ? file : store).substr(s.begin & ~Span::kInFile, s.size);
        }
    };
    static std::shared_ptr<Table> freshTable();
    static std::shared_ptr<Table> emptyTable();
    // The table for writing: the Language's own, copied first when shared.
    Table& own();
    // Text n, or its placeholder ("<n>" for 0 to 8000 and the extended texts,
    // else empty) when it has none.
    std::string text(int n) const;
    void put(int n, std::string_view t) {
        Table& table = own();
        // A text beyond what a span can place (a file of gigabytes) is left out.
        if (table.store.size() + t.size() >= Span::kInFile) return;
        if (table.spans.empty()) table.spans.resize(index(kLastText) + 1);
        table.spans[index(n)] = {static_cast<std::uint32_t>(table.store.size()), static_cast<std::uint32_t>(t.size())};
        table.store.append(t);
    }
    // Text n as it stands in the table's file, `t` a part of it.
    void putInFile(int n, std::string_view t) {
        Table& table = own();
        const std::size_t at = static_cast<std::size_t>(t.data() - table.file.data());
        if (at + t.size() >= Span::kInFile) return put(n, t);
        if (table.spans.empty()) table.spans.resize(index(kLastText) + 1);
        table.spans[index(n)] = {static_cast<std::uint32_t>(at) | Span::kInFile, static_cast<std::uint32_t>(t.size())};
    }
    void setPlaceholders();
    void report(std::string_view message) const;

    // Shared (and then never written) unless ownTable_: a loaded table is
    // published as shared, so copies and other sessions take it as it is.
    std::shared_ptr<Table> table_;
    bool ownTable_ = true;
    std::array<std::string, kLastInit - kFirstInit + 1> init_{};
    std::int32_t highest_ = 0;
    std::string languageName_;
    std::string yearWord_;
    double numericValue_ = 0;
    ProgramSettings* owner_ = nullptr;
};

}  // namespace kd7
