#pragma once
// The BEN edition of the hot-water editor without its window: the yearly
// hot water as a volume, an energy, a specific energy or the normalised
// BEN value; its spread over the day (10 h day, 14 h night), the week
// (5 workdays, 2 weekend days) and the year; the cold-water profile; the
// monthly-value and help calculators; the design-flow method and the power
// chain (area, flats, norm flow, probable flow, accumulator, power,
// specific power); the building type and the BEN lock; OK and Cancel.
//
// The editor works on its own copy of the hot-water records: nothing
// reaches the project before OK, which writes every input the window shows
// and asks for the calculation. Boxes hold texts; each handler recomputes
// what follows from its box. A division the input leaves undefined shows
// kNoValue or the window's own message text.
#include "base/Texts.h"
#include "editors/EditorCommit.h"
#include "model/loads/LoadState.h"
#include "platform/UserDialogs.h"

#include <array>
#include <functional>
#include <string>

namespace kd7 {

// "Småhus", "Flerbostadshus", "Kontor", "Övriga" (QVV_Class::BuildingKind 0..3).
enum class BenBuildingType { SmallHouse = 0, MultiDwelling = 1, Office = 2, Other = 3 };

// qm, Qm, a and Fi of a design-flow method for a building type (methods
// 0..4; 5 is the user's own values).
struct BenFlowParameters {
    double qm = 0, Qm = 0, a = 0, Fi = 0;
};
BenFlowParameters BenMethodParameters(BenBuildingType type, int method);

// The water use per flat (whole m³) and the hot share packed in one number,
// split at the whole part: 100.45 gives 100 and 0.45, 100.6 gives 100 and
// 0.6; 0 (or a number beyond any water use) gives the defaults 100 and 0.45.
struct BenHelpValues {
    long units = 100;
    double share = 0.45;
};
BenHelpValues SplitHelpValues(float packed);

// The design-flow method a stored code names: −99 method 0, −k method k.
int MethodOfCode(int code);

class HotWaterBenEditor {
public:
    static constexpr const char* kNoValue = "–";
    static constexpr const char* kAreaZero = "Area är noll";
    static constexpr const char* kAreaPerFlatZero = "Area per läg. är noll";

    struct Services {
        UserDialogs& ui;
        kd7::Texts text;  // language text by number
        EditorCommitHooks hooks;
        std::function<double(const std::string&)> number;  // empty: a plain reading
        char decimalSign = '.';  // the program's, in which the boxes show their figures
    };

    // Reads the records of `project`; `totalArea` is Bv_Totalyta.
    HotWaterBenEditor(LoadState& project, float totalArea, Services services);

    // ---- building type ----
    BenBuildingType type() const { return type_; }
    void SetType(BenBuildingType t);
    // Standard-value labels: kind, energy, normal interval.
    std::array<std::string, 3> StandardTexts() const;
    bool MethodListEnabled() const { return type_ == BenBuildingType::SmallHouse || type_ == BenBuildingType::MultiDwelling; }
    // Caption of the flats row (flats or tapping points).
    std::string UnitsCaption() const;

    // ---- design-flow method and its panel ----
    int method() const { return method_; }
    int methodInUse() const { return methodInUse_; }
    // A method the type does not allow is told and corrected.
    void SelectMethod(int index);
    enum Param { AreaPerFlat = 0, qm, Qm, FactorA, FactorFi, RhoC };
    std::array<std::string, 6> params;
    bool ParamEditable(int p) const { return p == AreaPerFlat || p == RhoC || method_ == 5; }
    // The panel's OK: its values reach the design chain.
    void PanelOk();

    // ---- temperatures and year profiles ----
    std::string coldSummer, coldWinter, hotTemp;
    void SetColdSummer(const std::string& t) { coldSummer = t, DrawYearProfiles(); }
    void SetColdWinter(const std::string& t) { coldWinter = t, DrawYearProfiles(); }
    void SetHotTemp(const std::string& t) { hotTemp = t; }
    // Cold-water temperature of months 0..13, and the relative energy of a
    // constant flow for months 1..12 (all 1 when the rise is zero).
    std::array<float, 14> tempProfile{};
    std::array<float, 14> monthProfile{};
    void DrawYearProfiles();
    int yearOption() const { return yearOption_; }
    void SelectYearOption(int option);
    bool YearOptionEnabled(int option) const;

