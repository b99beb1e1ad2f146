/*
 * Files a heat-supply unit in three forms: the section of a project file, a fixed binary record
 * and a text file of "key value" lines. One set of templates walks the fields in file order, and
 * the object handed to them decides what happens to each value: Filer passes it to the typed value
 * routine, KeyWriter turns it into a line, KeyReader looks it up by key. Writing and reading thus
 * share one order. FileIt and ReadHeatPlantFileText read into a copy that replaces the unit at the
 * very end, so a failure halfway changes nothing. Counts are checked before they bound a loop.
 * SaveLong, LoadLong and LoadName handle a short text file of a few keys and work on the unit's
 * own line table.
 */
#include "model/supply/UnitFiles.h"

#include "base/TextFields.h"
#include "base/Texts.h"
#include "base/ValueIO.h"
#include "model/supply/PrimEnergyData.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <charconv>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace kd7 {

namespace {

// The name of a value in the unit text file: the field's name, with the
// element's indices for the tables filed element by element ("Prior(1,2)").
struct UnitKey {
    // Marks an index that was not given; it lies far below the indices used in the keys here,
    // which start at 0.
    static constexpr int kNone = -1000;
    const char* base;
    int i = kNone, j = kNone, k = kNone;
    // The indices count from the left: without i the bare name is returned, even if j or k were
    // set. {"PowerMaxTable", 2, 0, 3} gives "PowerMaxTable(2,0,3)".
    std::string text() const {
        std::string s(base);
        if (i == kNone) return s;
        s += '(' + std::to_string(i);
        if (j != kNone) s += ',' + std::to_string(j);
        if (k != kNone) s += ',' + std::to_string(k);
        s += ')';
        return s;
    }
};

// Items that only files of a later stamp hold. The same test decides
// writing and reading.
bool HasHorizon(std::int32_t nr) { return nr > 200799; }
// Inclusive from here on: stamp 201201 already holds item 62, whereas HasHorizon is strict and
// leaves stamp 200799 without item 61.
bool HasFuelCO2(std::int32_t nr) { return nr >= 201201; }
bool HasLimitedSource(std::int32_t nr) { return nr >= 201206; }
bool HasSolarCellUse(std::int32_t nr) { return nr >= 201606; }
bool HasAdvancedCOP(std::int32_t nr) { return nr >= 201619; }
bool HasCompressorPower(std::int32_t nr) { return nr >= 201620; }

// One value through the typed value routine, in the file's direction. The
// section names every value (the unit text file keys its lines by these
// names); the binary section ignores them.
struct Filer {
    // References only: the file, the characters behind mode and the dialogs must outlive the
    // Filer.
    ValueFile& file;
    std::string_view mode;
    UserDialogs& ui;
    // Any mode other than exactly "Read" counts as writing, and then Head and Middle skip their
    // count checks.
    bool reading() const { return mode == "Read"; }
    void operator()(const UnitKey&, std::int16_t& v) { Global::ValueIO(file, mode, &v, ui); }
    void operator()(const UnitKey&, float& v) { Global::ValueIO(file, mode, &v, ui); }
    void operator()(const UnitKey&, std::string& v) { Global::ValueIO(file, mode, &v, ui); }
    template <typename Array>
    void range(const UnitKey& k, Array& a, int lo, int hi) {
        // Runs no turn when hi is below lo, so a table from 1 with a count of 0 files nothing. The
        // elements share one key, which is harmless here because the key is not used.
        for (int i = lo; i <= hi; ++i) (*this)(k, a(i));
    }
    template <typename Array>
    void texts(const UnitKey& k, Array& a, int lo, int hi) {
        range(k, a, lo, hi);
    }
    // The reader's own line table: filed in the section, not in the text file.
    template <typename Array>
    void lineTable(Array& a, int lo, int hi) {
        range(UnitKey{"ReadM"}, a, lo, hi);
    }
    // The overload is picked by type: the number is ReadMax, while both strings, DPSt and NDPSt,
    // go under one name, since the name has no effect in the section.
    void lineState(std::int16_t& v) { (*this)(UnitKey{"ReadMax"}, v); }
    void lineState(std::string& v) { (*this)(UnitKey{"DPSt"}, v); }
    // The fold over the comma operator files the values from left to right, so the order of the
    // arguments is the order in the file.
    template <typename... T>
    void all(T&... v) {
        ((*this)(UnitKey{""}, v), ...);
    }
    // A flag stored as a switch (-1 true, 0 false).
    void flag(const UnitKey&, std::int16_t& v) {
        // The field takes a detour through a bool. A field holding 1 becomes true and then -1, and
        // this happens on writing too, so writing can change the field in memory.
        bool b = v != 0;
        Global::ValueIO(file, mode, &b, ui);
        v = b ? -1 : 0;
    }
    // A record that files itself (the price, the fuel).
    template <typename Record>
    void record(const UnitKey&, Record& r, std::int32_t nr) {
        r.FileIt(file, mode, nr);
    }
};

// Counts just read must fit the tables they index before a loop uses them.
void CheckCounts(const PrimärEnergiUnits& u) {
    // The answer is empty when the counts fit; otherwise it is the text that fills %1 in the
    // message.
    const std::string_view bad = u.CountOutOfRange();
    if (!bad.empty()) throw WordedFormatError(11012, "Heat-supply unit: %1 out of range", {std::string(bad)});
}

// A value under the name of its field.
#define KD7_V(field) io(UnitKey{#field}, u.field)
// Both macros expect locals named u and io. The field's spelling becomes the key in the text file,
// so renaming a field of the unit also changes the text format, and files written earlier would no
// longer match.
#define KD7_R(field, lo, hi) io.range(UnitKey{#field}, u.field, lo, hi)

// Items 1 to 25.
template <typename IO>
void Head(PrimärEnergiUnits& u, IO& io) {
    // The counts are checked along the way on reading alone; the writing callers check them once
    // before the first value goes out.
    const bool rd = io.reading();
    KD7_V(Name);                                                                       // 1
    // Filed as "Nr", not under the field's name; LoadLong looks for the same key.
    io(UnitKey{"Nr"}, u.ID);                                                           // 2
    KD7_V(TypeNr);
    KD7_V(BrineLowLimit); KD7_V(BrineHighLimit); KD7_V(HeatCircLowLimit); KD7_V(HeatCircHighLimit);  // 3
    KD7_V(BrineLow); KD7_V(BrineHigh); KD7_V(HeatCircLow); KD7_V(HeatCircHigh);
    KD7_V(COPBrineHighHeatCircHigh); KD7_V(COPBrineLowHeatCircHigh); KD7_V(COPBrineHighHeatCircLow);
    KD7_V(COPBrineLowHeatCircLow); KD7_V(BrineTemp);
    KD7_V(OutdoorTempMin); KD7_V(OutdoorTempMax); KD7_V(OutdoorTempLow); KD7_V(OutdoorTempHigh);  // 4
    KD7_R(HeatCircTemp, 1, 3);                                                         // 5
    KD7_R(SysTempHeatCircLow, 1, 3);
    KD7_R(SysTempHeatCircHigh, 1, 3);
    KD7_V(SysTempBrineHigh); KD7_V(SysTempBrineLow);                                   // 6
    KD7_R(COPres, 1, 3);                                                               // 7
    // The second index is the outer loop, so the values alternate: (1,1), (2,1), (1,2), (2,2),
    // (1,3), (2,3).
    for (int j = 1; j <= 3; ++j) {                                                     // 8
        io(UnitKey{"COPResAll", 1, j}, u.COPResAll(1, j));
        io(UnitKey{"COPResAll", 2, j}, u.COPResAll(2, j));
    }
    KD7_V(HeatCircTempMaxCOPRes); KD7_V(HeatCircTempMinCOPRes);                        // 9
    KD7_V(FuelsMenyNr); KD7_V(FuelNr); KD7_V(SortNr);                                  // 10
    KD7_V(Sort);                                                                       // 11
    KD7_V(OptionsMenyNr); KD7_V(IStartOptions); KD7_V(IStopOptions); KD7_V(NrOfOptions);  // 12
    // NrOfOptions has just come from the file and bounds the next table. A damaged count must be
    // stopped here, before the loop indexes with it.
    if (rd) CheckCounts(u);
    // The table starts at -3, so a count of 5 files nine values, -3 to 5. The COP and
    // system-temperature tables follow the same pattern.
    KD7_R(OptionData, -3, u.NrOfOptions);                                              // 13
    KD7_V(OptionVALUE); KD7_V(COPMenyNr); KD7_V(IStartCOP); KD7_V(IStopCOP); KD7_V(NrOfCOP);  // 14
    if (rd) CheckCounts(u);
    KD7_R(COPData, -3, u.NrOfCOP);                                                     // 15
    KD7_V(COPVALUE); KD7_V(SysTempMenyNr); KD7_V(SysTempNr); KD7_V(IStartSysTemp); KD7_V(IStopSysTemp);  // 16
    KD7_V(NrOfSysTemp);
    if (rd) CheckCounts(u);
    KD7_R(SysTempData, -3, u.NrOfSysTemp);                                             // 17
    KD7_V(SysTempVALUE); KD7_V(ShowAllSort); KD7_V(UseEnergy);                         // 18
    KD7_V(Energy);                                                                     // 19
    KD7_V(Advance);                                                                    // 20
    KD7_V(Efficiency);                                                                 // 21
    KD7_V(AckTank); KD7_V(Limited);                                                    // 22
    KD7_V(LimitedPower); KD7_V(LimitedPowerTemp);                                      // 23
    KD7_V(LimitedPowerType);                                                           // 24
    KD7_V(LimitedPowerTypeData); KD7_V(CapitalCost); KD7_V(LifeTime);                  // 25
}

// Items 27 to 53.
template <typename IO>
void Middle(PrimärEnergiUnits& u, IO& io) {
    const bool rd = io.reading();
    // The key differs from the field's name; the short file of SaveLong uses "SystemNr" for this
    // field as well.
    io(UnitKey{"SystemNr"}, u.Heater_Nr);                                              // 27
    KD7_V(Heater_FuelNr); KD7_V(Heater_TypeNr); KD7_V(TestFlag);
    KD7_V(SolarEfficiencyDiffuse); KD7_V(SolarEfficiencyDirect); KD7_V(SolarMediaTemp); KD7_V(SolarUValue);  // 28
    KD7_V(SolarMediaMass); KD7_V(SolarOptimation); KD7_V(SolarArea);
    KD7_V(SolarDirection); io(UnitKey{"InClin"}, u.SolarInClin);                       // 29
    KD7_V(SolarVariation); KD7_V(SolarModes); KD7_V(SolarOutTempLowLimit);             // 30
    KD7_V(UseOwnHeater); KD7_V(UseOwnFuel); KD7_V(UseOwnSort); KD7_V(Use); KD7_V(UseDispName);  // 31
    KD7_V(DispName);                                                                   // 32
    KD7_V(Complexity);                                                                 // 33
    // The first index runs fastest: Prior(1,1), Prior(2,1), Prior(3,1), then Prior(1,2). A binary
    // section read in another order would transpose the table.
    for (int j = 1; j <= 3; ++j)                                                       // 34
        for (int i = 1; i <= 3; ++i) io(UnitKey{"Prior", i, j}, u.Prior(i, j));
    KD7_V(PowerType); KD7_V(EffiType); KD7_V(MaxPowerCH);                              // 35
    KD7_V(MaxPower); KD7_V(MaxXPower);                                                 // 36
    KD7_V(MinPowerCH); KD7_V(MinPower);                                                // 37
    KD7_V(MaxPowerTempCH); KD7_V(MinPowerTempCH); KD7_V(MaxEffiCH);                    // 38
    KD7_V(MaxEffi); KD7_V(MinEffiCH); KD7_V(MinEffi);                                  // 39
    KD7_V(MaxEffiTempCH); KD7_V(MinEffiTempCH);                                        // 40
    KD7_V(SPower); KD7_V(SEffi);                                                       // 41
    KD7_V(NrOfSetPointP);                                                              // 42
    if (rd) CheckCounts(u);
    KD7_R(TempP, 1, u.NrOfSetPointP);
    // This table has five places more at either end than the set points: with 4 points it runs
    // from -5 to 9, which makes 15 values. The other tables ending in R or r are filed the same
    // way.
    KD7_R(TempPR, -5, u.NrOfSetPointP + 5);
    KD7_V(NrOfSetPointE);                                                              // 43
    if (rd) CheckCounts(u);
    KD7_R(TempE, 1, u.NrOfSetPointE);
    KD7_R(TempER, -5, u.NrOfSetPointE + 5);
    KD7_V(NrOfSetPointV);                                                              // 44
    if (rd) CheckCounts(u);
    KD7_R(TempV, 1, u.NrOfSetPointV);
    KD7_V(NrOfSetPointPW);                                                             // 45
    if (rd) CheckCounts(u);
    KD7_R(POwer, 1, u.NrOfSetPointPW);
    KD7_R(POwerR, -5, u.NrOfSetPointPW + 5);
    KD7_V(NrOfSetPointEf);                                                             // 46
    if (rd) CheckCounts(u);
    KD7_R(Effi, 1, u.NrOfSetPointEf);
    KD7_R(Effir, -5, u.NrOfSetPointEf + 5);
    KD7_V(MaxTempP); KD7_V(MaxTempE); KD7_V(MinTempP); KD7_V(MinTempE);                // 47
    KD7_V(MaxTempPP); KD7_V(MaxTempEE); KD7_V(MinTempPP); KD7_V(MinTempEE);
    KD7_V(HighPointOfPowerCurve); KD7_V(LowPointOfPowerCurve); KD7_V(NrPointsOfPowerCurve);  // 48
    KD7_V(HighPointOfEffiCurve); KD7_V(LowPointOfEffiCurve); KD7_V(NrPointsOfEffiCurve);
    KD7_V(AcumulatedEnergyLimit); KD7_V(AcumulatedEnergy); KD7_V(InclinationPart2);    // 49
    KD7_V(InclinationPart3); KD7_V(InclinationFak5s); KD7_V(InclinationWork); KD7_V(DirectionWork);
    // In the text file the line state is neither written nor read, so ReadMax keeps the value the
    // unit already had; in the section it comes from the file and is checked before the table is
    // filled.
    io.lineState(u.ReadMax);                                                           // 50
    if (rd) CheckCounts(u);
    io.lineTable(u.ReadM, 0, u.ReadMax);
    // DispName is filed a second time after item 32. In the section the later value stands. In the
    // text file there are two lines with this key, and the reader reaches the second because it
    // searches on from the line after its last match.
    KD7_V(DispName); io.lineState(u.DPSt); io.lineState(u.NDPSt);                      // 51
    KD7_V(PreTextNr);                                                                  // 52
    if (rd) CheckCounts(u);
    // The start of the line table once more, now up to PreTextNr; on reading, these values replace
    // those of item 50.
    io.lineTable(u.ReadM, 0, u.PreTextNr);
    // The texts get a key each, such as "PreText(0)", because they may contain blanks and could
    // not share a line as numbers do.
    io.texts(UnitKey{"PreText"}, u.PreText, 0, u.PreTextNr);
    io.texts(UnitKey{"PreTextSort"}, u.PreTextSort, 0, u.PreTextNr);
    for (int j = 0; j <= 3; ++j)                                                       // 53
        for (int i = 0; i <= 2; ++i) {
            io(UnitKey{"AccA", i, j}, u.AccA(i, j));
            io(UnitKey{"AccB", i, j}, u.AccB(i, j));
            io(UnitKey{"AccC", i, j}, u.AccC(i, j));
            // AccD, AccE and AccF have no second index, yet they are filed once for each j, four
            // times in all. On reading, the last one stands: a change to "AccD(1,0)" in a text
            // file is overwritten by the value of "AccD(1,3)".
            io(UnitKey{"AccD", i, j}, u.AccD(i));
            io(UnitKey{"AccE", i, j}, u.AccE(i));
            io(UnitKey{"AccF", i, j}, u.AccF(i));
            // The three-part index puts k first, both in the key and in the table, although k is
            // the innermost loop.
            for (int k = 1; k <= 3; ++k) io(UnitKey{"PowerMaxTable", k, i, j}, u.PowerMaxTable(k, i, j));
        }
}

// The order of the calls is the file format. The binary section carries no keys, so inserting,
// moving or dropping a value shifts everything behind it. An item added later needs its place at
// the end, behind a stamp test that reading and writing share.
template <typename IO>
void Section(PrimärEnergiUnits& u, IO& io, std::int32_t nr) {
    Head(u, io);
    // The price and the fuel file themselves and receive the stamp, so their own layout can depend
    // on it too.
    io.record(UnitKey{"Price"}, u.Price, nr);                                          // 26
    Middle(u, io);
    for (int i = 0; i <= 2; ++i) io.flag(UnitKey{"PartSwitches", i}, u.PartSwitches(i));  // 54
    KD7_V(UMinDt); KD7_V(NoLoEff);                                                     // 55
    io.record(UnitKey{"Fuel"}, u.Fuel, nr);                                            // 56
    KD7_R(StorageTankVolume, -3, 3);                                                   // 57
    KD7_R(DtSet, -2, 3);
    KD7_V(MaxTempHP); KD7_V(DeadTime);                                                 // 58
    KD7_V(Connect);                                                                    // 59
    KD7_R(DayAcc, 1, 3);                                                               // 60
    // From here on the stamp decides which items exist. An item the stamp lacks is not touched
    // when reading; FillOlderDefaults then supplies values for several of them.
    if (HasHorizon(nr)) KD7_V(UseHorisont);                                            // 61
    if (HasFuelCO2(nr)) {                                                              // 62
        // Solceller_Export takes two places here and a third in item 64. When reading, the last
        // place the stamp holds decides the value.
        KD7_V(FuelCO2); KD7_V(Solceller_Export); KD7_V(Solceller_Export);
    }
    if (HasLimitedSource(nr)) {                                                        // 63
        KD7_V(LimetedSourcePower); KD7_V(LimetedSourcePowerValue_v); KD7_V(LimetedSourcePowerValue_s);
        KD7_V(EfficencyMode);
    }
    if (HasSolarCellUse(nr)) {                                                         // 64
        KD7_V(Solceller_Export); KD7_V(Solceller_YearAcumulate); KD7_V(Solceller_UseForLight_U);
        KD7_V(Solceller_UseForLight_B); KD7_V(Solceller_UseForAux_U); KD7_V(Solceller_UseForAux_B);
        KD7_V(Solceller_UseForExtra_U); KD7_V(Solceller_UseForExtra_B);
        // The three tables are interleaved by index, 26 rounds of radiator, ventilation and hot
        // water, rather than filed one after the other.
        for (int i = 0; i <= 25; ++i) {
            io(UnitKey{"Solceller_UseForRad", i}, u.Solceller_UseForRad(i));
            io(UnitKey{"Solceller_UseForVent", i}, u.Solceller_UseForVent(i));
            io(UnitKey{"Solceller_UseForHotWater", i}, u.Solceller_UseForHotWater(i));
        }
        KD7_V(Solceller_UseForCool_A); KD7_V(Solceller_UseForCool_W); KD7_V(Solceller_UseForFan);
        KD7_V(Solceller_UseAllHeater);
    }
    if (HasAdvancedCOP(nr)) KD7_R(AdvancedCOP, 1, 8);                                  // 65
    if (HasCompressorPower(nr)) KD7_V(CompressorPower);                                // 66
}

// What an older file lacks.
void FillOlderDefaults(PrimärEnergiUnits& u, float Version, std::int32_t nr, const PrimEnergyData* base) {
    // Does nothing when there is no base data or no fuel 2 in it; FuelCO2 then keeps the value the
    // unit had.
    auto standardFuelCO2 = [&] {
        if (base != nullptr && base->Fuels.Has(2)) u.FuelCO2 = base->Fuels.Unit(2).FuelsCO2();
    };
    if (!HasHorizon(nr)) u.UseHorisont = 0;
    if (!HasFuelCO2(nr)) {
        // The fuel number the file gave is replaced by that of the standard heater, provided the
        // base data holds such a heater.
        if (base != nullptr && base->Heaters.Has(base->Heaters.StandardNr))
            u.FuelNr = base->Heaters.Unit(base->Heaters.StandardNr).FuelsMenyNr();
        standardFuelCO2();
        u.Solceller_Export = 0;
    }
    if (!HasLimitedSource(nr)) {
        u.LimetedSourcePower = 0;
        standardFuelCO2();
        u.LimetedSourcePowerValue_v = 0;
        u.LimetedSourcePowerValue_s = 0;
        u.LimetedSourceHeatPowerValue_Def_n(1, 3) = 1e25f;
        u.LimetedSourceHeatPowerValue_Def_n(1, 4) = 1e25f;
        u.EfficencyMode = 0;
    }
    // Runs for any stamp, because Section does not file this table. Columns 3 and 4 are set above
    // for files without item 63; with later files they keep what the unit held.
    u.LimetedSourceHeatPowerValue_Def_n(1, 1) = -10;
    u.LimetedSourceHeatPowerValue_Def_n(1, 2) = 10;
    // Row 2 is a copy of row 1, so this has to come after the cells of row 1 are set.
    for (int c = 1; c <= 4; ++c) u.LimetedSourceHeatPowerValue_Def_n(2, c) = u.LimetedSourceHeatPowerValue_Def_n(1, c);
    if (!HasAdvancedCOP(nr)) {
        // The defaults for places 1 to 8, in order: place 2, for example, gets 55.
        static constexpr float kAdvanced[] = {4, 55, 5, 4, 55, 5, 35, 35};
        for (int i = 0; i < 8; ++i) u.AdvancedCOP(1 + i) = kAdvanced[i];
    }
    if (!HasCompressorPower(nr)) u.CompressorPower = 1;
    // This test uses the float Version, unlike the others, which use the whole stamp. A float
    // holds numbers of this size exactly, so 201619 itself still counts as older. Heater_Nr comes
    // from the section just read, which is why the defaults run after it.
    if (Version <= 201619.0f && base != nullptr && base->Heaters.Has(u.Heater_Nr) &&
        base->Heaters.Unit(u.Heater_Nr).HeatersSysTemp() == 0) {
        // Older units without a system-temperature record: the standard
        // supply temperatures at -20 and +20 °C where none was set.
        auto orDefault = [](float& v, float d) {
            // Exactly 0 counts as not set, so a 0 that was stored on purpose is replaced as well.
            if (v == 0) v = d;
        };
        orDefault(u.OutdoorTempLow, -20);
        orDefault(u.OutdoorTempHigh, 20);
        // One entry for each part p = 1 to 3, at p - 1: part 3 gets 60 at both ends, parts 1 and 2
        // get 50 at the low and 20 at the high outdoor temperature.
        static constexpr float kLow[] = {50, 50, 60}, kHigh[] = {20, 20, 60};
        for (int p = 1; p <= 3; ++p) {
            orDefault(u.SysTempHeatCircLow(p), kLow[p - 1]);
            orDefault(u.SysTempHeatCircHigh(p), kHigh[p - 1]);
        }
    }
}

}  // namespace

