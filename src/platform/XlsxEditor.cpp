#include "platform/WordedError.h"
#include "platform/XlsxEditor.h"

#include "platform/AtomicFile.h"
#include "platform/DocxDocument.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/XlsxCells.h"
#include "platform/ZipPackage.h"

#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <charconv>
#include <cctype>
#include <cstring>
#include <optional>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

namespace kd7 {

namespace {

constexpr int kMaxRow = 1048576, kMaxColumn = 16384;

constexpr const char* kSheetType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
constexpr const char* kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kSheetContent = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
constexpr const char* kStylesType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
constexpr const char* kStylesContent = "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";

// The styles part of a workbook that has none: the one font, the two fills,
// the one border and the one cell format every spreadsheet program expects
// at number 0.
constexpr const char* kNewStyles =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<styleSheet "
    "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><fonts count=\"1\"><font><sz val=\"11\"/>"
    "<name val=\"Calibri\"/><family val=\"2\"/></font></fonts><fills count=\"2\"><fill><patternFill "
    "patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill></fills><borders "
    "count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders><cellStyleXfs "
    "count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs><cellXfs "
    "count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/></cellXfs><cellStyles "
    "count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles></styleSheet>";

// The lists of a styles part in the order it keeps them.
constexpr const char* kStyleLists[] = {"numFmts", "fonts", "fills", "borders", "cellStyleXfs", "cellXfs",
                                       "cellStyles", "dxfs", "tableStyles", "colors", "extLst"};

// Number formats every spreadsheet program knows by their number, alike in
// every language (the date formats among the built-in ones are not).
constexpr std::pair<int, std::string_view> kBuiltInFormats[] = {
    {0, "General"}, {1, "0"},      {2, "0.00"},     {3, "#,##0"}, {4, "#,##0.00"},
    {9, "0%"},      {10, "0.00%"}, {11, "0.00E+00"}, {49, "@"}};
// Below this a number format's number is a built-in one.
constexpr int kFirstOwnFormat = 164;

[[noreturn]] void Refuse(TextPiece why, std::string part = {}) {
    throw WordedFileError(11218, "The file is no spreadsheet workbook: %1", {WordedValue(why, std::move(part))});
}

// "x:" of "x:sheetData", "" without a prefix.
std::string PrefixOf(const pugi::xml_node& n) {
    std::string_view s = n.name();
    const auto colon = s.find(':');
    return colon == std::string_view::npos ? std::string() : std::string(s.substr(0, colon + 1));
}

pugi::xml_node Child(const pugi::xml_node& n, std::string_view name) {
    for (pugi::xml_node c : n.children())
        if (c.type() == pugi::node_element && LocalName(c.name()) == name) return c;
    return {};
}

// (row, column) of "B12"; nothing for any other text.
std::optional<std::pair<int, int>> Address(std::string_view a) {
    std::size_t i = 0;
    long column = 0, row = 0;
    while (i < a.size() && std::isalpha(static_cast<unsigned char>(a[i]))) {
        column = column * 26 + (std::toupper(static_cast<unsigned char>(a[i])) - 'A' + 1);
        if (column > kMaxColumn) return std::nullopt;
        ++i;
    }
    const std::size_t digits = i;
    while (i < a.size() && std::isdigit(static_cast<unsigned char>(a[i]))) {
        row = row * 10 + (a[i] - '0');
        if (row > kMaxRow) return std::nullopt;
        ++i;
    }
    if (column == 0 || digits == i || i != a.size() || row == 0) return std::nullopt;
    return std::pair<int, int>{static_cast<int>(row), static_cast<int>(column)};
}

std::optional<int> RowNumber(const pugi::xml_node& row) {
    const char* r = row.attribute("r").value();
    int n = 0;
    const auto end = r + std::strlen(r);
    const auto [p, ec] = std::from_chars(r, end, n);
    if (ec != std::errc() || p != end || n < 1 || n > kMaxRow) return std::nullopt;
    return n;
}

// "B12" of (12, 2), in a buffer of its own.
std::array<char, 16> CellAddress(int row, int column) {
    std::array<char, 16> a{};
    char letters[4];
    int n = 0;
    for (; column > 0; column = (column - 1) / 26) letters[n++] = static_cast<char>('A' + (column - 1) % 26);
    char* p = a.data();
    while (n > 0) *p++ = letters[--n];
    std::to_chars(p, a.data() + a.size() - 1, row);
    return a;
}

// A part's line ends kept as they are: an unchanged part is saved as it was.
constexpr unsigned kParseFlags = (pugi::parse_default | pugi::parse_declaration) & ~pugi::parse_eol;

struct XmlWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

std::vector<pugi::xml_node> Elements(const pugi::xml_node& n, std::string_view name) {
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node c : n.children())
        if (c.type() == pugi::node_element && LocalName(c.name()) == name) out.push_back(c);
    return out;
}

// An element as text, to find an identical one.
std::string RawXml(const pugi::xml_node& n) {
    XmlWriter w;
    n.print(w, "", pugi::format_raw, pugi::encoding_utf8);
    return w.out;
}

// An element and all in it named with `prefix`, as the part it goes into names its own.
void Prefixed(pugi::xml_node n, const std::string& prefix) {
    if (prefix.empty() || n.type() != pugi::node_element) return;
    n.set_name((prefix + std::string(LocalName(n.name()))).c_str());
    for (pugi::xml_node c : n.children()) Prefixed(c, prefix);
}

// A count from an attribute, nothing for any other text.
std::optional<int> Count(const char* text) {
    int n = 0;
    const char* end = text + std::strlen(text);
    const auto [p, ec] = std::from_chars(text, end, n);
    if (ec != std::errc() || p != end || n < 0) return std::nullopt;
    return n;
}

void SetAttribute(pugi::xml_node n, const char* name, const std::string& value) {
    pugi::xml_attribute a = n.attribute(name);
    if (!a) a = n.append_attribute(name);
    a.set_value(value.c_str());
}

}  // namespace

