#pragma once
// The regulation check of one building: the chosen edition and its edition
// object, building type and code, climate zone, carrier factors, the user's
// choices for property electricity, air flow and installed power, the actual
// values of the last check calculation, the edition's limits and pass flags,
// and the explanation texts. The calculation that fills the actual values
// from a run is `CalcRegulationCheck` (simulation/regulation/).
//
// Energies are kWh per m² of `Bv_Totalyta` and year. 9999 in a limit means no
// requirement; a location factor of 1.0001 means: take it from the site.
//
// The object is a value: copying it copies its edition objects, so a copied
// project shares nothing with the original.
#include "base/BoundedArray.h"
#include "base/Texts.h"
#include "model/regulation/BBR_Edition.h"
#include "model/regulation/BEN_Class.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kd7 {

class BinaryReader;
class BinaryWriter;
class PrimärEnergiUnits;
class UserDialogs;

// What the last check calculation could say about the building.
enum class BBR_State : std::int16_t {
    NotCalculated,  // no check calculation yet
    NoFloorArea,    // the building has no heated floor area
    NoHeatSupply,   // the energy-supply set has no heat-supply unit
    NoRulesKnown,   // editions 25..28: the program holds no rules for them
    RulesNotBuilt,  // an edition with rules the program does not hold yet
    FactorMissing,  // the site has no geographic factor: no primary-energy verdict
    FuelWithoutFactor,  // a heat-supply unit's fuel has no factor: no primary-energy verdict
    Checked,        // the edition compared the values with its limits
};

// The older program-wide regulation tables that files up to stamp 201603
// and the older report windows use: `Bv_BBRLegacy`(e) is the project's
// `Pv_RegulationLegacy`(e + 1), `Bl_BBRLegacy`(e) its `Pl_RegulationChoice`(e).
// One line of the check's account: a part of the number it judges as its
// energy (kWh/m², bought), the carrier's weight (weighting or primary-energy
// factor; 1 up to edition 24), a factor of its own (the chillers' multiplier,
// the geographic factor's reciprocal for heat; else 1) and the weighted
// figure that enters the number. The lines add up to the number.
enum class RegulationPart { Heat = 1, DistrictCooling, ChillerElectricity, PropertyElectricity };
struct RegulationAccountLine {
    RegulationPart part = RegulationPart::Heat;
    float energy = 0, weight = 1, factor = 1, weighted = 0;
};

struct BBR_LegacyTables {
    FixedArray<float, Dim<1, 15>>& Pv_RegulationLegacy;
    FixedArray<std::int16_t, Dim<0, 2>>& Pl_RegulationChoice;
    float& Bv_BBRLegacy(int e) { return Pv_RegulationLegacy(e + 1); }
    std::int16_t& Bl_BBRLegacy(int e) { return Pl_RegulationChoice(e); }
};

// What the check calculation knows of the run besides the check's fields:
// the building's heated floor area (m²), the energy-supply set's installed
// electric heating power (kW of the building) and the regulation zone of the
// chosen standard-climate site (none without one). Set by
// `CalcRegulationCheck`; not filed, not compared.
struct BBR_RunFacts {
    float Bv_Totalyta = 0;
    float MaxPower_ElectricKW = 0;
    std::optional<float> SiteZone;
};

// Working tables of the check calculation's solar-cell split: production
// of the unit in hand per (day part 0..2, class), demand of consumer k
// (1..12) not yet covered, and the covered energy per consumer (day part,
// column u + 1; column 1 the total). kWh/m². Members of BBR_Class by their
// own names. Only a building with solar cells writes them, so a check
// assigned from another mostly receives the tables it holds already: an
// assignment writes only the tables whose bytes differ (a byte compare, so
// -0 and +0 count as different and a NaN as itself: the result is the copy).
struct BBR_SolarCellTables {
    using ClassTable = FixedArray<float, Dim<0, 2>, Dim<-100, 100>>;
    using CoverTable = FixedArray<float, Dim<0, 2>, Dim<0, 26>>;
    ClassTable Solcell_Klass{};
    std::array<ClassTable, 13> Behov{};  // 1..12 used
    std::array<FixedArray<float, Dim<0, 2>>, 13> Behov_Summa{};
    std::array<CoverTable, 13> Täckt{};

