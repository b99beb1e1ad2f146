#pragma once
// The heat-supply editor ("Värmeproduktion", window EnergiTillforsel_2)
// without its window: the working set it edits, the unit shown in the
// detail panel, the unit list and count, unit order, names, edit marks,
// adding a unit, the priority panel and the commit of OK. The window is thin
// over it: it shows what this holds and forwards what the user does.
//
// Names: the model goes by the window's own names (`WorkSet`,
// `CurrentUnitNr`, `ShownUnitNr`, `UnsavedEdits`); the supply classes keep
// theirs. The one table of names between them:
//   NrOf            -> Primärenergi::UnitNr
//   NrOfInUse       -> Primärenergi::NrOfUnits
//   SystemType      -> PrimärEnergiUnits::Heater_Nr (UnitKind)
//   EditSet         -> WorkSet
//   CurrentUnitIndex-> CurrentUnitNr - 1
//   LoadedUnitIndex -> ShownUnitNr - 1
//   UnitEdited      -> UnsavedEdits
//   SetEdit(control, colour, flag) -> SetEdit(field)
//
// Indices: level 1..3 (priority), use 1 radiators, 2 ventilation, 3 hot water.
#include "base/Texts.h"
#include "model/supply/HeatPumpBuildingDemand.h"
#include "model/supply/Primarenergi.h"
#include "platform/UserDialogs.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kd7 {

class PrimEnergyData;
class HeatPartInsert;

// The line a list of `count` lines selects for `index` (`SafeSetList`):
// the index itself below the count (-1 and below: no line), otherwise the
// last line; -1 (nothing selected) for an empty list.
int SafeSetList(int count, int index);

// The COP input kinds the store knows (lines of the COP menu).
inline constexpr int kLastCopInputKind = 7;

// Work mode of a unit (option buttons WorkMode 0..3) from and to `Connect`.
int WorkModeOfConnect(int connect);
std::int16_t ConnectOfWorkMode(int mode);

// What the priority panel reads of the unit.
struct PriorityUnit {
    int DoRad = 1, DoVent = 1, DoWater = 1;
    int SystemType = 0;          // 14: solar cells
    bool solarCollector = false;  // the power menu shows its collector line
};

// The priority panel: the work mode, the nine boxes of three levels, which
// of them can be changed, which levels and day-accumulation boxes show.
struct PriorityPanel {
    int mode = 1;  // CurrentWorkMode 0..3
    std::array<std::array<int, 3>, 3> box{};        // [level-1][use-1], 0 or 1
    std::array<std::array<bool, 3>, 3> enabled{};   // [level-1][use-1]
    std::array<bool, 3> levelVisible{true, false, false};
    std::array<int, 3> dayAcc{};  // ticked, 0 or 1
    std::array<bool, 3> dayAccVisible{true, true, true};
    std::array<bool, 3> dayAccEnabled{true, true, true};
    std::array<int, 3> dayAccText{5367, 5369, 5366};  // language text of each day-accumulation box
    int useOneText = 5431;        // caption of the radiator box of every row
    bool useTwoVisible = true;    // the ventilation box of every row
    bool offImage = false;        // the unit is switched off
    int infoText = 0;             // language text of the information label; 0 none
    bool pictureX = false;        // the limited-source inputs
    bool solarCells = false;      // the solar-cell use panel
    std::array<bool, 2> split{};    // markers beside levels 1 and 2: remaining uses go on
    std::array<bool, 3> noSplit{};  // markers: nothing goes on

    int& Box(int level, int use) { return box.at(level - 1).at(use - 1); }
    int Box(int level, int use) const { return box.at(level - 1).at(use - 1); }
    bool Enabled(int level, int use) const { return enabled.at(level - 1).at(use - 1); }
};

// Brings the panel into its consistent state for the unit, the work mode and
// the present boxes (`PriorSet`).
void PriorSet(PriorityPanel& panel, const PriorityUnit& unit);
// A box ticked by the user: the same use is cleared on the other levels
// first (a use is served at one level), then the panel is made consistent.
void PriorTicked(PriorityPanel& panel, const PriorityUnit& unit, int level, int use, bool on);

// One row of the detail table (rows 1..12).
struct DetailRow {
    bool shown = false;
    std::string label, value, unit;
    bool enabled = true;
};

