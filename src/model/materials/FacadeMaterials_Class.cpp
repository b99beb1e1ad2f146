/*
 * Builds the facade material library in memory from constant tables when an object is constructed,
 * and hands its entries out by 1-based index. The constructor sizes and fills the base materials,
 * then appends the emissivities and the moisture curve; those two steps make their Swedish names
 * through the word dictionary. Reads and writes by index share one range check, which maps index 1
 * to vector position 0. The public counters are set again from the vector sizes after an append,
 * so they follow the lists as long as entries are added through these methods. Each object holds
 * its own lists.
 */
#include "model/materials/FacadeMaterials_Class.h"

#include "platform/Errors.h"
#include "base/SubscriptError.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace kd7 {
namespace {

// A row's place, counted from 1, is the index callers pass: Klarglas is 1 and Gummi is 20. A row
// put in the middle would shift the index of those after it. The numbers are float here and
// widened to double in FacadeMaterial_Class, so 0.07 comes back as the nearest float and does not
// equal the double 0.07.
struct MaterialRow {
    // Both names are written out by hand; base materials do not pass through the dictionary.
    const char* swedish;
    const char* english;
    float heatCapacity, density, reflectance, absorptance;
};
// `second` is the upper end of a range, or -1 for a surface with a single value. In a range
// `first` must be the lower end, because the two are taken over without sorting.
struct EmissivityRow {
    const char* name;
    float first, second;
};

// The library's constant tables, as the facade material data gives them.
constexpr MaterialRow kMaterials[] = {
    {"Klarglas", "Clear glass", 900, 900, 0.07, 0.03},
    {"Mjölkglas", "Prismatic glass", 900, 900, 0.12, 0.07},
    {"Plast", "Plasic", 1500, 500, 0.75, 0.15},
    {"Tegel Röd", "Brick Red", 800, 1500, 0.12, 0.3},
    {"Tegel Gul", "Brick Yellow", 800, 1500, 0.3, 0.4},
    {"Tegel Vit", "Brick White", 800, 1500, 0.45, 0.5},
    {"Tegel Svart", "Brick Black", 800, 1500, 0.01, 0.8},
    {"Betong", "Concreate", 900, 2300, 0.25, 0.5},
    {"LättBetong", "Light-Weight Concreate", 1000, 500, 0.25, 0.5},
    {"Stål", "Steel", 500, 7800, 0.7, 0.5},
    {"Ljust trä", "Wood Light", 1500, 500, 0.45, 0.9},
    {"Mörkt trä", "Wood Dark", 1500, 500, 0.12, 0.4},
    {"Gips", "Gypsum", 800, 900, 0.45, 0.5},
    {"Lösull", "Mineral wool Light-Weight", 800, 15, 0.06, 0.5},
    {"Mineralull", "Mineral wool Facadematerial", 800, 50, 0.06, 0.5},
    {"Markskiva", "Mineral wool Heavy-Weight", 800, 150, 0.06, 0.5},
    {"Vatten", "Water", 4200, 1000, 0.06, 0.5},
    {"Is", "Ice", 2200, 917, 0.06, 0.5},
    {"Luft", "Air", 1000, 1.2, 0, 0},
    {"Gummi", "Rubber", 800, 1500, 0.12, 0.3},
};

constexpr EmissivityRow kEmissivities[] = {
    {"Alloy 24ST Polished", 0.09, -1},
    {"Alumina, Flame sprayed", 0.8, -1},
    {"Aluminum Commercial sheet", 0.09, -1},
    {"Aluminum Foil", 0.04, -1},
    {"Aluminum Commercial Sheet", 0.09, -1},
    {"Aluminum Heavily Oxidized", 0.2, 0.31},
    {"Aluminum Highly Polished", 0.039, 0.057},
    {"Aluminum Anodized", 0.77, -1},
    {"Aluminum Rough", 0.07, -1},
    {"Aluminum paint ", 0.27, 0.67},
    {"Antimony, polished", 0.28, 0.31},
    {"Asbestos board ", 0.96, -1},
    {"Asbestos paper", 0.93, 0.945},
    {"Asphalt", 0.93, -1},
    {"Basalt", 0.72, -1},
    {"Beryllium", 0.18, -1},
    {"Beryllium, Anodized", 0.9, -1},
    {"Bismuth, bright", 0.34, -1},
    {"Black Body Matt", 1, -1},
    {"Black lacquer on iron", 0.875, -1},
    {"Black Parson Optical", 0.95, -1},
    {"Black Silicone Paint", 0.93, -1},
    {"Black Epoxy Paint", 0.89, -1},
    {"Black Enamel Paint", 0.8, -1},
    {"Brass Dull Plate", 0.22, -1},
    {"Brass Rolled Plate Natural Surface", 0.06, -1},
    {"Brass Polished", 0.03, -1},
    {"Brass Oxidized 600oC", 0.6, -1},
    {"Brick, red rough", 0.93, -1},
    {"Brick, fireclay", 0.75, -1},
    {"Cadmium", 0.02, -1},
    {"Carbon, not oxidized", 0.81, -1},
    {"Carbon filament", 0.77, -1},
    {"Carbon pressed filled surface", 0.98, -1},
    {"Cast Iron, newly turned", 0.44, -1},
    {"Cast Iron, turned and heated", 0.6, 0.7},
    {"Cement", 0.54, -1},
    {"Chromium polished", 0.058, -1},
    {"Clay", 0.91, -1},
    {"Coal", 0.8, -1},
    {"Concrete", 0.85, -1},
    {"Concrete, rough", 0.94, -1},
    {"Concrete tiles", 0.63, -1},
    {"Cotton cloth", 0.77, -1},
    {"Copper electroplated", 0.03, -1},
    {"Copper heated and covered with thick oxide layer", 0.78, -1},
    {"Copper Polished", 0.023, 0.052},
    {"Copper Nickel Alloy, polished", 0.059, -1},
    {"Glass smooth", 0.92, 0.94},
    {"Glass pyrex", 0.85, 0.95},
    {"Gold not polished", 0.47, -1},
    {"Gold polished", 0.025, -1},
    {"Granite", 0.45, -1},
    {"Gravel", 0.28, -1},
    {"Gypsum", 0.85, -1},
    {"Ice smooth", 0.966, -1},
    {"Ice rough", 0.985, -1},
    {"Inconel X Oxidized", 0.71, -1},
    {"Iron polished", 0.14, 0.38},
    {"Iron, plate rusted red", 0.61, -1},
    {"Iron, dark gray surface", 0.31, -1},
    {"Iron, rough ingot", 0.87, 0.95},
    {"Lampblack paint", 0.96, -1},
    {"Lead pure unoxidized", 0.057, 0.075},
    {"Lead Oxidized", 0.43, -1},
    {"Limestone", 0.9, 0.93},
    {"Lime wash", 0.91, -1},
    {"Magnesia", 0.72, -1},
    {"Magnesite", 0.38, -1},
    {"Magnesium Oxide", 0.2, 0.55},
    {"Magnesium Polished", 0.07, 0.13},
    {"Marble White", 0.95, -1},
    {"Masonry Plastered", 0.93, -1},
    {"Mercury liquid", 0.1, -1},
    {"Mild Steel", 0.2, 0.32},
    {"Molybdenum polished", 0.05, 0.18},
    {"Mortar", 0.87, -1},
    {"Nickel elctroplated", 0.03, -1},
    {"Nickel polished", 0.072, -1},
    {"Nickel oxidized", 0.59, 0.86},
    {"Nichrome wire bright", 0.65, 0.79},
    {"Oak planed", 0.89, -1},
    {"Oil paints all colors", 0.92, 0.96},
    {"Paper offset", 0.55, -1},
    {"Plaster", 0.98, -1},
    {"Platinum polished plate", 0.054, 0.104},
    {"Pine", 0.84, -1},
    {"Plaster board", 0.91, -1},
    {"Porcelain glazed", 0.92, -1},
    {"Paint", 0.96, -1},
    {"Paper", 0.93, -1},
    {"Plaster rough", 0.91, -1},
    {"Plastics", 0.9, 0.97},
    {"Polypropylene", 0.97, -1},
    {"Polytetrafluoroethylene  PTFE ", 0.92, -1},
    {"Porcelain glazed", 0.93, -1},
    {"Pyrex", 0.92, -1},
    {"PVC", 0.91, 0.93},
    {"Quartz glass", 0.93, -1},
    {"Roofing paper", 0.91, -1},
    {"Rubber foam", 0.9, -1},
    {"Rubber hard glossy plate", 0.94, -1},
    {"Rubber natural hard", 0.91, -1},
    {"Rubber natural oft", 0.86, -1},
    {"Salt", 0.34, -1},
    {"Sand", 0.76, -1},
    {"Sandstone", 0.59, -1},
    {"Sapphire", 0.48, -1},
    {"Sawdust", 0.75, -1},
    {"Silica", 0.79, -1},
    {"Silicon Carbide", 0.83, 0.96},
    {"Silver Polished", 0.02, 0.03},
    {"Soil", 0.9, 0.95},
    {"Steel Oxidized", 0.79, -1},
    {"Steel Polished", 0.07, -1},
    {"Stainless Steel weathered", 0.85, -1},
    {"Stainless Steel polished", 0.075, -1},
    {"Stainless Steel type 301", 0.54, 0.63},
    {"Steel Galvanized Old", 0.88, -1},
    {"Steel Galvanized New", 0.23, -1},
    {"Thoria", 0.28, -1},
    {"Tile", 0.97, -1},
    {"Tin unoxidized", 0.04, -1},
    {"Titanium polished", 0.19, -1},
    {"Tungsten polished", 0.04, -1},
    {"Tungsten aged filament", 0.032, 0.35},
    {"Water", 0.95, 0.963},
    {"Wood Beech planned", 0.935, -1},
    {"Wood Oak planned", 0.885, -1},
    {"Wood Pine", 0.95, -1},
    {"Wrought Iron", 0.94, -1},
    {"Zink Tarnished", 0.25, -1},
    {"Zink polished", 0.045, -1},
};

// Key and Swedish word, in dictionary order; the keys that are their own translation last.
constexpr std::pair<const char*, const char*> kDictionary[] = {
    {"aged", "åldrad"},
    {"all", "alla"},
    {"alloy", "aluminium"},
    {"and", "och"},
    {"asbestos", "asbest"},
    {"asphalt", "asfalt"},
    {"black", "svart"},
    {"board", "skiva"},
    {"body", "kropp"},
    {"brass", "mässing"},
    {"brick", "tegel"},
    {"carbon", "kolfiber"},
    {"cast", "gjut"},
    {"chromium", "chrom"},
    {"clay", "lera"},
    {"clear", "klart"},
    {"cloth", "tyg"},
    {"coal", "kol"},
    {"colors", "färger"},
    {"commercial", "standard"},
    {"concrete", "betong"},
    {"copper", "koppar"},
    {"cotton", "bomull"},
    {"dark", "mörkt"},
    {"dull", "mörk"},
    {"foil", "folie"},
    {"galvanized", "galvanaserad"},
    {"glass", "glas"},
    {"glazed", "glasserad"},
    {"glossy", "blank"},
    {"gold", "guld"},
    {"gypsum", "gips"},
    {"heated", "värmd"},
    {"heavy-weight", "tungt"},
    {"ice", "is"},
    {"iron", "järn"},
    {"lacquer", "lacker"},
    {"lampblack", "lamp-svart"},
    {"layer", "lager"},
    {"lead", "bly"},
    {"light", "ljust"},
    {"light-weight", "lätt"},
    {"limestone", "sandsten"},
    {"luft", "air"},
    {"marble", "marmor"},
    {"mercury", "kvicksilver"},
    {"new", "ny"},
    {"oak", "ek"},
    {"oil", "oljad"},
    {"old", "gammla"},
    {"on", "på"},
    {"oxidized", "oxididerad"},
    {"paint", "färg"},
    {"paints", "färger"},
    {"paper", "papper"},
    {"plasic", "plast"},
    {"plaster", "gips"},
    {"plastered", "puttsad"},
    {"polished", "polerad"},
    {"porcelain", "porslin"},
    {"prismatic", "mjölkigt"},
    {"red", "röd"},
    {"roofing", "tak"},
    {"rough", "grov"},
    {"rubber", "gummi"},
    {"rusted", "rostad"},
    {"sandstone", "sandsten"},
    {"smooth", "opal"},
    {"stainless", "rostfritt"},
    {"steel", "stål"},
    {"surface", "yta"},
    {"tin", "ten"},
    {"unoxidized", "o-oxiderad"},
    {"water", "vatten"},
    {"white", "vit"},
    {"with", "med"},
    {"wood", "trä"},
    {"wool", "ull"},
    {"wrought", "rå"},
    {"yellow", "gul"},
    {"301", "301"},
    {"600oc", "600oc"},
    {"alumina", "alumina"},
    {"aluminum", "aluminum"},
    {"anodized", "anodized"},
    {"antimony", "antimony"},
    {"basalt", "basalt"},
    {"beech", "beech"},
    {"beryllium", "beryllium"},
    {"bismuth", "bismuth"},
    {"bright", "bright"},
    {"cadmium", "cadmium"},
    {"carbide", "carbide"},
    {"cement", "cement"},
    {"covered", "covered"},
    {"elctroplated", "elctroplated"},
    {"electroplated", "electroplated"},
    {"enamel", "enamel"},
    {"epoxy", "epoxy"},
    {"filament", "filament"},
    {"filled", "filled"},
    {"fireclay", "fireclay"},
    {"flame", "flame"},
    {"foam", "foam"},
    {"granite", "granite"},
    {"gravel", "gravel"},
    {"gray", "gray"},
    {"hard", "hard"},
    {"heavily", "heavily"},
    {"highly", "highly"},
    {"inconel", "inconel"},
    {"ingot", "ingot"},
    {"lime wash", "lime wash"},
    {"liquid", "liquid"},
    {"magnesia", "magnesia"},
    {"magnesite", "magnesite"},
    {"magnesium", "magnesium"},
    {"masonry", "masonry"},
    {"matt", "matt"},
    {"mild", "mild"},
    {"mineral", "mineral"},
    {"molybdenum", "molybdenum"},
    {"mortar", "mortar"},
    {"natural", "natural"},
    {"newly", "newly"},
    {"nichrome", "nichrome"},
    {"nickel", "nickel"},
    {"not", "not"},
    {"planed", "planed"},
    {"offset", "offset"},
    {"oft", "oft"},
    {"optical", "optical"},
    {"oxide", "oxide"},
    {"parson", "parson"},
    {"pine", "pine"},
    {"planned", "planned"},
    {"plastics", "plastics"},
    {"plate", "plate"},
    {"platinum", "platinum"},
    {"polypropylene", "polypropylene"},
    {"polytetrafluoroethylene", "polytetrafluoroethylene"},
    {"pressed", "pressed"},
    {"ptfe", "ptfe"},
    {"pure", "pure"},
    {"pvc", "pvc"},
    {"pyrex", "pyrex"},
    {"quartz", "quartz"},
    {"rolled", "rolled"},
    {"salt", "salt"},
    {"sand", "sand"},
    {"sapphire", "sapphire"},
    {"sawdust", "sawdust"},
    {"sheet", "sheet"},
    {"silica", "silica"},
    {"silicon", "silicon"},
    {"silicone", "silicone"},
    {"silver", "silver"},
    {"soil", "soil"},
    {"sprayed", "sprayed"},
    {"tarnished", "tarnished"},
    {"thick", "thick"},
    {"thoria", "thoria"},
    {"tile", "tile"},
    {"tiles", "tiles"},
    {"titanium", "titanium"},
    {"tungsten", "tungsten"},
    {"turned", "turned"},
    {"type", "type"},
    {"weathered", "weathered"},
    {"wire", "wire"},
    {"zink", "zink"},
};

// The writable form, used to replace a list element in place. The reference points into the
// vector, so it must not be kept across an append, which may move the elements.
template <typename T>
T& At(std::vector<T>& v, int i) {
    // The test is made on the signed index, before the cast: 0 or a negative value would otherwise
    // become a huge size_t. With 20 elements, 1 and 20 pass and 0 and 21 are refused; an empty
    // list refuses every index.
    if (i < 1 || i > static_cast<int>(v.size())) SubscriptOutOfRange();
    return v[static_cast<std::size_t>(i - 1)];
}
// The same lookup for const lists, behind the public read methods. Both forms must keep the same
// limits, or an index could be readable and not writable.
template <typename T>
const T& At(const std::vector<T>& v, int i) {
    if (i < 1 || i > static_cast<int>(v.size())) SubscriptOutOfRange();
    return v[static_cast<std::size_t>(i - 1)];
}

// Lower-case copy for the dictionary comparison. It works byte by byte, which is enough because
// the dictionary keys are plain ASCII.
std::string Lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values other than EOF, and plain char may be signed,
    // so the byte goes through unsigned char first.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The first letter as a capital, also the Swedish å, ä and ö.
std::string CapitalFirst(std::string s) {
    // Without this test s[0] below would have no letter to read.
    if (s.empty()) return s;
    const unsigned char c = static_cast<unsigned char>(s[0]);
    if (c < 0x80) {
        s[0] = static_cast<char>(std::toupper(c));
    } else if (c == 0xC3 && s.size() > 1) {
        // In UTF-8 these Swedish letters take two bytes, 0xC3 and a second one; the capital has
        // the same first byte and a second byte lower by 0x20. For å that is C3 A5 to C3 85, so
        // "åldrad" becomes "Åldrad".
        const unsigned char n = static_cast<unsigned char>(s[1]);
        // The range stops at 0xBE because C3 BF is ÿ, whose capital does not lie 0x20 below it.
        // Second bytes under 0xA0 are capitals already or ß and stay as they are.
        if (n >= 0xA0 && n <= 0xBE) s[1] = static_cast<char>(n - 0x20);
    }
    return s;
}

}  // namespace

