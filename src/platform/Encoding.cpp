/*
 * Converts text between Windows-1252 bytes, UTF-8 and UTF-32, checks and repairs UTF-8, and
 * changes letter case. Code points are the common middle form: a conversion decodes its input to
 * them, maps them where needed and encodes the result. Checking and repairing share one strict
 * test of a sequence at a given position. Nothing is kept between calls; the one table is
 * constant.
 */
#include "platform/Encoding.h"

#include <cstdint>
#include <cstring>

namespace kd7 {

namespace {
// 0x80..0x9F of Windows-1252; 0 marks the five unassigned bytes.
constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

char32_t Cp1252ToUnicode(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) {
        char32_t c = kHigh[b - 0x80];
        return c ? c : b;  // unassigned bytes keep their C1 code so they survive a round trip
    }
    return b;
}

int UnicodeToCp1252(char32_t cp) {
    // 0x80..0x9F is left out because most of those bytes stand for other characters. Zero has to
    // be caught here: in the loop it would equal the mark of an unassigned byte and come back as
    // 0x81.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp || (kHigh[i] == 0 && cp == static_cast<char32_t>(0x80 + i))) return 0x80 + i;
    return -1;
}

// The lead byte carries the length and the top bits, each later byte six more: U+20AC becomes E2
// 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) out += static_cast<char>(cp);
    else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes) AppendUtf8(out, Cp1252ToUnicode(b));
    return out;
}

namespace {

// The length of the well-formed sequence at s[i] (shortest form, no
// surrogate, at most U+10FFFF), or 0.
std::size_t WellFormedAt(std::string_view s, std::size_t i) {
    // Reads without a bounds check, so i must lie inside s, and the length test below must come
    // before b(1) and beyond are read.
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char c = b(0);
    if (c < 0x80) return 1;
    // Continuation bytes, C0, C1 and F5 upwards get 0, as none of them can begin a shortest-form
    // sequence.
    const std::size_t len = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (len == 0 || i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k)
        if ((b(k) & 0xC0) != 0x80) return 0;
    // The second byte's range where the first leaves overlong forms, surrogates or beyond U+10FFFF.
    if ((c == 0xE0 && b(1) < 0xA0) || (c == 0xED && b(1) > 0x9F) || (c == 0xF0 && b(1) < 0x90) ||
        (c == 0xF4 && b(1) > 0x8F))
        return 0;
    return len;
}

}  // namespace

bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        // Eight plain ASCII bytes at a time (most of a text file).
        if (i + 8 <= s.size()) {
            std::uint64_t word = 0;
            std::memcpy(&word, s.data() + i, 8);
            // The mask tests the top bit of all eight bytes, so the machine's byte order does not
            // matter. If one is set, a single sequence is checked below and the fast path is tried
            // again after it.
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        // Well-formed as ValidUtf8 keeps it: an overlong form (C0 AF for "/"),
        // a surrogate or a code beyond U+10FFFF is not UTF-8.
        const std::size_t len = WellFormedAt(s, i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

// Needs i < s.size(). Each call moves i forward by at least one byte, so loops over it end. After
// a broken sequence it moves by just one, so the bytes behind the bad lead are read afresh.
char32_t NextUtf8CodePoint(std::string_view s, std::size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return U'\uFFFD';
    }
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k < len; ++k) {
        const unsigned char d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) {
            ++i;
            return U'\uFFFD';
        }
        cp = (cp << 6) | (d & 0x3F);
    }
    i += len;
    return cp;
}


// The first loop finds the well-formed prefix, so intact text is copied whole. After that each
// offending byte gets its own U+FFFD: a text cut off after E2 82 ends in two of them.
std::string ValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t n = WellFormedAt(s, i);
        if (n == 0) break;
        i += n;
    }
    if (i == s.size()) return std::string(s);
    std::string out(s.substr(0, i));
    while (i < s.size()) {
        const std::size_t n = WellFormedAt(s, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::u32string Utf8ToUtf32(std::string_view s) {
    std::u32string out;
    // Code points never outnumber the bytes, so this is always room enough.
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) out += NextUtf8CodePoint(s, i);
    return out;
}

std::string Utf32ToUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

// Gives one byte per code point. Characters without a Windows-1252 byte become '?', and so does
// malformed input, since it decodes to U+FFFD.
std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    for (char32_t cp : Utf8ToUtf32(utf8)) {
        int b = UnicodeToCp1252(cp);
        out += b < 0 ? '?' : static_cast<char>(static_cast<unsigned char>(b));
    }
    return out;
}

namespace {
// Covers the letters of Windows-1252; others, such as Greek, come back unchanged.
char32_t upper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    // 0xF7 is the division sign, which has no case.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c == 0x161 || c == 0x17E || c == 0x153) return c - 1;
    return c;
}
char32_t lower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    // 0xD7 is the multiplication sign; stopping at 0xDE leaves the sharp s (0xDF) alone.
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
    if (c == 0x178) return 0xFF;
    if (c == 0x160 || c == 0x17D || c == 0x152) return c + 1;
    return c;
}
}  // namespace

std::string ToUpperUtf8(std::string_view utf8) {
    std::u32string t = Utf8ToUtf32(utf8);
    for (auto& c : t) c = upper(c);
    return Utf32ToUtf8(t);
}

std::string ToLowerUtf8(std::string_view utf8) {
    std::u32string t = Utf8ToUtf32(utf8);
    for (auto& c : t) c = lower(c);
    return Utf32ToUtf8(t);
}

}  // namespace kd7