// What the four value menus of the detail panel show. Menu lines are the
// entry numbers of their base-data blocks (line k is entry k).
struct ValueMenuView {
    int copLine = 0, powerLine = 0, fuelLine = 0, sysTempLine = 0;
    std::array<DetailRow, 12> rows{};  // rows 1..12 at 0..11
    bool copPicture = false;           // the heat-pump COP picture
    // Power menu: 1 unlimited production, 2 limited power, 3 solar collector.
    int powerView = 1;
    int powerLabel = 5429;             // language text of the power label
    std::string limitedPower;          // the limit as text (view 2)
    bool inputTypeFrame = false;       // a heat pump's power input type (view 2)
    int inputType = 0;
    std::string inputTypeData = "1";
    bool sourceChecks = false;         // the source-limit boxes
    int collectorText = 5440;          // the collector's caption (view 3)
    // A solar-cell unit's collector view: all the electricity counts (export or storage).
    bool sellElVisible = false, sellEl = false;
    // Fuel menu: line 0 no bought fuel.
    bool noFuel = false;
    bool pricesVisible = false;
    std::string fuelName, fuelShortName, fuelPrice, fuelEnergy;
    std::string fuelCO2;  // kg CO2 per kWh of the fuel
    int fuelSortLine = -1;              // line of the unit's sort in the sort list
    bool fuelEnergyVisible = false;     // shown once the sort list is clicked
    std::string energyCaption, priceCaption;
    // The tariff option: 0 fixed price, 1 "Effekttaxa I", 2 "Effekttaxa II".
    int tariffOption = 0;
    // System-temperature menu: the diagram for lines 0 and 3..6.
    bool sysTempDiagram = false;

    // A heat pump's COP input (boxes InputSelector_Check 0 by temperature,
    // 1 by power) and the captions of its diagram.
    bool inputSelectorsVisible = false;
    std::array<bool, 2> inputSelector{true, false};
    bool combinedDiagram = false;       // both boxes: HPtext 43..50 shown
    int yAxisText = 5485;
    int brineLabel1Text = 1058;
    int brineLabel5Text = 0;            // 0: "Min temp"
    bool testOnBuilding = true;         // VPTest2(0)
    // The two source-power options and their fields.
    bool sourcePowerChecked = false, exhaustAirChecked = false;
    bool sourcePowerFields = false, exhaustAirFields = false, prodHeat = false;
    std::string sourcePowerWinter, sourcePowerSummer, airFlowPart, exhaustTemp;
    // The collector (power view 3).
    std::string solarArea, direction, inclination;
    std::string capitalCost, lifeTime;  // kr, years (filed with the unit)
    int shieldLine = 0;  // horizon shading: 0 none, 1 the building's horizon, 2 the collector's own
};

// The solar-cell rows (rows 0..13: two export flags, then one priority per
// consumer of the cells' electricity; rows 8..10 are the heat uses, given
// for all electrically driven units or per unit through the `SolarUse` line).
struct SolarCellRows {
    static constexpr int kRows = 14;
    bool visible = false;  // a solar-cell unit
    std::array<bool, kRows> ticked{};
    std::array<std::string, kRows> prior{};
    std::vector<std::string> useLines;  // line 0 all units, line k unit k
    int useLine = 0;
    int warnText = 0;  // 0: all units, 1: single units
    // `SolarUseTable`: row k 0 all units, 1..25 unit k; columns radiators, ventilation, hot water.
    std::array<std::array<int, 3>, 26> table{};
};

// The estimate table of a collector or solar-cell unit (rows 0..9: value
// texts, "-" where nothing is computed; row 7's caption text 3007 for a
// collector, 3006 for solar cells, whose loss and net rows 3, 6, 8, 9 hide).
struct SolarEstimateView {
    std::array<std::string, 10> value{"-", "-", "-", "-", "-", "-", "-", "-", "-", "-"};
    std::array<bool, 10> rowVisible{true, true, true, true, true, true, true, true, true, true};
    int row7Text = 3007;
    bool visible = false;  // the power view shows the collector
};

// One line of the fuel chooser: the fuel record of the base data and its name.
struct FuelChoiceLine {
    int fuel = 0;
    std::string name;
};

