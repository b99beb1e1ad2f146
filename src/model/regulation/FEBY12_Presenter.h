#pragma once
// The FEBY12 check windows without the toolkit: the passive-house and
// mini-energy-house window (`FEBY12_PAMPresenter`, one design for both
// criteria), its requirement diagram (`Feby12Diagram`) and the zero-energy
// balance (`FEBY12_NollPresenter`).
//
// Each works on its own copy of the project's criteria; automatic values
// come from the last run's building (`Feby12Facts`, none before a run). The
// window's controls are set from code as a user would set them, and only a
// change the user made is stored: that cascade is made here, so the window
// mirrors `View()` with its own signals blocked.
#include "base/NumericInput.h"
#include "base/Texts.h"
#include "model/regulation/FEBY12_class.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

// One column of the requirement diagram, in the picture's scale (x −1..4,
// y −10..110, the scale's top at 100).
struct Feby12DiagramColumn {
    int N = 0;                    // the scale's top value, 1.5 × the requirement rounded half to even
    std::vector<double> ticks;    // y of each tick
    bool requirementKnown = true; // false: "krav saknas" instead of bar and line
    double requirementY = 0;
    std::string requirementText;  // the requirement in "0.0"
    bool barDrawn = false;
    bool red = false;
    double barHeight = 0;
    std::string valueText;        // the value in "0.0"
};
struct Feby12Diagram {
    Feby12DiagramColumn heatLoss, energy;
};
// `passive`: the passive-house window leaves out a heat-loss bar of 1 000 000
// or more (a building with next to no floor area).
Feby12Diagram MakeFeby12Diagram(float K1, std::optional<float> V, float K2, float E, bool passive,
                                char sign = '.');

// The passive-house and mini-energy-house window.
struct FEBY12_PAMView {
    int CalcMethod = 0;
    std::vector<std::string> KlimatzonItems, DvutItems;
    int KlimatzonIndex = -1, DvutIndex = -1;
    std::string DVUT_12, Verksamhetstid;
    std::vector<std::string> RefItems;
    bool RefButtonVisible = true;
    bool ElVärmd = false, Blandade = false, ElEnabled = true, BlandadeEnabled = true;
    // Rows 0..12 (4 the weighted sum).
    std::array<std::string, 13> ET{};
    std::array<bool, 13> AT{}, ETEnabled{}, RowVisible{};
    std::array<std::string, 4> Label6{};
    // The wind-shielding panel: exposure (several sides, one side),
    // screening (none, moderate, heavy), the eight cells marked red.
    bool PanelVisible = false;
    std::array<bool, 2> Exposure{};
    std::array<bool, 3> Screening{};
    std::array<bool, 8> CellRed{};
    bool Ok1Visible = false;
    Feby12Diagram Diagram;
};

class FEBY12_PAMPresenter {
public:
    static constexpr int kRows = 13;
    // `project` is the window's criteria object in the project (Passivhus or
    // Minienergihus); `table` the FEBY12 data (its site table).
    // The facts and the table are copied: the window outlives neither a recalculation nor another project.
    // The lists and requirement lines in the language of `texts` (none: Swedish).
    FEBY12_PAMPresenter(const FEBY12_PAM_Class& project, const FEBY12_class& table, const Feby12Facts* facts,
                        NumericInputContext numbers, Texts texts = {});
    FEBY12_PAMPresenter(const FEBY12_PAMPresenter&) = delete;
    FEBY12_PAMPresenter& operator=(const FEBY12_PAMPresenter&) = delete;

    bool Passive() const { return work_.Style != "MiniEnergihus"; }
    const FEBY12_PAMView& View() const { return v_; }
    const FEBY12_PAM_Class& Kriterier() const { return work_; }
    // OK: the project's criteria become a copy of the checked working copy.
    void Commit(FEBY12_PAM_Class& target);

    void SetCalcMethod(int m);
    void SelectKlimatzon(int i);
    void SelectDvut(int i);
    void SetDVUT_12(const std::string& t);
    void SetVerksamhetstid(const std::string& t);
    void ShowReferenceList() { v_.RefButtonVisible = false; }
    void HideReferenceList() { v_.RefButtonVisible = true; }
    void SelectReference(int i);
    void SetElVärmd(bool on);
    void SetBlandade(bool on);
    void SetET(int row, const std::string& t);
    void SetAT(int row, bool on);
    // The wind-shielding panel.
    void OpenPanel();
    void SetExposure(int i, bool on);
    void SetScreening(int i, bool on);
    void PanelOk();
    void PanelCancel() { v_.PanelVisible = false; }

    // The reference list's activity time of an item ("Kontor - 45" → "45"); empty when none.
    static std::string ReferenceTime(const std::string& item);

private:
    float rowValue(int row);
    std::int16_t* rowFlag(int row);
    void storeRow(int row, float v);
    void showRow(int row);
    void skrivKrav();
    void markKoeffs();
    double num(std::string t) const { return Global::NumValue(t, numbers_); }
    std::string plain(float x) const { return GeneralTextOf(x); }
    std::string GeneralTextOf(float x) const;

    FEBY12_PAM_Class work_;
    FEBY12_class table_;
    Texts texts_;
    std::optional<Feby12Facts> factsCopy_;
    const Feby12Facts* facts_ = nullptr;
    NumericInputContext numbers_;
    char sign_ = '.';
    FEBY12_PAMView v_;
};

// The zero-energy balance.
struct FEBY12_NollView {
    std::array<std::string, 5> ET{}, EF{};  // bought, produced; 4 the sums
    std::array<bool, 4> AT{}, AF{}, ETEnabled{}, EFEnabled{};
    std::array<std::string, 4> Qvote{};
    std::string Bal;  // plain sums: the weighting factors are shown, not applied
};

class FEBY12_NollPresenter {
public:
    FEBY12_NollPresenter(const FEBY12_Nollenergihus_Class& project, const Feby12Facts* facts,
                         NumericInputContext numbers);
    FEBY12_NollPresenter(const FEBY12_NollPresenter&) = delete;
    FEBY12_NollPresenter& operator=(const FEBY12_NollPresenter&) = delete;

    const FEBY12_NollView& View() const { return v_; }
    const FEBY12_Nollenergihus_Class& Kriterier() const { return work_; }
    void Commit(FEBY12_Nollenergihus_Class& target);

    void SetET(int row, const std::string& t);
    void SetEF(int row, const std::string& t);
    void SetAT(int row, bool on);
    void SetAF(int row, bool on);

private:
    FEBY12_Nollenergihus_E_Class& carrier(int row);
    const FEBY12_Nollenergihus_E_Class& refreshed(int row);
    void sumData();
    std::string plain(float x) const;

    FEBY12_Nollenergihus_Class work_;
    std::optional<Feby12Facts> factsCopy_;
    const Feby12Facts* facts_ = nullptr;
    NumericInputContext numbers_;
    char sign_ = '.';
    FEBY12_NollView v_;
};

}  // namespace kd7
