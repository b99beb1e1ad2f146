#include "base/TextFields.h"

#include "base/Texts.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <limits>

namespace kd7 {

namespace {

struct LetterCode {
    unsigned char letter;
    int code;
};
// Windows-1252 codes of å ä ö Å Ä Ö and their low codes.
constexpr LetterCode kLetters[6] = {{0xE5, kCodeAring},    {0xE4, kCodeAuml},    {0xF6, kCodeOuml},
                                    {0xC5, kCodeCapAring}, {0xC4, kCodeCapAuml}, {0xD6, kCodeCapOuml}};

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
    return text;
}

void Report(const TextFieldMessages& msgs, int titleText, int text, const char* what) {
    if (!msgs.ui) throw WordedFormatError(text, what);
    std::string title = TextOrDefault(msgs.languageText, titleText,
                                      titleText == 1758 ? "Error reading text" : "Error writing text");
    msgs.ui->message(TextOrDefault(msgs.languageText, text, what), title, MessageIcon::Warning);
}

// Reads codes of the given width until a code of 0 or below or the end of
// the data; Windows-1252 characters out.
std::string ReadCodes(BinaryReader& in, int width, const TextFieldMessages& msgs) {
    std::string chars;
    for (;;) {
        if (in.remaining() < static_cast<std::size_t>(width)) break;
        std::int32_t code = width == 2 ? in.i16() : in.i32();
        if (code > std::numeric_limits<std::int16_t>::max() || code < std::numeric_limits<std::int16_t>::min()) {
            Report(msgs, 1758, 11151, "Overflow");
            return {};
        }
        if (code <= 0) break;
        chars += UnpackCode(static_cast<std::int16_t>(code));
    }
    return Cp1252ToUtf8(chars);
}

}  // namespace

int LetterToCode(unsigned char c) {
    for (const auto& l : kLetters)
        if (l.letter == c) return l.code;
    return c;
}

unsigned char CodeToLetter(int code) {
    for (const auto& l : kLetters)
        if (l.code == code) return l.letter;
    return static_cast<unsigned char>(code);
}

std::int16_t PackChar(unsigned char c) {
    const int letter = LetterToCode(c);
    if (letter != c) return static_cast<std::int16_t>(letter);
    if (c > 127) return static_cast<std::int16_t>((c - kCodeEscapeOffset) * 128 + kCodeEscape);
    if (c < 32) return kCodeSubstitute;
    return static_cast<std::int16_t>(c);
}

std::string UnpackCode(std::int16_t code) {
    const int low = code % 128;
    const int high = (code - low) / 128;
    std::string out;
    if (low == kCodeEscape) {
        out += static_cast<char>(high + kCodeEscapeOffset);
        return out;
    }
    out += static_cast<char>(CodeToLetter(low));
    if (high != 0) out += static_cast<char>(CodeToLetter(high));
    return out;
}

unsigned char TagByteOf(unsigned char c) {
    if (c < 32) return c;
    return static_cast<unsigned char>(32 + (c - 32 + kTagRotation) % 224);
}

unsigned char TagCharOf(unsigned char b) {
    if (b < 32) return b;
    return static_cast<unsigned char>(32 + (b - 32 + 224 - kTagRotation) % 224);
}

void WriteCodedString(BinaryWriter& out, std::string_view text) {
    // The whole text is written, however long: a text cut short here would
    // leave the file without its terminator and spoil every later field.
    for (unsigned char c : Utf8ToCp1252(text)) out.i16(PackChar(c));
    out.i16(0);
}

void WriteCodedText(BinaryWriter& out, std::string_view text) {
    std::string s(text);
    s = ReplaceAll(std::move(s), "\r\n", "</br>");
    s = ReplaceAll(std::move(s), "\n\r", "</br>");
    s = ReplaceAll(std::move(s), "\n", "</br>");
    s = ReplaceAll(std::move(s), "\r", "</br>");
    WriteCodedString(out, s);
}

std::string ReadCodedString(BinaryReader& in, const TextFieldMessages& msgs) { return ReadCodes(in, 2, msgs); }

std::string ReadCodedStringLong(BinaryReader& in, const TextFieldMessages& msgs) { return ReadCodes(in, 4, msgs); }

std::string Lp_ReadCodedText(BinaryReader& in, const TextFieldMessages& msgs) {
    return ReplaceAll(ReadCodedString(in, msgs), "</br>", "\r\n");
}

std::string Lp_ReadCodedReplaced(BinaryReader& in, std::string_view fileDecimalSign, std::string_view decimalSign,
                                 const TextFieldMessages& msgs) {
    return ReplaceAll(ReadCodedString(in, msgs), fileDecimalSign, decimalSign);
}

std::string Lp_ReadCodedReplacedLong(BinaryReader& in, std::string_view fileDecimalSign,
                                     std::string_view decimalSign, const TextFieldMessages& msgs) {
    return ReplaceAll(ReadCodedStringLong(in, msgs), fileDecimalSign, decimalSign);
}

void WriteTagString(BinaryWriter& out, std::string_view text) {
    const std::string bytes = Utf8ToCp1252(text);
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        throw WordedRangeError(11151, "Overflow");
    for (unsigned char c : bytes) out.u8(TagByteOf(c));
    out.u8(0);
}

std::string ReadTagString(BinaryReader& in) {
    // The text up to its NUL, which is read too, or to the end of the data.
    std::string chars(in.zeroTerminated());
    bool ascii = true;
    for (char& c : chars) {
        const unsigned char t = TagCharOf(static_cast<unsigned char>(c));
        c = static_cast<char>(t);
        ascii = ascii && t < 0x80;
    }
    // Windows-1252 agrees with UTF-8 below 0x80.
    return ascii ? chars : Cp1252ToUtf8(chars);
}

std::string SkipTagString(BinaryReader& in) {
    while (!in.atEnd())
        if (in.u8() == 0) break;
    if (!in.atEnd()) in.u8();
    return {};
}

}  // namespace kd7
