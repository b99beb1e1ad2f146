/*
 * Keeps standard buildings as files in one folder per type under a root folder, and rescales a
 * building's geometry. Commands that change the library check the typed names first and the
 * resolved paths before the files concerned are touched, and report refusals through the user
 * dialogs. The listing and reading methods stay silent and give an empty result instead. The disk
 * is read anew on each call; the object holds only the root and its services.
 */
#include "session/StandardLibrary.h"

#include "base/NumberFormats.h"
#include "model/envelope/BuildingInput.h"
#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

namespace kd7 {

namespace fs = std::filesystem;

namespace {
constexpr std::size_t kMaxListed = 101;

// Works byte by byte, so the length and all positions stay the same and an index found in the
// lowered text fits the original. The cast to unsigned char is needed because `tolower` is
// undefined for negative values.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Counts the bytes that do not continue a UTF-8 sequence (10xxxxxx), so "Å", which is two bytes,
// counts as one character.
std::size_t Characters(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

double R(double x) { return RoundValue(x, 4); }
}  // namespace

namespace {
// Why a typed name is refused: its text number and the built-in wording.
struct NameReason {
    int text;
    const char* builtIn;
};
// The position in the table is the value `NameReasonOf` returns, so the two must be changed
// together. Entry 0 means accepted: `nameOk` tests its text number 0 and `NameFault` hands out its
// empty wording.
constexpr NameReason kNameReasons[] = {{0, ""},
                                       {15139, "Namnet är tomt."},
                                       {15140, "Namnet är längre än 64 tecken."},
                                       {15141, "Namnet får inte börja med en punkt."},
                                       {15142, "Namnet får inte innehålla två punkter i rad."},
                                       {15143, "Namnet får inte innehålla snedstreck."},
                                       {15144, "Namnet får inte innehålla styrtecken."}};

// The first rule that matches decides the reason: "..\a" is reported as a leading dot, not as two
// dots or a slash. Bytes are taken as unsigned so that UTF-8 letters, which are 0x80 and above,
// are not mistaken for control characters.
std::size_t NameReasonOf(const std::string& name) {
    if (name.empty()) return 1;
    if (Characters(name) > 64) return 2;
    if (name.front() == '.') return 3;
    if (name.find("..") != std::string::npos) return 4;
    for (unsigned char c : name) {
        if (c == '/' || c == '\\') return 5;
        if (c < 0x20 || c == 0x7F) return 6;
    }
    return 0;
}
}  // namespace

std::string NameFault(const std::string& name) { return kNameReasons[NameReasonOf(name)].builtIn; }

// `weakly_canonical` resolves links in the part of the path that exists, so a file not yet created
// can be tested too. The comparison goes by path components: under /lib, /lib/a/b.kd7 gives
// "a/b.kd7" and is inside, while /library gives "../library" and is not. The root itself gives "."
// and is refused, which keeps it from being renamed or deleted as a type. A path that cannot be
// resolved counts as outside.
bool LiesInside(const fs::path& root, const fs::path& path) {
    std::error_code ec;
    const fs::path r = fs::weakly_canonical(root, ec);
    if (ec) return false;
    const fs::path p = fs::weakly_canonical(path, ec);
    if (ec) return false;
    const fs::path rel = p.lexically_relative(r);
    if (rel.empty() || rel == ".") return false;
    return *rel.begin() != "..";
}

// The old sizes are read before anything is overwritten, since the shares are measured against
// them. Volume 1200, total area 400, 2 storeys and a long wall of 120 give a storey height of 3
// and an old length of 120 / 3 / 2 = 20. Scaled to L 30 and N 3, that wall becomes 30 * 3 * 3 =
// 270.
void ScaleStandardBuilding(BuildingInput& b, double L, double W, double N) {
    const double h = b.Bv_Totalyta != 0 ? static_cast<double>(b.Bv_VOLYM) / b.Bv_Totalyta : 0;
    const double n0 = b.Bv_Floor(3);
    const double a0 = b.Bv_Wall(0, 0), a1 = b.Bv_Wall(1, 0), f0 = b.Bv_Floor(0);
    const double l0 = h * n0 != 0 ? a0 / h / n0 : 0, l1 = h * n0 != 0 ? a1 / h / n0 : 0;
    // A facade, floor or length of 0 leaves its share at 0 rather than
    // dividing by it.
    auto share = [](double part, double whole) { return whole != 0 ? part / whole : 0.0; };
    b.Bv_Wall(0, 0) = static_cast<float>(R(L * N * h));
    b.Bv_Wall(2, 0) = b.Bv_Wall(0, 0);
    b.Bv_Wall(1, 0) = static_cast<float>(R(W * N * h));
    b.Bv_Wall(3, 0) = b.Bv_Wall(1, 0);
    // The new wall is multiplied by the old window share: 24 of 120 is 0.2, so a wall of 270 gets
    // 54. The opposite facade takes the same value, whatever it held before.
    b.Bv_Window(0, 0) = static_cast<float>(R(b.Bv_Wall(0, 0) * share(b.Bv_Window(0, 0), a0)));
    b.Bv_Window(2, 0) = b.Bv_Window(0, 0);
    b.Bv_Window(1, 0) = static_cast<float>(R(b.Bv_Wall(1, 0) * share(b.Bv_Window(1, 0), a1)));
    b.Bv_Window(3, 0) = b.Bv_Window(1, 0);
    const double A = L * W;
    b.Bv_Floor(0) = static_cast<float>(R(A));
    b.Bv_Floor(3) = static_cast<float>(R(N));
    b.Bv_Totalyta = static_cast<float>(R(A * N));
    b.Bv_VOLYM = static_cast<float>(R(A * h * N));
    // Needs the old ground area `f0`, because `Bv_Floor(0)` already holds the new one.
    b.Bv_Roof(0) = static_cast<float>(R(A * share(b.Bv_Roof(0), f0)));
    // Doors follow the facade's length only, not its height: 2 on an old length of 20 becomes 3 on
    // 30, however many storeys are added.
    b.Bv_PortArea(0) = static_cast<float>(R(L * share(b.Bv_PortArea(0), l0)));
    b.Bv_PortArea(2) = b.Bv_PortArea(0);
    b.Bv_PortArea(1) = static_cast<float>(R(W * share(b.Bv_PortArea(1), l1)));
    b.Bv_PortArea(3) = b.Bv_PortArea(1);
}

StandardLibrary::StandardLibrary(fs::path root, Services services) : root_(std::move(root)), s_(std::move(services)) {}

// The built-in wording is used when there is no text source, when the text is empty, or when it
// starts with '<', the form a missing text has, such as "<9481>".
std::string StandardLibrary::text(int n, const char* fallback) const {
    std::string t = s_.text ? s_.text(n) : std::string();
    return t.empty() || t.front() == '<' ? fallback : t;
}

// The same rules as `NameFault`, but a refusal is shown to the user in the program's language
// where a text exists.
bool StandardLibrary::nameOk(const std::string& name) const {
    const NameReason& r = kNameReasons[NameReasonOf(name)];
    if (r.text == 0) return true;
    s_.ui.message(text(9481, "Namnet kan inte användas:") + " " + text(r.text, r.builtIn), "KD7",
                  MessageIcon::Warning);
    return false;
}

bool StandardLibrary::inside(const fs::path& p) const {
    if (LiesInside(root_, p)) return true;
    s_.ui.message(text(9482, "Sökvägen ligger utanför biblioteket:") + " " + p.string(), "KD7", MessageIcon::Warning);
    return false;
}

void StandardLibrary::exists() const { s_.ui.message(text(5035, "Namnet finns redan") + "!"); }

std::vector<std::string> StandardLibrary::Types() const {
    std::vector<std::string> l;
    std::error_code ec;
    // With the error code passed, a missing library folder gives an empty loop instead of an
    // exception.
    for (const auto& e : fs::directory_iterator(root_, ec))
        if (e.is_directory(ec)) l.push_back(e.path().filename().string());
    // Sorted, so the list is the same on every file system.
    std::sort(l.begin(), l.end());
    // Cut after sorting, so the names kept are the first in order and do not depend on how the
    // folder is read.
    if (l.size() > kMaxListed) l.resize(kMaxListed);
    return l;
}

std::vector<std::string> StandardLibrary::Constructions(const std::string& type) const {
    std::vector<std::string> l;
    if (!NameFault(type).empty()) return l;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(root_ / type, ec)) {
        if (!e.is_regular_file(ec)) continue;
        const std::string f = e.path().filename().string();
        const auto at = Lower(f).find(".kd7");
        // The extension must be found first at the very end and have a name before it. "Hus.KD7"
        // is listed as "Hus", while ".kd7", "a.kd7.bak" and "a.kd7.kd7" are skipped.
        if (at == std::string::npos || at == 0 || at + 4 != f.size()) continue;
        l.push_back(f.substr(0, at));
    }
    std::sort(l.begin(), l.end());
    if (l.size() > kMaxListed) l.resize(kMaxListed);
    return l;
}

// Only joins the parts; callers that touch the file check the names and the resulting path
// themselves.
fs::path StandardLibrary::ProjectFile(const std::string& type, const std::string& name) const {
    return root_ / type / (name + ".kd7");
}

fs::path StandardLibrary::DescriptionFile(const std::string& type, const std::string& name) const {
    return root_ / type / (name + ".kdi");
}

// Upper and lower case count as equal for plain letters, and a description left without its
// project file also makes the name taken. For "villa" the file "Villa.kdi" matches: 5 + 4
// characters, the same start, then ".kd".
bool StandardLibrary::constructionExists(const std::string& type, const std::string& name) const {
    // Any file of the name with an extension of the family (".kd?").
    std::error_code ec;
    const std::string n = Lower(name);
    for (const auto& e : fs::directory_iterator(root_ / type, ec)) {
        const std::string f = Lower(e.path().filename().string());
        if (f.size() == n.size() + 4 && f.compare(0, n.size(), n) == 0 && f.compare(n.size(), 3, ".kd") == 0)
            return true;
    }
    return false;
}

bool StandardLibrary::NewType(const std::string& name) {
    if (!nameOk(name)) return false;
    const fs::path folder = root_ / name;
    std::error_code ec;
    if (fs::exists(folder, ec)) {
        exists();
        return false;
    }
    // The library folder itself may not exist yet when the first type is made.
    fs::create_directories(root_, ec);
    if (!inside(folder)) return false;
    if (!fs::create_directory(folder, ec)) {
        s_.ui.message(text(9483, "Mappen kunde inte skapas:") + " " + folder.string(), "KD7", MessageIcon::Warning);
        return false;
    }
    return true;
}

bool StandardLibrary::RenameType(const std::string& type, const std::string& name) {
    if (!nameOk(type) || !nameOk(name)) return false;
    const fs::path from = root_ / type, to = root_ / name;
    std::error_code ec;
    // Tested before the move, because a rename can replace an existing target on some systems.
    if (fs::exists(to, ec)) {
        exists();
        return false;
    }
    if (!inside(from) || !inside(to)) return false;
    fs::rename(from, to, ec);
    if (ec) {
        s_.ui.message(ec.message(), "KD7", MessageIcon::Warning);
        return false;
    }
    return true;
}

// An empty type is removed without a question. Otherwise everything below the folder, subfolders
// included, is listed relative to it, and any answer but yes leaves it all in place.
bool StandardLibrary::DeleteType(const std::string& type) {
    if (!nameOk(type)) return false;
    const fs::path folder = root_ / type;
    if (!inside(folder)) return false;
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(folder, ec)) files.push_back(e.path());
    if (!files.empty()) {
        std::string q = text(5027, "Typen innehåller filer. Vill du ta bort dem?");
        for (const fs::path& f : files) q += "\n" + f.lexically_relative(folder).string();
        if (s_.ui.ask(q, text(5026, "Ta bort typ"), Buttons::YesNo, AnswerNo) != AnswerYes) return false;
    }
    fs::remove_all(folder, ec);
    if (ec) {
        s_.ui.message(ec.message(), "KD7", MessageIcon::Warning);
        return false;
    }
    return true;
}

