#include "model/supply/UnitFiles.h"

#include "base/TextFields.h"
#include "base/ValueIO.h"
#include "model/supply/PrimEnergyData.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <charconv>
#include <memory>

namespace kd7 {

namespace {

// Items that only files of a later stamp hold. The same test decides
// writing and reading.
bool HasHorizon(std::int32_t nr) { return nr > 200799; }
bool HasFuelCO2(std::int32_t nr) { return nr >= 201201; }
bool HasLimitedSource(std::int32_t nr) { return nr >= 201206; }
bool HasSolarCellUse(std::int32_t nr) { return nr >= 201606; }
bool HasAdvancedCOP(std::int32_t nr) { return nr >= 201619; }
bool HasCompressorPower(std::int32_t nr) { return nr >= 201620; }

// One value through the typed value routine, in the file's direction.
struct Filer {
    ValueFile& file;
    std::string_view mode;
    UserDialogs& ui;
    bool reading() const { return mode == "Read"; }
    void operator()(std::int16_t& v) { Global::ValueIO(file, mode, &v, ui); }
    void operator()(float& v) { Global::ValueIO(file, mode, &v, ui); }
    void operator()(std::string& v) { Global::ValueIO(file, mode, &v, ui); }
    template <typename... T>
    void all(T&... v) {
        ((*this)(v), ...);
    }
    // A flag stored as a switch (-1 true, 0 false).
    void switch16(std::int16_t& v) {
        bool b = v != 0;
        Global::ValueIO(file, mode, &b, ui);
        v = b ? -1 : 0;
    }
};

// Counts just read must fit the tables they index before a loop uses them.
void CheckCounts(const PrimärEnergiUnits& u) {
    const std::string_view bad = u.CountOutOfRange();
    if (!bad.empty()) throw FormatError("Heat-supply unit: " + std::string(bad) + " out of range");
}

template <typename Array>
void Range(Filer& io, Array& a, int lo, int hi) {
    for (int i = lo; i <= hi; ++i) io(a(i));
}

// Items 1 to 25.
void Head(PrimärEnergiUnits& u, Filer& io) {
    const bool rd = io.reading();
    io(u.Name);                                                                        // 1
    io.all(u.ID, u.TypeNr);                                                            // 2
    io.all(u.BrineLowLimit, u.BrineHighLimit, u.HeatCircLowLimit, u.HeatCircHighLimit, u.BrineLow, u.BrineHigh,
           u.HeatCircLow, u.HeatCircHigh, u.COPBrineHighHeatCircHigh, u.COPBrineLowHeatCircHigh,
           u.COPBrineHighHeatCircLow, u.COPBrineLowHeatCircLow, u.BrineTemp);          // 3
    io.all(u.OutdoorTempMin, u.OutdoorTempMax, u.OutdoorTempLow, u.OutdoorTempHigh);   // 4
    Range(io, u.HeatCircTemp, 1, 3);                                                   // 5
    Range(io, u.SysTempHeatCircLow, 1, 3);
    Range(io, u.SysTempHeatCircHigh, 1, 3);
    io.all(u.SysTempBrineHigh, u.SysTempBrineLow);                                     // 6
    Range(io, u.COPres, 1, 3);                                                         // 7
    for (int j = 1; j <= 3; ++j) io.all(u.COPResAll(1, j), u.COPResAll(2, j));         // 8
    io.all(u.HeatCircTempMaxCOPRes, u.HeatCircTempMinCOPRes);                          // 9
    io.all(u.FuelsMenyNr, u.FuelNr, u.SortNr);                                         // 10
    io(u.Sort);                                                                        // 11
    io.all(u.OptionsMenyNr, u.IStartOptions, u.IStopOptions, u.NrOfOptions);           // 12
    if (rd) CheckCounts(u);
    Range(io, u.OptionData, -3, u.NrOfOptions);                                        // 13
    io.all(u.OptionVALUE, u.COPMenyNr, u.IStartCOP, u.IStopCOP, u.NrOfCOP);            // 14
    if (rd) CheckCounts(u);
    Range(io, u.COPData, -3, u.NrOfCOP);                                               // 15
    io.all(u.COPVALUE, u.SysTempMenyNr, u.SysTempNr, u.IStartSysTemp, u.IStopSysTemp, u.NrOfSysTemp);  // 16
    if (rd) CheckCounts(u);
    Range(io, u.SysTempData, -3, u.NrOfSysTemp);                                       // 17
    io.all(u.SysTempVALUE, u.ShowAllSort, u.UseEnergy);                                // 18
    io(u.Energy);                                                                      // 19
    io(u.Advance);                                                                     // 20
    io(u.Efficiency);                                                                  // 21
    io.all(u.AckTank, u.Limited);                                                      // 22
    io.all(u.LimitedPower, u.LimitedPowerTemp);                                        // 23
    io(u.LimitedPowerType);                                                            // 24
    io.all(u.LimitedPowerTypeData, u.CapitalCost, u.LifeTime);                         // 25
}

// Items 27 to 53.
void Middle(PrimärEnergiUnits& u, Filer& io) {
    const bool rd = io.reading();
    io.all(u.Heater_Nr, u.Heater_FuelNr, u.Heater_TypeNr, u.TestFlag);                 // 27
    io.all(u.SolarEfficiencyDiffuse, u.SolarEfficiencyDirect, u.SolarMediaTemp, u.SolarUValue, u.SolarMediaMass,
           u.SolarOptimation, u.SolarArea);                                            // 28
    io.all(u.SolarDirection, u.SolarInClin);                                           // 29
    io.all(u.SolarVariation, u.SolarModes, u.SolarOutTempLowLimit);                    // 30
    io.all(u.UseOwnHeater, u.UseOwnFuel, u.UseOwnSort, u.Use, u.UseDispName);          // 31
    io(u.DispName);                                                                    // 32
    io(u.Complexity);                                                                  // 33
    for (int j = 1; j <= 3; ++j) io.all(u.Prior(1, j), u.Prior(2, j), u.Prior(3, j));  // 34
    io.all(u.PowerType, u.EffiType, u.MaxPowerCH);                                     // 35
    io.all(u.MaxPower, u.MaxXPower);                                                   // 36
    io.all(u.MinPowerCH, u.MinPower);                                                  // 37
    io.all(u.MaxPowerTempCH, u.MinPowerTempCH, u.MaxEffiCH);                           // 38
    io.all(u.MaxEffi, u.MinEffiCH, u.MinEffi);                                         // 39
    io.all(u.MaxEffiTempCH, u.MinEffiTempCH);                                          // 40
    io.all(u.SPower, u.SEffi);                                                         // 41
    io(u.NrOfSetPointP);                                                               // 42
    if (rd) CheckCounts(u);
    Range(io, u.TempP, 1, u.NrOfSetPointP);
    Range(io, u.TempPR, -5, u.NrOfSetPointP + 5);
    io(u.NrOfSetPointE);                                                               // 43
    if (rd) CheckCounts(u);
    Range(io, u.TempE, 1, u.NrOfSetPointE);
    Range(io, u.TempER, -5, u.NrOfSetPointE + 5);
    io(u.NrOfSetPointV);                                                               // 44
    if (rd) CheckCounts(u);
    Range(io, u.TempV, 1, u.NrOfSetPointV);
    io(u.NrOfSetPointPW);                                                              // 45
    if (rd) CheckCounts(u);
    Range(io, u.POwer, 1, u.NrOfSetPointPW);
    Range(io, u.POwerR, -5, u.NrOfSetPointPW + 5);
    io(u.NrOfSetPointEf);                                                              // 46
    if (rd) CheckCounts(u);
    Range(io, u.Effi, 1, u.NrOfSetPointEf);
    Range(io, u.Effir, -5, u.NrOfSetPointEf + 5);
    io.all(u.MaxTempP, u.MaxTempE, u.MinTempP, u.MinTempE, u.MaxTempPP, u.MaxTempEE, u.MinTempPP,
           u.MinTempEE);                                                               // 47
    io.all(u.HighPointOfPowerCurve, u.LowPointOfPowerCurve, u.NrPointsOfPowerCurve, u.HighPointOfEffiCurve,
           u.LowPointOfEffiCurve, u.NrPointsOfEffiCurve);                              // 48
    io.all(u.AcumulatedEnergyLimit, u.AcumulatedEnergy, u.InclinationPart2, u.InclinationPart3,
           u.InclinationFak5s, u.InclinationWork, u.DirectionWork);                    // 49
    io(u.ReadMax);                                                                     // 50
    if (rd) CheckCounts(u);
    Range(io, u.ReadM, 0, u.ReadMax);
    io.all(u.DispName, u.DPSt, u.NDPSt);                                               // 51
    io(u.PreTextNr);                                                                   // 52
    if (rd) CheckCounts(u);
    Range(io, u.ReadM, 0, u.PreTextNr);
    Range(io, u.PreText, 0, u.PreTextNr);
    Range(io, u.PreTextSort, 0, u.PreTextNr);
    for (int j = 0; j <= 3; ++j)                                                       // 53
        for (int i = 0; i <= 2; ++i)
            io.all(u.AccA(i, j), u.AccB(i, j), u.AccC(i, j), u.AccD(i), u.AccE(i), u.AccF(i),
                   u.PowerMaxTable(1, i, j), u.PowerMaxTable(2, i, j), u.PowerMaxTable(3, i, j));
}

void Section(PrimärEnergiUnits& u, Filer& io, std::int32_t nr) {
    Head(u, io);
    u.Price.FileIt(io.file, io.mode, nr);                                              // 26
    Middle(u, io);
    for (int i = 0; i <= 2; ++i) io.switch16(u.PartSwitches(i));                      // 54
    io.all(u.UMinDt, u.NoLoEff);                                                       // 55
    u.Fuel.FileIt(io.file, io.mode, nr);                                               // 56
    Range(io, u.StorageTankVolume, -3, 3);                                             // 57
    Range(io, u.DtSet, -2, 3);
    io.all(u.MaxTempHP, u.DeadTime);                                                   // 58
    io(u.Connect);                                                                     // 59
    Range(io, u.DayAcc, 1, 3);                                                         // 60
    if (HasHorizon(nr)) io(u.UseHorisont);                                             // 61
    if (HasFuelCO2(nr)) io.all(u.FuelCO2, u.Solceller_Export, u.Solceller_Export);     // 62
    if (HasLimitedSource(nr))                                                          // 63
        io.all(u.LimetedSourcePower, u.LimetedSourcePowerValue_v, u.LimetedSourcePowerValue_s, u.EfficencyMode);
    if (HasSolarCellUse(nr)) {                                                         // 64
        io.all(u.Solceller_Export, u.Solceller_YearAcumulate, u.Solceller_UseForLight_U, u.Solceller_UseForLight_B,
               u.Solceller_UseForAux_U, u.Solceller_UseForAux_B, u.Solceller_UseForExtra_U,
               u.Solceller_UseForExtra_B);
        for (int i = 0; i <= 25; ++i)
            io.all(u.Solceller_UseForRad(i), u.Solceller_UseForVent(i), u.Solceller_UseForHotWater(i));
        io.all(u.Solceller_UseForCool_A, u.Solceller_UseForCool_W, u.Solceller_UseForFan, u.Solceller_UseAllHeater);
    }
    if (HasAdvancedCOP(nr)) Range(io, u.AdvancedCOP, 1, 8);                            // 65
    if (HasCompressorPower(nr)) io(u.CompressorPower);                                 // 66
}

// What an older file lacks.
void FillOlderDefaults(PrimärEnergiUnits& u, float Version, std::int32_t nr, const PrimEnergyData* base) {
    auto standardFuelCO2 = [&] {
        if (base != nullptr && base->Fuels.Has(2)) u.FuelCO2 = base->Fuels.Unit(2).FuelsCO2();
    };
    if (!HasHorizon(nr)) u.UseHorisont = 0;
    if (!HasFuelCO2(nr)) {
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
    u.LimetedSourceHeatPowerValue_Def_n(1, 1) = -10;
    u.LimetedSourceHeatPowerValue_Def_n(1, 2) = 10;
    for (int c = 1; c <= 4; ++c) u.LimetedSourceHeatPowerValue_Def_n(2, c) = u.LimetedSourceHeatPowerValue_Def_n(1, c);
    if (!HasAdvancedCOP(nr)) {
        static constexpr float kAdvanced[] = {4, 55, 5, 4, 55, 5, 35, 35};
        for (int i = 0; i < 8; ++i) u.AdvancedCOP(1 + i) = kAdvanced[i];
    }
    if (!HasCompressorPower(nr)) u.CompressorPower = 1;
    if (Version <= 201619.0f && base != nullptr && base->Heaters.Has(u.Heater_Nr) &&
        base->Heaters.Unit(u.Heater_Nr).HeatersSysTemp() == 0) {
        // Older units without a system-temperature record: the standard
        // supply temperatures at -20 and +20 °C where none was set.
        auto orDefault = [](float& v, float d) {
            if (v == 0) v = d;
        };
        orDefault(u.OutdoorTempLow, -20);
        orDefault(u.OutdoorTempHigh, 20);
        static constexpr float kLow[] = {50, 50, 60}, kHigh[] = {20, 20, 60};
        for (int p = 1; p <= 3; ++p) {
            orDefault(u.SysTempHeatCircLow(p), kLow[p - 1]);
            orDefault(u.SysTempHeatCircHigh(p), kHigh[p - 1]);
        }
    }
}

}  // namespace

void FileIt(PrimärEnergiUnits& unit, ValueFile& file, std::string_view mode, float Version, std::int32_t VersionNr,
            UserDialogs& ui, const PrimEnergyData* base) {
    if (mode != "Read") {
        CheckCounts(unit);
        Filer io{file, mode, ui};
        Section(unit, io, VersionNr);
        return;
    }
    // Read into a copy: a damaged section leaves the unit as it was.
    auto copy = std::make_unique<PrimärEnergiUnits>(unit);
    Filer io{file, mode, ui};
    Section(*copy, io, VersionNr);
    FillOlderDefaults(*copy, Version, VersionNr, base);
    unit = std::move(*copy);
}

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
    x.Price.Save(out);
    Middle(x, io);
    out.i16(1);
    out.i16(2);
    out.i16(3);
    for (int i = 0; i <= 2; ++i) io.switch16(x.PartSwitches(i));
    io.all(x.UMinDt, x.NoLoEff);
    x.Fuel.Save(out);
    Range(io, x.StorageTankVolume, -3, 3);
    Range(io, x.DtSet, -2, 3);
    io.all(x.MaxTempHP, x.DeadTime);
    io(x.Connect);
    Range(io, x.DayAcc, 1, 3);
    io(x.UseHorisont);
    io(x.FuelCO2);
    io.all(x.LimetedSourcePower, x.LimetedSourcePowerValue_v, x.LimetedSourcePowerValue_s, x.EfficencyMode);
    Range(io, x.AdvancedCOP, 1, 3);
}

// ------------------------------------------------------------ unit text file

double KeyedNumber(std::string_view value) {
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
        if (digit) {
            seenDigit = true;
        } else if ((c == '+' || c == '-') && (digits.empty() || digits.back() == 'E')) {
        } else if (c == '.' && !seenPoint && !seenExp) {
            seenPoint = true;
        } else if ((c == 'e' || c == 'E') && seenDigit && !seenExp) {
            seenExp = true;
            c = 'E';
        } else {
            break;
        }
        digits.push_back(c);
    }
    while (!digits.empty() && (digits.back() == 'E' || digits.back() == '+' || digits.back() == '-'))
        digits.pop_back();
    if (!seenDigit) return 0;
    double result = 0;
    const char* first = digits.data();
    if (*first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, digits.data() + digits.size(), result);
    if (ec != std::errc()) return 0;
    return result;
}

