#pragma once
// The older way the settings object kept part of its settings: the settings
// image, values one after another without names. The binary forms (version
// 20031 and the older ones) are read; the text form is written to "KD7.INI"
// in the program folder. Start-up and saving use the settings file of field
// lines instead; these are kept for images left by old installations.
#include "platform/BinaryIO.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace kd7 {

class ProgramSettings;

// The main window's place when the text form is written.
struct MainWindowPlace {
    float Top = 0, Left = 0, Height = 0, Width = 0;  // twips
    std::int16_t WindowState = 0;
};

// The three values of the loaded project climate that the older images carry.
struct OlderImageClimate {
    std::int32_t WholeNumber = 0;
    std::string Text;
    std::int16_t GeneralValue = 0;
};

namespace ProgramImage {

constexpr std::int16_t kCurrentVersion = 20031;
constexpr std::int16_t kMark = 5679;
constexpr std::int16_t kOlderMark = 5678;
constexpr std::int32_t kStandardPrintMark = 200702;
// A binary image keeps the standard-print mark in 16 bits: its low 16 bits.
constexpr std::int16_t kStandardPrintMark16 = static_cast<std::int16_t>(kStandardPrintMark & 0xFFFF);

// Writes the text form to the program folder's "KD7.INI". A read-only file
// is changed only when the user says yes. Reports its own errors.
void progimage_store(ProgramSettings& settings, const MainWindowPlace& window);
// The text form as it is written.
std::string TextForm(ProgramSettings& settings, const MainWindowPlace& window);

// Reads a version-20031 image from the file. A file error or a short file
// throws (FileError, FormatError), the values read so far kept.
void Get_ProgramImage(ProgramSettings& settings, const std::filesystem::path& fileName);
void Get_ProgramImage(ProgramSettings& settings, BinaryReader& in);
// Reads an older image; `in` stands after the version the caller read.
void Get_ProgramImage_OLD(ProgramSettings& settings, BinaryReader& in, std::int16_t version,
                          OlderImageClimate* climate = nullptr);

// A general value in its binary form: a 16-bit type code, then the value.
// Numbers come back as a double; other types as 0.
double ReadVariant(BinaryReader& in);

}  // namespace ProgramImage

}  // namespace kd7
