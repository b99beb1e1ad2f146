#pragma once
// The detailed description of the building's domestic hot water: use and
// its unit, temperatures, how the use spreads over seasons, weekdays and
// day parts, circulation and accumulator losses, design flow and power.
// It sizes the water heater for the detailed editor, spreads the mean power
// over the outdoor-temperature classes, prepares the simulation's hot-water
// tables, gives the data of the editor's three diagrams, and files itself
// in the project file (a 424-byte section). `Model` 1 makes it the
// project's hot water; 0 leaves that to the simple record QVV_Class.
#include "model/loads/HotWaterDiagram.h"
#include "model/loads/HotWaterEditorView.h"
#include "model/loads/HotWaterSite.h"
#include "platform/BinaryIO.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace kd7 {

class QVV_Class;
class UserDialogs;

class HotWater_Class {
public:
    static constexpr std::size_t kSectionBytes = 424;
    static constexpr float kNotSet = -999;

    HotWater_Class();

    // Public fields in interface order, at their creation values.
    std::int16_t EditorOpened = 0;  // not filed
    std::int16_t VVC = 0;
    float HeatBalanceValue3 = 0;
    float HeatBalanceValue4 = 0;
    float SummerTemp = kNotSet;  // outdoor temperature above which the year counts as summer
    float WinterTemp = kNotSet;
    float SummerPart = 0;
    float WinterPart = 0;
    float MiddlePart = 0;
    float SummerPartTot = 0;
    float WinterPartTot = 0;
    float SummerFactor = 1000;
    float WinterFactor = 1000;
    std::int16_t AlternativeMenu = 0;  // the detailed editor's tab at its last OK
    std::int16_t DurationOfMaxflow = 0;  // [min]
    std::int16_t ShowDetailedInputs = 0;
    std::int16_t Model = 0;
    float Consume = 0;
    std::int16_t ConsumeSort = 0;  // 0 m³/år, 1 kWh/m².år, 2 kWh/år, 3 MWh/år, 4 m³ total water
    float ColdWaterTempSummer = 0;
    float ColdWaterTempWinter = 0;
    std::int16_t ColdWaterTempAuto = 0;
    float HotWaterTemp = 0;
    float SeasonShare = 0;  // [%]
    std::int16_t SeasonShareEqual = 0;
    float WeekendShare = 0;
    std::int16_t WeekendShareEqual = 0;
    float NightShare = 0;  // [%] of the use in the night part
    std::int16_t NightShareEqual = 0;
    float VolumeOfAcumulatorAuto = 0;
    float VolumeOfAcumulator = 0;  // [l]
    float StoredValueA = 0;
    std::int16_t StoredFlagA = 0;
    float UA_OfAcumulator = 0;  // [W/°C]
    std::int16_t AcumulatorInHeatedSpace = 0;
    float MaxFlow = 0;  // [l/min]
    std::int16_t MaxFlowAuto = 0;
    float StoredValueB = 0;
    float HeatToBuildingShare = 0;
    float UA_ToHeatedZone = 0;
    float UA_ToUnheatedZone = 0;
    float HeatBalanceValue2 = 0;
    std::int16_t ConsumeInclLosses = 0;
    float BEN_Value = 0;  // not filed
    float SpareValue1 = 0, SpareValue2 = 0, SpareValue3 = 0;
    std::int16_t SpareFlag = 0;
    float DimPower = 0;  // [kW]
    std::int16_t DimPowerAuto = 0;
    std::int16_t Dimensioneringstyp = 0;  // sizing type 0..6
    float StoredValueC = 0;
    std::int16_t Distrub_Sort = 0;  // distribution diagram: 0 percent, else kWh per m²
    float StoredValueD = 0;
    float StoredValueE = 0;
    float MeanPower = 0;        // [W/m²], set by Calc
    float YearEnergyTotal = 0;  // [kWh], set by Calc
    float DistrubCurveScale = 0;
    float SeasonShareRest = 0;

    // Tables; an index outside the bounds throws RangeError.
    float AveragePower(int i, int j, int n) const;  // i weekday type, j day part, n class
    float HeatToHouse(int i, int j, int n) const { return AveragePower(i, j, n); }
    float RunTime(int i, int j, int n) const;
    float GetDistrubFactors(int a, int b, int c) const;
    float GetDistrubFactorsC(int a, int b, int c) const;
    float GetDistrubFactorsShow(int a, int b, int c) const;
    float GetPartOfFactors(int a, int b, int c) const;
    float& VarmWaterRecy(int i, int j);
    float VarmWaterRecy(int i, int j) const;
    float& q(int k);  // 1..4
    float q(int k) const;
    float& Qm(int m, int k);  // m 0..12, k 1..4
    float Qm(int m, int k) const;
    float HotWaterEnergy(int i, int j) const;

