/*
 * Turns a report definition into the text of its file and back, and checks the names and texts
 * that such a file can hold. Writing first refuses texts, separators and counts that would not
 * read back, then emits key lines in a fixed order. Reading takes the separator from the first
 * line, indexes the rest by key, and picks up single values and numbered lists through one moving
 * search position, while variables and equations are gathered by a pass over the lines. Both
 * directions share the key spellings, the field order and the limits, so a change on one side
 * needs the same change on the other.
 */
#include "output/report/ReportDefinition.h"

#include "base/FieldFile.h"
#include "base/Texts.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

namespace kd7 {

namespace {

// Counts the separator line too, so at most 9999 key lines follow it. Writer and reader both hold
// to this number.
constexpr int kMaxLines = 10000;

std::string Num(long long v) { return std::to_string(v); }
// Builds the numbered keys: key "RefFiles" with 3 gives "RefFiles(3)".
std::string Indexed(const std::string& key, int i) { return key + "(" + Num(i) + ")"; }

// An empty sign counts as not held. Without that test `find` would report it at position 0 of any
// text, and each text would be a conflict.
bool Holds(const std::string& text, const std::string& sign) {
    return !sign.empty() && text.find(sign) != std::string::npos;
}

// The first character of a UTF-8 text.
std::string FirstCharacter(const std::string& t) {
    // The lead byte tells the length: 0xC2, which opens "¤", gives 2 bytes. A stray continuation
    // byte counts as one character, and a sequence cut short is clipped to what the text holds.
    if (t.empty()) return {};
    const auto lead = static_cast<unsigned char>(t[0]);
    std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return t.substr(0, n > t.size() ? t.size() : n);
}

// Accepts a decimal comma or point and rounds halves away from zero, so "2,5" gives 3 and "-2,5"
// gives -3. Text without a leading number gives 0, as do infinities and NaN. The clamp to two
// thousand million either way keeps the result inside a 32-bit int, which callers rely on when
// they cast.
long long WholeNumber(const std::string& t) {
    std::string v = t;
    for (char& ch : v)
        if (ch == ',') ch = '.';
    const double x = std::strtod(v.c_str(), nullptr);
    if (!std::isfinite(x)) return 0;
    if (x > 2e9) return 2000000000;
    if (x < -2e9) return -2000000000;
    return std::llround(x);
}

// Keeps empty parts, so the result has one part more than there are separators: "a¤b¤" gives "a",
// "b" and "", and an empty text gives one empty part. The separator must not be empty, or `from`
// would stop advancing and the loop would not end.
std::vector<std::string> Split(const std::string& t, const std::string& sep) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = t.find(sep, from);
        if (at == std::string::npos) {
            parts.push_back(t.substr(from));
            return parts;
        }
        parts.push_back(t.substr(from, at - from));
        from = at + sep.size();
    }
}