// `write` is called only when the names, the free place and the path have been accepted, so the
// callback need not check them. The description comes last, and an empty one still gets a file.
bool StandardLibrary::NewConstruction(const std::string& type, const std::string& name,
                                      const std::string& description,
                                      const std::function<bool(const fs::path&)>& write) {
    if (!nameOk(type) || !nameOk(name)) return false;
    if (constructionExists(type, name)) {
        exists();
        return false;
    }
    const fs::path file = ProjectFile(type, name);
    if (!inside(file)) return false;
    if (!write(file)) return false;
    return StoreDescription(type, name, description);
}

bool StandardLibrary::RenameConstruction(const std::string& type, const std::string& from, const std::string& to) {
    if (!nameOk(type) || !nameOk(from) || !nameOk(to)) return false;
    if (constructionExists(type, to)) {
        exists();
        return false;
    }
    const fs::path a = ProjectFile(type, from), b = ProjectFile(type, to);
    const fs::path ai = DescriptionFile(type, from), bi = DescriptionFile(type, to);
    // All four paths are checked before the first move, so a refused description path cannot leave
    // the project file renamed on its own.
    if (!inside(a) || !inside(b) || !inside(ai) || !inside(bi)) return false;
    std::error_code ec;
    fs::rename(a, b, ec);
    if (ec) {
        s_.ui.message(ec.message(), "KD7", MessageIcon::Warning);
        return false;
    }
    if (fs::exists(ai, ec)) fs::rename(ai, bi, ec);
    return true;
}