// Version, VersionNr and base serve the defaults of older files on reading; on writing, VersionNr
// alone matters, as it selects the items. Errors pass on to the caller.
void FileIt(PrimärEnergiUnits& unit, ValueFile& file, std::string_view mode, float Version, std::int32_t VersionNr,
            UserDialogs& ui, const PrimEnergyData* base) {
    if (mode != "Read") {
        // Checked before the first value, so a unit with a count out of range writes nothing of
        // its section.
        CheckCounts(unit);
        Filer io{file, mode, ui};
        Section(unit, io, VersionNr);
        return;
    }
    // Read into a copy: a damaged section leaves the unit as it was.
    auto copy = std::make_unique<PrimärEnergiUnits>(unit);
    Filer io{file, mode, ui};
    Section(*copy, io, VersionNr);
    // The defaults look at values the section has just set, such as Heater_Nr, and so have to
    // follow it. They work on the copy too, which leaves the unit complete or unchanged.
    FillOlderDefaults(*copy, Version, VersionNr, base);
    unit = std::move(*copy);
}

// A layout of its own without a stamp: it shares Head and Middle with the section, but the end
// differs. Solar-cell use and CompressorPower are absent, so a change to Section's later items
// does not reach this record, while a change to Head or Middle does.
void Save(const PrimärEnergiUnits& unit, BinaryWriter& out) {
    // The section code works on a unit it may write to; the copy keeps the
    // caller's unit const.
    CheckCounts(unit);
    auto u = std::make_unique<PrimärEnergiUnits>(unit);
    PrimärEnergiUnits& x = *u;
    ValueFile file(out);
    ScriptedUserDialogs none;  // only known types pass: nothing is reported
    Filer io{file, "Save", none};
    Head(x, io);
    // The price and, further down, the fuel use their own Save here rather than FileIt, as there
    // is no stamp to hand over.
    x.Price.Save(out);
    Middle(x, io);
    // The record has the fixed numbers 1, 2 and 3 before the three switches; the section has
    // nothing in their place.
    out.i16(1);
    out.i16(2);
    out.i16(3);
    for (int i = 0; i <= 2; ++i) io.flag(UnitKey{""}, x.PartSwitches(i));
    io.all(x.UMinDt, x.NoLoEff);
    x.Fuel.Save(out);
    io.range(UnitKey{""}, x.StorageTankVolume, -3, 3);
    io.range(UnitKey{""}, x.DtSet, -2, 3);
    io.all(x.MaxTempHP, x.DeadTime);
    io.all(x.Connect);
    io.range(UnitKey{""}, x.DayAcc, 1, 3);
    io.all(x.UseHorisont);
    io.all(x.FuelCO2);
    io.all(x.LimetedSourcePower, x.LimetedSourcePowerValue_v, x.LimetedSourcePowerValue_s, x.EfficencyMode);
    // Three of the eight values that the section files.
    io.range(UnitKey{""}, x.AdvancedCOP, 1, 3);
}