// The lines after the first, searched the way the reader finds its keys:
// from the line of the last hit to the end, then once from the start; a
// hit is a line that begins with the key and a separator and holds a value.
class KeyLines {
public:
    // The index keeps line numbers rather than text. Lines are visited from first to last, so the
    // list under a key is ascending, as the binary search in `Find` requires.
    KeyLines(std::vector<std::string> lines, std::string sep) : lines_(std::move(lines)), sep_(std::move(sep)) {
        // Every key of the file is short: index the lines by each beginning
        // that a separator and a value follow, so that a search costs no
        // pass over ten thousand lines.
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const std::string& l = lines_[i];
            // A line is filed under each beginning that ends at a separator: "Equation¤A¤1" goes
            // under "Equation" and "Equation¤A". A line with nothing after the separator is not
            // filed there, so an empty value reads as a missing key.
            for (std::size_t p = 1; p <= kLongestKey && p < l.size(); ++p)
                if (l.compare(p, sep_.size(), sep_) == 0 && l.size() > p + sep_.size()) index_[l.substr(0, p)].push_back(i);
        }
    }

    // A miss leaves the position where it was; the callers that want a restart from the top set it
    // themselves.
    std::optional<std::string> Find(const std::string& key) {
        const auto it = index_.find(key);
        if (it == index_.end()) return std::nullopt;
        const std::vector<std::size_t>& at = it->second;
        const auto next = std::lower_bound(at.begin(), at.end(), pos_);
        pos_ = next != at.end() ? *next : at.front();
        return lines_[pos_].substr(key.size() + sep_.size());
    }
    // A missing key gives an empty text and sends the next search back to the first line. An
    // optional key therefore goes through `Find` instead, where the caller must tell missing from
    // empty.
    std::string String(const std::string& key) {
        if (auto v = Find(key)) return *v;
        pos_ = 0;
        return {};
    }
    // Missing keys give 0 and restart the search, as in `String`; a value that is not a number
    // also gives 0 but leaves the position on its line.
    long long Integer(const std::string& key) {
        if (auto v = Find(key)) return WholeNumber(*v);
        pos_ = 0;
        return 0;
    }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    // Bounds the work per line in the constructor. A key of more than 32 bytes would not be
    // indexed and so not found; the longest one built here, "RefObjectVariable(999)", has 22.
    static constexpr std::size_t kLongestKey = 32;
    std::vector<std::string> lines_;
    std::string sep_;
    // Line of the last hit, counted from 0 after the separator line. It decides which of several
    // lines with the same key is taken.
    std::size_t pos_ = 0;
    std::unordered_map<std::string, std::vector<std::size_t>> index_;
};

// Thrown by the reading helpers to abandon the whole file. It does not derive from std::exception,
// so only the handler in `ReadReportDefinition` takes it, and new throws must stay inside that try
// block.
struct Refused {
    std::string message;
};

// Checks a list length before the caller loops on it: 1000 is refused, a negative or missing
// number means an empty list.
int Count(KeyLines& f, const std::string& key, const Texts& said) {
    const long long n = f.Integer(key);
    if (n > ReportDefinition::kMaxItems)
        throw Refused{TextWith(said, 19645, "%1 is %2; a definition holds at most %3",
                               {key, Num(n), Num(ReportDefinition::kMaxItems)})};
    return n < 0 ? 0 : static_cast<int>(n);
}

