#pragma once
// One whole-building measures analysis: its settings, the list of up to 255
// measures, the group and service-life tables, the measure type names, the
// prices of heat, electricity and cooling, and the built-in packages. The
// run and its step tables come with the automatic analysis.
#include "model/analysis/TotalAnalysAtgardClass.h"
#include "base/BoundedArray.h"
#include "base/Texts.h"
#include "model/supply/Taxesystem_man_Class.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

// One heating unit of the project's heat supply as its own heat price reads
// it: parts 0 all, 1 radiators, 2 ventilation, 3 hot water.
struct HeatUnitPricing {
    bool hasFuel = true;                 // FuelNr not -1
    float produced[4] = {0, 0, 0, 0};    // Energy(0, p, 2, unit)
    float bought[4] = {0, 0, 0, 0};      // Energy(0, p, 3, unit)
    bool tariff = false;                 // its price object has a tariff
    float tariffTotalCost = 0;           // Totalkostnad_Resultat
    float fuelPrice = 0;                 // price per bought unit when it has no tariff
};
struct HeatSupplyPricing {
    std::vector<HeatUnitPricing> units;  // units 1..UnitNr at [0..]
    float Totalyta = 0;
};

// One step position of the analysis's result tables (0..355): what the
// automatic analysis found for the step and the copies it keeps of them.
struct TotalAnalysPosition {
    // The row tables of a position, in the order the analysis files them.
    enum RowTable {
        DriftKostnad, DriftKostnadKopia, EnergiResult, EnergiResultKopia, EnergiResultTot, EnergiResultTotKopia,
        EnergiBesparing, EnergiBesparingKopia, EnergiBesparingTot, EnergiBesparingTotKopia, Besparing,
        BesparingKopia, BesparingTot, BesparingTotKopia, kRowTables
    };
    float IntRänta = 0, IntRäntaKopia = 0, IntRäntaTot = 0, IntRäntaTotKopia = 0, Lönsamhet = 0,
          LönsamhetKopia = 0, LönsamhetTot = 0, LönsamhetTotKopia = 0, kostnad = 0, Brukstid = 0,
          BrukstidKopia = 0, BruksTidTot = 0, BruksTidTotKopia = 0, kostnadKopia = 0, KostnadTot = 0,
          KostnadTotKopia = 0;
    // "0" as a read analysis holds it, so a new analysis files as it reads back.
    std::string Beskrivning = "0";
    std::int16_t NollStällning = 0, ValdÅtgärd = 0;
    float EnergiPerKrona = 0, EnergiPerKronaKopia = 0, PositionsVärdeB = 0, PositionsVärdeBKopia = 0;
    std::int16_t PlatsIndex = 0, TotalAnalysOrdning = 0;
    // rows[j][t]: row j (0..25) of row table t.
    std::array<std::array<float, kRowTables>, 26> rows{};
    bool operator==(const TotalAnalysPosition&) const = default;
};

class TotalAnalysClass {
public:
    static constexpr int kMaxMeasures = 255;

    TotalAnalysClass();
    TotalAnalysClass(const TotalAnalysClass& o);
    TotalAnalysClass& operator=(const TotalAnalysClass& o);
    // A move copies: the measures must point back to the new analysis.
    TotalAnalysClass(TotalAnalysClass&& o) : TotalAnalysClass(static_cast<const TotalAnalysClass&>(o)) {}

