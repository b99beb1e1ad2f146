#pragma once
// The editions that judge a building by its specific energy use, its mean
// U-value and its installed electric power, by climate zone and building
// code: `BBR16` (editions below 19), `BBR19` (19 to 21) and `BBR22` (22 to
// 24). The three share their members and `Calc`; they differ in their
// tables, zones, building types and in how the automatic choices are made.
//
// The building code is (type + 1) × 100 + 10 × normal size + electric
// heating. A code or zone outside a table is no error: the lookups give
// −(10 × code + B + zone), B by member and edition, so the limit is negative
// and the verdict fails for any positive actual value.
#include "model/regulation/BBR_Edition.h"

#include <cstdint>
#include <memory>

namespace kd7 {

class BBR_ZoneEdition : public BBR_Edition {
public:
    // The edition group: 16, 19 or 22.
    explicit BBR_ZoneEdition(std::int16_t group);

    std::int16_t Version() const override { return group_; }
    bool HasRules() const override { return true; }
    std::int16_t MinZon() const override { return 1; }
    std::int16_t MaxZon() const override { return zones_; }
    // The number of zones (the name plays no part).
    std::int16_t ZonNr(std::string_view) const override { return zones_; }
    std::string ZonNamn(int nr) const override;
    std::int16_t BuildNr() const override { return group_ == 16 ? 2 : 3; }
    std::string BuildNamn(int nr) const override;
    // Edition 16 names two types, "Bostad" and "Lokal", while its tables
    // keep the premises in the rows 3xx (2xx are dwellings there): its
    // "Lokal" is judged by the premises rows.
    int BuildingTypeDigit(int index) const override { return group_ == 16 && index == 1 ? 3 : index + 1; }
    // These editions count energy unweighted.
    std::optional<float> Primärenergifaktor(int) const override { return 1.0f; }
    std::optional<float> Viktningsfaktor(int) const override { return std::nullopt; }
    bool UsesSiteFactor() const override { return false; }
    // The conditions behind the additions are never set by these editions.
    float Begräns(std::string_view) const override { return 0; }
    void AutoChoices(BBR_Class& check) const override;
    void Calc(BBR_Class& check) override;

    std::string Namn() const;

    // The limit tables by building code and zone (1 = zone I).
    float MaxSpecifikaEnergianvändning(int code, int zone) const;  // kWh/m² a year
    float U_medel(int code, int zone) const;                       // W/m²·°C
    float MaxInstalleradEffekt(int code, int zone) const;          // kW
    float TilläggFörStorArea(int code, int zone) const;            // kW per m² above 130 m²
    float TilläggFörHögtLuftflöde_DVUT(int code, int zone) const;  // kW per m² and l/s·m² above 0.35
    float TilläggFörHögtLuftflöde(int code, int zone) const;       // kWh/m² per l/s·m² above 0.35
    // The installed-power addition for the air flow `flowDvut` (l/s·m²) at the
    // design outdoor temperature over the floor area `area`, kW: the check's
    // and the options window's one formula.
    float DesignFlowPowerAddition(int code, int zone, float flowDvut, float area) const;
    float Luftläckage(int code, int zone) const;

private:
    std::int16_t group_;
    std::int16_t zones_;
};

class BBR16 final : public BBR_ZoneEdition {
public:
    BBR16() : BBR_ZoneEdition(16) {}
    std::unique_ptr<BBR_Edition> Clone() const override { return std::make_unique<BBR16>(*this); }
};

class BBR19 final : public BBR_ZoneEdition {
public:
    BBR19() : BBR_ZoneEdition(19) {}
    std::unique_ptr<BBR_Edition> Clone() const override { return std::make_unique<BBR19>(*this); }
    static float Get_ÖverArea(float a) { return a > 130 ? a - 130 : 0; }
    static float Get_ÖverLuftflöde(float q);
};

class BBR22 final : public BBR_ZoneEdition {
public:
    BBR22() : BBR_ZoneEdition(22) {}
    std::unique_ptr<BBR_Edition> Clone() const override { return std::make_unique<BBR22>(*this); }
    static float Get_ÖverArea(float a) { return BBR19::Get_ÖverArea(a); }
    static float Get_ÖverLuftflöde(float q) { return BBR19::Get_ÖverLuftflöde(q); }
    // type 0-based; a the first two digits of the code.
    float MaxSpecifikaEnergianvändning_X(int type, int size, int zone, int el) const {
        return MaxSpecifikaEnergianvändning((type + 1) * 100 + size * 10 + el, zone);
    }
    float U_medel_X(int a, int zone, int el) const { return U_medel(a * 10 + el, zone); }
};

}  // namespace kd7
