/*
 * Translates texts through language files that are loaded on first use into numbered slots, slot 0
 * for the standard file and later ones for groups, which are usually windows. The public look-ups
 * go through S to lookup, which tries the group's rows, then the standard rows, and last gives
 * back the fallback or the text itself. ReadLangFile feeds a file line by line to set_str_of_line,
 * which writes to the slot in currentSlot_, so that has to be set first. SetForm translates a
 * whole window in place, and CreateFile writes language files from a window's texts.
 */
#include "settings/language/StdLang_Class.h"

#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/Folders.h"

#include <system_error>

namespace kd7 {

namespace fs = std::filesystem;

namespace {

constexpr int kToolSlot = StdLang_Class::kGroupSlots + 1;  // the developer tool's own slot

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    for (std::size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
        s.replace(p, from.size(), to);
}

bool isLetter(char32_t c) {
    static constexpr char32_t kLetters[] = U"qwertyuiopåasdfghjklöäzxcvbnm";
    // The array ends with a zero character, which the test on l keeps from counting as a letter.
    // The list holds small letters only, so callers lower the text first.
    for (char32_t l : kLetters)
        if (l && l == c) return true;
    return false;
}

// Counts Swedish letters in either case: "12 m" gives 1, "Öl 5" gives 2. lookup uses it to leave
// numbers and lone units alone.
int letterCount(const std::string& text) {
    int n = 0;
    for (char32_t c : Utf8ToUtf32(ToLowerUtf8(text)))
        if (isLetter(c)) ++n;
    return n;
}

std::string upperChar(char32_t c) { return ToUpperUtf8(Utf32ToUtf8(std::u32string(1, c))); }

// First character upper case, the rest lower case.
std::string firstLarge(const std::string& text) {
    // The whole text is lowered first, so capitals inside it are lost: "KD7 Start" becomes "Kd7
    // start". S_FirstLarge has its keyword argument to bring such a word back in capitals.
    std::u32string t = Utf8ToUtf32(ToLowerUtf8(text));
    if (t.empty()) return {};
    std::string out = upperChar(t[0]);
    out += Utf32ToUtf8(std::u32string_view(t).substr(1));
    return out;
}

// Only the bytes A to Z change, so the bytes of UTF-8 letters such as "Å" stay as they are.
std::string lowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return s;
}

}  // namespace

StdLang_Class::StdLang_Class(Settings settings, UserDialogs& ui)
    : settings_(std::move(settings)), ui_(ui), slots_(kToolSlot + 1) {
    reset();
}

void StdLang_Class::setDefinedLanguage(std::string language) {
    settings_.definedLanguage = std::move(language);
    // The loaded rows belong to the old language; emptying the slots makes the next look-up read
    // the new language's files.
    reset();
}

void StdLang_Class::clearSlot(int slot) { slots_[static_cast<std::size_t>(slot)] = Slot{}; }

void StdLang_Class::reset() {
    for (int s = 0; s <= kToolSlot; ++s) clearSlot(s);
    groupSlot_.clear();
    // The count goes back together with the map. Otherwise groups would get new numbers after each
    // language change until no slot was left.
    slotCount_ = 0;
    currentSlot_ = 0;
    if (settings_.collectMissing) {
        std::error_code ec;
        // The log starts afresh with each reset, so it holds only what was missing since then. A
        // log that does not exist is no error here.
        fs::remove(missingLogPath(), ec);
    }
}

std::string StdLang_Class::languageName() const {
    std::string l = settings_.definedLanguage;
    // "swedish" in any case reads as "svenska", the name the files carry. The stored setting is
    // not changed.
    if (lowerAscii(l) == "swedish") l = "svenska";
    return l;
}

bool StdLang_Class::languageIs(const char* name) const { return lowerAscii(languageName()) == lowerAscii(name); }

// Gives the path as the file is really spelled on disk, or an empty path when there is none.
// Callers test for the empty path.
fs::path StdLang_Class::fileFor(const std::string& group) const {
    std::string name = group + "_" + languageName() + ".txt";
    auto found = FindFileIgnoreCase(settings_.languageFolder, name);
    return found ? *found : fs::path();
}

bool StdLang_Class::ParseLine(const std::string& line, std::string& key, std::string& translation) {
    std::size_t lt = line.find('<');
    std::size_t gt = line.find('>');
    std::size_t end = line.find("</>");
    if (lt == std::string::npos || gt == std::string::npos || end == std::string::npos) return false;
    // For "<ok>Yes</>" the places are 0, 3 and 7, which gives key "ok" and translation "Yes". The
    // outputs are set only when the line is accepted.
    if (!(lt < gt && gt < end)) return false;
    key = line.substr(lt + 1, gt - lt - 1);
    translation = line.substr(gt + 1, end - gt - 1);
    return true;
}