// Reads diagram i, counted from 1. Missing texts become empty and missing counts become 0, not the
// 1 of a new diagram; staple, level and axis lines that are absent leave the defaults in place.
ReportDiagram ReadDiagram(KeyLines& f, const std::string& sep, int i, const Texts& said) {
    ReportDiagram g;
    g.mallName = f.String(Indexed("MallNameGraph", i));
    g.refObjectVariable = f.String(Indexed("RefObjectVariable", i));
    g.name = f.String(Indexed("NameGraph", i));
    const long long levels = f.Integer(Indexed("NrOfLevelsv", i));
    const long long staples = f.Integer(Indexed("NrOfStapesv", i));
    // Must come before the loops: the arrays have slots 0 to 5 with slot 0 unused, so a count of 6
    // would index past them.
    if (levels < 0 || levels > ReportDiagram::kMax || staples < 0 || staples > ReportDiagram::kMax)
        throw Refused{TextWith(said, 19646, "diagram %1 has %2 staples and %3 levels; at most 5 of each",
                               {Num(i), Num(staples), Num(levels)})};
    g.levels = static_cast<int>(levels);
    g.staples = static_cast<int>(staples);
    for (int j = 1; j <= g.staples; ++j) {
        // The key ends in a fixed "1" and the staple number: staple 3 of diagram 2 is
        // "StapleRef(2)13".
        if (auto v = f.Find(Indexed("StapleRef", i) + "1" + Num(j))) {
            const std::vector<std::string> p = Split(*v, sep);
            StapleRef& s = g.staple[static_cast<std::size_t>(j)];
            // A field is taken only if a separator follows it, which is why the sizes tested are
            // one more than the fields read. "2¤North¤1¤" splits into four parts and fills all
            // three fields; "2¤North¤1" leaves `labelKind` at 0.
            if (p.size() > 1) s.file = static_cast<int>(WholeNumber(p[0]));
            if (p.size() > 2) s.text = p[1];
            if (p.size() > 3) s.labelKind = static_cast<int>(WholeNumber(p[2]));
        }
        for (int k = 1; k <= g.levels; ++k) {
            // The key names the level first and the staple second, while the array is indexed by
            // staple first. "LevelsRef(1)23" is level 2 of staple 3 and lands in level[3][2].
            if (auto v = f.Find(Indexed("LevelsRef", i) + Num(k) + Num(j))) {
                const std::vector<std::string> p = Split(*v, sep);
                LevelRef& l = g.level[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)];
                if (p.size() > 1) l.colour = static_cast<std::int32_t>(WholeNumber(p[0]));
                if (p.size() > 2) l.name = p[1];
                if (p.size() > 3) {
                    l.textKind = static_cast<int>(WholeNumber(p[2]));
                    // The information text is the rest of the line.
                    std::size_t at = 0;
                    // Steps past three separators to the start of the fourth field. More than
                    // three parts means that those three exist, so `find` cannot fail here. In
                    // "255¤A¤1¤x¤y" the information text becomes "x¤y".
                    for (int n = 0; n < 3; ++n) at = v->find(sep, at) + sep.size();
                    l.info = v->substr(at);
                }
            }
        }
    }
    if (auto v = f.Find(Indexed("Yax", i))) {
        const std::vector<std::string> p = Split(*v, sep);
        // The line may be absent, but one that is there must have five numbers; further ones are
        // ignored.
        if (p.size() < 5)
            throw Refused{TextWith(said, 19647, "the y axis of diagram %1 has fewer than five numbers", {Num(i)})};
        for (std::size_t k = 0; k < 5; ++k) g.yAxis[k] = static_cast<int>(WholeNumber(p[k]));
    }
    return g;
}

}  // namespace

std::string ReportDefinition::FreeText(int i) const {
    if (i < 1 || i > static_cast<int>(freeTexts.size())) return {};
    return freeTexts[static_cast<std::size_t>(i - 1)].text;
}

