/*
 * Turns a kind of file into a folder and a name, looks for it on disk, asks the user when nothing
 * matches, and reports what was found. OpenFileAtNear settles the name in a loop, calls SeekFile
 * only if that name has no match, and then fills the result according to the path and the mode.
 * SeekFile and the selection dialog talk through the settings' Anser fields, which are set before
 * the question and read straight after it. The path helpers at the end work on text alone, except
 * ExistingDir, which looks at the disk.
 */
#include "settings/folders/OpenFileAtNear.h"

#include "base/Texts.h"
#include "platform/Encoding.h"
#include "platform/Folders.h"
#include "platform/UserDialogs.h"
#include "settings/ProgramSettings.h"
#include "settings/folders/Adress.h"
#include "settings/CopySizeClass.h"
#include "settings/language/Language.h"
#include "settings/PrinterProp.h"

#include <algorithm>

namespace kd7 {

namespace {

// A name added here needs its case in EntryOf as well: SeekFile uses the entry it gets for these
// kinds without a null test.
constexpr std::string_view kEntryKinds[] = {"Climate", "HeatPlant", "Energy", "AverageYear", "Ashrae",
                                            "Material", "Authority", "People", "Window"};

bool IsEntryKind(std::string_view kind) {
    return std::find(std::begin(kEntryKinds), std::end(kEntryKinds), kind) != std::end(kEntryKinds);
}

AdressSpec* EntryOf(Adress& a, std::string_view kind) {
    if (kind == "Climate") return a.Climate().get();
    if (kind == "HeatPlant") return a.HeatPlant().get();
    if (kind == "Energy") return a.Energy().get();
    if (kind == "AverageYear") return a.AverageYear().get();
    if (kind == "Ashrae") return a.Ashrae().get();
    if (kind == "Material") return a.Material().get();
    if (kind == "Authority") return a.Authority().get();
    if (kind == "People") return a.People().get();
    if (kind == "Window") return a.Window().get();
    return nullptr;
}

std::size_t LastSeparator(std::string_view p) { return p.find_last_of("\\/"); }

bool HasSeparator(std::string_view p) { return LastSeparator(p) != std::string_view::npos; }

// Separators at the end of the folder are dropped first, so "data//" and "a.clm" give
// "data/a.clm".
std::string Join(std::string d, std::string_view f) {
    while (d.size() > 1 && (d.back() == '/' || d.back() == '\\')) d.pop_back();
    return d + "/" + std::string(f);
}

// The files matching the last part of p (a name or a wildcard pattern) in
// the folder before it, ignoring case.
std::vector<std::filesystem::path> Matching(const std::string& p) {
    std::string folder = DirOfPath(p);
    std::string name = FileOfPath(p);
    if (folder.empty()) folder = ".";
    // A path that ends in a separator has no name to match, so an entry with an empty file name
    // counts as missing.
    if (name.empty()) return {};
    // With an error code the file system tests report failure instead of throwing; a folder that
    // can't be examined then counts as having no match.
    std::error_code ec;
    auto dir = PathFromStored(folder);
    if (!std::filesystem::is_directory(dir, ec)) return {};
    std::vector<std::filesystem::path> out;
    for (auto& f : FindFilesMatching(dir, name))
        if (std::filesystem::is_regular_file(f, ec)) out.push_back(f);
    return out;
}

// Gives nothing both for a folder that is not there and for one without regular files; the caller
// treats the two alike.
std::optional<std::string> FirstFileIn(const std::string& d) {
    std::error_code ec;
    auto dir = PathFromStored(d);
    if (d.empty() || !std::filesystem::is_directory(dir, ec)) return std::nullopt;
    for (auto& f : FindFilesMatching(dir, "*"))
        if (std::filesystem::is_regular_file(f, ec)) return f.filename().string();
    return std::nullopt;
}

}  // namespace

// The standard form uses only the title, filter, folder and file name of the request. A file
// picked here is marked to become the default, while a cancelled dialog leaves the folder, name
// and default mark as SeekFile set them.
void FileSearchWindows::SelectFile(ProgramSettings& settings, const Request& request) {
    FileChoice choice;
    choice.mode = FileChoice::Mode::Open;
    choice.title = request.title;
    choice.filter = request.filter;
    choice.folder = PathFromStored(request.folder);
    choice.suggestedName = request.fileName;
    auto picked = settings.ui().chooseFile(choice);
    if (!picked) {
        settings.AnserString = "¤Skip";
        return;
    }
    settings.AnserString = "¤Ok";
    settings.AnserString2 = PathToStored(picked->parent_path());
    settings.AnserString3 = picked->filename().string();
    settings.AnserLogical = 1;
}

namespace {

// The file asked of the user where the settings' place lacks it, and that
// place kept for the next time; false when the user skips it or the kind is
// none the settings know.
bool SeekFile(ProgramSettings& settings, const std::string& kind, bool entryKind, const std::string& title,
              const std::string& description, const std::string& line, const std::string& pattern,
              FileSearchWindows* windows, std::string& d, std::string& f, std::string& p) {
    // The arguments d, f and p come in as the place that failed and go out as the place chosen.
    // They are changed only after the user has answered, so a skip leaves them as they were.
    auto& adress = settings.Adress();
    auto& lang = settings.Language();
    // The folder is preset, so a form that answers without setting one keeps the folder already
    // tried.
    settings.AnserString2 = d;
    FileSearchWindows::Request req;
    req.title = title;
    req.folder = d;
    req.pattern = pattern;
    req.fileName = FileOfPath(p);
    req.description = lang.LStrings(21) + "\r\n" + description;
    // Looks in the whole path and ignores case, so "12*.clm" is enough to get the climate filter.
    const bool climate = ToUpperUtf8(p).find("CLM") != std::string::npos;
    // With description "Walls" and pattern "*.kdi" the filter begins "Walls (*.kdi)|*.kdi|", and
    // text 18 supplies the last choice.
    req.filter = climate ? lang.LStrings(23)
                         : description + " (" + pattern + ")|" + pattern + "|" + lang.LStrings(18);
    req.skipCaption = lang.LStrings(20);
    req.defaultCaption = lang.LStrings(14);
    req.okCaption = lang.LStrings(5);
    req.endCaption = lang.LStrings(15);
    req.changeCaption = lang.LStrings(8);
    req.selectCaption = lang.LStrings(13) + " " + lang.LStrings(19) + " (" + pattern + ")";
    req.standardPlaceCaption = lang.LStrings(16);
    // A marker that the form must replace. If it is still there afterwards, the form gave no
    // answer, and that counts as a skip.
    settings.AnserString = "¤seek";
    settings.AnserString3.clear();
    settings.AnserLogical = 0;
    windows->SelectFile(settings, req);
    if (settings.AnserString == "¤Skip" || settings.AnserString == "¤seek") {
        windows->SetStatus(line + TextOrDefault([&settings](int k) { return settings.Language().Strings(k); },
                                                14231, " !!! SKIPPED !!!"));
        return false;
    }
    // An answer without a name means the name that was looked for.
    if (settings.AnserString3.empty()) settings.AnserString3 = FileOfPath(p);
    if (settings.AnserLogical == 1) {
        d = settings.AnserString2;
        f = settings.AnserString3;
    }
    p = Join(settings.AnserString2, f);

    if (entryKind) {
        auto* entry = EntryOf(adress, kind);
        entry->FileName = f;
        entry->Dir = PathToStored(PathFromStored(d));
    } else if (kind.rfind("OneMissingCLM", 0) == 0 || kind.find("CLM") != std::string::npos) {
        // Climate kinds keep only the folder. The file name belongs to one climate number and
        // would be wrong for the next, so the entry's own name is left alone.
        adress.Climate()->Dir = PathToStored(PathFromStored(d));
    } else if (kind.find("KLM") == std::string::npos) {
        std::string text = "Not defined name in Modules:Global, Subroutine:OpenFileAtNear(Step 4),FileToRead:" + kind +
                           " FileName = " + p;
        settings.ui().message(text);
        windows->SetStatus(text);
        return false;
    }
    return true;
}

}  // namespace

OpenFileResult OpenFileAtNear(ProgramSettings& settings, const std::string& kind, const std::string& mode,
                              std::string& description, FileSearchWindows* windows) {
    // Stands in when the caller gives no windows, so the pointer can be used without a test from
    // here on. It lives as long as this call.
    FileSearchWindows standard;
    if (!windows) windows = &standard;
    auto& adress = settings.Adress();
    auto& lang = settings.Language();
    // The search's captions are the start-up texts of the language chosen,
    // which may differ from the one the program started in.
    lang.SetInitLanguage(lang.DefinedLanguage());
    OpenFileResult result;

    std::string d, f, title;
    std::string line;
    auto missingClimate = [&settings](const std::string& n) {
        return TextWith([&settings](int k) { return settings.Language().Strings(k); }, 14139,
                        "Klimatfilen med idnr=%1 saknas. Leta upp filen eller använd en annan klimatfil.", {n});
    };
    bool entryKind = IsEntryKind(kind);
    // Only the change of language below starts another pass, and only from the first; the other
    // ways through the loop leave it.
    for (int pass = 1;; ++pass) {
        // Built anew in each pass because the language may have changed; SeekFile later adds the
        // skip text to this same line.
        line = TextWith([&settings](int k) { return settings.Language().Strings(k); }, 14230,
                        "File (nr %1) to open and read:%2 mode=%3 (%4)", {"0", kind, mode, description});
        windows->SetStatus(line);
        title = lang.LStrings(17) + " " + kind;
        if (entryKind) {
            d = adress.DirName(kind);
            f = adress.FileName(kind);
            if (!Matching(Join(d, f)).empty()) break;
            auto first = FirstFileIn(d);
            // An empty or absent folder gives no hint of a language, so the search goes straight
            // on to asking the user.
            if (!first) break;
            auto open = first->find('[');
            // For "Window[SW].kdi" the brackets are at 6 and 9, so the two characters from 7,
            // "SW", become the language. The next pass then reads folder and name from the
            // settings again.
            auto close = first->find(']', open == std::string::npos ? 0 : open);
            // Several entries name their files after the language: a file of
            // another language is taken as the language chosen, once.
            if (pass == 1 && open != std::string::npos && close != std::string::npos) {
                lang.SetDefinedLanguage(first->substr(open + 1, close - open - 1));
                continue;
            }
            // This one name is exchanged for another in the Ashrae folder without a message. The
            // new place is still checked below, and the user is asked if it has no match either.
            if (f == "Skola.KD7") {
                f = "AverageYear_SW.KDI";
                d = adress.DirName("Ashrae");
            } else {
                // The message does not end the search: SeekFile still asks for the file
                // afterwards.
                settings.ui().message(TextWith([&settings](int n) { return settings.Language().Strings(n); }, 15570,
                                               "Kan inte hitta %1", {Join(d, f)}));
            }
            break;
        }
        if (kind.find("KLM") != std::string::npos) {
            // Here the kind is itself a path. This test comes before those for "CLM", so a path
            // holding both is handled here.
            f = FileOfPath(kind);
            std::string folder = DirOfPath(kind);
            // ExistingDir may overwrite its argument, hence the local copy. If the folder does not
            // exist, the name is looked for in the current folder.
            d = ExistingDir(folder);
        } else if (kind.rfind("OneMissingCLM", 0) == 0) {
            // Skips the 13 characters of "OneMissingCLM": "OneMissingCLM25" gives "25" and the
            // pattern "25*.clm". This case must stay before the next one, whose test it would also
            // pass.
            std::string n = kind.substr(13);
            d = adress.DirName("Climate");
            f = n + "*.clm";
            description = missingClimate(n);
            title = lang.LStrings(24) + n;
        } else if (kind.find("CLM") != std::string::npos) {
            // "CLM25" gives "25", while a bare "CLM" gives an empty number and so the pattern
            // "*.clm", which fits every climate file in the folder.
            std::string n = kind.size() > 3 ? kind.substr(3) : std::string();
            d = adress.DirName("Climate");
            f = n + "*.clm";
            // The caller's own string is overwritten in this case too.
            description = missingClimate(n);
            title = lang.LStrings(24) + n;
        } else {
            std::string text = "Not defined name in Modules:Global, Subroutine:OpenFileAtNear(Before),FileToRead:" + kind;
            settings.ui().message(text);
            windows->SetStatus(text);
            return result;
        }
        break;
    }

    // A name that already holds a separator is taken as a whole path, and the folder d is then
    // left out.
    std::string p = HasSeparator(f) ? f : Join(d, f);
    auto dot = p.rfind('.');
    // "data/wall.kdi" gives "*.kdi", so the dialog offers files of the same type as the one
    // missing.
    std::string pattern = "*." + (dot == std::string::npos ? std::string() : p.substr(dot + 1));

    if (Matching(p).empty()) {
        if (!SeekFile(settings, kind, entryKind, title, description, line, pattern, windows, d, f, p)) return result;
    }

    const std::string upperMode = ToUpperUtf8(mode);
    // Climate files are only located, whatever the mode: path stays empty and opened stays false.
    // The test covers the whole path, so an entry kind with "CLM" in its folder or name also ends
    // here.
    if (ToUpperUtf8(p).find("CLM") != std::string::npos) {
        auto found = Matching(p);
        if (!found.empty()) result.climateFileName = found.front().filename().string();
    } else if (upperMode == "INPUT" || upperMode == "BINARY") {
        // Searched again because SeekFile may have changed p. The match also carries the spelling
        // found on disk, which can differ in case from the one asked for.
        auto found = Matching(p);
        if (found.empty()) {
            // "INPUT" needs an existing file and otherwise returns with status 0; "BINARY" goes on
            // with the path as built, even if no file is there.
            if (upperMode == "INPUT") {
                settings.ui().message(TextWith([&settings](int n) { return settings.Language().Strings(n); }, 15571,
                                               "No File: %1", {p}));
                return result;
            }
            result.path = PathFromStored(p);
        } else {
            result.path = found.front();
        }
        result.opened = true;
    }
    result.status = 1;
    // Clears the status line on success only; the early returns leave their last text standing.
    windows->SetStatus("");
    return result;
}

std::string ExistingDir(std::string& dir) {
    std::string d = dir;
    while (d.size() > 1 && (d.back() == '/' || d.back() == '\\')) d.pop_back();
    std::error_code ec;
    if (!d.empty() && std::filesystem::is_directory(PathFromStored(d), ec)) return PathToStored(PathFromStored(d)) + "/";
    std::string current = PathToStored(std::filesystem::current_path(ec));
    // The argument gets the current folder without a slash at its end, while the returned text has
    // one. When the folder exists, the argument is left untouched.
    dir = current;
    return current + "/";
}

// "data/a.clm" gives "data", and "C:a.clm" gives "C:" with its colon, since without it the drive
// would read as a folder name.
std::string DirOfPath(std::string_view path) {
    auto sep = LastSeparator(path);
    if (sep != std::string_view::npos) return std::string(path.substr(0, sep));
    auto colon = path.find(':');
    if (colon != std::string_view::npos) return std::string(path.substr(0, colon + 1));
    return {};
}

// The counterpart of DirOfPath: "C:a.clm" gives "a.clm", and "data/" gives the empty text.
std::string FileOfPath(std::string_view path) {
    auto sep = LastSeparator(path);
    if (sep != std::string_view::npos) return std::string(path.substr(sep + 1));
    auto colon = path.find(':');
    if (colon != std::string_view::npos) return std::string(path.substr(colon + 1));
    return std::string(path);
}

// Only the last ending goes: "data/wall.v2.kdi" gives "wall.v2".
std::string FileTitle(std::string_view path) {
    if (path.empty()) return {};
    auto dot = path.rfind('.');
    std::string_view t = dot == std::string_view::npos ? path : path.substr(0, dot);
    auto sep = LastSeparator(t);
    return std::string(sep == std::string_view::npos ? t : t.substr(sep + 1));
}

// Empty parts count: "a;;b" split at ';' gives "a", "" and "b" in parts[1] to parts[3] and returns
// 3. An empty text gives one empty part and returns 1.
std::int16_t TextField(std::string_view text, std::vector<std::string>& parts, char separator) {
    parts.assign(1, std::string());
    std::size_t start = 0;
    while (true) {
        auto pos = text.find(separator, start);
        parts.emplace_back(text.substr(start, pos == std::string_view::npos ? std::string_view::npos : pos - start));
        if (pos == std::string_view::npos) break;
        start = pos + 1;
    }
    // The count stops at 32767 to fit its type, while parts still holds them all.
    return static_cast<std::int16_t>(std::min<std::size_t>(parts.size() - 1, 32767));
}

}  // namespace kd7