// The reference stays valid only until the next AddPoint on this curve, which may move the points.
const Moisture_Coefficient_Point_Class& Moisture_Coefficient_Class::Point(int i) const { return At(points_, i); }
// Replaces an existing point and never lengthens the curve; a new point has to go through
// AddPoint.
void Moisture_Coefficient_Class::Point(int i, const Moisture_Coefficient_Point_Class& p) { At(points_, i) = p; }

// Appends without looking for the key and without sorting, so points stand in the order they were
// added. Set_One_Moisture_Coefficient does the search for an equal key before it calls this.
void Moisture_Coefficient_Class::AddPoint(float key, float v1, float v2, float v3) {
    points_.push_back({key, v1, v2, v3});
    // Loops over the points run to PointsNrOf and not to the vector size, so the count has to be
    // renewed with the append or the new point would not be seen.
    PointsNrOf = static_cast<std::int16_t>(points_.size());
}

// Leaves the library complete: no separate loading call is needed before entries are read.
FacadeMaterials_Class::FacadeMaterials_Class() {
    // The list must have its full length first, since SetMaterials_Index only overwrites existing
    // places and would refuse index 1 on an empty list.
    materials_.resize(std::size(kMaterials));
    int i = 1;
    // `i` starts at 1 and rises with the rows, so the table order becomes the index order. The
    // five extra values are not passed and take their default of 0.
    for (const MaterialRow& m : kMaterials)
        SetMaterials_Index(i++, m.swedish, m.english, m.heatCapacity, m.density, m.reflectance, m.absorptance);
    // This step only appends, so running it a second time would add the whole table again. The
    // moisture step could be repeated without growth, because it replaces a point that has the
    // same key.
    Set_Emissivity_Coefficient();
    Set_Moisture_Coefficients();
}