struct XlsxEditor::Impl {
    struct Part {
        std::string name;
        std::string bytes;
        std::unique_ptr<pugi::xml_document> xml;  // parsed
        bool changed = false;                     // saved from its tree, else its bytes
        // Its place in the package read, while it is not unpacked yet: a part
        // is unpacked when it is first read, and one never read is saved as
        // it was stored.
        std::optional<std::size_t> packed;
        bool stored = false;  // in the package read (else made since)
    };
    std::vector<Part> parts;
    std::string workbook;
    // The package as it was read: a part that is not changed is copied from
    // it as it stands, compressed bytes and all.
    Bytes original;
    std::unique_ptr<PackageParts> package;  // over `original`

    // The part's bytes, unpacked at the first use.
    const std::string& BytesOf(Part& p) {
        if (p.packed) {
            p.bytes = package->Unpack(*p.packed, [](TextPiece why, const std::string& part) { Refuse(why, part); });
            p.packed.reset();
        }
        return p.bytes;
    }

    // Where a sheet's cells are, so that setting many of them (a series'
    // output columns) does not walk the rows for each. A sheet whose rows
    // are numbered in increasing order is found through `rows`; a row whose
    // cells carry their addresses in increasing order through its `cells`.
    // Any other sheet or row is walked as it stands.
    struct RowIndex {
        bool ordered = false;
        // By column, ascending: a sorted array, as new cells mostly go at a row's end.
        std::vector<std::pair<int, pugi::xml_node>> cells;
    };
    struct SheetIndex {
        std::size_t part = 0;  // in `parts`, which only grows
        pugi::xml_node data;
        bool ordered = false;
        std::map<int, pugi::xml_node> rows;
        std::map<int, RowIndex> rowCells;  // made at a row's first use
        // The element names with the sheet's own prefix, made once.
        std::string rowName, cellName, valueName;
    };
    std::map<std::string, SheetIndex> index;         // by part
    std::map<std::string, std::string> partOfSheet;  // cleared when the sheets change
    // The sheet set last and its index: a run of cells set on one sheet
    // looks the sheet up once. Forgotten with `partOfSheet`.
    std::string lastSheet;
    SheetIndex* lastIndex = nullptr;

    void ForgetSheets() {
        partOfSheet.clear();
        lastIndex = nullptr;
    }

    Part* Find(const std::string& name) {
        for (Part& p : parts)
            if (p.name == name) return &p;
        return nullptr;
    }
    const Part* Find(const std::string& name) const { return const_cast<Impl*>(this)->Find(name); }

    pugi::xml_document& Xml(const std::string& name) {
        Part* p = Find(name);
        if (!p) Refuse({11230, "%1 is missing"}, name);
        if (!p->xml) {
            auto doc = std::make_unique<pugi::xml_document>();
            const std::string& bytes = BytesOf(*p);
            if (!doc->load_buffer(bytes.data(), bytes.size(), kParseFlags, pugi::encoding_utf8))
                Refuse({11223, "%1 is no XML"}, name);
            p->xml = std::move(doc);
        }
        return *p->xml;
    }

    void Touch(const std::string& name) {
        Xml(name);
        Find(name)->changed = true;
    }

    pugi::xml_node Sheets() {
        pugi::xml_node wb = Xml(workbook).document_element();
        pugi::xml_node s = Child(wb, "sheets");
        if (!s) Refuse({11233, "%1 lists no sheets"}, workbook);
        return s;
    }

    pugi::xml_node SheetEntry(const std::string& name) {
        for (pugi::xml_node s : Sheets().children())
            if (s.type() == pugi::node_element && LocalName(s.name()) == "sheet" && name == s.attribute("name").value())
                return s;
        return {};
    }

    // The worksheet part of a sheet entry, through the workbook's relationships.
    std::string SheetPart(const pugi::xml_node& entry) {
        std::string id;
        for (pugi::xml_attribute a : entry.attributes())
            if (EndsWith(a.name(), ":id")) id = a.value();
        const std::string rels = PartRels(workbook);
        if (Find(rels))
            for (pugi::xml_node r : Xml(rels).document_element().children())
                if (id == r.attribute("Id").value()) {
                    if (auto t = ResolvePart(PartFolder(workbook), r.attribute("Target").value())) return *t;
                    break;
                }
        Refuse({11234, "the sheet %1 has no part"}, entry.attribute("name").value());
    }

