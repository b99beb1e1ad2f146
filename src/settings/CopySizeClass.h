#pragma once
// One named picture size of the diagram copies (name, font, window size,
// legend and black-and-white switches) and its block of the settings file.
#include <string>

namespace kd7 {

class IniFile;

class CopySizeClass {
public:
    std::string Name = "Undifined";
    float Fontsize = 12;
    std::string FontName = "Arial";
    bool FontBold = false;
    bool FontItalic = false;
    float Height = 5000;
    float Width = 10000;
    bool Legend = true;
    bool BW = false;

    // Every field under the key prefix followed by the field's name.
    int Fileing(IniFile& file, int direction, const std::string& prefix);
};

}  // namespace kd7