namespace {

std::string NumberText(double v) {
    char buf[32];
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, ptr) : std::string("0");
}

// The file's lines into ReadM(1..), ReadMax = lines + 1; the decimal signs.
// False when the file cannot be read.
bool ReadLines(PrimärEnergiUnits& u, const std::filesystem::path& fileName, char decimalSign) {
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
    while (pos < text.size() && n < 799) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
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
    const int last = std::min<int>(u.ReadMax, 800);
    auto match = [&](int k) { return u.ReadM(k).starts_with(key); };
    int found = 0;
    for (int k = std::max(pos, 0); k <= last && found == 0; ++k)
        if (match(k)) found = k;
    for (int k = 1; k <= std::min(pos, last) && found == 0; ++k)
        if (match(k)) found = k;
    if (found == 0) {
        pos = 1;
        return "0";
    }
    pos = found + 1;
    const std::string& line = u.ReadM(found);
    return line.size() > key.size() + 1 ? line.substr(key.size() + 1) : std::string();
}

std::int16_t KeyedInt(const PrimärEnergiUnits& u, int& pos, std::string_view key) {
    const double v = KeyedNumber(KeyedValue(u, pos, key));
    // A value outside the field's range is taken as 0 rather than wrapped.
    return v >= -32768.0 && v <= 32767.0 ? static_cast<std::int16_t>(std::lround(v)) : std::int16_t{0};
}

}  // namespace

std::int16_t SaveLong(const PrimärEnergiUnits& u, const std::filesystem::path& fileName) {
    std::string text(kHeatPlantFileHeader);
    text += "\r\n";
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

std::string LoadName(PrimärEnergiUnits& u, const std::filesystem::path& fileName, char decimalSign) {
    if (!ReadLines(u, fileName, decimalSign)) return {};
    if (u.ReadM(1) != kHeatPlantFileHeader) return {};
    int pos = 1;
    u.ID = KeyedInt(u, pos, "Id");
    u.Name = KeyedValue(u, pos, "Name");
    return u.Name;
}

}  // namespace kd7
