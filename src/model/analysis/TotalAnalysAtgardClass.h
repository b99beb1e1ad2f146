#pragma once
// One energy-saving measure of the whole-building measures analysis: what it
// changes (type, sub-type and its data texts), its investment and operating
// cost in their units, its service-life class, its groups and place, and the
// binary layout in which an analysis files it. The owning analysis is
// `TotalAnalysClass`; a measure only points back to it.
#include "base/BoundedArray.h"
#include "base/Texts.h"
#include "base/ValueIO.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kd7 {

class TotalAnalysClass;
struct BuildingInput;

// The building figures the cost and area units read: envelope areas of the
// project input (m²) and, for the solar types, two figures of the main result
// (Wh per m² of floor area and year, day plus night).
struct MeasureBuilding {
    float Wall[4] = {0, 0, 0, 0};    // Bv_Wall(d, 0)
    float Window[4] = {0, 0, 0, 0};  // Bv_Window(d, 0)
    float Roof = 0;                  // Bv_Roof(0)
    float Base = 0;                  // Bv_Base(0)
    float Totalyta = 0;              // Bv_Totalyta
    float ElTotal = 0;               // ElTotal Ene(1) + Ene(2)
    float HotWater = 0;              // HotWater Ene(1) + Ene(2)
};
MeasureBuilding MeasureBuildingOf(const BuildingInput& b, float elTotal = 0, float hotWater = 0);

// What a square metre of solar cells gives in a year, kWh (the built-in
// packages' own figure for their panels).
inline constexpr double kSolarCellYield = 100.0;
// What a square metre of solar collector gives to the hot water in a year, kWh.
inline constexpr float kSolarCollectorYield = 500.0f;

// Notices that are shown once per run and measure ("Fel undertyp", "Cant use
// existing price!"), not at every area or price query. They are worded in
// the language of `language` (none: the built-in Swedish).
class MeasureNotices {
public:
    explicit MeasureNotices(Texts language = {}) : language_(std::move(language)) {}
    // Language text `text` with its %1 … filled in.
    void once(int measure, int text, std::string_view builtIn, std::initializer_list<std::string> values = {});
    const std::vector<std::string>& texts() const { return texts_; }

private:
    Texts language_;
    std::set<std::pair<int, std::string>> shown_;
    std::vector<std::string> texts_;
};

// Reads a measure's number text: "," or "." as decimal sign; the leading
// number is read, a text that does not begin with one gives 0.
double NumValueH(std::string_view text);

class TotalAnalysÅtgärdClass : public AnalysisFiled {
public:
    static constexpr int kHelpStart = 25;  // a new measure holds help texts 0..25
    static constexpr int kRoomTypes = 255;

    TotalAnalysÅtgärdClass();

    // Scalar fields, in the order the record declares them.
    const TotalAnalysClass* Parent = nullptr;
    std::string GlobalString;
    std::int16_t nr = 0;
    std::string Namn = "Ny åtgärd";
    DateValue Datum{};  // creation time; the creator stamps it (the core reads no clock)
    std::int16_t typ = 0;
    std::int16_t UnderTyp = 0;
    std::int16_t Version = 1;
    float ROOF = 1;
    float Ground = 0;
    std::string Beskrivning;
    std::int16_t EfterAnnanÅtgärd = 0;
    float kostnad = 10;
    std::int16_t KostnadSort = 1;
    float DriftKostnad = 0;
    std::int16_t DriftKostnadSort = 1;
    std::int16_t DriftKostnadSortAntal = 24;
    std::int16_t KostnadSortAntal = 11;
    std::int16_t Brukstid = 1;
    float prioritet = 0;
    std::int32_t Färg = 0;
    float Andel = 1;
    std::int16_t SkallGrupp = 0;
    std::int16_t KombinationsIndex = 0;
    std::int16_t EjKombinationsIndex = 0;
    std::int16_t UseHorisont = 0;
    std::string UseHorisontFile;
    std::int16_t OrdningsPlats = 0;
    std::int16_t WorkDayAction = 0;
    std::int16_t WeekEndAction = 0;
    std::int16_t PartOfRoom = 0;
    std::int16_t PartOfBatch = 0;
    float ÅtgärdadArea = 0;
    std::int16_t ÅtgärdadAreaLock = 0;
    std::int16_t Detajed_indata = 0;
    std::int16_t Detajed_indata_enabled = 0;
    float DayAction = 0;
    float NightAction = 0;

