#pragma once
// The FEBY12 criteria of a project (the voluntary passive-house,
// mini-energy-house and zero-energy-house criteria of 2012): the site table
// of design outdoor temperatures, the two criteria objects and the
// zero-energy balance, filed in one 258-byte section of the project file
// (record 178).
//
// An input the program can derive from the calculated building is a stored
// value with a flag (1 = automatic). Reading while the flag is 1 forms the
// value from the building's figures (`Feby12Facts`, filled by the
// calculation's regulation step), so these readers take the facts; with no
// facts (no calculation yet) the stored value is returned.
//
// Marker values stay as filed (−9999, −999, 0 for "no link row");
// `Feby12Available` tells a check window whether a figure is a number.
#include "platform/BinaryIO.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

// What the criteria read of a calculated building. Energies are kWh per m²
// of floor area and year; flows l/s per m² of floor area.
struct Feby12Facts {
    float floorArea = 0;  // Bv_Totalyta, m²
    float volume = 0;     // Bv_VOLYM, m³
    float leaking = 0;    // Bv_Leaking, air changes per hour
    float envelope = 0;   // walls, roof and base, m²
    float um = 0;         // mean U-value with thermal bridges, W/m²·°C
    bool weekSplit = false;
    // Per user-day type w (1, 2) and day part d (1 day, 2 night), at the
    // design outdoor temperature of the day part: the air flow and the
    // year loop's heat-recovery temperature.
    std::array<std::array<float, 2>, 2> flow{};
    std::array<std::array<float, 2>, 2> recoveryTemp{};
    std::array<float, 2> designTemp{};  // design outdoor temperature of day part 1, 2
    // The climate link row of the site: FEBY12 row and zone of three.
    struct Link {
        std::int16_t febyIndex = 0;
        std::int16_t zone = 0;
        bool operator==(const Link&) const = default;
    };
    std::optional<Link> link;
    // Electricity of the main result set (cooling machines, lighting,
    // machines, fans, extra), day and night parts.
    float resultElectricity = 0;
    struct Unit {
        std::int16_t fuelNr = 0;
        float bought = 0;  // per m², in the unit's own energy unit
        std::string sort = "kWh";
        float factor = 1;  // kWh per unit of `sort` when the unit is not a Wh multiple
        bool operator==(const Unit&) const = default;
    };
    std::vector<Unit> units;
    bool operator==(const Feby12Facts&) const = default;
};

// kWh of one unit of an energy-unit text (case ignored); `factor` for any other text.
double Feby12KWhPerUnit(std::string_view sort, float factor);

// A marker is no number for a check window to show.
inline bool Feby12Available(float v) { return v != -9999.0f && v != -999.0f; }

// Delivered energy of a carrier in kWh/m²: electricity (fuel 3) with the
// result set's electricity, district heating (fuel 1), other fuels.
enum class Feby12Carrier { Electricity, Other, DistrictHeating };
float Feby12Delivered(const Feby12Facts& f, Feby12Carrier c);

class FEBY12_Nollenergihus_E_Class {
public:
    float Till = 0;
    std::int16_t Till_Auto = 1;
    float Från = 0;
    std::int16_t Från_Auto = 1;
    float Qvote = 0;

    double Balans() const { return static_cast<double>(Till) - Från; }
    double Balans_Qvote() const { return (static_cast<double>(Till) - Från) * Qvote; }
    void Clear(float qvote);
    void CopyOf(const FEBY12_Nollenergihus_E_Class& s);
    void Save(BinaryWriter& out) const;
    void load(BinaryReader& in);
    bool operator==(const FEBY12_Nollenergihus_E_Class&) const = default;
};

class FEBY12_Nollenergihus_Class {
public:
    static constexpr std::size_t kBytes = 66;
    FEBY12_Nollenergihus_Class() { Clear(); }

    bool DataChecked = false;
    FEBY12_Nollenergihus_E_Class E_el_, E_ö_, E_fjv_, E_kyla_;

