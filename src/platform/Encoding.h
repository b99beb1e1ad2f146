#pragma once
// Text is UTF-8 in memory; files of the Windows era are Windows-1252.
// These convert at the file boundary and keep every Swedish letter.
#include <cstddef>
#include <string>
#include <string_view>

namespace kd7 {

std::string Cp1252ToUtf8(std::string_view bytes);
// Characters without a Windows-1252 form become '?'; malformed UTF-8 bytes too.
std::string Utf8ToCp1252(std::string_view utf8);
// Code point of one Windows-1252 byte, and back (returns -1 when none).
char32_t Cp1252ToUnicode(unsigned char byte);
int UnicodeToCp1252(char32_t cp);

// Whether the bytes are well-formed UTF-8 (files of either encoding are told apart by it).
bool IsValidUtf8(std::string_view bytes);

// The text as well-formed UTF-8 for what is written or shown (workbooks,
// JSON, the terminal): each byte of a malformed, overlong or surrogate
// sequence becomes U+FFFD, the rest is kept. A name from the file system
// may be in another encoding; the file's own name on disk is not this.
std::string ValidUtf8(std::string_view bytes);

// UTF-8 helpers used where texts are measured or cut by character.
std::u32string Utf8ToUtf32(std::string_view utf8);
// The code point that starts at byte `i` (U+FFFD for a malformed byte, as
// Utf8ToUtf32 gives it), `i` moved past it: for reading a text by character
// without converting the whole of it.
char32_t NextUtf8CodePoint(std::string_view utf8, std::size_t& i);
std::string Utf32ToUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t cp);

// Case folding that knows the Swedish letters (for case-blind lookups).
std::string ToUpperUtf8(std::string_view utf8);
std::string ToLowerUtf8(std::string_view utf8);

}  // namespace kd7