// The three read methods return references into the lists. Adding an emissivity or a new curve may
// move the elements of that list and end the life of references taken earlier; the base materials
// keep their places, as nothing here resizes them after construction.
const FacadeMaterial_Class& FacadeMaterials_Class::Material(int i) const { return At(materials_, i); }
const Emissivity_Coefficient_Class& FacadeMaterials_Class::Emissivity(int i) const { return At(emissivities_, i); }
const Moisture_Coefficient_Class& FacadeMaterials_Class::Moisture(int i) const { return At(moisture_, i); }

// Overwrites all fields of one base material, including the extra values: a caller who leaves e1
// to e5 out sets them back to 0.
void FacadeMaterials_Class::SetMaterials_Index(int i, std::string swedish, std::string english, float heatCapacity,
                                               float density, float reflectance, float absorptance, float e1,
                                               float e2, float e3, float e4, float e5) {
    // The index is checked before anything is assigned, so a refused call leaves the list as it
    // was.
    FacadeMaterial_Class& m = At(materials_, i);
    m.SwedishName = std::move(swedish);
    m.EnglishName = std::move(english);
    m.HeatCapacity = heatCapacity;
    m.Density = density;
    m.SolarReflectance = reflectance;
    m.SolarAbsorptance = absorptance;
    // The array lets the loop copy the five separate parameters; its length must match Extra in
    // FacadeMaterial_Class.
    const float extra[5] = {e1, e2, e3, e4, e5};
    for (int k = 0; k < 5; ++k) m.Extra[k] = extra[k];
}