    // Settings, in declaration order.
    std::int16_t UseAllMeasure = 0, ExitIfError_Auto = 0, AntalProv = 0;
    float KostnadA = 0;
    std::int16_t ValKod = 2;
    bool ValKodValue1 = false, ValKodValue2 = false;
    std::int16_t Combine = 1, AntalSimulations = 0, AntalSimulationPoints = 0, ActualSimulations = 0;
    std::string Namn;
    DateValue Datum{};
    std::int16_t typ = 0, SubType = 0, Version = 0;
    std::int16_t ÅtgärdsTypAntal = 17, KombineraÅtgärder = 0, ProcessSimulation = 0;
    float MedelBrukstid = 30, TotalInvestering = 0, TotalBesparing = 0, MVA = 0, MEA = 0;
    bool CombinedBuilding = false;
    std::string BatchRunDescriptionFile;
    std::int16_t BATCH_UseFile = 0;
    float PrisVärme = 0.8f;
    std::int16_t PrisVärmeVal = 0, PrisVärmeTaxeUseSystem = 0;
    float PrisEl = 1.0f;
    std::int16_t PrisElVal = 0, PrisElTaxeUseSystem = 0;
    float PrisKyla = 1.0f;
    std::int16_t PrisKylaVal = 0, PrisKylaTaxeUseSystem = 0;
    std::int16_t EfterAnnanÅtgärd = 0;
    std::string SparaMall_filnamn;
    float StepWidth = 0, StepWidthS = 0, StepWidthA = 0, StepWidthSA = 0, StepWidthSAA = 0, StepWidthSI = 0;
    std::int32_t StepCombineNrOf = 0;
    DateValue Starttid{};
    bool LimitedRent = false;
    float LimitedRentValue = 0, ElBehov = 0, XPos = 0, YPos = 0;
    bool ShowPercentage = true, ShowNameInGraph = true, ShowPercentInGraph = true, PrintNr = true,
         ShowListInGraph = true, ShowNrInGraph = true;
    float AnalyticTime_1 = 0, AnalyticTime_2 = 0, AnalyticTime_3 = 0;
    float LägstaLönsamhet = 0, LägstaLönsamhetInd = 0, LägstaLönsamhetVärme = 0, LägstaLönsamhetIndVärme = 0;
    std::int16_t TaVärmeSist = 0, DrawBruksLines = 1, AnvändBrukstidsfärg = 1, AntalBrukstider = 3;
    std::int16_t AntalÅtgärder = 5, AntalÅtgärderValda = 0, MaxTal = 0;
    float SolarArea = 999999;
    std::int16_t SolarAreaRoof = 0;
    float Fob = 0;
    std::int16_t AntalImplementeringar = 0;
    float BasKostnad = 0;
    std::int16_t UTempAntal = 0, Calcmode = 0;
    std::int32_t AnalysTidTotal = 0, AnalysTidKvar = 0;
    float AnalysReservVärde = 0;
    std::int16_t AntalFixPlatser = 0;

    static constexpr int kMaxPosition = 355;
    // The format templates are always read and written in: they carry no
    // stamp, so the sub-type names are never part of them.
    static constexpr int kTemplateVersion = 201705;
    // Files stamped below this hold the sub-type names in the analysis.
    static constexpr int kSubTypeNamesBefore = 201400;

    // The measure list, 1..AntalÅtgärder. Reading never changes the list: a
    // slot without a measure throws RangeError. The list grows only
    // through SetAntalÅtgärder or Add.
    TotalAnalysÅtgärdClass& Åtgärd(int i);
    const TotalAnalysÅtgärdClass& Åtgärd(int i) const;
    const TotalAnalysÅtgärdClass* ÅtgärdIfAny(int i) const;
    // Stores the measure as it is (its Parent and nr are kept) in slot i.
    void SetÅtgärd(int i, const TotalAnalysÅtgärdClass& m);
    // Exactly n measures (0..255): new ones numbered and owned, surplus dropped.
    void SetAntalÅtgärder(int n);
    TotalAnalysÅtgärdClass& Add();

    std::string& Gruppnamn(int kind, int g) { return gruppnamn_(kind, g); }
    const std::string& Gruppnamn(int kind, int g) const { return gruppnamn_(kind, g); }
    float& GruppKostnad(int kind, int g) { return gruppKostnad_(kind, g); }
    std::int16_t& GruppKostnadsSort(int kind, int g) { return gruppKostnadsSort_(kind, g); }
    std::int16_t& ÅtgärdsSubTypAntal(int t) { return subTypAntal_(t); }
    std::int16_t ÅtgärdsSubTypAntal(int t) const { return subTypAntal_(t); }
    std::string ÅtgärdsSubTypNamn(int t, int s) const;
    void SetÅtgärdsSubTypNamn(int t, int s, std::string name);
    std::string GetÅtgärdsTypNamn(int t, int s) const { return ÅtgärdsSubTypNamn(t, s); }
    float& BrukstidsTid(int k) { return brukstidsTid_(k); }
    float BrukstidsTid(int k) const { return brukstidsTid_(k); }
    std::int32_t& BrukstidsFärg(int k) { return brukstidsFärg_(k); }
    std::string& UTempString(int i) { return uTempString_(i); }
    const std::string& UTempString(int i) const { return uTempString_(i); }

