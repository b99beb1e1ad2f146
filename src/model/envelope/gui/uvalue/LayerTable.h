#pragma once
// The layered U-value editor without its window: up to twelve layers, one
// row each (type, name, thickness in mm, λ, stud share with the studs' λ,
// Ri and the layer's U-value), the row count, the move of checked rows,
// the list λ and the row colours. A layer's U-value follows the layer rule
// of the U-value calculator: R = d/λ + Ri with the studs as a parallel path,
// λ = (1 − s)·λ + s·λstud; a layer of known U keeps its U, an air gap has
// R = Ri. Every edit goes into the list at once; the window stores nothing.
#include "base/Texts.h"
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kd7 {

class UserDialogs;

struct UValLayer {
    enum Type : std::int16_t { NoStuds = 0, WithStuds = 1, KnownU = 2, AirGap = 3 };
    std::int16_t nr = 0;
    std::string Name;
    std::int16_t TypeOfLayer = NoStuds;
    float Thickness = 0;  // mm
    float Lambda = 0;
    std::int16_t Lambda_M = 0;  // 0 own value, 1 from the list
    std::string Lambda_Str;
    float Regelandel = 0;
    float RegelLambda = 0;
    std::int16_t RegelLambda_M = 0;
    std::string RegelLambda_Str;
    float ri = 0;
    float U_Value = 0;
    std::int16_t Chk = 0;
    void Calc();
};

class UValLayerList {
public:
    static constexpr int kRows = 12;
    UValLayerList();
    int UVal_Layer_Nr = 0;
    // Positions 1..12, also beyond UVal_Layer_Nr; others throw RangeError.
    UValLayer& UVal_Layer(int i);
    void ChangeRow(int a, int b);

private:
    std::array<UValLayer, kRows> layers_;
};

class LayerTable {
public:
    static constexpr int kColumns = 7;  // 1 name .. 7 U-value
    // Every comma becomes a point and the leading number is taken (spaces
    // skipped); a text without one is 0.
    static float NumVal_S(const std::string& text);
    // The count box's rows: the point is the only decimal sign, halves go to
    // the even neighbour, kept within 1..12.
    static int RowsOf(const std::string& text);
    // "+" (step 1) or "-" (step −1) on a count box's text.
    static std::string Step(const std::string& text, int step);
    // The row colour, red + 256·green + 65536·blue, of fraction f.
    static std::int32_t FindRGB(float f);

    // `text`: the language of its question (none: the built-in words).
    LayerTable(UValLayerList& layers, UserDialogs& ui, char decimalSign = '.', Texts text = {});
    int NrOfRows() const { return rows_; }
    void SetCount(const std::string& text);
    // The text of row r's column c (1..7) as the window shows it.
    std::string Text(int row, int column) const;
    std::int32_t RowColour(int row) const;
    // A box of row r, column c changed: written into the layer, which recalculates.
    void Write(int row, int column, const std::string& text);
    void SetType(int row, int type);
    // A click in a λ box of a list λ asks whether to type an own value.
    // Returns which list button (0 λ, 1 stud λ, −1 none) the column shows.
    int Click(int row, int column);
    // "Hämta värde från lista": element 0 λ, 1 stud λ, into the layer of the
    // row last clicked (layer 1 before any click).
    void TakeListValue(int element);
    // The list's one entry as its λ box shows it: "Lösull (0.03)".
    std::string ListEntry() const;
    // Checked rows one place down or up; `checked` has one state per row.
    // True when a row moved.
    bool MoveDown(const std::vector<bool>& checked);
    bool MoveUp(const std::vector<bool>& checked);
    UValLayer& Layer(int row) { return layers_.UVal_Layer(row); }

private:
    std::string Num(float v) const;
    char sign_;
    UValLayerList& layers_;
    UserDialogs& ui_;
    Texts text_;
    int rows_ = 0;
    int clickedRow_ = 1;
};

}  // namespace kd7