    BBR_SolarCellTables() = default;
    BBR_SolarCellTables(const BBR_SolarCellTables&) = default;
    BBR_SolarCellTables& operator=(const BBR_SolarCellTables& o) noexcept {
        if (this == &o) return *this;
        AssignIfDiffers(Solcell_Klass, o.Solcell_Klass);
        for (std::size_t k = 0; k < Behov.size(); ++k) AssignIfDiffers(Behov[k], o.Behov[k]);
        AssignIfDiffers(Behov_Summa, o.Behov_Summa);
        for (std::size_t k = 0; k < Täckt.size(); ++k) AssignIfDiffers(Täckt[k], o.Täckt[k]);
        return *this;
    }
    ~BBR_SolarCellTables() = default;

private:
    template <typename T>
    static void AssignIfDiffers(T& to, const T& from) noexcept {
        static_assert(std::is_trivially_copyable_v<T>);
        if (std::memcmp(&to, &from, sizeof(T)) != 0) to = from;
    }
};

class BBR_Class : public BBR_SolarCellTables {
public:
    BBR_Class();

    // ---- public fields (the system's names) ----
    float KylUppräkning = 0;
    std::int16_t StartVersion = 28;
    float Primärenergifaktor_OrtKvot = 0;
    float Viktningsfaktor_OrtKvot = 0;
    float FileVersion = -2.0f;
    float BenVersion = 0;
    float Kylmultiplikator_Eluppvärmd = 0;
    float Kylmultiplikator_EjEluppvärmd = 0;
    float Kylmultiplikator = 0;
    float A_Temp = 0;
    float A_Temp_ÖverGräns = 0;
    std::int16_t Byggnads_Index = 1;
    std::int16_t Byggnads_Kod = 0;
    float Effekt_ÄrVärde = 0;
    float Effekt_MaxInstallerad = 0;
    std::int16_t Effekt_MaxInstallerad_Auto = 1;
    float Effekt_MaxInstallerad_Eget = 0;
    float Effekt_MaxInstallerad_Godkänd = 0;
    float Effekt_MaxInstallerad_UtanTillägg = 0;
    bool Effekt_Ok = false;
    std::int16_t ElUppvärmt = 0;
    std::int16_t ElUppvärmt_Auto = 1;
    float ElUppvärmt_Effekt = 0;
    float Energi = 0;
    bool Energi_Ok = false;
    float Primärenergifaktor_Ort = 1.0001f;
    float Viktningsfaktor_Ort = 0;
    float Primärenergifaktor_Kyla = 1.6f;
    float Viktningsfaktor_Kyla = 0;
    float Primärenergifaktor_Kyla_Disp = 1.6f;
    float Viktningsfaktor_Kyla_Disp = 0;
    float Primärenergifaktor_FastEl = 1.6f;
    float Viktningsfaktor_FastEl = 0;
    float Byggnadens_primärenergital = 0;
    // The account of the last check calculation (not filed: every run forms it).
    std::vector<RegulationAccountLine> Konto;
    float Fastighetsel_Maskiner = 0;
    float Fastighetsel_Maskiner_Andel = 0;
    float Fastighetsel_Maskiner_ÄrVärde = 0;
    float Fastighetsel_Belysning = 0;
    float Fastighetsel_Belysning_Andel = 0;
    float Fastighetsel_Belysning_ÄrVärde = 0;
    float Fastighetsel_Extra = 0;
    float Fastighetsel_Extra_Andel = 0;
    float Fastighetsel_Extra_ÄrVärde = 0;
    float Fastighetsel_Solceller_ÄrVärde_Tot = 0;
    float Fastighetsel_Solceller_ÄrVärde_Bel = 0;
    float Fastighetsel_Solceller_ÄrVärde_Aux = 0;
    float Fastighetsel_Solceller_ÄrVärde_Ext = 0;
    float Fastighetsel_Solceller_ÄrVärde_Fan = 0;
    float Fastighetsel_Fläktar_ÄrVärde = 0;
    float Kyla_Kylmask_Air_ÄrVärde = 0;
    float Kyla_Kylmask_Air_ÄrVärde_Komp = 0;
    float Kyla_Kylmask_Water_ÄrVärde = 0;
    float Kyla_Kylmask_Water_ÄrVärde_Komp = 0;
    float Fastighetsel_ÄrVärde = 0;
    float Fastighetsel_ÄrVärde_Korr = 0;
    float Brukarel_Maskiner_ÄrVärde = 0;
    float Brukarel_Belysning_ÄrVärde = 0;
    float Brukarel_Extra_ÄrVärde = 0;
    float Brukarel_ÄrVärde = 0;
    float Brukarel_Solceller_ÄrVärde_Tot = 0;
    float Brukarel_Solceller_ÄrVärde_Bel = 0;
    float Brukarel_Solceller_ÄrVärde_Aux = 0;
    float Brukarel_Solceller_ÄrVärde_Ext = 0;
    std::int16_t Fastighetsel_Sort = 0;
    float Fjärrkyla_ÄrVärde = 0;
    float Frikyla_ÄrVärde = 0;
    std::int16_t Help = 0;
    float Kylenergi_ÄrVärde = 0;
    float Kylenergi_ÄrVärde_Korr = 0;
    float Kylenergi_ÄrVärde_SubKorr = 0;
    float Kyla_Solceller_ÄrVärde = 0;
    float Kyla_Solceller_ÄrVärde_Komp = 0;
    float Kyla_Solceller_ÄrVärde_SubKomp = 0;
    float Luftflöde_ÄrVärde = 0;
    float Luftflöde_Övergräns = 0;
    std::int16_t Luftflöde_Auto = 1;
    float Luftflöde_DVUT_ÄrVärde = 0;
    float Luftflöde_DVUT_Övergräns = 0;
    std::int16_t Luftflöde_DVUT_Auto = 1;
    float Luftflöde_DVUT_Eget = 0;
    float Luftflöde_DVUT_tillskott = 0;
    float Luftflöde_Eget = 0;
    float Luftflöde_Tillskott = 0;
    std::int16_t Luftflöde_Typ = 0;
    float Luftläckage_Max = 0;
    std::int16_t NormalStorlek = 0;
    std::int16_t NormalStorlek_Auto = 1;
    float Solceller_ÄrVärde = 0;
    float Solceller_Tot_ÄrVärde = 0;
    float Solceller_Export_ÄrVärde = 0;
    // The run had solar cells but its climate no hourly standard-year data:
    // the solar figures are 0 because nothing could be calculated.
    bool SolcellerUtanTimvärden = false;
    float Solfångare_ÄrVärde = 0;
    float SpecifikEnergi_ÄrVärde = 0;
    float SpecifikEnergi_Max = 0;
    float SpecifikEnergi_Max_UtanTillägg = 0;
    float UM_Ärvärde = 0;
    bool UM_Godkänd = false;
    float UM_Max = 0;
    float Värme_ÄrVärde = 0;
    float Värme_ÄrVärde_Korr = 0;
    float Värme_FrånSolceller_ÄrVärde = 0;
    float Värme_Köpt_ÄrVärde = 0;
    float Värme_Radiator_ÄrVärde = 0;
    float Värme_Varmvatten_ÄrVärde = 0;
    float Värme_Ventilation_ÄrVärde = 0;
    std::int16_t Version = 28;  // a new check; `reset` sets 26
    std::int16_t Version_Index = 0;
    std::int16_t Version_Nr = 0;
    std::int16_t zon = 1;
    std::int16_t Zon_Auto = 1;
    float Kyla_Kylmask_Water_Solceller_ÄrVärde = 0;
    float Kyla_Kylmask_Air_Solceller_ÄrVärde = 0;
    float Värmeel_Solceller_ÄrVärde = 0;
    float Atemp_LägenhetMax = 30;
    float TillLägg_Flöde_Energi = 0;
    float TillLägg_Area_Energi = 0;
    float TillLägg_Flöde_Effekt = 0;
    float TillLägg_Area_Effekt = 0;