std::vector<std::string> StdLang_Class::DecodeLines(const std::string& bytes) {
    std::string text = bytes;
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    // Bytes that are not valid UTF-8 are taken as Windows-1252, so files in either encoding give
    // the same keys. The byte order mark has to go first, or it would stick to the first line.
    if (!IsValidUtf8(text)) text = Cp1252ToUtf8(text);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Blank lines in the middle are kept, because rows are numbered by line. A line break at the
    // end adds no extra row: "a\r\nb\r\n" gives two lines.
    while (start < text.size()) {
        std::size_t nl = text.find('\n', start);
        std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

void StdLang_Class::set_str_of_line(const std::string& line) {
    Slot& s = slots_[static_cast<std::size_t>(currentSlot_)];
    if (s.rowCount >= kMaxRows) return;  // a longer file keeps its first rows
    ++s.rowCount;
    std::string key, translation;
    // A line that is no row still takes its place with empty strings, so row numbers and file
    // lines stay in step.
    if (!ParseLine(line, key, translation)) key.clear(), translation.clear();
    s.keys.push_back(key);
    s.translations.push_back(translation);
    // Row numbers start at 1, so row 3 is found at index 2. emplace leaves an existing entry
    // alone, so the first of several rows with the same key wins.
    if (!key.empty() || !translation.empty()) s.firstRow.emplace(key, s.rowCount);
}

// slot goes in as the wanted place and comes out as the one used. When the file is missing or
// cannot be read, no slot is filled and loaded stays 0.
void StdLang_Class::ReadLangFile(const std::string& group, int& slot) {
    fs::path path = fileFor(group);
    if (path.empty()) return;
    if (group.empty() || group == "Standard") {
        slot = 0;
    } else if (slot < 1 || slot > kToolSlot || slots_[static_cast<std::size_t>(slot)].rowCount != 0) {
        int free = -1;
        for (int s = 1; s <= kGroupSlots; ++s)
            if (slots_[static_cast<std::size_t>(s)].rowCount == 0) {
                free = s;
                break;
            }
        if (free < 0) return;
        slot = free;
    }
    std::string bytes;
    try {
        bytes = ReadFileText(path);
    } catch (const std::exception&) {
        return;  // unreadable: as if missing, tried again at the next lookup
    }
    int keep = currentSlot_;
    currentSlot_ = slot;
    clearSlot(slot);
    slots_[static_cast<std::size_t>(slot)].groupName = group.empty() ? "Standard" : group;
    for (const auto& line : DecodeLines(bytes)) set_str_of_line(line);
    slots_[static_cast<std::size_t>(slot)].loaded = 1;
    // Reading into the tool slot leaves the slot that look-ups work with as it was.
    currentSlot_ = slot == kToolSlot ? keep : slot;
}

// Does nothing unless missing texts are collected. Each call reads the log and writes it anew with
// one more line.
void StdLang_Class::appendMissing(const std::string& line) {
    if (!settings_.collectMissing) return;
    std::string old;
    std::error_code ec;
    if (fs::exists(missingLogPath(), ec)) {
        try {
            old = ReadFileText(missingLogPath());
        } catch (const std::exception&) {
        }
    }
    old += line;
    old += "\r\n";
    try {
        WriteFileAtomic(missingLogPath(), old);
    } catch (const std::exception&) {
        // The log is a translator's aid; a lookup never fails because of it.
    }
}

std::string StdLang_Class::S(const std::string& text, const std::string& group, const std::string& fallback,
                             const std::string& mode) {
    // "CASE" is a word lookup knows as a mode; as a fallback it brings up a message, and the
    // look-up then goes on.
    if (fallback == "CASE") ui_.message(TextOrDefault(settings_.languageText, 14012, "error in stlan"));
    // Texts holding "sommar" are translated like any other; they were once
    // blanked, which emptied every caption that mentioned summer.
    std::string result = lookup(text, group, fallback, mode);
    // The marker is filled in after the look-up, so keys and translations in the files carry it
    // unfilled. It has no capitals and therefore survives the lowering in lookup.
    if (result.find("#(currency)#") != std::string::npos)
        replaceAll(result, "#(currency)#", settings_.localeCurrency);
    return result;
}

std::string StdLang_Class::lookup(const std::string& text, const std::string& group, const std::string& fallback,
                                  const std::string& mode) {
    std::string t = text;
    // Both spellings lead to the same key, so the language files need only the one with "ç".
    replaceAll(t, "Facade", "Façade");
    replaceAll(t, "facade", "façade");
    std::string t2 = t;
    bool capital = false;
    // The marker asks for a capital first letter in the translation. It is taken out of t2 only; t
    // keeps it for the calls that go on to the standard file.
    if (t2.find("**FCU*") != std::string::npos) {
        replaceAll(t2, "**FCU*", "");
        capital = true;
    }
    // Rows keep their keys as the file writes them, so a key has to stand there in lower case, as
    // PrintF writes it, to be found.
    std::string key = ToLowerUtf8(t2);

    int slot = 0;
    std::string groupName = "Standard";
    if (group.empty()) {
        currentSlot_ = 0;
        if (!slots_[0].loaded) {
            lastGroup_ = "Standard";
            int s = 0;
            ReadLangFile("Standard", s);
        }
    } else {
        auto found = groupSlot_.find(group);
        if (found != groupSlot_.end()) {
            slot = found->second;
        } else if (slotCount_ < kGroupSlots) {
            // Numbers start at 1 because slot 0 belongs to the standard file. A group keeps its
            // number until the next reset.
            slot = ++slotCount_;
            groupSlot_[group] = slot;
        } else {
            slot = -1;
        }
        if (slot < 0) return lookup(t, {}, fallback, mode);  // no slot left: the standard file serves
        currentSlot_ = slot;
        groupName = group;
        if (!slots_[static_cast<std::size_t>(slot)].loaded) {
            lastGroup_ = group;
            // ReadLangFile may change the number it is given, so it gets a copy and the group
            // stays bound to its own slot. A group without a file stays unloaded, and its file is
            // looked for again at each look-up.
            int s = slot;
            ReadLangFile(group, s);
            slots_[static_cast<std::size_t>(slot)].groupName = group;
            currentSlot_ = slot;
        }
    }

    const Slot& sl = slots_[static_cast<std::size_t>(slot)];
    auto row = sl.firstRow.find(key);
    if (row != sl.firstRow.end()) {
        const std::string& stored = sl.translations[static_cast<std::size_t>(row->second - 1)];
        // A text written wholly in lower case gets the stored translation as it is. For "Öppna"
        // the key is "öppna", and a stored "open file" comes back as "Open file".
        if ((t2 == key && !capital) || mode == "CASE") return stored;
        return firstLarge(stored);
    }
    // The group's file has no such row, so the standard file is tried. With an empty group the
    // slot is 0, so this happens once at most.
    if (slot != 0) return lookup(t, {}, fallback, mode);

    std::string result = t2;
    // Nothing is logged for empty texts or those with fewer than two letters; they come back
    // unchanged but for the marker.
    if (t2.empty() || letterCount(t2) < 2) return result;
    // In Swedish the text itself is the answer and the fallback is passed over. In any other
    // language a given fallback is shown and logged as a proposed row.
    if (!fallback.empty() && !languageIs("Svenska")) {
        result = fallback;
        appendMissing("<" + t2 + ">" + fallback +
                      "</>   New row to language file  ***********************************************************");
    } else if (fallback.empty() && languageIs("English")) {
        std::string tail;
        if (lastGroup_ == "Standard" || lastGroup_.empty()) tail = " LastMenu=" + lastGroup_;
        appendMissing("<" + t2 + "> ActualMenu=" + std::to_string(currentSlot_) +
                      " MenuName=" + slots_[static_cast<std::size_t>(currentSlot_)].groupName + tail);
    }
    return result;
}

std::string StdLang_Class::S_FirstLarge(const std::string& text, const std::string& group,
                                        const std::string& fallback, const std::string&,
                                        const std::string& keyword) {
    // S gets an empty mode whatever the caller passed, since the result is lowered here anyway.
    std::string r = firstLarge(S(text, group, fallback, {}));
    if (!keyword.empty()) {
        std::string k = ToLowerUtf8(keyword);
        std::string lowered = ToLowerUtf8(r);
        std::string upperK = ToUpperUtf8(k);
        // Rebuild on the lower-case form so every occurrence is found; the
        // first character keeps its capital.
        std::string out = r;
        std::size_t p = lowered.find(k);
        if (p != std::string::npos) {
            out = ToLowerUtf8(r);
            // With keyword "kd7", "Starta kd7 nu" becomes "starta KD7 nu", and the next step gives
            // the first letter its capital back. The search resumes behind the inserted word, so
            // it ends even for a keyword such as "123" that has no upper case.
            for (; p != std::string::npos; p = out.find(k, p + upperK.size())) out.replace(p, k.size(), upperK);
            std::u32string o = Utf8ToUtf32(out);
            if (!o.empty()) out = upperChar(o[0]) + Utf32ToUtf8(std::u32string_view(o).substr(1));
        }
        r = out;
    }
    return r;
}

// Gives a capital to the first letter after each sentence sign as well: "Fel. försök igen! ok"
// becomes "Fel. Försök igen! Ok". Blanks and digits do not end the wait for a letter, so "Kl. 8
// start" becomes "Kl. 8 Start".
std::string StdLang_Class::S_FirstLarge_Adv(const std::string& text, const std::string& group,
                                            const std::string& fallback) {
    std::u32string t = Utf8ToUtf32(S_FirstLarge(text, group, fallback));
    bool pending = false;
    for (auto& c : t) {
        if (c == U'.' || c == U'?' || c == U'!' || c == U':') {
            pending = true;
        } else if (pending) {
            std::string lower = Utf32ToUtf8(std::u32string(1, c));
            std::string upper = ToUpperUtf8(lower);
            if (upper != lower) {  // a letter: capitalise it, then wait for the next sign
                c = Utf8ToUtf32(upper)[0];
                pending = false;
            } else if (ToLowerUtf8(lower) != lower) {
                pending = false;  // already a capital
            }
        }
    }
    return Utf32ToUtf8(t);
}

std::string StdLang_Class::S_AllLarge(const std::string& text, const std::string& group,
                                      const std::string& fallback) {
    return ToUpperUtf8(S(text, group, fallback, {}));
}

std::string StdLang_Class::S_AllSmall(const std::string& text, const std::string& group,
                                      const std::string& fallback) {
    return ToLowerUtf8(S(text, group, fallback, {}));
}

void StdLang_Class::SetForm(FormTexts& form, const std::string& unused, const std::string& group,
                            const std::string& keyword) {
    // Without a group the window's own name picks the language file.
    std::string g = group.empty() ? form.name : group;
    // The translation overwrites the text it was looked up by, so a second call on the same form
    // looks up words already translated.
    auto tr = [&](std::string& s) { s = S_FirstLarge(s, g, {}, unused, keyword); };
    tr(form.caption);
    for (auto& c : form.controls) {
        // The try stands inside the loop so that the controls after a failing one are still
        // handled.
        try {
            const std::string& type = c.typeName;
            if (type == "TabCaption") continue;
            if (type == "TextBox" || type == "CommandButton" || type == "Frame" || type == "OptionButton" ||
                type == "CheckBox" || type == "Label" || type == "Menu" || type == "SSTab" ||
                type == "Toolbar" || type == "ListView") {
                for (auto& s : c.texts) tr(s);
            } else if (type == "TabStrip") {
                // Tool tips are translated for this type only.
                for (auto& s : c.texts) tr(s);
                for (auto& s : c.toolTips) tr(s);
            } else if (type == "PictureBox" || type == "CommonDialog" || type == "Timer" || type == "Line" ||
                       type == "ComboBox" || type == "ListBox" || type == "Shape" || type == "HScrollBar" ||
                       type == "VScrollBar" || type == "RichTextBox" || type == "Image") {
                continue;
            } else {
                ui_.message(TextWith(settings_.languageText, 11871, "No handling of %1", {type}));
            }
        } catch (const std::exception&) {
            // one control's trouble does not stop the window's translation
        }
    }
}

std::string StdLang_Class::PrintF(int mode, const std::string& x, const std::string& y, const std::string& z) {
    // Mode 2 keeps the old row's key and puts in the window's text x. The other mode uses x as the
    // key and keeps the old translation z.
    if (mode == 2) return "<" + ToLowerUtf8(y) + ">" + x + "</>";
    return "<" + ToLowerUtf8(x) + ">" + z + "</>";
}

// The order of the texts matters: CreateFile pairs them by position with the rows of an existing
// file. SSTab texts are left out here although SetForm translates them.
std::vector<std::string> StdLang_Class::textsOfMode0(const FormTexts& form) const {
    std::vector<std::string> out;
    for (const auto& c : form.controls) {
        const std::string& type = c.typeName;
        if (type == "TextBox" || type == "CommandButton" || type == "Label" || type == "CheckBox" ||
            type == "OptionButton" || type == "Frame" || type == "Menu" || type == "TabStrip" ||
            type == "Toolbar" || type == "ListView") {
            for (const auto& s : c.texts) out.push_back(s);
        } else if (type == "SSTab" || type == "TabCaption" || type == "RichTextBox" || type == "Image" ||
                   type == "PictureBox" || type == "CommonDialog" || type == "Timer" || type == "Line" ||
                   type == "ComboBox" || type == "ListBox" || type == "Shape" || type == "HScrollBar" ||
                   type == "VScrollBar") {
            continue;
        } else {
            ui_.message(TextWith(settings_.languageText, 11871, "No handling of %1", {type}));
        }
    }
    return out;
}

std::string StdLang_Class::overwriting() const { return TextOrDefault(settings_.languageText, 11869, "Overwriting"); }

// Mode 0 writes a new file from the window, modes 1 and 2 merge the window's texts with the rows
// of its present file, and modes 3 and 4 make an English file from the Swedish one of the window
// or of the standard group. Other modes do nothing.
void StdLang_Class::CreateFile(const FormTexts& form, int mode) {
    auto writeLines = [](const fs::path& path, const std::vector<std::string>& lines) {
        std::string text;
        for (const auto& l : lines) text += l + "\r\n";
        WriteFileAtomic(path, text);
    };
    const fs::path folder = settings_.languageFolder;
    std::error_code ec;
    if (mode == 0) {
        fs::path path = folder / (form.name + "_" + languageName() + ".txt");
        if (auto found = FindFileIgnoreCase(folder, path.filename().string())) {
            // The name as found on disk is used, so a spelling with other capitals does not lead
            // to a second file. Any answer but yes leaves the file alone.
            path = *found;
            if (ui_.ask(TextOrDefault(settings_.languageText, 11868, "The file exist! Do you whant to overwrite it!"),
                        overwriting(), Buttons::YesNo, AnswerNo) != AnswerYes)
                return;
        }
        // The caption comes first, under the window's name as key; the merging modes also put it
        // against the first row.
        std::vector<std::string> lines{"<" + form.name + ">" + form.caption + "</>"};
        for (const auto& s : textsOfMode0(form)) lines.push_back("<" + ToLowerUtf8(s) + ">" + s + "</>");
        writeLines(path, lines);
        return;
    }
    if (mode == 1 || mode == 2) {
        fs::path path = fileFor(form.name);
        if (path.empty()) {
            ui_.message(TextOrDefault(settings_.languageText, 11870, "The file do not exist!"), overwriting());
            return;
        }
        int slot = kToolSlot;
        ReadLangFile(form.name, slot);
        const Slot& s = slots_[kToolSlot];
        auto row = [&](std::size_t r, bool key) -> std::string {
            // The window may have more texts than the file has rows; the extra ones get an empty
            // key or translation.
            if (r >= s.keys.size()) return {};
            return key ? s.keys[r] : s.translations[r];
        };
        std::vector<std::string> texts{form.caption};
        for (const auto& t : textsOfMode0(form)) texts.push_back(t);
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < texts.size(); ++i) lines.push_back(PrintF(mode, texts[i], row(i, true), row(i, false)));
        // Replaces the window's present file without asking, unlike mode 0.
        writeLines(path, lines);
        return;
    }
    if (mode == 3 || mode == 4) {
        std::string base = mode == 3 ? form.name : std::string("standard");
        auto source = FindFileIgnoreCase(folder, base + "_svenska.txt");
        if (!source) {
            ui_.message(TextOrDefault(settings_.languageText, 11870, "The file do not exist!"), overwriting());
            return;
        }
        Settings keep = settings_;
        // ReadLangFile finds its file by the language in the settings, so this is switched for the
        // one call. Setting the field directly keeps the loaded slots, which setDefinedLanguage
        // would empty.
        settings_.definedLanguage = "svenska";
        int slot = kToolSlot;
        // The lower-case "standard" does not match the "Standard" that ReadLangFile sends to slot
        // 0, so the loaded standard rows are not overwritten.
        ReadLangFile(mode == 3 ? form.name : std::string("standard"), slot);
        settings_ = keep;
        std::vector<std::string> lines;
        // The Swedish key stands as its own translation, as in "<öppna>öppna</>", and the old
        // translations are not carried over. Source lines that were no rows come out as "<></>".
        for (const auto& k : slots_[kToolSlot].keys) lines.push_back("<" + ToLowerUtf8(k) + ">" + ToLowerUtf8(k) + "</>");
        writeLines(folder / (base + "_english.txt"), lines);
    }
}

}  // namespace kd7
