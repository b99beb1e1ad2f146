#pragma once
// The presenter of the detailed hot-water system window ("Tappvarmvatten",
// form `HotWater_II_Form`). It edits a private copy of the project's
// detailed model (`HotWater_Class`), recalculates that copy after every
// accepted change, and only at OK copies it back, makes the detailed model
// the project's hot water and hands its yearly energy to the record every
// calculation reads (`QVV`). Qt-free; HotWaterSystemWindow is thin over it.
#include "base/Texts.h"
#include "editors/EditorCommit.h"
#include "model/loads/HotWaterEditorView.h"
#include "model/loads/HotWaterSite.h"
#include "model/loads/LoadState.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class HotWaterGrid;

class DrawingSurface;
class ShemaGrupp;
class UserDialogs;
struct ClimateTables;
struct VentilationState;

// The climate's air-temperature classes as the hot-water model reads them:
// the share of the year's hours in each class and up to it.
void FillHotWaterClimate(HotWaterSiteTables& site, const ClimateTables& climate);

// The numeric inputs of the window, in the order of the boxes.
enum class HotWaterSystemInput {
    Consume,            // in the unit of ConsumeSort
    ColdWaterSummer,    // °C
    ColdWaterWinter,    // °C
    HotWaterTemp,       // °C
    NightShare,         // % of the use in the night part
    Volume,             // accumulator volume [l]
    AccumulatorUA,      // [W/°C]
    UA_ToHeatedZone,    // pipes and circulation in heated space [W/°C]
    UA_ToUnheatedZone,  // the same outside it [W/°C]
    HeatToBuildingShare,  // [%]
    WeekendShare,       // % of the week's use on the weekend
    SeasonShare,        // % of the year's use in the summer half-year
    MaxFlow,            // design flow [l/min]
    DurationOfMaxflow,  // [min]
    DimPower,           // design power [kW]
    WinterLimit,        // °C: an hour colder is winter
    SummerLimit,        // °C: an hour warmer is summer
};
inline constexpr int kHotWaterSystemInputs = 17;

// What the window does with each control of its list of detailed inputs:
// show, hide, mark in red, mark in black.
enum class DetailCommand { View, Hide, RedText, BlackText };

// The accumulator and design types of the list "Dimensioneringstyp".
inline constexpr int kAccumulatorTypes = 7;
inline constexpr int kDistrictHeatingDirect = 6;  // leaves for the classic editor

class HotWaterSystemEditor {
public:
    static constexpr const char* kNoValue = "–";
    // The losses are reckoned against a surrounding at room temperature.
    static constexpr double kSurroundingTemp = 20.0;
    // The even split of the week: two days in seven [%].
    static constexpr double kEvenWeekendShare = 200.0 / 7.0;
    // The automatic accumulator: small below this year's hot-water energy [kWh].
    static constexpr double kSmallAccumulatorEnergy = 5000.0;

    struct Services {
        UserDialogs* ui = nullptr;  // hears the model's warnings; may be null
        kd7::Texts text;  // language text by number
        EditorCommitHooks hooks;
        // Reads a typed number ("," and "." alike); empty: a plain reading.
        std::function<double(const std::string&)> number;
        // The climate-control inputs and the schedules whose second day type
        // starts as a copy of the first when OK makes the day types differ;
        // the climate whose hours the year parts count. Each may be null.
        VentilationState* ventilation = nullptr;
        ShemaGrupp* schedules = nullptr;
        const ClimateTables* climate = nullptr;
        // The red marking of the detailed inputs came or went: the window
        // shows it (the question waits meanwhile). May be null.
        std::function<void()> marked{};
        char decimalSign = '.';  // the program's, in which the boxes show their figures
    };
    // Back colours (0xBBGGRR) of the window: light red in the detailed mode
    // and while the detailed inputs are marked, light yellow otherwise.
    static constexpr std::int32_t kDetailedBack = 0xC0C0FF, kSimpleBack = 0xC0FFFF;
    // Too many room types for the second day type to be copied.
    static constexpr int kTextTooManyRoomTypes = 9606;