    // The shared strings, through the workbook's relationships or where a
    // spreadsheet program puts them; nothing when the workbook has none.
    std::optional<std::string> SharedStringsPart() {
        const std::string rels = PartRels(workbook);
        if (Find(rels))
            for (pugi::xml_node r : Xml(rels).document_element().children())
                if (EndsWith(r.attribute("Type").value(), "/sharedStrings"))
                    if (auto t = ResolvePart(PartFolder(workbook), r.attribute("Target").value()); t && Find(*t)) return t;
        if (const std::string usual = PartFolder(workbook) + "sharedStrings.xml"; Find(usual)) return usual;
        return std::nullopt;
    }

    const std::string& PartOfSheet(const std::string& sheet) {
        if (const auto it = partOfSheet.find(sheet); it != partOfSheet.end()) return it->second;
        const pugi::xml_node entry = SheetEntry(sheet);
        if (!entry) throw WordedFileError(11241, "The workbook has no sheet \"%1\"", {sheet});
        return partOfSheet.emplace(sheet, SheetPart(entry)).first->second;
    }

    SheetIndex& IndexOf(const std::string& part) {
        if (const auto it = index.find(part); it != index.end()) return it->second;
        SheetIndex ix;
        ix.data = Child(Xml(part).document_element(), "sheetData");
        ix.part = static_cast<std::size_t>(Find(part) - parts.data());
        if (!ix.data) Refuse({11235, "%1 has no cell table"}, part);
        const std::string prefix = PrefixOf(ix.data);
        ix.rowName = prefix + "row";
        ix.cellName = prefix + "c";
        ix.valueName = prefix + "v";
        ix.ordered = true;
        for (pugi::xml_node n : ix.data.children()) {
            if (n.type() != pugi::node_element || LocalName(n.name()) != "row") continue;
            const auto nr = RowNumber(n);
            if (!nr || (!ix.rows.empty() && *nr <= ix.rows.rbegin()->first)) {
                ix.ordered = false;
                ix.rows.clear();
                break;
            }
            ix.rows.emplace_hint(ix.rows.end(), *nr, n);
        }
        return index.emplace(part, std::move(ix)).first->second;
    }

    static RowIndex CellsOf(const pugi::xml_node& r, int row) {
        RowIndex ri;
        ri.ordered = true;
        for (pugi::xml_node n : r.children()) {
            if (n.type() != pugi::node_element || LocalName(n.name()) != "c") continue;
            const auto at = Address(n.attribute("r").value());
            if (!at || at->first != row || (!ri.cells.empty() && at->second <= ri.cells.rbegin()->first)) {
                ri.ordered = false;
                ri.cells.clear();
                break;
            }
            ri.cells.emplace_back(at->second, n);
        }
        return ri;
    }

    pugi::xml_node Cell(const std::string& sheet, int row, int column, bool make) {
        if (row < 1 || row > kMaxRow || column < 1 || column > kMaxColumn)
            throw WordedFileError(11242, "The cell (%1, %2) is outside a sheet", {std::to_string(row), std::to_string(column)});
        if (!lastIndex || sheet != lastSheet) {
            lastIndex = &IndexOf(PartOfSheet(sheet));  // kept until the sheets change; `index` never drops one
            lastSheet = sheet;
        }
        SheetIndex& ix = *lastIndex;
        const std::string& part = parts[ix.part].name;
        pugi::xml_node data = ix.data;
        pugi::xml_node r, before;
        if (ix.ordered) {
            const auto it = ix.rows.lower_bound(row);
            if (it != ix.rows.end()) (it->first == row ? r : before) = it->second;
        } else {
            for (pugi::xml_node n : data.children()) {
                if (n.type() != pugi::node_element || LocalName(n.name()) != "row") continue;
                const auto nr = RowNumber(n);
                if (!nr) Refuse({11236, "%1 has a row without its number"}, part);
                if (*nr == row) { r = n; break; }
                if (*nr > row) { before = n; break; }
            }
            // Rows out of order: the row may come later, and is not made twice.
            for (pugi::xml_node n = before; n && !r; n = n.next_sibling())
                if (n.type() == pugi::node_element && LocalName(n.name()) == "row" && RowNumber(n) == row) r = n;
        }
        RowIndex* ri = nullptr;
        if (!r) {
            if (!make) return {};
            r = before ? data.insert_child_before(ix.rowName.c_str(), before) : data.append_child(ix.rowName.c_str());
            r.append_attribute("r") = row;
            if (ix.ordered) {
                ix.rows.emplace(row, r);
                ri = &ix.rowCells[row];
                ri->ordered = true;
            }
        } else if (ix.ordered) {
            auto it = ix.rowCells.find(row);
            if (it == ix.rowCells.end()) it = ix.rowCells.emplace(row, CellsOf(r, row)).first;
            ri = &it->second;
        }
        pugi::xml_node c, cellBefore;
        std::size_t at = 0;  // where a new cell goes in an ordered row
        if (ri && ri->ordered) {
            const auto it = std::lower_bound(ri->cells.begin(), ri->cells.end(), column,
                                             [](const auto& cell, int col) { return cell.first < col; });
            at = static_cast<std::size_t>(it - ri->cells.begin());
            if (it != ri->cells.end()) (it->first == column ? c : cellBefore) = it->second;
        } else {
            for (pugi::xml_node n : r.children()) {
                if (n.type() != pugi::node_element || LocalName(n.name()) != "c") continue;
                const auto at = Address(n.attribute("r").value());
                if (!at || at->first != row) Refuse({11237, "%1 has a cell without its address"}, part);
                if (at->second == column) { c = n; break; }
                if (at->second > column) { cellBefore = n; break; }
            }
            // Cells out of order: the cell may come later, and is not made twice.
            for (pugi::xml_node n = cellBefore; n && !c; n = n.next_sibling()) {
                if (n.type() != pugi::node_element || LocalName(n.name()) != "c") continue;
                const auto at = Address(n.attribute("r").value());
                if (at && at->first == row && at->second == column) c = n;
            }
        }
        if (make || c) parts[ix.part].changed = true;  // parsed above
        if (!c && make) {
            c = cellBefore ? r.insert_child_before(ix.cellName.c_str(), cellBefore) : r.append_child(ix.cellName.c_str());
            c.append_attribute("r") = CellAddress(row, column).data();
            if (ri && ri->ordered) ri->cells.emplace(ri->cells.begin() + static_cast<std::ptrdiff_t>(at), column, c);
        }
        return c;
    }