    // ---- monthly-value calculator ----
    int month = 7;  // 0..11, −1 none
    std::string monthValue = "0";
    std::string monthResult;  // result text
    std::string yearEstimateText;
    double yearEstimate = 0;
    int monthOptionUsed = 0;
    void SetMonth(int m) { month = m, MonthCalc(); }
    void SetMonthValue(const std::string& t) { monthValue = t, MonthCalc(); }
    void MonthCalc();
    void UseYearEstimate();

    // ---- energy ----
    int energyType() const { return energyType_; }
    void SelectEnergyType(int t);
    std::string volume, energyBuilding, energySpec, benMultiplier;
    void SetVolume(const std::string& t) { volume = t, SelectEnergyType(energyType_); }
    void SetEnergyBuilding(const std::string& t) { energyBuilding = t, SelectEnergyType(energyType_); }
    void SetEnergySpec(const std::string& t) { energySpec = t, SelectEnergyType(energyType_); }
    bool EnergyOpen(int box) const;  // 0 volume, 1 yearly, 2 specific

    // ---- day and week ----
    std::array<std::string, 4> ford;  // day, night, workdays, weekend [%]
    bool sameDay = false, sameWeek = false;
    void SetShare(int i, const std::string& text);
    void SetSameDay(bool on);
    void SetSameWeek(bool on);
    // Energy labels: 0 caption, 1 day, 2 night (weekday when the week is
    // even), 3 caption, 4 workdays, 5 weekend, 6 and 7 weekend day and
    // night, 8 caption.
    std::array<std::string, 9> energi;
    void FillEnergyLabels();
    // Day picture: intensity ratio day/night; week picture: workday/weekend.
    double DayRatio() const;
    double WeekRatio() const;

    // ---- help calculator ----
    std::array<std::string, 7> help;
    long helpUnits = 100;
    double helpShare = 0.45;
    bool helpOpen = false;
    void OpenHelp() { helpOpen = true; }
    void SetHelp(int i, const std::string& text);
    std::string HelpText(int i) const;

    // ---- power chain ----
    int powerType() const { return k_; }
    void SelectPowerType(int k);
    bool areaSameAsBuilding = true;
    void SetAreaSameAsBuilding(bool on) { areaSameAsBuilding = on, Chain(0); }
    std::string area, nrOfUnits, flowNormPerUnit, flowNorm, flowExpected, accumulator, powerBuilding, powerSpec;
    // Typing into a box of the chain: its own step (an input box keeps the
    // text) and every step after it.
    enum Box { AreaBox = 0, UnitsBox, NormPerUnitBox, NormBox, ExpectedBox, AccumulatorBox, PowerBox, SpecBox };
    void SetBox(Box b, const std::string& text);
    bool BoxShown(Box b) const;
    bool BoxInput(Box b) const;
    double minDesignPower = 0;
    // The lower bound of the design power from the energy and its peak.
    void Calc();

    // ---- results ----
    bool wholeBuilding = false;  // result unit: the whole building (sorv 1)
    std::string heatBalance, circulationLoss;

    // ---- BEN lock ----
    bool useBen() const { return useBen_; }
    void SetUseBen(bool on);

    // OK: writes the records, names the change, recalculates.
    void Commit();
    // "Menu": asks whether to keep the edits (kept: OK's writing), then sets
    // the detailed model. True when the detailed window is to open.
    bool SwitchToDetailed();

    double number(const std::string& text) const;
    float totalArea() const { return totalArea_; }

private:
    char sign() const { return svc_.decimalSign ? svc_.decimalSign : '.'; }
    // A figure to `decimals` decimals, and a stored value in its shortest
    // text, both in the program's decimal sign.
    std::string Fixed(double v, int decimals) const;
    std::string Plain(double v) const;
    void ApplyMethod();
    void Chain(int from);
    double EnergyPerVolume() const;  // MWh per m³ of hot water
    std::string text(int n) const { return svc_.text ? svc_.text(n) : std::string(); }

    LoadState& project_;
    float totalArea_;
    Services svc_;
    BenBuildingType type_ = BenBuildingType::SmallHouse;
    int method_ = 1, methodInUse_ = 1;
    int yearOption_ = 2;
    int energyType_ = 1;
    int k_ = 0;
    bool useBen_ = false;
    bool optionThreeLocked_ = false;
    bool loading_ = true;
};

}  // namespace kd7
