#pragma once
// Rich Text Format, the formatted project notes' file: read into a plain
// model of paragraphs and runs and written back. It covers what the notes
// window offers (fonts, sizes, bold, italic, underline, strike-through,
// colours, alignment, bullets, PNG and JPEG pictures); control words it
// does not know are ignored, groups marked as optional ("\*") are skipped
// and the text of any other group is kept. Embedded objects, which cannot
// be edited here, are kept as their raw group and written back unchanged,
// shown by the picture stored with them when there is one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

struct RtfCharFormat {
    std::string font;       // empty: the reader's default
    double points = 12.0;   // font size
    bool bold = false, italic = false, underline = false, strike = false;
    std::optional<std::uint32_t> colour;  // 0xRRGGBB, none: automatic
    bool operator==(const RtfCharFormat&) const = default;
};

struct RtfPicture {
    std::string kind;         // "png" or "jpeg"; other kinds are not kept
    std::string data;         // the picture's bytes
    int widthTwips = 0, heightTwips = 0;  // as shown; 0: the picture's own
    bool operator==(const RtfPicture&) const = default;
};

struct RtfItem {
    enum class Kind { Text, Picture, Object } kind = Kind::Text;
    std::string text;  // UTF-8, for Text
    RtfCharFormat format;
    RtfPicture picture;   // Picture; for Object the stored result picture, if any
    std::string raw;      // Object: the whole "{\object ...}" group as read
    bool operator==(const RtfItem&) const = default;
};

struct RtfParagraph {
    enum class Align { Left, Right, Centre, Justify } align = Align::Left;
    bool bullet = false;
    std::vector<RtfItem> items;
    bool operator==(const RtfParagraph&) const = default;
};

struct RtfDocument {
    std::vector<RtfParagraph> paragraphs;
    bool operator==(const RtfDocument&) const = default;
    // The characters alone, paragraphs joined by "\n".
    std::string PlainText() const;
};

// Why a file could not be read as RTF (the caller words it for the user).
enum class RtfFault { NotRtf, TooDeep, ClosedUnopened, TextOutside, CutShort };
// The fault in plain English, for logs and tests.
std::string RtfFaultText(RtfFault fault);

// Reads an RTF file's bytes. A file that does not begin as RTF, whose
// groups do not close, or that nests deeper than a sane file does gives
// nothing, and `fault` (or `why`, in English) says so.
std::optional<RtfDocument> ReadRtf(std::string_view bytes, std::string* why = nullptr);
std::optional<RtfDocument> ReadRtf(std::string_view bytes, RtfFault* fault);
// The RTF text of a document (ASCII; other characters as \u escapes).
std::string WriteRtf(const RtfDocument& d);

}  // namespace kd7
