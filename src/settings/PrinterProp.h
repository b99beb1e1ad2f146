#pragma once
// The printer and page-scale properties of the print engine: the fields,
// their defaults, their block of the settings file (`filing`, what the
// settings read), their records in the settings' program image (`Save`,
// which nothing reads back) and their binary form (`StoreBin`, `load`).
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace kd7 {

class BinaryReader;
class BinaryWriter;
struct TextFieldMessages;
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

    // One record of the program image: the property's label and value.
    struct Record {
        std::string label;
        std::variant<std::string, double, bool> value;
    };
    // Appends the image's records (every field but mm_scale and Status; Xo,
    // Yo, Xs, Ys in that order); returns 0.
    int Save(std::vector<Record>& out) const;
    // The binary form at the writer's or reader's position; `load` is its
    // exact counterpart and leaves mm_scale and Status alone. Return 0.
    int StoreBin(BinaryWriter& out) const;
    int load(BinaryReader& in);
    // The same with the messages the coded text reports its faults with.
    int load(BinaryReader& in, const TextFieldMessages& msgs);

    ProgramSettings* Parent() const { return parent_; }
    void SetParent(ProgramSettings* p) { parent_ = p; }

private:
    ProgramSettings* parent_ = nullptr;
};

}  // namespace kd7
