#include "platform/DocxDocument.h"

#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/OfficeLibraries.h"
#include "platform/WordedError.h"
#include "platform/ZipPackage.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>

namespace kd7 {

namespace {

constexpr const char* kDocumentType = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
constexpr const char* kImageRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
constexpr const char* kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kWpNs = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";

// The reason a package is no document, worded in the user's language by the caller.
[[noreturn]] void Refuse(TextPiece why, const std::string& part = {}) {
    throw WordedFileError(18355, "The file is no word-processor document: %1", {WordedValue(why, part)});
}
[[noreturn]] void CannotPack(const std::string& part = {}) {
    if (part.empty()) throw WordedFileError(18363, "The document cannot be packed");
    throw WordedFileError(18364, "The document cannot be packed: %1", {part});
}

// The paragraph a node belongs to: its nearest w:p.
pugi::xml_node ParagraphOf(pugi::xml_node n) {
    for (n = n.parent(); n; n = n.parent())
        if (std::strcmp(n.name(), "w:p") == 0) return n;
    return {};
}

void Collect(pugi::xml_node n, const char* name, std::vector<pugi::xml_node>& out) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        if (std::strcmp(c.name(), name) == 0) out.push_back(c);
        Collect(c, name, out);
    }
}

// Depth-first without recursion would be nicer for deep files; the parser
// has already been through the tree, and a limit on depth keeps the stack.
int Depth(pugi::xml_node n, int limit) {
    int deepest = 0;
    std::vector<std::pair<pugi::xml_node, int>> stack{{n, 0}};
    while (!stack.empty()) {
        auto [node, d] = stack.back();
        stack.pop_back();
        deepest = std::max(deepest, d);
        if (deepest > limit) return deepest;
        for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) stack.push_back({c, d + 1});
    }
    return deepest;
}

struct XmlWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, std::size_t size) override { out.append(static_cast<const char*>(data), size); }
};

}  // namespace

struct DocxDocument::Impl {
    struct Part {
        std::string name;
        std::string bytes;
        std::unique_ptr<pugi::xml_document> xml;  // parsed parts are saved from their tree
        bool dropped = false;
    };
    std::vector<Part> parts;
    std::string main;
    std::vector<std::string> textParts;
    std::map<std::string, std::vector<pugi::xml_node>> paragraphs;
    int pictures = 0;

    Part* Find(const std::string& name) {
        for (Part& p : parts)
            if (!p.dropped && p.name == name) return &p;
        return nullptr;
    }
    const Part* Find(const std::string& name) const { return const_cast<Impl*>(this)->Find(name); }

    pugi::xml_document& Xml(Part& p) {
        if (!p.xml) {
            p.xml = std::make_unique<pugi::xml_document>();
            // Line ends are kept as they are, so a saved part reads back the
            // same (the writer does not escape a carriage return in text).
            if (!p.xml->load_buffer(p.bytes.data(), p.bytes.size(), pugi::parse_default & ~pugi::parse_eol,
                                    pugi::encoding_utf8))
                Refuse({11223, "%1 is no XML"}, p.name);
            // The replacement walks the tree; a part nested beyond any real
            // document is refused before it is walked.
            if (Depth(*p.xml, 256) > 256) Refuse({18357, "%1 is nested too deeply"}, p.name);
        }
        return *p.xml;
    }
    pugi::xml_document& Xml(const std::string& name) {
        Part* p = Find(name);
        if (!p) Refuse({11230, "%1 is missing"}, name);
        return Xml(*p);
    }
    Part& Add(const std::string& name, std::string bytes) {
        parts.push_back({name, std::move(bytes), nullptr, false});
        return parts.back();
    }

    std::vector<pugi::xml_node>& ParagraphsOf(const std::string& part) {
        auto it = paragraphs.find(part);
        if (it != paragraphs.end()) return it->second;
        std::vector<pugi::xml_node> ps;
        Collect(Xml(part), "w:p", ps);
        return paragraphs[part] = std::move(ps);
    }
    // The text nodes of one paragraph, its own and not those of a paragraph
    // inside it (a text box).
    static std::vector<pugi::xml_node> Texts(pugi::xml_node p) {
        std::vector<pugi::xml_node> ts;
        Collect(p, "w:t", ts);
        std::erase_if(ts, [&p](const pugi::xml_node& t) { return ParagraphOf(t) != p; });
        return ts;
    }