// ------------------------------------------------------------ unit text file

double KeyedNumber(std::string_view value) {
    // A lenient reader that takes what it can from the start of the text. "1,5" gives 1.5, since a
    // comma counts as the decimal sign when there is no point. In "1.234,5" the comma stays and
    // ends the number, giving 1.234. "12 kW" gives 12.
    std::string v(value);
    if (v.find(',') != std::string::npos && v.find('.') == std::string::npos)
        for (char& c : v)
            if (c == ',') c = '.';
    // Blanks are skipped; the number ends at the first character that cannot continue it.
    std::string digits;
    bool seenDigit = false, seenPoint = false, seenExp = false;
    for (char c : v) {
        if (c == ' ' || c == '\t') continue;
        const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
        // The empty branch for a sign is intended: it lets the sign through to the push_back
        // below, but only as the first character kept or directly after the exponent letter. In
        // "5-3" the sign therefore ends the number at 5.
        if (digit) {
            seenDigit = true;
        } else if ((c == '+' || c == '-') && (digits.empty() || digits.back() == 'E')) {
        } else if (c == '.' && !seenPoint && !seenExp) {
            seenPoint = true;
        } else if ((c == 'e' || c == 'E') && seenDigit && !seenExp) {
            seenExp = true;
            // One spelling of the exponent letter, so that the sign test above and the trimming
            // below need to look for 'E' alone.
            c = 'E';
        } else {
            break;
        }
        digits.push_back(c);
    }
    // Drops an exponent that never got its digits: "3E-" is cut back to "3".
    while (!digits.empty() && (digits.back() == 'E' || digits.back() == '+' || digits.back() == '-'))
        digits.pop_back();
    // Covers empty text and text such as "-." and also guarantees that there is a character to
    // look at below.
    if (!seenDigit) return 0;
    double result = 0;
    const char* first = digits.data();
    // std::from_chars accepts a leading minus but no plus.
    if (*first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, digits.data() + digits.size(), result);
    // A number too large for a double also ends up here and reads as 0.
    if (ec != std::errc()) return 0;
    return result;
}

