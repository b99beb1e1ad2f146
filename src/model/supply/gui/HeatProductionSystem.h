#pragma once
// The heat-production system editor (window `System`, caption "systems")
// without its window: the heat production described as one, two or any
// number of primary heat sources ("System 1", "System 2" …; source n is unit
// n of the working set), each edited in a simple or an advanced unit panel
// and tried out against the building before the set is accepted.
//
// The working set `WorkSet` is a copy of the project's energy-supply set.
// Trials calculate a copy of the project with the working set (the caller's
// `Services::trial`, run in a worker by the window) and fill only this
// editor's grids; the project's set and results stay as they were until
// `Commit` (OK), after which the caller marks the change and recalculates.
//
// Names: the window's names map onto the supply classes' as follows:
//   Primärenergi.AdvancedSystem        -> Primärenergi::Advanced
//   Primärenergi.SamePrimEnergyKind    -> Primärenergi::SamePrimEnergi
//   Primärenergi.NrOfUnits             -> NrOfUnits and UnitNr (kept equal)
//   PrimärEnergiUnits.AdvancedInput    -> PrimärEnergiUnits::Advance
//   PrimärEnergiUnits.SimpleEfficiency -> PrimärEnergiUnits::Efficiency
//   PrimärEnergiUnits.PowerKind        -> PrimärEnergiUnits::PowerType
//   PrimärEnergiUnits.EfficiencyKind   -> PrimärEnergiUnits::EffiType
//   FuelSort / FuelSortsim             -> PrimärEnergiUnits::Sort
//   the priorities of a source         -> PrimärEnergiUnits::Prior(rank, circuit)
//
// Indices: circuits 1 radiators, 2 ventilation, 3 hot water (0 all three);
// periods 1 day, 2 night, 0 whole day; energy kinds 2 produced, 3 consumed
// fuel; unit 0 of the energies is the set as a whole.
#include "base/Texts.h"
#include "model/supply/Primarenergi.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

struct KD7module;
class ShemaGrupp;
class UnitLimitsPanel;

// One label of a result grid: its text and whether it shows.
struct GridLabel {
    std::string text;
    bool visible = true;
};

// The result grid of a panel. Panel 1 (one source) has labels 0..40, panels
// 2 and 3 labels 0..89 (layout: see HeatProductionSystem.cpp).
struct ResultGrid {
    std::vector<GridLabel> label;
    GridLabel& at(int i) { return label.at(static_cast<std::size_t>(i)); }
    const GridLabel& at(int i) const { return label.at(static_cast<std::size_t>(i)); }
    int size() const { return static_cast<int>(label.size()); }
};

// The heating-circuit priorities of the open source and the six check boxes
// (0..2 the advanced panel's rows 1..3, 3..5 the simple panel's).
struct CircuitPriorities {
    int UseVent = 1, UseRad = 1, UseWater = 1;
    int PriorRad = 1, PriorVent = 2, PriorWater = 3;
    std::array<std::string, 6> PriorName{};
    // The circuit of each row of `PriorName` (1 radiators, 2 ventilation, 3
    // hot water; 0 none), so a window can name it in its language.
    std::array<int, 6> PriorCircuit{};
    std::array<bool, 6> PrioUse{true, true, true, true, true, true};
    std::array<bool, 6> PrioUseEnabled{true, true, true, true, true, true};
    std::array<bool, 4> ChorcVisible{true, true, true, true};
    // A message the last swap gave (no pair of ranks matched); empty otherwise.
    std::string message;
};

// Shows the priorities in the rows (`SetPrior`): the circuit names by rank,
// the use flags kept consistent (rank 1 is always used; rank 3 only while
// rank 2 is).
void SetPrior(CircuitPriorities& p);
// The swap buttons `Chorc`(0..3): 0 and 2 swap ranks 1 and 2, 1 and 3 ranks
// 2 and 3. Ranks that match no pair leave them and set `message`, in the
// language of `texts`.
void Chorc(CircuitPriorities& p, int index, const Texts& texts);
// A click on check box `PrioUse`(index) that leaves it at `on`.
void PrioUse(CircuitPriorities& p, int index, bool on);
// The priorities stored with a unit: a circuit's rank is the rank whose
// `Prior` entry is set for it; circuits without one take the ranks left, in
// the order radiators, ventilation, hot water (1, 2, 3 when none is stored).
CircuitPriorities PrioritiesOf(const PrimärEnergiUnits& u);
// Stores the ranks and use flags: Prior(rank of X, X) = use of X, the other
// ranks of X 0.
void StorePriorities(const CircuitPriorities& p, PrimärEnergiUnits& u);