// Fills high, mean and low in both cases, so a reader can use the mean without asking whether the
// entry is a range. Equal names are not merged.
void FacadeMaterials_Class::Set_One_Emissivity_Coefficient(std::string_view name, float first, float second) {
    Emissivity_Coefficient_Class e;
    e.EnglishName = std::string(name);
    e.DisplayName = std::string(name);
    // The translation works on the name as given, while the English and display names keep its
    // exact spelling and blanks.
    e.SwedishName = Translate_swe(name);
    // An exact float comparison is reliable here because -1 has an exact float form and reaches
    // this line uncalculated. A computed value close to -1 would be taken as the upper end of a
    // range.
    if (second == -1.0f) {
        e.EmissivityHigh = e.EmissivityMean = e.EmissivityLow = first;
        e.IsRange = 0;
    } else {
        e.EmissivityHigh = second;
        e.EmissivityLow = first;
        // For "Aluminum Heavily Oxidized" with 0.2 and 0.31, low is 0.2, high is 0.31 and the mean
        // is 0.255.
        e.EmissivityMean = (second + first) / 2;
        e.IsRange = 1;
    }
    // `e` is moved into the list and must not be read after this; the count is therefore taken
    // from the vector.
    emissivities_.push_back(std::move(e));
    EmissivityNrOf = static_cast<std::int16_t>(emissivities_.size());
}

