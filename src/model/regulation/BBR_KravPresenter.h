#pragma once
// "BBR krav för BBR25": the requirement table of the primary-energy
// editions (building types against the four requirements, the full text of
// each) and a small calculator that works a requirement out with the
// building's floor area, geographic factor and air flows. Nothing the user
// types here goes back to the project. The texts are in the language of the
// look-up given (none: the built-in Swedish); the edition's name stays.
#include "base/NumericInput.h"
#include "base/Texts.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

// Whether edition `version` carries the requirement table (the
// primary-energy editions, 29 on).
bool HasRequirementTable(int version);
// One cell of the table: row 1 titles, row 2 units, rows 3..7 one building
// type each (name in column 0); columns 0..4. Outside: empty. The limits
// and the power formula with the decimal sign `sign`.
std::string BBRTEXT(int row, int column, const Texts& texts = {}, char sign = ',');

// The calculator's line for requirement `k` (0..3) and building type `i`
// (0..4); numbers with `sign`, the worked-out terms in "0.00".
std::string KravResult(int k, int i, double atemp, double fgeo, double qmedel, char sign, const Texts& texts = {});

struct BBR_KravInputs {
    float A_Temp = 0;       // heated floor area, m²
    // The check's primary-energy factor of heating (element 0); none when
    // the check found no heat to weigh: the box shows "–" and counts as 0.
    std::optional<float> Fgeo = 0.0f;
    float qmedel = 0;       // mean outdoor-air flow, l/s·m²
    float q = 0;            // flow at the design outdoor temperature, l/s·m²
};

struct BBR_KravView {
    std::vector<std::string> Byggnadstyp_List, Krav_List;
    int TypeIndex = -1, KravIndex = -1;
    std::string Label3, Label4, Label5, Label8;
    std::array<std::string, 4> Text1{};
    std::array<std::string, 2> Label6{};  // carrier names, their factors
};

class BBR_KravPresenter {
public:
    BBR_KravPresenter(bool hasTable, BBR_KravInputs in, NumericInputContext numbers, Texts texts = {});

    const BBR_KravView& View() const { return v_; }
    void SelectKrav(int k);
    void SelectType(int i);
    void SetInput(int j, const std::string& text);

private:
    void kravClicked();
    void calculate();
    double num(int j) const;

    bool table_;
    // The building's own figures; a box that still shows its prefilled text
    // stands for the figure itself, not the rounded text.
    std::array<double, 4> exact_{};
    NumericInputContext numbers_;
    Texts texts_;
    char sign_ = '.';
    BBR_KravView v_;
};

}  // namespace kd7