    // The standard user inputs (BEN); filed with the check.
    BEN_Class BEN;

    // ---- what the last check calculation could say (not filed) ----
    BBR_RunFacts RunFacts;
    BBR_State State = BBR_State::NotCalculated;
    // The standard-climate site without a geographic factor (empty: none).
    std::string OrtUtanFaktor;
    // The standard-climate site whose geographic factor was applied (empty:
    // an own factor, none, or a missing one).
    std::string OrtMedFaktor;
    // True when the climate is no standard-climate site, so that no site
    // factor was applied (1.0001 is taken as 1.0).
    bool IngenOrtsfaktor = false;
    // The heat-supply units whose fuel has no factor in the edition, by name
    // (empty: none).
    std::string EnheterUtanFaktor;
    // The state in words, naming the edition ("no rules known for this
    // edition …"); what kd7calc and the panel show.
    std::string StateText() const;

    // ---- edition objects ----
    // Chooses the edition object for edition v and puts it in use; an edition
    // outside the list is told ("Cant use version : 34", in the language of
    // `texts`) and the object in use stays. Does not change `Version`.
    void SetVersion(int v, UserDialogs& ui, const Texts& texts = {});
    // The edition object in use (`VERSIONSDATA`) and the one the start
    // windows read (`StartVersionObject`).
    BBR_Edition& VERSIONSDATA() { return *editions_.objects.at(inUse_); }
    const BBR_Edition& VERSIONSDATA() const { return *editions_.objects.at(inUse_); }
    const BBR_Edition& StartVersionObject() const { return *editions_.objects.at(start_); }
    // The edition object that serves edition v (made on first use), or none
    // for an edition outside the list. For tests and the windows' lists.
    const BBR_Edition* EditionObject(int v);
    // Makes `e` the object that serves the editions of its `Version()` and
    // puts it in use (the rule objects of the editions come in this way).
    void InstallEdition(std::unique_ptr<BBR_Edition> e);