void FacadeMaterials_Class::Set_Emissivity_Coefficient() {
    for (const EmissivityRow& r : kEmissivities) Set_One_Emissivity_Coefficient(r.name, r.first, r.second);
}

// A curve is identified by its English name and a point by its key. The call ends in one of three
// ways: it replaces a point, lengthens a known curve, or starts a new curve with one point.
void FacadeMaterials_Class::Set_One_Moisture_Coefficient(std::string_view name, float key, float v1, float v2,
                                                         float v3) {
    // Iterates by reference, since a copy would take the change and leave the stored curve as it
    // was.
    for (Moisture_Coefficient_Class& c : moisture_) {
        // Names must agree exactly, letter case and blanks included; a different spelling starts a
        // second curve.
        if (c.EnglishName != name) continue;
        // Points are numbered from 1, hence the inclusive upper limit. Keys are compared as exact
        // floats, so 35 meets 35, but a key that comes out of a calculation may miss its twin and
        // be added beside it.
        for (int i = 1; i <= c.PointsNrOf; ++i)
            if (c.Point(i).PointKey == key) {
                c.Point(i, {key, v1, v2, v3});
                return;
            }
        // Reached when the curve exists and lacks the key. The return that follows keeps the code
        // from also making a new curve under the same name.
        c.AddPoint(key, v1, v2, v3);
        return;
    }
    // The curve is completed with its first point before it enters the list, so an entry made here
    // is never without points.
    Moisture_Coefficient_Class c;
    c.EnglishName = std::string(name);
    c.DisplayName = std::string(name);
    c.SwedishName = Translate_swe(name);
    c.AddPoint(key, v1, v2, v3);
    moisture_.push_back(std::move(c));
    MoistureNrOf = static_cast<std::int16_t>(moisture_.size());
}

