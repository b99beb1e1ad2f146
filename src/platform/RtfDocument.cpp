#include "platform/RtfDocument.h"

#include "platform/Encoding.h"

#include <array>
#include <cstdio>

namespace kd7 {

namespace {

constexpr int kMaxDepth = 512;
constexpr char32_t kLineBreak = 0x2028;

enum class Dest { Normal, FontTable, ColourTable, Skip, Pict, Object };

struct Group {
    Dest dest = Dest::Normal;
    RtfCharFormat fmt;
    std::size_t start = 0;
    bool first = true;  // no control word seen in this group yet
    bool star = false;  // "\*": an optional destination
    int uc = 1;
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Destinations whose text is not part of the notes.
bool SkippedDestination(std::string_view w) {
    static constexpr std::array<std::string_view, 22> kSkip{
        "stylesheet", "info",     "listtable", "listoverridetable", "pntext",  "listtext",   "filetbl",  "revtbl",
        "rsidtbl",    "generator", "xmlnstbl", "themedata",         "colorschememapping", "latentstyles", "datastore",
        "nonshppict", "fldinst",  "header",    "footer",            "headerl", "headerr",    "pn"};
    for (std::string_view s : kSkip)
        if (s == w) return true;
    return false;
}

class Reader {
public:
    explicit Reader(std::string_view b) : b_(b) {}

    std::optional<RtfDocument> Run(RtfFault* fault) {
        auto refuse = [&](RtfFault f) -> std::optional<RtfDocument> {
            if (fault) *fault = f;
            return std::nullopt;
        };
        std::size_t i = 0;
        while (i < b_.size() && (b_[i] == ' ' || b_[i] == '\r' || b_[i] == '\n' || b_[i] == '\t')) ++i;
        if (b_.substr(i, 5) != "{\\rtf") return refuse(RtfFault::NotRtf);
        pos_ = i;
        while (pos_ < b_.size()) {
            const char c = b_[pos_];
            if (c == '{') {
                if (stack_.size() >= kMaxDepth) return refuse(RtfFault::TooDeep);
                Group g = stack_.empty() ? Group{} : stack_.back();
                g.start = pos_;
                g.first = true;
                g.star = false;
                stack_.push_back(g);
                ++pos_;
            } else if (c == '}') {
                if (stack_.empty()) return refuse(RtfFault::ClosedUnopened);
                Close();
                ++pos_;
                if (stack_.empty()) break;
            } else if (stack_.empty()) {
                return refuse(RtfFault::TextOutside);
            } else if (c == '\\') {
                Control();
            } else if (c == '\r' || c == '\n') {
                ++pos_;
            } else {
                Byte(static_cast<unsigned char>(c));
                ++pos_;
            }
        }
        if (!stack_.empty()) return refuse(RtfFault::CutShort);
        if (!para_.items.empty()) EndParagraph();
        return std::move(doc_);
    }

private:
    std::string_view b_;
    std::size_t pos_ = 0;
    std::vector<Group> stack_;
    RtfDocument doc_;
    RtfParagraph para_;
    RtfParagraph::Align align_ = RtfParagraph::Align::Left;
    bool bullet_ = false;
    std::vector<std::string> fonts_;
    std::vector<std::optional<std::uint32_t>> colours_;
    std::string fontName_;
    int fontIndex_ = 0;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colourSet_ = false;
    RtfPicture pict_;
    std::string hex_, bin_;
    RtfPicture objPicture_;
    int skipChars_ = 0;
    char32_t high_ = 0;

    Group& G() { return stack_.back(); }

    void EndParagraph() {
        para_.align = align_;
        para_.bullet = bullet_;
        doc_.paragraphs.push_back(std::move(para_));
        para_ = {};
    }