// What a unit panel shows and edits, read from the unit on opening and
// written into it only on accept.
struct UnitPanel {
    bool advanced = false;  // UnitOption, else UnitOptionSim
    int source = 1;         // "System " & source
    std::string name, fuel, sort, efficiency;
    int powerType = 0, effiType = 0;  // advanced panel only
    std::string power;                // SPower, advanced panel only
    bool hideSort = false;            // "Sort, se system 1" covers the fuel-unit box
    CircuitPriorities priorities;
    // The unit's work mode (`Connect`) as its choice: 0 off, 1 each circuit
    // at its own rank, 2 radiators and ventilation together, 3 all three
    // together. Accept writes it only when it was changed, so a stored code
    // outside the four (shown as 1) stays as it was.
    int workMode = 1;
    // The advanced panel's power and efficiency limits (read back into the
    // unit on accept) and the orientation of a solar source, in degrees.
    std::shared_ptr<const UnitLimitsPanel> limits;
    std::string direction, inclination;
    std::string Heading() const { return "System " + std::to_string(source); }
    // The captions of the efficiency fields: "kW/" and the fuel unit.
    std::string EfficiencyUnit() const { return "kW/" + sort; }
};

class HeatProductionSystem {
public:
    static constexpr int kMaxSources = Primärenergi::kMaxUnits;
    static constexpr int kPowerSolar = 4;  // PowerType "Varierar med Solinstrålning"

    struct Services {
        // A copy of the project calculated with `set` as its energy-supply set;
        // the run's set, whose energies the grids show. Empty: the run failed.
        std::function<std::optional<Primärenergi>(const Primärenergi& set)> trial;
        // Starts a trial: the window hands it to a worker and calls `TrialDone`
        // with the generation when it ends. Empty: `trial` runs at once.
        std::function<void(int generation, Primärenergi set)> startTrial;
    };

    HeatProductionSystem(const Primärenergi& projectSet, Services s);

    // The load of the window: the day/night rows, the configuration that
    // matches the number of sources, then `Advanced`.
    void Load();

    Primärenergi WorkSet;
    int CurrentUnit = 0;
    // The selected configuration 0 one source, 1 two, 2 any number; -1 none.
    int Configuration() const { return config_; }
    bool AdvancedChecked() const { return WorkSet.Advanced != 0; }
    bool FramesVisible() const { return WorkSet.Advanced != 0; }
    bool SamePrimVisible() const { return config_ == 1 || config_ == 2; }
    bool SamePrimChecked() const { return WorkSet.SamePrimEnergi != 0; }
    bool DayAndNightChecked() const { return dayAndNight_; }
    std::string UnitNrText() const { return unitNrText_; }
    std::string SelSys3Text() const { return selSys3Text_; }
    int SelSys3() const { return selSys3_; }
    const ResultGrid& Grid(int panel) const { return grids_.at(static_cast<std::size_t>(panel - 1)); }
    // How many trial calculations have run (finished) since the editor opened.
    int TrialsRun() const { return trials_; }
    bool TrialPending() const { return pending_ != 0; }
    // The message of the last failed trial; empty after one that ran.
    const std::string& TrialMessage() const { return trialMessage_; }

    // ---- the window's controls ----
    void SystemOption(int index);       // the configuration handler
    void AdvancedClicked(bool on);      // check box `Advanced`
    void ChangeSys();                   // "växla system"
    void DayAndNightClicked(bool on);   // check box `DayAndNight`
    void SamePrimClicked(bool on);      // check box `SamePrimEnergi`
    void Update(int panel);             // "Uppdatera": a trial for panel 1..3; 0 does nothing
    void UnitNrTyped(const std::string& text);  // box `UnitNr`; the box shows the stored count
    void SelSys3Typed(const std::string& text); // box `SelSys3` (panel 3's second block)

    // A trial that ended: `generation` from `startTrial`; stale ones are dropped.
    void TrialDone(int generation, std::optional<Primärenergi> result);

    // ---- `Command1`: a trial shown on a sheet of its own ----
    // A trial of the working set for the configuration shown. Its figures go
    // to the trial sheet only, never into the program's results, and the
    // working copy stays as it is (the user's edits are not dropped).
    void Command1();
    // The rows of the sheet once that trial has ended: one per source, then
    // the set as a whole (`source` 0). Taking it clears it.
    struct TrialSheetRow {
        int source = 0;
        std::string name;
        std::array<float, 4> produced{};  // ventilation, radiators, hot water, all three (kWh)
        float fuel = 0;                   // consumed fuel, all three (kWh)
    };
    std::optional<std::vector<TrialSheetRow>> TakeTrialSheet();

