#pragma once
// The classic hot-water editor ("Tappvarmvatten") without its window: the
// chain of seven quantities (area, flats or tapping points, norm flow per
// point, total norm flow, probable flow, design power, yearly energy), each
// automatic or typed; the design-flow method and its parameters; the
// building type; the day/night split; the circulation split; the energy
// wizard; the accumulator need; and OK and Cancel.
//
// The editor holds what the window's boxes show as texts and recomputes
// them only when asked (`Recompute`), so filling a box never runs a
// handler. A division the input leaves undefined (an area of 0, an area per
// flat of 0, equal hot and cold temperatures) shows kNoValue and stores
// nothing infinite.
#include "base/Texts.h"
#include "editors/EditorCommit.h"
#include "model/loads/LoadState.h"
#include "platform/UserDialogs.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace kd7 {

// The rows of the chain, in the order each depends on the ones before.
enum class HotWaterRow { Area = 0, Units, NormFlowPerUnit, NormFlow, ProbableFlow, Power, Energy };
inline constexpr int kHotWaterRows = 7;

// Building types of this editor (QVV_Class::BuildingKind).
enum class HotWaterBuildingType { Dwelling = 0, Office = 1, Other = 2 };

// The captions the building type sets (language texts already looked up).
struct HotWaterTypeTexts {
    std::string note;          // the chosen kind of building
    std::string areaPerUnit;   // caption of the area-per-unit parameter
    std::string areaUnit;      // its unit
    std::string units;         // caption of the number row and of the wizard's first row
    std::string normFlowPerUnit;
    std::string referenceKind, referenceEnergy, referenceInterval;
};

// Design-flow parameters of the methods 0..4 (5 is the user's own values).
struct HotWaterFlowParameters {
    double qm = 0, Qm = 0, a = 0, Fi = 0;
};
HotWaterFlowParameters HotWaterMethodParameters(int method);

// The day/night diagram: one even bar, or night and day bars of the given
// heights (the scale runs to 10).
struct HotWaterDayBars {
    bool even = false;
    double night = 0;
    double day = 0;
};

class HotWaterEditor {
public:
    static constexpr const char* kNoValue = "–";

    struct Services {
        UserDialogs& ui;
        kd7::Texts text;  // language text by number
        EditorCommitHooks hooks;
        // Reads a typed number ("," and "." alike); empty text gives 0.
        // Empty: a plain reading.
        std::function<double(const std::string&)> number;
        char decimalSign = '.';  // the program's, in which the boxes show their figures
    };

    // Loads the working values from the project's loads; `totalArea` is the
    // building's floor area (Bv_Totalyta).
    HotWaterEditor(LoadState& project, float totalArea, Services services);

    struct Row {
        bool automatic = true;
        std::string text;  // the typed text, or the computed value when automatic
    };
    Row& row(HotWaterRow r) { return rows_[static_cast<std::size_t>(r)]; }
    const Row& row(HotWaterRow r) const { return rows_[static_cast<std::size_t>(r)]; }
    // The power and energy as they opened (shown to two decimals): a typed row
    // left as it opened keeps its stored value on OK, its digits beyond the
    // two shown included.
    struct Opened {
        std::string power, energy;
        bool whole = false;
    };
    // The number the row gives the rows after it (the automatic value as
    // shown, or the typed text read).
    double value(HotWaterRow r) const { return values_[static_cast<std::size_t>(r)]; }
    // Ticks or clears a row's "Auto" and recomputes.
    void SetAutomatic(HotWaterRow r, bool automatic);
    // A typed text; recomputes.
    void SetText(HotWaterRow r, const std::string& text);

    // Recomputes every automatic row, the split results and the
    // accumulator need from the texts.
    void Recompute();

    // ---- the design-flow panel ----
    enum Param { AreaPerUnit = 0, ColdTemp, HotTemp, qm, Qm, FactorA, FactorFi, RhoCp };
    static constexpr int kParams = 8;
    std::array<std::string, kParams> params;
    // Whether the panel lets the user type the parameter (qm, Qm, a and Fi
    // only with the own values).
    bool ParamEditable(int p) const { return !(p >= qm && p <= FactorFi) || method_ == 5; }
    int method() const { return method_; }
    // The method list's choice: a method the building type does not allow
    // tells why and moves to the one it allows.
    void SelectMethod(int index);
    bool MethodListShown() const { return type_ == HotWaterBuildingType::Dwelling; }

    HotWaterBuildingType buildingType() const { return type_; }
    void SetBuildingType(HotWaterBuildingType type);
    HotWaterTypeTexts TypeTexts() const;
    // Reference yearly energy of the type, kWh/m² and year.
    double ReferenceEnergy() const { return type_ == HotWaterBuildingType::Dwelling ? 30 : 5; }

    // ---- view ----
    bool wholeBuilding() const { return whole_; }
    // Per m² (W/m², kWh/m²) or for the whole building (kW, MWh): typed
    // values are converted, automatic ones recomputed.
    void SetWholeBuilding(bool whole);
    float totalArea() const { return area_; }

    // ---- day/night split ----
    std::string dayShare, nightShare;
    bool same = false;  // "Jämt fördelat på dygnet"
    void SetDayShare(const std::string& text);
    void SetNightShare(const std::string& text);
    void SetSame(bool on);
    HotWaterDayBars DayBars() const;
    // Yearly energy of the day and night part in the view's unit.
    std::string dayEnergy, nightEnergy;

    // ---- circulation split and heat to the building ----
    bool split = false;
    std::string lossPart, hotPart;  // kWh/m² and year
    std::string heatBalance;        // % of the hot-water heat that heats the building
    void SetSplit(bool on);
    void SetSplitParts(const std::string& loss, const std::string& hot);
    bool EnergyLocked() const { return split; }

    // ---- year distribution ----
    bool realYear = false;  // follows the monthly profile

    // ---- accumulator ----
    // Litres a daily accumulator needs for the yearly energy, rounded up to
    // the next ten; none when undefined.
    std::optional<int> accumulatorLitres;
    // The rounding of the need from tens of litres (halves to even).
    static int AccumulatorLitres(double tensOfLitres);

    // ---- the energy wizard ----
    std::array<std::string, 7> wizard;
    int waterPerUnit = 100;    // m³ per flat and year
    double hotWaterShare = 0.45;  // of the water use
    bool wizardOpen = false;
    void OpenWizard();
    void SetWizardRow(int i, const std::string& text);
    void WizardOk();
    void WizardCancel() { wizardOpen = false; }

    // Help text of the help buttons 0..2.
    std::string HelpText(int i) const;

    // OK: writes everything into the project, names the change and runs
    // the calculation.
    void Commit();

    double number(const std::string& text) const;

private:
    char sign() const { return svc_.decimalSign ? svc_.decimalSign : '.'; }
    // A figure to `decimals` decimals, and a stored value in its shortest
    // text, both in the program's decimal sign.
    std::string Fixed(double v, int decimals) const;
    std::string Plain(double v) const;
    void ApplyMethodValues();
    void FillSplitResults();
    void FillAccumulator();
    void WizardChain(int changed);
    std::string text(int n) const { return svc_.text ? svc_.text(n) : std::string(); }

    LoadState& project_;
    float area_;
    Services svc_;
    std::array<Row, kHotWaterRows> rows_{};
    Opened opened_;
    std::array<double, kHotWaterRows> values_{};
    HotWaterBuildingType type_ = HotWaterBuildingType::Dwelling;
    int method_ = 1;
    int dimChoice_ = 1;
    bool whole_ = false;
};

}  // namespace kd7
