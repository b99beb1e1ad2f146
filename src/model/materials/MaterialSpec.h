#pragma once
// One material of the material list: name, conductivity (or another thermal
// datum by kind), typical thickness, and the hatch pattern and colours of a
// drawn layer. Its records in the material list file: the current TAB line
// and the two older comma-separated forms.
#include <cstdint>
#include <string>
#include <string_view>

namespace kd7 {

class MaterialText;

class MaterialSpec {
public:
    std::string Name;
    float Lambda = 0;           // W/(m·K) for kind 0
    std::int16_t DataType = 0;  // -1 reserved first entry, 0 conducting, 1 air gap, 2 fixed resistance
    float Thickness = 0;        // mm
    std::int16_t Pattern = 0;
    std::int32_t BaseColor = 0;   // 0x00BBGGRR
    std::int32_t FrontColor = 0;  // 0x00BBGGRR

    // The kind under the name the U-value tools use.
    std::int16_t& Types() { return DataType; }

    // One line of the current form, without its line end: index, Name,
    // DataType, Lambda with four decimals, Thickness with two, TAB-separated.
    std::string store(std::int16_t nr, char decimalSign) const;
    // Takes the current-form fields from one line. False when a field is not
    // a number; the fields before it keep their new values.
    bool load(std::string_view line, char decimalSign);
    // The older forms from a free-format list: 2002 Name, DataType, Lambda,
    // Thickness; 2012 also background colour, pattern colour, Pattern.
    bool load2002(MaterialText& in);
    bool load2012(MaterialText& in);

    // The colour of a colour name in any letter case; 0 for any other text.
    static std::int32_t LongOfColorName(std::string_view name);
};

// The text of a material file with a reading position: whole lines, or the
// comma-separated values of the older forms (texts in double quotes; a
// value ends at a comma or a line end).
class MaterialText {
public:
    explicit MaterialText(std::string text) : text_(std::move(text)) {}
    bool atEnd() const { return pos_ >= text_.size(); }
    // The next line without its line end. Throws FormatError at the end.
    std::string readLine();
    // The next value; `quoted` tells whether it stood in double quotes.
    // Throws FormatError at the end.
    std::string readValue(bool* quoted = nullptr);

private:
    void skipLineEnd();
    std::string text_;
    std::size_t pos_ = 0;
};

// The text of a material file in memory: UTF-8 as it stands, any other
// bytes as Windows-1252 (the form the program writes).
std::string MaterialFileText(std::string_view bytes);

// A number in a file text: the given decimal sign or "." as decimal point,
// blanks around; nothing when the text is not a number.
bool ParseFileNumber(std::string_view text, char decimalSign, double& value);

}  // namespace kd7