// Also serves to look for line breaks, with "\r" or "\n" as the sign. The order of the tests
// decides which title the user sees when several texts hold it.
std::optional<std::string> SeparatorConflict(const ReportDefinition& d, const std::string& sign) {
    // Titles count from 1, the vectors from 0.
    auto n = [](std::size_t i) { return Num(static_cast<long long>(i + 1)); };
    for (std::size_t i = 0; i < d.variables.size(); ++i) {
        const TemplateVariable& v = d.variables[i];
        if (Holds(v.name, sign)) return "Name of template name nr " + n(i);
        if (Holds(v.code, sign)) return "Codestring of variable nr " + n(i);
        if (Holds(v.description, sign)) return "Name of variable " + n(i);
    }
    for (std::size_t i = 0; i < d.refFiles.size(); ++i)
        if (Holds(d.refFiles[i], sign)) return "Name of file nr " + n(i);
    for (std::size_t g = 0; g < d.diagrams.size(); ++g) {
        const ReportDiagram& r = d.diagrams[g];
        if (Holds(r.mallName, sign)) return "Name of graph " + n(g);
        // Here j runs over levels and k over staples, the reverse of `ReadDiagram`, so the array
        // is still indexed staple first. Entries beyond the diagram's counts are not filed and so
        // not searched.
        for (int j = 1; j <= r.levels; ++j)
            for (int k = 1; k <= r.staples; ++k)
                if (Holds(r.level[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)].info, sign))
                    return "Infotext in graph " + n(g) + " to staple " + Num(k) + " level " + Num(j);
    }
    // Every other text the file keeps between separators would split its
    // line as well. An equation's definition and a variable's reserved text
    // run to the end of their lines and survive it (a direct reference
    // "KD7¤¤…" in an equation holds the default separator twice).
    if (Holds(d.referenceFile, sign)) return std::string("Reference file");
    if (Holds(d.saveArea, sign)) return std::string("Name of map where the file is stored");
    if (Holds(d.reportName, sign)) return std::string("Name of reportfile");
    if (Holds(d.stdUrl, sign)) return std::string("Network folder");
    if (Holds(d.templateFile, sign)) return std::string("Template file");
    for (std::size_t g = 0; g < d.diagrams.size(); ++g) {
        const ReportDiagram& r = d.diagrams[g];
        if (Holds(r.name, sign)) return "Diagram file of graph " + n(g);
        if (Holds(r.refObjectVariable, sign)) return "Reference object of graph " + n(g);
        for (int k = 1; k <= r.staples; ++k) {
            if (Holds(r.staple[static_cast<std::size_t>(k)].text, sign))
                return "Staple text in graph " + n(g) + " to staple " + Num(k);
            for (int j = 1; j <= r.levels; ++j)
                if (Holds(r.level[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)].name, sign))
                    return "Level name in graph " + n(g) + " to staple " + Num(k) + " level " + Num(j);
        }
    }
    for (std::size_t i = 0; i < d.equations.size(); ++i)
        if (Holds(d.equations[i].name, sign)) return "Name of equation nr " + n(i);
    for (std::size_t i = 0; i < d.freeTexts.size(); ++i) {
        if (Holds(d.freeTexts[i].text, sign)) return "Free text nr " + n(i);
        if (Holds(d.freeTexts[i].name, sign)) return "Name of free text nr " + n(i);
    }
    return std::nullopt;
}

// The tests run in order, so a name that is both taken and holds the separator gives 1, and
// `message` is then left untouched.
int CheckMallName(const ReportDefinition& d, const std::string& name, int identity, std::string* message) {
    // The element under test is skipped, or it would clash with itself: identity 1002 leaves out
    // the variable at index 1. Identity 0 skips nothing.
    for (std::size_t i = 0; i < d.variables.size(); ++i)
        if (identity != 1001 + static_cast<int>(i) && d.variables[i].name == name) return 1;
    for (std::size_t i = 0; i < d.diagrams.size(); ++i)
        if (identity != 2001 + static_cast<int>(i) && d.diagrams[i].mallName == name) return 1;
    for (std::size_t i = 0; i < d.equations.size(); ++i)
        if (identity != 3001 + static_cast<int>(i) && d.equations[i].name == name) return 1;
    if (Holds(name, d.separator)) {
        if (message)
            *message = "You cant use the " + d.separator + " sign in this name. " + d.separator +
                       " is a the character that split strings apart (You can change it in options)";
        return 2;
    }
    // Only levels within the diagram's counts are compared, and an empty name does not match the
    // empty names of levels not yet filled in.
    for (const ReportDiagram& g : d.diagrams)
        for (int j = 1; j <= ReportDiagram::kMax; ++j)
            for (int k = 1; k <= ReportDiagram::kMax; ++k)
                if (j <= g.staples && k <= g.levels &&
                    g.level[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)].name == name && !name.empty())
                    return 3;
    return 0;
}