// Neither word of this name is in the dictionary, so the Swedish name comes out the same as the
// English one. The curve has a single point, with key 35 and the values 40, 35 and 0.3.
void FacadeMaterials_Class::Set_Moisture_Coefficients() { Set_One_Moisture_Coefficient("Spruce Tangential", 35, 40, 35, 0.3f); }

// The word is compared whole, punctuation included: "Brick" becomes "Tegel", while "Brick," with
// its comma matches no key and is kept. An empty word matches none either and comes back empty,
// which Translate_swe relies on for doubled blanks.
std::string FacadeMaterials_Class::Translate_swe_One(std::string_view word) {
    const std::string key = Lower(word);
    // A plain search from the top that stops at the first equal key. Keys have to be lower case,
    // as they are compared with the lowered word.
    for (const auto& [k, v] : kDictionary)
        if (key == k) {
            // A word that is its own translation keeps its letters ("PTFE").
            if (std::string_view(v) == k) return std::string(word);
            // The capital is judged on the word as given, because `key` has already lost it.
            // "Polished" gives "Polerad" and "polished" gives "polerad". Only the first letter is
            // carried over.
            const bool capital = !word.empty() && std::isupper(static_cast<unsigned char>(word[0]));
            return capital ? CapitalFirst(v) : std::string(v);
        }
    return std::string(word);
}

// Each word is translated alone, so word order stays English: "Wood Pine" gives "Trä Pine". An
// empty name, or one of blanks only, gives an empty string.
std::string FacadeMaterials_Class::Translate_swe(std::string_view name) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        // One blank ends one word, so two blanks in a row yield an empty word between them.
        // `start` may equal the length after a final blank; find and substr both accept that and
        // give a last, empty word.
        const std::size_t blank = name.find(' ', start);
        const std::string_view word = name.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start);
        // A blank goes before every word, the first included, which spares a special case in the
        // loop; the trimming below removes it.
        out += ' ';
        out += Translate_swe_One(word);
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    // "Aluminum paint " has become " Aluminum färg " at this point, and the cut leaves "Aluminum
    // färg". Doubled blanks inside the text are kept.
    const std::size_t first = out.find_first_not_of(' ');
    // With nothing but blanks there is no first position, and the substr below would be given npos
    // and throw.
    if (first == std::string::npos) return {};
    const std::size_t last = out.find_last_not_of(' ');
    return out.substr(first, last - first + 1);
}

}  // namespace kd7