    void Emit(char32_t cp) {
        if (skipChars_ > 0) {
            --skipChars_;
            return;
        }
        // Control characters (a NUL, an end-of-file mark) are no text of the
        // notes: kept, they would write as nothing and read back otherwise.
        if (cp < 0x20 && cp != '\t') return;
        if (high_) {
            high_ = 0;
            Emit(0xFFFD);
        }
        // Text names no destination: a control word after it in the same
        // group is a plain word, so an "\object" there does not take the
        // text already read into the object (read again, it would be doubled).
        G().first = false;
        switch (G().dest) {
            case Dest::Normal: {
                if (para_.items.empty() || para_.items.back().kind != RtfItem::Kind::Text ||
                    !(para_.items.back().format == G().fmt)) {
                    RtfItem it;
                    it.format = G().fmt;
                    para_.items.push_back(std::move(it));
                }
                AppendUtf8(para_.items.back().text, cp);
                break;
            }
            case Dest::FontTable:
                if (cp == ';') {
                    if (fontIndex_ >= 0 && fontIndex_ < 32768 && fonts_.size() <= static_cast<std::size_t>(fontIndex_))
                        fonts_.resize(static_cast<std::size_t>(fontIndex_) + 1);
                    if (fontIndex_ >= 0 && static_cast<std::size_t>(fontIndex_) < fonts_.size())
                        fonts_[static_cast<std::size_t>(fontIndex_)] = fontName_;
                    fontName_.clear();
                } else if (fontName_.size() < 256 && cp != '\t' && cp != 0x7F) {
                    // A font's name holds no control characters.
                    AppendUtf8(fontName_, cp);
                }
                break;
            case Dest::ColourTable:
                if (cp == ';') {
                    if (colours_.size() < 4096)
                        colours_.push_back(colourSet_ ? std::optional<std::uint32_t>(
                                                            static_cast<std::uint32_t>(red_ << 16 | green_ << 8 | blue_))
                                                      : std::nullopt);
                    red_ = green_ = blue_ = 0;
                    colourSet_ = false;
                }
                break;
            case Dest::Pict:
                if (cp < 128 && Hex(static_cast<char>(cp)) >= 0) hex_.push_back(static_cast<char>(cp));
                break;
            case Dest::Skip:
            case Dest::Object: break;
        }
    }

    void Byte(unsigned char c) {
        if (G().dest == Dest::Pict) {
            Emit(c);
            return;
        }
        Emit(c < 0x80 ? static_cast<char32_t>(c) : Cp1252ToUnicode(c));
    }

    void Close() {
        const Group g = stack_.back();
        stack_.pop_back();
        const Dest outer = stack_.empty() ? Dest::Normal : stack_.back().dest;
        if (g.dest == Dest::Pict && outer != Dest::Pict) {
            RtfPicture p = pict_;
            p.data = bin_;
            for (std::size_t k = 0; k + 1 < hex_.size(); k += 2)
                p.data.push_back(static_cast<char>(Hex(hex_[k]) * 16 + Hex(hex_[k + 1])));
            hex_.clear();
            bin_.clear();
            pict_ = {};
            if (p.kind.empty() || p.data.empty()) return;
            if (outer == Dest::Object) {
                if (objPicture_.data.empty()) objPicture_ = std::move(p);
            } else if (outer == Dest::Normal) {
                RtfItem it;
                it.kind = RtfItem::Kind::Picture;
                it.picture = std::move(p);
                para_.items.push_back(std::move(it));
            }
        } else if (g.dest == Dest::Object && outer == Dest::Normal) {
            RtfItem it;
            it.kind = RtfItem::Kind::Object;
            it.raw = std::string(b_.substr(g.start, pos_ - g.start + 1));
            it.picture = std::move(objPicture_);
            objPicture_ = {};
            para_.items.push_back(std::move(it));
        } else if (g.dest == Dest::FontTable && outer != Dest::FontTable) {
            fontName_.clear();
        }
    }

    void Word(std::string_view w, bool has, long n) {
        Group& g = G();
        const bool first = g.first;
        g.first = false;
        // A new destination is named by the group's first control word.
        if (first && NewDestination(g, w)) return;
        if (w == "pnlvlblt" || w == "ls") bullet_ = true;
        if (DestinationWord(g, w, has, n)) return;
        TextWord(g, w, has, n);
    }

    // The group's first control word: true when it names the group's destination.
    bool NewDestination(Group& g, std::string_view w) {
        if (g.star && w != "shppict" && w != "pn") {
            if (g.dest != Dest::Object && g.dest != Dest::Pict) g.dest = Dest::Skip;
            return true;
        }
        if (w == "fonttbl") {
            g.dest = Dest::FontTable;
            return true;
        }
        if (w == "colortbl") {
            g.dest = Dest::ColourTable;
            return true;
        }
        if (w == "pict" && g.dest != Dest::Skip) {
            pict_ = {};
            hex_.clear();
            bin_.clear();
            g.dest = Dest::Pict;
            return true;
        }
        if (w == "object" && g.dest == Dest::Normal) {
            objPicture_ = {};
            g.dest = Dest::Object;
            return true;
        }
        if (SkippedDestination(w)) {
            if (w == "pn") bullet_ = true;
            if (g.dest != Dest::Object && g.dest != Dest::Pict) g.dest = Dest::Skip;
            return true;
        }
        return false;
    }