namespace {

// std::to_chars gives the shortest text that reads back as the same double, with a point whatever
// the locale is.
std::string NumberText(double v) {
    char buf[32];
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, ptr) : std::string("0");
}

// The file's lines into ReadM(1..), ReadMax = lines + 1; the decimal signs.
// False when the file cannot be read.
bool ReadLines(PrimärEnergiUnits& u, const std::filesystem::path& fileName, char decimalSign) {
    // The decimal signs are set before the file is opened, so they change even when the file
    // cannot be read; the line table then keeps its earlier lines.
    u.DPSt = std::string(1, decimalSign);
    u.NDPSt = decimalSign == '.' ? "," : ".";
    std::string text;
    try {
        text = ReadFileText(fileName);
    } catch (const KD7Error&) {
        return false;
    }
    int n = 0;
    std::size_t pos = 0;
    // Stops at 799 lines so that the empty line written after the loop still has place 800.
    // Further lines of the file are passed over.
    while (pos < text.size() && n < 799) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        // With lines split at the line feed, a file with CR LF endings would otherwise keep the CR
        // at the end of each value, and the header comparison would fail.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        u.ReadM(++n) = std::move(line);
        pos = end + 1;
    }
    u.ReadMax = static_cast<std::int16_t>(n + 1);
    u.ReadM(u.ReadMax) = std::string();  // nothing of an earlier file in the search range
    return true;
}

