/*
 * Resolves a catalogue item to its name, colour and value, and files the selection as a binary
 * record. A negative index stands for `Item_Current`, and an index outside the catalogue gives the
 * unset name, white and part 0. `Item_Value` picks the year results or the balance table by
 * `Value_Kind` and `Value_Source`, then converts the raw figure by `Value_Unit`. `StoreBin` and
 * `LoadBin` must keep the same field order, as the fields are told apart by position alone.
 */
#include "results/balance/SelectedEnergy.h"

#include "model/envelope/sketch/SketchHelpers.h"
#include "results/ResultatClass.h"

#include <string_view>

namespace kd7 {

namespace {

// Has to match the initial `name_`, since `Name` recognises a missing own name by this text.
constexpr std::string_view kUnset = "UnSet";

struct CatalogueItem {
    std::string_view name;
    int32_t colour;
    // The balance-table row (the balance parts 1..19, 20 hot-water heat to
    // the house, 22 hot-water heat to the drain), 0 none.
    int part;
};

constexpr int32_t kRed = 255, kGreen = 65280, kYellow = 65535, kWhite = 16777215;

// Each item reads the table row of the balance part it names.
constexpr CatalogueItem kCatalogue[SelectedEnergy_Class::kItems + 1] = {
    {kUnset, kWhite, 0},
    {"Värme", kRed, -999},
    {"Radiatorvärme", kRed, 1},
    {"Ventilationvärme", kRed, 2},
    {"Varmvattenvärme", kRed, 20},
    {"Återvinning ventvärme", kRed, 0},
    {"Fläktel", kGreen, 5},
    {"Belysning", kGreen, 7},
    {"Belysning fastighet", kGreen, 7},
    {"Belysning brukare", kGreen, 7},
    {"Maskinel", kGreen, 6},
    {"Maskinel fastighet", kGreen, 6},
    {"Maskinel brukare", kGreen, 6},
    {"Extrael", kGreen, 0},
    {"Extrael fastighet", kGreen, 0},
    {"Extrael brukare", kGreen, 0},
    {"Personvärme", kYellow, 4},
    {"Solvärme genom fönster", kYellow, 3},
    {"Kyla i ventilation", kYellow, 8},
    {"Kyla i rum", kYellow, 9},
    {"Frikyla", kYellow, 10},
    {"Kyla", kYellow, 0},
    {"Transmission Fasad", kYellow, 11},
    {"Transmission Fönster", kYellow, 12},
    {"Transmission Portar", kYellow, 13},
    {"Transmission Tak", kYellow, 14},
    {"Transmission Bottenplatta", kYellow, 15},
    {"Ventilations förluster", kYellow, 16},
    {"Luftläckage", kYellow, 17},
    {"Avloppsförluster", kYellow, 22},
    {"Lagring", kYellow, 18},
    {"Obalans", kYellow, 19},
};

// Index 0 is refused although the array has an entry for it, so array positions equal item
// numbers.
bool InCatalogue(int i) { return i >= 1 && i <= SelectedEnergy_Class::kItems; }

}  // namespace

std::string SelectedEnergy_Class::Name() const {
    // The -1 leads through `Index` to `Item_Current`, so an unnamed selection changes its name
    // with the current item.
    return name_ == kUnset ? Item_Name(-1) : name_;
}

std::string SelectedEnergy_Class::Item_Name_SV(int i) {
    return std::string(InCatalogue(i) ? kCatalogue[i].name : kUnset);
}

int32_t SelectedEnergy_Class::Item_StdColor(int i) const {
    i = Index(i);
    return InCatalogue(i) ? kCatalogue[i].colour : kWhite;
}

int SelectedEnergy_Class::Item_BalancePart(int i) { return InCatalogue(i) ? kCatalogue[i].part : 0; }

float SelectedEnergy_Class::Item_TransValue_Raw(int i, const SelectedEnergySources& src) const {
    const int part = Item_BalancePart(Index(i));
    if (part == -999) return -999;
    // Row 0 lies within the table's range, so without this test an item without a part would show
    // that row's content.
    if (part == 0) return 0;
    return src.balance(Day_Part, part, Temp_Class);
}

float SelectedEnergy_Class::Item_EnergyValue_Raw(int i, const ResultatClass& y) const {
    switch (Index(i)) {
        // Item 1 alone follows `Day_Part`; the other items read entry 0 of their quantity. With
        // `Day_Part` 0, items 1 and 2 are equal.
        case 1: return y.HeatRad()->Ene(Day_Part);
        case 2: return y.HeatRad()->Ene(0);
        case 3: return y.HeatBatt()->Ene(0);
        case 4: return y.HotWater()->Ene(0);
        case 5: return y.HeatHX()->Ene(0);
        case 6: return y.FanPart()->Ene(0);
        // The general, property and user variants share one quantity, so all three give the same
        // value.
        case 7:
        case 8:
        case 9: return y.LightPart()->Ene(0);
        case 10:
        case 11:
        case 12: return y.AuxPart()->Ene(0);
        case 13:
        case 14:
        case 15: return y.ExtraEl()->Ene(0);
        // Persons, sun and the ventilation cooling read their own items.
        case 16: return y.PersonPart()->Ene(0);
        case 17: return y.SolarPart()->Ene(0);
        case 18: return y.CoolBatt()->Ene(0);
        default: return 0;
    }
}

float SelectedEnergy_Class::Item_Value(int i, const SelectedEnergySources& src) const {
    i = Index(i);
    // The whole-day hours of the class are those of the day and the night
    // part; taken here without changing the caller's table.
    auto hours = [&]() -> float {
        if (Day_Part == 0) return src.classHours(1, Temp_Class) + src.classHours(2, Temp_Class);
        return src.classHours(Day_Part, Temp_Class);
    };
    (void)src.classHours(0, Temp_Class);  // a class outside -100..100 is a RangeError here too
    // Kind 1 with source 0 reads the year energy and with source 1 gives 0; any other combination
    // reads the balance table.
    float r;
    if (Value_Kind == 1 && Value_Source == 0)
        r = Item_EnergyValue_Raw(i, src.year);
    else if (Value_Kind == 1 && Value_Source == 1)
        r = 0;
    else
        r = Item_TransValue_Raw(i, src);
    // A raw value of 20 with 100 class hours and 500 m² gives 20 for unit 0, 2000 for unit 1, 10
    // for unit 2 and 1000 for unit 3.
    switch (Value_Unit) {
        case 0: return r;
        case 1: return r * hours();
        case 2: return r * src.floorArea / 1000;
        case 3: return r * hours() * src.floorArea / 1000;
        default: return 0;
    }
}

void SelectedEnergy_Class::CopyOf(const SelectedEnergy_Class& o) {
    Item_Current = o.Item_Current;
    // Takes the shown name, not the stored one: a copy of an unnamed selection gets the item's
    // name as its own and no longer follows `Item_Current`. It then also compares unequal to its
    // source.
    name_ = o.Name();
    Extra_Int1 = o.Extra_Int1;
    Value_Source = o.Value_Source;
    Extra_Num1 = o.Extra_Num1;
    Extra_Num2 = o.Extra_Num2;
    Extra_Int3 = o.Extra_Int3;
    Item_Count = o.Item_Count;
    Extra_Int2 = o.Extra_Int2;
    Temp_Class = o.Temp_Class;
    Day_Part = o.Day_Part;
    Value_Kind = o.Value_Kind;
    Value_Unit = o.Value_Unit;
    Extra_Value = o.Extra_Value;
}

void SelectedEnergy_Class::StoreBin(BinaryWriter& w, int32_t value) const {
    w.i32(value);
    w.i16(Item_Current);
    // Stores the raw name, so an unset name is still unset after loading.
    sketch::WriteTagString(w, name_);
    // The current item stands in the record twice, before and after the name. `LoadBin` has to
    // read both to stay in step, and the second one counts.
    w.i16(Item_Current);
    w.i16(Extra_Int1);
    w.i16(Value_Source);
    w.i32(Extra_Num1);
    w.i32(Extra_Num2);
    w.i16(Extra_Int3);
    w.i16(Item_Count);
    w.i16(Extra_Int2);
    w.i16(Temp_Class);
    w.i16(Day_Part);
    w.i16(Value_Kind);
    w.i16(Value_Unit);
    for (float v : Extra_Value) w.f32(v);
}

void SelectedEnergy_Class::LoadBin(BinaryReader& r) {
    // Reading into a local object keeps this one unchanged when a read throws midway.
    SelectedEnergy_Class read;
    // Skips the caller's value that `StoreBin` put first.
    r.i32();
    read.Item_Current = r.i16();
    read.name_ = sketch::ReadTagString(r);
    read.Item_Current = r.i16();
    read.Extra_Int1 = r.i16();
    read.Value_Source = r.i16();
    read.Extra_Num1 = r.i32();
    read.Extra_Num2 = r.i32();
    read.Extra_Int3 = r.i16();
    read.Item_Count = r.i16();
    read.Extra_Int2 = r.i16();
    read.Temp_Class = r.i16();
    read.Day_Part = r.i16();
    read.Value_Kind = r.i16();
    read.Value_Unit = r.i16();
    for (float& v : read.Extra_Value) v = r.f32();
    *this = std::move(read);
}

}  // namespace kd7