// What a power-limited heat pump can give (`DescribePower`). The COP is
// the highest of the reference COP and the four COP points; the source
// limits give the heat the source allows at that COP.
struct PowerDescription {
    double highestCop = 0, compressorPower = 0, heatPower = 0;
    double winterSourceHeat = 0, summerSourceHeat = 0;
    std::vector<std::pair<int, double>> sourceLines;  // language text, source heat
};
// `compressorInput`: the limit is the compressor's power (input type 0);
// `sourceLimited`: the source-limit box is ticked.
PowerDescription DescribePower(const PrimärEnergiUnits& u, bool compressorInput, bool sourceLimited);
// The figures with one decimal in the given decimal sign.
std::string PowerDescriptionText(const PowerDescription& d, const kd7::Texts& text, char decimalSign = '.');

// The monthly operation chart: the share of each month (1 full, 0 off) as
// bars over the twelve months, with its captions.
struct MonthUsageChart {
    std::array<double, 12> percent{};  // 0..100
    std::string title;                 // "Drift av <the unit's name>"
    std::array<std::string, 12> months{};
};
MonthUsageChart DrawMonthUsage(const PrimärEnergiUnits& u, const kd7::Texts& texts = {});

class HeatSupplyEditor {
public:
    static constexpr int kMaxUnits = 25;
    static constexpr int kMaxEditMarks = 255;

    struct Services {
        UserDialogs& ui;
        kd7::Texts text;  // language text by number
        const PrimEnergyData* base = nullptr;  // the heat-plant base data; none: no kinds to add
        bool debugMode = false;                // DebugFlag at opening
        std::string decimalSign = ",";         // the computer's decimal sign, for the numbers shown
        std::string currency = "kr";           // the money unit of the price caption
        // The yield estimate of a solar collector (`solarCells` false) or
        // solar-cell unit on this building, from the last calculation: the
        // ten result texts, false when there is nothing to estimate from.
        std::function<bool(const PrimärEnergiUnits&, bool solarCells, std::array<std::string, 10>&)> solarEstimate{};
        // The building's demand of the last calculation for the heat-pump
        // test on the building; nothing when not calculated.
        std::function<std::optional<HeatPumpBuildingDemand>()> buildingDemand{};
        // The program's project folder, where unit files are looked for and
        // which remembers the folder of the last one chosen.
        std::filesystem::path projectFolder{};
        std::function<void(const std::filesystem::path&)> rememberFolder{};
    };

    explicit HeatSupplyEditor(Services services);

    // ---- opening and closing ----
    // Copies `source` into the working set; a set without units gets one new
    // default unit. The last unit is shown.
    void Open(const Primärenergi& source);
    // OK: stores the current unit (asking first when it has unsaved edits),
    // then writes the working units into `target`. False (target unchanged)
    // when the count leaves no unit.
    bool Commit(Primärenergi& target);

    // ---- the working state ----
    Primärenergi WorkSet;
    PrimärEnergiUnits CurrentUnit;
    int CurrentUnitNr = 1;
    int ShownUnitNr = -99;
    bool UnsavedEdits = false;
    bool FormReady = false;
    std::string FocusField;
    PriorityPanel Priorities;

    // ---- the unit list and the count ----
    const std::vector<std::string>& Lines() const { return lines_; }
    int ListIndex() const { return listIndex_; }
    const std::string& CountText() const { return countText_; }
    bool ListVisible() const { return listVisible_; }
    bool AddUnitVisible() const { return addVisible_; }
    bool SubUnitVisible() const { return subVisible_; }
    bool MoveUpVisible() const { return moveUpVisible_; }
    bool MoveDownVisible() const { return moveDownVisible_; }

    // NrOfUnits typed (Change): the list follows a count of 1..25.
    void CountChanged(const std::string& text);
    // NrOfUnits left: below 0 and above 25 are corrected with a message.
    void CountLeft();
    // A line of the list chosen (SelectSystem Click).
    void Select(int index);
    // The selected unit one step up or down in the priority order.
    void MoveUp();
    void MoveDown();
    // Removes the selected unit (SubUnit); the list keeps at least one.
    void SubUnit();