// The value after Key and one separator, searched from line pos to ReadMax,
// then from line 1 to pos. Not found: "0" and pos 1.
std::string KeyedValue(const PrimärEnergiUnits& u, int& pos, std::string_view key) {
    // Only the beginning of a line is compared, not what follows the key, so pos and the order of
    // the lines decide which of several lines with the same beginning is taken.
    const int last = std::min<int>(u.ReadMax, 800);
    auto match = [&](int k) { return u.ReadM(k).starts_with(key); };
    int found = 0;
    // pos may be 0, in which case the search takes in ReadM(0) as well.
    for (int k = std::max(pos, 0); k <= last && found == 0; ++k)
        if (match(k)) found = k;
    // The second round reaches the lines before pos, so keys may stand in any order.
    for (int k = 1; k <= std::min(pos, last) && found == 0; ++k)
        if (match(k)) found = k;
    if (found == 0) {
        pos = 1;
        return "0";
    }
    // The next search starts behind this line; keys asked for in file order are found without
    // going round.
    pos = found + 1;
    const std::string& line = u.ReadM(found);
    // Skips the key and the one character after it: "Id 7" with key "Id" gives "7". A line with
    // nothing after that character gives an empty text, which KeyedNumber reads as 0.
    return line.size() > key.size() + 1 ? line.substr(key.size() + 1) : std::string();
}

// Moves pos in the same way as KeyedValue, so the order of calls affects where the next search
// begins. A missing key gives 0.
std::int16_t KeyedInt(const PrimärEnergiUnits& u, int& pos, std::string_view key) {
    const double v = KeyedNumber(KeyedValue(u, pos, key));
    // A value outside the field's range is taken as 0 rather than wrapped.
    return v >= -32768.0 && v <= 32767.0 ? static_cast<std::int16_t>(std::lround(v)) : std::int16_t{0};
}

}  // namespace

// Writes the header and five lines. The unit's number goes out twice, as "Id" for LoadName and as
// "Nr" for LoadLong. The result is 0 whether or not the file was written.
std::int16_t SaveLong(const PrimärEnergiUnits& u, const std::filesystem::path& fileName) {
    std::string text(kHeatPlantFileHeader);
    text += "\r\n";
    // The single blank after the key is the separator that KeyedValue skips.
    auto line = [&](std::string_view key, const std::string& value) {
        text += key;
        text += ' ';
        text += value;
        text += "\r\n";
    };
    line("Id", std::to_string(u.ID));
    line("Name", u.Name);
    line("Nr", std::to_string(u.ID));
    line("SystemNr", std::to_string(u.Heater_Nr));
    line("InClin", NumberText(u.SolarInClin));
    try {
        WriteFileAtomic(fileName, text);
    } catch (const KD7Error&) {
        // As before: a file that cannot be written is passed over silently.
    }
    return 0;
}

