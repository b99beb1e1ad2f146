#include "settings/language/Language.h"

#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/Folders.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"
#include "settings/folders/Adress.h"
#include "settings/language/BenamningarClass.h"
#include "settings/folders/IniFile.h"
#include "settings/language/LanguageInitTexts.h"
#include "base/NumericInput.h"
#include "settings/ProgramSettings.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace kd7 {

namespace {

constexpr std::int64_t kCheckStart = 1000;
constexpr std::int64_t kCheckModulus = std::int64_t{1} << 31;
// Late references may refer to texts that hold references themselves; a
// text referring to itself would otherwise grow without end.
constexpr int kMaxLatePasses = 64;
constexpr std::size_t kMaxTextBytes = 64 * 1024;
constexpr std::size_t kMaxGrowthBytes = 8 * 1024 * 1024;

struct ResultPart {
    std::string_view name;
    int namn;
    int sNamn;
};
constexpr ResultPart kResultParts[] = {
    {"FanPart", 1474, 1476},        {"AuxPart", 1478, 881},          {"LightPart", 1481, 879},
    {"PersonPart", 1484, 1485},     {"TotalHeat", 1487, 1487},       {"SecHeat", 1489, 1491},
    {"CoolTotal", 1493, 1493},      {"BuildingCool", 1497, 1497},    {"BuildingHeat", 1500, 1500},
    {"CoolCh", 1502, 1504},         {"CoolNeed", 1497, 713},         {"CoolMach", 1507, 1509},
    {"CoolMachEl", 1511, 1513},     {"CoolMachWater", 1515, 1517},   {"CoolMachWaterEl", 1519, 1521},
    {"CoolMachWaterFree", 1523, 1523}, {"CoolBatt", 1525, 1527},     {"CoolHX", 1529, 1529},
    {"HeatRad", 1531, 1531},        {"HeatBatt", 1533, 1535},        {"HeatHX", 1537, 1538},
    {"Exch", 1538, 0},              {"HotWater", 818, 2882},         {"ElTotal", 1543, 1543},
    {"ExtraEl", 1544, 1545},
};

// The code point of character `d` (from 0) of `s`, or nothing when it is
// shorter; plain ASCII is stepped over byte by byte.
std::optional<char32_t> CharacterAt(std::string_view s, int d) {
    std::size_t i = 0;
    for (int k = 0; k < d && i < s.size(); ++k) {
        if (static_cast<unsigned char>(s[i]) < 0x80) ++i;
        else NextUtf8CodePoint(s, i);
    }
    if (i >= s.size()) return std::nullopt;
    return NextUtf8CodePoint(s, i);
}

std::string Capitalised(std::string_view s) {
    std::u32string t = Utf8ToUtf32(ToLowerUtf8(s));
    if (t.empty()) return {};
    std::string first = ToUpperUtf8(Utf32ToUtf8(t.substr(0, 1)));
    return first + Utf32ToUtf8(t.substr(1));
}

void ReplaceAll(std::string& s, std::string_view what, std::string_view with) {
    if (what.empty()) return;
    std::size_t pos = 0;
    while ((pos = s.find(what, pos)) != std::string::npos) {
        s.replace(pos, what.size(), with);
        pos += with.size();
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The line of `text` from `start`, and in `end` where the next begins.
std::string_view NextLine(std::string_view text, std::size_t start, std::size_t& end) {
    const char* const from = text.data() + start;
    const std::size_t left = text.size() - start;
    const void* lf = std::memchr(from, '\n', left);
    std::size_t len = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - from) : left;
    // A CR before the LF (or the end) ends the line there.
    if (const void* cr = std::memchr(from, '\r', len)) len = static_cast<std::size_t>(static_cast<const char*>(cr) - from);
    end = start + len;
    if (end < text.size()) {
        if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
        ++end;
    }
    return std::string_view(from, len);
}

// A text number as written in a file; nothing for a text that is no number.
std::optional<std::int64_t> LineNumber(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ')) ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
    std::int64_t v = 0;
    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) {
        if (v < 1'000'000'000'000) v = v * 10 + (s[i] - '0');
        ++i;
        ++digits;
    }
    if (digits == 0) return std::nullopt;
    return neg ? -v : v;
}

}  // namespace

// A new Language reads every text as its placeholder from one empty table
// that no one writes (the first text put copies it): every session makes
// one, and most take a loaded table before they read any text.
Language::Language() : table_(emptyTable()), ownTable_(false) { SetInitLanguage("English"); }

std::shared_ptr<Language::Table> Language::emptyTable() {
    static const std::shared_ptr<const Table> empty = freshTable();
    return std::const_pointer_cast<Table>(empty);
}