    // Data fields 1..DataAntal. Reading one beyond the count grows the list
    // with "0" texts (the data of a measure is its own, so this is the
    // record's documented growth). Index 0 or below: RangeError.
    std::string& Data(int i);
    // Data field i as stored, "" beyond the count (the list does not grow).
    std::string DataOr(int i) const;
    std::int16_t DataAntal() const { return static_cast<std::int16_t>(data_.size()); }
    void SetDataAntal(int n);  // exactly n fields, keeping the ones that fit

    // Help texts: 1 the catalogue name, 2 the source, 3 the description.
    void SetHelp(int i, std::string text);
    std::string Help(int i) const;  // "" beyond the list
    std::int16_t HelpAntal() const { return helpAntal_; }

    // Facade share d 1..4; below 1 is Ground, above 4 is ROOF.
    float fasad(int d) const;
    void SetFasad(int d, float v);

    float& RumVal(int i) { return rumVal_(i); }
    float RumVal(int i) const { return rumVal_(i); }
    // The zones of a composed building the measure is limited to (with
    // `PartOfBatch` 1): row the time zone from 0 (0..11), column the area
    // zone (1..12). The record has no place for them: the project file's
    // late section keeps them, and a record read leaves none. Outside the
    // grid a choice reads 0 and is not stored.
    static constexpr int kZoneRows = 12, kZoneColumns = 12;
    float ZonVal(int row, int column) const;
    void SetZonVal(int row, int column, float v);
    bool HasZoneChoices() const;
    void ClearZoneChoices() { zonChoice_ = {}; }
    // Whether the measure is applied in zone cell (time zone `t`, area zone
    // `a`, both from 1) of a composed building.
    bool AppliesInZone(int t, int a) const;

    float& Detalj(int i) { return detalj_(i); }
    std::string& DetaljText(int i) { return detaljText_(i); }
    float Detalj(int i) const { return detalj_(i); }
    const std::string& DetaljText(int i) const { return detaljText_(i); }
    std::int16_t AntalDetaljer() const;
    // Name and unit of detail i in the language of `texts` (none: Swedish).
    std::string DetaljNamn(int i, const Texts& texts = {}) const;
    std::string DetaljSort(int i, const Texts& texts = {}) const;
    void SetStandardDetalj();

    // Copies every field, `Parent` included, but the description last built
    // (an editor's copy must lose nothing at OK); the filed zone table
    // becomes 0 (the zone choices are copied).
    void CopyOf(const TotalAnalysÅtgärdClass& other);

    // 0 saves, 1 loads the whole record at the file's position. A load that
    // runs out of data throws and leaves the measure as it was.
    void FileHandler(std::int16_t mode, ValueFile& file) override;

    // Costs and areas (kr, m²). The unit labels are in the language of
    // `texts`, Swedish without one; so are the description texts below.
    static std::string KostnadsLabelI(int unit, const Texts& texts = {});
    float NormKostnadsFaktorI(int unit, const MeasureBuilding& b, MeasureNotices* n = nullptr);
    float NormKostnadI(int unit, const MeasureBuilding& b, MeasureNotices* n = nullptr);
    float TotalKostnad(const MeasureBuilding& b, MeasureNotices* n = nullptr);
    float NormAreaI(int unit, const MeasureBuilding& b, MeasureNotices* n = nullptr);
    static std::string DriftKostnadsLabelI(int unit, const Texts& texts = {});
    float NormDriftKostnadsFaktorI(int unit, const MeasureBuilding& b, MeasureNotices* n = nullptr);
    float NormDriftKostnadI(int unit, const MeasureBuilding& b, MeasureNotices* n = nullptr);
    float NormDriftKostnad(const MeasureBuilding& b, MeasureNotices* n = nullptr);
    float NormDriftAreaI(int unit, const MeasureBuilding& b, MeasureNotices* n = nullptr);
    void SetÅtgärdadArea(const MeasureBuilding& b, MeasureNotices* n = nullptr);
    float CalcedSolarAreaFromHotWater(const MeasureBuilding& b);
    // Panel area that covers the share Data(1) % of the yearly electricity.
    float SolarCellAreaFromElectricity(const MeasureBuilding& b);
    // The solar measures: collectors (type 13, by area or a share of the hot
    // water) and solar cells (type 14, sub-types 2 to 4, a share of the
    // electricity need; type 14's first sub-type is the losses measure).
    bool IsSolarCollector() const { return typ == 13 && (UnderTyp == 1 || UnderTyp == 2); }
    bool IsSolarCell() const { return typ == 14 && UnderTyp >= 2 && UnderTyp <= 4; }
    // The share (0..1) of the electricity need a solar-cell measure covers:
    // Data(1) % of its treated share; 0 for any other measure.
    float SolarCellShare() const;
    // The share (0..1) of the hot-water heat a collector measure of
    // sub-type 2 covers; 0 for any other measure.
    float SolarHotWaterShare() const;
    // The type whose solar details the measure has: 14 a collector's, 15 solar cells', any other none.
    int DetailKind() const;
    float TreatedFacadeArea(const MeasureBuilding& b) const;
    float TreatedWindowArea(const MeasureBuilding& b) const;
    float TreatedArea(const MeasureBuilding& b) const;  // "arbetad area", by type