    // ---- the detail panel ----
    // The name typed (HeaterName Change); `focused` while the user types in it.
    void NameChanged(const std::string& text, bool focused);
    const std::string& NameText() const { return nameText_; }
    // The efficiency (detail row 1 of COP lines 0..2): typed, and left.
    void EfficiencyChanged(const std::string& text);
    void EfficiencyLeft();
    const std::string& EfficiencyText() const { return efficiencyText_; }

    // ---- the value menus ----
    // Lines of the COP, power, fuel and system-temperature menus.
    std::vector<std::string> CopLines() const;
    std::vector<std::string> PowerLines() const;
    std::vector<std::string> FuelLines() const;
    std::vector<std::string> SysTempLines() const;
    // A menu line chosen; `user` when the user chose it (stores the line in
    // the unit and marks the menu), otherwise a redraw that writes nothing.
    void CopMenuChosen(int line, bool user);
    void PowerMenuChosen(int line, bool user);
    void FuelMenuChosen(int line, bool user);
    void SysTempMenuChosen(int line, bool user);
    const ValueMenuView& Menus() const { return menus_; }
    // ---- the heat-pump value boxes HPtext(0..50) ----
    static constexpr int kHPBoxes = 51;
    // Whether box k holds a value of the unit (27..42 hold none).
    static bool HPBoxMapped(int k);
    // Writes the unit's values into every box (`Print_HPtext_AllData`).
    void Print_HPtext_AllData();
    // Reads box k, or every box, into the unit (`Read_HPtext_UnoData`, `Read_HPtext_AllData`).
    void Read_HPtext_UnoData(int k);
    void Read_HPtext_AllData();
    const std::string& HPText(int k) const { return hpText_.at(static_cast<std::size_t>(k)); }
    // A box typed: the value goes into the unit at once, and the box is marked.
    void HPTextTyped(int k, const std::string& text);
    // A box left: a number its value cannot hold is told and the value shown again.
    void HPTextLeft(int k);

    // ---- the fuel of the unit (PropertySimple) ----
    // `user`: typed by the user; what the form fills in stores nothing.
    void FuelNameChanged(const std::string& text, bool user);
    void FuelShortNameChanged(const std::string& text, bool user);
    void FuelPriceChanged(const std::string& text, bool user);
    void FuelEnergyChanged(const std::string& text, bool user);
    // The fuel's CO2 factor (kg/kWh), kept in the unit as typed.
    void FuelCO2Changed(const std::string& text, bool user);
    // The energy sorts of the base data (line k is entry k).
    std::vector<std::string> FuelSortLines() const;
    // A sort line chosen: the sort's text is stored when the user chose it;
    // the energy field shows and the captions follow in every case.
    void FuelSortChosen(int line, bool user);

    // "Använd egna data" (`UseOwnFuelName`): the user's click stores the
    // unit's own-fuel-data flag and marks the box; a change the form makes
    // stores and marks nothing.
    void UseOwnFuelClicked(bool on, bool user);
    bool UseOwnFuel() const { return CurrentUnit.UseOwnFuel != 0; }

    // ---- the fuel chooser (SelectFuel) ----
    // The base data's fuels: every one with `showAll`, otherwise those whose
    // menu number lies within the fuel count (the others are set apart).
    std::vector<FuelChoiceLine> FuelChooserLines(bool showAll) const;
    // The help line of a fuel: name, short name, sort, energy and price.
    std::string FuelChooserHelp(int fuel) const;
    // "Välj": the fuel's name, short name, sort, energy content, CO2 and
    // price into the unit, each marked. False (nothing changed) for a fuel
    // the base data does not hold. Cancelling the chooser changes nothing.
    bool FuelChooserSelect(int fuel);

    // ---- the collector and solar-cell estimate ----
    // Computes the table from a copy of the unit (`TestSolarcolectorkn`);
    // the unit itself is not changed. Run by the collector inputs and `Update`.
    void TestSolarcolectorkn();
    const SolarEstimateView& SolarEstimate() const { return estimate_; }
    // The collector inputs of the unit on a copy with the collector's
    // power kind (`SolarInputsToUnit`): what the estimate and the data sheet use.
    PrimärEnergiUnits SolarInputsToUnit() const;

    // ---- solar cells ----
    SolarCellRows SolarCells;
    // Fills the rows from the unit (`SetAllSolar`); stores nothing.
    void SetAllSolar();
    // A row's box clicked (rows 2..13 give priority 1 or 0; box 1 follows box 0).
    void SolarCellClicked(int row, bool on);
    // A row's priority typed: the box follows the number.
    void SolarCellPriorityTyped(int row, const std::string& text);
    // A `SolarUse` line chosen: rows 8..10 show that line of the table.
    void SolarUseChosen(int line);

