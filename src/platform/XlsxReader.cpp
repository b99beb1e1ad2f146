#include "platform/WordedError.h"
#include "platform/XlsxReader.h"

#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/OfficeLibraries.h"
#include "platform/XlsxCells.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <locale.h>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>

namespace kd7 {

namespace {

// A workbook part larger than this is refused: a small compressed file must
// not unpack into all of memory.
constexpr zip_uint64_t kMaxPart = 64u << 20;
constexpr std::size_t kMaxCells = 2'000'000;

struct Archive {
    zip_t* zip = nullptr;
    ~Archive() {
        if (zip) ZipLibrary().zip_discard(zip);
    }
};

[[noreturn]] void Refuse(TextPiece why, std::string part = {}) {
    throw WordedFileError(11218, "The file is no spreadsheet workbook: %1", {WordedValue(why, std::move(part))});
}

// The part's text, or nothing when the archive has no such part.
std::optional<std::string> Part(zip_t* zip, const std::string& name) {
    const zip_int64_t index = ZipLibrary().zip_name_locate(zip, name.c_str(), 0);
    if (index < 0) return std::nullopt;
    zip_stat_t st;
    ZipLibrary().zip_stat_init(&st);
    if (ZipLibrary().zip_stat_index(zip, static_cast<zip_uint64_t>(index), 0, &st) != 0) Refuse({11219, "%1 cannot be read"}, name);
    if ((st.valid & ZIP_STAT_SIZE) && st.size > kMaxPart) Refuse({11220, "%1 is too large"}, name);
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> f(ZipLibrary().zip_fopen_index(zip, static_cast<zip_uint64_t>(index), 0),
                                                         ZipLibrary().zip_fclose);
    if (!f) Refuse({11221, "%1 cannot be opened"}, name);
    std::string text;
    char buf[65536];
    for (;;) {
        const zip_int64_t n = ZipLibrary().zip_fread(f.get(), buf, sizeof buf);
        if (n < 0) Refuse({11222, "%1 is damaged"}, name);
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
        if (text.size() > kMaxPart) Refuse({11220, "%1 is too large"}, name);
    }
    return text;
}

void Xml(pugi::xml_document& doc, const std::string& text, const std::string& name) {
    if (!doc.load_buffer(text.data(), text.size())) Refuse({11223, "%1 is no XML"}, name);
}

// The element's name without its namespace prefix.
std::string_view Local(const pugi::xml_node& n) {
    std::string_view s = n.name();
    const auto colon = s.find(':');
    return colon == std::string_view::npos ? s : s.substr(colon + 1);
}

// Whether the element's name without its prefix is `want`: the name as it
// stands first (most files use no prefix), without measuring it, as every
// cell and its value are tested so.
bool LocalIs(const pugi::xml_node& n, std::string_view want) {
    const char* name = n.name();
    if (std::strncmp(name, want.data(), want.size()) == 0 && name[want.size()] == '\0') return true;
    const char* colon = std::strchr(name, ':');
    return colon && std::strncmp(colon + 1, want.data(), want.size()) == 0 && colon[1 + want.size()] == '\0';
}

pugi::xml_node Child(const pugi::xml_node& n, std::string_view name) {
    // Sibling by sibling rather than through the range's iterators: a
    // sheet's every cell looks up its value here.
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (LocalIs(c, name)) return c;
    return {};
}

// The text of a string item: its own <t>, or the runs' <t> joined.
std::string ItemText(const pugi::xml_node& si) {
    std::string s;
    for (pugi::xml_node c : si.children()) {
        if (LocalIs(c, "t")) s += c.text().get();
        else if (LocalIs(c, "r"))
            if (pugi::xml_node t = Child(c, "t")) s += t.text().get();
    }
    return s;
}

// A number cell's text as the file stores it, with a point whatever the
// program's locale: plain strtod takes a Swedish locale's decimal comma and
// would refuse "1.5".
std::optional<double> NumberOf(std::string_view t) {
    // The usual cell whole, as strtod would take it (both round correctly);
    // anything else (a sign, spaces, hexadecimal, beyond the range) as strtod.
    double quick = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), quick);
    if (ec == std::errc() && p == t.data() + t.size() && !t.empty()) return quick;
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const std::string s(t);
    char* end = nullptr;
    const double d = c ? strtod_l(s.c_str(), &end, c) : std::strtod(s.c_str(), &end);
    if (s.empty() || *end != '\0') return std::nullopt;
    return d;
}