    void Clear();
    // Readers refresh an automatic `Till` from the facts; district cooling
    // is always as entered.
    const FEBY12_Nollenergihus_E_Class& E_el(const Feby12Facts* f);
    const FEBY12_Nollenergihus_E_Class& E_ö(const Feby12Facts* f);
    const FEBY12_Nollenergihus_E_Class& E_fjv(const Feby12Facts* f);
    const FEBY12_Nollenergihus_E_Class& E_kyla() const { return E_kyla_; }
    // Sums over the four carriers as they stand (read the carriers first to refresh).
    float E_Sum_Till() const;
    float E_Sum_Från() const;
    float E_Balans() const { return E_Sum_Till() - E_Sum_Från(); }
    void CopyOf(const FEBY12_Nollenergihus_Class& s);
    void Save(BinaryWriter& out) const;
    void load(BinaryReader& in);
    bool operator==(const FEBY12_Nollenergihus_Class&) const = default;
};

class FEBY12_class;

class FEBY12_PAM_Class {
public:
    static constexpr std::size_t kBytes = 96;
    FEBY12_PAM_Class() = default;
    explicit FEBY12_PAM_Class(std::string style) : Style(std::move(style)) {}

    std::string Style;  // "Passivhus" or "MiniEnergihus"; not filed
    bool DataChecked = false;
    std::int16_t CalcMethod_I = 0;
    std::int16_t Ort_ = 0, Ort_Auto = 1;
    std::int16_t Klimatzon_ = 0, Klimatzon_Auto = 1;
    float DVUT_12_ = 0;
    std::int16_t DVUT_12_Auto = 1;
    float Verksamhetstid = 40;
    std::int16_t El_värmd = 0, Blandade = 0;
    float UM_ = 0;
    std::int16_t UM_Auto = 1;
    float AOMSLUT_ = 0;
    std::int16_t AOMSLUT_Auto = 1;
    float VentilationsFlöde_ = 0;
    std::int16_t VentilationsFlöde_Auto = 1;
    float VentilationsEfficiency_ = 0;
    std::int16_t VentilationsEfficiency_Auto = 1;
    float LäckageFlöde_ = 0;
    std::int16_t LäckageFlöde_Auto = 1;
    float OBalans_LäckageFlöde = 0;
    float Koefficient_E = 0.07f, Koefficient_F = 20;
    float E_sum_ = 0;
    float E_el_ = 0, E_ö_ = 0, E_fjv_ = 0, E_kyla_ = 0;
    std::int16_t E_el_Auto = 1, E_ö_Auto = 1, E_fjv_Auto = 1, E_kyla_Auto = 1;

    // Site row, zone and design temperature; automatic ones are stored back.
    std::int16_t Ort(const Feby12Facts* f, const FEBY12_class& table);
    std::int16_t Klimatzon(const Feby12Facts* f);
    float DVUT_12(const Feby12Facts* f, const FEBY12_class& table);
    void SetOrt(std::int16_t v) { Ort_ = v, Ort_Auto = 0; }
    void SetKlimatzon(std::int16_t v) { Klimatzon_ = v, Klimatzon_Auto = 0; }
    void SetDVUT_12(float v) { DVUT_12_ = v, DVUT_12_Auto = 0; }

    float VentilationsFlöde(const Feby12Facts* f);
    float VentilationsEfficiency(const Feby12Facts* f);
    float UM(const Feby12Facts* f) const { return UM_Auto == 1 && f ? f->um : UM_; }
    float Aomslut(const Feby12Facts* f) const { return AOMSLUT_Auto == 1 && f ? f->envelope : AOMSLUT_; }
    float LäckageFlöde(const Feby12Facts* f) const {
        return LäckageFlöde_Auto == 1 && f ? f->volume * f->leaking / 3.6f : LäckageFlöde_;
    }
    float E_el(const Feby12Facts* f);
    float E_ö(const Feby12Facts* f);
    float E_fjv(const Feby12Facts* f);
    float E_kyla() const { return E_kyla_; }