    static std::int16_t Get_BBR_VersionfromText(std::string_view text);
    void SET_BBR_VersionfromText(std::string_view text, UserDialogs& ui);
    std::string VersionsNamn() const { return VersionsNamnOf(Version); }
    static std::string VersionsNamnOf(int version);

    std::int16_t ZonNr(std::string_view name) const { return VERSIONSDATA().ZonNr(name); }
    std::string ZonNamn(int nr) const { return VERSIONSDATA().ZonNamn(nr); }
    std::string ZonNamnet() const { return ZonNamn(zon); }
    std::int16_t BuildNr() const { return VERSIONSDATA().BuildNr(); }
    std::string BuildNamn(int nr) const { return VERSIONSDATA().BuildNamn(nr); }
    std::string ByggnadsNamnet() const { return BuildNamn(Byggnads_Index + 1); }
    static std::string ByggnadsNamn(int code);
    static std::int16_t Byggnad() { return 0; }
    // (type index + 1) × 100 + 10 × normal size + electric heating.
    std::int16_t BuildingCode() const;

    // ---- carriers and factors ----
    // The fuel (regulation carrier) table: "Bränsle 23 är ej giltigt!" (in
    // the language of `texts`) and `fuel` set to 0 for a number outside it.
    static std::string Get_FuelName(std::int16_t& fuel, const Texts& texts = {});
    static std::string Get_Fuel_BBR(std::int16_t fuel, const Texts& texts = {});
    // The carrier number of fuel `fuel` of the table above; nothing outside it.
    static std::optional<std::int16_t> CarrierOfFuel(std::int16_t fuel);