bool StandardLibrary::DeleteConstruction(const std::string& type, const std::string& name) {
    if (!nameOk(type) || !nameOk(name)) return false;
    const fs::path file = ProjectFile(type, name), info = DescriptionFile(type, name);
    if (!inside(file) || !inside(info)) return false;
    std::error_code ec;
    std::string q = text(5028, "Ta bort filen") + ":\n" + file.filename().string();
    // Remembered from before the question, so the description is removed only if the user saw it
    // in the list.
    const bool withInfo = fs::exists(info, ec);
    if (withInfo) q += "\n" + info.filename().string();
    if (s_.ui.ask(q, text(5026, "Ta bort typ"), Buttons::YesNo, AnswerNo) != AnswerYes) return false;
    fs::remove(file, ec);
    if (withInfo) fs::remove(info, ec);
    return true;
}

// A construction that is not stored yet is written without a question, and its description is not
// touched here.
bool StandardLibrary::StoreData(const std::string& type, const std::string& name,
                                const std::function<bool(const fs::path&)>& write) {
    if (!nameOk(type) || !nameOk(name)) return false;
    const fs::path file = ProjectFile(type, name);
    if (!inside(file)) return false;
    // The stored construction is replaced only when the user says so.
    std::error_code ec;
    if (fs::exists(file, ec) &&
        s_.ui.ask(text(9484, "Den lagrade konstruktionen skrivs över:") + " " + name + "?", "KD7", Buttons::YesNo,
                  AnswerNo) != AnswerYes)
        return false;
    return write(file);
}