std::optional<std::string> ReportDefinitionBytes(const ReportDefinition& d, std::string* why) {
    // Stores the reason if the caller asked for one and gives the empty result, so that a refusal
    // is a single return.
    auto refuse = [&](std::string m) -> std::optional<std::string> {
        if (why) *why = std::move(m);
        return std::nullopt;
    };
    const std::string& s = d.separator;
    // Compares characters, not bytes: "¤" is two bytes in UTF-8 and passes, "ab" fails because its
    // first character is only "a". The empty text equals its own first character and needs its own
    // test.
    if (FirstCharacter(s) != s || s.empty() || s == "\r" || s == "\n")
        return refuse("the separator must be a single character");
    // Every number of the file is written with digits and "-".
    if (s.find_first_of("0123456789-") != std::string::npos)
        return refuse("The separator " + s + " is part of the numbers of the file; please choose another");
    if (auto title = SeparatorConflict(d, s))
        return refuse("This sign is found in a variablename please change! (" + *title + ")");
    // A break inside a value would end its line early and leave the rest as a line of its own.
    // Equation definitions and reserved texts are tested apart because `SeparatorConflict` passes
    // over them.
    for (const char* brk : {"\r", "\n"}) {
        if (auto title = SeparatorConflict(d, brk)) return refuse("a line break in " + *title);
        for (std::size_t i = 0; i < d.equations.size(); ++i)
            if (Holds(d.equations[i].definition, brk)) return refuse("a line break in equation nr " + Num(i + 1));
        for (std::size_t i = 0; i < d.variables.size(); ++i)
            if (Holds(d.variables[i].reserved, brk))
                return refuse("a line break in the reserved text of variable nr " + Num(i + 1));
    }
    // The same limit as in the reader, which would refuse the file if a list were longer.
    if (d.refFiles.size() > ReportDefinition::kMaxItems || d.diagrams.size() > ReportDefinition::kMaxItems ||
        d.variables.size() > ReportDefinition::kMaxItems || d.freeTexts.size() > ReportDefinition::kMaxItems ||
        d.equations.size() > ReportDefinition::kMaxItems)
        return refuse("a definition holds at most 999 of each kind");
    for (const ReportDiagram& g : d.diagrams)
        if (g.levels < 0 || g.levels > ReportDiagram::kMax || g.staples < 0 || g.staples > ReportDiagram::kMax)
            return refuse("a diagram has at most 5 staples and 5 levels");

    FieldFile f(TextEncoding::Cp1252);
    auto kv = [&](const std::string& key, const std::string& value) { f.writeLine(key + s + value); };
    // The separator stands alone first, since the reader needs it before it can split any other
    // line.
    f.writeLine(s);
    kv("Multireport", Num(d.multireport));
    kv("RefFileOption", d.refFileOption ? "1" : "0");
    kv("ReferenceFile", d.referenceFile);
    kv("NrReffile", Num(static_cast<long long>(d.refFiles.size())));
    for (std::size_t i = 0; i < d.refFiles.size(); ++i) kv(Indexed("RefFiles", static_cast<int>(i + 1)), d.refFiles[i]);
    kv("SaveArea", d.saveArea);
    kv("SaveReport", Num(d.saveReport));
    kv("ReportName", d.reportName);
    kv("StdUrl", d.stdUrl);
    kv("TempletFileName", d.templateFile);
    kv("GraphNr", Num(static_cast<long long>(d.diagrams.size())));
    for (std::size_t gi = 0; gi < d.diagrams.size(); ++gi) {
        const ReportDiagram& g = d.diagrams[gi];
        const int i = static_cast<int>(gi + 1);
        kv(Indexed("MallNameGraph", i), g.mallName);
        kv(Indexed("NameGraph", i), g.name);
        kv(Indexed("RefObjectVariable", i), g.refObjectVariable);
        kv(Indexed("NrOfLevelsv", i), Num(g.levels));
        kv(Indexed("NrOfStapesv", i), Num(g.staples));
        for (int j = 1; j <= g.staples; ++j) {
            const StapleRef& st = g.staple[static_cast<std::size_t>(j)];
            // The closing separator is needed: the reader takes the label kind only when a
            // separator follows it.
            kv(Indexed("StapleRef", i) + "1" + Num(j), Num(st.file) + s + st.text + s + Num(st.labelKind) + s);
            for (int k = 1; k <= g.levels; ++k) {
                const LevelRef& l = g.level[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)];
                // Level and staple digits stand side by side without a sign between them, which is
                // unambiguous only while both stay at one digit. The information text goes last
                // because the reader takes the rest of the line for it.
                kv(Indexed("LevelsRef", i) + Num(k) + Num(j),
                   Num(l.colour) + s + l.name + s + Num(l.textKind) + s + l.info);
            }
        }
        std::string y;
        // Separators go between the five numbers only, giving for example "0¤10¤2¤0¤0".
        for (std::size_t k = 0; k < 5; ++k) y += (k ? s : std::string()) + Num(g.yAxis[k]);
        kv(Indexed("Yax", i), y);
    }
    // These lines carry no number in their key and no count is filed; the reader takes them in
    // file order, which thus keeps the order of the list.
    for (const TemplateVariable& v : d.variables)
        kv("TemplateVariable", v.name + s + Num(v.number) + s + v.description + s + v.code + s + v.reserved);
    // Written a second time on purpose: the reader takes the value from the first line and
    // searches for the key again here to move its position past the template variables before the
    // free texts.
    kv("Multireport", Num(d.multireport));
    kv("FreeTextNr", Num(static_cast<long long>(d.freeTexts.size())));
    for (std::size_t i = 0; i < d.freeTexts.size(); ++i) {
        kv(Indexed("FreeText_l", static_cast<int>(i + 1)), d.freeTexts[i].text);
        kv(Indexed("FreeTextN_l", static_cast<int>(i + 1)), d.freeTexts[i].name);
    }
    for (const UserEquation& e : d.equations) kv("Equation", e.name + s + e.definition);
    // The reader takes at most ten thousand lines: a longer file would not read back.
    if (std::count(f.bytes().begin(), f.bytes().end(), '\n') > kMaxLines)
        return refuse("The definition needs more than 10000 lines; a report file holds no more");
    return f.bytes();
}