    float Primärenergifaktor_Värme_PE(int i) const { return pe_.at(part(i)); }
    void Primärenergifaktor_Värme_PE(int i, float v) { pe_.at(part(i)) = v; }
    float Primärenergifaktor_Värme_TOT(int i) const { return peTot_.at(part(i)); }
    void Primärenergifaktor_Värme_TOT(int i, float v) { peTot_.at(part(i)) = v; }
    float Viktningsfaktor_Värme_PE(int i) const { return w_.at(part(i)); }
    void Viktningsfaktor_Värme_PE(int i, float v) { w_.at(part(i)) = v; }
    float Viktningsfaktor_Värme_TOT(int i) const { return wTot_.at(part(i)); }
    void Viktningsfaktor_Värme_TOT(int i, float v) { wTot_.at(part(i)) = v; }
    // Supplied energy and share of carrier c (0..6) in heat part m (0..4).
    float Andelar(int m, int c) const { return EnergiPerBärare(m, c); }
    float AndelarPart(int m, int c) const { return AndelPerBärare(m, c); }
    FixedArray<float, Dim<0, 4>, Dim<0, 6>> EnergiPerBärare{};
    FixedArray<float, Dim<0, 4>, Dim<0, 6>> AndelPerBärare{};
    // The factor the check weighed each carrier's supplied heat with (0..6):
    // the weighting factor from edition 29, the primary-energy factor of 25
    // to 28, 1 before; 0 for a carrier no unit supplied. Set by each run.
    FixedArray<float, Dim<0, 6>> FaktorPerBärare{};

    // ---- property electricity shares ----
    // The property share of a use: with `Fastighetsel_Sort` 0 the entered
    // value over the result's whole-year energy of the use (kWh/m²; at most
    // 1, 0 without energy), otherwise the share field / 100.
    float Fastighetsel_Maskiner_Andelskvot(float auxKWh) const;
    float Fastighetsel_Belysning_Andelskvot(float lightKWh) const;
    float Fastighetsel_Extra_Andelskvot(float extraKWh) const;

    // ---- areas and air flows ----
    static float Get_A_Temp_ÖverGräns(float a);
    static float Get_ÖverLuftflöde(float flow, int cap);

    // ---- explanation texts ----
    // `decimalSign` is the program's decimal sign.
    static std::string Siff_3(double x, char decimalSign = '.');
    // An air flow, l/s·m², with two decimals, or up to four where two would
    // print a flow above the additions' threshold as the threshold itself.
    static std::string FlödeText(double flow, char decimalSign = '.');
    // The power limit's base value of the editions up to 24, as the sentence
    // of its additions prints them, so that base and additions add up.
    std::string GrundVärdeText_Effekt_1(char decimalSign = '.', const Texts& texts = {}) const;
    // The explanations below are in the language of `texts` (none: Swedish).
    static std::string KodText(double a, double b, char decimalSign = '.', const Texts& texts = {});
    std::string GrundVärdeText_Energi(UserDialogs& ui, char decimalSign = '.', const Texts& texts = {});
    std::string GrundVärdeText_Effekt(char decimalSign = '.', const Texts& texts = {}) const;
    std::string TilläggsText_Energi_Area(char decimalSign = '.', const Texts& texts = {}) const;
    std::string TilläggsText_Energi_Flöde(char decimalSign = '.', const Texts& texts = {}) const;
    std::string TilläggsText_Effekt_Area(char decimalSign = '.', const Texts& texts = {}) const;
    std::string TilläggsText_Effekt_Flöde(char decimalSign = '.', const Texts& texts = {}) const;
    std::string TilläggsText_Energi_1(char decimalSign = '.', const Texts& texts = {}) const;
    static std::string TilläggsText_Energi_2() { return " "; }
    std::string TilläggsText_Effekt_1(float totalArea, char decimalSign = '.', const Texts& texts = {}) const;
    std::string TilläggsText_Effekt_2(char decimalSign = '.', const Texts& texts = {}) const;