std::string Resolve(const std::string& target) {
    if (!target.empty() && target[0] == '/') return target.substr(1);
    return "xl/" + target;
}

}  // namespace

std::pair<int, int> XlsxReader::Address(std::string_view a) {
    // ASCII letters and digits only, whatever the locale (a cell is read for
    // each address of a sheet).
    std::size_t i = 0;
    long column = 0;
    for (; i < a.size(); ++i) {
        const char c = a[i];
        const int letter = c >= 'A' && c <= 'Z' ? c - 'A' + 1 : c >= 'a' && c <= 'z' ? c - 'a' + 1 : 0;
        if (letter == 0) break;
        column = column * 26 + letter;
        if (column > 16384) return {0, 0};
    }
    long row = 0;
    const std::size_t digits = i;
    for (; i < a.size() && a[i] >= '0' && a[i] <= '9'; ++i) {
        row = row * 10 + (a[i] - '0');
        if (row > 1048576) return {0, 0};
    }
    if (column == 0 || i == digits || i != a.size() || row == 0) return {0, 0};
    return {static_cast<int>(row), static_cast<int>(column)};
}

XlsxReader XlsxReader::Open(const std::filesystem::path& file) { return FromBytes(ReadFileBytes(file, 256u << 20)); }

std::vector<std::string> SharedStringsOf(const pugi::xml_node& document) {
    std::vector<std::string> shared;
    for (pugi::xml_node si : Child(document, "sst").children())
        if (Local(si) == "si") shared.push_back(ItemText(si));
    return shared;
}

namespace {

// Element `n`'s first attribute named `name` exactly, "" without one
// (pugi's attribute(name) as one walk, for the two a cell has).
void CellAttributes(const pugi::xml_node& n, const char*& r, const char*& t) {
    r = t = nullptr;
    for (pugi::xml_attribute a = n.first_attribute(); a && !(r && t); a = a.next_attribute()) {
        const char* name = a.name();
        if (name[0] == 'r' && name[1] == '\0') {
            if (!r) r = a.value();
        } else if (name[0] == 't' && name[1] == '\0') {
            if (!t) t = a.value();
        }
    }
    if (!r) r = "";
    if (!t) t = "";
}

}  // namespace

