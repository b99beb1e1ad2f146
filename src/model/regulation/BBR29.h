#pragma once
// The editions that judge a building by its primary-energy number: bought
// energy per carrier weighted with the carrier's weighting factor, the space
// and ventilation heat divided by the site's geographic factor, against a
// limit by building code (editions 29 to 33). One `BBR29` object serves 29,
// a second 30 and a third 31 to 33, each with its own factor tables.
//
// There are no climate zones: `MinZon` = `MaxZon` = 0. The installed-power
// limit and its additions grow with the geographic factor above 1.0.
//
// Factor tables are indexed by the fuel numbers of the check's fuel table
// (0 no fuel, 1 electricity, 2 district heating, 3 district cooling,
// 4 biofuel, 5 oil, 6 gas, 7 … 22 the named fuels; 23 … 30 unused).
#include "model/regulation/BBR_Edition.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kd7 {

class UserDialogs;

// The records of why an addition was or was not made, read by the
// explanation texts by their names ("Begräns_…"). A condition value c below
// 0 means "greater than −c", any other c "less than c"; 0 means not set.
struct BBR29_Limits {
    float Begräns_Area_Effekt_Atemp = 0;
    float Begräns_Flöde_Effekt_Hustyp = 0;
    float Begräns_Flöde_Effekt_Atemp = 0;
    float Begräns_Flöde_Effekt_Flöde = 0;
    float Begräns_Flöde_Effekt_Lägenhet = 0;
    float Begräns_Area_Energi_Atemp = 0;
    float Begräns_Flöde_Energi_Hustyp = 0;
    float Begräns_Flöde_Energi_Atemp = 0;
    float Begräns_Flöde_Energi_Flöde = 0;
    float Begräns_Flöde_Energi_Lägenhet = 0;
    float Begräns_Area_Effekt_Value_ATemp = 0;
    float Begräns_Area_Effekt_Value_Byggnads_Kod = 0;
    float Begräns_Flöde_Effekt_Value_Byggnads_Kod = 0;
    float Begräns_Flöde_Effekt_Value_Flöde = 0;
    float Begräns_Flöde_Effekt_Value_ATemp = 0;
    float Begräns_Flöde_Effekt_Value_Lägenhet = 0;
    float Begräns_Area_Energi_Value_ATemp = 0;
    float Begräns_Area_Energi_Value_Byggnads_Kod = 0;
    float Begräns_Flöde_Energi_Value_Byggnads_Kod = 0;
    float Begräns_Flöde_Energi_Value_Flöde = 0;
    float Begräns_Flöde_Energi_Value_ATemp = 0;
    float Begräns_Flöde_Energi_Value_Lägenhet = 0;
    bool operator==(const BBR29_Limits&) const = default;
};

class BBR29 final : public BBR_Edition {
public:
    // The edition group the object serves: 29, 30 or 31 (31 … 33).
    explicit BBR29(std::int16_t group = 29);
    std::unique_ptr<BBR_Edition> Clone() const override { return std::make_unique<BBR29>(*this); }

    std::int16_t Version() const override { return group_; }
    bool HasRules() const override { return true; }
    std::int16_t MinZon() const override { return 0; }
    std::int16_t MaxZon() const override { return 0; }
    std::int16_t ZonNr(std::string_view) const override { return 4; }
    std::string ZonNamn(int nr) const override;
    std::int16_t BuildNr() const override { return 3; }
    std::string BuildNamn(int nr) const override;
    // By regulation carrier (0..6, the first fuel numbers). Carrier 0 (no
    // fuel) has no factor: a unit without a carrier is named by the check
    // instead of being weighted 0.
    std::optional<float> Primärenergifaktor(int carrier) const override;
    std::optional<float> Viktningsfaktor(int carrier) const override;
    bool UsesSiteFactor() const override { return true; }
    float Begräns(std::string_view name) const override;
    void AutoChoices(BBR_Class& check) const override;
    void Calc(BBR_Class& check) override;
    // The same with the check object possibly missing: "I have no parent!"
    // is told and nothing changes.
    void Calc(BBR_Class* check, UserDialogs& ui);

    std::string Namn() const;
    const BBR29_Limits& Limits() const { return limits_; }
    // The geographic factor of the last `Calc` (0 before the first).
    float Geofaktor() const { return geofaktor_; }

    // ---- factors by fuel number and name ----
    // The fuel number of a fuel name (compared in upper case); "VÄRME" and
    // "INGET BRÄNSLE" are 0; nothing for a name in no table.
    static std::optional<int> FuelNrOfName(std::string_view name);
    // By fuel number; 0 for a number of 0 or less or of 23 or more.
    float PrimärenergifaktorNr(int fuel) const;
    float ViktningsfaktorNr(int fuel) const;
    // By name; nothing for a name in no table.
    std::optional<float> PrimärenergifaktorNamn(std::string_view name) const;
    std::optional<float> ViktningsfaktorNamn(std::string_view name) const;
    // Store a factor for later use by this object; false (nothing stored) for
    // a name in no table.
    bool SetViktningsfaktor(std::string_view name, float v);

    // ---- rules (code = building code, areas m², flows l/s·m²) ----
    static float GetMaxPrimärenergital(int code);               // kWh/m² a year
    static float GetMaxInstalleradEffekt(int code, float geo);  // kW
    static float U_medel(int code, int zone);                   // W/m²·°C
    static float U_medel_X(int a, int zone, int el) { return U_medel(a * 10 + el, zone); }
    static float Luftläckage(int code, int zone);
    static float Get_ÖverArea(float a) { return a > 130 ? a - 130 : 0; }
    static float Get_ÖverLuftflöde(float q, int cap);
    // The additions, recording their conditions; they use the geographic
    // factor of the last `Calc` (`SetGeofaktor` for a table of cases).
    // A is the heated area in both flow additions.
    float Get_TillLägg_Flöde_Energi(int code, float q, float A, float L);
    float Get_TillLägg_Flöde_Effekt(int code, float q, float A, float L);
    float Get_TillLägg_Area_Effekt(int code, float A);
    float Get_TillLägg_Area_Energi(int code, float x, float A);
    void SetGeofaktor(float f) { geofaktor_ = f; }

private:
    std::int16_t group_;
    std::array<float, 31> pe_{}, w_{};
    float geofaktor_ = 0;
    BBR29_Limits limits_;
};

}  // namespace kd7