    // Heat-recovery efficiency at an outdoor temperature, within 0..1.
    static float Efficiency(float recoveryTemp, float outdoor);
    float EPart(const Feby12Facts& f, int week, int day) const;
    float PCDQ(const Feby12Facts& f, int week, int day) const;
    // Leakage loss; −9999 when the formula cannot be formed.
    float QLäck() const;
    float QLäck_Energy() const { return QLäck() * 1.01f * 1.293f; }
    float Qvent(const Feby12Facts& f) const;
    float HT(const Feby12Facts& f);
    // The heat-loss number (W/m²); none without floor area or with the leakage marker.
    std::optional<float> VFTdvut(const Feby12Facts& f, const FEBY12_class& table);
    void SetSumEnergy(const Feby12Facts* f);

    float Krav_Värmeförlusttal(const Feby12Facts* f, const FEBY12_class& table);
    float Krav_MaxElFörbrukning(const Feby12Facts* f);

    void Clear(const Feby12Facts* f, const FEBY12_class& table);
    void CopyOf(FEBY12_PAM_Class& s, const Feby12Facts* f, const FEBY12_class& table);
    void Save(BinaryWriter& out) const;
    void load(BinaryReader& in);
    bool operator==(const FEBY12_PAM_Class&) const = default;
};

class FEBY12_class {
public:
    static constexpr int kRows = 26;
    static constexpr std::size_t kSectionBytes = 258;
    // Files of this stamp or older have no section.
    static constexpr int kNoSection = 201600;

    FEBY12_class();

    std::int16_t DUT_Antal = 0;
    FEBY12_Nollenergihus_Class Nollenergihus;
    FEBY12_PAM_Class Passivhus{"Passivhus"};
    FEBY12_PAM_Class Minienergihus{"MiniEnergihus"};

    const std::string& DUT_ORT(int row) const { return row_(row).ort; }
    // −9999 outside the table.
    float DUT_DUT(int row, int heavy) const;
    void DUT_DUT(int row, int heavy, float v);
    float DUT_max(int row) const { return row_(row).heavyMax; }
    float DUT_Tmark(int row) const { return row_(row).tmark; }
    double Latitude(int row) const;
    double Longitude(int row) const;
    // "-30,3 till -24,3 °C" with the given decimal separator.
    std::string ValInfo(int row, char decimal = ',') const;
    void SetOneRow(std::string ort, double late, double longe, const std::array<float, 12>& heavy, float heavyMax,
                   float tmark);
    // By name (case ignored), else the nearest by position (first of equals).
    // `trace`, when given, gets the search lines.
    int GetIndex(std::string_view ort, double latitude, double longitude,
                 const std::function<void(const std::string&)>& trace = {}) const;

    void Clear(const Feby12Facts* f = nullptr);
    void Save(BinaryWriter& out) const;
    // A cut section throws `FormatError` and changes nothing.
    void load(BinaryReader& in);
    // Whether the section is at the reader's position: files this program
    // wrote before the section was filed go on with the part names there.
    static bool SectionFollows(BinaryReader in);

    bool operator==(const FEBY12_class&) const = default;
    bool SameCriteria(const FEBY12_class& o) const {
        return Nollenergihus == o.Nollenergihus && Passivhus == o.Passivhus && Minienergihus == o.Minienergihus;
    }

private:
    struct Row {
        std::string ort, late, longe;
        std::array<float, 12> heavy{};
        float heavyMax = 0, tmark = 0;
        bool operator==(const Row&) const = default;
    };
    const Row& row_(int i) const;
    std::array<Row, kRows> rows_{};
};

// The figures a calculation gives of the criteria (kd7calc, the check windows).
struct Feby12Figures {
    std::optional<float> passiveHeatLoss, miniHeatLoss;  // none without floor area
    float passiveHeatLossLimit = 0, miniHeatLossLimit = 0;
    float passiveEnergy = 0, miniEnergy = 0;  // weighted delivered energy
    float passiveEnergyLimit = 0, miniEnergyLimit = 0;
    float zeroTill = 0, zeroFrån = 0, zeroBalance = 0;
    std::int16_t row = 0, zone = 0;
    float designTemp = 0;
    bool operator==(const Feby12Figures&) const = default;
};

// Works on the run's copy of the criteria: automatic values are formed.
Feby12Figures CalcFeby12(FEBY12_class& c, const Feby12Facts& f);

}  // namespace kd7