    HotWaterSystemEditor(LoadState& project, float totalArea, std::int16_t buildingType, Services services);

    // The typed text of a box; Set stores it and recalculates the copy.
    const std::string& Input(HotWaterSystemInput i) const { return inputs_[Index(i)]; }
    void Set(HotWaterSystemInput i, const std::string& text);
    int ConsumeSort() const { return work_.ConsumeSort; }
    void SetConsumeSort(int sort);
    bool AccumulatorInHeatedSpace() const { return work_.AcumulatorInHeatedSpace == 1; }
    void SetAccumulatorInHeatedSpace(bool on);
    bool LossIncluded() const { return work_.ConsumeInclLosses == 1; }
    void SetLossIncluded(bool on);
    bool AutoVolume() const { return work_.VolumeOfAcumulatorAuto >= 0.5f; }
    void SetAutoVolume(bool on);
    // The "Lika" boxes of the night and weekend shares: the even split.
    bool NightEqual() const { return work_.NightShareEqual == 1; }
    void SetNightEqual(bool on);
    bool WeekendEqual() const { return work_.WeekendShareEqual == 1; }
    void SetWeekendEqual(bool on);
    bool SeasonEqual() const { return work_.SeasonShareEqual == 1; }
    void SetSeasonEqual(bool on);
    // The left-hand parts of the three splits: winter, workdays, day [%].
    std::string WinterText() const;
    std::string WorkdayText() const;
    // The design flow and power: automatic or typed; the accumulator type.
    bool MaxFlowAuto() const { return work_.MaxFlowAuto == 1; }
    void SetMaxFlowAuto(bool on);
    bool DimPowerAuto() const { return work_.DimPowerAuto == 1; }
    void SetDimPowerAuto(bool on);
    int AccumulatorType() const { return work_.Dimensioneringstyp; }
    // The distribution diagram in kWh per day (0) or in per cent (1).
    int DistrubSort() const { return work_.Distrub_Sort == 0 ? 0 : 1; }
    void SetDistrubSort(int sort);
    // The building's flats, as the design tips start from.
    int Flats() const { return project_.Pl_BuildingType(1); }
    // Stores the type; the district-heating type without an accumulator
    // leaves for the classic editor instead (returns true: the window closes).
    bool SetAccumulatorType(int type);

    // The year-limit panel: opening remembers both limits, Avbryt brings
    // them back. The notes on winter, summer and the hours between, the
    // parts' names, whether the limits contradict each other, and the
    // outdoor-temperature duration graph.
    void OpenYearParts();
    void CancelYearParts();
    std::array<std::string, 3> YearNotes() const;
    // Winter, summer, weekend, workday, night, day with their shares.
    std::array<std::string, 6> PartNames() const;
    // Text n of the window's language, or `builtIn`.
    std::string Said(int n, const char* builtIn) const { return text(n, builtIn); }
    bool LimitsContradict() const { return work_.SummerTemp < work_.WinterTemp; }
    void DrawYearParts(DrawingSurface& s) const;
    // The distribution results in the hot-water energy grid: the three
    // heading lines (winter, summer, the half-years), a row per quantity, a
    // column per (year part i, day type j, day part k); changes nothing.
    void FillDistributionGrid(HotWaterGrid& grid) const;
    // The view the model writes its results and diagrams into.
    const HotWaterEditorMirror& Shown() const { return view_.shown; }
    const HotWaterDiagram& WaterTempDiagram() const { return view_.waterTemp; }
    const HotWaterDiagram& LossDiagram() const { return view_.losses; }
    const HotWaterDiagram& DistributionDiagram() const { return view_.distribution; }
    bool DetailedInputs() const { return work_.ShowDetailedInputs == 1; }
    // The command a text names; any other text is reported ("Cant
    // recognize command " and the text) and names none.
    std::optional<DetailCommand> CommandOf(const std::string& text) const;
    // True while the question before the standard values marks the
    // detailed inputs in red.
    bool MarkedRed() const { return marked_; }
    std::int32_t BackColour() const { return DetailedInputs() || marked_ ? kDetailedBack : kSimpleBack; }
    // The tab shown when OK was pressed, kept with the model.
    void SetLastTab(int tab);
    // Switching the detailed inputs off asks first; on No nothing changes
    // and the mode stays on. Returns the mode afterwards.
    bool SetDetailedInputs(bool on);