    // ---- power limits (power view 2) ----
    // `user`: typed by the user (the field has the focus); otherwise the
    // form filled it, which stores nothing.
    void LimitedPowerChanged(const std::string& text, bool user);
    void LimitedPowerLeft();
    void InputTypeChosen(int type);  // LimetedPowerInputType 0/1
    void InputTypeDataChanged(const std::string& text, bool user);
    void SourcePowerChanged(bool summer, const std::string& text, bool user);  // _s / _v
    void SourcePowerClicked(bool on);  // LimetedSourcePower
    void ExhaustAirClicked(bool on);   // ExaustAirEnergyMax
    void SellElClicked(bool on);       // SellEl
    // Stored on every change, also when the form fills them.
    void AirFlowPartChanged(const std::string& text);
    void ExhaustTempChanged(const std::string& text);
    // A COP input box released with its new state (0 temperature, 1 power).
    void InputSelectorReleased(int box, bool ticked);

    // ---- the collector (power view 3) ----
    void SolarAreaChanged(const std::string& text, bool user);
    void CapitalCostChanged(const std::string& text);
    void LifeTimeChanged(const std::string& text);
    void DirectionChanged(const std::string& text, bool user);
    void InclinationChanged(const std::string& text, bool user);
    // Left: the field shows what was stored (a number it could not hold is told).
    void CollectorFieldLeft();
    // The horizon shading chosen (`Sheild`); only once the form is ready.
    void ShieldChosen(int line);
    // "Ange" (the collector's own horizon) stands by line 2.
    bool ShieldSetVisible() const { return menus_.shieldLine == 2; }

    // A detail row typed (1..12) and left: stored at once into the value the row shows.
    void DetailRowTyped(int row, const std::string& text);
    void DetailRowLeft(int row);
    // Work mode chosen (WorkMode Click) and a priority box changed by the user.
    void WorkModeChosen(int mode);
    void PriorityClicked(int level, int use, bool on);
    void DayAccClicked(int use, bool on);

    // ---- operation by month, day and week ----
    // The box of month 1..12 in per cent of full operation.
    std::string MonthUsageText(int month) const;
    // A month box changed; only the user's typing (`user`) stores the
    // share (50 -> 0.5) into the unit at once. Outside 0..100 or not a
    // number: nothing is stored, and leaving the box tells.
    void MonthUsageChanged(int month, const std::string& text, bool user);
    // Left: a refused value is told and the box shows what is stored.
    void MonthUsageLeft(int month);
    // The day-split and weekday/weekend boxes; the properties button is live
    // when either is ticked.
    bool DaySplit = false, WeekSplit = false;
    void DaySplitClicked(bool on);
    void WeekSplitClicked(bool on);
    bool SplitPropertiesEnabled() const { return DaySplit || WeekSplit; }
    // The caption of ProdHeat for the unit as the panel shows it.
    std::string PowerDescriptionCaption() const;
    // A heater type chosen in the list; `user` when the user chose it (a
    // selection made by the form loads nothing). Asks, and on Yes loads the
    // type's standard values into the unit. Entry 0 is no type: entry 1.
    void HeaterTypeChosen(int index, bool user);
    // The price form: 0 fixed price, 1 and 2 the power tariffs.
    void TariffChosen(int option);
    bool TariffButtonVisible() const { return menus_.tariffOption != 0; }
    // The tariff window closed with OK on the unit's price: the unit is
    // edited, and the option shows the tariff the window left chosen.
    void TariffEdited();
    // The heater type shown: index into the heater list, -1 when none.
    int HeaterTypeIndex() const { return heaterIndex_; }
    std::vector<std::string> HeaterTypes() const;
    PriorityUnit PriorityUnitOf() const;

    // Shows CurrentUnit in the panel (`Update`); changes no unit field and marks nothing.
    void Update();
    // Stores the panel into CurrentUnit and the working set (`SaveEdits`).
    // A COP input kind outside 0..7 is told and nothing of the unit
    // reaches the working set: false.
    bool SaveEdits();
    // Throws the current unit's edits away (`DisscardEdits`).
    void DiscardEdits();
    // Asks whether pending edits are stored (`Check_HitchUnit`).
    void Check_HitchUnit();
    // False, with the user told, when a typed detail value is out of its range.
    bool TypedValuesAccepted() const;