// Returns 0 in each case, so the result does not tell the caller whether anything was loaded.
// Without the right header the ID stays as it was, but the line table already holds the new file.
std::int16_t LoadLong(PrimärEnergiUnits& u, const std::filesystem::path& fileName, char decimalSign) {
    if (!ReadLines(u, fileName, decimalSign)) return 0;
    if (u.ReadM(1) != kHeatPlantFileHeader) return 0;
    int pos = 1;
    u.ID = KeyedInt(u, pos, "Nr");
    // Read as the file holds them; the unit keeps neither.
    (void)KeyedValue(u, pos, "SystemNr");
    (void)KeyedValue(u, pos, "InClin");
    return 0;
}

// Gives an empty text when the file cannot be read or has another header. It also sets the unit's
// ID, Name and line table, so a caller that just wants the name should pass a unit it can spare.
std::string LoadName(PrimärEnergiUnits& u, const std::filesystem::path& fileName, char decimalSign) {
    if (!ReadLines(u, fileName, decimalSign)) return {};
    if (u.ReadM(1) != kHeatPlantFileHeader) return {};
    int pos = 1;
    u.ID = KeyedInt(u, pos, "Id");
    u.Name = KeyedValue(u, pos, "Name");
    return u.Name;
}

// ------------------------------------------------------- the whole unit as text

namespace {

std::string ValueText(std::int16_t v) { return std::to_string(v); }
// The shortest text that reads back as the same float: 0.1f becomes "0.1". Converting it to double
// first would add digits that say nothing.
std::string ValueText(float v) {
    char buf[40];
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, ptr) : std::string("0");
}

// Counts the header too, and matches the highest line that ReadLines and KeyedValue work with.
constexpr int kMaxFileLines = 800;

// Writes "key value" lines in the order of the project-file section.
struct KeyWriter {
    std::string text;
    int lines = 0;
    // False, so Head and Middle do no checks of their own; HeatPlantFileText checks the counts
    // before it starts.
    bool reading() const { return false; }
    void line(const std::string& key, std::string_view value) {
        text += key;
        text += ' ';
        text += value;
        text += "\r\n";
        // Counts the lines after the header; the caller adds 1 for the header itself.
        ++lines;
    }
    void operator()(const UnitKey& k, std::int16_t& v) { line(k.text(), ValueText(v)); }
    void operator()(const UnitKey& k, float& v) { line(k.text(), ValueText(v)); }
    void operator()(const UnitKey& k, std::string& v) {
        // A line break would end the value and start a line of its own.
        if (v.find_first_of("\r\n") != std::string::npos)
            throw WordedFormatError(11008, "The text in \"%1\" has a line break and cannot be stored.", {k.text()});
        line(k.text(), v);
    }
    // A number table takes one line with its values separated by blanks, which keeps the file
    // within its line limit. For an empty range the key is written with an empty value, and
    // KeyReader accepts that as no values.
    template <typename Array>
    void range(const UnitKey& k, Array& a, int lo, int hi) {
        std::string s;
        for (int i = lo; i <= hi; ++i) {
            if (i > lo) s += ' ';
            s += ValueText(a(i));
        }
        line(k.text(), s);
    }
    template <typename Array>
    void texts(const UnitKey& k, Array& a, int lo, int hi) {
        for (int i = lo; i <= hi; ++i) (*this)(UnitKey{k.base, i}, a(i));
    }
    template <typename Array>
    void lineTable(Array&, int, int) {}
    template <typename T>
    void lineState(T&) {}
    // Unlike the flag of Filer, this leaves the field itself alone and normalises only the text.
    void flag(const UnitKey& k, std::int16_t& v) { line(k.text(), v != 0 ? "-1" : "0"); }
    template <typename Record>
    void record(const UnitKey& k, Record& r, std::int32_t nr) {
        // The record is filed in binary into memory and written as hexadecimal digits, so the text
        // file needs no keys for the record's own fields.
        BinaryWriter out;
        ValueFile file(out);
        r.FileIt(file, "Save", nr);
        static constexpr char kHex[] = "0123456789ABCDEF";
        std::string hex;
        for (std::uint8_t b : out.data()) {
            // Two digits per byte, the high half first: the byte 165 is 10 * 16 + 5 and becomes
            // "A5".
            hex += kHex[b >> 4];
            hex += kHex[b & 15];
        }
        line(k.text(), hex);
    }
};

// Reads the values back by key: each key is looked for from the line after
// the previous match to the end, then from line 1 (so keys may come in any
// order). A key matches a line that begins with the key and a blank; a
// missing key reads as the text "0". A value that does not parse as its
// field's type is refused (FormatError).
struct KeyReader {
    // A reference: the lines must outlive the reader. Place 0 is an empty filler, so an index is
    // also the line's number in messages.
    const std::vector<std::string>& lines;  // lines[1] is the header
    int pos = 1;
    int at = 0;  // the line of the last match
    // Collects each key asked for, found or not. CheckKeys compares the file against this list, so
    // it makes sense only after the section has been read.
    std::vector<std::string> known;
    bool reading() const { return true; }