    // ---- solar-cell shares ----
    // (The working tables Solcell_Klass, Behov, Behov_Summa and Täckt are
    // BBR_SolarCellTables'.)
    FixedArray<float, Dim<0, 2>> Solcell_Produktion_Summa{};
    // True when `unit` serves consumer k (1..12) at priority n; w the element
    // of the heating priorities.
    static bool GETPRI(const PrimärEnergiUnits& unit, int n, int k, int w);
    // Hands the production of (p, T) to the consumers unit u serves at
    // priority n, in proportion to their demand.
    void CheckPrior(const PrimärEnergiUnits& unit, int u, int n, int w, int p, int T);
    float GETFASTPART(int k) const;
    float GETBRUKPART(int k) const;

    // ---- files and copies ----
    // Copies the filed data of `other`, then chooses the edition object.
    void CopyOf(const BBR_Class& other, UserDialogs& ui);
    // The tagged text file (`BBRStandard.txt`): one "<tag>value</>" line per
    // field, Singles with the given decimal sign; the reader takes a comma
    // or a point. The reader sets fields only.
    std::string SaveTextFile(char decimalSign = '.') const;
    void LoadTextFile(std::string_view text);
    // The user's standard settings, `BBRStandard.txt` in the per-user data
    // folder, in Windows-1252 as the file always was. Written atomically (a
    // failed write leaves the old file and throws FileError); reading a file
    // that is not there gives false and changes nothing.
    static std::filesystem::path StandardFile(const std::filesystem::path& userDataFolder) {
        return userDataFolder / "BBRStandard.txt";
    }
    void SaveStandardFile(const std::filesystem::path& file, char decimalSign) const;
    bool LoadStandardFile(const std::filesystem::path& file);
    // The check's section of the project file for `stamp` (306 bytes from
    // 201612, 244 before). Reading fills a copy and assigns it whole: a cut
    // section throws FormatError and leaves this object as it was.
    // `restoreVersion` is `Pl_RestoreVersion`; `climateFactor` the factor the
    // older layout takes from the climate; `texts` words the note of an
    // edition the program does not know.
    void StoreBin(BinaryWriter& out, float stamp) const;
    void LoadBin(BinaryReader& in, float stamp, std::int16_t restoreVersion, float climateFactor, UserDialogs& ui,
                 const Texts& texts = {});
    // The older tables; `siteZone` is the standard site's zone when there is one.
    void PutToLegacy(BBR_LegacyTables t) const;
    void SetFromLegacy(BBR_LegacyTables t, std::optional<std::int16_t> siteZone, UserDialogs& ui);

    // Equal when every field, table and the edition in use are equal.
    bool operator==(const BBR_Class& o) const;

    // Field defaults of `reset`: inputs and results 0, the automatic
    // switches 1, type 1, zone 1, edition 26.
    void reset();

private:
    enum Slot { S16, S19, S22, S25, S26, S27, S28, S29, S30, S31, kSlots };
    static std::optional<Slot> SlotOf(int v);
    static std::int16_t SlotVersion(Slot s);
    BBR_Edition& ensure(Slot s);
    static std::size_t part(int i);

    // The edition objects; a copy clones them.
    struct EditionSlots {
        EditionSlots() = default;
        EditionSlots(const EditionSlots& o);
        EditionSlots& operator=(const EditionSlots& o);
        EditionSlots(EditionSlots&&) noexcept = default;
        EditionSlots& operator=(EditionSlots&&) noexcept = default;
        std::array<std::unique_ptr<BBR_Edition>, kSlots> objects{};
    };
    EditionSlots editions_;
    std::size_t inUse_ = S28;
    std::size_t start_ = S28;
    std::array<float, 5> pe_{}, peTot_{}, w_{}, wTot_{};
};

// The check's building-type index (`Byggnads_Index`) for a new project of a
// building kind (1 office, 2 dwelling, 3 school): an office and a school are
// premises ("Lokal"), a dwelling a multi-dwelling building; none for any
// other kind, whose check keeps its own.
std::optional<std::int16_t> RegulationBuildingIndexOfKind(int kind);

}  // namespace kd7