    // ---- edit marks ----
    // Marks a field as edited (`SetEdit`): remembered once, in order.
    void SetEdit(const std::string& field);
    const std::vector<std::string>& EditMarks() const { return marks_; }
    bool Marked(const std::string& field) const;
    void ResetAllEditMarks() { marks_.clear(); }

    // ---- unit files: .huu one unit, .hsu the working set ----
    // Each asks what it must (replace the unit? store pending edits?), lets
    // the user choose the file and reads or writes it whole. Loading changes
    // only the working set; a refused file is told and changes nothing.
    // False when nothing was read or written.
    bool LoadUnitFile();
    bool LoadSetFile();
    bool SaveUnitFile();
    bool SaveSetFile();
    std::filesystem::path FileFolder;  // the folder of the last file chosen
    // The last chosen folder becomes the program's project folder.
    void RememberFolder() const;

    // ---- adding a unit ----
    // Opens the panel for a new unit; false (with a message) at 24 units.
    bool OpenAddPanel();
    bool AddPanelVisible() const { return addPanel_; }
    void CancelAddPanel() { addPanel_ = false; }
    // Kind line chosen (proposes a name until one is typed), name typed,
    // position chosen: the line of the existing unit and before or after it.
    void NewKindChosen(int line);
    void NewNameTyped(const std::string& text);
    void NewPlaceChosen(int line, bool before);
    int NewKindLine() const { return newKind_; }
    const std::string& NewName() const { return newName_; }
    int NewPlaceLine() const { return newPlace_; }
    bool NewBefore() const { return newBefore_; }
    // Inserts the new unit and shows it; false (with a message) at 25 units.
    bool ConfirmAdd();

    // ---- heating-system parts ----
    // Before a part dialog works on the working set: pending edits are
    // stored or dropped (asked) and the set's count is the listed count.
    void PrepareForParts();
    // A part inserted into the working set by the insert dialog: the list
    // and the count follow and the part is shown. False: nothing changed.
    bool InsertPart(const HeatPartInsert& insert);

private:
    std::string text(int n) const;
    void rebuildList();
    void refreshButtons();
    void showUnit();
    void loadPanelFromUnit();
    void storePanelIntoUnit(PrimärEnergiUnits& u) const;
    void priorSet();
    float* rowTarget(int row);
    std::vector<std::string> blockLines(int block) const;
    bool storeTyped(const std::string& text, float& target);
    bool storeTyped(const std::string& text, std::int16_t& target);
    void showInputMode();
    void sourceSetRest();
    void showCollector();
    void fuelCaptions();
    void storeSolarCells();
    void solarRowFrom(int value, int row);
    std::optional<std::filesystem::path> chooseUnitFile(bool save, const char* extension);
    bool readFileBytes(const std::filesystem::path& path, std::vector<std::uint8_t>& out);
    bool refused(int fault, const std::filesystem::path& path);
    bool askStoreBeforeSaving();
    bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
    // A month box's text as typed, while it is being typed for the shown unit.
    std::array<std::optional<std::string>, 12> monthTyped_{};
    int monthTypedUnit_ = -1;
    std::string pendingBad_;  // a typed text that could not be stored, told on leaving

    ValueMenuView menus_;
    SolarEstimateView estimate_;
    std::array<std::string, 12> rowTexts_{};
    std::array<std::string, kHPBoxes> hpText_{};

    Services s_;
    std::vector<std::string> lines_;
    int listIndex_ = -1;
    std::string countText_ = "1";
    bool listVisible_ = false, addVisible_ = true, subVisible_ = false;
    bool moveUpVisible_ = false, moveDownVisible_ = false;
    std::string nameText_;
    std::string efficiencyText_;
    int heaterIndex_ = -1;
    std::vector<std::string> marks_;
    bool addPanel_ = false;
    int newKind_ = 0;
    std::string newName_;
    bool newNameEdited_ = false;
    int newPlace_ = 0;
    bool newBefore_ = true;
};

}  // namespace kd7
