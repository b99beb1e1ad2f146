#pragma once
// The two packed text forms of the program's binary files, written and read
// at the current position of a binary stream:
//  - the coded string: one 16-bit code per character, ended by the code 0;
//    every text of the project file and of the typed value stream;
//  - the tagged-section string: one byte per character, ended by a 0 byte;
//    names and tags of the tagged sections and the archive header.
// Texts are UTF-8 in memory; each character is taken by its Windows-1252
// code (a character without one becomes '?').
#include "base/Texts.h"
#include "platform/BinaryIO.h"
#include "platform/UserDialogs.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kd7 {

// The character code of the coded strings, fixed once for writer and reader:
//  - å ä ö Å Ä Ö are stored by the low codes 26 27 28 29 30 31;
//  - 32..127 (other than those six) as themselves;
//  - a character above 127 as (code - 128) * 128 + 25: its low seven bits
//    hold the escape marker 25, the bits above the code counted from 128;
//  - any other character (control characters, TAB, line breaks) cannot be
//    stored and is written as a blank.
// No stored character gives 0 or a negative code. Older files packed two
// 7-bit characters in one code (first + second * 128); the reader accepts it.
inline constexpr int kCodeAring = 26, kCodeAuml = 27, kCodeOuml = 28;
inline constexpr int kCodeCapAring = 29, kCodeCapAuml = 30, kCodeCapOuml = 31;
inline constexpr int kCodeEscape = 25;
inline constexpr int kCodeEscapeOffset = 128;
inline constexpr unsigned char kCodeSubstitute = ' ';
// Bytes of tagged-section strings: 0..31 as they are, 32..255 rotated by 77
// within 32..255.
inline constexpr int kTagRotation = 77;

// One Windows-1252 code to its stored 16-bit code, and one stored code back
// to its one or two Windows-1252 characters.
std::int16_t PackChar(unsigned char c);
std::string UnpackCode(std::int16_t code);
// The six-letter mapping: a letter to its low code (other codes unchanged), and back.
int LetterToCode(unsigned char c);
unsigned char CodeToLetter(int code);
unsigned char TagByteOf(unsigned char c);
unsigned char TagCharOf(unsigned char b);

// Who is told when a text field fails: the user, with the title from the
// language texts (1758 reading, 1759 writing). Without dialogs the error is
// thrown to the caller instead (FormatError).
struct TextFieldMessages {
    UserDialogs* ui = nullptr;
    kd7::Texts languageText;
};

void WriteCodedString(BinaryWriter& out, std::string_view text);
// Line breaks (CR LF, LF CR, LF, CR) become "</br>" first, so multi-line texts survive.
void WriteCodedText(BinaryWriter& out, std::string_view text);

// Reads codes up to the first code of 0 or below (or the end of the data).
std::string ReadCodedString(BinaryReader& in, const TextFieldMessages& msgs = {});
// The same with 4-byte codes (project files stamped 0 or below). A code
// beyond the 16-bit range is reported and gives an empty text.
std::string ReadCodedStringLong(BinaryReader& in, const TextFieldMessages& msgs = {});
// ReadCodedString with every "</br>" turned back into CR LF.
std::string Lp_ReadCodedText(BinaryReader& in, const TextFieldMessages& msgs = {});
// ReadCodedString with every fileDecimalSign (the sign the project file
// recorded) replaced by the computer's decimalSign; an empty recorded sign
// changes nothing.
std::string Lp_ReadCodedReplaced(BinaryReader& in, std::string_view fileDecimalSign, std::string_view decimalSign,
                                 const TextFieldMessages& msgs = {});
std::string Lp_ReadCodedReplacedLong(BinaryReader& in, std::string_view fileDecimalSign,
                                     std::string_view decimalSign, const TextFieldMessages& msgs = {});

// Tagged-section strings. A text longer than 32767 characters throws
// RangeError("Overflow") before anything is written.
void WriteTagString(BinaryWriter& out, std::string_view text);
// Bytes up to a 0 byte or the end of the data.
std::string ReadTagString(BinaryReader& in);
// Passes over a tagged-section string, its 0 byte and one byte more; returns "".
std::string SkipTagString(BinaryReader& in);

}  // namespace kd7