    // Description texts.
    std::string NamnCmx(MeasureNotices* n = nullptr) const;
    std::string ParameterString(const Texts& texts = {});
    std::string GruppText(int first, int group, std::string_view start, const Texts& texts = {}) const;
    // `roomNames` are the project's room types 1..n (index 0 unused);
    // `doesLines` say what the measure does to the building, built for this
    // measure by its caller (the analysis's description of it), so no other
    // measure's lines are printed.
    void NicePrint(const MeasureBuilding& b, const std::vector<std::string>& roomNames = {},
                   MeasureNotices* n = nullptr, const Texts& texts = {},
                   const std::vector<std::string>& doesLines = {});

    bool operator==(const TotalAnalysÅtgärdClass& o) const;

private:
    void fileFields(std::int16_t mode, ValueFile& file, UserDialogs& ui);

    std::vector<std::string> data_;     // Data(1) at [0]
    std::vector<std::string> help_;     // Help(0) at [0]
    std::int16_t helpAntal_ = 0;
    float fasad_[5] = {1, 1, 1, 1, 1};
    FixedArray<float, Dim<0, 25>> detalj_{};
    FixedArray<std::string, Dim<0, 25>> detaljText_{};
    FixedArray<float, Dim<1, 255>> rumVal_{};
    FixedArray<float, Dim<1, 10>, Dim<1, 7>> zonVal_{};  // filed with the record, never read
    FixedArray<float, Dim<0, kZoneRows - 1>, Dim<1, kZoneColumns>> zonChoice_{};
};

// The placement texts of a fixed place, for n measures: 0 "Ingen fix
// placering", 1 "Först", 2 "Sist", then from the start and from the end.
std::vector<std::string> PlacementTexts(int n, const Texts& texts = {});

// Splits a description line into rows no wider than `width` by `measure`:
// cut at the last blank; where the part is still too wide, the cut moves
// five characters towards the start.
template <typename Measure>
std::vector<std::string> WrapRows(std::string line, double width, Measure measure) {
    std::vector<std::string> rows;
    // Never cut inside a UTF-8 letter.
    auto boundary = [&](std::size_t c) {
        while (c > 0 && c < line.size() && (static_cast<unsigned char>(line[c]) & 0xC0) == 0x80) --c;
        return c;
    };
    for (int guard = 0; measure(line) > width && guard < 100000; ++guard) {
        std::size_t blank = line.rfind(' ');
        std::size_t cut = (blank == std::string::npos || blank == 0) ? line.size() : blank;
        while (cut > 5 && measure(line.substr(0, cut)) > width) cut = boundary(cut - 5);
        if (cut == 0) {  // not even one letter fits: take one
            cut = 1;
            while (cut < line.size() && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) ++cut;
        }
        rows.push_back(line.substr(0, cut));
        line = line.substr(cut < line.size() && line[cut] == ' ' ? cut + 1 : cut);
    }
    rows.push_back(line);
    return rows;
}

}  // namespace kd7