    // A control word of a table, a picture or a skipped destination: true when it was one.
    bool DestinationWord(Group& g, std::string_view w, bool has, long n) {
        switch (g.dest) {
            case Dest::FontTable:
                if (w == "f" && has) fontIndex_ = static_cast<int>(n);
                return true;
            case Dest::ColourTable:
                if (w == "red") red_ = static_cast<int>(n & 255), colourSet_ = true;
                else if (w == "green") green_ = static_cast<int>(n & 255), colourSet_ = true;
                else if (w == "blue") blue_ = static_cast<int>(n & 255), colourSet_ = true;
                return true;
            case Dest::Pict:
                if (w == "pngblip") pict_.kind = "png";
                else if (w == "jpegblip") pict_.kind = "jpeg";
                else if (w == "picwgoal") pict_.widthTwips = static_cast<int>(n);
                else if (w == "pichgoal") pict_.heightTwips = static_cast<int>(n);
                else if (w == "bin" && has && n > 0) {
                    const std::size_t len = std::min<std::size_t>(static_cast<std::size_t>(n), b_.size() - pos_);
                    bin_.append(b_.substr(pos_, len));
                    pos_ += len;
                }
                return true;
            case Dest::Skip:
            case Dest::Object:
                if (w == "bin" && has && n > 0)
                    pos_ += std::min<std::size_t>(static_cast<std::size_t>(n), b_.size() - pos_);
                return true;
            case Dest::Normal: break;
        }
        return false;
    }

    // A control word of the text: a paragraph, a character format, an alignment or a character.
    void TextWord(Group& g, std::string_view w, bool has, long n) {
        const bool on = !has || n != 0;
        RtfCharFormat& f = g.fmt;
        if (w == "bin") {
            // Binary data outside a picture is no text.
            if (has && n > 0) pos_ += std::min<std::size_t>(static_cast<std::size_t>(n), b_.size() - pos_);
        } else if (w == "par") {
            EndParagraph();
        } else if (w == "pard") {
            align_ = RtfParagraph::Align::Left;
            bullet_ = false;
        } else if (w == "plain") {
            f = {};
        } else if (w == "b") {
            f.bold = on;
        } else if (w == "i") {
            f.italic = on;
        } else if (w == "ul") {
            f.underline = on;
        } else if (w == "ulnone") {
            f.underline = false;
        } else if (w == "strike") {
            f.strike = on;
        } else if (w == "fs" && has && n > 0 && n < 3300) {
            f.points = static_cast<double>(n) / 2.0;
        } else if (w == "f" && has) {
            f.font = n >= 0 && static_cast<std::size_t>(n) < fonts_.size() ? fonts_[static_cast<std::size_t>(n)]
                                                                           : std::string();
        } else if (w == "cf" && has) {
            f.colour = n >= 0 && static_cast<std::size_t>(n) < colours_.size() ? colours_[static_cast<std::size_t>(n)]
                                                                               : std::nullopt;
        } else if (w == "ql") {
            align_ = RtfParagraph::Align::Left;
        } else if (w == "qr") {
            align_ = RtfParagraph::Align::Right;
        } else if (w == "qc") {
            align_ = RtfParagraph::Align::Centre;
        } else if (w == "qj") {
            align_ = RtfParagraph::Align::Justify;
        } else if (w == "tab") {
            Emit('\t');
        } else if (w == "line") {
            Emit(kLineBreak);
        } else if (w == "uc" && has && n >= 0 && n < 16) {
            g.uc = static_cast<int>(n);
        } else if (w == "u" && has) {
            UnicodeChar(g, n);
        } else if (w == "emdash") {
            Emit(0x2014);
        } else if (w == "endash") {
            Emit(0x2013);
        } else if (w == "bullet") {
            Emit(0x2022);
        } else if (w == "lquote") {
            Emit(0x2018);
        } else if (w == "rquote") {
            Emit(0x2019);
        } else if (w == "ldblquote") {
            Emit(0x201C);
        } else if (w == "rdblquote") {
            Emit(0x201D);
        }
    }