    // Project-file section. `load` starts from the creation values, reads
    // by the project's stamp (or, for projects older than 201201, derives
    // the description from the simple record) and ends with Calc. A section
    // that ends early throws FormatError; the fields not read stay at their
    // creation values.
    void store(BinaryWriter& out) const;
    void load(BinaryReader& in, float stamp, const QVV_Class& qvv, const HotWaterSite& site,
              UserDialogs* ui = nullptr);

    void CopyOf(const HotWater_Class& other);
    // Copies the same values as CopyOf; true when any of them differed.
    bool CopyOfCheck(const HotWater_Class& other);
    void SetOldValues() {}
    void SetDefaults();

    // The sizing for the editor: energy, volume, distribution over the
    // classes, flows, accumulator times and design power, with the texts of
    // the editor's result controls in the mirror. `ui` hears the warning of
    // MinskaUA (none when null).
    void Calc(const HotWaterSite& site, UserDialogs* ui = nullptr);
    // Mirror from the editor, Calc, mirror back, then the three diagrams.
    void CalcAndUpdate(HotWaterEditorView& form, const HotWaterSite& site, UserDialogs* ui = nullptr);
    void GetSommerPart(const HotWaterSite& site);
    void GetConsume(const HotWaterSite& site, UserDialogs* ui = nullptr);
    // Time shares and distribution tables (no part of the program calls it).
    void GetDistrub(HotWaterEditorView* form = nullptr);
    static std::int16_t FlagCombination(int mode, int a, int b, int c);
    static void SetBalans(int flag, float& a, float& b, float& c, float& d, float& e, float& f, float& g, float& h,
                          float& i, float& t);

    // The simulation set-up for the current user-day type; does nothing
    // when Model is 0. `ui` hears of an unknown ConsumeSort.
    void PreSet(const HotWaterSite& site, HotWaterFlowTables& out, UserDialogs* ui = nullptr);

    // Diagram data of the detailed editor.
    HotWaterDiagram Draw_WaterTemp(const HotWaterSite* site = nullptr) const;
    // uaToHeatedSpace: the editor's check box UA_OfAcumulatorToHeatedSpace;
    // captions receives the two labels Additional_Loss_from_ack.
    HotWaterDiagram Draw_Lossis(const HotWaterSite& site, std::int16_t uaToHeatedSpace,
                                std::array<std::string, 2>& captions) const;
    HotWaterDiagram Draw_Distrub(const HotWaterSite* site = nullptr) const;

    // Losses per m² of floor area.
    static float GetLoss_1(float T, float Ta, float UA, const HotWaterSite& site);
    static float GetLoss_2(float T, int t, float UA, const HotWaterSite& site);
    static float GetLoss_3(float T, float b, float c, float v, float UA, const HotWaterSite& site);
    static float GetLoss_4(float T, int t, float L, const HotWaterSite& site);
    static void GetBalans_2(float Tin, float& Tout, float Tamb, float UA, float m);

    // Top of a loss or energy scale for the largest value, and the label
    // decimals that go with it.
    static double ScaleTop(double V, int& decimals);
    static std::string MyFormat(double value, int decimals, char decimalSign = '.');
    // Power [kW] and flow [l/min] as shown, with and without unit.
    static std::string ShowPower(double value, char decimalSign = '.');
    static std::string PowerC(double value, char decimalSign = '.');
    static std::string WaterFlow(double value, char decimalSign = '.');
    static std::string FlowC(double value, char decimalSign = '.');
    // Design flow [l/s] for a number of apartments (or a third of the
    // tapping points); 1E10 for a count not above 0.
    static double Flow(double n);
    static void MinskaUA(UserDialogs* ui, const HotWaterSite& site);
    // x over 1..3 conversion steps (x itself is changed by the inner steps);
    // nothing for any other number of levels.
    static std::optional<double> ConvertFlowSteps(double& x, int direction, int levels);
    void SelTappStällen(const HotWaterSite& site);

    // The editor mirror and what SelTappStällen and Calc worked out.
    const HotWaterEditorMirror& Mirror() const { return mMirror; }
    HotWaterEditorMirror& Mirror() { return mMirror; }
    float TappingPoints() const { return mTappingPoints; }
    float Apartments() const { return mApartments; }
    float AreaPerApartment() const { return mAreaPerApartment; }
    double DesignFlow() const { return mDesignFlow; }
    const std::string& TappingText() const { return mTappingText; }
    float TempRise() const { return mTempRise; }
    float YearEnergy() const { return mYearEnergy; }
    float YearVolumeTotal() const { return mYearVolumeTotal; }
    float SizedPower() const { return mSizedPower; }
    float TankTimeMean() const { return mTankTimeMean; }
    float MinutesPerHour() const { return mMinutesPerHour; }
    float PreSetTempRise() const { return mPreSetTempRise; }
    float PreSetVolume() const { return mPreSetVolume; }

