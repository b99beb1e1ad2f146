/*
 * Translates a fuel's number to the regulation's carrier and stores the fuel in two binary
 * layouts, one with the CO2 fields and one without. The layouts hold bare values without tags, so
 * each reader must take the fields in exactly the order its writer put them. Both readers fill a
 * separate object and move it into place at the end, which leaves the fuel untouched if the stream
 * throws halfway.
 */
#include "model/supply/PrimEnergyDataFuel.h"

#include "base/TextFields.h"
#include "base/Texts.h"
#include "platform/UserDialogs.h"
#include "base/ValueIO.h"

namespace kd7 {

std::optional<std::int16_t> PrimEnergyDataFuel::CarrierOf(std::int16_t fuelNr) {
    // The heat-plant numbering of the shipped base data (1 district heating,
    // 2 district cooling, 3 electricity, ...; data/HeatPlants/README.md) to
    // the regulation's carriers (1 electricity, 2 district heating, 3
    // district cooling, ...).
    switch (fuelNr) {
        // 0 is a real answer here and not the same as nullopt, so BBR_I gives no message for -1
        // and 0.
        case -1: case 0: return 0;
        case 1: return 2;
        case 2: return 3;
        case 3: case 12: return 1;
        case 4: case 13: case 14: case 15: case 16: case 17: return 5;
        case 5: case 7: case 8: return 6;
        case 6: case 9: case 10: case 11: case 18: return 4;
        default: return std::nullopt;
    }
}

std::int16_t PrimEnergyDataFuel::BBR_I(UserDialogs& ui, const Texts& texts) const {
    // Number 13 gives carrier 5 silently; 19 has none, so the user is told and gets 0.
    if (const auto c = CarrierOf(nr)) return *c;
    ui.message(TextWith(texts, 11600, "Bränsle %1 är ej giltigt!", {Name}));
    return 0;
}

void PrimEnergyDataFuel::FileIt(ValueFile& file, std::string_view mode, std::int32_t fileVersion) {
    // The comparison is exact: "read" in small letters would write.
    if (mode != "Read") {
        BinaryWriter& out = file.writer();
        out.i16(nr);
        WriteCodedString(out, Name);
        WriteCodedString(out, NameShort);
        out.i16(MenyNr);
        out.i16(SortNr);
        out.i16(UseEnergy);
        out.f32(Energi);
        out.f32(TypeName);
        out.f32(Co2);
        out.i16(CO2index);
        WriteCodedString(out, CO2name);
        price_.Save(out, fileVersion);
        return;
    }
    BinaryReader& in = file.reader();
    PrimEnergyDataFuel f;
    f.nr = in.i16();
    f.Name = ReadCodedString(in);
    f.NameShort = ReadCodedString(in);
    f.MenyNr = in.i16();
    f.SortNr = in.i16();
    f.UseEnergy = in.i16();
    f.Energi = in.f32();
    f.TypeName = in.f32();
    f.Co2 = in.f32();
    f.CO2index = in.i16();
    f.CO2name = ReadCodedString(in);
    // The price is loaded on top of the present one rather than a default object.
    f.price_ = price_;
    f.price_.load(in, fileVersion);
    *this = std::move(f);
}

// LoadShort reads this same sequence; a field added here must be added there at the same place.
void PrimEnergyDataFuel::Save(BinaryWriter& out) const {
    out.i16(nr);
    WriteCodedString(out, Name);
    WriteCodedString(out, NameShort);
    out.i16(MenyNr);
    out.i16(SortNr);
    out.i16(UseEnergy);
    out.f32(Energi);
    out.f32(TypeName);
    price_.Save(out);
}

void PrimEnergyDataFuel::LoadShort(BinaryReader& in, std::int32_t fileVersion) {
    // Starts from the present fuel, since the short section has no CO2 fields: Co2, CO2index and
    // CO2name keep their values.
    PrimEnergyDataFuel f = *this;
    f.nr = in.i16();
    f.Name = ReadCodedString(in);
    f.NameShort = ReadCodedString(in);
    f.MenyNr = in.i16();
    f.SortNr = in.i16();
    f.UseEnergy = in.i16();
    f.Energi = in.f32();
    f.TypeName = in.f32();
    f.price_.load(in, fileVersion);
    *this = std::move(f);
}

// Copies member by member, so a new member must be added here too, or it silently keeps its old
// value in the target.
void PrimEnergyDataFuel::CopyOf(const PrimEnergyDataFuel& other) {
    nr = other.nr;
    Name = other.Name;
    NameShort = other.NameShort;
    MenyNr = other.MenyNr;
    SortNr = other.SortNr;
    UseEnergy = other.UseEnergy;
    Energi = other.Energi;
    Co2 = other.Co2;
    CO2index = other.CO2index;
    CO2name = other.CO2name;
    TypeName = other.TypeName;
    price_.CopyOf(other.price_);
}

}  // namespace kd7
