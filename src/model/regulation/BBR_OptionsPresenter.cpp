#include "model/regulation/BBR_OptionsPresenter.h"

#include "base/FormatPattern.h"
#include "base/UnitTexts.h"
#include "model/regulation/BBR22.h"
#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/WordedError.h"

#include <cmath>
#include <memory>

namespace kd7 {

namespace {
// An item's energy no current run has given.
constexpr const char* kNoEnergy = "–";
}  // namespace

namespace {

constexpr std::array<const char*, 4> kAirFlowItems = {
    "medelflöde under uppvärmningsperiod", "medelflöde när värme aktivt behöver tillföras",
    "medelflöde vid uppvärmningsbehov", "matat in eget värde"};

constexpr std::array<const char*, 2> kBenItems = {"Egna val av data, ej alltid BEN",
                                                  "Krav på indata enligt BEN skall matas in"};

constexpr std::array<std::array<const char*, 3>, 2> kShareLabels = {{
    {"Fastighetsbelysning [kWh/m²,år]", "Fastighets-maskinel [kWh/m²,år]", "Extra fastighetsel [kWh/m²,år]"},
    {"Andel av belysning är fastighetsel [%]", "Andel av maskinel är fastighetsel [%]",
     "Andel av extrael är fastighetsel [%]"},
}};

float& absoluteField(BBR_Class& c, int row) {
    return row == 0 ? c.Fastighetsel_Belysning : row == 1 ? c.Fastighetsel_Maskiner : c.Fastighetsel_Extra;
}
float& shareField(BBR_Class& c, int row) {
    return row == 0 ? c.Fastighetsel_Belysning_Andel : row == 1 ? c.Fastighetsel_Maskiner_Andel : c.Fastighetsel_Extra_Andel;
}

std::int16_t toInt16(double x) {
    if (!(x > -32768.5)) return -32768;
    if (x > 32767.5) return 32767;
    return static_cast<std::int16_t>(std::lround(x));
}

}  // namespace

std::string FactorTipText(const std::string& name, float f, int near, const std::string& nearName, float nearF,
                          char d) {
    if (f != 999.0f) return "Orten:" + name + " har enligt boverket faktor:" + GeneralText(f, d);
    if (near > 0)
        return "Boverket har ej angivit faktor för orten " + name + "\rnärmaste ort med angiven faktor är:" + nearName +
               " med faktor:" + GeneralText(nearF, d);
    return "Orten:" + name + " har ej angiven faktor av Boverket.";
}

// The editions after 29 follow it, so that the stored index of an older
// project still names its edition, and a project of 30 to 33 opened here
// keeps its edition when Ok is pressed.
const std::array<const char*, 15>& BBR_OptionsPresenter::Editions() {
    static const std::array<const char*, 15> kEditions = {
        "SVERIGE BBR 16 (2010)", "SVERIGE BBR 19 (2011)", "SVERIGE BBR 20 (2013)", "SVERIGE BBR 21 (2014)",
        "SVERIGE BBR 22 (2015)", "SVERIGE BBR 24 (2016)", "SVERIGE BBR 25 (2017)", "SVERIGE BBR 26 (2018)",
        "SVERIGE BBR 27 (2019)", "SVERIGE BBR 28 (2019)", "SVERIGE BBR 29 (2020)", "SVERIGE BBR 30 (2021)",
        "SVERIGE BBR 31 (2022)", "SVERIGE BBR 32 (2023)", "SVERIGE BBR 33 (2024)"};
    return kEditions;
}

std::optional<BBR_Class> CheckWithEdition(const BBR_Class& project, int edition, const BBR_OptionsFacts& facts,
                                          NumericInputContext numbers) {
    const int index = BBR_OptionsPresenter::EditionIndex(edition);
    if (BBR_Class::Get_BBR_VersionfromText(BBR_OptionsPresenter::Editions().at(static_cast<std::size_t>(index))) != edition)
        return std::nullopt;
    BBR_OptionsPresenter p(project, facts, std::move(numbers));
    p.SetData();
    p.SetVersionIndex(index);
    return p.Work();
}

int BBR_OptionsPresenter::EditionIndex(int version) {
    if (version < 19) return 0;
    if (version <= 21) return version - 18;
    if (version <= 23) return 4;
    if (version <= 28) return version - 19;
    if (version <= 33) return version - 19;
    return 14;
}

BBR_OptionsPresenter::BBR_OptionsPresenter(const BBR_Class& project, BBR_OptionsFacts facts,
                                           NumericInputContext numbers)
    : project_(project), work_(project), facts_(facts), numbers_(std::move(numbers)) {
    sign_ = numbers_.decimalSign.empty() ? '.' : numbers_.decimalSign[0];
}

// A value of the user's, to the hundredth at most: an own value that took
// over a worked-out one (0.3541667) reads as the figure it stands for.
std::string BBR_OptionsPresenter::plain(float x) const {
    const double v = static_cast<double>(x);
    return GeneralText(std::isfinite(v) && std::fabs(v) < 1e12 ? std::round(v * 100.0) / 100.0 : v, sign_);
}
std::string BBR_OptionsPresenter::f1(double x) const { return FormatPattern(x, "0.0", sign_); }
// An air flow the program works out, in l/s per m²: hundredths.
std::string BBR_OptionsPresenter::flow(float x) const { return FormatPattern(x, "0.00", sign_); }
// The geographic factor to the hundredth, a tenth written with one decimal
// ("1.0", "0.9", "1.45"); the marker that takes the factor from the site is
// the factor 1 the check then uses.
std::string BBR_OptionsPresenter::factor(float x) const {
    std::string t = FormatPattern(x == 1.0001f ? 1.0f : x, "0.00", sign_);
    if (t.size() > 1 && t.back() == '0') t.pop_back();
    return t;
}

void BBR_OptionsPresenter::setCheck(bool& box, bool on, void (BBR_OptionsPresenter::*handler)()) {
    if (box == on) return;
    box = on;
    (this->*handler)();
}

void BBR_OptionsPresenter::setText(std::string& box, const std::string& t, void (BBR_OptionsPresenter::*handler)()) {
    if (box == t) return;
    box = t;
    (this->*handler)();
}

// ---- filling ----

void BBR_OptionsPresenter::SetData() {
    setText(v_.BenVersion, plain(work_.BenVersion), &BBR_OptionsPresenter::benVersionChanged);
    v_.BEN_val.assign(kBenItems.begin(), kBenItems.end());
    v_.BenIndex = -1;
    selectBen(work_.BenVersion >= 1 ? 1 : 0);
    v_.BenVersionVisible = work_.BenVersion >= 1;
    v_.FactorTipVisible = facts_.SelectedSiteNr > 0 && !facts_.FactorTip.empty();
    v_.FactorTip = facts_.FactorTip;
    setText(v_.Factor, factor(work_.Primärenergifaktor_Ort), &BBR_OptionsPresenter::factorChanged);
    aktiv_ = false;

    v_.VerCom.assign(Editions().begin(), Editions().end());
    v_.VerIndex = -1;
    SetVersionIndex(EditionIndex(work_.Version));
    // Once more with `Aktiv` on, so that the zone and building type shown are stored.
    editionChosen(v_.VerIndex);

    setCheck(v_.ElCheck, work_.ElUppvärmt != 0, &BBR_OptionsPresenter::elChanged);
    setCheck(v_.ElCheckAuto, work_.ElUppvärmt_Auto != 0, &BBR_OptionsPresenter::elAutoChanged);
    setCheck(v_.StorCheck, work_.NormalStorlek != 0, &BBR_OptionsPresenter::storChanged);
    setCheck(v_.StorCheckAuto, work_.NormalStorlek_Auto != 0, &BBR_OptionsPresenter::storAutoChanged);

    SetShareMode(work_.Fastighetsel_Sort == 1 ? 1 : 0);

    v_.AirFlowSel.assign(kAirFlowItems.begin(), kAirFlowItems.end());
    v_.AirFlowIndex = -1;
    const int typ = work_.Luftflöde_Typ >= 0 && work_.Luftflöde_Typ <= 3 ? work_.Luftflöde_Typ : 0;
    SetAirFlowIndex(typ);
    airFlowChosen(typ);

    setCheck(v_.AirflowDVUT_Auto, work_.Luftflöde_DVUT_Auto != 0, &BBR_OptionsPresenter::dvutAutoChanged);
    dvutAutoChanged();
    setCheck(v_.InstalledPower_Auto, work_.Effekt_MaxInstallerad_Auto != 0, &BBR_OptionsPresenter::powerAutoChanged);
    powerAutoChanged();

    for (int r = 0; r < 3; ++r)
        v_.ShareAct[static_cast<std::size_t>(r)] =
            facts_.ItemEnergyKnown ? FormatPattern(facts_.ItemEnergy[static_cast<std::size_t>(r)], "0", sign_)
                                   : std::string(kNoEnergy);
    setText(v_.MyCool, plain(work_.Frikyla_ÄrVärde), &BBR_OptionsPresenter::coolChanged);
    aktiv_ = true;
}

// ---- edition, zone, building type ----

void BBR_OptionsPresenter::SetVersionIndex(int i) {
    if (i < 0 || i >= static_cast<int>(v_.VerCom.size()) || i == v_.VerIndex) return;
    v_.VerIndex = i;
    editionChosen(i);
}

void BBR_OptionsPresenter::editionChosen(int i) {
    if (i < 0) return;
    const std::string text = v_.VerCom.at(static_cast<std::size_t>(i));
    // What the edition left behind decides what the new one starts from:
    // whether its zone came from the site, and its list of building types.
    const bool zoneFromSite = work_.Version >= 22 && work_.Zon_Auto == 1;
    const int typesBefore = work_.BuildNr();
    work_.Version_Index = static_cast<std::int16_t>(i);
    work_.SET_BBR_VersionfromText(text, numbers_.ui);
    work_.Version = BBR_Class::Get_BBR_VersionfromText(text);

    if (work_.Version < 22) {
        setCheck(v_.ZonAuto, false, &BBR_OptionsPresenter::zonAutoChanged);
        v_.ZonAutoEnabled = false;
    } else {
        setCheck(v_.ZonAuto, work_.Zon_Auto != 0, &BBR_OptionsPresenter::zonAutoChanged);
        v_.ZonAutoEnabled = true;
    }

    v_.ZonCom.clear();
    v_.ZonIndex = -1;
    // An edition whose rules the program does not hold (25 to 28) answers
    // with an unbounded zone count; it gets no list, as its zones are hidden.
    const int maxZon = work_.VERSIONSDATA().HasRules() ? work_.VERSIONSDATA().MaxZon() : 0;
    if (maxZon >= 2) {
        for (int z = 1; z <= maxZon; ++z) v_.ZonCom.push_back(work_.ZonNamn(z));
        int sel = work_.zon - 1;
        // The site's zone: of a standard-climate site, or the one its climate file gives.
        if (v_.ZonAuto && facts_.SiteZone) sel = *facts_.SiteZone - 1;
        // An edition that never takes the zone from the site starts from the
        // zone the site gave the edition left (zone I would judge a southern
        // site by the northern limits); the user may then choose another.
        // Zone IV of the later map lies in the older maps' zone III.
        else if (zoneFromSite && work_.Version < 22 && facts_.SiteZone) sel = *facts_.SiteZone - 1;
        // A zone outside the edition's list takes the nearest end of it.
        if (sel >= maxZon) sel = maxZon - 1;
        if (sel < 0) sel = 0;
        selectZone(sel);
    }

    v_.BuiCom.clear();
    v_.BuiIndex = -1;
    const int types = work_.BuildNr();
    for (int b = 1; b <= types; ++b) v_.BuiCom.push_back(work_.BuildNamn(b));
    int building = work_.Byggnads_Index;
    // Edition 16 lists "Bostad" and "Lokal", the others "Småhus",
    // "Flerbostadshus" and "Lokal": the building keeps its kind across the
    // lists (a multi-dwelling building is no "Lokal" under 16, nor its
    // "Lokal" a multi-dwelling building under 19).
    if (typesBefore == 3 && types == 2) building = building == 2 ? 1 : 0;
    else if (typesBefore == 2 && types == 3) {
        const bool projectDwelling = project_.BuildNr() == 3 && (project_.Byggnads_Index == 0 || project_.Byggnads_Index == 1);
        building = building >= 1 ? 2 : projectDwelling ? project_.Byggnads_Index : 0;
    }
    if (types > 0) selectBuilding(building >= 0 && building < types ? building : types - 1);

    v_.ZonVisible = work_.Version < 25;
    v_.FactorVisible = work_.Version > 24;
    setBBRcodes(v_.BuiIndex + 1, facts_.Bv_Totalyta);
    aktiv_ = true;
}

void BBR_OptionsPresenter::SetZoneIndex(int i) {
    if (i < 0 || i >= static_cast<int>(v_.ZonCom.size())) return;
    selectZone(i);
}
void BBR_OptionsPresenter::selectZone(int i) {
    if (i == v_.ZonIndex) return;
    v_.ZonIndex = i;
    zoneChosen(i);
}
void BBR_OptionsPresenter::zoneChosen(int i) {
    if (aktiv_) work_.zon = static_cast<std::int16_t>(i + 1);
    showRequirements();
}

void BBR_OptionsPresenter::SetBuildingIndex(int i) {
    if (i < 0 || i >= static_cast<int>(v_.BuiCom.size())) return;
    selectBuilding(i);
}
void BBR_OptionsPresenter::selectBuilding(int i) {
    if (i == v_.BuiIndex) return;
    v_.BuiIndex = i;
    buildingChosen(i);
}
void BBR_OptionsPresenter::buildingChosen(int i) {
    if (aktiv_) work_.Byggnads_Index = static_cast<std::int16_t>(i);
    showRequirements();
}

void BBR_OptionsPresenter::SetZonAuto(bool on) {
    if (v_.ZonAutoEnabled) setCheck(v_.ZonAuto, on, &BBR_OptionsPresenter::zonAutoChanged);
}
void BBR_OptionsPresenter::zonAutoChanged() { work_.Zon_Auto = v_.ZonAuto ? 1 : 0; }

// ---- size and electric heating ----

void BBR_OptionsPresenter::setBBRcodes(int code, float area) {
    if (area < 50) {
        setCheck(v_.StorCheck, false, &BBR_OptionsPresenter::storChanged);
        v_.StorEnabled = false;
    } else if (code == 1) {
        v_.StorEnabled = true;
    } else {
        setCheck(v_.StorCheck, true, &BBR_OptionsPresenter::storChanged);
        v_.StorEnabled = false;
    }
}

void BBR_OptionsPresenter::SetStorCheck(bool on) {
    if (v_.StorEnabled) setCheck(v_.StorCheck, on, &BBR_OptionsPresenter::storChanged);
}
void BBR_OptionsPresenter::storChanged() {
    if (aktiv_) work_.NormalStorlek = v_.StorCheck ? 1 : 0;
    showRequirements();
}
void BBR_OptionsPresenter::SetStorCheckAuto(bool on) {
    setCheck(v_.StorCheckAuto, on, &BBR_OptionsPresenter::storAutoChanged);
}
void BBR_OptionsPresenter::storAutoChanged() {
    if (v_.StorCheckAuto) {
        setCheck(v_.StorCheck, facts_.Bv_Totalyta > 50, &BBR_OptionsPresenter::storChanged);
        v_.StorEnabled = false;
    } else {
        // The project's own choice comes back, not the working copy's.
        setCheck(v_.StorCheck, project_.NormalStorlek != 0, &BBR_OptionsPresenter::storChanged);
        v_.StorEnabled = true;
    }
    if (aktiv_) work_.NormalStorlek_Auto = v_.StorCheckAuto ? 1 : 0;
    showRequirements();
}

void BBR_OptionsPresenter::SetElCheck(bool on) {
    if (v_.ElEnabled) setCheck(v_.ElCheck, on, &BBR_OptionsPresenter::elChanged);
}
void BBR_OptionsPresenter::elChanged() {
    if (aktiv_) work_.ElUppvärmt = v_.ElCheck ? 1 : 0;
    showRequirements();
}
void BBR_OptionsPresenter::SetElCheckAuto(bool on) { setCheck(v_.ElCheckAuto, on, &BBR_OptionsPresenter::elAutoChanged); }
void BBR_OptionsPresenter::elAutoChanged() {
    if (v_.ElCheckAuto) {
        // More than 10 W/m² of electric heating; without a floor area no building counts as electrically heated.
        const bool el = facts_.Bv_Totalyta > 0 && facts_.MaxPower_ElectricKW1 / facts_.Bv_Totalyta > 0.01f;
        setCheck(v_.ElCheck, el, &BBR_OptionsPresenter::elChanged);
        v_.ElEnabled = false;
    } else {
        setCheck(v_.ElCheck, project_.ElUppvärmt != 0, &BBR_OptionsPresenter::elChanged);
        v_.ElEnabled = true;
    }
    if (aktiv_) work_.ElUppvärmt_Auto = v_.ElCheckAuto ? 1 : 0;
    showRequirements();
}

// ---- air flows, installed power, free cooling ----

void BBR_OptionsPresenter::SetAirFlowIndex(int i) {
    if (i < 0 || i > 3 || i == v_.AirFlowIndex) return;
    v_.AirFlowIndex = i;
    airFlowChosen(i);
}
void BBR_OptionsPresenter::airFlowChosen(int i) {
    if (i < 0) return;
    if (i <= 2) {
        v_.AirFlowValEnabled = false;
        setText(v_.AirFlowVal, flow(facts_.AirFlows[static_cast<std::size_t>(i)]), &BBR_OptionsPresenter::airFlowValChanged);
    } else {
        v_.AirFlowValEnabled = true;
        setText(v_.AirFlowVal, plain(work_.Luftflöde_Eget), &BBR_OptionsPresenter::airFlowValChanged);
    }
    work_.Luftflöde_Typ = static_cast<std::int16_t>(i);
}
void BBR_OptionsPresenter::SetAirFlowVal(const std::string& t) {
    if (v_.AirFlowValEnabled) setText(v_.AirFlowVal, t, &BBR_OptionsPresenter::airFlowValChanged);
}
void BBR_OptionsPresenter::airFlowValChanged() {
    if (v_.AirFlowIndex == 3 && aktiv_) work_.Luftflöde_Eget = static_cast<float>(num(v_.AirFlowVal));
    showRequirements();
}

void BBR_OptionsPresenter::SetDvutAuto(bool on) { setCheck(v_.AirflowDVUT_Auto, on, &BBR_OptionsPresenter::dvutAutoChanged); }
void BBR_OptionsPresenter::dvutAutoChanged() {
    work_.Luftflöde_DVUT_Auto = v_.AirflowDVUT_Auto ? 1 : 0;
    v_.DvutEnabled = !v_.AirflowDVUT_Auto;
    // The own value as stored, so that it reads back the same.
    setText(v_.AirFlowVal_DVUT, v_.AirflowDVUT_Auto ? flow(facts_.AirFlowDVUT) : plain(work_.Luftflöde_DVUT_Eget),
            &BBR_OptionsPresenter::dvutChanged);
}
void BBR_OptionsPresenter::SetAirFlowVal_DVUT(const std::string& t) {
    if (v_.DvutEnabled) setText(v_.AirFlowVal_DVUT, t, &BBR_OptionsPresenter::dvutChanged);
}
void BBR_OptionsPresenter::dvutChanged() {
    if (aktiv_) {
        // Also while the automatic value is shown: the own value follows it.
        // The automatic flow itself, not its rounded text.
        work_.Luftflöde_DVUT_Eget =
            v_.AirflowDVUT_Auto ? facts_.AirFlowDVUT : static_cast<float>(num(v_.AirFlowVal_DVUT));
        work_.Luftflöde_DVUT_ÄrVärde = work_.Luftflöde_DVUT_Eget;
    }
    showRequirements();
}

void BBR_OptionsPresenter::SetPowerAuto(bool on) { setCheck(v_.InstalledPower_Auto, on, &BBR_OptionsPresenter::powerAutoChanged); }
void BBR_OptionsPresenter::powerAutoChanged() {
    v_.PowerEnabled = !v_.InstalledPower_Auto;
    setText(v_.InstalledPower,
            v_.InstalledPower_Auto ? f1(facts_.MaxPower_ElectricKW0) : plain(work_.Effekt_MaxInstallerad_Eget),
            &BBR_OptionsPresenter::powerChanged);
    work_.Effekt_MaxInstallerad_Auto = v_.InstalledPower_Auto ? 1 : 0;
}
void BBR_OptionsPresenter::SetInstalledPower(const std::string& t) {
    if (v_.PowerEnabled) setText(v_.InstalledPower, t, &BBR_OptionsPresenter::powerChanged);
}
void BBR_OptionsPresenter::powerChanged() {
    if (!v_.InstalledPower_Auto) work_.Effekt_MaxInstallerad_Eget = static_cast<float>(num(v_.InstalledPower));
}

void BBR_OptionsPresenter::SetMyCool(const std::string& t) { setText(v_.MyCool, t, &BBR_OptionsPresenter::coolChanged); }
void BBR_OptionsPresenter::coolChanged() {
    if (aktiv_) work_.Frikyla_ÄrVärde = static_cast<float>(num(v_.MyCool));
}

// ---- BEN ----

void BBR_OptionsPresenter::SetBenIndex(int i) {
    if (i < 0 || i >= static_cast<int>(v_.BEN_val.size())) return;
    selectBen(i);
}
void BBR_OptionsPresenter::selectBen(int i) {
    if (i == v_.BenIndex) return;
    v_.BenIndex = i;
    benChosen(i);
}
void BBR_OptionsPresenter::benChosen(int i) {
    if (!aktiv_) return;
    if (i == 0) {
        work_.BenVersion = 0;
    } else if (work_.BenVersion < 1) {
        work_.BenVersion = 1;
        aktiv_ = false;
        setText(v_.BenVersion, "1", &BBR_OptionsPresenter::benVersionChanged);
    }
    benVisibility();
    aktiv_ = true;
}
void BBR_OptionsPresenter::SetBenVersion(const std::string& t) { setText(v_.BenVersion, t, &BBR_OptionsPresenter::benVersionChanged); }
void BBR_OptionsPresenter::benVersionChanged() {
    if (!aktiv_) return;
    work_.BenVersion = static_cast<float>(num(v_.BenVersion));
    if (work_.BenVersion < 1) {
        work_.BenVersion = 0;
        selectBen(0);
    } else {
        selectBen(1);
    }
    benVisibility();
}
void BBR_OptionsPresenter::benVisibility() { v_.BenVersionVisible = work_.BenVersion >= 1; }

// ---- geographic factor ----

void BBR_OptionsPresenter::SetFactor(const std::string& t) { setText(v_.Factor, t, &BBR_OptionsPresenter::factorChanged); }
void BBR_OptionsPresenter::factorChanged() {
    if (editMark_ != "Primärenergifaktor") return;
    const double f = num(v_.Factor);
    // The open interval: 0.7 and 1.9 themselves are refused, and the last accepted factor stays.
    if (f > 0.7 && f < 1.9) {
        work_.Primärenergifaktor_Ort = static_cast<float>(f);
        v_.FactorRed = false;
    } else {
        v_.FactorRed = true;
    }
}

// ---- property electricity ----

void BBR_OptionsPresenter::SetShareMode(int m) {
    if (m < 0 || m > 1 || m == v_.ShareMode) return;
    v_.ShareMode = m;
    shareModeChosen(m);
}
void BBR_OptionsPresenter::shareModeChosen(int m) {
    if (aktiv_) work_.Fastighetsel_Sort = static_cast<std::int16_t>(m);
    // The boxes show the stored figures of the mode; the change handlers
    // store as the user types, so nothing is taken from the boxes here.
    std::array<float, 3> shown{};
    for (int r = 0; r < 3; ++r) shown[static_cast<std::size_t>(r)] = m == 1 ? shareField(work_, r) : absoluteField(work_, r);
    for (int r = 0; r < 3; ++r) {
        const auto i = static_cast<std::size_t>(r);
        v_.ShareText[i] = plain(shown[i]);
        v_.ShareLabel[i] = kShareLabels[static_cast<std::size_t>(m)][i];
    }
    for (int r = 0; r < 3; ++r) shareChanged(r);
}
void BBR_OptionsPresenter::SetShareText(int row, const std::string& t) {
    if (row < 0 || row > 2) return;
    std::string& box = v_.ShareText[static_cast<std::size_t>(row)];
    if (box == t) return;
    box = t;
    shareChanged(row);
}
void BBR_OptionsPresenter::shareChanged(int row) {
    if (!aktiv_) return;
    const auto i = static_cast<std::size_t>(row);
    const float act = facts_.ItemEnergy[i];
    const std::string& text = v_.ShareText[i];
    if (v_.ShareMode == 0) {
        float& a = absoluteField(work_, row);
        a = static_cast<float>(num(text));
        if (!facts_.ItemEnergyKnown) {
            v_.ShareAct[i] = kNoEnergy;
            return;
        }
        v_.ShareAct[i] = f1(act);
        if (act > 0) v_.ShareAct[i] += " (" + text + "=" + f1(a / act * 100.0f) + "%)";
    } else if (v_.ShareMode == 1) {
        float& s = shareField(work_, row);
        s = static_cast<float>(num(text));
        if (!facts_.ItemEnergyKnown) {
            v_.ShareAct[i] = kNoEnergy;
            return;
        }
        v_.ShareAct[i] = f1(act) + " (" + text + "%=" + f1(s * act / 100.0f) + ")";
    }
}

// ---- requirement lines ----

namespace {
// A limit the rules set: above 0 and below the 9999 that stands for none.
bool Set(float v) { return v > 0 && v < 9999; }
}  // namespace

void SetRunLimits(BBR_OptionsFacts& f, const BBR_Class& run) {
    f.RunVersion = run.Version;
    f.RunLimitsKnown = run.VERSIONSDATA().HasRules() &&
                       (run.State == BBR_State::Checked || run.State == BBR_State::FuelWithoutFactor);
    f.RunEnergy = {run.SpecifikEnergi_Max_UtanTillägg, run.TillLägg_Area_Energi, run.TillLägg_Flöde_Energi};
    f.RunPower = {run.Effekt_MaxInstallerad_UtanTillägg, run.TillLägg_Area_Effekt, run.TillLägg_Flöde_Effekt};
    f.RunUm = run.UM_Max;
}

void BBR_OptionsPresenter::showRequirements() {
    if (v_.VerIndex < 0) return;
    const int version = BBR_Class::Get_BBR_VersionfromText(v_.VerCom.at(static_cast<std::size_t>(v_.VerIndex)));
    // From edition 29 on the limit is of the primary-energy number.
    const std::string energyName = version >= 29 ? "Max Primärenergital" : "Max specifik energi";
    auto energyLine = [&](float e, float a, float b) {
        if (!Set(e)) return energyName + " : inget krav";
        const std::string sum = b != 0 ? f1(e) + " + " + f1(a) + " + " + f1(b) : f1(e) + " + " + f1(a);
        return energyName + " : " + sum + " = " + f1(e + a + b) + " kWh/m²";
    };
    auto powerLine = [&](float p, float b, float q) {
        if (!Set(p)) return std::string("Max installerad effek : inget krav");
        return "Max installerad effek : " + f1(p) + " + " + f1(b) + " + " + f1(q) + " = " + f1(p + b + q) + " kW";
    };
    auto umLine = [&](float u) {
        if (!Set(u)) return std::string("Max Um värde : inget krav");
        // The unit as every other U-value text spells it.
        return "Max Um värde : " + FormatPattern(u, "0.00", sign_) + " " + kUValueUnit;
    };
    if (version >= 25 && version <= 28) {
        // The program holds no rules for these editions: no limit to show.
        v_.Requirements = {"Inga regler kända för denna upplaga: inga krav, ingen bedömning", "", ""};
        return;
    }
    if (version >= 29) {
        // The limits depend on the run's geographic factor and flows: the
        // run's check gives them once it has calculated this edition.
        if (facts_.RunVersion != version || !facts_.RunLimitsKnown) {
            v_.Requirements = {"Kraven beräknas för denna upplaga när Ok trycks", "", ""};
            return;
        }
        v_.Requirements[0] = energyLine(facts_.RunEnergy[0], facts_.RunEnergy[1], facts_.RunEnergy[2]);
        v_.Requirements[1] = powerLine(facts_.RunPower[0], facts_.RunPower[1], facts_.RunPower[2]);
        v_.Requirements[2] = umLine(facts_.RunUm);
        return;
    }
    std::unique_ptr<BBR_ZoneEdition> rules;
    if (version < 19) rules = std::make_unique<BBR16>();
    else if (version <= 21) rules = std::make_unique<BBR19>();
    else rules = std::make_unique<BBR22>();
    const int code =
        toInt16(rules->BuildingTypeDigit(v_.BuiIndex) * 100 + (v_.StorCheck ? 10 : 0) + (v_.ElCheck ? 1 : 0));
    const int zone = v_.ZonIndex + 1;
    // The flows the program works out as they are, not as their rounded texts:
    // the lines name the limits the run judges by.
    const int flowIndex = v_.AirFlowIndex;
    const float flow = flowIndex >= 0 && flowIndex <= 2 ? facts_.AirFlows[static_cast<std::size_t>(flowIndex)]
                                                        : static_cast<float>(num(v_.AirFlowVal));
    const float flowDvut = v_.AirflowDVUT_Auto ? facts_.AirFlowDVUT : static_cast<float>(num(v_.AirFlowVal_DVUT));

    const float e = rules->MaxSpecifikaEnergianvändning(code, zone);
    const float a = rules->TilläggFörHögtLuftflöde(code, zone) * BBR_Class::Get_ÖverLuftflöde(flow, 1);
    v_.Requirements[0] = energyLine(e, a, 0);
    const float p = rules->MaxInstalleradEffekt(code, zone);
    const float b = rules->TilläggFörStorArea(code, zone) * BBR_Class::Get_A_Temp_ÖverGräns(facts_.Bv_Totalyta);
    // The check's own addition (over the floor area), so that the line names the limit the run judges by.
    const float q = rules->DesignFlowPowerAddition(code, zone, flowDvut, facts_.Bv_Totalyta);
    v_.Requirements[1] = powerLine(p, b, q);
    v_.Requirements[2] = umLine(rules->U_medel(code, zone));
}

// ---- standard values ----

std::string BBR_OptionsPresenter::LoadStandard(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return TextWith(numbers_.languageText, 11092, "There are no stored standard values (%1).", {file.string()});
    std::string text;
    try {
        text = Cp1252ToUtf8(ReadFileText(file));
    } catch (const std::exception& e) {
        return TextWith(numbers_.languageText, 11093, "The standard values could not be read: %1",
                        {ReasonIn(e, numbers_.languageText)});
    }
    // Every line the writer makes ends with "</>"; a file that stops inside
    // a line was cut short, and none of it is taken.
    std::string_view rest = text;
    while (!rest.empty() && (rest.back() == '\n' || rest.back() == '\r')) rest.remove_suffix(1);
    if (!rest.empty() && !rest.ends_with("</>"))
        return TextWith(numbers_.languageText, 11094, "The file of standard values is incomplete and was not read: %1",
                        {file.string()});
    BBR_Class read = work_;
    read.LoadTextFile(text);
    work_ = std::move(read);
    SetData();
    return {};
}

std::string BBR_OptionsPresenter::SaveStandard(const std::filesystem::path& file) const {
    try {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        work_.SaveStandardFile(file, sign_);
    } catch (const std::exception& e) {
        return TextWith(numbers_.languageText, 11095, "The standard values could not be saved: %1",
                        {ReasonIn(e, numbers_.languageText)});
    }
    return {};
}

}  // namespace kd7