    // The relationships of a part (made when it has none).
    pugi::xml_document& Rels(const std::string& part) {
        const std::string name = PartRels(part);
        if (!Find(name))
            Add(name, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"/>");
        return Xml(name);
    }
};

DocxDocument::DocxDocument() : d_(std::make_unique<Impl>()) {}
DocxDocument::~DocxDocument() = default;
DocxDocument::DocxDocument(DocxDocument&&) noexcept = default;
DocxDocument& DocxDocument::operator=(DocxDocument&&) noexcept = default;

DocxDocument DocxDocument::Open(const std::filesystem::path& file) { return FromBytes(ReadFileBytes(file, kPackageMaxTotal)); }

DocxDocument DocxDocument::FromBytes(const Bytes& bytes) {
    static constexpr std::uint8_t kCompound[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    if (bytes.size() >= sizeof kCompound && std::equal(std::begin(kCompound), std::end(kCompound), bytes.begin()))
        throw WordedFileError(18362, "A binary .doc document cannot be used as a report template: save it as .docx in "
                                     "the word processor first.");
    DocxDocument doc;
    Impl& d = *doc.d_;
    for (auto& [name, text] : ReadPackageParts(bytes, [](TextPiece why, const std::string& part) { Refuse(why, part); }))
        d.Add(name, std::move(text));
    if (!d.Find("[Content_Types].xml")) Refuse({11238, "it has no content types"});
    // The main part: the package's office-document relationship, else the usual name.
    d.main = "word/document.xml";
    if (d.Find("_rels/.rels")) {
        for (pugi::xml_node r : d.Xml("_rels/.rels").document_element().children())
            if (EndsWith(r.attribute("Type").value(), "/officeDocument"))
                if (auto t = ResolvePart("", r.attribute("Target").value())) d.main = *t;
    }
    if (!d.Find(d.main)) Refuse({18360, "it has no document part"});
    if (std::strcmp(d.Xml(d.main).document_element().name(), "w:document") != 0) Refuse({18361, "its document part is no document"});
    d.textParts.push_back(d.main);
    if (d.Find(PartRels(d.main))) {
        for (pugi::xml_node r : d.Xml(PartRels(d.main)).document_element().children()) {
            const std::string_view type = r.attribute("Type").value();
            if (!EndsWith(type, "/header") && !EndsWith(type, "/footer")) continue;
            const auto t = ResolvePart(PartFolder(d.main), r.attribute("Target").value());
            if (!t || !d.Find(*t) || std::find(d.textParts.begin(), d.textParts.end(), *t) != d.textParts.end()) continue;
            d.Xml(*t);
            d.textParts.push_back(*t);
        }
    }
    d.Xml("[Content_Types].xml");
    for (const std::string& p : d.textParts) d.ParagraphsOf(p);
    return doc;
}

std::vector<std::string> DocxDocument::TextParts() const { return d_->textParts; }

bool DocxDocument::HasPart(const std::string& part) const { return d_->Find(part) != nullptr; }

std::vector<std::string> DocxDocument::Paragraphs(const std::string& part) const {
    std::vector<std::string> out;
    for (pugi::xml_node p : d_->ParagraphsOf(part)) {
        std::string s;
        for (pugi::xml_node t : Impl::Texts(p)) s += t.text().get();
        out.push_back(std::move(s));
    }
    return out;
}

std::string DocxDocument::ParagraphText(const std::string& part, std::size_t paragraph) const {
    const std::vector<pugi::xml_node>& ps = d_->ParagraphsOf(part);
    std::string s;
    if (paragraph < ps.size())
        for (pugi::xml_node t : Impl::Texts(ps[paragraph])) s += t.text().get();
    return s;
}

int DocxDocument::ReplaceAll(const std::string& part, std::size_t paragraph, const std::string& placeholder,
                             const std::string& value) {
    std::vector<pugi::xml_node>& ps = d_->ParagraphsOf(part);
    if (placeholder.empty() || paragraph >= ps.size()) return 0;
    const std::vector<pugi::xml_node> ts = Impl::Texts(ps[paragraph]);
    std::vector<std::string> texts;
    for (pugi::xml_node t : ts) texts.emplace_back(t.text().get());
    std::vector<bool> changed(ts.size(), false);
    int count = 0;
    std::size_t from = 0;
    for (;;) {
        std::string joined;
        std::vector<std::size_t> start;
        for (const std::string& t : texts) start.push_back(joined.size()), joined += t;
        const std::size_t s = joined.find(placeholder, from);
        if (s == std::string::npos) break;
        const std::size_t e = s + placeholder.size();
        // The run where the placeholder begins takes the value; the runs it
        // reaches into lose their part of it, and keep their formatting.
        std::size_t k = 0;
        while (k + 1 < texts.size() && !(s >= start[k] && s < start[k] + texts[k].size())) ++k;
        const std::size_t endK = start[k] + texts[k].size();
        texts[k] = texts[k].substr(0, s - start[k]) + value + (e < endK ? texts[k].substr(e - start[k]) : std::string());
        changed[k] = true;
        for (std::size_t m = k + 1; m < texts.size() && start[m] < e; ++m) {
            texts[m] = texts[m].substr(std::min(texts[m].size(), e - start[m]));
            changed[m] = true;
        }
        from = s + value.size();
        ++count;
    }
    for (std::size_t i = 0; i < ts.size(); ++i) {
        if (!changed[i]) continue;
        pugi::xml_node t = ts[i];
        t.text().set(texts[i].c_str());
        if (!t.attribute("xml:space")) t.append_attribute("xml:space") = "preserve";
    }
    return count;
}

std::vector<DocxDrawing> DocxDocument::Drawings() const {
    std::vector<DocxDrawing> out;
    for (const std::string& part : d_->textParts) {
        std::vector<pugi::xml_node> prs;
        Collect(d_->Xml(part), "wp:docPr", prs);
        int index = 0;
        for (pugi::xml_node pr : prs) {
            DocxDrawing dr;
            dr.part = part;
            dr.name = pr.attribute("name").value();
            dr.altText = pr.attribute("descr").value();
            if (pugi::xml_node ext = pr.parent().child("wp:extent")) {
                dr.cx = ext.attribute("cx").as_llong();
                dr.cy = ext.attribute("cy").as_llong();
            }
            dr.index = index++;
            out.push_back(std::move(dr));
        }
    }
    return out;
}

void DocxDocument::InsertPictureAfter(const DocxDrawing& drawing, const Bytes& png, std::int64_t cx, std::int64_t cy) {
    Impl& d = *d_;
    if (std::find(d.textParts.begin(), d.textParts.end(), drawing.part) == d.textParts.end()) return;
    pugi::xml_document& x = d.Xml(drawing.part);
    std::vector<pugi::xml_node> prs;
    Collect(x, "wp:docPr", prs);
    if (drawing.index < 0 || static_cast<std::size_t>(drawing.index) >= prs.size()) return;
    pugi::xml_node run = prs[static_cast<std::size_t>(drawing.index)];
    while (run && std::strcmp(run.name(), "w:r") != 0) run = run.parent();
    if (!run || !run.parent()) return;
    // Drawing object identities are unique in a document.
    long long maxId = 0;
    for (const std::string& part : d.textParts) {
        std::vector<pugi::xml_node> all;
        Collect(d.Xml(part), "wp:docPr", all);
        for (pugi::xml_node pr : all) maxId = std::max(maxId, pr.attribute("id").as_llong());
    }
    const int nr = ++d.pictures;
    std::string media;
    for (int k = nr;; ++k) {
        media = PartFolder(drawing.part) + "media/kd7diagram" + std::to_string(k) + ".png";
        if (!d.Find(media)) break;
    }
    d.Add(media, std::string(png.begin(), png.end()));

    pugi::xml_node rels = d.Rels(drawing.part).document_element();
    std::string id;
    for (int k = nr;; ++k) {
        id = "rIdKD7Pic" + std::to_string(k);
        bool used = false;
        for (pugi::xml_node r : rels.children()) used = used || id == r.attribute("Id").value();
        if (!used) break;
    }
    pugi::xml_node rel = rels.append_child("Relationship");
    rel.append_attribute("Id") = id.c_str();
    rel.append_attribute("Type") = kImageRel;
    const std::string folder = PartFolder(drawing.part);
    rel.append_attribute("Target") = media.substr(folder.size()).c_str();

    pugi::xml_node types = d.Xml("[Content_Types].xml").document_element();
    bool png_known = false;
    for (pugi::xml_node t : types.children())
        if (LocalName(t.name()) == "Default") {
            std::string ext = t.attribute("Extension").value();
            std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            png_known = png_known || ext == "png";
        }
    if (!png_known) {
        pugi::xml_node t = types.prepend_child("Default");
        t.append_attribute("Extension") = "png";
        t.append_attribute("ContentType") = "image/png";
    }

    pugi::xml_node root = x.document_element();
    if (!root.attribute("xmlns:r")) root.append_attribute("xmlns:r") = kRelNs;
    if (!root.attribute("xmlns:wp")) root.append_attribute("xmlns:wp") = kWpNs;
    const std::string c = std::to_string(std::max<std::int64_t>(cx, 1)), h = std::to_string(std::max<std::int64_t>(cy, 1));
    const std::string pid = std::to_string(maxId + 1);
    const std::string xml =
        "<w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent cx=\"" + c +
        "\" cy=\"" + h + "\"/><wp:docPr id=\"" + pid + "\" name=\"KD7 diagram " + std::to_string(nr) +
        "\"/><a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><a:graphicData "
        "uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic "
        "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:nvPicPr><pic:cNvPr id=\"0\" "
        "name=\"kd7diagram.png\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed=\"" + id +
        "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext "
        "cx=\"" + c + "\" cy=\"" + h +
        "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData>"
        "</a:graphic></wp:inline></w:drawing></w:r>";
    pugi::xml_document frag;
    frag.load_buffer(xml.data(), xml.size());
    run.parent().insert_copy_after(frag.document_element(), run);
}

Bytes DocxDocument::ToBytes() const {
    Impl& d = *d_;
    // A template or a macro document becomes a document; its macros are left out.
    pugi::xml_node types = d.Xml("[Content_Types].xml").document_element();
    std::vector<std::string> macroParts;
    for (pugi::xml_node t = types.first_child(); t;) {
        pugi::xml_node next = t.next_sibling();
        const std::string type = t.attribute("ContentType").value();
        if (LocalName(t.name()) == "Override") {
            if (auto part = ResolvePart("", t.attribute("PartName").value())) {
                if (*part == d.main) t.attribute("ContentType").set_value(kDocumentType);
                else if (type.find("vbaProject") != std::string::npos || type.find("vbaData") != std::string::npos) {
                    macroParts.push_back(*part);
                    types.remove_child(t);
                }
            }
        } else if (type == "application/vnd.ms-office.vbaProject") {
            types.remove_child(t);
        }
        t = next;
    }
    for (Impl::Part& p : d.parts) {
        if (p.dropped) continue;
        const bool vba = EndsWith(p.name, "vbaProject.bin") ||
                         std::find(macroParts.begin(), macroParts.end(), p.name) != macroParts.end();
        if (vba) p.dropped = true;
    }
    if (d.Find(PartRels(d.main))) {
        pugi::xml_node rels = d.Xml(PartRels(d.main)).document_element();
        for (pugi::xml_node r = rels.first_child(); r;) {
            pugi::xml_node next = r.next_sibling();
            if (std::string_view(r.attribute("Type").value()).find("vbaProject") != std::string_view::npos) rels.remove_child(r);
            r = next;
        }
    }
    std::vector<std::pair<std::string, std::string>> out;
    for (Impl::Part& p : d.parts) {
        if (p.dropped) continue;
        if (p.xml) {
            XmlWriter w;
            p.xml->save(w, "", pugi::format_raw, pugi::encoding_utf8);
            out.emplace_back(p.name, std::move(w.out));
        } else {
            out.emplace_back(p.name, p.bytes);
        }
    }
    return ZipParts(out);
}

void DocxDocument::Save(const std::filesystem::path& file) const { WriteFileAtomic(file, ToBytes()); }

std::string DocxDocument::PartText(const std::string& part) const {
    const Impl::Part* p = d_->Find(part);
    if (!p) return {};
    if (!p->xml) return p->bytes;
    XmlWriter w;
    p->xml->save(w, "", pugi::format_raw, pugi::encoding_utf8);
    return w.out;
}

Bytes ZipParts(const std::vector<std::pair<std::string, std::string>>& parts) { return ZipParts(parts, nullptr, {}); }

Bytes ZipParts(const std::vector<std::pair<std::string, std::string>>& parts, const Bytes* original,
               const std::vector<bool>& unchanged) {
    zip_error_t err;
    ZipLibrary().zip_error_init(&err);
    // The package read, for the parts copied from it as they are stored.
    std::unique_ptr<zip_t, void (*)(zip_t*)> from(nullptr, ZipLibrary().zip_discard);
    std::map<std::string, zip_uint64_t> stored;
    if (original) {
        if (zip_source_t* src = ZipLibrary().zip_source_buffer_create(original->data(), original->size(), 0, &err)) {
            from.reset(ZipLibrary().zip_open_from_source(src, ZIP_RDONLY, &err));
            if (!from) ZipLibrary().zip_source_free(src);
        }
        const zip_int64_t n = from ? ZipLibrary().zip_get_num_entries(from.get(), 0) : 0;
        for (zip_int64_t i = 0; i < n; ++i)
            if (const char* name = ZipLibrary().zip_get_name(from.get(), static_cast<zip_uint64_t>(i), 0))
                stored.emplace(name, static_cast<zip_uint64_t>(i));
    }
    zip_source_t* buffer = ZipLibrary().zip_source_buffer_create(nullptr, 0, 0, &err);
    if (!buffer) CannotPack();
    ZipLibrary().zip_source_keep(buffer);
    std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> keep(buffer, ZipLibrary().zip_source_free);
    zip_t* z = ZipLibrary().zip_open_from_source(buffer, ZIP_TRUNCATE, &err);
    if (!z) CannotPack();
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const auto& [name, bytes] = parts[k];
        const auto at = k < unchanged.size() && unchanged[k] ? stored.find(name) : stored.end();
        // An unchanged part may come without its bytes, to be copied: never packed empty.
        if (k < unchanged.size() && unchanged[k] && at == stored.end() && bytes.empty())
            CannotPack(name);
        // Start 0 and length -1: the stored entry whole, not unpacked and packed again.
        zip_source_t* s = at != stored.end() ? ZipLibrary().zip_source_zip(z, from.get(), at->second, 0, 0, -1)
                                             : ZipLibrary().zip_source_buffer(z, bytes.data(), bytes.size(), 0);
        const zip_int64_t added = s ? ZipLibrary().zip_file_add(z, name.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (added < 0) {
            if (s) ZipLibrary().zip_source_free(s);
            ZipLibrary().zip_discard(z);
            CannotPack(name);
        }
        // A copied part keeps its method too: a part stored unpacked is not packed now.
        zip_stat_t st;
        ZipLibrary().zip_stat_init(&st);
        if (at != stored.end()) {
            if (ZipLibrary().zip_stat_index(from.get(), at->second, 0, &st) == 0 && (st.valid & ZIP_STAT_COMP_METHOD))
                ZipLibrary().zip_set_file_compression(z, static_cast<zip_uint64_t>(added), st.comp_method, 0);
        } else {
            // The library's default is the slowest level: it packs XML parts
            // about a tenth smaller than the fastest, in eight times the time
            // (a series' output sheet of 80 kB: 4 ms instead of 0.5).
            ZipLibrary().zip_set_file_compression(z, static_cast<zip_uint64_t>(added), ZIP_CM_DEFLATE, 1);
        }
    }
    if (ZipLibrary().zip_close(z) != 0) {
        ZipLibrary().zip_discard(z);
        CannotPack();
    }
    if (ZipLibrary().zip_source_open(buffer) != 0) CannotPack();
    Bytes out;
    std::uint8_t chunk[65536];
    for (;;) {
        const zip_int64_t got = ZipLibrary().zip_source_read(buffer, chunk, sizeof chunk);
        if (got < 0) {
            ZipLibrary().zip_source_close(buffer);
            CannotPack();
        }
        if (got == 0) break;
        out.insert(out.end(), chunk, chunk + got);
    }
    ZipLibrary().zip_source_close(buffer);
    return out;
}

}  // namespace kd7