    static void Empty(pugi::xml_node c) {
        while (c.first_child()) c.remove_child(c.first_child());
        c.remove_attribute("t");
    }

    // The content type of a part the package did not have; none for one it
    // names already.
    void AddOverride(const std::string& part, const char* type) {
        pugi::xml_node types = Xml("[Content_Types].xml").document_element();
        const std::string name = "/" + part;
        for (pugi::xml_node o : Elements(types, "Override"))
            if (name == o.attribute("PartName").value()) return;
        pugi::xml_node o = types.append_child((PrefixOf(types) + "Override").c_str());
        o.append_attribute("PartName") = name.c_str();
        o.append_attribute("ContentType") = type;
        Touch("[Content_Types].xml");
    }

    // A relationship of the workbook to `target` (from the workbook's
    // folder); its id, the first "rIdN" not taken.
    std::string AddRelationship(const char* type, const std::string& target) {
        const std::string relsName = PartRels(workbook);
        if (!Find(relsName))
            parts.push_back({relsName,
                             "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships "
                             "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"/>",
                             nullptr, false, std::nullopt, false});
        pugi::xml_node rels = Xml(relsName).document_element();
        std::set<std::string> ids;
        for (pugi::xml_node r : rels.children()) ids.insert(r.attribute("Id").value());
        int idn = 1;
        while (ids.count("rId" + std::to_string(idn))) ++idn;
        const std::string id = "rId" + std::to_string(idn);
        pugi::xml_node rel = rels.append_child((PrefixOf(rels) + "Relationship").c_str());
        rel.append_attribute("Id") = id.c_str();
        rel.append_attribute("Type") = type;
        rel.append_attribute("Target") = target.c_str();
        Touch(relsName);
        return id;
    }

    // The styles part, found through the workbook's relationships or made
    // (with its content type and relationship) at the first style given.
    std::string stylesPart;
    // The cell format made or found for a cell's format (its s, "" without)
    // and a style, so that one given again looks nothing up.
    std::map<std::tuple<std::string, std::string, bool, bool>, std::string> styleIndex;

    const std::string& Styles() {
        if (!stylesPart.empty()) return stylesPart;
        const std::string folder = PartFolder(workbook);
        const std::string rels = PartRels(workbook);
        std::optional<std::string> named;
        bool related = false;
        if (Find(rels))
            for (pugi::xml_node r : Xml(rels).document_element().children())
                if (r.type() == pugi::node_element && EndsWith(r.attribute("Type").value(), "/styles")) {
                    named = ResolvePart(folder, r.attribute("Target").value());
                    if (!named) Refuse({11230, "%1 is missing"}, r.attribute("Target").value());
                    related = true;
                    break;
                }
        const std::string name = named ? *named : folder + "styles.xml";
        // A styles part there, and the content types a new one is added
        // to, are judged before anything is changed.
        Xml("[Content_Types].xml");
        if (Find(name)) {
            if (LocalName(Xml(name).document_element().name()) != "styleSheet")
                Refuse({21023, "%1 holds no styles"}, name);
        } else {
            parts.push_back({name, kNewStyles, nullptr, false, std::nullopt, false});
            AddOverride(name, kStylesContent);
        }
        if (!related) AddRelationship(kStylesType, name.substr(folder.size()));
        stylesPart = name;
        return stylesPart;
    }