    // ---- `Simples`: the base-load and peak-load rows (two sources) ----
    // Row 0 is the base load, row 1 the peak load. Their `Change`(i) would
    // name unit i, and unit 0 is the set as a whole, no source: the base load
    // is source 1 and the peak load source 2.
    static int SimplesSource(int row) { return row == 1 ? 2 : 1; }
    bool SimplesVisible() const { return config_ == 1; }
    std::string SimplesName(int row) const;

    // ---- the unit panels ----
    // `UnitOptionSet`(i): the source a button opens (0: none).
    int SourceOfButton(int i);
    // Opens source n in the panel its `Advance` asks for (n limited to 1..count,
    // a missing unit created).
    UnitPanel OpenSystem(int n);
    // "Avancerat" / "Förenklad indata": the typed values move across.
    static UnitPanel ToAdvanced(UnitPanel p);
    static UnitPanel ToSimple(UnitPanel p);
    // "ok" of either panel: writes the panel into unit `CurrentUnit`, applies
    // the configuration again (and so a trial). False with `message` when a
    // number cannot be read; the unit is then unchanged.
    bool Accept(const UnitPanel& p, std::string& message);

    // OK: the project's set becomes the working set. Nothing else happens here.
    void Commit(Primärenergi& projectSet) const;

    // ---- unit files of the source `CurrentUnit` (1 before any is opened) ----
    // The stored-unit list `BaseEnergyProd`: "Nytt", then the names of the
    // unit files of `folder` (files that are no unit file are left out).
    void ListStoredUnits(const std::filesystem::path& folder);
    const std::vector<std::string>& BaseEnergyProd() const { return baseEnergyProd_; }
    // `SavePrimSource`: the source as the working set holds it.
    // `texts`: the language `message` is said in.
    bool SaveSource(const std::filesystem::path& file, std::string& message, const Texts& texts = {});
    // `LoadPrimSource`: the file's unit becomes the source and the
    // configuration is applied again (a trial). A refused file changes nothing.
    bool LoadSource(const std::filesystem::path& file, std::string& message, const Texts& texts = {});
    // `Change`: the source the stored-unit frame works on.
    void ChangeSource(int n);
    // `ChangeOk` with list entry `index`: 0 ("Nytt") gives the advanced panel
    // of the source; a stored unit is loaded into it as by `LoadSource`.
    // Nothing selected (-1) or a refused file: no panel, and `message` says
    // why when there is a reason.
    std::optional<UnitPanel> ChangeOk(int index, std::string& message, const Texts& texts = {});
    // `TestEC` / `TestPC`: the efficiency or the power (kW) of the panel's
    // source at the typed outdoor temperature (for a solar power kind the
    // radiation, W/m²) from its limit curves; a message when the temperature
    // cannot be read.
    std::string TestUnit(const std::string& temperature, bool power) const;

    // The language of the grids' labels and the window's messages.
    void SetTexts(Texts texts);
    // The program's decimal sign, for the figures of the grids and the unit panel.
    void SetDecimalSign(char sign) { sign_ = sign ? sign : '.'; }

private:
    void initGrids();
    void labelGrids();
    Texts texts_;
    char sign_ = '.';
    void nameAndFuelRows(int panel, int block, const PrimärEnergiUnits& u);
    void showGridRows(int panel, int first, int last, bool visible);
    void setCount(int n);
    PrimärEnergiUnits& unit(int n);
    void fillBlock(int panel, int base, const Primärenergi& set, int unit, bool whole);
    void fillTotal(int panel, const Primärenergi& set, bool whole);
    void showSelSys3(const Primärenergi* set);

    Services s_;
    int config_ = -1;
    bool dayAndNight_ = false;
    std::string unitNrText_, selSys3Text_;
    int selSys3_ = 1;
    std::array<ResultGrid, 3> grids_{};
    int generation_ = 0, pending_ = 0, pendingPanel_ = 0, trials_ = 0;
    std::string trialMessage_;
    std::optional<Primärenergi> lastRun_;
    bool sheetWanted_ = false;
    std::optional<std::vector<TrialSheetRow>> sheet_;
    std::vector<std::string> baseEnergyProd_{"Nytt"};
    std::vector<std::filesystem::path> storedFiles_;
};

// The trial of a working set: a copy of the project with `set` as its
// energy-supply set, calculated quietly; the run's set with its energies.
// Empty when the run failed (`message` says why).
std::optional<Primärenergi> CalculateWithSet(const KD7module& project, const Primärenergi& set,
                                             const ShemaGrupp* schedules, std::string& message);

}  // namespace kd7