    std::string& ProcessSimulationText(int i) { return processText_(i); }                 // 0..255
    std::int16_t& SimuleringsRäknare(int k) { return tables_.simuleringsRäknare(k); }     // 0..2
    std::string& GruppText(int kind, int g) { return tables_.gruppText(kind, g); }        // 1..3, 0..25
    float& SolAreaTabell(int kind, int i) { return tables_.solAreaTabell(kind, i); }      // 1..3, 0..355
    std::int16_t& FixPlats(int i) { return tables_.fixPlats(i); }                         // 0..255
    std::int16_t& FixÅtgärd(int i) { return tables_.fixÅtgärd(i); }                       // 0..255
    std::int16_t& CalcPart(int i) { return tables_.calcPart(i); }                         // 0..255
    std::int16_t& MemoryCounter(int a, int b) { return tables_.memoryCounter(a, b); }     // 0..8, 0..8
    // The step project names per step c (-1..355), time zone a and area zone b; "0" when unset.
    std::string Memory(int c, int a, int b) const;
    void SetMemory(int c, int a, int b, std::string name);
    // The step project names of steps 1..355 become "" (a loaded template
    // starts without them); steps -1 and 0 and the counters are kept.
    void ResetMemory();
    // Position i (0..355); an untouched position holds the defaults.
    TotalAnalysPosition& Position(int i);
    const TotalAnalysPosition& Position(int i) const;

    // The filed content at the file's position: mode 0 writes, 1 reads;
    // `subTypeNames` files the sub-type counts and names (files stamped
    // below kSubTypeNamesBefore). Reading takes no results over (steps,
    // position results and step project names are zero); it reads into a
    // copy, so a section that ends early or holds a count beyond its table
    // throws FormatError and leaves this analysis as it was. Writing clears
    // row 5 of the position row tables, which no file holds.
    void FileHandler(std::int16_t mode, ValueFile& file, bool subTypeNames);
    // A template file ("Totalmall", .tot): this content and nothing else,
    // in kTemplateVersion's format. Save writes atomically; load of a
    // missing or damaged file throws (FileError, FormatError) and changes
    // nothing.
    // The zone choices of the measures follow the content, tagged, only
    // when a measure has some; a template without the tag has none.
    void Save(const std::filesystem::path& file);
    void load(const std::filesystem::path& file);
    // The same, as bytes.
    Bytes TemplateBytes();
    void LoadTemplate(std::span<const std::uint8_t> bytes);

    // The older numbered layout, which nothing in the program writes or
    // reads any more: a Single stamp (201201), then the settings, at most
    // 25 measures (each in its filed record), the sub-type names, the
    // service lives, the results and the groups; `groupsOnly` not 0 writes
    // only the groups and the solar area. Its texts are coded texts, so
    // that they can be read back. Writing leaves the analysis as it is (the
    // counts are lowered to their layout's bounds in the file only).
    // LoadNr reads a stamp from 100000 to 300000 (below 201201 the oldest
    // form) into a copy: a refused stamp, a count beyond its table or a
    // file that ends early throws FormatError and changes nothing. Results
    // and step orders are not taken over.
    void SaveNr(ValueFile& file, int groupsOnly);
    void LoadNr(ValueFile& file);
    // The result block of the numbered layout; SaveResult refuses a
    // negative ProcessSimulation before it writes anything.
    void SaveResult(ValueFile& file);
    void loadResult(ValueFile& file);

    // This analysis as a copy of `other`: every measure, setting, class and
    // table (the window edits a copy and stores it back at OK).
    void CopyOf(const TotalAnalysClass& other);
    // Deletes measure i (1..AntalÅtgärder): the later ones move down one place.
    void Deldata(int i);
    // Puts a copy of measure i (1..AntalÅtgärder) directly behind it.
    void Clone(int i);
    // A group's common cost in kr by its unit: 0 kr, 1 kkr, 2 Mkr; other
    // units are costs per m² of `area`.
    float GruppKostnadNorm(int kind, int g, float area = 0);
    void SetGruppKostnadNorm(int kind, int g, float kr, float area = 0);

    // The start package of five measures.
    void SetStandard(char decimalSign = '.');

    // The built-in packages; `roofArea` is the project's Bv_Roof(0) now.
    // Their measure and group names, sources and descriptions are written in
    // the language of `texts` (Swedish without one); once made they are the
    // project's own texts.
    void Set_Kontor_Nybyggnation(float roofArea, char decimalSign = '.', const Texts& texts = {});
    void Set_Kontor_Ombyggnad(float roofArea, char decimalSign = '.', const Texts& texts = {});
    void Set_Skola_Nybyggnation(float roofArea, char decimalSign = '.', const Texts& texts = {});
    void Set_Skola_Ombyggnad(float roofArea, char decimalSign = '.', const Texts& texts = {});
    void Set_Flerbostadshus_Nybyggnation(float roofArea, char decimalSign = '.', const Texts& texts = {});
    void Set_Flerbostadshus_Ombyggnad(float roofArea, char decimalSign = '.', const Texts& texts = {});