    // The list `name` of the styles part, made in its place when there is none.
    static pugi::xml_node StyleList(pugi::xml_node root, const char* name) {
        if (pugi::xml_node n = Child(root, name)) return n;
        const auto* at = std::find_if(std::begin(kStyleLists), std::end(kStyleLists),
                                      [name](const char* l) { return std::string_view(l) == name; });
        pugi::xml_node before;
        for (pugi::xml_node c : root.children()) {
            if (c.type() != pugi::node_element) continue;
            const std::string_view local = LocalName(c.name());
            if (std::find_if(at + 1, std::end(kStyleLists), [local](const char* l) { return local == l; }) !=
                std::end(kStyleLists)) {
                before = c;
                break;
            }
        }
        const std::string full = PrefixOf(root) + name;
        return before ? root.insert_child_before(full.c_str(), before) : root.append_child(full.c_str());
    }

    // The number of `entry` in `list`: an identical one's, else that of a
    // copy put at its end.
    static int Entry(pugi::xml_node list, const pugi::xml_node& entry) {
        const std::string want = RawXml(entry);
        const std::vector<pugi::xml_node> all = Elements(list, LocalName(entry.name()));
        for (std::size_t k = 0; k < all.size(); ++k)
            if (RawXml(all[k]) == want) return static_cast<int>(k);
        list.append_copy(entry);
        SetAttribute(list, "count", std::to_string(all.size() + 1));
        return static_cast<int>(all.size());
    }

    // A list whose entry 0 every cell without its own format means gets one
    // when it has none (a styles part cut short): what is added after it is
    // not taken for everything else.
    static void FirstEntry(pugi::xml_node root, const char* list, const char* entry, const char* xml) {
        pugi::xml_node l = StyleList(root, list);
        if (!Elements(l, entry).empty()) return;
        pugi::xml_document d;
        d.load_string(xml);
        pugi::xml_node e = l.append_copy(d.document_element());
        Prefixed(e, PrefixOf(root));
        SetAttribute(l, "count", "1");
    }

    // The number format's number: a built-in one's, one the part defines, or a new one.
    static int FormatId(pugi::xml_node root, const std::string& code) {
        if (code.empty()) return 0;
        for (const auto& [id, text] : kBuiltInFormats)
            if (text == code) return id;
        int top = kFirstOwnFormat - 1;
        if (pugi::xml_node formats = Child(root, "numFmts"))
            for (pugi::xml_node f : Elements(formats, "numFmt")) {
                const std::optional<int> id = Count(f.attribute("numFmtId").value());
                if (!id) continue;
                if (code == f.attribute("formatCode").value()) return *id;
                top = std::max(top, *id);
            }
        pugi::xml_node formats = StyleList(root, "numFmts");
        pugi::xml_node f = formats.append_child((PrefixOf(root) + "numFmt").c_str());
        f.append_attribute("numFmtId") = top + 1;
        f.append_attribute("formatCode") = ValidUtf8(code).c_str();
        SetAttribute(formats, "count", std::to_string(Elements(formats, "numFmt").size()));
        return top + 1;
    }

    // The cell format (its number) of a cell whose format is `own` once it
    // shows `style`.
    std::string StyleIndex(const std::string& own, const CellStyle& style) {
        const auto key = std::tuple(own, style.numberFormat, style.bold, style.wrap);
        if (const auto it = styleIndex.find(key); it != styleIndex.end()) return it->second;
        const std::string& part = Styles();
        pugi::xml_node root = Xml(part).document_element();
        FirstEntry(root, "fonts", "font", "<font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font>");
        FirstEntry(root, "fills", "fill", "<fill><patternFill patternType=\"none\"/></fill>");
        FirstEntry(root, "borders", "border", "<border><left/><right/><top/><bottom/><diagonal/></border>");
        FirstEntry(root, "cellStyleXfs", "xf", "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>");
        FirstEntry(root, "cellXfs", "xf", "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>");
        Touch(part);
        const std::string prefix = PrefixOf(root);
        pugi::xml_node fonts = Child(root, "fonts"), cellXfs = Child(root, "cellXfs");
        // The cell's own format, or format 0 for a cell without one (or one
        // that names none there is).
        const std::vector<pugi::xml_node> xfs = Elements(cellXfs, "xf");
        const std::optional<int> at = Count(own.c_str());
        const pugi::xml_node base = xfs[at && *at < static_cast<int>(xfs.size()) ? static_cast<std::size_t>(*at) : 0];
        const std::vector<pugi::xml_node> allFonts = Elements(fonts, "font");
        const std::optional<int> fontAt = Count(base.attribute("fontId").value());
        const pugi::xml_node baseFont =
            allFonts[fontAt && *fontAt < static_cast<int>(allFonts.size()) ? static_cast<std::size_t>(*fontAt) : 0];

        pugi::xml_document scratch;
        pugi::xml_node font = scratch.append_copy(baseFont);
        for (pugi::xml_node b : Elements(font, "b")) font.remove_child(b);
        if (style.bold) font.prepend_child((prefix + "b").c_str());
        const int formatId = FormatId(root, style.numberFormat);
        const int fontId = Entry(fonts, font);
        pugi::xml_node xf = scratch.append_copy(base);
        SetAttribute(xf, "numFmtId", std::to_string(formatId));
        SetAttribute(xf, "fontId", std::to_string(fontId));
        SetAttribute(xf, "applyNumberFormat", "1");
        SetAttribute(xf, "applyFont", "1");
        if (style.wrap) {
            pugi::xml_node a = Child(xf, "alignment");
            if (!a) a = xf.prepend_child((prefix + "alignment").c_str());
            SetAttribute(a, "wrapText", "1");
            SetAttribute(a, "vertical", "top");
            SetAttribute(xf, "applyAlignment", "1");
        }
        const std::string index = std::to_string(Entry(cellXfs, xf));
        styleIndex.emplace(key, index);
        return index;
    }
};

