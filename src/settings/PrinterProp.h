#pragma once
// The printer and page-scale properties of the print engine, as far as the
// settings keep them: the fields, their defaults and their block of the
// settings file. The print engine itself adds its drawing state later.
#include <cstdint>
#include <string>

namespace kd7 {

class IniFile;
class ProgramSettings;

class PrinterProp {
public:
    PrinterProp() { Initialize(); }

    std::string FontName;
    std::int16_t FontNr = 0;
    std::int16_t FontSize = 0;
    std::int16_t FontBold = 0;
    std::int16_t FontItalic = 0;
    float Xo = 0, Xs = 0, Yo = 0, Ys = 0;
    std::int16_t ActivePrint = 0;
    bool preview = false;
    float Scale_X0 = 0, Scale_Y0 = 0, Scale_X1 = 0, Scale_Y1 = 0;
    float Max_X = 0, Max_Y = 0, Min_X = 0, Min_Y = 0;
    std::int16_t mm_scale = 0;
    std::int16_t Status = 0;

    // Every field but mm_scale, Status and Parent to its default.
    void Initialize();
    // Its block of typed field lines; returns 1 whatever the lines gave (a
    // failed line only stops the later ones).
    int filing(IniFile& file, int direction, std::string& tag);

    ProgramSettings* Parent() const { return parent_; }
    void SetParent(ProgramSettings* p) { parent_ = p; }

private:
    ProgramSettings* parent_ = nullptr;
};

}  // namespace kd7
