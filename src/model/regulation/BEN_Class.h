#pragma once
// The standard user inputs of the regulation check (BEN): the building
// category, the floor-area shares of its user-activity parts, the
// apartments by size and the monthly hot-water multipliers, and the
// standard values every category and part gives: indoor temperatures, air
// flows, solar shading, hot water, operational energy, persons and the
// airing addition. Lives in the check object (`BBR_Class::BEN`) and files
// with it; category 0 means BEN is not in use.
#include <array>
#include <cstdint>
#include <string>

namespace kd7 {

class BinaryReader;
class BinaryWriter;

class BEN_Class {
public:
    BEN_Class();

    std::int16_t ByggnadsIndex = 0;  // 0 none, 1..6
    std::int16_t Version = 0;        // index into the edition list ("1.0")
    std::string BEN_Version = "1.0";

    // Tables; an index outside throws RangeError ("Subscript out of range").
    float& AndelArea(int i);  // 1..4 share of part i [%]; 0 the sum of the last mean
    float AndelArea(int i) const;
    float& AntalLägenheter(int r);  // 1..5 apartments with r rooms (5: five or more)
    float AntalLägenheter(int r) const;
    float& HW_MonthValue(int m);  // 1..12 hot-water multiplier of month m
    float HW_MonthValue(int m) const;
    float& HW_Multiplikator(int i);  // 0..3
    float HW_Multiplikator(int i) const;

    bool Active() const { return ByggnadsIndex > 0; }
    // Takes the category and the twelve monthly multipliers; nothing else.
    void CopyOf(const BEN_Class& source);

    // `typ` −1 stands for ByggnadsIndex throughout.
    std::string ByggnadstypsNamn(int typ = -1) const;
    std::string BrukarAreadelsNamn(int typ, int part) const;

    // Values of the category alone.
    std::int16_t AntalRumsTyper(int typ = -1) const;
    float TurnOff_Winter(int typ = -1) const;
    float TurnOff_Summer(int typ = -1) const;
    float Innetemperatur_Tid(int typ = -1) const;
    float kyla(int typ = -1) const;
    float BörtemperaturKyla(int typ = -1) const;
    float Luftflöde_DriftTid(int typ = -1) const;
    float Luftflöde_ForceringsTid(int typ = -1) const;
    float Solavskärmning(int typ = -1) const;
    float Solavskärmning_Aktivt(int typ = -1) const;
    float Solavskärmning_Fast(int typ = -1) const;
    float Solavskärmning_Rörlig(int typ = -1) const;
    float Tappvarmvatten_Energi(int typ = -1) const;
    float Verksamhetssenergi(int typ = -1) const;
    float Verksamhetssenergi_Belysning_Drifttid(int typ = -1) const;
    float Verksamhetssenergi_Utrustning_Drifttid(int typ = -1) const;
    float Verksamhetssenergi_AndelTillVärme(int typ = -1) const;
    std::int16_t AntalPersonerTotalt(int typ = -1) const;
    float PersonNärvaro(int typ = -1) const;
    bool PersonNärvaro_HelgUppdelning(int typ = -1) const;
    float PersonNärvaro_Helg(int typ = -1) const;
    float Vädringspåslag(int typ = -1) const;

    // Values by part. Part 0 asks for the whole category: the mean over its
    // parts weighted by their area shares, whose sum goes to AndelArea(0)
    // (0 when the sum is not positive).
    float Innetemperatur(int typ, int part);
    float Innetemperatur_EjDrift(int typ, int part);
    float Luftflöde(int typ, int part);
    float Luftflöde_Forcering(int typ, int part);
    bool Luftflöde_Forcering_Finns(int typ, int part) const;
    float Verksamhetssenergi_Belysning(int typ, int part);
    float Verksamhetssenergi_Utrustning(int typ, int part);
    float PersonVärmePerPerson(int typ, int part);
    // Dwellings by apartment size r (0: the whole apartment table); the
    // other categories per m² by part.
    float AntalPersoner(int typ, int part);
    // Persons of the building; `yta` −1 stands for `totalArea` (Bv_Totalyta).
    float AntalPersoner_Totalt(float yta, float totalArea);

    // The check object's file section.
    void Save(BinaryWriter& out) const;
    // Reads into a copy: a cut section throws FormatError and changes nothing.
    void Load(BinaryReader& in);

    bool operator==(const BEN_Class& o) const = default;

private:
    int Typ(int typ) const { return typ == -1 ? ByggnadsIndex : typ; }
    // The part table of a category (parts 1..4), and the mean for part 0.
    using PartRow = std::array<float, 4>;
    float ByPart(int typ, int part, float single13, const PartRow& c4, const PartRow& c5, const PartRow& c6,
                 float other);
    float Mean(int typ, const PartRow& values);

    std::array<float, 5> mAndelArea{};
    std::array<float, 6> mAntalLägenheter{};
    std::array<float, 13> mHW_MonthValue{};
    std::array<float, 4> mHW_Multiplikator{};
};

}  // namespace kd7