    // Prices. Carrier "Värme", "El", "Kyla" in any letter case; others 0.
    Taxesystem_Class& PrisVärmeTaxeSystem() { return tariff(0); }
    Taxesystem_Class& PrisElTaxeSystem() { return tariff(1); }
    Taxesystem_Class& PrisKylaTaxeSystem() { return tariff(2); }
    // Tariff 0 heat, 1 electricity, 2 cooling when one was made; nothing otherwise.
    const Taxesystem_Class* HeldTariff(int i) const { return tariffs_.at(static_cast<std::size_t>(i)) ? &*tariffs_.at(static_cast<std::size_t>(i)) : nullptr; }
    float GetPrice(std::string_view carrier, float a, float b, int c, int d, int e, int f, float g,
                   const HeatSupplyPricing* own = nullptr, MeasureNotices* n = nullptr);
    float GetPriceOfSaving(std::string_view carrier, float a1, float a2, float b1, float b2, int c, int d, int e,
                           int f, float g, const HeatSupplyPricing* own = nullptr, MeasureNotices* n = nullptr);

    bool operator==(const TotalAnalysClass& o) const;

private:
    Taxesystem_Class& tariff(int i);
    void fileFields(std::int16_t mode, ValueFile& file, bool subTypeNames, UserDialogs& ui);
    void numberedFields(std::int16_t mode, ValueFile& file, int groupsOnly, std::int32_t stamp);
    void resultBlock(std::int16_t mode, ValueFile& file);
    void repoint(const TotalAnalysClass& from);
    void package(int which, float roofArea, char decimalSign, const Texts& texts);

    std::vector<std::unique_ptr<TotalAnalysÅtgärdClass>> list_ = std::vector<std::unique_ptr<TotalAnalysÅtgärdClass>>(256);
    FixedArray<std::string, Dim<1, 3>, Dim<0, 25>> gruppnamn_{};
    FixedArray<float, Dim<1, 3>, Dim<0, 25>> gruppKostnad_{};
    FixedArray<std::int16_t, Dim<1, 3>, Dim<0, 25>> gruppKostnadsSort_{};
    FixedArray<std::int16_t, Dim<0, 255>> subTypAntal_{};
    std::vector<std::vector<std::string>> subTypNamn_ = std::vector<std::vector<std::string>>(256);
    FixedArray<float, Dim<0, 255>> brukstidsTid_{};
    FixedArray<std::int32_t, Dim<0, 255>> brukstidsFärg_{};
    FixedArray<std::string, Dim<0, 25>> uTempString_{};
    std::array<std::optional<Taxesystem_Class>, 3> tariffs_{};
    FixedArray<std::string, Dim<0, 255>> processText_{};
    // The private tables that only the filing and the automatic analysis use.
    struct Tables {
        FixedArray<std::int16_t, Dim<0, 2>> simuleringsRäknare{};
        FixedArray<std::string, Dim<1, 3>, Dim<0, 25>> gruppText{};
        FixedArray<float, Dim<1, 3>, Dim<0, 355>> solAreaTabell{};
        FixedArray<std::int16_t, Dim<0, 255>> fixPlats{}, fixÅtgärd{}, calcPart{};
        FixedArray<std::int16_t, Dim<0, 8>, Dim<0, 8>> memoryCounter{};
        bool operator==(const Tables&) const = default;
    } tables_;
    // Only the names that differ from "0"; most analyses hold none.
    std::map<std::array<int, 3>, std::string> memory_;
    // Positions 0..size-1; the others hold the defaults.
    std::vector<TotalAnalysPosition> positions_;
};

// Carrier names as the prices compare them: capitals, with å ä ö as Å Ä Ö.
std::string CarrierUpper(std::string_view carrier);

// A measure's or group's name as a list shows it: a name the built-in
// packages give in the language of `texts`, any other name as typed.
std::string ShownMeasureName(const std::string& name, const Texts& texts);
// A built-in package's measure description in the language; the user's own text as it stands.
std::string ShownMeasureDescription(const std::string& description, const Texts& texts);
// A measure type's name as shown: a name of the built-in type table in the
// language of `texts`; a name the analysis file changed stays as it is.
std::string ShownTypeName(const std::string& name, const Texts& texts);
// A sub-type's name as shown: a built-in name in the language, any other as it stands.
std::string ShownSubTypeName(const std::string& name, const Texts& texts);

}  // namespace kd7