    std::optional<std::string> find(const std::string& key) {
        known.push_back(key);
        const int n = static_cast<int>(lines.size()) - 1;
        auto match = [&](int k) {
            const std::string& l = lines[static_cast<std::size_t>(k)];
            // The key must be followed by a blank or the end of the line; "Nr" therefore does not
            // match "NrOfOptions 3".
            return l.compare(0, key.size(), key) == 0 && (l.size() == key.size() || l[key.size()] == ' ');
        };
        int found = 0;
        for (int k = std::max(pos, 1); k <= n && found == 0; ++k)
            if (match(k)) found = k;
        // Takes the lines before pos that the first round left out; the bound n + 1 keeps it
        // inside the file when the last match was the final line.
        for (int k = 1; k < std::min(pos, n + 1) && found == 0; ++k)
            if (match(k)) found = k;
        if (found == 0) {
            pos = 1;
            at = 0;
            // Distinguishes a missing line from one with an empty value, which the callers treat
            // differently.
            return std::nullopt;
        }
        pos = found + 1;
        at = found;
        const std::string& l = lines[static_cast<std::size_t>(found)];
        // "Name Abc" gives "Abc"; a line holding nothing but the key gives an empty text.
        return l.size() > key.size() ? l.substr(key.size() + 1) : std::string();
    }
    // Why a value is refused, each a whole sentence of the language.
    enum class Why { NotANumber, NotWhole, OutsideShort, Count, NotARecord, NotWholeRecord, MoreThanRecord };
    // Never returns. The message names the line of the last match, so it has to be called before
    // the next find. The count appears only in the text for Why::Count.
    [[noreturn]] void refuse(const std::string& key, const std::string& value, Why why, int count = 0) const {
        // Indexed by the value of Why: the rows must stay in the order of the enumeration, or a
        // refusal would give the wrong reason.
        static constexpr struct {
            int text;
            const char* builtIn;
        } kWhy[] = {
            {11000, "Line %1: \"%2\" is not a number."},
            {11001, "Line %1: \"%2\" is not a whole number."},
            {11002, "Line %1: \"%2\" lies outside -32768..32767."},
            {11003, "Line %1: \"%2\" does not have %3 values."},
            {11004, "Line %1: \"%2\" is not a record."},
            {11005, "Line %1: \"%2\" is not a whole record."},
            {11006, "Line %1: \"%2\" has more values than the record."},
        };
        const auto& w = kWhy[static_cast<int>(why)];
        throw WordedFormatError(w.text, w.builtIn, {std::to_string(at), key + " " + value, std::to_string(count)});
    }
    // "1,5" becomes "1.5", but "1.234,5" keeps its comma and is then refused by parse. The plus is
    // removed because std::from_chars does not accept one.
    static std::string Normal(std::string t) {
        if (t.find(',') != std::string::npos && t.find('.') == std::string::npos)
            for (char& c : t)
                if (c == ',') c = '.';
        if (!t.empty() && t.front() == '+') t.erase(0, 1);
        return t;
    }
    // Several blanks or tabs in a row separate just once, and a value of blanks alone gives no
    // tokens.
    static std::vector<std::string> Tokens(const std::string& v) {
        std::vector<std::string> out;
        std::size_t i = 0;
        while (i < v.size()) {
            while (i < v.size() && (v[i] == ' ' || v[i] == '\t')) ++i;
            std::size_t j = i;
            while (j < v.size() && v[j] != ' ' && v[j] != '\t') ++j;
            if (j > i) out.push_back(v.substr(i, j - i));
            i = j;
        }
        return out;
    }
    void parse(const std::string& key, const std::string& token, float& v) const {
        const std::string t = Normal(token);
        float r = 0;
        const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), r);
        // The whole token must be used up: "12x" is refused here, whereas KeyedNumber would read
        // it as 12. The field is set after the test, so a refused value does not reach it.
        if (t.empty() || ec != std::errc() || ptr != t.data() + t.size()) refuse(key, token, Why::NotANumber);
        v = r;
    }
    void parse(const std::string& key, const std::string& token, std::int16_t& v) const {
        const std::string t = Normal(token);
        long long r = 0;
        auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), r);
        // A token that does not begin like a whole number stops here, ".5" for example. Overflow
        // and leftover characters go on to the second attempt as a double.
        if (t.empty() || ec == std::errc::invalid_argument) refuse(key, token, Why::NotWhole);
        if (ptr != t.data() + t.size() || ec != std::errc()) {
            // "7.0" is a whole number too.
            double d = 0;
            const auto [p2, e2] = std::from_chars(t.data(), t.data() + t.size(), d);
            // "7.0" stops the first attempt at the point, reads as 7 here and passes; "1e3" passes
            // as 1000; "7.5" differs from its floor and is refused.
            if (e2 != std::errc() || p2 != t.data() + t.size() || d != std::floor(d)) refuse(key, token, Why::NotWhole);
            // Must come before the conversion below, since converting a double outside the range
            // of long long is undefined.
            if (d < -32768.0 || d > 32767.0) refuse(key, token, Why::OutsideShort);
            r = static_cast<long long>(d);
        }
        if (r < -32768 || r > 32767) refuse(key, token, Why::OutsideShort);
        v = static_cast<std::int16_t>(r);
    }
    template <typename T>
    void operator()(const UnitKey& k, T& v) {
        // A missing key reads as "0", which gives 0 in a number field and the text "0" in a string
        // field.
        const std::string key = k.text();
        const std::string value = find(key).value_or("0");
        if constexpr (std::is_same_v<T, std::string>) {
            v = value;
        } else {
            const auto tokens = Tokens(value);
            // A number needs exactly one token: an empty value is refused, and so is "1 2".
            if (tokens.size() != 1) refuse(key, value, Why::NotANumber);
            parse(key, tokens[0], v);
        }
    }
    template <typename Array>
    void range(const UnitKey& k, Array& a, int lo, int hi) {
        const std::string key = k.text();
        const std::optional<std::string> value = find(key);
        if (!value) {
            for (int i = lo; i <= hi; ++i) a(i) = 0;
            return;
        }
        const auto tokens = Tokens(*value);
        // The number of values must match the range exactly: 1 to 3 takes three. With a count of 0
        // the range from 1 to 0 takes none, and a line with the bare key passes.
        if (static_cast<int>(tokens.size()) != std::max(hi - lo + 1, 0))
            refuse(key, *value, Why::Count, std::max(hi - lo + 1, 0));
        // Fills the table value by value, so a bad token leaves the earlier ones set. That is
        // harmless because the caller reads into a copy.
        for (int i = lo; i <= hi; ++i) parse(key, tokens[static_cast<std::size_t>(i - lo)], a(i));
    }
    template <typename Array>
    void texts(const UnitKey& k, Array& a, int lo, int hi) {
        for (int i = lo; i <= hi; ++i) (*this)(UnitKey{k.base, i}, a(i));
    }
    template <typename Array>
    void lineTable(Array&, int, int) {}
    template <typename T>
    void lineState(T&) {}
    void flag(const UnitKey& k, std::int16_t& v) {
        (*this)(k, v);
        // Brings any value other than 0 to -1, the form in which Filer and KeyWriter store a set
        // switch.
        v = v != 0 ? -1 : 0;
    }
    template <typename Record>
    void record(const UnitKey& k, Record& r, std::int32_t nr) {
        const std::string key = k.text();
        const std::optional<std::string> value = find(key);
        if (!value) return;  // the record stays as it was
        const std::string hex = Tokens(*value).empty() ? std::string() : Tokens(*value)[0];
        // A byte takes two digits, so an odd number of them cannot be a record; neither can digits
        // broken up by blanks.
        if (hex.size() % 2 != 0 || Tokens(*value).size() > 1) refuse(key, *value, Why::NotARecord);
        Bytes bytes;
        auto nibble = [&](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            refuse(key, *value, Why::NotARecord);
        };
        // The reverse of KeyWriter: "A5" gives 10 * 16 + 5 = 165.
        for (std::size_t i = 0; i < hex.size(); i += 2)
            bytes.push_back(static_cast<std::uint8_t>(nibble(hex[i]) * 16 + nibble(hex[i + 1])));
        BinaryReader in(bytes);
        ValueFile file(in);
        // The record is read into its own copy. Errors from its reader are turned into a refusal
        // that names the line and key of the text file.
        Record copy = r;
        try {
            copy.FileIt(file, "Read", nr);
        } catch (const KD7Error&) {
            refuse(key, *value, Why::NotWholeRecord);
        }
        // Bytes left over mean that the digits do not fit the record's layout at this stamp, even
        // though reading succeeded.
        if (!in.atEnd()) refuse(key, *value, Why::MoreThanRecord);
        r = std::move(copy);
    }
    // Every line must be one of the unit's keys (or the list reader's "Id").
    void CheckKeys() const {
        // Starts behind the header and lets blank lines pass. The known keys depend on the counts
        // read: with PreTextNr 2, a line "PreText(3) x" is refused, since the section asked for no
        // more than PreText(0) to PreText(2).
        for (std::size_t n = 2; n < lines.size(); ++n) {
            const std::string& l = lines[n];
            if (l.find_first_not_of(" \t") == std::string::npos) continue;
            // The key ends at the first blank; a line without one is a key as a whole.
            const std::string key = l.substr(0, l.find(' '));
            if (key == "Id" || std::find(known.begin(), known.end(), key) != known.end()) continue;
            throw WordedFormatError(11007, "Line %1: \"%2\" is no line of a unit file.", {std::to_string(n), l});
        }
    }
};