    // The loss coefficients [W/K] of the hot-water system ((1) the
    // accumulator's); 0 until the editor sets them. Nothing sets the peak
    // factors of the use (0..4): they stay 0.
    void SetCircLossCoeff(int k, float value);

private:
    using Cube = std::array<std::array<std::array<float, 3>, 3>, 3>;
    using ClassTable = std::array<std::array<std::array<float, kClassCount>, 3>, 3>;

    std::array<std::array<float, 3>, 3> mVarmWaterRecy{};
    std::array<float, 4> mQ{};
    std::array<std::array<float, 4>, 13> mQm{};
    ClassTable mAveragePower{};
    ClassTable mRunTime{};
    std::array<std::array<float, 2>, 3> mTimeShares{};
    Cube mDistrubFactors{}, mDistrubFactorsC{}, mDistrubFactorsShow{}, mPartOfFactors{}, mDistrubEnergy{};
    std::array<float, 4> mDistrubMax{}, mDistrubMaxC{}, mDistrubMaxShow{}, mDistrubMaxEnergy{};
    std::array<std::array<float, 3>, 3> mHotWaterEnergy{};

    // Working values of the calculation.
    float mTempRise = 0, mColdWaterTempMean = 0, mWaterHeatCap = 1.160397f;
    float mPowerPerFlow = 0, mEnergyPerVolume = 0, mVolumePerEnergy = 0;
    float mHeatToHouseCoeff = 0, mHeatToHousePower = 0, mCirculationLoss = 0;
    float mCircTemp = 0;
    std::array<float, 3> mCircLossCoeff{};  // 1..3
    std::array<float, 5> mPeakFactors{};    // 0..4
    float mYearEnergy = 0, mYearVolumeTotal = 0, mLowestPower = 0;
    float mMaxFlowPerSecond = 0, mMaxFlowPower = 0, mMaxFlowSeconds = 0, mDrawOffVolume = 0;
    float mMeanFlowPerHour = 0, mMeanFlowPerSecond = 0, mDayVolume = 0, mMinFlow = 0;
    float mRecoveryTime = 0;
    float mTankTimeMean = 0, mTankTimeMax = 0, mTankTimeMin = 0;
    float mTankHoursMean = 0, mTankHoursMax = 0, mTankHoursMin = 0;
    float mSizedPower = 0, mMinutesPerHour = 0;
    std::string mPowerConsequenceText, mFlowConsequenceText;
    std::array<double, 3> mPerYearHour{};
    float mPreSetTempRise = 0, mPreSetVolume = 0, mPowerSummer = 0, mPowerWinter = 0;
    float mDayScale = 0, mNightScale = 0;

    // SelTappStällen.
    float mTappingPoints = 0, mApartments = 0, mAreaPerApartment = 0;
    double mDesignFlow = 0;
    std::string mTappingText;

    HotWaterEditorMirror mMirror;

    float PartOfFactor(double t, int i, int j) const;
    void AccumulatorSizing(const HotWaterSite& site);
    // The figures the sizing steps of `Calc` share.
    struct HotWaterSizing {
        double T, Tc, V, accLoss, D;
    };
    void ClassPowers(const HotWaterSite& site);
    HotWaterSizing DrawOffSizing(const HotWaterSite& site);
    void ShowSizing(const HotWaterSite& site, const HotWaterSizing& z);
    // load's three layouts: the description, the files of 201201, the simple record of older ones.
    void LoadDescription(BinaryReader& in);
    void Load201201(BinaryReader& in);
    void FromSimpleRecord(const QVV_Class& qvv, const HotWaterSite& site);
    // PreSet's steps, in order.
    void PreSetClassLosses(const HotWaterSite& site, HotWaterFlowTables& out, int u, double perArea);
    bool PreSetVolumeOf(const HotWaterSite& site, double lossVolume, double lossTotal, double cap, UserDialogs* ui);
    bool PreSetClassFlows(const HotWaterSite& site, HotWaterFlowTables& out, int u, double perArea, double Ew,
                          double Es, double& Wd, double& Wn);
    void PreSetDrawOffs(double perArea, double lossTotal, double Wd, double Wn);
    void PreSetMonths(const HotWaterSite& site, const HotWaterFlowTables& out, int u);
    template <typename Visit>
    void ForEachCopied(const HotWater_Class& other, Visit visit);
};

}  // namespace kd7
