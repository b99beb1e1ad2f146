#pragma once
// The options of the regulation check ("BBR beräkningens inställningar"):
// a working copy of the project's check that every control reads from and
// writes to, the controls' state as the window shows it, and the handlers.
//
// The window sets many controls from code, and a control set from code runs
// its own handler when its state changes; `Aktiv` (false while the window
// fills) keeps most handlers from storing. That cascade is made here by
// hand: each Set… below changes one control and, when its state changed,
// runs that control's handler, so which handler runs when is decided here
// and tested, and the window only mirrors `View()` with its signals blocked.
//
// The three requirement lines are formed from the controls (what the user
// sees), not from the working copy; the property-electricity rows show the
// typed figure in the other unit.
#include "base/NumericInput.h"
#include "model/regulation/BBR_Class.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

// What the window knows of the project and its last run besides the check.
struct BBR_OptionsFacts {
    float Bv_Totalyta = 0;                 // m²
    float MaxPower_ElectricKW0 = 0;        // installed electric heating power of the building, kW
    float MaxPower_ElectricKW1 = 0;        // the same for the automatic electric-heating choice, kW
    int SelectedSiteNr = 0;                // 0: no standard-climate site
    std::optional<int> SiteZone;           // the site's regulation zone
    std::array<float, 3> AirFlows{};       // `GetLuftflöde`(0..2), l/s·m²
    float AirFlowDVUT = 0;                 // `GetLuftflöde_DVUT` (the automatic value), l/s·m²
    std::array<float, 3> ItemEnergy{};     // LightPart, AuxPart, ExtraEl of the year, kWh/m²
    bool ItemEnergyKnown = true;           // false: no current run gave them; the rows show "–"
    std::string FactorTip;                 // the authority's factor for the site (`FactorTipText`); empty: hidden
    // The run's check: the limits of the primary-energy editions come from
    // it (they need the run's geographic factor and flows). 0: no run.
    int RunVersion = 0;
    bool RunLimitsKnown = false;           // the run's edition set its limits
    std::array<float, 3> RunEnergy{};      // base limit, area addition, air-flow addition, kWh/m²
    std::array<float, 3> RunPower{};       // base limit, area addition, air-flow addition, kW
    float RunUm = 0;                       // mean U-value limit, W/m²·°C
};

// The check `project` with edition `edition` chosen as the options window
// chooses it (zone and building type follow the edition); nothing when the
// window does not list the edition.
std::optional<BBR_Class> CheckWithEdition(const BBR_Class& project, int edition, const BBR_OptionsFacts& facts,
                                          NumericInputContext numbers);

// The facts of the run's check `run` that the options' requirement lines show.
void SetRunLimits(BBR_OptionsFacts& f, const BBR_Class& run);

// The tip beside the geographic factor for site `name` with the authority's
// factor `f` (999: none given); `nearName` and `nearF` the nearest site with
// a factor, used when `near` is above 0.
std::string FactorTipText(const std::string& name, float f, int near, const std::string& nearName, float nearF,
                          char decimalSign = '.');

// The controls' state; lists with index −1 have no selection.
struct BBR_OptionsView {
    std::vector<std::string> VerCom, ZonCom, BuiCom, AirFlowSel, BEN_val;
    int VerIndex = -1, ZonIndex = -1, BuiIndex = -1, AirFlowIndex = -1, BenIndex = -1;
    bool ZonVisible = false, FactorVisible = false;
    bool ZonAuto = false, ZonAutoEnabled = true;
    bool StorCheck = false, StorEnabled = true, StorCheckAuto = false;
    bool ElCheck = false, ElEnabled = true, ElCheckAuto = false;
    std::string AirFlowVal, AirFlowVal_DVUT, InstalledPower, MyCool, BenVersion, Factor;
    bool AirFlowValEnabled = true, DvutEnabled = true, PowerEnabled = true;
    bool AirflowDVUT_Auto = false, InstalledPower_Auto = false;
    bool BenVersionVisible = false;
    bool FactorRed = false;
    std::string FactorTip;
    bool FactorTipVisible = false;
    int ShareMode = -1;                         // option button chosen, −1 none
    std::array<std::string, 3> ShareText{};     // BuilLightEl, BuilAuxEl, BuilXtraEl
    std::array<std::string, 3> ShareLabel{};    // the row captions of the mode
    std::array<std::string, 3> ShareAct{};      // BuilLightEl_Act …
    std::array<std::string, 3> Requirements{};  // Add_1_desc_Label(0..2)
};