XlsxEditor::XlsxEditor() : d_(std::make_unique<Impl>()) {}
XlsxEditor::XlsxEditor(XlsxEditor&&) noexcept = default;
XlsxEditor& XlsxEditor::operator=(XlsxEditor&&) noexcept = default;
XlsxEditor::~XlsxEditor() = default;

XlsxEditor XlsxEditor::Open(const std::filesystem::path& file) { return FromBytes(ReadFileBytes(file, kPackageMaxTotal)); }

XlsxEditor XlsxEditor::FromBytes(const Bytes& bytes) {
    static constexpr std::uint8_t kCompound[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    if (bytes.size() >= sizeof kCompound && std::equal(std::begin(kCompound), std::end(kCompound), bytes.begin()))
        throw WordedFileError(11243, "A binary .xls workbook cannot be used: save it as .xlsx in the spreadsheet program first.");
    XlsxEditor e;
    Impl& d = *e.d_;
    d.original = bytes;
    d.package = std::make_unique<PackageParts>(d.original, [](TextPiece why, const std::string& part) { Refuse(why, part); });
    for (std::size_t k = 0; k < d.package->names().size(); ++k)
        d.parts.push_back({d.package->names()[k], std::string(), nullptr, false, k, true});
    if (!d.Find("[Content_Types].xml")) Refuse({11238, "it has no content types"});
    d.workbook = "xl/workbook.xml";
    if (d.Find("_rels/.rels"))
        for (pugi::xml_node r : d.Xml("_rels/.rels").document_element().children())
            if (EndsWith(r.attribute("Type").value(), "/officeDocument"))
                if (auto t = ResolvePart("", r.attribute("Target").value())) d.workbook = *t;
    if (!d.Find(d.workbook)) Refuse({11239, "it has no workbook part"});
    if (LocalName(d.Xml(d.workbook).document_element().name()) != "workbook") Refuse({11240, "its main part is no workbook"});
    // Every listed sheet must lead to its part before anything is changed.
    // A sheet's own XML is parsed when its cells are first read or set, not
    // here: a series reads one sheet and fills others, and the rest keep
    // their bytes unparsed.
    for (pugi::xml_node s : d.Sheets().children())
        if (s.type() == pugi::node_element && LocalName(s.name()) == "sheet") {
            const std::string part = d.SheetPart(s);
            if (!d.Find(part)) Refuse({11230, "%1 is missing"}, part);
        }
    return e;
}

std::vector<std::string> XlsxEditor::SheetNames() const {
    std::vector<std::string> out;
    for (pugi::xml_node s : d_->Sheets().children())
        if (s.type() == pugi::node_element && LocalName(s.name()) == "sheet") out.push_back(s.attribute("name").value());
    return out;
}

bool XlsxEditor::HasSheet(const std::string& name) const { return static_cast<bool>(d_->SheetEntry(name)); }

bool XlsxEditor::RenameSheet(const std::string& from, const std::string& to) {
    if (to.empty() || HasSheet(to)) return false;
    pugi::xml_node e = d_->SheetEntry(from);
    if (!e) return false;
    e.attribute("name").set_value(ValidUtf8(to).c_str());
    d_->ForgetSheets();
    d_->Touch(d_->workbook);
    return true;
}

std::string XlsxEditor::NextDefaultSheetName() const {
    int k = static_cast<int>(SheetNames().size()) + 1;
    while (HasSheet("Sheet" + std::to_string(k))) ++k;
    return "Sheet" + std::to_string(k);
}

bool XlsxEditor::AddSheet(const std::string& name) {
    if (name.empty() || HasSheet(name)) return false;
    Impl& d = *d_;
    const std::string folder = PartFolder(d.workbook);
    int k = 1;
    while (d.Find(folder + "worksheets/sheet" + std::to_string(k) + ".xml")) ++k;
    const std::string target = "worksheets/sheet" + std::to_string(k) + ".xml";
    const std::string part = folder + target;
    d.parts.push_back({part,
                       "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet "
                       "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                       "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                       "<sheetData/></worksheet>",
                       nullptr, false, std::nullopt, false});
    d.AddOverride(part, kSheetContent);
    const std::string id = d.AddRelationship(kSheetType, target);

    pugi::xml_node sheets = d.Sheets();
    long maxId = 0;
    std::string idAttr;
    for (pugi::xml_node s : sheets.children()) {
        maxId = std::max(maxId, std::strtol(s.attribute("sheetId").value(), nullptr, 10));
        for (pugi::xml_attribute a : s.attributes())
            if (EndsWith(a.name(), ":id")) idAttr = a.name();
    }
    if (idAttr.empty()) {
        // No sheet says which prefix the relationship namespace has: declare one.
        pugi::xml_node root = d.Xml(d.workbook).document_element();
        if (!root.attribute("xmlns:kd7r")) root.append_attribute("xmlns:kd7r") = kRelNs;
        idAttr = "kd7r:id";
    }
    pugi::xml_node s = sheets.append_child((PrefixOf(sheets) + "sheet").c_str());
    s.append_attribute("name") = ValidUtf8(name).c_str();
    s.append_attribute("sheetId") = maxId + 1;
    s.append_attribute(idAttr.c_str()) = id.c_str();
    d.ForgetSheets();
    d.Touch(d.workbook);
    d.Touch(part);
    return true;
}

void XlsxEditor::SetNumber(const std::string& sheet, int row, int column, double value) {
    pugi::xml_node c = d_->Cell(sheet, row, column, true);
    Impl::Empty(c);
    // The shortest text that reads back as the value, alike in every locale;
    // a spreadsheet has no infinity or NaN, so those are written as 0.
    char buf[64] = "0";
    if (std::isfinite(value)) *std::to_chars(buf, buf + sizeof buf - 1, value).ptr = '\0';
    // A cell named as the sheet names its cells (all but odd files) takes the
    // value name made once; any other its own prefix, as a text cell does.
    const Impl::SheetIndex& ix = *d_->lastIndex;
    if (ix.cellName == c.name()) c.append_child(ix.valueName.c_str()).text().set(buf);
    else c.append_child((PrefixOf(c) + "v").c_str()).text().set(buf);
}

void XlsxEditor::SetText(const std::string& sheet, int row, int column, const std::string& text) {
    pugi::xml_node c = d_->Cell(sheet, row, column, true);
    Impl::Empty(c);
    c.append_attribute("t") = "inlineStr";
    pugi::xml_node t = c.append_child((PrefixOf(c) + "is").c_str()).append_child((PrefixOf(c) + "t").c_str());
    t.append_attribute("xml:space") = "preserve";
    // Well-formed UTF-8 only: a malformed byte would spoil the whole part.
    t.text().set(ValidUtf8(text).c_str());
}

void XlsxEditor::Prepare(const std::string& sheet) {
    d_->lastIndex = &d_->IndexOf(d_->PartOfSheet(sheet));
    d_->lastSheet = sheet;
}

void XlsxEditor::FitToPageWidth(const std::string& sheet) {
    const std::string part = d_->PartOfSheet(sheet);
    d_->Touch(part);
    pugi::xml_node ws = d_->Xml(part).document_element();
    const std::string prefix = PrefixOf(ws);
    auto set = [](pugi::xml_node n, const char* name, const char* value, bool keep = false) {
        pugi::xml_attribute a = n.attribute(name);
        if (!a) a = n.append_attribute(name);
        else if (keep) return;
        a.set_value(value);
    };
    // The sheet's properties come first in a worksheet, the page setup
    // after its margins and before its header, breaks and drawings.
    pugi::xml_node pr = Child(ws, "sheetPr");
    if (!pr) pr = ws.prepend_child((prefix + "sheetPr").c_str());
    pugi::xml_node fit = Child(pr, "pageSetUpPr");
    if (!fit) fit = pr.append_child((prefix + "pageSetUpPr").c_str());
    set(fit, "fitToPage", "1");
    pugi::xml_node setup = Child(ws, "pageSetup");
    if (!setup) {
        static const char* const kAfter[] = {"headerFooter", "rowBreaks", "colBreaks", "customProperties", "cellWatches",
                                             "ignoredErrors", "smartTags", "drawing", "legacyDrawing", "legacyDrawingHF",
                                             "picture", "oleObjects", "controls", "webPublishItems", "tableParts",
                                             "extLst"};
        pugi::xml_node before;
        for (pugi::xml_node c : ws.children()) {
            if (c.type() != pugi::node_element) continue;
            for (const char* a : kAfter)
                if (LocalName(c.name()) == a) before = c;
            if (before) break;
        }
        const std::string name = prefix + "pageSetup";
        setup = before ? ws.insert_child_before(name.c_str(), before) : ws.append_child(name.c_str());
    }
    set(setup, "paperSize", "9", true);
    set(setup, "fitToWidth", "1");
    set(setup, "fitToHeight", "0");
}

void XlsxEditor::WidenColumn(const std::string& sheet, int column, double width) {
    if (column < 1 || !(width > 0)) return;
    const std::string part = d_->PartOfSheet(sheet);
    d_->Touch(part);
    pugi::xml_node ws = d_->Xml(part).document_element();
    const std::string prefix = PrefixOf(ws);
    // The columns' list stands before the cells.
    pugi::xml_node cols = Child(ws, "cols");
    if (!cols) {
        const pugi::xml_node data = Child(ws, "sheetData");
        const std::string name = prefix + "cols";
        cols = data ? ws.insert_child_before(name.c_str(), data) : ws.append_child(name.c_str());
    }
    char text[32];
    std::snprintf(text, sizeof text, "%d", column);
    for (pugi::xml_node c : cols.children()) {
        if (c.type() != pugi::node_element || LocalName(c.name()) != "col") continue;
        if (c.attribute("min").as_int() > column || c.attribute("max").as_int() < column) continue;
        // One column of its own: widened in place; a range is left as the user made it.
        if (c.attribute("min").as_int() != column || c.attribute("max").as_int() != column) return;
        if (c.attribute("width").as_double() >= width) return;
        pugi::xml_attribute w = c.attribute("width");
        if (!w) w = c.append_attribute("width");
        w.set_value(width);
        if (!c.attribute("customWidth")) c.append_attribute("customWidth") = "1";
        return;
    }
    pugi::xml_node before;
    for (pugi::xml_node c : cols.children())
        if (c.type() == pugi::node_element && c.attribute("min").as_int() > column) {
            before = c;
            break;
        }
    const std::string name = prefix + "col";
    pugi::xml_node c = before ? cols.insert_child_before(name.c_str(), before) : cols.append_child(name.c_str());
    c.append_attribute("min") = text;
    c.append_attribute("max") = text;
    c.append_attribute("width") = width;
    c.append_attribute("customWidth") = "1";
}

void XlsxEditor::SetRowHeight(const std::string& sheet, int row, double points) {
    if (!(points > 0) || !std::isfinite(points)) return;
    pugi::xml_node c = d_->Cell(sheet, row, 1, false);
    if (!c) c = d_->Cell(sheet, row, 1, true);
    pugi::xml_node r = c.parent();
    auto set = [&r](const char* name, const std::string& value) {
        pugi::xml_attribute a = r.attribute(name);
        if (!a) a = r.append_attribute(name);
        a.set_value(value.c_str());
    };
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", std::min(points, 409.0));  // a spreadsheet's highest row
    set("ht", text);
    set("customHeight", "1");
}

void XlsxEditor::SetStyle(const std::string& sheet, int row, int column, const CellStyle& style) {
    // The styles are judged and added before the cell is made: a styles
    // part refused leaves the sheet as it was.
    pugi::xml_node c = d_->Cell(sheet, row, column, false);
    const std::string index = d_->StyleIndex(c ? c.attribute("s").value() : "", style);
    if (!c) c = d_->Cell(sheet, row, column, true);
    pugi::xml_attribute s = c.attribute("s");
    if (!s) {
        const pugi::xml_attribute r = c.attribute("r");
        s = r ? c.insert_attribute_after("s", r) : c.prepend_attribute("s");
    }
    s.set_value(index.c_str());
}

void XlsxEditor::Clear(const std::string& sheet, int row, int column) {
    pugi::xml_node c = d_->Cell(sheet, row, column, false);
    if (c) Impl::Empty(c);
}

XlsxReader XlsxEditor::Read(const std::vector<std::string>& sheets) const {
    Impl& d = *d_;
    std::vector<std::string> shared;
    if (const auto part = d.SharedStringsPart()) shared = SharedStringsOf(d.Xml(*part));
    std::vector<std::string> names;
    std::map<std::string, XlsxSheetCells> cells;
    std::size_t count = 0;
    for (const std::string& name : SheetNames()) {
        if (std::find(sheets.begin(), sheets.end(), name) == sheets.end()) continue;
        if (cells.count(name)) Refuse({11231, "two sheets are named %1"}, name);
        names.push_back(name);
        // A sheet not parsed yet (one the run only reads) is read from its
        // text in parts, on threads of their own; its tree is not kept.
        const std::string part = d.PartOfSheet(name);
        if (Impl::Part* p = d.Find(part); p && !p->xml && ReadWorksheetTextInParts(d.BytesOf(*p), kParseFlags, shared, cells[name], count))
            continue;
        ReadWorksheetCells(d.Xml(part), shared, cells[name], count);
    }
    return XlsxReader::OfSheets(std::move(names), std::move(cells));
}

std::vector<std::string> XlsxEditor::PartNames() const {
    std::vector<std::string> out;
    for (const Impl::Part& p : d_->parts) out.push_back(p.name);
    return out;
}

std::string XlsxEditor::PartText(const std::string& part) const {
    const Impl::Part* p = d_->Find(part);
    if (!p) return {};
    if (!p->xml || !p->changed) return d_->BytesOf(const_cast<Impl::Part&>(*p));
    XmlWriter w;
    p->xml->save(w, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return w.out;
}

Bytes XlsxEditor::ToBytes() const {
    std::vector<std::pair<std::string, std::string>> parts;
    std::vector<bool> unchanged;
    for (const Impl::Part& p : d_->parts) {
        // An unchanged part goes from the package read where it is there (a
        // sheet added since is not), copied as stored: its text is not needed.
        const bool same = !p.xml || !p.changed;
        parts.emplace_back(p.name, same && p.stored ? std::string() : PartText(p.name));
        unchanged.push_back(same);
    }
    return ZipParts(parts, &d_->original, unchanged);
}

void XlsxEditor::Save(const std::filesystem::path& file, ReplacedFile* replaced) const {
    const Bytes bytes = ToBytes();
    WriteFileAtomic(file, bytes.data(), bytes.size(), replaced);
}

std::string ColumnLetters(int column) {
    std::string s;
    while (column > 0) {
        const int r = (column - 1) % 26;
        s.insert(s.begin(), static_cast<char>('A' + r));
        column = (column - 1) / 26;
    }
    return s;
}

}  // namespace kd7