std::shared_ptr<Language::Table> Language::freshTable() { return std::make_shared<Table>(); }

Language::Language(const Language& other)
    : table_(other.ownTable_ ? std::make_shared<Table>(*other.table_) : other.table_),
      ownTable_(other.ownTable_),
      init_(other.init_),
      highest_(other.highest_),
      languageName_(other.languageName_),
      yearWord_(other.yearWord_),
      numericValue_(other.numericValue_),
      owner_(other.owner_) {}

Language& Language::operator=(const Language& other) {
    if (this != &other) {
        Language copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Language::Table& Language::own() {
    if (!ownTable_) {
        table_ = std::make_shared<Table>(*table_);
        ownTable_ = true;
    }
    return *table_;
}

Language::LoadedTexts Language::Loaded() const {
    LoadedTexts l;
    // A table of its own may still change here: the other side gets a copy.
    l.table = ownTable_ ? std::make_shared<const Table>(*table_) : std::shared_ptr<const Table>(table_);
    l.highest = highest_;
    l.yearWord = yearWord_;
    l.numericValue = numericValue_;
    return l;
}

void Language::UseLoaded(const LoadedTexts& loaded) {
    if (!loaded.table) return;
    // Only ever read from here on: writes copy it first (ownTable_ false).
    table_ = std::const_pointer_cast<Table>(std::static_pointer_cast<const Table>(loaded.table));
    ownTable_ = false;
    highest_ = loaded.highest;
    numericValue_ = loaded.numericValue;
    yearWord_ = loaded.yearWord;
    if (owner_) owner_->Benämningar().SetData(*this);
}

void Language::Initialize(std::string_view localeLanguage) {
    std::string name(localeLanguage);
    auto cut = name.find(" (");
    if (cut != std::string::npos) name.resize(cut);
    languageName_ = name;
    SetInitLanguage(languageName_);
}

void Language::SetInitLanguage(std::string_view language) {
    for (auto& t : init_) t.clear();
    for (int i = 0; i < init_texts::kCount; ++i) init_[static_cast<std::size_t>(i - kFirstInit)] = init_texts::kEnglish[i];
    std::string upper = ToUpperUtf8(language);
    auto apply = [&](const auto& set) {
        for (const auto& t : set) init_[static_cast<std::size_t>(t.number - kFirstInit)] = t.text;
    };
    if (upper == "SVENSKA") apply(init_texts::kSwedish);
    else if (upper == "EESTI") apply(init_texts::kEstonian);
}

void Language::setPlaceholders() {
    if (!ownTable_) {
        // A shared table stays as it is for the others.
        table_ = freshTable();
        ownTable_ = true;
        return;
    }
    Table& t = *table_;
    t.file = std::string();
    t.store.clear();
    t.spans.clear();
}

std::string Language::text(int n) const {
    if (table_->has(index(n))) return std::string(table_->at(index(n)));
    return ((n >= 0 && n <= 8000) || n > kCheckLine) ? "<" + std::to_string(n) + ">" : std::string();
}

// The start-up texts that tell a damaged language file: the file itself
// cannot word its own fault.
constexpr int kFaultLanguageFile = 53;
constexpr int kNotGenuineLanguageFile = 54;

void Language::report(std::string_view message) const {
    if (owner_) owner_->ui().message(message, {}, MessageIcon::Critical);
}

std::int64_t Language::CheckSum(int d, const std::vector<std::pair<std::int64_t, std::u32string>>& lines) {
    std::int64_t total = kCheckStart;
    for (const auto& [number, t] : lines) {
        if (number == 0) {
            for (std::size_t i = 0; i < t.size(); ++i)
                total = (total + static_cast<std::int64_t>(i + 1) * static_cast<std::int64_t>(t[i])) % kCheckModulus;
        } else if (IsTextNumber(number)) {
            if (d >= 0 && t.size() > static_cast<std::size_t>(d))
                total = (total + static_cast<std::int64_t>(t[static_cast<std::size_t>(d)])) % kCheckModulus;
        }
    }
    return total;
}

std::int32_t Language::SetLanguage(std::string& fileName) {
    std::filesystem::path dir;
    if (owner_) dir = PathFromStored(owner_->Adress().DirName("Language"));
    return SetLanguage(fileName, dir);
}

std::int32_t Language::SetLanguage(std::string& fileName, const std::filesystem::path& directory) {
    setPlaceholders();
    // A stored name may carry a leading separator ("\English.cod").
    std::string name = fileName;
    while (!name.empty() && (name.front() == '\\' || name.front() == '/')) name.erase(0, 1);
    std::optional<std::filesystem::path> found;
    if (!name.empty() && !directory.empty()) found = FindFileIgnoreCase(directory, name);
    if (found && !std::filesystem::is_regular_file(*found)) found.reset();
    if (!found && !directory.empty()) {
        auto cods = FindFilesMatching(directory, "*.cod");
        if (!cods.empty()) found = cods.front();
    }
    if (!found) return 0;
    fileName = found->filename().string();

    std::string bytes;
    try {
        bytes = ReadFileText(*found);
    } catch (const std::exception&) {
        return 0;
    }
    return LoadText(std::move(bytes));
}

std::int32_t Language::LoadText(std::string bytes) {
    setPlaceholders();
    // The files are UTF-8; a Windows-1252 copy is read as well.
    if (!IsValidUtf8(bytes)) bytes = Cp1252ToUtf8(bytes);
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);

    // The file is kept as read: most texts stand in it as they are.
    Table& kept = own();
    kept.file = std::move(bytes);
    if (kept.file.empty()) {
        highest_ = 0;
        report(LStrings(kFaultLanguageFile));
        return 0;
    }

    const std::string_view all(kept.file);
    const int d = IsDigit(all[0]) ? all[0] - '0' : 0;
    // The check sum as CheckSum takes it, summed line by line from the UTF-8
    // itself: no text is converted for it.
    std::int64_t sum = kCheckStart;
    std::optional<std::int64_t> checkValue;
    bool checkLine = false;
    std::int32_t highest = 0;
    // The texts that may hold late references ("#(n)#"), in the order put.
    std::vector<int> late;
    for (std::size_t start = 0, end = 0; start < all.size(); start = end) {
        // Lines end at LF, CR LF or a lone CR.
        std::string_view line = NextLine(all, start, end);
        auto tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        auto number = LineNumber(line.substr(0, tab));
        if (!number) continue;
        std::string_view rest = line.substr(tab + 1);
        auto tab2 = rest.find('\t');
        if (tab2 != std::string_view::npos) rest = rest.substr(0, tab2);
        std::int64_t n = *number;
        if (n < 0) continue;
        if (n == 0) {
            std::size_t i = 0;
            for (std::int64_t k = 1; i < rest.size(); ++k)
                sum = (sum + k * static_cast<std::int64_t>(NextUtf8CodePoint(rest, i))) % kCheckModulus;
        } else if (IsTextNumber(n)) {
            if (const auto c = CharacterAt(rest, d)) sum = (sum + static_cast<std::int64_t>(*c)) % kCheckModulus;
        }
        if (IsTextNumber(n) && rest.find("*<") == std::string_view::npos) {
            putInFile(static_cast<int>(n), rest);  // no reference to another text: as it stands
            if (rest.find("#(") != std::string_view::npos) late.push_back(static_cast<int>(n));
        } else if (IsTextNumber(n)) {
            std::string t(rest);
            struct Marker {
                std::string_view open;
                int style;  // 0 unchanged, 1 lower case, 2 capital first
            };
            static constexpr Marker kMarkers[] = {{"*<<", 1}, {"*<>", 2}, {"*<", 0}};
            for (const auto& m : kMarkers) {
                auto pos = t.find(m.open);
                if (pos == std::string::npos) continue;
                auto numStart = pos + m.open.size();
                auto close = t.find(">*", numStart);
                if (close != std::string::npos) {
                    auto k = LineNumber(std::string_view(t).substr(numStart, close - numStart));
                    std::string value;
                    if (k && *k >= kFirstText && *k <= kLastText) value = text(static_cast<int>(*k));
                    if (m.style == 1) value = ToLowerUtf8(value);
                    else if (m.style == 2) value = Capitalised(value);
                    t.replace(pos, close + 2 - pos, value);
                }
                break;
            }
            if (t.find("#(") != std::string::npos) late.push_back(static_cast<int>(n));
            put(static_cast<int>(n), std::move(t));
        } else if (n == 0) {
            put(0, std::string(rest));
            checkLine = true;
        } else if (n == 9999) {
            put(9999, std::string(rest));
            // The file's numeric check value; one beyond the number range
            // (a damaged file) counts as none.
            try {
                numericValue_ = Global::ValDot(rest);
            } catch (const RangeError&) {
                numericValue_ = 0;
            }
        } else if (n == kCheckLine) {
            checkValue = LineNumber(rest).value_or(-1);
        } else {
            continue;  // beyond the text range: not ours
        }
        if (n > highest && n != kCheckLine) highest = static_cast<std::int32_t>(n);
    }
    highest_ = highest;

    if (owner_) owner_->Benämningar().SetData(*this);

    // A file that is not a genuine language file must not fill the windows
    // with wrong texts: the table goes back to its placeholders and the
    // built-in start-up texts carry on.
    if (!checkLine) {
        report(LStrings(kFaultLanguageFile));
        setPlaceholders();
        return 0;
    }
    if (!checkValue || *checkValue != sum) {
        report(LStrings(kNotGenuineLanguageFile));
        setPlaceholders();
        return 0;
    }

    yearWord_ = text(735);

    std::size_t budget = kMaxGrowthBytes;
    Table& table = own();
    // In number order, as a text's references take the texts before it as
    // already filled; only texts put with "#(" can hold one.
    std::sort(late.begin(), late.end());
    late.erase(std::unique(late.begin(), late.end()), late.end());
    for (const int n : late) {
        if (budget == 0) break;
        if (!table.has(index(n)) || table.at(index(n)).find("#(") == std::string_view::npos) continue;
        std::string t(table.at(index(n)));
        ReplaceAll(t, "#(CrLf)#", "\r\n");
        for (int pass = 0; pass < kMaxLatePasses; ++pass) {
            auto open = t.find("#(");
            if (open == std::string::npos) break;
            auto close = t.find(")#", open + 2);
            if (close == std::string::npos) break;
            auto k = LineNumber(std::string_view(t).substr(open + 2, close - open - 2));
            std::string value;
            if (k && *k >= kFirstText && *k <= kLastText && *k != n) value = text(static_cast<int>(*k));
            if (value.size() > budget) value.clear();
            budget -= value.size();
            t.replace(open, close + 2 - open, value);
            if (t.size() > kMaxTextBytes || budget == 0) break;
        }
        put(n, t);
    }
    // Published: from now on copies and other sessions share the table.
    ownTable_ = false;
    return 2;
}

std::string Language::Strings(int n, bool raw) const {
    if (owner_ && owner_->NumericalPresentation == 1) return "|" + std::to_string(n) + "|";
    std::string result;
    std::string currency = owner_ ? owner_->SCURRENCY : std::string();
    if (n >= 0) {
        if (n > kLastText) {
            result = "<" + std::to_string(n) + ">";
        } else {
            result = text(n);
            if (!raw && owner_ && owner_->Benämningar().UseThis) {
                std::string named = owner_->Benämningar().Benämning(n, result);
                if (named != "<>") result = std::move(named);
            }
        }
    } else if (n == -4) {
        result = owner_ ? owner_->SYearStr : std::string();
    } else if (n == -5) {
        result = currency;
    } else if (n == -6) {
        result = currency + "/kWh";
    } else if (n == -7) {
        result = currency + "/kW";
    } else {
        result = "No string data!";
    }
    ReplaceAll(result, "##currency##", currency);
    return result;
}

void Language::SetStrings(int n, std::string value) {
    if (n < kFirstText || n > kLastText) return;
    put(n, std::move(value));
    if (n > highest_) highest_ = n;
}

std::string Language::LStrings(int i, bool raw) const {
    if (i < kFirstInit || i > kLastInit) return {};
    std::string t = init_[static_cast<std::size_t>(i - kFirstInit)];
    if (!raw && owner_ && owner_->Benämningar().UseThis) {
        std::string named = owner_->Benämningar().Benämning(i, t);
        if (named != "<>") return named;
    }
    return t;
}

void Language::SaveLanguage(const std::filesystem::path& fileName) const {
    std::vector<std::pair<std::int64_t, std::u32string>> summed;
    std::string body;
    for (int n = 0; n <= std::min(highest_, kLastText); ++n) {
        if (n != 0 && !IsTextNumber(n)) continue;
        std::string t = text(n);
        if (t.empty() || t == "<" + std::to_string(n) + ">") continue;
        ReplaceAll(t, "\r\n", "#(CrLf)#");
        std::replace(t.begin(), t.end(), '\t', ' ');
        std::replace(t.begin(), t.end(), '\n', ' ');
        std::replace(t.begin(), t.end(), '\r', ' ');
        summed.emplace_back(n, Utf8ToUtf32(t));
        body += std::to_string(n) + "\t" + t + "\n";
    }
    std::string first = "9999\t" + (text(9999).empty() ? std::string("1") : text(9999)) + "\n";
    std::string out = first + body + std::to_string(kCheckLine) + "\t" + std::to_string(CheckSum(9, summed)) + "\n";
    WriteFileAtomic(fileName, out);
}

std::optional<std::pair<int, int>> Language::ResultPartTextNumbers(std::string_view part) {
    for (const auto& p : kResultParts)
        if (p.name == part) return std::make_pair(p.namn, p.sNamn);
    return std::nullopt;
}

int Language::filing(IniFile& file, int direction, std::string& header) {
    int status = file.field(header, direction, "String", "ProgramSettings:");
    if (status == 1) status = file.field(languageName_, direction, "String", "DefinedLanguage:");
    return status;
}

}  // namespace kd7