    // A character by its number (control word "u"), or either half of one beyond the first plane.
    void UnicodeChar(Group& g, long n) {
        long v = n < 0 ? n + 65536 : n;
        if (v < 0 || v > 0xFFFF) v = 0xFFFD;
        // Characters beyond the first plane come as two halves.
        if (v >= 0xD800 && v < 0xDC00) {
            high_ = static_cast<char32_t>(v);
        } else if (v >= 0xDC00 && v < 0xE000) {
            const char32_t cp =
                high_ ? 0x10000 + ((high_ - 0xD800) << 10) + (static_cast<char32_t>(v) - 0xDC00) : 0xFFFD;
            high_ = 0;
            Emit(cp);
        } else {
            Emit(static_cast<char32_t>(v));
        }
        skipChars_ = g.uc;
    }

    void Control() {
        ++pos_;  // the backslash
        if (pos_ >= b_.size()) return;
        const char c = b_[pos_];
        if (IsLetter(c)) {
            const std::size_t s = pos_;
            while (pos_ < b_.size() && IsLetter(b_[pos_]) && pos_ - s < 32) ++pos_;
            const std::string_view w = b_.substr(s, pos_ - s);
            bool neg = false, has = false;
            long n = 0;
            if (pos_ < b_.size() && b_[pos_] == '-' && pos_ + 1 < b_.size() && IsDigit(b_[pos_ + 1])) {
                neg = true;
                ++pos_;
            }
            const std::size_t d = pos_;
            while (pos_ < b_.size() && IsDigit(b_[pos_])) {
                if (pos_ - d < 10) n = n * 10 + (b_[pos_] - '0');
                ++pos_;
                has = true;
            }
            if (neg) n = -n;
            if (pos_ < b_.size() && b_[pos_] == ' ') ++pos_;
            // A control word ends the characters skipped after "\u".
            if (w != "u") skipChars_ = 0;
            Word(w, has, n);
            return;
        }
        ++pos_;
        switch (c) {
            case '\\':
            case '{':
            case '}': Byte(static_cast<unsigned char>(c)); break;
            case '~': Emit(0x00A0); break;
            case '_': Emit(0x2011); break;
            case '-': break;
            case '*':
                G().star = true;
                break;
            case '\'': {
                if (pos_ + 1 < b_.size() && Hex(b_[pos_]) >= 0 && Hex(b_[pos_ + 1]) >= 0) {
                    Byte(static_cast<unsigned char>(Hex(b_[pos_]) * 16 + Hex(b_[pos_ + 1])));
                    pos_ += 2;
                }
                break;
            }
            case '\r':
            case '\n':
                if (G().dest == Dest::Normal) {
                    skipChars_ = 0;
                    EndParagraph();
                }
                break;
            default: break;
        }
    }
};

std::string Escaped(const std::string& utf8) {
    std::string out;
    for (char32_t cp : Utf8ToUtf32(utf8)) {
        if (cp == '\\' || cp == '{' || cp == '}') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp == '\t') {
            out += "\\tab ";
        } else if (cp == kLineBreak || cp == '\n') {
            out += "\\line ";
        } else if (cp >= 0x20 && cp < 0x7F) {
            out += static_cast<char>(cp);
        } else if (cp < 0x20) {
            // Other control characters have no place in the text.
        } else {
            const int b = UnicodeToCp1252(cp);
            char buf[16];
            if (b >= 0x80) {
                std::snprintf(buf, sizeof buf, "\\'%02x", b);
                out += buf;
            } else if (cp <= 0xFFFF) {
                std::snprintf(buf, sizeof buf, "\\u%d?", cp >= 0x8000 ? static_cast<int>(cp) - 65536 : static_cast<int>(cp));
                out += buf;
            } else {
                const char32_t v = cp - 0x10000;
                for (char32_t unit : {0xD800 + (v >> 10), 0xDC00 + (v & 0x3FF)}) {
                    std::snprintf(buf, sizeof buf, "\\u%d?", static_cast<int>(unit) - 65536);
                    out += buf;
                }
            }
        }
    }
    return out;
}

}  // namespace

std::string RtfDocument::PlainText() const {
    std::string out;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) out += '\n';
        for (const RtfItem& it : paragraphs[i].items)
            if (it.kind == RtfItem::Kind::Text) out += it.text;
    }
    return out;
}