// The bytes are complete before the file is touched, so a refused definition leaves an existing
// file as it was. A write error becomes false with its text in `why`.
bool SaveReportDefinition(const ReportDefinition& d, const std::filesystem::path& file, std::string* why) {
    const std::optional<std::string> bytes = ReportDefinitionBytes(d, why);
    if (!bytes) return false;
    try {
        WriteFileAtomic(file, std::string_view(*bytes));
    } catch (const std::exception& e) {
        if (why) *why = e.what();
        return false;
    }
    return true;
}

ReportDefinitionRead ReadReportDefinition(const std::string& bytes, const Texts& said) {
    ReportDefinitionRead out;
    FieldFile in = FieldFile::FromBytes(bytes, TextEncoding::Cp1252);
    const std::string first = in.readLine();
    // Only the first character counts; anything after it on that line is ignored.
    const std::string sep = FirstCharacter(first);
    if (sep.empty()) {
        out.message = TextOrDefault(said, 19642, "The first line of the report file is empty: it must hold the separator");
        return out;
    }
    std::vector<std::string> lines;
    while (!in.atEnd()) {
        // Tested before each further line: with 9999 lines kept and the separator line before
        // them, one more would make 10001 and is refused.
        if (static_cast<int>(lines.size()) + 1 >= kMaxLines) {
            out.message = TextOrDefault(said, 19643, "The report file has more than 10000 lines");
            return out;
        }
        lines.push_back(in.readLine());
    }
    try {
        // From here on the lines belong to `f`; the local vector has been moved from.
        KeyLines f(std::move(lines), sep);
        ReportDefinition d;
        d.separator = sep;
        d.multireport = static_cast<int>(f.Integer("Multireport"));
        // Anything but exactly "1", a missing key included, turns the option off, although a new
        // definition starts with it on.
        d.refFileOption = f.String("RefFileOption") == "1";
        d.referenceFile = f.String("ReferenceFile");
        const int files = Count(f, "NrReffile", said);
        // A missing or empty entry still adds an empty text, so later files keep their numbers.
        for (int i = 1; i <= files; ++i) d.refFiles.push_back(f.String(Indexed("RefFiles", i)));
        d.saveArea = f.String("SaveArea");
        d.saveReport = static_cast<int>(f.Integer("SaveReport"));
        d.reportName = f.String("ReportName");
        d.stdUrl = f.String("StdUrl");
        d.templateFile = f.String("TempletFileName");
        const int graphs = Count(f, "GraphNr", said);
        for (int i = 1; i <= graphs; ++i) d.diagrams.push_back(ReadDiagram(f, sep, i, said));
        // Fields are split after the key, so a separator that also occurs in
        // the key ("E", "a") cannot shift them.
        const std::string variableKey = "TemplateVariable" + sep;
        // Reads all lines directly and leaves the search position alone, since the key repeats
        // without a number.
        for (const std::string& l : f.lines()) {
            if (l.compare(0, variableKey.size(), variableKey) != 0) continue;
            const std::string rest = l.substr(variableKey.size());
            const std::vector<std::string> p = Split(rest, sep);
            // A line without a separator after the name is skipped without an error.
            if (p.size() < 2) continue;
            if (d.variables.size() >= ReportDefinition::kMaxItems) throw Refused{TextOrDefault(said, 19648, "more than 999 template variables")};
            TemplateVariable v;
            v.name = p[0];
            // As with staples, a field counts only when a separator follows. "A¤12¤Area¤100111¤"
            // gives five parts, so number, description and code are all set and the reserved text
            // is empty.
            if (p.size() > 2) v.number = static_cast<int>(WholeNumber(p[1]));
            if (p.size() > 3) v.description = p[2];
            if (p.size() > 4) {
                v.code = p[3];
                std::size_t at = 0;
                // Steps past four separators, which the five parts guarantee, and keeps the rest
                // whole, separators included.
                for (int n = 0; n < 4; ++n) at = rest.find(sep, at) + sep.size();
                v.reserved = rest.substr(at);
            }
            d.variables.push_back(std::move(v));
        }
        (void)f.Integer("Multireport");
        const int texts = Count(f, "FreeTextNr", said);
        for (int i = 1; i <= texts; ++i) {
            FreeTextEntry t;
            t.text = f.String(Indexed("FreeText_l", i));
            t.name = f.String(Indexed("FreeTextN_l", i));
            d.freeTexts.push_back(std::move(t));
        }
        const std::string equationKey = "Equation" + sep;
        for (const std::string& l : f.lines()) {
            if (l.compare(0, equationKey.size(), equationKey) != 0) continue;
            // The name ends at the first separator after the key and the definition runs to the
            // end of the line. "Equation¤Sum¤KD7¤¤0012110111" gives the name "Sum" and a
            // definition with its two separators intact.
            const std::size_t b = l.find(sep, equationKey.size());
            if (b == std::string::npos) continue;
            if (d.equations.size() >= ReportDefinition::kMaxItems) throw Refused{TextOrDefault(said, 19649, "more than 999 user equations")};
            UserEquation e;
            e.name = l.substr(equationKey.size(), b - equationKey.size());
            e.definition = l.substr(b + sep.size());
            d.equations.push_back(std::move(e));
        }
        // Set only once everything has been read, so the caller never receives a half-filled
        // definition.
        out.definition = std::move(d);
    } catch (const Refused& r) {
        out.message = TextWith(said, 19644, "The report file cannot be read: %1", {r.message});
    }
    return out;
}

// Turns a failure to read the file into a message, so the caller handles it the same way as
// refused content: no definition, and a reason.
ReportDefinitionRead OpenReportDefinition(const std::filesystem::path& file, const Texts& said) {
    try {
        const Bytes b = ReadFileBytes(file, 64u << 20);
        return ReadReportDefinition(std::string(b.begin(), b.end()), said);
    } catch (const std::exception& e) {
        ReportDefinitionRead r;
        r.message = ReasonIn(e, said);
        return r;
    }
}

}  // namespace kd7