namespace {

// The cells of the rows under `data` (a sheet's cell table, or a part of
// its rows parsed alone).
void ReadRowsCells(const pugi::xml_node& data, const std::vector<std::string>& shared, XlsxSheetCells& sheet,
                   std::size_t& cells) {
    for (pugi::xml_node row : data.children()) {
        if (!LocalIs(row, "row")) continue;
        for (pugi::xml_node c = row.first_child(); c; c = c.next_sibling()) {
            if (!LocalIs(c, "c")) continue;
            const char* address = nullptr;
            const char* typeText = nullptr;
            CellAttributes(c, address, typeText);
            const auto at = XlsxReader::Address(std::string_view(address));
            if (at.first == 0) Refuse({11224, "a cell has the address \"%1\""}, address);
            if (++cells > kMaxCells) Refuse({11225, "too many cells"});
            const std::string_view type = typeText;
            const pugi::xml_node v = Child(c, "v");
            XlsxValue value;
            if (type == "s") {
                const std::string t = v.text().get();
                char* end = nullptr;
                const unsigned long i = std::strtoul(t.c_str(), &end, 10);
                if (t.empty() || *end != '\0' || i >= shared.size()) Refuse({11226, "a text cell names no shared string"});
                value = shared[i];
            } else if (type == "inlineStr") {
                value = ItemText(Child(c, "is"));
            } else if (type == "str" || type == "e") {
                value = std::string(v.text().get());
            } else if (v) {
                const std::string_view t = v.text().get();
                const auto number = NumberOf(t);
                if (!number) Refuse({11227, "a number cell holds \"%1\""}, std::string(t));
                value = *number;
            }
            // Cells come in order as a rule: one comparison with the last
            // finds the place, not a search of the table.
            if (sheet.empty() || sheet.rbegin()->first < at) sheet.emplace_hint(sheet.end(), at, std::move(value));
            else sheet.insert_or_assign(at, std::move(value));
        }
    }
}

// Whether a row's tag starts at `at` of `body` ("<row" and a space, "/" or ">").
bool RowTagAt(std::string_view body, std::size_t at) {
    if (body.compare(at, 4, "<row") != 0 || at + 4 >= body.size()) return false;
    const char c = body[at + 4];
    return c == ' ' || c == '>' || c == '/' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

void ReadWorksheetCells(const pugi::xml_node& document, const std::vector<std::string>& shared, XlsxSheetCells& sheet,
                        std::size_t& cells) {
    ReadRowsCells(Child(Child(document, "worksheet"), "sheetData"), shared, sheet, cells);
}

bool ReadWorksheetTextInParts(const std::string& text, unsigned parseFlags, const std::vector<std::string>& shared,
                              XlsxSheetCells& sheet, std::size_t& cells, std::size_t partBytes) {
    constexpr std::size_t kMaxParts = 4;
    constexpr std::string_view kOpen = "<sheetData>", kClose = "</sheetData>";
    if (!sheet.empty() || partBytes == 0) return false;
    const std::string_view t(text);
    const std::size_t open = t.find(kOpen);
    if (open == std::string_view::npos) return false;
    const std::size_t from = open + kOpen.size();
    const std::size_t to = t.find(kClose, from);
    if (to == std::string_view::npos) return false;
    const std::string_view body = t.substr(from, to - from);
    const std::size_t count = std::min(kMaxParts, body.size() / partBytes);
    if (count < 2) return false;
    // Rows only: a comment, CDATA, a declaration or a second table inside
    // could hold what looks like a row's tag. A NUL ends pugixml's reading
    // of the whole text where it stands, so a part would read past it.
    if (body.find("<!") != std::string_view::npos || body.find("<?") != std::string_view::npos ||
        body.find("sheetData") != std::string_view::npos || body.find('\0') != std::string_view::npos)
        return false;
    // The parts begin at row tags, near even shares of the rows' text.
    std::vector<std::size_t> starts{0};
    for (std::size_t k = 1; k < count; ++k) {
        std::size_t at = std::max(starts.back() + 1, body.size() * k / count);
        while ((at = body.find('<', at)) != std::string_view::npos && !RowTagAt(body, at)) ++at;
        if (at == std::string_view::npos) break;
        starts.push_back(at);
    }
    if (starts.size() < 2) return false;
    starts.push_back(body.size());

    // The rest of the document with a mark where the rows were: the tag
    // found is the table the whole document's reading takes only when the
    // mark is that table's one element (not in an attribute, a comment or a
    // processing instruction), and the rest is well formed.
    struct Part {
        pugi::xml_document doc;
        XlsxSheetCells cells;
        std::size_t count = 0;
        bool ok = false;
    };
    std::vector<Part> parts(starts.size() - 1);
    auto readPart = [&](std::size_t k) {
        Part& p = parts[k];
        try {
            const std::string_view rows = body.substr(starts[k], starts[k + 1] - starts[k]);
            if (!p.doc.load_buffer(rows.data(), rows.size(), parseFlags | pugi::parse_fragment, pugi::encoding_utf8)) return;
            ReadRowsCells(p.doc, shared, p.cells, p.count);
            p.ok = true;
        } catch (...) {
            // Refused: the whole is read again, and refused as it would be.
        }
    };
    std::vector<std::thread> threads;
    for (std::size_t k = 1; k < parts.size(); ++k) {
        try {
            threads.emplace_back(readPart, k);
        } catch (const std::system_error&) {
            readPart(k);  // no thread to be had: here, after the others
        }
    }
    bool frame = false;
    {
        const std::string skeleton = std::string(t.substr(0, from)) + "<kd7rowsmark/>" + std::string(t.substr(to));
        pugi::xml_document doc;
        if (doc.load_buffer(skeleton.data(), skeleton.size(), parseFlags, pugi::encoding_utf8)) {
            const pugi::xml_node data = Child(Child(doc, "worksheet"), "sheetData");
            const pugi::xml_node mark = data.first_child();
            frame = mark && mark.type() == pugi::node_element && std::strcmp(mark.name(), "kd7rowsmark") == 0 &&
                    !mark.next_sibling() && !mark.first_child() && !mark.first_attribute();
        }
    }
    if (frame) readPart(0);
    for (std::thread& th : threads) th.join();
    if (!frame) return false;
    std::size_t total = cells;
    for (const Part& p : parts) {
        if (!p.ok) return false;
        total += p.count;
    }
    if (total > kMaxCells) return false;
    // In the document's order, a cell given again taking its later value,
    // as the whole document's reading leaves it.
    for (Part& p : parts) {
        sheet.merge(p.cells);
        for (auto& [at, value] : p.cells) sheet.insert_or_assign(at, std::move(value));
    }
    cells = total;
    return true;
}

XlsxReader XlsxReader::OfSheets(std::vector<std::string> names, std::map<std::string, XlsxSheetCells> sheets) {
    XlsxReader reader;
    reader.names_ = std::move(names);
    reader.sheets_ = std::move(sheets);
    return reader;
}

XlsxReader XlsxReader::FromBytes(const Bytes& bytes) {
    zip_error_t err;
    ZipLibrary().zip_error_init(&err);
    zip_source_t* src = ZipLibrary().zip_source_buffer_create(bytes.data(), bytes.size(), 0, &err);
    if (!src) {
        ZipLibrary().zip_error_fini(&err);
        Refuse({11228, "out of memory"});
    }
    Archive a;
    a.zip = ZipLibrary().zip_open_from_source(src, ZIP_RDONLY, &err);
    ZipLibrary().zip_error_fini(&err);
    if (!a.zip) {
        ZipLibrary().zip_source_free(src);
        Refuse({11229, "not a zip archive"});
    }

    std::vector<std::string> shared;
    if (auto text = Part(a.zip, "xl/sharedStrings.xml")) {
        pugi::xml_document doc;
        Xml(doc, *text, "xl/sharedStrings.xml");
        shared = SharedStringsOf(doc);
    }

    std::map<std::string, std::string> targets;  // relation id → part
    if (auto text = Part(a.zip, "xl/_rels/workbook.xml.rels")) {
        pugi::xml_document doc;
        Xml(doc, *text, "xl/_rels/workbook.xml.rels");
        for (pugi::xml_node r : Child(doc, "Relationships").children())
            if (Local(r) == "Relationship") targets[r.attribute("Id").value()] = Resolve(r.attribute("Target").value());
    }
    const auto book = Part(a.zip, "xl/workbook.xml");
    if (!book) Refuse({11230, "%1 is missing"}, "xl/workbook.xml");
    pugi::xml_document doc;
    Xml(doc, *book, "xl/workbook.xml");

    XlsxReader reader;
    std::size_t cells = 0;
    int number = 0;
    for (pugi::xml_node s : Child(Child(doc, "workbook"), "sheets").children()) {
        if (Local(s) != "sheet") continue;
        ++number;
        const std::string name = s.attribute("name").value();
        std::string part = "xl/worksheets/sheet" + std::to_string(number) + ".xml";
        for (pugi::xml_attribute at : s.attributes()) {
            const std::string_view an = at.name();
            if (an.size() >= 3 && an.substr(an.size() - 3) == ":id" && targets.count(at.value()))
                part = targets[at.value()];
        }
        if (reader.sheets_.count(name)) Refuse({11231, "two sheets are named %1"}, name);
        reader.names_.push_back(name);
        auto& sheet = reader.sheets_[name];
        const auto text = Part(a.zip, part);
        if (!text) Refuse({11230, "%1 is missing"}, part);
        if (ReadWorksheetTextInParts(*text, pugi::parse_default, shared, sheet, cells)) continue;
        pugi::xml_document ws;
        Xml(ws, *text, part);
        ReadWorksheetCells(ws, shared, sheet, cells);
    }
    if (reader.names_.empty()) Refuse({11232, "it has no sheets"});
    return reader;
}

XlsxValue XlsxReader::Cell(const std::string& sheet, int row, int column) const {
    const auto s = sheets_.find(sheet);
    if (s == sheets_.end()) return {};
    const auto c = s->second.find({row, column});
    return c == s->second.end() ? XlsxValue{} : c->second;
}

XlsxValue XlsxReader::Cell(const std::string& sheet, const std::string& address) const {
    const auto [r, c] = Address(address);
    return Cell(sheet, r, c);
}

XlsxValue XlsxReader::Cell(int row, int column) const { return names_.empty() ? XlsxValue{} : Cell(names_[0], row, column); }

const XlsxSheetCells& XlsxReader::Cells(const std::string& sheet) const {
    static const XlsxSheetCells none;
    const auto it = sheets_.find(sheet);
    return it == sheets_.end() ? none : it->second;
}

}  // namespace kd7