std::vector<std::string> SplitLines(std::string_view text) {
    // The filler at place 0 makes the first line of the text lines[1], so size() - 1 is the number
    // of lines. A line break at the very end adds no empty line.
    std::vector<std::string> lines{std::string()};
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(pos, end - pos));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        pos = end + 1;
    }
    return lines;
}

}  // namespace

std::string HeatPlantFileText(const PrimärEnergiUnits& unit) {
    CheckCounts(unit);
    // The section's templates take the fields by non-const reference, even for writing; the copy
    // spares the caller's unit.
    auto u = std::make_unique<PrimärEnergiUnits>(unit);
    KeyWriter w;
    w.text = std::string(kHeatPlantFileHeader) + "\r\n";
    // "Id" is not part of the section. It repeats the number that follows as "Nr", placed up front
    // for LoadName, and CheckKeys lets it through by name.
    w.line("Id", ValueText(u->ID));
    Section(*u, w, kUnitSectionVersion);
    // The 1 is for the header: 799 lines plus the header just fit, one more is refused.
    // ReadHeatPlantFileText has the same limit, so a text that gets out of here is not turned away
    // for its length.
    if (w.lines + 1 > kMaxFileLines)
        throw WordedFormatError(11009, "The unit has too many values for a unit file (more than 800 lines).");
    return w.text;
}

// On false, message holds the reason in the language of texts and the unit is unchanged; on true,
// message is empty.
bool ReadHeatPlantFileText(std::string_view text, PrimärEnergiUnits& unit, std::string& message, const Texts& texts) {
    const std::vector<std::string> lines = SplitLines(text);
    // An empty text gives just the filler line, so the size is tested before lines[1] is looked
    // at.
    if (lines.size() < 2 || lines[1] != kHeatPlantFileHeader) {
        message = TextWith(texts, 11010, "The file is not a unit file: its first line is not \"%1\".",
                           {std::string(kHeatPlantFileHeader)});
        return false;
    }
    if (static_cast<int>(lines.size()) - 1 > kMaxFileLines) {
        message = TextOrDefault(texts, 11011, "The file has more than 800 lines and is not a unit file.");
        return false;
    }
    auto copy = std::make_unique<PrimärEnergiUnits>(unit);
    KeyReader r{lines, 1, 0, {}};
    try {
        // Asks for the items of the current section stamp, whatever the file contains. Missing
        // keys fall back to KeyReader's rules, so FillOlderDefaults is not needed here. A count
        // that is out of range is reported through the same catch.
        Section(*copy, r, kUnitSectionVersion);
        r.CheckKeys();
    } catch (const FormatError& e) {
        message = ReasonIn(e, texts);
        return false;
    }
    unit = std::move(*copy);
    message.clear();
    return true;
}

bool SaveHeatPlantFile(const PrimärEnergiUnits& unit, const std::filesystem::path& fileName, std::string& message,
                       const Texts& texts) {
    try {
        // The text is built in full before the writing starts, so a unit that cannot be put into a
        // file leaves one already stored there untouched.
        WriteFileAtomic(fileName, HeatPlantFileText(unit));
    } catch (const KD7Error& e) {
        message = TextWith(texts, 11013, "No file was saved! %1", {ReasonIn(e, texts)});
        return false;
    }
    message.clear();
    return true;
}

bool LoadHeatPlantFile(const std::filesystem::path& fileName, PrimärEnergiUnits& unit, std::string& message,
                       const Texts& texts) {
    std::string text;
    try {
        text = ReadFileText(fileName);
    } catch (const KD7Error& e) {
        message = TextWith(texts, 11014, "No file was loaded! %1", {ReasonIn(e, texts)});
        return false;
    }
    // The reason found in the text becomes part of the message that no file was loaded.
    if (!ReadHeatPlantFileText(text, unit, message, texts)) {
        message = TextWith(texts, 11014, "No file was loaded! %1", {message});
        return false;
    }
    return true;
}

std::vector<StoredHeatPlantUnit> ListHeatPlantFiles(const std::filesystem::path& folder) {
    std::vector<StoredHeatPlantUnit> out;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    // A folder that is missing or cannot be opened gives an empty list, not an error.
    if (ec) return out;
    // One unit serves for all files, since LoadName refills its line table for each file it can
    // read.
    auto scratch = std::make_unique<PrimärEnergiUnits>();
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        if (!it->is_regular_file(ec)) continue;
        std::string ext = it->path().extension().string();
        // Lower case for the comparison, so that an extension in capitals counts as well.
        for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext != ".kd7heatp") continue;
        // For a file that cannot be read, the line table still holds the previous file and its
        // header; the empty name is then what keeps the file out of the list.
        std::string name = LoadName(*scratch, it->path());
        // A unit without a name would be a blank entry nobody can pick.
        if (scratch->ReadM(1) != kHeatPlantFileHeader || name.empty()) continue;
        out.push_back({std::move(name), it->path()});
    }
    // A directory is walked in no particular order; sorting by path gives the same list each time.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.file < b.file; });
    return out;
}

}  // namespace kd7