std::string RtfFaultText(RtfFault fault) {
    switch (fault) {
        case RtfFault::NotRtf: return "The file is not a rich text (RTF) file.";
        case RtfFault::TooDeep: return "The file's groups nest too deep.";
        case RtfFault::ClosedUnopened: return "The file has a group closed that was never opened.";
        case RtfFault::TextOutside: return "The file has text outside its groups.";
        case RtfFault::CutShort: return "The file ends before its groups close: it is cut short.";
    }
    return "The file cannot be read.";
}

std::optional<RtfDocument> ReadRtf(std::string_view bytes, RtfFault* fault) { return Reader(bytes).Run(fault); }

std::optional<RtfDocument> ReadRtf(std::string_view bytes, std::string* why) {
    RtfFault fault = RtfFault::NotRtf;
    std::optional<RtfDocument> d = Reader(bytes).Run(&fault);
    if (!d && why) *why = RtfFaultText(fault);
    return d;
}

std::string WriteRtf(const RtfDocument& d) {
    std::vector<std::string> fonts;
    std::vector<std::uint32_t> colours;
    auto fontOf = [&](const std::string& f) {
        for (std::size_t i = 0; i < fonts.size(); ++i)
            if (fonts[i] == f) return i;
        fonts.push_back(f);
        return fonts.size() - 1;
    };
    auto colourOf = [&](std::uint32_t c) {
        for (std::size_t i = 0; i < colours.size(); ++i)
            if (colours[i] == c) return i + 1;
        colours.push_back(c);
        return colours.size();
    };
    std::string body;
    char buf[64];
    for (const RtfParagraph& p : d.paragraphs) {
        body += "\\pard";
        switch (p.align) {
            case RtfParagraph::Align::Right: body += "\\qr"; break;
            case RtfParagraph::Align::Centre: body += "\\qc"; break;
            case RtfParagraph::Align::Justify: body += "\\qj"; break;
            case RtfParagraph::Align::Left: break;
        }
        if (p.bullet) body += "{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnindent360{\\pntxtb\\'b7}}\\fi-360\\li360";
        body += ' ';
        for (const RtfItem& it : p.items) {
            if (it.kind == RtfItem::Kind::Object) {
                body += it.raw;
                continue;
            }
            if (it.kind == RtfItem::Kind::Picture) {
                if (it.picture.kind != "png" && it.picture.kind != "jpeg") continue;
                body += "{\\pict\\" + it.picture.kind + "blip";
                if (it.picture.widthTwips > 0) body += "\\picwgoal" + std::to_string(it.picture.widthTwips);
                if (it.picture.heightTwips > 0) body += "\\pichgoal" + std::to_string(it.picture.heightTwips);
                body += '\n';
                static constexpr char kHex[] = "0123456789abcdef";
                for (std::size_t k = 0; k < it.picture.data.size(); ++k) {
                    const auto v = static_cast<unsigned char>(it.picture.data[k]);
                    body += kHex[v >> 4];
                    body += kHex[v & 15];
                    if (k % 64 == 63) body += '\n';
                }
                body += "}";
                continue;
            }
            const RtfCharFormat& f = it.format;
            body += "{";
            if (!f.font.empty()) body += "\\f" + std::to_string(fontOf(f.font));
            std::snprintf(buf, sizeof buf, "\\fs%ld", static_cast<long>(f.points * 2.0 + 0.5));
            body += buf;
            if (f.bold) body += "\\b";
            if (f.italic) body += "\\i";
            if (f.underline) body += "\\ul";
            if (f.strike) body += "\\strike";
            if (f.colour) body += "\\cf" + std::to_string(colourOf(*f.colour));
            body += ' ' + Escaped(it.text) + "}";
        }
        body += "\\par\n";
    }
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
    if (fonts.empty()) fonts.push_back("Arial");
    for (std::size_t i = 0; i < fonts.size(); ++i)
        out += "{\\f" + std::to_string(i) + "\\fnil " + Escaped(fonts[i]) + ";}";
    out += "}{\\colortbl ;";
    for (std::uint32_t c : colours) {
        std::snprintf(buf, sizeof buf, "\\red%u\\green%u\\blue%u;", (c >> 16) & 255u, (c >> 8) & 255u, c & 255u);
        out += buf;
    }
    out += "}\n" + body + "}\n";
    return out;
}

}  // namespace kd7