class BBR_OptionsPresenter {
public:
    // `project` is the project's check; the working copy is made of it.
    BBR_OptionsPresenter(const BBR_Class& project, BBR_OptionsFacts facts, NumericInputContext numbers);

    const BBR_OptionsView& View() const { return v_; }
    const BBR_Class& Work() const { return work_; }
    const BBR_OptionsFacts& Facts() const { return facts_; }
    // The BEN window's OK: its inputs replace the working copy's.
    void SetBen(const BEN_Class& ben) { work_.BEN = ben; }
    bool Aktiv() const { return aktiv_; }

    // Fills every control from the working copy (`SetData`).
    void SetData();

    // What the user does; each runs through the same path as a change from code.
    void SetVersionIndex(int i);
    void SetZoneIndex(int i);
    void SetBuildingIndex(int i);
    void SetZonAuto(bool on);
    void SetStorCheck(bool on);
    void SetStorCheckAuto(bool on);
    void SetElCheck(bool on);
    void SetElCheckAuto(bool on);
    void SetAirFlowIndex(int i);
    void SetAirFlowVal(const std::string& t);
    void SetDvutAuto(bool on);
    void SetAirFlowVal_DVUT(const std::string& t);
    void SetPowerAuto(bool on);
    void SetInstalledPower(const std::string& t);
    void SetMyCool(const std::string& t);
    void SetBenIndex(int i);
    void SetBenVersion(const std::string& t);
    void FactorFocused() { editMark_ = "Primärenergifaktor"; }
    void SetFactor(const std::string& t);
    void SetShareMode(int m);
    void SetShareText(int row, const std::string& t);

    // "Hämta standardvärden": the file's fields into the working copy, then
    // the window refills. A message (and nothing changed) when the file is
    // missing, unreadable or cut short; empty when it was read.
    std::string LoadStandard(const std::filesystem::path& file);
    // "Sätt standardvärden": the working copy into the file, written
    // atomically; a message when it could not be written.
    std::string SaveStandard(const std::filesystem::path& file) const;

    static const std::array<const char*, 15>& Editions();
    // The edition list's index for edition number `version`.
    static int EditionIndex(int version);

private:
    void editionChosen(int i);
    void zoneChosen(int i);
    void buildingChosen(int i);
    void zonAutoChanged();
    void storChanged();
    void storAutoChanged();
    void elChanged();
    void elAutoChanged();
    void airFlowChosen(int i);
    void airFlowValChanged();
    void dvutAutoChanged();
    void dvutChanged();
    void powerAutoChanged();
    void powerChanged();
    void coolChanged();
    void benChosen(int i);
    void benVersionChanged();
    void benVisibility();
    void factorChanged();
    void shareModeChosen(int m);
    void shareChanged(int row);
    void setBBRcodes(int code, float area);
    void showRequirements();

    // A control set from code: its handler runs when its state changed.
    void setCheck(bool& box, bool on, void (BBR_OptionsPresenter::*handler)());
    void setText(std::string& box, const std::string& t, void (BBR_OptionsPresenter::*handler)());
    void selectZone(int i);
    void selectBuilding(int i);
    void selectBen(int i);

    double num(std::string t) const { return Global::NumValue(t, numbers_); }
    std::string plain(float x) const;
    std::string f1(double x) const;
    std::string flow(float x) const;
    std::string factor(float x) const;

    const BBR_Class& project_;
    BBR_Class work_;
    BBR_OptionsFacts facts_;
    NumericInputContext numbers_;
    char sign_ = '.';
    BBR_OptionsView v_;
    bool aktiv_ = false;
    std::string editMark_;
};

}  // namespace kd7