// Gives the text as UTF-8. No message is shown: a refused name, a path outside the library and a
// file that cannot be read all give an empty text.
std::string StandardLibrary::Description(const std::string& type, const std::string& name) const {
    if (!NameFault(type).empty() || !NameFault(name).empty()) return {};
    // Only a regular file inside the library, and of a description's size:
    // a pipe of the name is never waited on, a link never read out of it.
    const fs::path file = DescriptionFile(type, name);
    if (!LiesInside(root_, file)) return {};
    constexpr std::uintmax_t kLargestDescription = 1u << 20;
    try {
        const Bytes b = ReadFileBytes(file, kLargestDescription);
        return Cp1252ToUtf8(std::string(b.begin(), b.end()));
    } catch (const FileError&) {
        return {};
    }
}

// The parameter `text` hides the member function of that name here, so translated texts cannot be
// fetched inside this method.
bool StandardLibrary::StoreDescription(const std::string& type, const std::string& name, const std::string& text) {
    if (!nameOk(type) || !nameOk(name)) return false;
    const fs::path file = DescriptionFile(type, name);
    if (!inside(file)) return false;
    // The box's text and a closing CR LF, in the 8-bit code page.
    std::string t;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a line feed without a carriage return before it gets one, so existing CR LF pairs
        // are not doubled: "a\nb" is stored as "a\r\nb\r\n".
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) t += '\r';
        t += text[i];
    }
    t += "\r\n";
    try {
        // The converted string is a temporary that lives until the call ends, so the view of it
        // must not be kept in a variable.
        WriteFileAtomic(file, std::string_view(Utf8ToCp1252(t)));
    } catch (const std::exception& e) {
        s_.ui.message(e.what(), "KD7", MessageIcon::Warning);
        return false;
    }
    return true;
}

}  // namespace kd7