    // The working copy after the last recalculation.
    const HotWater_Class& Work() const { return work_; }
    // The yearly tap-water energy, the yearly loss of the accumulator,
    // pipes and circulation, and what the calculation gets [kWh/year];
    // the last also per m² of floor area.
    double TapEnergy() const { return tapEnergy_; }
    double LossEnergy() const { return lossEnergy_; }
    double TotalEnergy() const { return totalEnergy_; }
    double TotalPerArea() const { return area_ > 0 ? totalEnergy_ / area_ : 0; }
    // The result lines of the summary tab.
    std::string EnergyText() const;
    std::string LossText() const;
    std::string DayText() const;  // the day's share that follows from the night's
    // The design-tips panel: the design flow of a number of flats, or the
    // request for at least one.
    void SetTipsFlats(const std::string& text) { tipsFlats_ = text; }
    const std::string& TipsFlats() const { return tipsFlats_; }
    std::string TipsText() const;

    // OK: copies the model back, hands its energy to the calculation and
    // recalculates (also without a change). Cancel: the caller just closes.
    void Commit();
    // The switch to the classic editor: asks whether to keep the changes
    // and on Yes copies the model back, without a calculation.
    void LeaveForClassic();

private:
    char sign() const { return s_.decimalSign ? s_.decimalSign : '.'; }
    // A figure to `decimals` decimals, and a stored value in its shortest
    // text, both in the program's decimal sign.
    std::string Fixed(double v, int decimals) const;
    std::string Plain(double v) const;
    static std::size_t Index(HotWaterSystemInput i) { return static_cast<std::size_t>(i); }
    double number(const std::string& t) const;
    void fillInputs();
    void recompute();
    void standardValues();
    void store(HotWaterSystemInput i, float v);
    void copyDayTypes();

    // The window's result controls and boxes as the model sees them.
    struct View final : HotWaterEditorView {
        HotWaterSystemEditor* editor = nullptr;
        HotWaterEditorMirror shown;
        HotWaterDiagram waterTemp, losses, distribution;
        std::array<std::string, 2> accumulatorLoss;
        bool boxesChanged = false;
        void ReadControls(HotWaterEditorMirror& mirror) override;
        void WriteControls(const HotWaterEditorMirror& mirror) override;
        std::int16_t UA_OfAcumulatorToHeatedSpace() const override;
        void SetAdditional_Loss_from_ack(int index, const std::string& caption) override;
        void SetDistributionOverTime(int, float) override {}
        void ShowWatertempgraph(const HotWaterDiagram& d) override { waterTemp = d; }
        void ShowLossisgraph(const HotWaterDiagram& d) override { losses = d; }
        void ShowDistrub_graph(const HotWaterDiagram& d) override { distribution = d; }
    };
    View view_;
    float savedSummer_ = 0, savedWinter_ = 0;
    bool marked_ = false;
    void mark(bool on);
    std::string text(int n, const char* fallback) const;

    LoadState& project_;
    float area_ = 0;
    Services s_;
    HotWater_Class work_;
    HotWaterSiteTables site_;
    std::array<std::string, kHotWaterSystemInputs> inputs_{};
    std::string tipsFlats_;
    double tapEnergy_ = 0, lossEnergy_ = 0, totalEnergy_ = 0;
};

}  // namespace kd7
