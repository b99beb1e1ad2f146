#pragma once
// The four simple walls of a building (south, west, east, north facade),
// each a name and one value record, moved between the record and the older
// building input arrays and between the record and the walls editor.
#include "model/envelope/records/XX_WallSimple_Class.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kd7 {

struct BuildingInput;

// The walls editor window as the transfer sees it: controls by name.
class WallsEditorView {
public:
    virtual ~WallsEditorView() = default;
    virtual void SetText(const std::string& control, const std::string& text) = 0;
    virtual std::string Text(const std::string& control) const = 0;
    virtual int ListCount(const std::string& combo) const = 0;
    virtual int ListIndex(const std::string& combo) const = 0;
    virtual void SetListIndex(const std::string& combo, int index) = 0;
    virtual int CheckValue(const std::string& check) const = 0;
    virtual void SetCheckValue(const std::string& check, int value) = 0;
    // One button of an option group.
    virtual bool OptionValue(const std::string& group, int index) const = 0;
    virtual void SetOptionValue(const std::string& group, int index, bool value) = 0;
    // The sign the boxes show decimals with; typing takes either.
    virtual char DecimalSign() const { return '.'; }
};

class XX_Walls_Class;

// One part of a complex wall: a stretch of the facade with its own U-value.
struct XX_WallComplexPart {
    std::string Name;
    float Area = 0;  // m²
    float Uval = 0;  // W/m²K
    bool operator==(const XX_WallComplexPart&) const = default;
};

class XX_Wall_Class {
public:
    std::string Name;
    bool SimpleData = true;
    // The parts of a complex wall (SimpleData false); the facade takes
    // their summed area and area-weighted U-value.
    std::vector<XX_WallComplexPart> Parts;
    XX_WallSimple_Class& Wall_Simple();
    const XX_WallSimple_Class& Wall_Simple() const;

    XX_Wall_Class() = default;
    XX_Wall_Class(const XX_Wall_Class& o) : Name(o.Name), SimpleData(o.SimpleData), Parts(o.Parts) {
        if (o.simple_) simple_ = std::make_unique<XX_WallSimple_Class>(*o.simple_);
    }
    XX_Wall_Class& operator=(const XX_Wall_Class& o) {
        if (this != &o) *this = XX_Wall_Class(o);
        return *this;
    }
    XX_Wall_Class(XX_Wall_Class&&) = default;
    XX_Wall_Class& operator=(XX_Wall_Class&&) = default;

    // Wall number 1..4 is facade number - 1 of the input.
    void SetFromOldData(const XX_Walls_Class& parent, int number, const BuildingInput& input);
    void PutThisToOldData(const XX_Walls_Class& parent, int number, BuildingInput& input);

    void SetDataToForm(WallsEditorView& view) const;
    void SetDataToForm_Simple(WallsEditorView& view) const;
    void SetDataToForm_SimpleF(WallsEditorView& view, int flag) const;
    void SetDataToForm_SimpleW(WallsEditorView& view, int flag) const;
    void SetDataToForm_SimpleP(WallsEditorView& view, int flag) const;
    void SetDataToForm_Complex(WallsEditorView&) const {}

    // The complex wall's summed area and Σ U·A / Σ A (0 without area).
    double PartsArea() const;
    double PartsUValue() const;
    // A simple wall becomes a complex one of a single part with the wall's
    // area and U-value; a complex one becomes simple with its parts' sum
    // and mean (the parts are dropped).
    void MakeComplex();
    void MakeSimple();
    void GetDataFromForm_Simple(const WallsEditorView& view);
    void GetDataFromForm_SimpleF(const WallsEditorView& view);
    void GetDataFromForm_SimpleW(const WallsEditorView& view);
    void GetDataFromForm_SimpleP(const WallsEditorView& view);

private:
    std::unique_ptr<XX_WallSimple_Class> simple_;
};

class XX_Walls_Class {
public:
    // Four walls with the facade names and no values.
    XX_Walls_Class();
    // Four walls filled from the input's older data records.
    explicit XX_Walls_Class(const BuildingInput& input);

    std::string Name;
    std::int16_t SameAs_A = 0, SameAs_F = 0, SameAs_W = 0, SameAs_P = 0;

    // i 1..4; other indexes throw RangeError.
    XX_Wall_Class& Wall(int i);
    const XX_Wall_Class& Wall(int i) const;
    std::int16_t NrOfWall() const { return nrOfWall_; }
    // The list keeps its four walls whatever the count says.
    void SetNrOfWall(std::int16_t n) { nrOfWall_ = n; }

    // Heaviness class of a thermal mass: the list knows class 2 only.
    std::int16_t Get_IntertiaIndex(float heaviness) const;
    // Thermal mass of a heaviness class 1 light, 2 medium heavy, 3 heavy.
    float HeavinessOfIndex(float index) const;
    void SetDataToForm(WallsEditorView& view, int i) const { Wall(i).SetDataToForm(view); }

private:
    std::int16_t nrOfWall_ = 4;
    std::array<XX_Wall_Class, 4> walls_{};
};

}  // namespace kd7
