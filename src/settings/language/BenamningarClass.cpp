#include "settings/language/BenamningarClass.h"

#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/WordedError.h"
#include "settings/language/Language.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <vector>

namespace kd7 {

namespace {

struct Default {
    std::string_view own;
    std::int32_t number;
};

constexpr Default kDefaults[BenämningarClass::kNamedItems] = {
    {"Fasader", 440},        {"Fönster", 444},          {"Tak", 442},
    {"Platta mot mark", 441}, {"Portar", 439},          {"Köldbryggor", 3604},
    {"Radiator", 2892},      {"Värmebatt", 2889},       {"Solfångarvärme", 2539},
    {"Totalt", 2872},        {"Återvinning", 2891},     {"Kylmaskin luftkyla", 7420},
    {"Kylmaskin vattenkrets", 7419}, {"Belysning", 879}, {"Maskiner", 881},
    {"Fläktar", 1476},       {"Extra elförbrukare", 7424}, {"Solceller", 2538},
    {"Totalt", 2872},        {"Vattenkrets", 2883},     {"Kylbatt", 2890},
    {"Totalt", 2872},        {"Återvinning", 2891},     {"Person", 880},
    {"Solinstrålning", 1014}, {"Fjärrkyla", 7417},      {"Tappvarmvatten", 818},
};

std::size_t Length(std::string_view s) { return Utf8ToUtf32(s).size(); }

// The standard name of a named item in the language: its text, or the
// built-in name where the language has none.
std::string StandardName(int position, const Language& language) {
    const Default& d = kDefaults[position];
    const std::string t = language.Strings(d.number, true);
    if (t.empty() || t == "<" + std::to_string(d.number) + ">") return std::string(d.own);
    return t;
}

// The files hold an item's standard name as the built-in (Swedish) one, as
// they always have, whatever the language it was shown in: a file written in
// one language then reads as the standard name in any other.
bool HasStandardName(int position, const BenämningClass& it) {
    // Without the language's text (empty or its placeholder "<n>") the built-in name stands.
    return position < BenämningarClass::kNamedItems && !it.OrgName.empty() &&
           !(it.OrgName.front() == '<' && it.OrgName.back() == '>');
}

std::string StoredOwnName(int position, const BenämningClass& it) {
    if (HasStandardName(position, it) && it.OwnName == it.OrgName)
        return std::string(kDefaults[position].own);
    return it.OwnName;
}

void TakeStoredOwnName(int position, BenämningClass& it, std::string name) {
    if (HasStandardName(position, it) && name == kDefaults[position].own) name = it.OrgName;
    it.OwnName = std::move(name);
}

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string Trim(std::string_view s) {
    auto b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

bool ReplaceAll(std::string& s, const std::string& what, const std::string& with) {
    bool found = false;
    std::size_t pos = 0;
    while ((pos = s.find(what, pos)) != std::string::npos) {
        s.replace(pos, what.size(), with);
        pos += with.size();
        found = true;
    }
    return found;
}

std::int32_t NumberField(std::string_view s) {
    // A number beyond the number range (a damaged file) counts as 0, as one
    // beyond the whole-number range does.
    double v = 0;
    try {
        v = Val(s);
    } catch (const RangeError&) {
        return 0;
    }
    if (!(v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())) return 0;
    return static_cast<std::int32_t>(RoundHalfEven(v));
}

}  // namespace

BenämningClass& BenämningarClass::item(int position) {
    auto& slot = items_.at(static_cast<std::size_t>(position));
    if (!slot) slot = std::make_unique<BenämningClass>();
    return *slot;
}

BenämningClass* BenämningarClass::Item(int position) {
    if (position < 0 || position >= kPositions) return nullptr;
    return &item(position);
}

const BenämningClass* BenämningarClass::Item(int position) const {
    if (position < 0 || position >= kPositions) return nullptr;
    return items_[static_cast<std::size_t>(position)].get();
}

void BenämningarClass::Set_StdName(int position, std::string_view ownName, const std::array<std::int32_t, 6>& numbers,
                                   const Language& language) {
    auto& it = item(position);
    it.TextNumbers = numbers;
    it.OwnName = std::string(ownName);
    it.OrgName = language.Strings(numbers[0], true);
}

void BenämningarClass::SetData(const Language& language) {
    count_ = kNamedItems;
    for (auto& slot : items_) slot = std::make_unique<BenämningClass>();
    // Each item starts with its standard name in the language, as the name
    // window shows it; a name of the user's own comes from the names file.
    for (int i = 0; i < kNamedItems; ++i)
        Set_StdName(i, StandardName(i, language), {kDefaults[i].number, -9999, -9999, -9999, -9999, -9999}, language);
    std::error_code ec;
    if (!file_.empty() && std::filesystem::is_regular_file(file_, ec)) {
        try {
            std::string content = ReadFileText(file_);
            if (!IsValidUtf8(content)) content = Cp1252ToUtf8(content);
            LoadTextFile(content);
        } catch (const FileError&) {
            // An unreadable names file leaves the defaults.
        }
    }
}

std::string BenämningarClass::Benämning_Mitt_Nr(int position) const {
    const auto* it = Item(position);
    return it ? it->OwnName : std::string();
}
void BenämningarClass::SetBenämning_Mitt_Nr(int position, std::string name) {
    if (auto* it = Item(position)) it->OwnName = std::move(name);
}
std::string BenämningarClass::Benämning_Org_Nr(int position) const {
    const auto* it = Item(position);
    return it ? it->OrgName : std::string();
}
void BenämningarClass::SetBenämning_Org_Nr(int position, std::string name) {
    if (auto* it = Item(position)) it->OrgName = std::move(name);
}
std::int16_t BenämningarClass::Benämning_ChangeAll(int position) const {
    const auto* it = Item(position);
    return it && it->ChangeAll ? 1 : 0;
}
void BenämningarClass::SetBenämning_ChangeAll(int position, std::int16_t value) {
    if (auto* it = Item(position)) it->ChangeAll = (value == 1);
}

std::string BenämningarClass::Benämning(std::int32_t textNumber, std::string_view text) const {
    enum { Capitals, CapitalFirst, Lower } style;
    if (text.empty()) {
        style = Capitals;
    } else {
        std::u32string t = Utf8ToUtf32(text);
        std::string first = Utf32ToUtf8(t.substr(0, 1));
        style = ToUpperUtf8(first) == first ? CapitalFirst : Lower;
    }
    const std::string low = ToLowerUtf8(text);
    std::string result;
    bool have = false;
    for (int p = 0; p < kPositions && !have; ++p) {
        const auto* it = items_[static_cast<std::size_t>(p)].get();
        if (!it) continue;
        const std::string org = ToLowerUtf8(it->OrgName);
        const std::string own = ToLowerUtf8(it->OwnName);
        if (std::find(it->TextNumbers.begin(), it->TextNumbers.end(), textNumber) != it->TextNumbers.end()) {
            result = own;
            have = true;
            break;
        }
        if (own == org || !it->ChangeAll) continue;
        if (low == org) {
            result = own;
            have = true;
            break;
        }
        if (Length(own) >= Length(low)) continue;
        std::string work = " " + low + " ";
        bool found = false;
        found |= ReplaceAll(work, " " + org + " ", " " + own + " ");
        found |= ReplaceAll(work, " " + org + "-", " " + own + "-");
        found |= ReplaceAll(work, "-" + org + " ", "-" + own + " ");
        found |= ReplaceAll(work, " " + org + "er ", " " + own + " ");
        for (const std::string_view suffixText : {std::string_view("effekt"), std::string_view("värme")}) {
            const std::string suffix(suffixText);
            std::string with;
            if (EndsWith(own, suffix))
                with = own == org + suffix ? " " + org + "-" + suffix + " " : " " + own + " ";
            else
                with = " " + own + suffix + " ";
            found |= ReplaceAll(work, " " + org + suffix + " ", with);
        }
        if (found) {
            result = Trim(work);
            have = true;
        }
    }
    if (!have) return std::string(text);
    result = Trim(result);
    switch (style) {
        case Capitals:
            return ToUpperUtf8(result);
        case CapitalFirst: {
            std::u32string t = Utf8ToUtf32(result);
            if (t.empty()) return result;
            return ToUpperUtf8(Utf32ToUtf8(t.substr(0, 1))) + Utf32ToUtf8(t.substr(1));
        }
        case Lower:
            break;
    }
    return result;
}

std::string BenämningarClass::TextFileContent() const {
    std::string out;
    out += "<FileVersion>1:0:0</>\r\n";
    out += "<NrOfData>27</>\r\n";
    out += "<UseThis>" + BoolToStr(UseThis) + "</>\r\n";
    for (int p = 0; p < kPositions; ++p) {
        BenämningClass empty;
        const auto* it = items_[static_cast<std::size_t>(p)].get();
        if (!it) it = &empty;
        std::string line = "<" + it->OrgName + ">";
        for (auto n : it->TextNumbers) line += std::to_string(n) + ";";
        line += StoredOwnName(p, *it) + ";" + BoolToStr(it->ChangeAll) + ";</>";
        out += line + "\r\n";
    }
    return out;
}

void BenämningarClass::SaveTextFile() const {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    WriteFileAtomic(file_, TextFileContent());
}

void BenämningarClass::LoadTextFile(std::string_view content) {
    int limit = 0;
    std::size_t pos = 0;
    while (pos < content.size()) {
        auto end = content.find_first_of("\r\n", pos);
        std::string line(content.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
        pos = end == std::string_view::npos ? content.size() : end + 1;
        if (line.empty()) continue;
        ReplaceAll(line, "</>", "");
        line.erase(std::remove(line.begin(), line.end(), '<'), line.end());
        auto gt = line.find('>');
        std::string key = line.substr(0, gt);
        std::string value = gt == std::string::npos ? std::string() : line.substr(gt + 1);
        if (key == "FileVersion") {
            FileVersion = value;
        } else if (key == "NrOfData") {
            // More than the item positions cannot be matched.
            limit = std::clamp(static_cast<int>(NumberField(value)), 0, kPositions);
        } else if (key == "UseThis") {
            UseThis = (value == "1");
        } else {
            std::vector<std::string> fields;
            std::size_t s = 0;
            while (true) {
                auto semi = value.find(';', s);
                fields.push_back(value.substr(s, semi == std::string::npos ? std::string::npos : semi - s));
                if (semi == std::string::npos) break;
                s = semi + 1;
            }
            for (int p = 0; p < limit; ++p) {
                auto* it = items_[static_cast<std::size_t>(p)].get();
                if (!it || it->OrgName != key) continue;
                auto f = [&](std::size_t k) { return k < fields.size() ? fields[k] : std::string(); };
                for (std::size_t k = 0; k < 6; ++k) it->TextNumbers[k] = NumberField(f(k));
                TakeStoredOwnName(p, *it, f(6));
                it->ChangeAll = f(7) == "1";
                break;
            }
        }
    }
}

void BenämningarClass::SaveBinFile(BinaryWriter& out, const WriteText& writeText) const {
    writeText(out, "1:0:0");
    out.i16(kPositions);
    out.boolean16(UseThis);
    for (int p = 0; p < kPositions; ++p) {
        BenämningClass empty;
        const auto* it = items_[static_cast<std::size_t>(p)].get();
        if (!it) it = &empty;
        for (auto n : it->TextNumbers) out.i32(n);
        writeText(out, StoredOwnName(p, *it));
        out.boolean16(it->ChangeAll);
    }
}

void BenämningarClass::LoadBinFile(BinaryReader& in, const ReadText& readText) {
    FileVersion = readText(in);
    std::int16_t count = in.i16();
    if (count < 0) throw WordedFormatError(11253, "Custom names: negative item count");
    UseThis = in.boolean16();
    // Items beyond the positions are read past, so that the file stays in step.
    for (int p = 0; p < count; ++p) {
        BenämningClass scratch;
        BenämningClass& it = p < kPositions ? item(p) : scratch;
        for (auto& n : it.TextNumbers) n = in.i32();
        TakeStoredOwnName(p, it, readText(in));
        it.ChangeAll = in.boolean16();
    }
}

}  // namespace kd7
